#pragma once

#include <QString>
#include <QWidget>

namespace tq {

// A wrapper that keeps a small widget (a check box under a column header)
// centred in the area a grid gives it, and an optional second widget after
// it. The caption of such a widget is the header above it, so the wrapper
// has a text property of its own that shows nowhere.
class AlignedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    AlignedWidget(QWidget* child, QWidget* second = nullptr, QWidget* parent = nullptr);
    ~AlignedWidget() override;

    QWidget* child() const;
    QString text() const;
    void setText(const QString& text);

private:
    QWidget* m_child;
    QString m_text;
};

} // namespace tq
