#pragma once

#include "layoutengine/LayoutElement.h"

#include <QLabel>

namespace tq {

// A text that a layout engine places (type code "Text"): a label with
// alignment, indent and word wrap; a double click sends doubleClicked().
class TextElement : public QLabel, public LayoutElement
{
    Q_OBJECT
public:
    explicit TextElement(QWidget* parent = nullptr);
    ~TextElement() override;

    QWidget* widget() override;

    // Text, alignment, indent, word wrap, tool tip and object name.
    void writeAttributes(QDomElement& element) const override;
    void readAttributes(const QDomElement& element) override;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void layoutFocusChanged(bool focused) override;
};

} // namespace tq
