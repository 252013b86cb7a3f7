/*
 * Builds a dialog with two sets of tool bars: a palette with one bar per action group, whose
 * buttons are dragged singly, and a stack with one page per user level, holding that level's
 * default set. The constructor reads the saved level, icon size and button style, builds the bars,
 * puts the values into the controls and connects the signals last. From then on a change of style
 * or icon size goes straight to a slot of the parent window; the dialog writes no settings itself.
 */
#include "windows/TqCustomizeToolBar.h"

#include "ui_TqCustomizeToolBar.h"

#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "actiontable/ToolBarDefaults.h"
#include "basis/Connect.h"
#include "guiwidgets/CustomToolBar.h"
#include "windows/TqDraggableToolButton.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The actions of a list onto a tool bar: separators as separators, buttons
// as buttons of the dialog; every other kind is left out.
void addActionButtons(QToolBar* bar, const QList<EApplAction>& actions, bool draggable)
{
    for (const EApplAction action : actions) {
        const tq::SApplAction* row = tq::applAction(action);
        // An id without a row in the action table is skipped, and the rest of the list still gets
        // its buttons.
        if (!row)
            continue;
        switch (row->kind) {
        case tq::eKindSeparator:
            bar->addSeparator();
            break;
        case tq::eKindButton:
        case tq::eKindMenuButton:
        case tq::eKindHoldButton:
            bar->addWidget(new TqDraggableToolButton(bar, action, 0, draggable));
            break;
        default:
            break;
        }
    }
}

void setUpBar(QToolBar* bar)
{
    bar->setMovable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setOrientation(Qt::Horizontal);
    bar->setIconSize(QSize(16, 16));
}

} // namespace

TqCustomizeToolBar::TqCustomizeToolBar(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::TqCustomizeToolBar)
{
    ui->setupUi(this);

    int level = 1;
    int iconSize = 0;
    int buttonStyle = 3;
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        level = settings.value(tq::kUserLevel, 1).toInt();
        iconSize = settings.value(tq::kIconSize, 0).toInt();
        buttonStyle = settings.value(tq::kButtonStyle, 3).toInt();
        settings.endGroup();
    }
    // The level becomes an index into the combo box and the page stack, so a stored value outside
    // the range is pulled in: 7 becomes 3, -2 becomes 0.
    level = qBound(0, level, 3);

    createActionPalette();
    createUserLevelToolBars();

    ui->userLevelComboBox->setCurrentIndex(level);
    ui->userLevelStackedWidget->setCurrentIndex(level);
    userLevelShown(level);
    ui->smallIonsCheckBox->setChecked(iconSize == 0);
    // The combo box has its own order: style 0 (icon only) gives index 0, style 1 (text only)
    // gives 2, and the default 3 (text under icon) gives 1.
    ui->showComboBox->setCurrentIndex(buttonStyle == Qt::ToolButtonIconOnly ? 0
                                          : buttonStyle == Qt::ToolButtonTextOnly ? 2
                                                                                  : 1);

    tq::connect(ui->userLevelComboBox, SIGNAL(activated(int)), this, SLOT(userLevelShown(int)));
    // Connected after the controls are filled, because setChecked() can emit toggled() and would
    // call the window while the dialog is being built. The window receives the combo index, not a
    // Qt::ToolButtonStyle.
    if (parent) {
        tq::connect(ui->showComboBox, SIGNAL(activated(int)), parent, SLOT(toolBarStyle(int)));
        tq::connect(ui->smallIonsCheckBox, SIGNAL(toggled(bool)), parent, SLOT(smallIcons(bool)));
    }
    adjustSize();
}

TqCustomizeToolBar::~TqCustomizeToolBar()
{
    delete ui;
}

void TqCustomizeToolBar::retranslateUi()
{
    ui->retranslateUi(this);
    userLevelShown(ui->userLevelComboBox->currentIndex());
}

void TqCustomizeToolBar::userLevelShown(int level)
{
    // The group shows the name of the level whose set it holds.
    ui->groupBox->setTitle(ui->userLevelComboBox->itemText(level));
}

void TqCustomizeToolBar::createActionPalette()
{
    QVBoxLayout* layout = new QVBoxLayout(ui->toolBarsWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QList<EApplAction>& group : tq::sToolBarActions) {
        QToolBar* bar = new QToolBar(this);
        setUpBar(bar);
        addActionButtons(bar, group, true);
        layout->addWidget(bar);
    }
    layout->addStretch();
}

void TqCustomizeToolBar::createUserLevelToolBars()
{
    QStackedWidget* stack = ui->userLevelStackedWidget;
    // removeWidget() does not delete the page, hence the explicit delete. With the stack emptied
    // first, the index of each new page equals its level.
    while (stack->count() > 0) {
        QWidget* page = stack->widget(0);
        stack->removeWidget(page);
        delete page;
    }
    for (int level = 0; level < tq::kToolBarLevels; ++level) {
        QWidget* page = new QWidget;
        QVBoxLayout* layout = new QVBoxLayout(page);
        layout->setSpacing(0);
        tq::CustomToolBar* bar = new tq::CustomToolBar(this, true, QString::number(level));
        setUpBar(bar);
        const QList<SApplToolBar>& records = tq::sApplToolBars[level];
        for (int i = 0; i < records.size(); ++i) {
            // Separators stand between records only: three records get two.
            if (i > 0)
                bar->addSeparator();
            addActionButtons(bar, records.at(i).actions, false);
        }
        layout->addWidget(bar);
        layout->addStretch();
        page->adjustSize();
        stack->addWidget(page);
    }
    stack->adjustSize();
}
