#pragma once

#include "control/LiveViewActions.h"
#include "support/CallJournal.h"

#include <QMap>
#include <QSet>

#include <memory>

class QWidget;

namespace orvanetest {

// The window's actions and menus as a test gives them: the actions and
// sub-menus added here, made with the window as parent, and a menu handler
// of its own over the window (menuHandler). Every action is allowed until
// denied. The check marks and enabling are the actions' own; the tool-bar
// context, the animations and the overlays are only recorded.
// setStyleSheetFile does what the families rely on of the menu handler: a
// readable file's base name becomes sStyleSheetName and its text
// sStyleSheetString; an unreadable one changes nothing.
class FakeLiveViewActions : public LiveViewActions
{
public:
    FakeLiveViewActions(CallJournal& journal, QWidget& window);
    ~FakeLiveViewActions() override;

    // ---- Set-up
    QAction* addAction(EApplAction action, bool checkable);
    QMenu* addSubMenu(EApplAction action);
    void setActionAllowed(EApplAction action, bool allowed);

    // ---- LiveViewActions
    QAction* getAction(EApplAction action) const override;
    bool actionChecked(EApplAction action) const override;
    void setActionChecked(EApplAction action, bool checked, bool silent) override;
    bool actionEnabled(EApplAction action) const override;
    void setActionEnabled(EApplAction action, bool enabled, int scope = 0) override;
    bool actionAllowed(EApplAction action) const override;
    void startAnimatingAction(EApplAction action) override;
    void stopAnimatingAction(EApplAction action) override;
    void animateActionOnce(EApplAction action) override;
    void animateActionClicked(EApplAction action, int ms) override;
    void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                          const QPoint& offset) override;
    QMenu* getSubMenu(EApplAction action) const override;
    void setStyleSheetFile(const QString& path) override;
    tq::MenuHandler& menuHandler() override;
    void setToolBarContext(int context) override;

private:
    CallJournal& m_journal;
    QWidget& m_window;
    QMap<EApplAction, QAction*> m_actions;
    QMap<EApplAction, QMenu*> m_menus;
    QSet<EApplAction> m_denied;
    std::unique_ptr<tq::MenuHandler> m_menuHandler;
};

} // namespace orvanetest
