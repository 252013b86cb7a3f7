/*
 * Forwards action calls to the layout window unchanged: lookups, checked and enabled states,
 * animations, overlays, sub-menus and the style sheet. The tool-bar context is the exception, as
 * it goes to the menus family, which is reached through a pointer that starts null. The window
 * reference is set on construction, so the forwarded calls need no further setup, while the
 * context needs setMenus first.
 */
#include "windows/WindowActions.h"

#include "windows/LiveViewMenus.h"
#include "windows/TqLayoutWindow.h"

WindowActions::WindowActions(TqLayoutWindow& window)
    : m_window(window)
{
}

WindowActions::~WindowActions() = default;

void WindowActions::setMenus(LiveViewMenus* menus)
{
    // Kept as a plain pointer and not owned: the menus family has to stay alive while it is set
    // here.
    m_menus = menus;
}

QAction* WindowActions::getAction(EApplAction action) const
{
    return m_window.getAction(action);
}

bool WindowActions::actionChecked(EApplAction action) const
{
    return m_window.actionChecked(action);
}

void WindowActions::setActionChecked(EApplAction action, bool checked, bool silent)
{
    m_window.setActionChecked(action, checked, silent);
}

bool WindowActions::actionEnabled(EApplAction action) const
{
    return m_window.actionEnabled(action);
}

void WindowActions::setActionEnabled(EApplAction action, bool enabled, int scope)
{
    m_window.setActionEnabled(action, enabled, scope);
}

bool WindowActions::actionAllowed(EApplAction action) const
{
    return m_window.actionAllowed(action);
}

void WindowActions::startAnimatingAction(EApplAction action)
{
    m_window.startAnimatingAction(action);
}

void WindowActions::stopAnimatingAction(EApplAction action)
{
    m_window.stopAnimatingAction(action);
}

void WindowActions::animateActionOnce(EApplAction action)
{
    m_window.animateActionOnce(action);
}

void WindowActions::animateActionClicked(EApplAction action, int ms)
{
    m_window.animateActionClicked(action, ms);
}

void WindowActions::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                     const QPoint& offset)
{
    m_window.setActionOverlay(action, picture, alignment, offset);
}

QMenu* WindowActions::getSubMenu(EApplAction action) const
{
    return m_window.getSubMenu(action);
}

void WindowActions::setStyleSheetFile(const QString& path)
{
    m_window.setStyleSheetFile(path);
}

tq::MenuHandler& WindowActions::menuHandler()
{
    // The window itself is the menu handler, returned as its base.
    return m_window;
}

void WindowActions::setToolBarContext(int context)
{
    // A context set before setMenus is dropped, not stored for later.
    if (m_menus)
        m_menus->setToolBarContext(context);
}
