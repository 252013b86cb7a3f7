/*
 * Checks how stored view, action, bar, geometry and audio values are taken over at start and
 * written back. The restoring tests put raw values into the settings store, let the object under
 * test read them, ask for one restore step and then compare the fake window, the shared state or
 * the journal of calls. The writing tests set the state first and look at the store afterwards.
 * The settings store and the audio engine outlive a single test, so the setup clears the store and
 * the audio test brings the engine to a known state itself.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "flow/StreamingEngineAudioSingleton.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/LogCapture.h"
#include "support/WindowSettings.h"
#include "windows/LiveViewSettings.h"

#include <QAction>
#include <QSignalSpy>

#include <memory>

namespace {

using orvanetest::setWindowValue;
using orvanetest::windowValue;

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The settings family driven alone, over fakes of the roles it takes: what
// it asks of the window and the cases the window cannot reach while the
// views' slots are not there (the mini viewer, the stored view). Through the
// real window it is tested in tst_orvanewindow.
class TestLiveViewSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the settings, fakes or journal of the row before.
    void init();

    void storedView_data();
    void storedView();
    void storedActions();
    void storedBars_data();
    void storedBars();
    void restoreGeometry_data();
    void restoreGeometry();
    void damagedGeometryIsNotTaken_data();
    void damagedGeometryIsNotTaken();
    void writeByView_data();
    void writeByView();
    void audioSettingsOfTheEngine_data();
    void audioSettingsOfTheEngine();
    void editedCameraCountIsBounded();

private:
    // Leaves the fake window at the rectangle, so the order of calls matters to the tests that use
    // it.
    QByteArray geometryOf(const QRect& rect);

    // The settings object is built over these fakes. Members are destroyed in reverse order of
    // declaration, so it goes before them.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewSettings> m_settings;
};

void TestLiveViewSettings::init()
{
    // An empty store is what makes the "absent" rows mean absent.
    tq::ApplSettings().clear();
    // The old settings object must go before the fakes are replaced: it was built over them, and
    // the lambdas connected to its signals hold a reference to their journal.
    m_settings.reset();
    m_roles.reset(new Roles);
    m_settings.reset(new LiveViewSettings(m_roles->shared, m_roles->shell, m_roles->views, m_roles->sessions,
                                          m_roles->actions));
    // storedActions fetches these three by number, so they have to stand in the fake before a test
    // runs.
    for (EApplAction action : { tq::kActionToolTips, tq::kActionOne2One, tq::kActionSequencer })
        m_roles->actions.addAction(action, true);
    // What the family asks of the layouts and window states (the window
    // connects them), in the journal.
    orvanetest::CallJournal& journal = m_roles->journal;
    // Turns the bool into the text that the expected calls are written with, as in
    // "miniViewer(true)".
    const auto flag = &orvanetest::CallJournal::flag;
    QObject::connect(m_settings.get(), &LiveViewSettings::miniViewerWanted,
                     [&journal, flag](bool on) { journal.record("miniViewer", { flag(on) }); });
    // The second argument is the organisation mode: a stored view 2 is journalled as
    // "switchLayout(Camera Overview,true)".
    QObject::connect(m_settings.get(), &LiveViewSettings::layoutSwitchWanted,
                     [&journal, flag](const QString& name, bool orga) {
                         journal.record("switchLayout", { name, flag(orga) });
                     });
    QObject::connect(m_settings.get(), &LiveViewSettings::toolBarsWanted,
                     [&journal, flag](bool show) { journal.record("showToolBars", { flag(show) }); });
    QObject::connect(m_settings.get(), &LiveViewSettings::pictureBarWanted,
                     [&journal, flag](bool show) { journal.record("showPictureBar", { flag(show) }); });
}

// The saved geometry of the fake window placed at the rectangle.
QByteArray TestLiveViewSettings::geometryOf(const QRect& rect)
{
    // A geometry is an opaque byte array made by Qt, so the tests get theirs from the same window
    // that later restores or saves it.
    QWidget* window = m_roles->shell.windowWidget();
    window->setGeometry(rect);
    return window->saveGeometry();
}

void TestLiveViewSettings::storedView_data()
{
    QTest::addColumn<QVariant>("stored");
    // The journal entries expected, in order; an empty list means that neither the mini viewer nor
    // a layout switch may be asked for.
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("absent") << QVariant() << QStringList();
    QTest::newRow("default view") << QVariant(0) << QStringList();
    QTest::newRow("mini viewer") << QVariant(1) << QStringList{ "miniViewer(true)" };
    // In organisation mode, as its button shows it.
    QTest::newRow("camera overview") << QVariant(2) << QStringList{ "switchLayout(Camera Overview,true)" };
    // 5 is none of the views 0 to 2. It ends in the Default View as well, but by an explicit
    // switch, where a stored 0 asks for nothing.
    QTest::newRow("unknown view") << QVariant(5) << QStringList{ "switchLayout(Default View,false)" };
}

void TestLiveViewSettings::storedView()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, calls);

    // An invalid variant stands for a key that was never written, so nothing is stored for it.
    if (stored.isValid())
        setWindowValue(tq::kLayoutView, stored);
    // The stored values are read first and acted on second; every restoring test here keeps this
    // order.
    m_settings->readSettings();
    m_settings->restoreWindowSettings();
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), { "miniViewer", "switchLayout" }), calls);
    // A normal window state changes nothing.
    QVERIFY(orvanetest::callsNamed(m_roles->journal.calls(), { "setFullScreen" }).isEmpty());
}

void TestLiveViewSettings::storedActions()
{
    setWindowValue(tq::kToolTips, false);
    setWindowValue(tq::kOne2One, true);
    setWindowValue(tq::kSequencer, true);
    QAction* toolTips = m_roles->actions.getAction(tq::kActionToolTips);
    QAction* one2One = m_roles->actions.getAction(tq::kActionOne2One);
    QAction* sequencer = m_roles->actions.getAction(tq::kActionSequencer);
    // Checked beforehand, so that the stored false is a real change and a toggled signal would
    // show if it were let through. It is done before the spies exist and so is not counted.
    toolTips->setChecked(true);
    QSignalSpy toolTipsToggled(toolTips, &QAction::toggled);
    QSignalSpy one2OneToggled(one2One, &QAction::toggled);
    QSignalSpy sequencerToggled(sequencer, &QAction::toggled);

    m_settings->readSettings();
    m_settings->restoreWindowSettings();
    QVERIFY(!toolTips->isChecked());
    QVERIFY(one2One->isChecked());
    QVERIFY(sequencer->isChecked());
    // Tool tips and scale are taken quietly; the sequencer starts.
    QCOMPARE(toolTipsToggled.count(), 0);
    QCOMPARE(one2OneToggled.count(), 0);
    QCOMPARE(sequencerToggled.count(), 1);
    // The first argument of the first emission, which is the new checked state.
    QCOMPARE(sequencerToggled.first().first().toBool(), true);
}

void TestLiveViewSettings::storedBars_data()
{
    QTest::addColumn<QVariant>("toolBars");
    QTest::addColumn<QVariant>("pictureBar");
    QTest::addColumn<bool>("toolBarsShown");
    QTest::addColumn<bool>("pictureBarShown");

    // With nothing stored, both bars are to be shown.
    QTest::newRow("absent") << QVariant() << QVariant() << true << true;
    QTest::newRow("both hidden") << QVariant(false) << QVariant(false) << false << false;
    QTest::newRow("tool bars hidden") << QVariant(false) << QVariant(true) << false << true;
}

void TestLiveViewSettings::storedBars()
{
    QFETCH(QVariant, toolBars);
    QFETCH(QVariant, pictureBar);
    QFETCH(bool, toolBarsShown);
    QFETCH(bool, pictureBarShown);

    if (toolBars.isValid())
        setWindowValue(tq::kShowToolBars, toolBars);
    if (pictureBar.isValid())
        setWindowValue(tq::kShowPictureBar, pictureBar);
    // The state starts as the opposite of what is expected. For "tool bars hidden" it says shown,
    // and it must still say so after the restore, while the journal holds "showToolBars(false)".
    m_roles->shared.state().toolBarsShown = !toolBarsShown;
    m_roles->shared.state().pictureBarShown = !pictureBarShown;

    m_settings->readSettings();
    m_settings->restoreBars();
    // The bars' slots show or hide the bars and keep the state: they get
    // the state as it was, so that they see the change.
    QCOMPARE(m_roles->shared.state().toolBarsShown, !toolBarsShown);
    QCOMPARE(m_roles->shared.state().pictureBarShown, !pictureBarShown);
    const auto text = [](bool value) { return QString(value ? "true" : "false"); };
    // The whole journal is compared, so the tool bars come before the picture bar and nothing else
    // may be asked for.
    QCOMPARE(m_roles->journal.calls(), QStringList({ "showToolBars(" + text(toolBarsShown) + ")",
                                                     "showPictureBar(" + text(pictureBarShown) + ")" }));
}

void TestLiveViewSettings::restoreGeometry_data()
{
    QTest::addColumn<int>("storedView");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("mini");
    // Names the geometry the window must take; an empty name means that it stays where it was.
    QTest::addColumn<QString>("restored");
    // Names the geometry kept in the state for the view not shown; an empty name means that none
    // is kept.
    QTest::addColumn<QString>("other");

    QTest::newRow("normal view, both") << 0 << true << true << "normal" << "mini";
    QTest::newRow("normal view, normal only") << 0 << true << false << "normal" << QString();
    QTest::newRow("mini viewer, both") << 1 << true << true << "mini" << "normal";
    QTest::newRow("mini viewer, mini only") << 1 << false << true << "mini" << QString();
    // Without a geometry of its own the mini viewer takes the normal one, and nothing is left over
    // for the other view.
    QTest::newRow("mini viewer, normal only") << 1 << true << false << "normal" << QString();
    // The fallback does not work the other way: the normal view ignores a mini geometry, which is
    // not kept as the other one either.
    QTest::newRow("normal view, mini only") << 0 << false << true << QString() << QString();
    QTest::newRow("none") << 2 << false << false << QString() << QString();
}

void TestLiveViewSettings::restoreGeometry()
{
    QFETCH(int, storedView);
    QFETCH(bool, normal);
    QFETCH(bool, mini);
    QFETCH(QString, restored);
    QFETCH(QString, other);

    const QRect normalRect(40, 30, 640, 480);
    const QRect miniRect(400, 300, 320, 200);
    const QRect startRect(10, 10, 100, 100);
    QMap<QString, QByteArray> geometries{ { "normal", geometryOf(normalRect) }, { "mini", geometryOf(miniRect) } };
    // The empty name maps to the start rectangle, so the rows that restore nothing need no branch
    // of their own.
    QMap<QString, QRect> rects{ { "normal", normalRect }, { "mini", miniRect }, { QString(), startRect } };
    // Making the two geometries moved the window to the mini rectangle, so it is put back before
    // the restore.
    m_roles->shell.windowWidget()->setGeometry(startRect);

    setWindowValue(tq::kLayoutView, storedView);
    if (normal)
        setWindowValue(tq::kGeometry, geometries.value("normal"));
    if (mini)
        setWindowValue(tq::kMiniGeometry, geometries.value("mini"));
    m_settings->readSettings();
    m_settings->restoreWindowGeometry();
    QCOMPARE(m_roles->shell.windowWidget()->geometry(), rects.value(restored));
    // For an empty name the map yields an empty byte array, which is what the state must then
    // hold.
    QCOMPARE(m_roles->shared.state().otherGeometry, geometries.value(other));
}

void TestLiveViewSettings::damagedGeometryIsNotTaken_data()
{
    // Damaged values that Qt takes as they stand.
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("size limit far off every screen") << QByteArray::fromHex(
        "01d9d0cb0000013c6c61796f7574733e3c77696e646f773e0100222f3e3c2f77696e646f773e3c2f0000000000006c00000000"
        "0000610000796f75747300003e000000");
    QTest::newRow("no height") << QByteArray::fromHex(
        "01d9d0cb0000000000000000000000000000000000000000000000008000000000000000000000f9ffffffffff03000000000000"
        "0141d95d0000d0000000");
}

void TestLiveViewSettings::damagedGeometryIsNotTaken()
{
    QFETCH(QByteArray, damaged);
    const QRect startRect(10, 10, 100, 100);
    m_roles->shell.windowWidget()->setGeometry(startRect);
    setWindowValue(tq::kLayoutView, 0);
    setWindowValue(tq::kGeometry, damaged);
    m_settings->readSettings();
    // Captures from here on, so that only messages of the restore itself are counted.
    orvanetest::LogCapture log(2);
    m_settings->restoreWindowGeometry();
    // The damaged value is dropped as a whole: the window keeps its place, and exactly one message
    // tells of it.
    QCOMPARE(m_roles->shell.windowWidget()->geometry(), startRect);
    QCOMPARE(log.messages(2).filter("fits no screen").size(), 1);
}

void TestLiveViewSettings::writeByView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("player");
    QTest::addColumn<bool>("toolBarsWritten");

    QTest::newRow("default view") << 0 << 0 << false << true;
    // The player flag is expected only here, where the default view is shown with context 1; the
    // last row has the same context in view 2 and expects false.
    QTest::newRow("default view, player") << 0 << 1 << true << true;
    QTest::newRow("mini viewer") << 1 << 1 << false << false;
    QTest::newRow("camera overview, player context") << 2 << 1 << false << true;
}

void TestLiveViewSettings::writeByView()
{
    QFETCH(int, view);
    QFETCH(int, context);
    QFETCH(bool, player);
    QFETCH(bool, toolBarsWritten);

    const QByteArray other = geometryOf(QRect(300, 200, 320, 200));
    // Made last on purpose: the window stays at this rectangle, and that is the geometry
    // writeSettings has to find. Swapped with the line above, the two expected values would change
    // places.
    const QByteArray shown = geometryOf(QRect(40, 30, 640, 480));
    // The store says true and the state below says false, so the value found afterwards tells
    // whether the key was written.
    setWindowValue(tq::kShowToolBars, true);
    LiveViewShared::State& state = m_roles->shared.state();
    state.currentView = view;
    state.views[0].context = context;
    state.views[2].context = context;
    state.otherGeometry = other;
    state.toolBarsShown = false;

    m_settings->writeSettings();
    // The window's present geometry goes under the key of the view shown, and the one kept in the
    // state under the other key.
    const bool miniViewer = view == LiveViewShared::eMiniViewer;
    QCOMPARE(windowValue(miniViewer ? tq::kMiniGeometry : tq::kGeometry).toByteArray(), shown);
    QCOMPARE(windowValue(miniViewer ? tq::kGeometry : tq::kMiniGeometry).toByteArray(), other);
    QCOMPARE(windowValue(tq::kPlayer).toBool(), player);
    QCOMPARE(windowValue(tq::kLayoutView).toInt(), view);
    // In the mini viewer the view hid the bars, not the user.
    QCOMPARE(windowValue(tq::kShowToolBars).toBool(), !toolBarsWritten);
}

void TestLiveViewSettings::audioSettingsOfTheEngine_data()
{
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QVariant>("always");
    QTest::addColumn<bool>("processingStored");

    // The volume the user set by hand stays; the engine's switch is written
    // when it changed, or when the settings ask for it.
    QTest::newRow("unchanged") << false << QVariant() << true;
    QTest::newRow("switched off") << true << QVariant() << false;
    QTest::newRow("unchanged, always stored") << false << QVariant(true) << true;
}

void TestLiveViewSettings::audioSettingsOfTheEngine()
{
    QFETCH(bool, toggle);
    QFETCH(QVariant, always);
    QFETCH(bool, processingStored);

    // A volume already in the store must come through reading and writing as it is.
    tq::ApplSettings().setValue("SEAudio/Processor/Output/Volume", 30);
    if (always.isValid())
        tq::ApplSettings().setValue("alwaysStoreAudioSettings", always);
    // The engine is one object for the whole run. After the row "switched off" its processing is
    // still off, and reading a store without that key must switch it on again for the next row.
    m_settings->readAudioSettings();
    tq::StreamingEngineAudioSingleton& engine = tq::StreamingEngineAudioSingleton::instance();
    QCOMPARE(engine.outputVolume(), 30);
    QVERIFY(engine.audioProcessing());
    if (toggle)
        engine.setAudioProcessing(false);

    m_settings->writeAudioSettings();
    tq::ApplSettings settings;
    QCOMPARE(settings.value("SEAudio/Processor/Output/Volume").toInt(), 30);
    // Looks at the key itself, since the value below reads as true both when it is absent
    // ("unchanged") and when true was written ("unchanged, always stored").
    QCOMPARE(settings.contains("SEAudio/Processor/Enabled"), toggle || always.isValid());
    QCOMPARE(settings.value("SEAudio/Processor/Enabled", true).toBool(), processingStored);
}

// A settings file can be edited: a camera list declaring a hundred million
// entries is read as far as the program ever writes, with one warning,
// instead of keeping the start busy walking entries that are not there.
void TestLiveViewSettings::editedCameraCountIsBounded()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        // Two real entries, cam-0 and cam-1, as the program would store them.
        settings.beginWriteArray(tq::kArrayMainNodes, 2);
        for (int i = 0; i < 2; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kNodeID, QStringLiteral("cam-%1").arg(i));
        }
        settings.endArray();
        // Replaces the declared count after the array is closed; the entries stay two.
        settings.setValue(QStringLiteral("%1/size").arg(QLatin1String(tq::kArrayMainNodes)), 100000000);
    }
    // Set up after the store was edited, so that the one message counted comes from reading the
    // list.
    orvanetest::LogCapture log(2);
    // Just the two real ids come back, in their order: entries that are not there add no empty ids
    // to the list.
    QCOMPARE(LiveViewSettings::storedNodeIds(tq::kArrayMainNodes, 16), (tq::NodeIDList{ "cam-0", "cam-1" }));
    QCOMPARE(log.messages(2).size(), 1);
}

ORVANE_TEST_MAIN(TestLiveViewSettings)
#include "tst_liveviewsettings.moc"

