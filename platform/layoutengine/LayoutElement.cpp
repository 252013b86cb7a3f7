/*
 * Binds an element to the engine holding it: a new rectangle reaches the widget while an engine is
 * set, and destruction reports back.
 */
#include "layoutengine/LayoutElement.h"

#include "layoutengine/LayoutEngine.h"

#include <QWidget>

namespace tq {

LayoutElement::LayoutElement(quint32 typeCode)
    : m_typeCode(typeCode)
    , m_focus(false)
{
}

LayoutElement::~LayoutElement()
{
    // Null once an engine has let go, so forgetElement runs only for an element still held.
    if (m_engine)
        m_engine->forgetElement(this);
}

quint32 LayoutElement::typeCode() const
{
    return m_typeCode;
}

QString LayoutElement::title() const
{
    return QString();
}

QRect LayoutElement::sizeRect() const
{
    return m_sizeRect;
}

void LayoutElement::setSizeRect(const QRect& rect)
{
    m_sizeRect = rect;
    // Without an engine the rectangle is just stored; takeIn applies it later.
    if (m_engine)
        widget()->setGeometry(rect);
}

LayoutEngine* LayoutElement::layoutEngine() const
{
    return m_engine;
}

bool LayoutElement::layoutFocus() const
{
    return m_focus;
}

void LayoutElement::writeAttributes(QDomElement&) const
{
}

void LayoutElement::readAttributes(const QDomElement&)
{
}

void LayoutElement::layoutFocusChanged(bool)
{
}

} // namespace tq
