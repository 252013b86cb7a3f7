/*
 * Checks how MenuHandler turns the action table into the actions, menus and tool buttons of a
 * window, and who may run them. The table tests read the rows directly; the others build a Window,
 * which is main window and handler in one, drive its actions and compare what it reports or what
 * its slots recorded. FourUsers supplies the rights: a test sets the user ID before it builds the
 * window, and after a later change calls admitActionsOfEveryHandler(). Handlers share state, such
 * as the user level that init() resets and the list of registered windows, so objects left alive
 * by one test could reach into the next.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"
#include "menuhandler/StBlockActions.h"
#include "deviceproperties/Properties.h"
#include "guitools/UserManager.h"
#include "support/LogCapture.h"
#include "support/WireGuard.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace {

// The four users of the program with the logged-on one settable.
class FourUsers : public tq::UserManager
{
public:
    FourUsers()
    {
        // A virtual call made while FourUsers is being constructed resolves to the readUsers() of
        // FourUsers itself, so the user list is complete as soon as the object exists.
        readUsers();
    }
    void readUsers() override
    {
        const char* const keys[] = { "guest", "user", "owner", "admin" };
        // The loop index becomes the user ID, and the tests cast such numbers to tq::EUserID, so
        // the order of the keys matters: 0 is guest, 1 user, 2 owner and 3 admin. The condition id
        // == 3 holds for the last one alone.
        for (int id = 0; id < 4; ++id)
            m_userInfos.insert(id, tq::UserInfo(id, QString::fromLatin1(keys[id]), QString::fromLatin1(keys[id]),
                                                QString(), QString(), QString(), true, true, id == 3, false,
                                                QString()));
    }
    // Left empty so that saving the users writes nothing outside this object.
    void writeUsers() override {}
};

// A window with a few of the slots that the table names.
class Window : public QMainWindow, public tq::MenuHandler
{
    Q_OBJECT
public:
    // QMainWindow has to stay the first base: bases are constructed in the order of their
    // declaration, and menuBar(), called here for the handler's arguments, needs a finished
    // QMainWindow. The window serves as both of the handler's first two arguments.
    explicit Window(tq::UserManager* users = nullptr)
        : QMainWindow()
        , tq::MenuHandler(this, this, menuBar(), users)
    {
    }

    // The slots append to these lists in the order in which they run. A test compares the whole
    // list, so that a call too many fails just as a missing one does.
    QStringList calls;
    QList<bool> toolBarFlags;
    QList<bool> toolTipToggles;
    QStringList pressedBy;
    QList<QVariant> modeData;

public slots:
    void easyLevel() { calls << QStringLiteral("easyLevel"); }
    void fullScreen() { calls << QStringLiteral("fullScreen"); }
    void showToolBars(bool on) { toolBarFlags << on; }
    // The default of false matters: a connection that drops the argument, or passes on the
    // unchecked state of a plain action, records false, while boolSlotOfAPlainActionGetsTrue()
    // expects true.
    void setActionToolTips(bool toggle = false) { toolTipToggles << toggle; }
    void sequenceNodes(bool on) { calls << (on ? QStringLiteral("sequence on") : QStringLiteral("sequence off")); }
    // sender() is null unless a signal runs the slot, so this one and memoryButtonReleased() must
    // be reached through a connection and never be called directly. The object name recorded is
    // the code from the action table, for example Vw01.
    void memoryButtonPressed() { pressedBy << sender()->objectName(); }
    void memoryButtonReleased() { calls << QStringLiteral("released ") + sender()->objectName(); }
    void showSaturation() { calls << QStringLiteral("showSaturation"); }
    // Records the data of the menu entry that was chosen. The list holds QVariant because the
    // entries carry numbers in the control mode menus and strings in the option menus. With a
    // sender that is not a QAction nothing is recorded.
    void setControlMode()
    {
        if (QAction* action = qobject_cast<QAction*>(sender()))
            modeData << action->data();
    }
    void setVolume(int value) { calls << QStringLiteral("volume %1").arg(value); }
    void setVideoMotionMode(bool on) { calls << (on ? QStringLiteral("motion on") : QStringLiteral("motion off")); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A function with a _data
// partner runs once for each row of that partner, and init() runs before each of these runs.
class TestMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void actionTableHasEveryNamedAction_data();
    void actionTableHasEveryNamedAction();
    void actionTableRowsAreConsistent();
    void eachSlotHasOneRow();
    void slotsTheWindowsCallAreInTheTable_data();
    void slotsTheWindowsCallAreInTheTable();
    void everyTableActionExistsOnAHandler();

    void allowedByTheLoggedOnUser_data();
    void allowedByTheLoggedOnUser();
    void withoutUserManagerOnlyGuestActionsAreAllowed();
    void refusedActionRunsNothingUntilAdmitted_data();
    void refusedActionRunsNothingUntilAdmitted();

    void enabledAndChecked();
    void silentCheckEmitsNothing_data();
    void silentCheckEmitsNothing();
    void blockActionsGuardRestores();
    void unansweredActionComesBackAsAsked_data();
    void unansweredActionComesBackAsAsked();

    void connectActionsFollowsTheOwnersSlots();
    void connectActionsTwiceConnectsOnce();
    void boolSlotOfAPlainActionGetsTrue();
    void disconnectAction();

    void controlModeMenuEntries();
    void silentMenuCheckKeepsTheGroupExclusive();
    void nestedMenuPerLens();
    void optionAndStringListMenus();
    void menuEntriesFollowTheirDataText();

    void toolButtonsCarryTheirCodeAndPressConnections();
    void hoverRunsTheSlot();
    void looksBadgesOverlaysAnimations();
    void valueActionTalksToItsSlot();

    void editActionsFollowTheFocusWidget();
    void checkActiveEditRecordsCalls();
    void windowMenuListsRegisteredWindows();
};

void TestMenuHandler::init()
{
    // The level is static and so outlives the windows of a test. Without the reset a test would
    // start with whatever an earlier one had left behind.
    tq::MenuHandler::sUserLevel = 0;
}

// Every action number that the program's windows and the application name.
void TestMenuHandler::actionTableHasEveryNamedAction_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("separator and space") << QList<int>{ 1, 3 };
    QTest::newRow("file, help and clip menus") << QList<int>{ 7, 8, 9, 13, 14, 17, 18, 19, 20, 21, 23, 24, 26, 27,
                                                             28, 29, 30 };
    QTest::newRow("edit menu") << QList<int>{ 31, 32, 33, 34, 35 };
    QTest::newRow("main window") << QList<int>{ 36, 37, 38, 39, 40, 45, 46, 47, 68, 69, 70, 71, 72 };
    QTest::newRow("layout sizes") << QList<int>{ 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67 };
    QTest::newRow("view and cameras") << QList<int>{ 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87,
                                                    88, 89 };
    QTest::newRow("contexts") << QList<int>{ 90, 92, 100, 115, 116, 118 };
    QTest::newRow("modes and door station") << QList<int>{ 91, 93, 95, 96, 97, 98, 99, 101, 102 };
    QTest::newRow("audio") << QList<int>{ 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114 };
    QTest::newRow("camera menu") << QList<int>{ 117, 119, 120, 121, 122 };
    QTest::newRow("mini viewer") << QList<int>{ 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133 };
    QTest::newRow("player") << QList<int>{ 134, 135, 137, 138, 139, 140, 141, 144, 145, 146, 148, 151, 153, 157,
                                          158, 159 };
    // Adds the 51 consecutive numbers from 162 to 212, both ends included. Numbers that appear in
    // none of the rows, such as 136, are not checked here in either direction.
    QList<int> events;
    for (int n = 162; n <= 212; ++n)
        events << n;
    QTest::newRow("events, image, format, memory views, analytics") << events;
    QTest::newRow("looks and rights") << QList<int>{ 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235 };
}

void TestMenuHandler::actionTableHasEveryNamedAction()
{
    QFETCH(QList<int>, numbers);
    for (const int number : numbers) {
        const tq::SApplAction* row = tq::applAction(number);
        // QVERIFY2 leaves the function when it fails, so the row is not dereferenced below when it
        // is null. The message names the number, since one data row covers many actions.
        QVERIFY2(row, qPrintable(QStringLiteral("action %1 has no row").arg(number)));
        QCOMPARE(row->action, number);
        QVERIFY2(!tq::applActionText(number).isEmpty(), qPrintable(QString::number(number)));
    }
}

void TestMenuHandler::actionTableRowsAreConsistent()
{
    QSet<quint32> codes;
    // Starting from -1 lets the first row pass with the number 0 or higher. Each further row must
    // be greater than the one before it, which proves in one pass that the table is sorted and
    // that no number occurs twice.
    int previous = -1;
    for (int i = 0; i < tq::sApplActionRows; ++i) {
        const tq::SApplAction& row = tq::sApplActions[i];
        const QString what = QStringLiteral("action %1").arg(row.action);
        QVERIFY2(row.action > previous && row.action < tq::kApplActionCount, qPrintable(what));
        previous = row.action;
        const tq::FourCharEnum code(row.code);
        QVERIFY2(code.isValid(), qPrintable(what));
        QVERIFY2(!codes.contains(code.value()), qPrintable(what + QStringLiteral(" repeats a code")));
        codes.insert(code.value());
        // The code and the number have to lead to each other in both directions, because tool
        // buttons and actions carry the code as their object name and are traced back to the
        // number through it.
        QCOMPARE(tq::applActionForKey(code), row.action);
        QCOMPARE(tq::applActionKey(row.action).toString(), QString::fromLatin1(row.code));
        QVERIFY2(row.leastUser >= tq::eGuest && row.leastUser <= tq::eAdministrator, qPrintable(what));
        if (row.slot) {
            const QByteArray slot(row.slot);
            // The signature must already be in Qt's normalized form, without superfluous spaces:
            // "setLayoutSize()" passes, "setLayoutSize( )" would not. Other tests compare these
            // strings character by character.
            QCOMPARE(QMetaObject::normalizedSignature(row.slot), slot);
            QVERIFY2(slot.contains('(') && slot.endsWith(')'), qPrintable(what));
            // Rows of the kinds look and right get no QAction (see
            // everyTableActionExistsOnAHandler()), so nothing could run a slot named there.
            QVERIFY2(row.kind != tq::eKindLook && row.kind != tq::eKindRight, qPrintable(what));
        }
        QVERIFY2(!row.checkable || row.kind == tq::eKindButton || row.kind == tq::eKindMenuButton
                     || row.kind == tq::eKindMenuItem,
                 qPrintable(what));
    }
    // A well-formed code that is in no row and an empty code both give -1, which cannot be
    // mistaken for an action because the row numbers start at 0 or above.
    QCOMPARE(tq::applActionForKey(tq::FourCharEnum("????")), -1);
    QCOMPARE(tq::applActionForKey(tq::FourCharEnum()), -1);
    // Lookups outside the table give null instead of reading past it. The count itself is tested
    // because it is the first number beyond the permitted range.
    QVERIFY(!tq::applAction(0));
    QVERIFY(!tq::applAction(-5));
    QVERIFY(!tq::applAction(tq::kApplActionCount));
    // The tool tip is the text without mnemonic and dialog dots.
    QCOMPARE(tq::applActionToolTip(tq::kActionPreferences), QStringLiteral("Preferences"));
    // The titles are empty for exactly one menu index, kApplSubMenus. The same index is the one
    // for which getMenu() returns null on a handler.
    for (int menu = 0; menu < tq::kApplMenuCount; ++menu)
        QCOMPARE(tq::applMenuTitle(menu).isEmpty(), menu == tq::kApplSubMenus);
}

// A slot is one function with one row, so that the row's least user is the
// one who may run it. Only these slots serve several rows, all of one least
// user: the layout sizes (the slot reads the sender's number), the Mini
// Viewer's twins of the Default View's buttons, and the panorama
// installation, which stands for the north installation on a dual-lens
// camera.
void TestMenuHandler::eachSlotHasOneRow()
{
    // The lists are in ascending order because the rows are collected below in table order and
    // compared as whole lists. A new row for a shared slot has to be entered here at its sorted
    // place.
    const QMap<QByteArray, QList<int>> shared = {
        { "setLayoutSize()", { 53, 54, 55, 56, 58, 60, 61 } },
        { "openMailbox()", { 91, 133 } },
        { "pickupPhone(bool)", { 103, 125 } },
        { "hangupPhone()", { 104, 126 } },
        { "openDoor(bool)", { 110, 129 } },
        { "northInstallation(bool)", { 191, 194 } },
    };
    QMap<QByteArray, QList<int>> rows;
    for (int i = 0; i < tq::sApplActionRows; ++i) {
        const tq::SApplAction& row = tq::sApplActions[i];
        if (row.slot)
            rows[QByteArray(row.slot)].append(row.action);
    }
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        const QList<int>& actions = it.value();
        QStringList users;
        for (const int action : actions)
            users.append(QString::number(int(tq::applAction(action)->leastUser)));
        // What remains after the duplicates are gone is the number of different least users. For
        // pickupPhone(bool) the rows 103 and 125 must both give the same number, so that one entry
        // is left; two entries would mean that the same function could be reached with two
        // different rights.
        users.removeDuplicates();
        QStringList numbers;
        for (const int action : actions)
            numbers.append(QString::number(action));
        const QString message = QStringLiteral("%1: rows %2, least users %3")
                                    .arg(QString::fromLatin1(it.key()), numbers.join(QStringLiteral(", ")),
                                         users.join(QStringLiteral(", ")));
        QVERIFY2(users.size() == 1, qPrintable(message));
        // A slot that is missing from the map yields an empty list here, so an unplanned second
        // row for any slot fails the comparison.
        if (actions.size() > 1)
            QVERIFY2(shared.value(it.key()) == actions, qPrintable(message));
    }
    // The opposite direction: an entry of the map whose slot has lost a row, or has vanished from
    // the table, would not be noticed by the loop above, which compares only slots that still have
    // several rows.
    for (auto it = shared.constBegin(); it != shared.constEnd(); ++it)
        QCOMPARE(rows.value(it.key()), it.value());
}

void TestMenuHandler::slotsTheWindowsCallAreInTheTable_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("slot");
    // Seven rows share one slot, so the tag of each row is made from its number to keep the
    // results apart.
    for (const int action : { 53, 54, 55, 56, 58, 60, 61 })
        QTest::addRow("%d", action) << action << QStringLiteral("setLayoutSize()");
    QTest::newRow("62") << 62 << QStringLiteral("showPictureBar(bool)");
    QTest::newRow("63") << 63 << QStringLiteral("showToolBars(bool)");
    QTest::newRow("64") << 64 << QStringLiteral("maxScreen()");
    QTest::newRow("65") << 65 << QStringLiteral("miniViewer(bool)");
    QTest::newRow("75") << 75 << QStringLiteral("orgaLayout(bool)");
    QTest::newRow("87") << 87 << QStringLiteral("switchLayout(bool)");
    QTest::newRow("96") << 96 << QStringLiteral("openAccessControl()");
    QTest::newRow("121") << 121 << QStringLiteral("changeCameraAccess()");
    QTest::newRow("88") << 88 << QStringLiteral("fullScreen()");
    QTest::newRow("69") << 69 << QStringLiteral("easyLevel()");
    QTest::newRow("70") << 70 << QStringLiteral("beginnerLevel()");
    QTest::newRow("71") << 71 << QStringLiteral("advancedLevel()");
    QTest::newRow("72") << 72 << QStringLiteral("expertLevel()");
    QTest::newRow("74") << 74 << QStringLiteral("setActionToolTips(bool)");
    QTest::newRow("14") << 14 << QStringLiteral("save()");
    QTest::newRow("209") << 209 << QStringLiteral("setHomeView()");
    QTest::newRow("39") << 39 << QStringLiteral("showNodesWidget()");
    QTest::newRow("47") << 47 << QStringLiteral("showPreferences()");
    QTest::newRow("79") << 79 << QStringLiteral("softwareUpdate()");
    QTest::newRow("18") << 18 << QStringLiteral("openTqPEGClip()");
    QTest::newRow("19") << 19 << QStringLiteral("openFileServerStructure()");
    QTest::newRow("27") << 27 << QStringLiteral("pageSetup()");
    QTest::newRow("28") << 28 << QStringLiteral("print()");
    QTest::newRow("29") << 29 << QStringLiteral("printPreview()");
    QTest::newRow("30") << 30 << QStringLiteral("printToPdf()");
    QTest::newRow("134") << 134 << QStringLiteral("showEventDBBrowser()");
}

void TestMenuHandler::slotsTheWindowsCallAreInTheTable()
{
    QFETCH(int, action);
    QFETCH(QString, slot);
    const tq::SApplAction* row = tq::applAction(action);
    // The number must have a row and the row must have a slot; the short-circuit keeps a null row
    // from being dereferenced.
    QVERIFY(row && row->slot);
    QCOMPARE(QString::fromLatin1(row->slot), slot);
}

void TestMenuHandler::everyTableActionExistsOnAHandler()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    // The user manager is declared before the window, so the window is destroyed first and never
    // holds a pointer to a manager that is already gone. The other tests with users keep the same
    // order.
    Window window(&administrator);
    for (int i = 0; i < tq::sApplActionRows; ++i) {
        const tq::SApplAction& row = tq::sApplActions[i];
        // Separators, spaces, looks and rights are table rows without a QAction. For them
        // getAction() has to return null, which the comparison below checks together with the
        // opposite case.
        const bool hasAction = row.kind != tq::eKindSeparator && row.kind != tq::eKindSpace
            && row.kind != tq::eKindLook && row.kind != tq::eKindRight;
        QCOMPARE(window.getAction(row.action) != nullptr, hasAction);
        if (!hasAction)
            continue;
        QAction* action = window.getAction(row.action);
        QCOMPARE(action->objectName(), QString::fromLatin1(row.code));
        QCOMPARE(action->isCheckable(), row.checkable);
        // The data of a fresh action is its own number, which lets a slot shared by several
        // actions tell them apart by its sender. setMenuActionData() can replace it later.
        QCOMPARE(action->data().toInt(), row.action);
        // Sub menus are the one kind here that may lack an icon.
        QVERIFY(row.kind == tq::eKindSubMenu || !action->icon().isNull());
        if (row.kind == tq::eKindSubMenu)
            QCOMPARE(window.getSubMenu(row.action)->menuAction(), action);
    }
    // getSubMenu() answers only for rows that are sub menus: the recent clips have one, while the
    // ordinary action for the preferences gives null.
    QVERIFY(window.getSubMenu(tq::kSubMenuRecentClips));
    QVERIFY(!window.getSubMenu(tq::kActionPreferences));
    // Every icon named from the desktop theme is in the theme that is
    // installed with the program (a wrong name would fall back silently).
    for (const QString& name : tq::applThemeIconNames())
        QVERIFY2(QIcon::hasThemeIcon(name), qPrintable(name));
    for (int menu = 0; menu < tq::kApplMenuCount; ++menu)
        QCOMPARE(window.getMenu(menu) != nullptr, menu != tq::kApplSubMenus);
}

void TestMenuHandler::allowedByTheLoggedOnUser_data()
{
    // Read together, the rows pin down the least user of an action. Action 47 is refused to the
    // user and allowed to the owner, so its least user is the owner; 121 is still refused to the
    // owner and allowed to the administrator; 90 is refused to the guest and allowed to the user.
    QTest::addColumn<int>("user");
    QTest::addColumn<QList<int>>("allowed");
    QTest::addColumn<QList<int>>("refused");
    QTest::newRow("guest") << 0 << QList<int>{ 80, 85, 88 }
                           << QList<int>{ 39, 47, 79, 90, 110, 114, 117, 120, 121, 233, 234, 235 };
    QTest::newRow("user") << 1 << QList<int>{ 90, 118, 233, 235 } << QList<int>{ 47, 79, 92, 121, 234 };
    QTest::newRow("owner") << 2 << QList<int>{ 47, 79, 92, 234 } << QList<int>{ 121 };
    QTest::newRow("administrator") << 3 << QList<int>{ 47, 79, 121, 233, 234, 235 } << QList<int>{};
}

void TestMenuHandler::allowedByTheLoggedOnUser()
{
    QFETCH(int, user);
    QFETCH(QList<int>, allowed);
    QFETCH(QList<int>, refused);
    FourUsers users;
    users.setUserID(tq::EUserID(user));
    Window window(&users);
    QCOMPARE(window.authenticatedUser(), tq::EUserID(user));
    for (const int action : allowed) {
        QVERIFY2(window.actionAllowed(action), qPrintable(QString::number(action)));
        // actionAdmission() tells three cases apart where actionAllowed() gives only yes or no: 0
        // for admitted, 1 for refused to this user and -1 for a number that has no action.
        QCOMPARE(window.actionAdmission(action), 0);
    }
    for (const int action : refused) {
        QVERIFY2(!window.actionAllowed(action), qPrintable(QString::number(action)));
        QCOMPARE(window.actionAdmission(action), 1);
    }
    // Unknown numbers are never admitted.
    QCOMPARE(window.actionAdmission(280), -1);
    // A number outside the table counts as not allowed, whoever is logged on.
    QVERIFY(!window.actionAllowed(-1));
    // The least user of action 79 gates the update check.
    QCOMPARE(user >= int(tq::applAction(tq::kActionSoftwareUpdate)->leastUser), window.actionAllowed(tq::kActionSoftwareUpdate));
}

void TestMenuHandler::withoutUserManagerOnlyGuestActionsAreAllowed()
{
    // The user managers of the cases before are gone: nobody is logged on.
    Window window;
    QCOMPARE(window.authenticatedUser(), tq::eGuest);
    QVERIFY(window.actionAllowed(tq::kActionSequencer));
    QVERIFY(!window.actionAllowed(tq::kActionPreferences));
    // A handler without a user manager (a layout window) asks the one that
    // the first handler got (the application's).
    FourUsers users;
    users.setUserID(tq::eOwner);
    // The first window, built without a user manager, is still alive here and does not keep later
    // handlers from finding this one.
    Window application(&users);
    Window layoutWindow;
    // The window was given no manager, yet it reports the owner from the application's. The two
    // checks that follow lie on either side of that right: the preferences are open to the owner,
    // the access control is not.
    QCOMPARE(layoutWindow.authenticatedUser(), tq::eOwner);
    QVERIFY(layoutWindow.actionAllowed(tq::kActionPreferences));
    QVERIFY(!layoutWindow.actionAllowed(tq::kActionAccessControl));
}

void TestMenuHandler::refusedActionRunsNothingUntilAdmitted_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::newRow("enabled meanwhile") << true;
    QTest::newRow("disabled meanwhile") << false;
}

// Video Motion (163) needs the Owner. As User it is disabled whatever its
// owner asks, and neither it nor an entry of its menu (also one added
// later) runs anything, even triggered in code; once the Owner logs on it
// has the state last asked for and works, and back to User it is refused
// again.
void TestMenuHandler::refusedActionRunsNothingUntilAdmitted()
{
    QFETCH(bool, wanted);
    const EApplAction motion = tq::kActionVideoMotion;
    // The whole test depends on this row: with a least user below the owner the action would not
    // be refused to the user, and nothing below would be tested.
    QCOMPARE(tq::applAction(motion)->leastUser, tq::eOwner);
    FourUsers users;
    users.setUserID(tq::eUser);
    Window window(&users);
    window.connectActions();
    // The three flags at the end stand for replacing the old entries, making the new ones
    // exclusive, and putting a separator before them. The slot name is accepted here without the
    // leading 1 that the SLOT() macro adds and that other tests pass.
    window.setToolButtonMenu(motion, QList<EControlMode>{ 96 }, &window, "setControlMode()", true, false, false);
    QVERIFY(window.actionRefused(motion));
    QVERIFY(!window.actionEnabled(motion));
    // While the action is refused, a request to enable it is only remembered. It must not show in
    // actionEnabled() before the rights allow it.
    window.setActionEnabled(motion, true);
    QVERIFY(!window.actionEnabled(motion));
    window.setToolButtonMenu(motion, QList<EControlMode>{ 97 }, &window, "setControlMode()", false, false, false);
    // The last request before the log-on of the owner. In the row "disabled meanwhile" it
    // overrides the true asked for above, so that the outcome shows whether the latest request
    // counts or merely the first.
    window.setActionEnabled(motion, wanted);
    window.getAction(motion)->trigger();
    // Not silent, so an admitted action would log "motion on" at this point. The trigger before it
    // and the two menu entries after it try the other ways to the slots.
    window.setActionChecked(motion, true, false);
    window.menuAction(96)->trigger();
    window.menuAction(97)->trigger();
    window.showActionMenu(motion);
    QVERIFY(!window.toolButtonMenu(motion)->isEnabled());
    QVERIFY(!window.toolButtonMenu(motion)->isVisible());
    QCOMPARE(window.calls, QStringList());
    QCOMPARE(window.modeData, QList<QVariant>());
    // A refusal of Guest actions: none.
    QVERIFY(!window.actionRefused(tq::kActionSequencer));
    // What it started can still be ended by the program: unchecked, its
    // slot runs.
    window.setActionChecked(motion, true, true);
    // The silent call above makes sure that the action is checked, whatever the refused attempts
    // left behind, so that unchecking it is a real change. Only a change emits toggled, and it
    // must reach the slot although the user may not use the action.
    window.setActionChecked(motion, false, false);
    QCOMPARE(window.calls, QStringList{ "motion off" });

    // The change of user is followed by the static call, with which the existing handlers take the
    // new rights over. The enabled state is read only after it.
    users.setUserID(tq::eOwner);
    tq::MenuHandler::admitActionsOfEveryHandler();
    QVERIFY(!window.actionRefused(motion));
    // The state comes from the last request made while refused: true in the first row, false in
    // the second. The action is then enabled for both rows, so that the remaining steps are the
    // same.
    QCOMPARE(window.actionEnabled(motion), wanted);
    QVERIFY(window.toolButtonMenu(motion)->isEnabled());
    window.setActionEnabled(motion, true);
    // The action was left unchecked above, so this trigger checks it and logs "motion on". Had it
    // still been checked, the log would show a second "motion off".
    window.getAction(motion)->trigger();
    window.menuAction(96)->trigger();
    window.menuAction(97)->trigger();
    QCOMPARE(window.modeData, (QList<QVariant>{ 96, 97 }));
    QCOMPARE(window.calls, (QStringList{ "motion off", "motion on" }));

    users.setUserID(tq::eUser);
    tq::MenuHandler::admitActionsOfEveryHandler();
    QVERIFY(!window.actionEnabled(motion));
    window.getAction(motion)->trigger();
    window.setActionChecked(motion, true, false);
    window.menuAction(96)->trigger();
    // Both counts stay at the two entries from before: neither the trigger, nor the check from
    // code, nor the menu entry reached a slot after the rights were taken away again.
    QCOMPARE(window.calls.size(), 2);
    QCOMPARE(window.modeData.size(), 2);
}

void TestMenuHandler::enabledAndChecked()
{
    Window window;
    // This window has no user manager, so it has the rights of a guest. The sequencer is open to
    // guests and is therefore enabled from the start.
    QVERIFY(window.actionEnabled(tq::kActionSequencer));
    window.setActionEnabled(tq::kActionSequencer, false, 0);
    QVERIFY(!window.actionEnabled(tq::kActionSequencer));
    QVERIFY(!window.getAction(tq::kActionSequencer)->isEnabled());
    window.setActionEnabled(tq::kActionSequencer, true, 0);
    QVERIFY(window.actionEnabled(tq::kActionSequencer));

    window.setActionChecked(tq::kActionSequencer, true, false);
    QVERIFY(window.actionChecked(tq::kActionSequencer));
    // A plain action is never checked.
    window.setActionChecked(tq::kActionAddNodes, true, false);
    QVERIFY(!window.actionChecked(tq::kActionAddNodes));
    // Unknown numbers are ignored.
    window.setActionChecked(280, true, false);
    window.setActionEnabled(280, false);
    // 280 has no action, so the requests above have nowhere to be kept and both queries answer
    // false.
    QVERIFY(!window.actionEnabled(280));
    QVERIFY(!window.actionChecked(280));
    window.setActionText(tq::kActionSequencer, QStringLiteral("Round"));
    QCOMPARE(window.getAction(tq::kActionSequencer)->text(), QStringLiteral("Round"));
    // Replaces the data that was the action's own number until now. A slot that reads the data of
    // its sender then sees 129.
    window.setMenuActionData(tq::kActionDoorOpener, 129);
    QCOMPARE(window.getAction(tq::kActionDoorOpener)->data().toInt(), 129);
}

void TestMenuHandler::silentCheckEmitsNothing_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("silent") << true;
    QTest::newRow("emitting") << false;
}

void TestMenuHandler::silentCheckEmitsNothing()
{
    QFETCH(bool, silent);
    Window window;
    window.connectActions();
    QAction* sequencer = window.getAction(tq::kActionSequencer);
    QSignalSpy toggled(sequencer, &QAction::toggled);
    QSignalSpy triggered(sequencer, &QAction::triggered);
    window.setActionChecked(tq::kActionSequencer, true, silent);
    QVERIFY(window.actionChecked(tq::kActionSequencer));
    // Silent gives no toggled and no call; otherwise there is one toggled, and the slot logs
    // "sequence on". The check mark itself is set in both rows.
    QCOMPARE(toggled.count(), silent ? 0 : 1);
    // QAction emits triggered for a trigger and not for setChecked(). That the slot still runs in
    // the emitting row shows that a checkable action's bool slot follows toggled.
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(window.calls, silent ? QStringList() : QStringList{ QStringLiteral("sequence on") });
    // Setting the same state again emits nothing either way.
    window.setActionChecked(tq::kActionSequencer, true, false);
    // QAction emits toggled only when the state changes. The action is already checked in both
    // rows, so the count stays at 0 or 1 although this second call is not silent.
    QCOMPARE(toggled.count(), silent ? 0 : 1);
    // A silent change leaves the action's signals unblocked afterwards.
    QVERIFY(!sequencer->signalsBlocked());
}

void TestMenuHandler::unansweredActionComesBackAsAsked_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("meanwhile"); // -1: not asked while unanswered
    QTest::addColumn<bool>("expected");
    // In each row the last request wins: without one in the meantime, "expected" equals "before";
    // with one, it equals "meanwhile", so that true followed by 0 gives false and false followed
    // by 1 gives true.
    QTest::newRow("enabled, not asked") << true << -1 << true;
    QTest::newRow("disabled, not asked") << false << -1 << false;
    QTest::newRow("enabled, then disabled") << true << 0 << false;
    QTest::newRow("disabled, then enabled") << false << 1 << true;
}

// A view that leaves an action unanswered disables it; answered again, it is
// as enabled as its owner last asked.
void TestMenuHandler::unansweredActionComesBackAsAsked()
{
    QFETCH(bool, before);
    QFETCH(int, meanwhile);
    QFETCH(bool, expected);
    Window window;
    window.connectActions();
    const EApplAction volumeUp = tq::kActionVolumeUp; // no slot in the table
    // Since the table gives this action no slot, connectActions() has connected nothing to it.
    // This connection is the only one, and taking it away leaves the action truly unanswered.
    QVERIFY(window.connectAction(volumeUp, &window, SLOT(fullScreen())));
    window.setActionEnabled(volumeUp, before);
    QVERIFY(window.disconnectAction(volumeUp, &window, SLOT(fullScreen())));
    // Disables those of the given actions that nothing answers. Being disabled for this reason is
    // kept apart from what the owner asked for; otherwise the value of "before" would be lost
    // here.
    window.disableSilentActions({ volumeUp });
    QVERIFY(window.offersNothing(volumeUp));
    QVERIFY(!window.actionEnabled(volumeUp));
    if (meanwhile >= 0)
        window.setActionEnabled(volumeUp, meanwhile == 1);
    // Whatever was asked in the meantime, the action stays disabled as long as no slot answers it.
    QVERIFY(!window.actionEnabled(volumeUp));

    QVERIFY(window.connectAction(volumeUp, &window, SLOT(fullScreen())));
    QVERIFY(!window.offersNothing(volumeUp));
    // The new connection alone brings the action back; no further setActionEnabled() is needed.
    QCOMPARE(window.actionEnabled(volumeUp), expected);
    window.getAction(volumeUp)->trigger();
    QCOMPARE(window.calls, QStringList{ QStringLiteral("fullScreen") });
}

void TestMenuHandler::blockActionsGuardRestores()
{
    Window window;
    window.connectActions();
    // Blocked before the guard exists, to show below that the guard restores the earlier state of
    // each action and does not simply unblock them all.
    window.getAction(tq::kActionFullScreen)->blockSignals(true);
    {
        // The list contains 280, a number without an action, which the guard has to pass over both
        // when it blocks and when it restores.
        tq::StBlockActions block(&window, { tq::kActionSequencer, tq::kActionFullScreen, 280 });
        QVERIFY(window.getAction(tq::kActionSequencer)->signalsBlocked());
        // Not silent, so the slot sequenceNodes(bool) would run if the signals were not blocked.
        // That the log is still empty after the scope shows that the emission was dropped and not
        // merely delayed.
        window.setActionChecked(tq::kActionSequencer, true, false);
    }
    QVERIFY(window.calls.isEmpty());
    QVERIFY(!window.getAction(tq::kActionSequencer)->signalsBlocked());
    QVERIFY(window.getAction(tq::kActionFullScreen)->signalsBlocked());
}

void TestMenuHandler::connectActionsFollowsTheOwnersSlots()
{
    orvanetest::LogCapture log(2);
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    window.connectActions();
    window.getAction(tq::kActionUserLevelEasy)->trigger();
    window.getAction(tq::kActionFullScreen)->trigger();
    QCOMPARE(window.calls, (QStringList{ QStringLiteral("easyLevel"), QStringLiteral("fullScreen") }));
    // Checkable with a bool slot: follows the check mark, also when set in
    // code without the silent flag.
    window.getAction(tq::kActionToolBars)->trigger();
    // The trigger above checked the action and recorded true. This call records false, and the
    // silent one after it adds nothing, which leaves the two flags compared below.
    window.setActionChecked(tq::kActionToolBars, false, false);
    window.setActionChecked(tq::kActionToolBars, true, true);
    QCOMPARE(window.toolBarFlags, (QList<bool>{ true, false }));
    // A slot the owner lacks is not connected (nor does the application
    // have it).
    QVERIFY(!QObject::disconnect(window.getAction(tq::kActionPreferences), nullptr, &window, nullptr));
    // QObject::disconnect() with null for signal and method returns true only if it removed a
    // connection, so it serves as a probe here. It destroys what it finds, which is why the probe
    // of a working connection comes after the triggers.
    QVERIFY(!QObject::disconnect(window.getAction(tq::kActionPreferences), nullptr, qApp, nullptr));
    // ... while a connected one is.
    QVERIFY(QObject::disconnect(window.getAction(tq::kActionUserLevelEasy), nullptr, &window, nullptr));
    // connectActions() passes over a slot that the owner does not have without a message. An
    // explicit connectAction() for a missing slot does log one, as disconnectAction() checks.
    QVERIFY(log.messages(2).isEmpty());
}

void TestMenuHandler::connectActionsTwiceConnectsOnce()
{
    Window window;
    window.connectActions();
    window.connectActions();
    // The leading 1 is what the SLOT() macro puts in front of a signature. The space before the
    // brackets is deliberate: the name must be normalized before it is compared, or it would pass
    // for a different slot and one trigger would log "easyLevel" twice.
    QVERIFY(window.connectAction(tq::kActionUserLevelEasy, &window, "1easyLevel ()"));
    window.getAction(tq::kActionUserLevelEasy)->trigger();
    QCOMPARE(window.calls, QStringList{ QStringLiteral("easyLevel") });
}

void TestMenuHandler::boolSlotOfAPlainActionGetsTrue()
{
    // The table's bool slots all sit on checkable rows; a plain action
    // connected to one gets true on every trigger.
    Window window;
    QVERIFY(!window.getAction(tq::kActionLayoutNative)->isCheckable());
    // A plain QAction emits triggered(false), as it is never checked. Connected directly, the slot
    // would record false twice, so the handler has to supply the true itself.
    QVERIFY(window.connectAction(tq::kActionLayoutNative, &window, "1setActionToolTips(bool)"));
    window.getAction(tq::kActionLayoutNative)->trigger();
    window.getAction(tq::kActionLayoutNative)->trigger();
    QCOMPARE(window.toolTipToggles, (QList<bool>{ true, true }));
}

void TestMenuHandler::disconnectAction()
{
    Window window;
    window.connectActions();
    // With a slot given, only that connection is removed; without one, as in the next call,
    // whatever connects the action to this receiver goes.
    QVERIFY(window.disconnectAction(tq::kActionToolTips, &window, "1setActionToolTips(bool)"));
    QVERIFY(window.disconnectAction(tq::kActionUserLevelEasy, &window));
    window.getAction(tq::kActionToolTips)->trigger();
    window.getAction(tq::kActionUserLevelEasy)->trigger();
    QVERIFY(window.toolTipToggles.isEmpty());
    QVERIFY(window.calls.isEmpty());
    // The capture starts only now, so that the count at the end covers just the two refused
    // connections.
    orvanetest::LogCapture log(2);
    const orvanetest::WireGuard::Expected refused(QStringLiteral("MenuHandler::connectAction - no method"));
    QVERIFY(!window.connectAction(tq::kActionUserLevelEasy, &window, "1noSuchSlot()"));
    QVERIFY(!window.connectAction(280, &window, "1easyLevel()"));
    // One message for the slot that the window lacks and one for the number without an action.
    // Both calls also have to return false.
    QCOMPARE(log.messages(2).size(), 2);
}

void TestMenuHandler::controlModeMenuEntries()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    window.setToolButtonMenu(tq::kActionOperationMode, QList<EControlMode>{ 2, 3, 4 }, &window, "1setControlMode ()", true, true, false);
    QCOMPARE(window.menuEntries(tq::kActionOperationMode),
             (QStringList{ tq::controlModeText(2), tq::controlModeText(3), tq::controlModeText(4) }));
    QVERIFY(window.toolButtonMenuShown(tq::kActionOperationMode));
    QVERIFY(window.getActionGroup(tq::kActionOperationMode));
    // The exclusive entries are held in one group for the tool button's action, with one QAction
    // for each of the modes 2, 3 and 4.
    QCOMPARE(window.getActionGroup(tq::kActionOperationMode)->actions().size(), 3);

    window.setMenuActionChecked(3, true, false);
    QVERIFY(window.menuActionChecked(3));
    QCOMPARE(window.checkedMenuAction(tq::kActionOperationMode), tq::controlModeText(3));
    // Entries of control mode menus are addressed by their mode alone, without the action whose
    // menu holds them. Checking 4 also unchecks 3, because the group is exclusive.
    window.setMenuActionChecked(4, true, false);
    QCOMPARE(window.checkedMenuEntries(tq::kActionOperationMode), QStringList{ tq::controlModeText(4) });

    // The first mode recorded: the two checks above were not silent and still did not run the
    // slot. Menu entries report only when triggered, unlike the checkable actions with a bool
    // slot, which follow toggled.
    window.menuAction(2)->trigger();
    QCOMPARE(window.modeData, QList<QVariant>{ QVariant(2) });
    QCOMPARE(window.checkedMenuEntries(tq::kActionOperationMode), QStringList{ tq::controlModeText(2) });

    window.setMenuActionEnabled(3, false);
    QVERIFY(!window.menuActionEnabled(3));

    // Appended without replacing, after a separator; 96 and 97 are not in
    // the exclusive group of 84..86.
    window.setToolButtonMenu(tq::kActionVideoMotion, QList<EControlMode>{ 84, 85, 86 }, &window, "1setControlMode()", true, true, false);
    window.setToolButtonMenu(tq::kActionVideoMotion, QList<EControlMode>{ 96, 97 }, &window, "1setControlMode()", false, false, true);
    QCOMPARE(window.menuEntries(tq::kActionVideoMotion).size(), 5);
    // Six lines in all: 84, 85, 86, the separator, 96 and 97. menuTexts() gives the separator as
    // an empty text at index 3, while menuEntries() leaves it out and so counts 5.
    QCOMPARE(tq::MenuHandler::menuTexts(window.toolButtonMenu(tq::kActionVideoMotion)).at(3), QString());
    window.setMenuActionChecked(85, true, true);
    window.setMenuActionChecked(96, true, true);
    window.setMenuActionChecked(97, true, true);
    // The three are 85 from the exclusive group and 96 and 97, which are checked independently of
    // it and of each other.
    QCOMPARE(window.checkedMenuEntries(tq::kActionVideoMotion).size(), 3);
    // Clears the exclusive group as well, which a user cannot do by clicking, since QActionGroup
    // keeps its checked entry.
    window.setMenuActionsUnchecked(tq::kActionVideoMotion, true);
    QVERIFY(window.checkedMenuEntries(tq::kActionVideoMotion).isEmpty());

    // Replacing drops the old entries and their modes.
    window.setToolButtonMenu(tq::kActionOperationMode, QList<EControlMode>{ 5, 1, 6 }, &window, "1setControlMode()", true, true, false);
    // The 1 between 5 and 6 stands for a separator: menuEntries() reports two entries, while
    // menuTexts() counts three lines.
    QCOMPARE(window.menuEntries(tq::kActionOperationMode), (QStringList{ tq::controlModeText(5), tq::controlModeText(6) }));
    QCOMPARE(tq::MenuHandler::menuTexts(window.toolButtonMenu(tq::kActionOperationMode)).size(), 3);
    // Mode 2 belonged to the replaced entries, so looking it up must give null and not a deleted
    // action.
    QVERIFY(!window.menuAction(2));

    window.showToolButtonMenu(tq::kActionOperationMode, false);
    QVERIFY(!window.toolButtonMenuShown(tq::kActionOperationMode));
    window.setMenuActionTitle(tq::kActionEventSettings, tq::applActionText(tq::kLookAlarmPlanner));
    QCOMPARE(window.menuActionTitle(tq::kActionEventSettings), tq::applActionText(tq::kLookAlarmPlanner));
}

void TestMenuHandler::silentMenuCheckKeepsTheGroupExclusive()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    window.setToolButtonMenu(tq::kActionManualAlarm, QList<EControlMode>{ 5, 6, 7, 8 }, &window, "1setControlMode()", true, true, false);
    QList<QSignalSpy*> spies;
    // One spy per entry, because checking 7 also changes 5, and the unchecking has to be silent
    // too. The spies are kept by pointer since a QSignalSpy cannot be copied.
    for (const int mode : { 5, 6, 7, 8 })
        spies << new QSignalSpy(window.menuAction(mode), &QAction::toggled);
    window.setMenuActionChecked(5, true, true);
    window.setMenuActionChecked(7, true, true);
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    // QActionGroup learns of a new check mark through the signals of its actions. If these were
    // merely blocked, 5 would stay checked beside 7 and the group would still name 5 as its
    // checked action, so both are compared.
    QCOMPARE(window.checkedMenuEntries(tq::kActionManualAlarm), QStringList{ tq::controlModeText(7) });
    QCOMPARE(window.getActionGroup(tq::kActionManualAlarm)->checkedAction(), window.menuAction(7));
    // The user's choice afterwards still leaves exactly one entry checked.
    window.menuAction(6)->trigger();
    // The trigger makes the group uncheck the entry that it believes to be checked. This works
    // only if the silent calls left it pointing to 7.
    QCOMPARE(window.checkedMenuEntries(tq::kActionManualAlarm), QStringList{ tq::controlModeText(6) });
    QCOMPARE(window.modeData, QList<QVariant>{ QVariant(6) });
    qDeleteAll(spies);
}

void TestMenuHandler::nestedMenuPerLens()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    // Each inner list holds the modes of one lens. Two lists or more give one sub menu per lens, a
    // single list gives a flat menu.
    const QVector<QList<EControlMode>> lenses{ { 131, 132, 133 }, { 136, 137, 138 } };
    window.setToolButtonMenu(tq::kActionIllumination, lenses, &window, "1setControlMode()", true, true, false);
    const QStringList top = tq::MenuHandler::menuTexts(window.toolButtonMenu(tq::kActionIllumination));
    // The sub menus carry the texts of the modes 129 and 134. Neither is among the modes passed
    // in, so the handler has to find the titles itself.
    QCOMPARE(top, (QStringList{ tq::controlModeText(129), tq::controlModeText(134) }));
    // menuEntries() goes down into the sub menus and counts 3 + 3 entries, while menuTexts() above
    // saw only the two lines of the top level.
    QCOMPARE(window.menuEntries(tq::kActionIllumination).size(), 6);
    // Each lens keeps its own checked entry.
    window.setMenuActionChecked(132, true, true);
    window.setMenuActionChecked(138, true, true);
    QVERIFY(window.menuActionChecked(132));
    QVERIFY(window.menuActionChecked(138));
    window.setMenuActionChecked(133, true, true);
    // 132 and 133 share a group, so checking the latter clears the former. 138 belongs to the
    // group of the other lens and stays as it was.
    QVERIFY(!window.menuActionChecked(132));
    QVERIFY(window.menuActionChecked(138));

    // One list makes a flat menu.
    window.setToolButtonMenu(tq::kActionNorthInstallation, QVector<QList<EControlMode>>{ { 39, 40, 41 } }, &window, "1setControlMode()", true,
                             true, false);
    QCOMPARE(window.menuEntries(tq::kActionNorthInstallation).size(), 3);
}

namespace {
// Serves as the text converter of a menu. Because it changes each lower-case value, the tests can
// tell the text that is shown from the value that the entry keeps as its data.
QString upper(const QString& value)
{
    return value.toUpper();
}
} // namespace

void TestMenuHandler::optionAndStringListMenus()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    // The 1 is the index of the current option, so "panorama" is the entry that starts checked.
    tq::TOptions<QString> options(QVector<QString>{ QStringLiteral("normal"), QStringLiteral("panorama") }, 1);
    window.setToolButtonMenu(tq::kActionFormat, options, &window, "1setControlMode()", &upper, true, true, 2,
                             QStringList{ QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("all") }, 2,
                             "1setControlMode()");
    // The converter shapes only the texts of the options; the additional entries from the string
    // list appear as they were given.
    QCOMPARE(window.menuEntries(tq::kActionFormat), (QStringList{ QStringLiteral("NORMAL"), QStringLiteral("PANORAMA"),
                                                    QStringLiteral("left"), QStringLiteral("right"),
                                                    QStringLiteral("all") }));
    // Two entries are checked at once because the options and the additional entries form separate
    // exclusive groups. "all" is at index 2 of the additional list.
    QCOMPARE(window.checkedMenuEntries(tq::kActionFormat), (QStringList{ QStringLiteral("PANORAMA"), QStringLiteral("all") }));
    // Choosing a display mode leaves the crop entry alone.
    window.toolButtonMenu(tq::kActionFormat)->actions().first()->trigger();
    QCOMPARE(window.checkedMenuEntries(tq::kActionFormat), (QStringList{ QStringLiteral("NORMAL"), QStringLiteral("all") }));
    // The data is the value "normal", not the converted text "NORMAL" that the menu shows.
    QCOMPARE(window.modeData, QList<QVariant>{ QVariant(QStringLiteral("normal")) });

    window.setToolButtonMenu(tq::kActionCall, 156, QStringList{ QStringLiteral("a@host"), QStringLiteral("b@host") }, &window,
                             "1setControlMode()", QStringLiteral("b@host"));
    QCOMPARE(window.checkedMenuAction(tq::kActionCall), QStringLiteral("b@host"));
    QCOMPARE(window.getActionGroup(tq::kActionCall)->actions().first()->data().toString(), QStringLiteral("a@host"));
    // Entries made from strings have no mode number, so they are addressed by the action of their
    // menu together with their value.
    window.setMenuActionChecked(tq::kActionCall, QStringLiteral("a@host"), true, true);
    QCOMPARE(window.checkedMenuAction(tq::kActionCall), QStringLiteral("a@host"));

    window.setToolButtonMenu(tq::kActionPlaySound, QStringList{ QStringLiteral("bell"), QStringLiteral("gong") }, &window,
                             "1setControlMode()", nullptr, true, true, QString());
    // No current value was named, so the exclusive menu starts without a checked entry.
    QVERIFY(window.checkedMenuAction(tq::kActionPlaySound).isEmpty());
    QCOMPARE(window.menuEntries(tq::kActionPlaySound), (QStringList{ QStringLiteral("bell"), QStringLiteral("gong") }));

    // From the camera's properties, as the windows call it.
    const tq::StringOptionsProperty sizes(
        tq::PropertyID(0x7000001),
        tq::TOptions<QString>(QVector<QString>{ QStringLiteral("640x480"), QStringLiteral("1280x960") }, 0));
    window.setToolButtonMenu(tq::kActionImageSize, &sizes, &window, "1setControlMode ()", nullptr, true, true, 0, QStringList(), -1,
                             nullptr);
    // The property passes its options on to the same kind of menu; index 0 makes "640x480" the
    // current one.
    QCOMPARE(window.checkedMenuEntries(tq::kActionImageSize), QStringList{ QStringLiteral("640x480") });
    const tq::StringMultiOptionsProperty sounds(
        tq::PropertyID(0x8002004),
        tq::TMultiOptions<QString>(QVector<QString>{ QStringLiteral("bell"), QStringLiteral("dog") }));
    window.setToolButtonMenu(tq::kActionAlarmSound, &sounds, &window, "1setControlMode ()", nullptr, true, true, QStringLiteral("dog"));
    // The multi-option property takes the entry to be checked as a value and not as an index.
    QCOMPARE(window.checkedMenuEntries(tq::kActionAlarmSound), QStringList{ QStringLiteral("dog") });
    window.setToolButtonMenu(tq::kActionImageMode, static_cast<const tq::StringOptionsProperty*>(nullptr), &window,
                             "1setControlMode()", nullptr, true, true, 0, QStringList(), -1, nullptr);
    // A null property creates no menu at all, so a window may pass on a property that the camera
    // does not have. The cast above gives the null pointer the type by which the overload is
    // chosen.
    QVERIFY(!window.toolButtonMenu(tq::kActionImageMode));
}

void TestMenuHandler::menuEntriesFollowTheirDataText()
{
    Window window;
    window.setToolButtonMenu(tq::kActionAlarmSound, QStringList{ QStringLiteral("siren") }, &window, "1setControlMode()", &upper, true,
                             true, QString());
    // Found by the data (the value), not only by the shown text.
    window.setMenuActionChecked(tq::kActionAlarmSound, QStringLiteral("siren"), true, false);
    QCOMPARE(window.checkedMenuEntries(tq::kActionAlarmSound), QStringList{ QStringLiteral("SIREN") });
    window.setMenuActionChecked(tq::kActionAlarmSound, QStringLiteral("none of them"), false, false);
    // A value that matches no entry changes nothing; in particular the entry that is checked stays
    // checked.
    QCOMPARE(window.checkedMenuEntries(tq::kActionAlarmSound), QStringList{ QStringLiteral("SIREN") });
}

void TestMenuHandler::toolButtonsCarryTheirCodeAndPressConnections()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    // Kept for buttons built later.
    QVERIFY(window.connectPressedAction(tq::kActionMemoryFirst, &window, "1memoryButtonPressed ()"));
    // One connection is requested before the tool bars are built and one after, both before the
    // button exists. The handler has to keep the two and apply them when the button is created.
    window.addToolBars(&window, eEasy);
    QVERIFY(window.connectReleasedAction(tq::kActionMemoryFirst, &window, "1memoryButtonReleased()"));
    // The check that the case is a real one: no button stands for the action yet, so both
    // connections are still waiting.
    QVERIFY(!window.toolButtonForAction(tq::kActionMemoryFirst));
    window.addToolBarAction(tq::kToolbarNorth, tq::kActionMemoryFirst, 0);
    // The place is given either as an index, like the 0 above, or as the action before which the
    // new one goes, like the full screen action here.
    window.addToolBarAction(tq::kToolbarNorth, tq::kActionHomeView, window.getAction(tq::kActionFullScreen));
    // Nothing twice, nothing that cannot sit on a tool bar.
    window.addToolBarAction(tq::kToolbarNorth, tq::kActionMemoryFirst, 3);
    // 1047 is beyond the table and has no action. The call after it names an existing action of a
    // kind that does not belong on a tool bar; both have to be ignored.
    window.addToolBarAction(tq::kToolbarNorth, 47 + 1000, 3);
    window.addToolBarAction(tq::kToolbarNorth, tq::kActionLayoutWidth640, 3);
    QToolButton*     button = window.toolButtonForAction(tq::kActionMemoryFirst);
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("Vw01"));
    // The name of the button leads back to its action through the table, which is how a slot can
    // identify the button from sender() alone.
    QCOMPARE(tq::applActionForKey(tq::FourCharEnum(button->objectName())), tq::kActionMemoryFirst);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(window.pressedBy, QStringList{ QStringLiteral("Vw01") });
    QCOMPARE(window.calls, QStringList{ QStringLiteral("released Vw01") });
    QVERIFY(window.abstractButtonForAction(tq::kActionHomeView));
    QList<int> north = window.toolBarActions(tq::kToolbarNorth);
    // 199 is still in front, so the second request for it, with place 3, neither moved nor doubled
    // it.
    QCOMPARE(north.first(), 199);
    // 209 is the home view and 88 the full screen, so the inserted action sits directly before the
    // one it was placed against.
    QCOMPARE(north.at(north.indexOf(88) - 1), 209);
}

void TestMenuHandler::hoverRunsTheSlot()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    QVERIFY(window.hoverAction(tq::kActionMoreSaturation, "1showSaturation()"));
    // hover() emits hovered without a mouse. connectActions() was not called, so the slot can only
    // have run through the connection made by hoverAction().
    window.getAction(tq::kActionMoreSaturation)->hover();
    QCOMPARE(window.calls, QStringList{ QStringLiteral("showSaturation") });
    QVERIFY(!window.hoverAction(tq::kActionMoreSaturation, "1noSuchSlot()"));
}

void TestMenuHandler::looksBadgesOverlaysAnimations()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    // Builds the tool buttons; abstractButtonForAction() further down needs them in order to
    // return a button whose isDown() can be asked.
    window.addToolBars(&window, eEasy);
    QAction* user = window.getAction(tq::kActionUser);
    // The cache key identifies the contents of an icon, so comparing keys shows a change of
    // picture without comparing pixels.
    const qint64 own = user->icon().cacheKey();
    window.setToolBarActionButton(tq::kActionUser, tq::kLookUserAdministrator);
    QCOMPARE(window.toolBarActionButton(tq::kActionUser), tq::kLookUserAdministrator);
    QCOMPARE(user->toolTip(), tq::applActionToolTip(tq::kLookUserAdministrator));
    QVERIFY(user->icon().cacheKey() != own);
    // Giving an action its own number as its look ends the borrowed one and brings its own tool
    // tip back.
    window.setToolBarActionButton(tq::kActionUser, tq::kActionUser);
    QCOMPARE(window.toolBarActionButton(tq::kActionUser), tq::kActionUser);
    QCOMPARE(user->toolTip(), tq::applActionToolTip(tq::kActionUser));

    window.setActionBadge(tq::kActionMailbox, QStringLiteral("3"), QSize(20, 20));
    QCOMPARE(window.actionBadge(tq::kActionMailbox), QStringLiteral("3"));
    // An empty text removes the badge, just as an empty path removes the overlay below.
    window.setActionBadge(tq::kActionMailbox, QString(), QSize(20, 20));
    QVERIFY(window.actionBadge(tq::kActionMailbox).isEmpty());

    window.setActionOverlay(tq::kActionMemoryFirst, QStringLiteral(":/orvane/ico_preset.png"), Qt::AlignBottom | Qt::AlignHCenter,
                            QPoint());
    QCOMPARE(window.actionOverlay(tq::kActionMemoryFirst), QStringLiteral(":/orvane/ico_preset.png"));
    window.setActionOverlay(tq::kActionMemoryFirst, QString(), Qt::AlignCenter, QPoint());
    QVERIFY(window.actionOverlay(tq::kActionMemoryFirst).isEmpty());

    window.startAnimatingAction(tq::kActionManualAlarm);
    QVERIFY(window.actionAnimating(tq::kActionManualAlarm));
    const qint64 before = window.getAction(tq::kActionManualAlarm)->icon().cacheKey();
    // The picture changes by a timer, so QTRY_VERIFY keeps the event loop running until the key
    // differs or the time allowed has run out.
    QTRY_VERIFY(window.getAction(tq::kActionManualAlarm)->icon().cacheKey() != before);
    window.stopAnimatingAction(tq::kActionManualAlarm);
    QVERIFY(!window.actionAnimating(tq::kActionManualAlarm));

    // The three durations cover the three ways a press ends: 100000 outlasts the checks, 0 ends a
    // running press at once, and 50 lets the press end by itself while QTRY_VERIFY runs the event
    // loop.
    window.animateActionClicked(tq::kActionTalk, 100000);
    QVERIFY(window.actionClicked(tq::kActionTalk));
    QVERIFY(window.abstractButtonForAction(tq::kActionTalk)->isDown());
    window.animateActionClicked(tq::kActionTalk, 0);
    QVERIFY(!window.actionClicked(tq::kActionTalk));
    QVERIFY(!window.abstractButtonForAction(tq::kActionTalk)->isDown());
    window.animateActionClicked(tq::kActionMicrophone, 50);
    QVERIFY(window.actionClicked(tq::kActionMicrophone));
    QTRY_VERIFY(!window.actionClicked(tq::kActionMicrophone));

    window.animateActionOnce(tq::kActionSnapshot);
    // A single animation does not count as animating, so actionAnimating() is false directly after
    // it was started.
    QVERIFY(!window.actionAnimating(tq::kActionSnapshot));
}

void TestMenuHandler::valueActionTalksToItsSlot()
{
    Window window;
    // The slider exists only once the tool bars are built; before that there would be no widget to
    // look up.
    window.addToolBars(&window, eEasy);
    QVERIFY(window.connectAction(tq::kActionVolume, &window, "1setVolume(int)"));
    QSlider* slider = qobject_cast<QSlider*>(window.widgetForAction(tq::kActionVolume));
    QVERIFY(slider);
    QCOMPARE(slider->maximum(), 200);
    QCOMPARE(slider->singleStep(), 20);
    // The silent form moves the slider from code without running the slot, so a value reported by
    // the device can be shown without being sent back.
    window.setToolBarActionValue(tq::kActionVolume, 60, true);
    QCOMPARE(slider->value(), 60);
    QVERIFY(window.calls.isEmpty());
    window.setToolBarActionValue(tq::kActionVolume, 80, false);
    slider->setValue(140);
    // 60 is missing because it was set silently. 80 came from the handler and 140 from the slider
    // itself, so both ways reach the slot with the new value.
    QCOMPARE(window.calls, (QStringList{ QStringLiteral("volume 80"), QStringLiteral("volume 140") }));
    QCOMPARE(window.toolBarActionValue(tq::kActionVolume), 140);
}

void TestMenuHandler::editActionsFollowTheFocusWidget()
{
    // The Administrator, who may use every action.
    FourUsers administrator;
    administrator.setUserID(tq::eAdministrator);
    Window window(&administrator);
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* password = new QLineEdit(&window);
    password->setEchoMode(QLineEdit::Password);
    window.setCentralWidget(edit);
    password->move(0, 40);
    window.show();
    // Keyboard focus needs an active window. Without the wait QApplication::focusWidget() might
    // still be null, and the edit actions would have no field to judge.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    window.updateEditMenu();
    // The field is still empty, so there is nothing to copy or select, whereas pasting into it is
    // possible.
    QVERIFY(!window.actionEnabled(tq::kActionCopy));
    QVERIFY(!window.actionEnabled(tq::kActionSelectAll));
    QVERIFY(window.actionEnabled(tq::kActionPaste));
    // Typed and not set with setText(), because QLineEdit drops its undo history on setText() and
    // the check of the undo action below would then fail.
    QTest::keyClicks(edit, QStringLiteral("hello"));
    edit->selectAll();
    window.updateEditMenu();
    QVERIFY(window.actionEnabled(tq::kActionCut));
    QVERIFY(window.actionEnabled(tq::kActionCopy));
    QVERIFY(window.actionEnabled(tq::kActionUndo));
    window.getAction(tq::kActionCut)->trigger();
    QCOMPARE(edit->text(), QString());
    // The text comes from the cut just before, so the result does not depend on what the clipboard
    // held when the test began.
    window.getAction(tq::kActionPaste)->trigger();
    QCOMPARE(edit->text(), QStringLiteral("hello"));

    password->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), password);
    password->setText(QStringLiteral("secret"));
    password->selectAll();
    window.updateEditMenu();
    // The field has selected text just as the first one had. The password echo mode is the only
    // reason for copy and cut to be off, so that a hidden text cannot reach the clipboard.
    QVERIFY(!window.actionEnabled(tq::kActionCopy));
    QVERIFY(!window.actionEnabled(tq::kActionCut));
}

void TestMenuHandler::checkActiveEditRecordsCalls()
{
    Window window;
    // Declared after its parent, so it is destroyed first and takes itself off the parent's list
    // of children. In the reverse order the window would delete an object that lives on the stack.
    QLineEdit edit(&window);
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    // The events are made by hand and passed in directly, so the test needs neither a visible
    // window nor real focus.
    window.checkActiveEdit(&edit, &in);
    window.checkActiveEdit(&edit, &out);
    QCOMPARE(window.activeEditEvents(), (QList<int>{ int(QEvent::FocusIn), int(QEvent::FocusOut) }));
    // Both lists grow by one with each call, so the entries at the same index belong together:
    // here the same field comes in and goes out.
    QCOMPARE(window.activeEditObjects(), (QList<QObject*>{ &edit, &edit }));
}

void TestMenuHandler::windowMenuListsRegisteredWindows()
{
    Window first;
    first.setWindowTitle(QStringLiteral("First"));
    // Created on the heap because it has to be deleted in the middle of the test.
    QWidget* second = new QWidget;
    second->setWindowTitle(QStringLiteral("Clip Player[*]"));
    first.addWindowToMenu(&first);
    first.addWindowToMenu(second);
    first.addWindowToMenu(second);
    // Created after the windows were registered with another handler. That its menu still lists
    // them shows that the list is shared by the handlers.
    Window other;
    QStringList texts = tq::MenuHandler::menuTexts(other.getMenu(2));
    QVERIFY(texts.contains(QStringLiteral("First")));
    // Two things in one count: registering the window a second time added no second entry, and the
    // placeholder [*] for the modified mark does not show in the menu.
    QCOMPARE(texts.count(QStringLiteral("Clip Player")), 1);
    // The window is deleted without being taken off the list by hand; its entry has to vanish all
    // the same, or the menu would offer a window that no longer exists.
    delete second;
    texts = tq::MenuHandler::menuTexts(first.getMenu(2));
    QVERIFY(!texts.contains(QStringLiteral("Clip Player")));
    QVERIFY(texts.contains(QStringLiteral("First")));
}

// Window and TestMenuHandler are declared with Q_OBJECT in a .cpp file, so the generated .moc file
// has to be included here, after both classes, where their definitions are visible to it.
ORVANE_TEST_MAIN(TestMenuHandler)
#include "tst_menuhandler.moc"
