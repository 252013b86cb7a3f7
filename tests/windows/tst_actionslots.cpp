#include "support/TestEnvironment.h"

#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandlerAgent.h"
#include "actiontable/ToolBarDefaults.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "devicestore/NodeDB.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqLayoutWindow.h"

#include <QMap>
#include <QMenu>
#include <QSet>
#include <QToolBar>

namespace {

// Actions that their menus and bars put on a handler which has no slot for
// them, because another window answers them: the application's File > Save
// and Settings > Customize Toolbar (a layout window saves its layouts and
// arranges its own bars; the application has neither), and the live view's
// Easy bars on a layout window switched to Easy (only the live-view window
// answers them). connectActions leaves them unconnected and they stay
// disabled (noEnabledActionDoesNothing). Every other shown action has its
// slot: nothing is left to be built.
struct AnsweredElsewhere
{
    const char* handler;
    QStringList signatures;
};

const AnsweredElsewhere kAnsweredElsewhere[] = {
    { "application", { "save()", "customizeToolBar()" } },
    { "layout window",
      { "authenticateUser()", "microOnOff(bool)", "openDoor(bool)",
        "openMailbox()", "playAlarmSound()", "saveSnapshot()", "sequenceNodes(bool)", "switchLayout(bool)",
        "editTimeTable(bool)", "setFormatContext(bool)", "setImageContext(bool)", "setOperationMode()",
        "setPTZActive(bool)", "setPlayerContext(bool)", "setPresetsContext(bool)", "setPrivacyMode(bool)",
        "setSuspicionMode()", "setTqAnalyticsContext(bool)" } },
};

QStringList answeredElsewhere(const QString& handler)
{
    for (const AnsweredElsewhere& entry : kAnsweredElsewhere) {
        if (handler == QLatin1String(entry.handler))
            return entry.signatures;
    }
    return QStringList();
}

void startAtLevel(int level)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), level);
}

void insertItems(QSet<int>* actions, const QList<EApplAction>& items)
{
    for (const EApplAction item : items)
        actions->insert(item);
}

// Every action the handler shows at some user level: what it has built now,
// the items of its menu records at every level and, for a handler with tool
// bars, the bars of every level. The handler's records are put back after.
// (An action the handler connects without showing it has a slot that
// resolves, or connectActions would not have connected it.)
QSet<int> actionsShown(tq::MenuHandler& handler, bool contexts)
{
    QSet<int> actions;
    insertItems(&actions, handler.shownActions());
    const QList<SApplMenu> builtMenus = handler.applMenus();
    const QMap<QString, SApplToolBar> builtBars = handler.toolBarDefinitions();
    const bool hasToolBars = !handler.toolBars().isEmpty();
    for (int level = eEasy; level <= eExpert; ++level) {
        handler.applMenus().clear();
        handler.setupMenus(EUserLevel(level));
        for (const SApplMenu& record : handler.applMenus())
            insertItems(&actions, record.items);
        if (!hasToolBars)
            continue;
        handler.setupToolBars(EUserLevel(level));
        for (const SApplToolBar& bar : handler.toolBarDefinitions())
            insertItems(&actions, bar.actions);
    }
    handler.applMenus() = builtMenus;
    handler.toolBarDefinitions() = builtBars;
    // The live view's context bars (player, events, image, format, presets,
    // analytics) belong to what it shows.
    if (contexts) {
        for (const SApplToolBar& bar : tq::sEasyToolBars)
            insertItems(&actions, bar.actions);
    }
    return actions;
}

// The slots of the shown actions that do not resolve, each with the first
// action that names it: looked up as connectActions looks for them (the
// owner, its slot families, the handler itself, the application).
QMap<QString, int> unresolvedSlots(tq::MenuHandler& handler, bool contexts)
{
    QMap<QString, int> unresolved;
    QList<int> actions = actionsShown(handler, contexts).values();
    std::sort(actions.begin(), actions.end());
    for (const int action : actions) {
        const tq::SApplAction* row = tq::applAction(action);
        if (!row || !row->slot)
            continue;
        const QByteArray signature = QMetaObject::normalizedSignature(row->slot);
        const QString text = QString::fromLatin1(signature);
        if (!handler.slotReceiver(signature) && !unresolved.contains(text))
            unresolved.insert(text, action);
    }
    return unresolved;
}

// The handler of that name in the running program, with its owner.
tq::MenuHandler* runningHandler(TqApplication& app, const QString& name, QObject** owner)
{
    if (name == QLatin1String("application")) {
        *owner = &app;
        return &app;
    }
    for (TqMainWindow* window : TqMainWindow::sMainWindows) {
        const bool liveView = qobject_cast<OrvaneWindow*>(window) != nullptr;
        if (liveView == (name == QLatin1String("live-view window")) && qobject_cast<TqLayoutWindow*>(window)) {
            *owner = window;
            return window;
        }
    }
    return nullptr;
}

// Something answers the action: a slot connected through the handler (the
// table's, or one the owner connected: the handler marks the action), its
// tool buttons' press or release, a menu or a tool-button menu. (The tool
// buttons and menus showing an action are connected to it themselves, so
// counting receivers tells nothing.)
bool actionAnswered(const tq::MenuHandler& handler, EApplAction number)
{
    const QAction* action = handler.getAction(number);
    return action->menu() || handler.toolButtonMenu(number) || action->property("applActionAnswered").toBool();
}

// The user meets the action: in a menu or on a tool bar that is not hidden
// (a context bar shows only with its context, whose button decides).
bool withinReach(const QAction* action)
{
    for (QWidget* widget : action->associatedWidgets()) {
        const QToolBar* bar = qobject_cast<QToolBar*>(widget);
        if (qobject_cast<QMenu*>(widget) || (bar && !bar->isHidden()))
            return true;
    }
    return false;
}

// The enabled actions of the handler's built menus and shown tool bars that
// nothing answers, with their texts.
QStringList enabledButSilent(const tq::MenuHandler& handler)
{
    QStringList silent;
    for (const EApplAction number : handler.shownActions()) {
        const QAction* action = handler.getAction(number);
        if (action && action->isEnabled() && withinReach(action) && !actionAnswered(handler, number))
            silent << QStringLiteral("%1 \"%2\"").arg(number).arg(action->text());
    }
    return silent;
}

} // namespace

class TestActionSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyShownActionHasItsSlotOrIsListed_data();
    void everyShownActionHasItsSlotOrIsListed();
    void noEnabledActionDoesNothing_data();
    void noEnabledActionDoesNothing();
};

void TestActionSlots::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::NodeDB::setScanSpread(30);
}

void TestActionSlots::everyShownActionHasItsSlotOrIsListed_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("startLevel");
    QTest::addColumn<bool>("contexts");
    QTest::newRow("application") << QStringLiteral("application") << 1 << false;
    QTest::newRow("layout window") << QStringLiteral("layout window") << 1 << false;
    QTest::newRow("live-view window") << QStringLiteral("live-view window") << 0 << true;
}

void TestActionSlots::everyShownActionHasItsSlotOrIsListed()
{
    QFETCH(QString, handler);
    QFETCH(int, startLevel);
    QFETCH(bool, contexts);
    startAtLevel(startLevel);
    orvanetest::OrvaneRun run;
    bool found = false;
    QMap<QString, int> unresolved;
    run.whileRunning = [&](TqApplication& app) {
        QObject* owner = nullptr;
        if (tq::MenuHandler* running = runningHandler(app, handler, &owner)) {
            found = true;
            unresolved = unresolvedSlots(*running, contexts);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(found, qPrintable(handler));

    const QStringList listed = answeredElsewhere(handler);
    QStringList unlisted;
    for (auto it = unresolved.constBegin(); it != unresolved.constEnd(); ++it) {
        if (!listed.contains(it.key()))
            unlisted << QStringLiteral("%1 (action %2)").arg(it.key()).arg(it.value());
    }
    QStringList stale;
    for (const QString& signature : listed) {
        if (!unresolved.contains(signature))
            stale << signature;
    }
    QVERIFY2(unlisted.isEmpty(),
             qPrintable(handler + QStringLiteral(" shows actions whose slot nobody has: ") + unlisted.join(", ")));
    QVERIFY2(stale.isEmpty(), qPrintable(handler + QStringLiteral(" has these listed slots now, or no longer shows "
                                                                  "their actions; take them off the list: ")
                                         + stale.join(", ")));
}

void TestActionSlots::noEnabledActionDoesNothing_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("startLevel");
    // The user levels the window is switched to through its Settings menu,
    // in this order, checked after each.
    QTest::addColumn<QList<int>>("levels");
    // Then the actions triggered one after the other (the live view's views:
    // 65 the Mini Viewer on and off, 87 the Camera Overview on and off),
    // checked after each.
    QTest::addColumn<QList<int>>("switches");
    QTest::newRow("application") << QStringLiteral("application") << 1 << QList<int>() << QList<int>();
    QTest::newRow("layout window") << QStringLiteral("layout window") << 1 << QList<int>{ 2, 3, 1 } << QList<int>();
    QTest::newRow("layout window switched to Easy")
        << QStringLiteral("layout window") << 1 << QList<int>{ 0 } << QList<int>();
    QTest::newRow("live-view window, every view")
        << QStringLiteral("live-view window") << 0 << QList<int>() << QList<int>{ 65, 65, 87, 87 };
}

void TestActionSlots::noEnabledActionDoesNothing()
{
    QFETCH(QString, handler);
    QFETCH(int, startLevel);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, switches);
    startAtLevel(startLevel);
    orvanetest::OrvaneRun run;
    bool found = false;
    QStringList silent;
    run.whileRunning = [&](TqApplication& app) {
        QObject* owner = nullptr;
        if (tq::MenuHandler* running = runningHandler(app, handler, &owner)) {
            found = true;
            const auto check = [&](const QString& where) {
                for (const QString& action : enabledButSilent(*running))
                    silent << where + QStringLiteral(": ") + action;
            };
            check(QStringLiteral("level %1").arg(startLevel));
            orvanetest::ModalAnswerer answerer;
            for (const int level : levels) {
                // Easy, Beginner, Advanced, Expert. A layout window keeps
                // its bars when Easy is chosen and says so.
                if (level == 0 && startLevel != 0)
                    answerer.pressButton(QMessageBox::Ok);
                running->getAction(69 + level)->trigger();
                check(QStringLiteral("level %1").arg(level));
            }
            for (const int action : switches) {
                running->getAction(action)->trigger();
                QCoreApplication::processEvents();
                check(QStringLiteral("after action %1").arg(action));
            }
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(found, qPrintable(handler));
    QVERIFY2(silent.isEmpty(), qPrintable(handler + QStringLiteral(" offers enabled actions that nothing answers: ")
                                          + silent.join(", ")));
}

// The program makes its own application object: no test main around it.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestActionSlots test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_actionslots.moc"
