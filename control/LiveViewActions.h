#pragma once

#include "TqTypes.h"

#include <QSet>
#include <QString>
#include <Qt>

class QAction;
class QMenu;
class QPoint;

// A set of action numbers (the editors the edit-context refresh draws
// again; empty: all of them).
typedef QSet<EApplAction> TApplActions;

namespace tq {
class MenuHandler;
} // namespace tq

// The window's actions and menus (tq::MenuHandler): check marks, enabling,
// the user's rights, animations and overlays, sub-menus, the style sheet
// and the tool-bar context.
class LiveViewActions
{
public:
    virtual ~LiveViewActions();

    // Null for a number without an action.
    virtual QAction* getAction(EApplAction action) const = 0;
    virtual bool actionChecked(EApplAction action) const = 0;

    // silent: the check mark changes without any signal, so that no
    // connected slot runs.
    virtual void setActionChecked(EApplAction action, bool checked, bool silent) = 0;
    virtual bool actionEnabled(EApplAction action) const = 0;
    virtual void setActionEnabled(EApplAction action, bool enabled, int scope = 0) = 0;

    // The logged-on user may use the action (rights such as 234 included).
    virtual bool actionAllowed(EApplAction action) const = 0;

    // The action's buttons: blinking until stopped, one blink, the pressed
    // look for ms milliseconds (0 ends it), a picture over the icon (empty:
    // none).
    virtual void startAnimatingAction(EApplAction action) = 0;
    virtual void stopAnimatingAction(EApplAction action) = 0;
    virtual void animateActionOnce(EApplAction action) = 0;
    virtual void animateActionClicked(EApplAction action, int ms) = 0;
    virtual void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                  const QPoint& offset) = 0;

    // A sub-menu by its action number; null when there is none.
    virtual QMenu* getSubMenu(EApplAction action) const = 0;

    // The menu handler reads the style sheet file and hands its text to the
    // window's parts.
    virtual void setStyleSheetFile(const QString& path) = 0;

    // The window's menu handler, for its tool bars, tool-button menus and
    // action texts; its enableActions is the window's.
    virtual tq::MenuHandler& menuHandler() = 0;

    // Leaves the tool-bar context of the current view and enters another
    // (0 the main tool bar, 1 to 6 the context bars).
    virtual void setToolBarContext(int context) = 0;
};
