#pragma once

#include <QToolButton>

class QLayout;

namespace tq {

// A flat, checkable arrow that opens (checked, arrow down) and closes
// (unchecked, arrow right) the part of a widget below it. Widgets that
// hold what it discloses indent their content by indent(), so that it
// lines up with the text beside the arrow.
class DisclosureButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DisclosureButton(QWidget* parent = nullptr);
    ~DisclosureButton() override;

    // The width the arrow takes in a row: its own width, plus the
    // horizontal spacing of the layout it stands in when one is given.
    int indent(const QLayout* layout = nullptr) const;

private slots:
    void showState(bool open);
};

} // namespace tq
