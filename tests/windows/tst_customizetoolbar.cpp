/*
 * Drives toolbar customisation from end to end: the dialog with its palette of buttons, the drops
 * that change a window's bars, and the settings that keep the result. Each test gets a new layout
 * window over two node views shared by the whole run, with the stored application settings cleared
 * first. Drags are imitated by events sent straight to a bar, or by calling the window's drop
 * handlers with the text a bar would report. Icon size, button style and user level are static in
 * the menu handler and outlive a window, so they are set again before every test.
 */
#include "core/OrvaneUsers.h"
#include "actiontable/ApplActionIds.h"
#include "support/TestEnvironment.h"

#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "actiontable/ToolBarDefaults.h"
#include "devicestore/NodeView.h"
#include "guiwidgets/CustomToolBar.h"
#include "support/DragImage.h"
#include "support/LogCapture.h"
#include "support/WindowsUser.h"
#include "windows/TqCustomizeToolBar.h"
#include "windows/TqDraggableToolButton.h"
#include "windows/TqLayoutWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>

#include <memory>

namespace {

// Packs the text as a QDataStream-written QString under the bar's own action type, so that a
// refusal is due to the text and not to the format. The caller owns the result; drop() takes it
// over.
QMimeData* textMime(const QString& text)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << text;
    auto* mime = new QMimeData;
    mime->setData(tq::CustomToolBar::kActionMimeType, data);
    return mime;
}

// Drops the data on the bar (after its last button) as the user's drag would.
bool drop(QToolBar* bar, QMimeData* data)
{
    // Takes ownership, so callers pass a new object and must not use it afterwards. sendEvent() is
    // synchronous, so the data outlives both events.
    std::unique_ptr<QMimeData> mime(data);
    const QPoint point(bar->width() - 2, bar->height() - 2);
    // The enter has to come first: Qt delivers a drop only to a widget that has accepted the drag
    // entering it. A bar that refuses the enter therefore leaves the drop unaccepted, and the
    // result is false.
    QDragEnterEvent enter(point, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    QDropEvent dropped(point, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &dropped);
    return dropped.isAccepted();
}

// Finds the button that a user could drag out of the palette, or null if the action is not
// offered. The search starts at the palette's widget because the level sets in the same dialog
// hold buttons of the same class.
TqDraggableToolButton* paletteButton(TqCustomizeToolBar* dialog, EApplAction action)
{
    for (TqDraggableToolButton* button :
         dialog->findChild<QWidget*>("toolBarsWidget")->findChildren<TqDraggableToolButton*>()) {
        if (button->action() == action && button->isDraggable())
            return button;
    }
    return nullptr;
}

} // namespace

// Tests of the dialog's life or its effect on the window open it through the window, which keeps
// track of it. Tests that only look at its contents build one on the stack, which is gone before
// cleanup() deletes the window.
class TestCustomizeToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneDialogAtATime();
    void escapeEndsTheDialogAndItOpensAgain();
    void doneEndsTheDialog();
    void storedSettingsAreShown_data();
    void storedSettingsAreShown();
    void styleAndSizeGoToTheWindow();
    void paletteOffersTheToolBarActions();
    void levelSetsHoldTheDefaultBars();
    void validDropsChangeTheBar();
    void invalidDropsAreIgnored();
    void levelSetDrops();
    void altDragFollowsCustomizeToolbar_data();
    void altDragFollowsCustomizeToolbar();
    void paletteOffersNothingTheLayoutWindowsLack_data();
    void paletteOffersNothingTheLayoutWindowsLack();

private:
    // Logged on once as the run begins; a test that logs on with fewer rights relies on cleanup()
    // to restore the administrator.
    OrvaneUsers m_users;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    // Becomes null by itself when the window is deleted, so no dangling pointer is carried into
    // the next test.
    QPointer<TqLayoutWindow> m_window;
};

void TestCustomizeToolBar::initTestCase()
{
    orvanetest::logOnForWindows(m_users);
    // Tests close and delete windows while others are still to run; the last one closing must not
    // quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    m_nodes.reset(new tq::NodeView("Nodes"));
    m_used.reset(new tq::NodeView("UsedNodes"));
}

void TestCustomizeToolBar::init()
{
    {
        // The settings object lives in its own block so that it is destroyed before the window is
        // built. Removing the group also lets altDragFollowsCustomizeToolbar() take the presence
        // of stored bars as proof of a write.
        tq::ApplSettings settings;
        settings.remove(tq::kGroupApplication);
    }
    tq::MenuHandler::sUserLevel = 2;
    tq::MenuHandler::sIconSize = 0;
    tq::MenuHandler::sToolButtonStyle = 3;
    // Built after the statics are set, so that the window starts from these values and not from
    // those left by styleAndSizeGoToTheWindow().
    m_window = new TqLayoutWindow(m_nodes, m_used);
    m_window->rebuildMenus();
    m_window->show();
}

void TestCustomizeToolBar::cleanup()
{
    m_users.setUserID(tq::eAdministrator);
    delete m_window.data();
}

void TestCustomizeToolBar::oneDialogAtATime()
{
    QVERIFY(!m_window->customizeDialog());
    m_window->getAction(tq::kActionCustomizeToolBar)->trigger();
    QPointer<TqCustomizeToolBar> dialog = m_window->customizeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // Asking a second time must keep the open dialog. Comparing the pointer and counting the
    // window's children rules out both a replacement and a hidden second one.
    m_window->customizeToolBar();
    QCOMPARE(m_window->customizeDialog(), dialog.data());
    QCOMPARE(m_window->findChildren<TqCustomizeToolBar*>().size(), 1);
}

void TestCustomizeToolBar::escapeEndsTheDialogAndItOpensAgain()
{
    m_window->customizeToolBar();
    QPointer<TqCustomizeToolBar> dialog = m_window->customizeDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    // The window forgets the dialog at once, while the object itself may be deleted later from the
    // event loop. That is why the next check waits and this one does not.
    QVERIFY(!m_window->customizeDialog());
    QTRY_VERIFY(dialog.isNull());

    m_window->customizeToolBar();
    QVERIFY(m_window->customizeDialog());
    QVERIFY(m_window->customizeDialog()->isVisible());
}

void TestCustomizeToolBar::doneEndsTheDialog()
{
    m_window->customizeToolBar();
    QPointer<TqCustomizeToolBar> dialog = m_window->customizeDialog();
    QTest::mouseClick(dialog->findChild<QPushButton*>("donePushButton"), Qt::LeftButton);
    QVERIFY(!m_window->customizeDialog());
    QTRY_VERIFY(dialog.isNull());
}

void TestCustomizeToolBar::storedSettingsAreShown_data()
{
    // An invalid QVariant means that the key is not written at all, which tests the dialog's
    // default rather than a stored zero. Levels outside 0 to 3 are expected at the nearest end: 7
    // gives index 3 and -3 gives index 0. Only a missing or zero icon size ticks the box for small
    // icons.
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<QVariant>("iconSize");
    QTest::addColumn<int>("levelIndex");
    QTest::addColumn<QString>("styleText");
    QTest::addColumn<bool>("small");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << 1 << "Icons & Text" << true;
    QTest::newRow("level 7 counts as expert") << QVariant(7) << QVariant(2) << QVariant(1) << 3 << "Icons & Text"
                                              << false;
    QTest::newRow("negative level") << QVariant(-3) << QVariant(0) << QVariant(0) << 0 << "Icons Only" << true;
    QTest::newRow("text only") << QVariant(2) << QVariant(1) << QVariant(2) << 2 << "Text Only" << false;
}

void TestCustomizeToolBar::storedSettingsAreShown()
{
    QFETCH(QVariant, level);
    QFETCH(QVariant, style);
    QFETCH(QVariant, iconSize);
    QFETCH(int, levelIndex);
    QFETCH(QString, styleText);
    QFETCH(bool, small);
    {
        // Written after init() has built the window, so only the dialog created below can pick
        // these values up. The block ends the settings object before that.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        if (level.isValid())
            settings.setValue(tq::kUserLevel, level);
        if (style.isValid())
            settings.setValue(tq::kButtonStyle, style);
        if (iconSize.isValid())
            settings.setValue(tq::kIconSize, iconSize);
    }
    TqCustomizeToolBar dialog(m_window, Qt::WindowFlags());
    auto* levels = dialog.findChild<QComboBox*>("userLevelComboBox");
    QCOMPARE(levels->currentIndex(), levelIndex);
    QCOMPARE(dialog.findChild<QStackedWidget*>("userLevelStackedWidget")->currentIndex(), levelIndex);
    QCOMPARE(dialog.findChild<QGroupBox*>("groupBox")->title(), levels->currentText());
    QCOMPARE(dialog.findChild<QComboBox*>("showComboBox")->currentText(), styleText);
    QCOMPARE(dialog.findChild<QCheckBox*>("smallIonsCheckBox")->isChecked(), small);
    QCOMPARE(dialog.windowTitle(), QString("Customize Toolbar..."));
}

void TestCustomizeToolBar::styleAndSizeGoToTheWindow()
{
    m_window->customizeToolBar();
    TqCustomizeToolBar* dialog = m_window->customizeDialog();
    auto* style = dialog->findChild<QComboBox*>("showComboBox");
    // With nothing stored the dialog starts at "Icons & Text", index 1, so a single Down key
    // reaches "Text Only".
    QCOMPARE(style->currentIndex(), 1);
    style->setFocus();
    QTest::keyClick(style, Qt::Key_Down);
    QCOMPARE(style->currentText(), QString("Text Only"));
    QCOMPARE(tq::MenuHandler::sToolButtonStyle, int(Qt::ToolButtonTextOnly));
    QCOMPARE(m_window->toolBars().first()->toolButtonStyle(), Qt::ToolButtonTextOnly);

    // The box starts ticked because no icon size is stored; the click clears it, taking the size
    // from 0 to 1 and the bar's icons to 24 pixels.
    QTest::mouseClick(dialog->findChild<QCheckBox*>("smallIonsCheckBox"), Qt::LeftButton);
    QCOMPARE(tq::MenuHandler::sIconSize, 1);
    QCOMPARE(m_window->toolBars().first()->iconSize(), QSize(24, 24));

    // Choosing another level shows its set.
    auto* levels = dialog->findChild<QComboBox*>("userLevelComboBox");
    levels->setFocus();
    QTest::keyClick(levels, Qt::Key_Down);
    QCOMPARE(dialog->findChild<QStackedWidget*>("userLevelStackedWidget")->currentIndex(), levels->currentIndex());
    QCOMPARE(dialog->findChild<QGroupBox*>("groupBox")->title(), levels->currentText());
}

void TestCustomizeToolBar::paletteOffersTheToolBarActions()
{
    TqCustomizeToolBar dialog(m_window, Qt::WindowFlags());
    QWidget* palette = dialog.findChild<QWidget*>("toolBarsWidget");
    QCOMPARE(palette->findChildren<QToolBar*>().size(), tq::sToolBarActions.size());

    int buttons = 0;
    for (const QList<EApplAction>& group : tq::sToolBarActions) {
        for (EApplAction action : group) {
            // An action without a record counts as kind 0, which must lie outside the button
            // kinds. The range check relies on the button kinds being consecutive, from
            // eKindButton to eKindHoldButton.
            const int kind = tq::applAction(action) ? tq::applAction(action)->kind : 0;
            if (kind >= tq::eKindButton && kind <= tq::eKindHoldButton) {
                ++buttons;
                TqDraggableToolButton* button = paletteButton(&dialog, action);
                QVERIFY2(button, qPrintable(QString::number(action)));
                QVERIFY(!button->text().contains("..."));
                QCOMPARE(button->toolTip(), tq::applActionToolTip(action));
            }
        }
    }
    // Counts over the whole dialog, not just the palette, so a draggable button in one of the
    // level sets would also make the totals differ.
    int draggable = 0;
    for (TqDraggableToolButton* button : dialog.findChildren<TqDraggableToolButton*>())
        draggable += button->isDraggable() ? 1 : 0;
    QCOMPARE(draggable, buttons);
    // An action whose text ends in dots is shown without them.
    QVERIFY(tq::applActionText(tq::kActionCameras).endsWith("..."));
    QCOMPARE(paletteButton(&dialog, 39)->text(), tq::applActionText(tq::kActionCameras).remove("..."));
}

void TestCustomizeToolBar::levelSetsHoldTheDefaultBars()
{
    TqCustomizeToolBar dialog(m_window, Qt::WindowFlags());
    auto* stack = dialog.findChild<QStackedWidget*>("userLevelStackedWidget");
    QCOMPARE(stack->count(), tq::kToolBarLevels);
    for (int level = 0; level < tq::kToolBarLevels; ++level) {
        auto* bar = stack->widget(level)->findChild<tq::CustomToolBar*>();
        QVERIFY(bar);
        // The id is the level as decimal text, the same form that levelSetDrops() hands to the
        // window.
        QCOMPARE(bar->id(), QString::number(level));
        QVERIFY(bar->isDraggable());
        // The bars of a level are shown joined in one, with a separator between neighbours: three
        // bars start the count at 2. Separators that the records themselves contain are added in
        // the loop.
        int separators = tq::sApplToolBars[level].size() - 1;
        int buttons = 0;
        for (const SApplToolBar& record : tq::sApplToolBars[level]) {
            for (EApplAction action : record.actions) {
                const int kind = tq::applAction(action) ? tq::applAction(action)->kind : 0;
                separators += kind == tq::eKindSeparator ? 1 : 0;
                buttons += kind >= tq::eKindButton && kind <= tq::eKindHoldButton ? 1 : 0;
            }
        }
        int shownSeparators = 0;
        for (QAction* action : bar->actions())
            shownSeparators += action->isSeparator() ? 1 : 0;
        QCOMPARE(shownSeparators, separators);
        const QList<TqDraggableToolButton*> shown = bar->findChildren<TqDraggableToolButton*>();
        QCOMPARE(shown.size(), buttons);
        // A level set is dragged as a whole, so the bar is draggable but its buttons are not.
        for (TqDraggableToolButton* button : shown)
            QVERIFY(!button->isDraggable());
    }
    // The expert set joins three bars with two separators between them.
    QCOMPARE(tq::sApplToolBars[3].size(), 3);
}

void TestCustomizeToolBar::validDropsChangeTheBar()
{
    m_window->customizeToolBar();
    QToolBar* bar = m_window->toolBars().first();
    const QString id = bar->objectName();
    // The action must be absent at first, or finding it last after the drop would prove little.
    QVERIFY(!m_window->toolBarActions(id).contains(28));

    TqDraggableToolButton* button = paletteButton(m_window->customizeDialog(), 28);
    QVERIFY(button);
    QVERIFY(drop(bar, button->createMimeData()));
    QCOMPARE(m_window->toolBarActions(id).last(), 28);

    // A separator from the palette.
    const int separators = m_window->toolBarActions(id).count(1);
    // The bar may already hold separators, so the test compares their number before and after
    // instead of looking for one.
    QVERIFY(drop(bar, tq::CustomToolBar::actionMimeData(1)));
    QCOMPARE(m_window->toolBarActions(id).count(1), separators + 1);

    // The customised bars are kept in the settings.
    m_window->readToolBarsFromSettings();
    // Reading the bars back while the window is still open shows that the drop itself stored them,
    // without waiting for the window to close.
    QVERIFY(m_window->toolBarDefinitions().value(id).actions.contains(28));
}

void TestCustomizeToolBar::invalidDropsAreIgnored()
{
    QToolBar* bar = m_window->toolBars().first();
    const QString id = bar->objectName();
    const QList<EApplAction> before = m_window->toolBarActions(id);

    // Refused by the bar itself.
    QVERIFY(!drop(bar, tq::CustomToolBar::actionMimeData(26))); // a menu entry
    QVERIFY(!drop(bar, textMime("abc")));
    QVERIFY(!drop(bar, textMime("99999")));
    // Raw bytes set directly, not written through a QDataStream as in textMime(), so the bar has
    // to cope with data that nobody serialised for it.
    auto* garbled = new QMimeData;
    garbled->setData(tq::CustomToolBar::kActionMimeType, QByteArray("\xff\xff\xff\xff", 4));
    QVERIFY(!drop(bar, garbled));
    QCOMPARE(m_window->toolBarActions(id), before);

    // Refused by the window when a bar reports it.
    orvanetest::LogCapture log(1);
    // Capturing starts after the bar's own refusals, so exactly one line per text is expected
    // here. Only plain decimal text may pass: "0x1c" is 28, an action that
    // validDropsChangeTheBar() drops successfully, yet in this form it is ignored.
    const QStringList texts = { "26", "abc", "-14", "14 ", "280", "", "0x1c", "233" };
    for (const QString& text : texts)
        m_window->actionDropped(bar, text, nullptr);
    QCOMPARE(m_window->toolBarActions(id), before);
    QCOMPARE(log.messages(2).size(), texts.size());
    for (const QString& line : log.messages(2))
        QVERIFY2(line.startsWith("TqMainWindow::actionDropped - ignored"), qPrintable(line));
}

void TestCustomizeToolBar::levelSetDrops()
{
    orvanetest::LogCapture log(1);
    m_window->toolBarDropped("3");
    QStringList ids;
    for (const SApplToolBar& record : tq::sApplToolBars[3])
        ids.append(record.id);
    QStringList built;
    for (QToolBar* bar : m_window->toolBars())
        built.append(bar->objectName());
    // Only the set of bars matters, not the order in which the window lists them, so both lists
    // are sorted before they are compared.
    ids.sort();
    built.sort();
    QCOMPARE(built, ids);
    QVERIFY(log.messages(2).isEmpty());

    // Unlike a stored level, where 7 counts as expert, a dropped level out of range is refused.
    // Each of the four texts logs one line and leaves the bars of level 3 in place.
    for (const QString& text : { QString("7"), QString("-1"), QString("x"), QString() })
        m_window->toolBarDropped(text);
    QCOMPARE(log.messages(2).size(), 4);
    built.clear();
    for (QToolBar* bar : m_window->toolBars())
        built.append(bar->objectName());
    built.sort();
    QCOMPARE(built, ids);
}

void TestCustomizeToolBar::altDragFollowsCustomizeToolbar_data()
{
    QTest::addColumn<int>("user");
    QTest::newRow("Guest") << int(tq::eGuest);
    QTest::newRow("User") << int(tq::eUser);
    QTest::newRow("Owner") << int(tq::eOwner);
}

// A button moved with Alt held customises the bars, which is Customize
// Toolbar's work: below its row the bar starts no move, the button stays
// and nothing is written; from the row on the button leaves the bar and
// the bars are kept in the settings.
void TestCustomizeToolBar::altDragFollowsCustomizeToolbar()
{
    QFETCH(int, user);
    orvanetest::logOnForWindows(m_users, tq::EUserID(user));
    // init() built the window under the previous logon, so the actions have to be admitted anew
    // once the user has changed.
    tq::MenuHandler::admitActionsOfEveryHandler();
    // Taken from the action's own record, so the expectation follows if its least user changes.
    // The comparison relies on the user ids rising with their rights.
    const bool admitted = user >= int(tq::applAction(tq::kActionCustomizeToolBar)->leastUser);
    QToolBar* bar = m_window->toolBars().first();
    const QString id = bar->objectName();
    const QList<EApplAction> before = m_window->toolBarActions(id);
    // The button must be on the bar and enabled for every user tested; otherwise a drag that does
    // not start could not be put down to the missing right to customise.
    QVERIFY(before.contains(tq::kActionFullScreen));
    QVERIFY(m_window->getAction(tq::kActionFullScreen)->isEnabled());

    QCOMPARE(orvanetest::altDragOffBar(bar, m_window->getAction(tq::kActionFullScreen)), admitted);
    QCOMPARE(m_window->toolBarActions(id).contains(tq::kActionFullScreen), !admitted);
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    // init() removed the whole application group, so stored bars can only come from this drag.
    QCOMPARE(settings.childGroups().contains(tq::kArrayToolBars), admitted);
    if (!admitted)
        QCOMPARE(m_window->toolBarActions(id), before);
}

// What the layout windows have nothing behind is not offered for their
// bars: a button of it would stay greyed for everyone. They have no logon
// to run, and only the live view opens the door-station options and users.
void TestCustomizeToolBar::paletteOffersNothingTheLayoutWindowsLack_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("Log On") << int(tq::kActionUser);
    QTest::newRow("Door Station Options") << int(tq::kActionDoorStationOptions);
    QTest::newRow("Door Station Users") << int(tq::kActionDoorStationUsers);
}

void TestCustomizeToolBar::paletteOffersNothingTheLayoutWindowsLack()
{
    QFETCH(int, action);
    QVERIFY(m_window->offersNothing(action));
    TqCustomizeToolBar dialog(m_window, Qt::WindowFlags());
    // The null result is the point here. The full-screen button checked next shows that the
    // palette was filled, so the action is missing by choice and not because nothing was built.
    QVERIFY(!paletteButton(&dialog, action));
    QVERIFY(paletteButton(&dialog, tq::kActionFullScreen));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
ORVANE_TEST_MAIN(TestCustomizeToolBar)
#include "tst_customizetoolbar.moc"
