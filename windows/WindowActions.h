#pragma once

#include "control/LiveViewActions.h"

class LiveViewMenus;
class TqLayoutWindow;

// The live-view window's actions as the families see them (LiveViewActions):
// the menu handler's actions, menus and animations, and the tool-bar context
// that the menus family keeps. The window owns one, passes it to the families
// that name the role and hands it the menus family once that exists
// (setMenus); it holds no state of its own.
class WindowActions : public LiveViewActions
{
public:
    explicit WindowActions(TqLayoutWindow& window);
    ~WindowActions() override;

    void setMenus(LiveViewMenus* menus);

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
    TqLayoutWindow& m_window;
    LiveViewMenus* m_menus = nullptr;
};
