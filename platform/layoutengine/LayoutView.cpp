/*
 * Keeps a layout's elements as an ordered list without duplicates, and the hidden ones as a
 * separate set. It neither deletes elements nor touches widgets, so the engine must update
 * visibility after a change.
 */
#include "layoutengine/LayoutView.h"

namespace tq {

LayoutView::LayoutView(const QString& name)
    : m_name(name)
{
}

QString LayoutView::name() const
{
    return m_name;
}

void LayoutView::setName(const QString& name)
{
    m_name = name;
}

QList<LayoutElement*> LayoutView::elements() const
{
    // The caller gets its own list and may remove elements from the layout while looping over it.
    return m_elements;
}

bool LayoutView::contains(const LayoutElement* element) const
{
    for (const LayoutElement* held : m_elements) {
        if (held == element)
            return true;
    }
    return false;
}

int LayoutView::count() const
{
    return m_elements.size();
}

bool LayoutView::isHidden(const LayoutElement* element) const
{
    return m_hidden.contains(element);
}

QSize LayoutView::size() const
{
    return m_size;
}

void LayoutView::setSize(const QSize& size)
{
    m_size = size;
}

QSize LayoutView::minimumSize() const
{
    return m_minimumSize;
}

void LayoutView::setMinimumSize(const QSize& size)
{
    m_minimumSize = size;
}

void LayoutView::setSizes(const QSize& size)
{
    m_size = size;
    m_minimumSize = size;
}

void LayoutView::append(LayoutElement* element)
{
    // A second append keeps the element's first place in the order.
    if (!contains(element))
        m_elements.append(element);
}

bool LayoutView::remove(const LayoutElement* element)
{
    // The hidden mark goes too, so an element added again later starts out shown.
    m_hidden.remove(element);
    for (int i = 0; i < m_elements.size(); ++i) {
        if (m_elements.at(i) == element) {
            m_elements.removeAt(i);
            return true;
        }
    }
    return false;
}

void LayoutView::setHidden(const LayoutElement* element, bool hidden)
{
    if (hidden)
        m_hidden.insert(element);
    else
        m_hidden.remove(element);
}

} // namespace tq
