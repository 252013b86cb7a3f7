/*
 * Tracks stacking by watching the events of the whole program: the constructor seeds m_order with
 * the visible windows and installs the filter, eventFilter updates the list, and order and above
 * read it.
 */
#include "support/WindowStacking.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace orvanetest {

WindowStacking::WindowStacking()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            m_order.append(window);
    }
    qApp->installEventFilter(this);
}

WindowStacking::~WindowStacking()
{
    qApp->removeEventFilter(this);
}

QList<QWidget*> WindowStacking::order() const
{
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_order) {
        // The pointer turns null when its window is destroyed, so such an entry is skipped.
        if (window)
            windows.append(window);
    }
    return windows;
}

bool WindowStacking::above(const QWidget* upper, const QWidget* lower) const
{
    const QList<QWidget*> windows = order();
    const int up = windows.indexOf(const_cast<QWidget*>(upper));
    const int down = windows.indexOf(const_cast<QWidget*>(lower));
    return up >= 0 && down >= 0 && up > down;
}

bool WindowStacking::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (!widget || !widget->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ZOrderChange:
        // Taking the window out first keeps it in the list once, at its new place on top.
        m_order.removeAll(widget);
        m_order.append(widget);
        break;
    case QEvent::Hide:
        m_order.removeAll(widget);
        break;
    default:
        break;
    }
    // False lets the event go on to its window.
    return false;
}

} // namespace orvanetest
