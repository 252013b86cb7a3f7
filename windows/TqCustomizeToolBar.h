#pragma once

#include <QDialog>

namespace Ui {
class TqCustomizeToolBar;
}

// The tool-bar customising dialog of a main window: every action that may
// sit on a tool bar, grouped as the action table groups them, as buttons to
// drag onto the window's tool bars; the default set of each user level, to
// drag onto the window as a whole; the tool-button style and the icon size
// of the window's tool bars, which take effect at once through the window's
// slots toolBarStyle(int) and smallIcons(bool).
//
// The window opens it without blocking and ends it when it is accepted
// (Done) or rejected (Escape, close button).
class TqCustomizeToolBar : public QDialog
{
    Q_OBJECT
public:
    TqCustomizeToolBar(QWidget* parent, Qt::WindowFlags flags);
    ~TqCustomizeToolBar() override;

    void retranslateUi();

private slots:
    void userLevelShown(int level);

private:
    void createActionPalette();
    void createUserLevelToolBars();

    Ui::TqCustomizeToolBar* ui;
};
