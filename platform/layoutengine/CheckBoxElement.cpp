/*
 * Makes a QCheckBox usable as a layout element and keeps its text and check state in XML
 * attributes.
 */
#include "layoutengine/CheckBoxElement.h"

#include <QDomElement>

namespace tq {

CheckBoxElement::CheckBoxElement(QWidget* parent, bool checked, bool tristate)
    : QCheckBox(parent)
    , LayoutElement(kCheckBoxElement)
{
    setTristate(tristate);
    setChecked(checked);
}

CheckBoxElement::~CheckBoxElement() = default;

QWidget* CheckBoxElement::widget()
{
    return this;
}

void CheckBoxElement::writeAttributes(QDomElement& element) const
{
    if (!text().isEmpty())
        element.setAttribute(QStringLiteral("text"), text());
    element.setAttribute(QStringLiteral("checked"), isChecked() ? 1 : 0);
}

void CheckBoxElement::readAttributes(const QDomElement& element)
{
    // A missing attribute reads as an empty text, so it clears the label; a long one is cut to 256
    // characters.
    setText(element.attribute(QStringLiteral("text")).left(256));
    // Any value but "1", or none, unchecks the box.
    setChecked(element.attribute(QStringLiteral("checked")) == QLatin1String("1"));
}

} // namespace tq
