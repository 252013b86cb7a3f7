/*
 * Drives TqLayoutWindow against simulated cameras and checks what it returns, what it sends and
 * what it shows. Most tests build a window on the shared node views, call one of its methods and
 * then read the result from a recorder: SimJournal for commits, OnScreenHelper for on-screen
 * feedback, the widget's own journal for zooming, FakeSoundPlayer for alarm sounds. Tests that
 * change configuration first wait in retrieve() until the window holds a ready session, then clear
 * the journal, so only the tested call is counted. Session values and camera values are separate:
 * a change may stay in the session until it is committed.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "core/OrvaneUsers.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "devicestore/NodeView.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "support/FakeSoundPlayer.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"
#include "support/TestSounds.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenTextControl.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqScrollArea.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>

using tq::sim::SimCameraConfig;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;

namespace {

// What the simulated camera holds now (its committed value).
QString cameraValue(const tq::NodeID& camera, quint32 id, int lens = 0)
{
    // A property that does not exist comes back as null. dynamic_cast passes null on, so all three
    // branches are skipped and the result is an empty string, the same as for a property of
    // another type.
    const tq::Property* property = SimCameraConfig::of(camera)->properties().property(id, lens);
    if (const auto* text = dynamic_cast<const tq::StringOptionsProperty*>(property))
        return text->value().getSelectedValue();
    if (const auto* number = dynamic_cast<const tq::LongOptionsProperty*>(property))
        return QString::number(number->value().getSelectedValue());
    if (const auto* flag = dynamic_cast<const tq::BoolProperty*>(property))
        return flag->value() ? "true" : "false";
    return QString();
}

// Writes straight into the simulated camera, past any session of the window, as if the mode had
// been changed from elsewhere. A failing QVERIFY leaves only this helper: the test is marked as
// failed, but the calling function runs on.
void setCameraDisplayMode(const tq::NodeID& camera, int lens, const QString& mode)
{
    auto* property = dynamic_cast<tq::StringOptionsProperty*>(
        SimCameraConfig::of(camera)->properties().property(0x7000004, lens));
    QVERIFY(property);
    property->value().setSelectedValue(mode);
}

// Counts entries equal to the whole string, so "toggleZoom(true,127)" and "toggleZoom(false,127)"
// are told apart.
int count(const QStringList& list, const QString& entry)
{
    return list.count(entry);
}

} // namespace

// The members live for the whole run while a window lives for one test or data row. State that
// outlasts a window therefore has to be reset in init() or, as with the sound calls, measured from
// a remembered starting point.
class TestLayoutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commitHelpers_data();
    void commitHelpers();
    void audioRecordingTakesAValueTheCameraDoesNotOffer();
    void handsFreeIntercomNeedsBothOptions();

    void focusedVideoElementEnablesSwitching();
    void viewerMessagesReachTheStatusBar();
    void ptzAndInputRightsFollowTheUser_data();
    void ptzAndInputRightsFollowTheUser();
    void softPTZFollowsTheMultiView();
    void activationZoomsOutOnceAndBackIn();
    void activationReleasesThePTZLock();
    void activationSwitchesPTZOnWhenItIsOff();
    void persistentControlSurvivesClearing();
    void alarmSoundLoopsUntilStopped();

    void screenshotOfFourCameras();
    void sixteenCamerasArrangedFillTheVisibleArea();
    void adjustWindowShowsTheWholeLayout();

private:
    // Returns true once the camera's session is ready to be changed, false when waiting for it
    // timed out. Callers wrap it in QVERIFY, because getConfigSession() is dereferenced right
    // afterwards.
    bool retrieve(TqLayoutWindow& window, const tq::NodeID& camera);

    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    // Registered by address for the whole run and never cleared here, so its list of calls keeps
    // growing from test to test.
    tq::FakeSoundPlayer m_sound;
};

void TestLayoutWindow::initTestCase()
{
    // Windows come and go with the tests. Without this, closing the last visible one would ask the
    // application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_nodes.reset(new tq::NodeView("Nodes"));
    m_used.reset(new tq::NodeView("UsedNodes"));
    tq::SoundPlayer::setInstance(&m_sound);
}

void TestLayoutWindow::init()
{
    // A static value, so it would carry over from one test to the next if it were not set again
    // here.
    tq::MenuHandler::sUserLevel = 2;
    // init() also runs before each data row. The rows depend on it: the first one commits "pip" to
    // kGarden, and a later one expects the same camera to show "simple".
    resetSimulation();
    tq::OnScreenHelper::clearJournal();
}

void TestLayoutWindow::cleanup()
{
    // Runs the event loop once more, so that events and deferred deletions left by the test are
    // handled before the next one starts.
    QTest::qWait(1);
}

bool TestLayoutWindow::retrieve(TqLayoutWindow& window, const tq::NodeID& camera)
{
    // Only starts the retrieval; the session becomes ready while the event loop runs, which
    // qWaitFor() does between its checks. The session is looked up anew at each check, since
    // value() gives a null pointer as long as the map has no entry for the camera.
    window.retrieveNode(camera, false);
    return QTest::qWaitFor([&] {
        const boost::shared_ptr<tq::INodeConfigSession> session = window.configSessions().value(camera);
        return session && session->propertySetStatus(tq::EPropertySet(36)) == tq::eArcReady;
    });
}

void TestLayoutWindow::commitHelpers_data()
{
    // One table serves all helpers. "commit" and "lens" are passed on only for displayMode,
    // exposureControl and exposureWindow; the other rows carry true and -1 there.
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<int>("lens");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("sets");     // the commit asked for; empty: none
    QTest::addColumn<QString>("feedback"); // "progress", a text, or empty
    // 0 skips the check of the camera, for rows where it has no such property or no session.
    QTest::addColumn<quint32>("property"); // what the camera holds afterwards
    QTest::addColumn<QString>("expected");

    // A full pass: true is returned, one commit is recorded, progress is shown, and the camera
    // ends up with "pip".
    QTest::newRow("display mode") << "displayMode" << kGarden << "pip" << true << 0 << true << "sets=0;flag=1"
                                  << "progress" << 0x7000004u << "pip";
    // The value is read back from lens 1. Had the helper written to lens 0, this row would fail.
    QTest::newRow("display mode of the second lens") << "displayMode" << kLobby << "piz" << true << 1 << true
                                                     << "sets=0;flag=1" << "progress" << 0x7000004u << "piz";
    // Asking for the mode the camera already shows gives false, with no commit and no feedback. A
    // mode that is not offered, in the next row, is answered the same way.
    QTest::newRow("display mode shown already") << "displayMode" << kGarden << "simple" << true << 0 << false << ""
                                                << "" << 0x7000004u << "simple";
    QTest::newRow("display mode not offered") << "displayMode" << kGarden << "quad" << true << 0 << false << ""
                                              << "" << 0x7000004u << "simple";
    // True here means the session accepted the mode, not that the camera changed: nothing is sent
    // and the camera stays at "simple".
    QTest::newRow("display mode without commit") << "displayMode" << kGarden << "pip" << false << 0 << true << ""
                                                 << "" << 0x7000004u << "simple";
    // commitHelpers() does not retrieve kWarehouse, so the helper finds no session and must answer
    // false without sending anything.
    QTest::newRow("display mode without session") << "displayMode" << kWarehouse << "pip" << true << 0 << false
                                                  << "" << "" << 0u << "";
    QTest::newRow("camera eye") << "cameraEye" << kLobby << "left" << true << -1 << true << "sets=0;flag=1"
                                << "progress" << 0x7000000u << "left";
    QTest::newRow("camera eye of a single lens") << "cameraEye" << kGarden << "left" << true << -1 << false << ""
                                                 << "" << 0u << "";
    QTest::newRow("show exposure window") << "showExposureWindow" << kGarden << tq::kPropertyOn << true << -1
                                          << true << "sets=1;flag=1" << "" << 0x7001002u << tq::kPropertyOn;
    QTest::newRow("show exposure window not offered") << "showExposureWindow" << kGarden << "maybe" << true << -1
                                                      << false << "" << "" << 0x7001002u << "auto";
    // One commit carries six property sets. Their order is part of the compared text, so a
    // reordering in the window makes this row fail.
    QTest::newRow("show video-motion window") << "showVideoMotionWindow" << kGarden << "passive" << true << -1
                                              << true << "sets=25,26,27,29,30,2;flag=1" << "" << 0x7002022u << "passive";
    QTest::newRow("exposure control") << "exposureControl" << kGarden << "full" << true << 0 << true
                                      << "sets=1;flag=1" << "" << 0x7001003u << "full";
    // With commit false the new value waits in the session: the helper returns true, yet the
    // camera still holds "vptz".
    QTest::newRow("exposure control kept in the session") << "exposureControl" << kGarden << "full" << false << 0
                                                          << true << "" << "" << 0x7001003u << "vptz";
    QTest::newRow("exposure window kept in the session") << "exposureWindow" << kGarden << "center" << false << 0
                                                         << true << "" << "" << 0x7001000u << "full";
    QTest::newRow("exposure window of the second lens") << "exposureWindow" << kLobby << "quarter" << true << 1
                                                        << true << "sets=1;flag=1" << "" << 0x7001000u
                                                        << "quarter";
    QTest::newRow("exposure window not offered") << "exposureWindow" << kGarden << "everywhere" << true << 0
                                                 << false << "" << "" << 0x7001000u << "full";
    QTest::newRow("audio recording on") << "audioRecording" << kGarden << "on" << true << -1 << true
                                        << "sets=2;flag=1" << "Recording audio activated!" << 0x7002006u << "audio";
    // The off state is stored as the option "none", not as a flag, which is why switching off
    // needs that option to exist.
    QTest::newRow("audio recording off") << "audioRecording" << kGarden << "off" << true << -1 << true
                                         << "sets=2;flag=1" << "Recording audio deactivated!" << 0x7002006u
                                         << "none";
    // The switch selects between two images: off stores false and announces the visible image, on
    // stores true and announces the full one.
    QTest::newRow("visible image recorded") << "recordedImage" << kGarden << "off" << true << -1 << true
                                            << "sets=2;flag=1" << "Recording visible image!" << 0x2001u << "false";
    QTest::newRow("full image recorded") << "recordedImage" << kGarden << "on" << true << -1 << true
                                         << "sets=2;flag=1" << "Recording full image!" << 0x2001u << "true";
    // The helper takes no value, so the column stays empty. The camera's number option is compared
    // as text, hence "0".
    QTest::newRow("hands-free intercom") << "handsFree" << kSideDoor << "" << true << -1 << true
                                         << "sets=12;flag=1" << "" << 0x600c003u << "0";
    QTest::newRow("PTZ lock") << "ptzLock" << kGarden << "on" << true << -1 << true << "sets=16;flag=1" << ""
                              << 0x10003u << "true";
    // A different property from the plain PTZ lock above, though both are sent with the same
    // property set.
    QTest::newRow("panorama PTZ lock") << "panoramaPtzLock" << kLobby << "on" << true << -1 << true
                                       << "sets=16;flag=1" << "" << 0x10004u << "true";
    QTest::newRow("panorama PTZ lock of a single lens") << "panoramaPtzLock" << kGarden << "on" << true << -1
                                                        << false << "" << "" << 0u << "";
    QTest::newRow("panorama PTZ flag") << "panoramaPtzFlag" << kParking << "" << true << -1 << true
                                       << "sets=16;flag=1" << "" << 0x10006u << "false";
    QTest::newRow("panorama PTZ flag of another camera") << "panoramaPtzFlag" << kLobby << "" << true << -1 << false
                                                         << "" << "" << 0u << "";
}

void TestLayoutWindow::commitHelpers()
{
    QFETCH(QString, helper);
    QFETCH(QString, camera);
    QFETCH(QString, value);
    QFETCH(bool, commit);
    QFETCH(int, lens);
    QFETCH(bool, result);
    QFETCH(QString, sets);
    QFETCH(QString, feedback);
    QFETCH(quint32, property);
    QFETCH(QString, expected);

    // A camera without the panorama PTZ lock: every demonstration camera
    // has it, so it is taken away here.
    if (QByteArray(QTest::currentDataTag()) == "panorama PTZ lock of a single lens")
        QVERIFY(tq::sim::SimCameraConfig::of(camera)->properties().remove(tq::PropertyID(0x10004)));
    // Built after the removal above, so that the session retrieved next no longer finds the
    // property in the camera.
    TqLayoutWindow window(m_nodes, m_used);
    // kWarehouse is left without a session on purpose, for the row that tests exactly this.
    if (camera != kWarehouse)
        QVERIFY(retrieve(window, camera));
    // Cleared only now, because building the window and retrieving the node may leave entries that
    // do not belong to the helper.
    SimJournal::instance().clear();
    tq::OnScreenHelper::clearJournal();

    // Used by the four on/off helpers only; for them, anything other than "on" counts as off.
    const bool on = value == QLatin1String("on");
    bool answer = false;
    if (helper == "displayMode")
        answer = window.commitDisplayMode(camera, value, commit, lens);
    else if (helper == "cameraEye")
        answer = window.commitCameraEye(camera, value);
    else if (helper == "showExposureWindow")
        answer = window.commitShowExposureWindow(camera, value);
    else if (helper == "showVideoMotionWindow")
        answer = window.commitShowVideoMotionWindow(camera, value);
    else if (helper == "exposureControl")
        answer = window.commitExposureControl(camera, value, commit, lens);
    else if (helper == "exposureWindow")
        answer = window.commitExposureWindow(camera, value, commit, lens);
    else if (helper == "audioRecording")
        answer = window.setAudioRecording(camera, on);
    else if (helper == "recordedImage")
        answer = window.setRecordedImage(camera, on);
    else if (helper == "handsFree")
        answer = window.setHandsFreeIntercom(camera);
    else if (helper == "ptzLock")
        answer = window.setPTZLock(camera, on);
    else if (helper == "panoramaPtzLock")
        answer = window.setPanoramaPTZLock(camera, on);
    else if (helper == "panoramaPtzFlag")
        answer = window.setPanoramaPTZFlag(camera);
    else
        QFAIL("unknown helper");
    QCOMPARE(answer, result);

    // Compares the complete list for this camera, so a second commit fails as surely as a missing
    // one.
    QCOMPARE(SimJournal::instance().details("commitNode", camera),
             sets.isEmpty() ? QStringList() : QStringList{ sets });

    const QList<tq::OnScreenHelper::Call> shown = tq::OnScreenHelper::journal();
    if (feedback.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        // Exactly one message is allowed. Both kinds last 2000 and go to this window's display;
        // they differ in function and place: progress sits at the bottom centre, moved up by 32,
        // while text is centred without an offset.
        QCOMPARE(shown.size(), 1);
        const tq::OnScreenHelper::Call& call = shown.first();
        QCOMPARE(call.duration, 2000);
        QCOMPARE(call.display.data(), window.onScreenDisplay());
        if (feedback == "progress") {
            QCOMPARE(call.function, QString("showOnScreenProgress"));
            QCOMPARE(call.alignment, Qt::AlignBottom | Qt::AlignHCenter);
            QCOMPARE(call.offset, QPoint(0, -32));
        } else {
            QCOMPARE(call.function, QString("showOnScreenText"));
            QCOMPARE(call.text, feedback);
            QCOMPARE(call.alignment, Qt::Alignment(Qt::AlignCenter));
            QCOMPARE(call.offset, QPoint(0, 0));
            QVERIFY(call.rect.isNull());
            QCOMPARE(call.owner.data(), static_cast<QObject*>(&window));
            // The journal shows that the text was requested; this shows that it also arrived on
            // the display.
            QCOMPARE(window.onScreenDisplay()->texts(), QStringList{ feedback });
        }
    }

    if (property != 0) {
        // Helpers without a lens carry -1 in the table, and their value is read from lens 0.
        const int context = lens < 0 ? 0 : lens;
        // The two cases need different waiting. A sent value reaches the camera later, so it is
        // polled for. An unchanged value would match at once, so a pause comes first, to give an
        // unwanted write time to show.
        if (sets.isEmpty()) {
            // Nothing was sent: the camera keeps its value.
            QTest::qWait(20);
            QCOMPARE(cameraValue(camera, property, context), expected);
        } else {
            QTRY_COMPARE(cameraValue(camera, property, context), expected);
        }
    }
}

// Switching recording off must work even when the camera's option list lacks "none": the helper
// has to add the option, select it and still commit.
void TestLayoutWindow::audioRecordingTakesAValueTheCameraDoesNotOffer()
{
    TqLayoutWindow window(m_nodes, m_used);
    QVERIFY(retrieve(window, kGarden));
    auto* recording = window.getConfigSession(kGarden)->property(tq::EStringOptionsProperty(0x7002006));
    QVERIFY(recording);
    // Leaves "audio" as the only option in the session, so "none" can be found there afterwards
    // only if the helper added it.
    recording->value() = tq::TOptions<QString>(QVector<QString>{ "audio" }, 0);
    SimJournal::instance().clear();

    QVERIFY(window.setAudioRecording(kGarden, false));
    QCOMPARE(recording->value().getSelectedValue(), QString("none"));
    QVERIFY(recording->value().contains("none"));
    QCOMPARE(SimJournal::instance().details("commitNode", kGarden), QStringList{ "sets=2;flag=1" });

    // The display mode without commit is only marked in the session.
    auto* mode = window.getConfigSession(kGarden)->property(tq::EStringOptionsProperty(0x7000004), 0);
    // Clears the mark first; otherwise isChanged() could be true from something before the call.
    mode->clearChanged();
    QVERIFY(window.commitDisplayMode(kGarden, "piz", false, 0));
    QVERIFY(mode->isChanged());
    QCOMPARE(mode->value().getSelectedValue(), QString("piz"));
    // Shown already: false, but the selection stays.
    QVERIFY(!window.commitDisplayMode(kGarden, "simple", true, 0));
    QCOMPARE(mode->value().getSelectedValue(), QString("simple"));
    // Still the single commit of the audio recording: neither call for the display mode has sent
    // anything. The session had "piz" selected when "simple" was refused as already shown, so the
    // answer does not come from the session's selection.
    QCOMPARE(SimJournal::instance().details("commitNode", kGarden).size(), 1);
}

// The intercom is set through two options that belong together. When one is missing, the helper
// must refuse before it touches the other, or the session would be left half changed.
void TestLayoutWindow::handsFreeIntercomNeedsBothOptions()
{
    TqLayoutWindow window(m_nodes, m_used);
    QVERIFY(retrieve(window, kSideDoor));
    const boost::shared_ptr<tq::INodeConfigSession> session = window.getConfigSession(kSideDoor);
    // Takes the first option out of the session only; the second one stays and is watched for
    // changes.
    QVERIFY(session->unset(0x600c002));
    auto* option = session->property(tq::ELongOptionsProperty(0x600c003));
    QVERIFY(option);
    // Switched off beforehand, so that a helper that switches it on before failing is noticed
    // below.
    option->switchOn(false);
    const int selected = option->value().getSelectedValue();
    SimJournal::instance().clear();

    QVERIFY(!window.setHandsFreeIntercom(kSideDoor));
    QCOMPARE(option->value().getSelectedValue(), selected);
    QVERIFY(!option->isSwitchedOn());
    QVERIFY(SimJournal::instance().details("commitNode", kSideDoor).isEmpty());
}

void TestLayoutWindow::focusedVideoElementEnablesSwitching()
{
    TqLayoutWindow window(m_nodes, m_used);
    // Both actions are expected to be off here, while there is no layout and nothing has the
    // focus.
    window.rebuildMenus();
    QVERIFY(!window.actionEnabled(tq::kActionSwitchNodes));
    QVERIFY(!window.actionEnabled(tq::kActionAddNodes));
    tq::LayoutEditor* editor = window.layoutEditor();
    editor->newLayout("Hall");
    tq::VideoElement* garden = editor->addNodeElement(kGarden);
    tq::VideoElement* lobby = editor->addNodeElement(kLobby);
    auto* text = new tq::TextElement;
    QVERIFY(editor->addElement(text));

    editor->setFocusElement(garden);
    QVERIFY(window.actionEnabled(tq::kActionSwitchNodes));
    QCOMPARE(window.focusedVideoElement(), garden);
    QCOMPARE(window.focusedNodeID(), QString(kGarden));

    // With the second argument set, the element does not count as focused for the window: the
    // action goes off and the focused node is empty, although lobby is a video element.
    editor->setFocusElement(lobby, true);
    QVERIFY(!window.actionEnabled(tq::kActionSwitchNodes));
    QVERIFY(!window.focusedVideoElement());
    QCOMPARE(window.focusedNodeID(), QString());

    editor->setFocusElement(text);
    QVERIFY(!window.actionEnabled(tq::kActionSwitchNodes));
    QVERIFY(!window.focusedVideoElement());

    editor->setFocusElement(lobby);
    QVERIFY(window.actionEnabled(tq::kActionSwitchNodes));
    // Without arguments this switches the action off, even though the focus has not been moved
    // since the line above found it on.
    window.enableActions();
    QVERIFY(!window.actionEnabled(tq::kActionSwitchNodes));

    editor->setFocusElement(nullptr);
    QVERIFY(!window.actionEnabled(tq::kActionSwitchNodes));

    // The next layout comes after the last one.
    editor->newLayout("Yard");
    // Going back to "Hall" fixes the starting point. With two layouts the first step leads to
    // "Yard", and the second wraps around to "Hall".
    editor->switchLayout("Hall");
    window.nextLayout();
    QCOMPARE(window.layoutViewer()->layoutName(), QString("Yard"));
    window.nextLayout();
    QCOMPARE(window.layoutViewer()->layoutName(), QString("Hall"));
}

// Emits the viewer's signals directly instead of provoking them through a layout. On one thread
// the connected slot runs before emit returns, so the status bar can be read on the next line.
void TestLayoutWindow::viewerMessagesReachTheStatusBar()
{
    TqLayoutWindow window(m_nodes, m_used);
    window.rebuildMenus();
    window.rebuildMenus(); // connected once, however often the menus are built
    emit window.layoutViewer()->showMessage("Hello", 0);
    QCOMPARE(window.statusBar()->currentMessage(), QString("Hello"));
    emit window.layoutViewer()->clearMessage();
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void TestLayoutWindow::ptzAndInputRightsFollowTheUser_data()
{
    // "allowed" needs both the right and the request: a guest who asks for true gets false, and so
    // does an owner who asks for false.
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("guest") << int(tq::eGuest) << true << false;
    QTest::newRow("user") << int(tq::eUser) << true << true;
    QTest::newRow("owner, switched off") << int(tq::eOwner) << false << false;
}

void TestLayoutWindow::ptzAndInputRightsFollowTheUser()
{
    QFETCH(int, user);
    QFETCH(bool, enable);
    QFETCH(bool, allowed);

    // The window receives pointers to users and environments. Both are declared before it, so they
    // are destroyed after it.
    OrvaneUsers users;
    users.setUserID(tq::EUserID(user));
    QMap<QString, tq::NodeViewPtr> environments;
    TqLayoutWindow window(&users, m_nodes, m_used, m_used, &environments);
    QCOMPARE(window.windowName(), QString("Orvane"));
    tq::NodeWidget widget;
    widget.setService(kGarden, tq::NodeWidget::eViewLive);

    // One call governs both kinds of PTZ, step and continuous, so both are checked against the
    // same expectation.
    window.enablePTZ(&widget, enable, false);
    QCOMPARE(widget.stepPTZEnabled(), allowed);
    QCOMPARE(widget.continuousPTZEnabled(), allowed);
    window.enableNodeIO(&widget, enable, false);
    QCOMPARE(widget.nodeIOEnabled(), allowed);
    // Without a widget nothing happens.
    window.enablePTZ(nullptr, true, false);
    window.enableNodeIO(nullptr, true, false);
    window.enableSoftPTZ(nullptr, true);
}

// Soft PTZ is allowed only while no shown lens is in a multi-view mode. The mode is changed in the
// camera directly, and the window is then asked again through enableSoftPTZ().
void TestLayoutWindow::softPTZFollowsTheMultiView()
{
    TqLayoutWindow window(m_nodes, m_used);
    tq::NodeWidget lobby;
    lobby.setService(kLobby, tq::NodeWidget::eViewLive);
    // A precondition: with both lenses shown, the mode of the second one counts. Below, "pip" on
    // lens 1 alone is enough to forbid soft PTZ, although lens 0 was not touched.
    QCOMPARE(lobby.getCamera(), int(tq::NodeWidget::eCameraBoth));

    window.enableSoftPTZ(&lobby, true);
    QVERIFY(lobby.softPTZAllowed);

    // Both lenses shown and a multi-view on the second one.
    setCameraDisplayMode(kLobby, 1, "pip");
    window.enableSoftPTZ(&lobby, true);
    QVERIFY(!lobby.softPTZAllowed);

    tq::NodeWidget garden;
    garden.setService(kGarden, tq::NodeWidget::eViewLive);
    window.enableSoftPTZ(&garden, true);
    QVERIFY(garden.softPTZAllowed);
    setCameraDisplayMode(kGarden, 0, "piz");
    window.enableSoftPTZ(&garden, true);
    QVERIFY(!garden.softPTZAllowed);

    // Back to a mode that permits soft PTZ, so that the refusal below comes from the argument
    // false alone. Switching off must also reset a soft zoom, which the journal shows.
    setCameraDisplayMode(kGarden, 0, "simple");
    garden.clearJournal();
    window.enableSoftPTZ(&garden, false);
    QVERIFY(!garden.softPTZAllowed);
    QVERIFY(garden.journalContains("softZoomOff(true)"));
}

// Activation on a moved or zoomed view takes two calls when the zoom check is on: the first zooms
// out and answers false, the second grants the control. Deactivation brings the saved view back,
// once.
void TestLayoutWindow::activationZoomsOutOnceAndBackIn()
{
    TqLayoutWindow window(m_nodes, m_used);
    tq::NodeWidget widget;
    widget.setService(kGarden, tq::NodeWidget::eViewLive);
    widget.setApplicationPTZ(0.1f, 0.0f, 2.0f);
    QVERIFY(widget.pannedTiltedOrZoomed());

    // Without the zoom check the control is granted at once.
    widget.setEnableStepPTZ(true, false);
    QVERIFY(window.activateOnScreenControl(&widget, false, -1));
    QVERIFY(!widget.stepPTZEnabled());
    QVERIFY(!widget.softPTZAllowed);

    // The view and step PTZ are set up again, because the first activation has already switched
    // step PTZ off.
    widget.setApplicationPTZ(0.1f, 0.0f, 2.0f);
    widget.setEnableStepPTZ(true, false);
    widget.clearJournal();
    // Has to exist before the call whose message it is meant to catch.
    orvanetest::LogCapture log(1);
    QVERIFY(!window.activateOnScreenControl(&widget, true, -1));
    QVERIFY(log.contains("TqLayoutWindow::activateOnScreenControl, zoom out and save view!"));
    QVERIFY(window.isZoomedOut());
    QVERIFY(!widget.pannedTiltedOrZoomed());
    // The user repeats the action: now it is granted, without a second zoom-out.
    QVERIFY(window.activateOnScreenControl(&widget, true, -1));
    // One entry after two calls: the second call found the view already zoomed out and did not
    // toggle again.
    QCOMPARE(count(widget.journal(), "toggleZoom(false,127)"), 1);

    window.deactivateOnScreenControl(&widget, false, false);
    QVERIFY(!window.isZoomedOut());
    QCOMPARE(count(widget.journal(), "toggleZoom(true,127)"), 1);
    QVERIFY(widget.pannedTiltedOrZoomed());
    // Nothing is left to restore, so the repeated call must not zoom in a second time; the count
    // stays at 1.
    window.deactivateOnScreenControl(&widget, false, false);
    QCOMPARE(count(widget.journal(), "toggleZoom(true,127)"), 1);
}

// A locked camera cannot be zoomed out. The first activation then only releases the locks and
// answers false, leaving the zoom-out itself undone.
void TestLayoutWindow::activationReleasesThePTZLock()
{
    TqLayoutWindow window(m_nodes, m_used);
    QVERIFY(retrieve(window, kLobby));
    setCameraDisplayMode(kLobby, 0, tq::kDisplayMode_Panorama);
    auto* lock = window.getConfigSession(kLobby)->property(tq::EBoolProperty(0x10003));
    auto* panoramaLock = window.getConfigSession(kLobby)->property(tq::EBoolProperty(0x10004));
    // Both locks are set in the session without a commit, and the journal is cleared afterwards,
    // so the commits counted below come from the activation.
    lock->value() = true;
    panoramaLock->value() = true;
    SimJournal::instance().clear();

    tq::NodeWidget widget;
    widget.setService(kLobby, tq::NodeWidget::eViewLive);
    // The view has to be zoomed, or no zoom-out would be needed and the lock would not matter.
    widget.setApplicationPTZ(0.0f, 0.2f, 2.0f);
    widget.setEnableStepPTZ(true, false);
    widget.ptzLocked = true;
    widget.clearJournal();
    orvanetest::LogCapture log(1);
    QVERIFY(!window.activateOnScreenControl(&widget, true, 0));
    QVERIFY(log.contains("TqLayoutWindow::activateOnScreenControl, can't zoom out due to PTZ lock!"));
    QVERIFY(!lock->value());
    QVERIFY(!panoramaLock->value());
    // Two identical entries, one commit for each lock, since both belong to the same property set.
    QCOMPARE(SimJournal::instance().details("commitNode", kLobby),
             (QStringList{ "sets=16;flag=1", "sets=16;flag=1" }));
    QVERIFY(!window.isZoomedOut());
    QCOMPARE(count(widget.journal(), "toggleZoom(false,127)"), 0);
}

// With PTZ off the window cannot zoom out either. It switches step PTZ on and answers false,
// without having zoomed. The user is an owner, as a guest would be denied PTZ.
void TestLayoutWindow::activationSwitchesPTZOnWhenItIsOff()
{
    OrvaneUsers users;
    users.setUserID(tq::eOwner);
    QMap<QString, tq::NodeViewPtr> environments;
    TqLayoutWindow window(&users, m_nodes, m_used, m_used, &environments);
    tq::NodeWidget widget;
    widget.setService(kGarden, tq::NodeWidget::eViewLive);
    widget.setApplicationPTZ(0.0f, 0.0f, 3.0f);
    widget.setEnableStepPTZ(false, false);
    orvanetest::LogCapture log(1);
    QVERIFY(!window.activateOnScreenControl(&widget, true, -1));
    QVERIFY(log.contains("TqLayoutWindow::activateOnScreenControl, can't zoom out due to PTZ not activated!"));
    QVERIFY(widget.stepPTZEnabled());
    QVERIFY(!window.isZoomedOut());
}

// Clearing normally removes all texts, but a control marked as persistent stays until the mark is
// taken back with a null pointer.
void TestLayoutWindow::persistentControlSurvivesClearing()
{
    TqLayoutWindow window(m_nodes, m_used);
    tq::OnScreenDisplay* display = window.onScreenDisplay();
    tq::OnScreenTextControl* kept =
        tq::OnScreenHelper::showOnScreenText(&window, display, "kept", Qt::AlignTop, QPoint(0, 32));
    tq::OnScreenHelper::showOnScreenText(&window, display, "passing", QRect(), true, 2000, Qt::AlignCenter, 0, 0,
                                         true);
    window.setPersistentControl(kept);
    QCOMPARE(display->texts(), (QStringList{ "kept", "passing" }));
    window.clearOnScreenDisplay(true, true);
    QCOMPARE(display->texts(), QStringList{ "kept" });
    window.setPersistentControl(nullptr);
    window.clearOnScreenDisplay(true, true);
    QVERIFY(display->texts().isEmpty());
}

void TestLayoutWindow::alarmSoundLoopsUntilStopped()
{
    const QString root = orvanetest::TestEnvironment::current()->root();
    const QString first = root + "/alarm1.wav";
    const QString second = root + "/alarm2.wav";
    QVERIFY(orvanetest::writeSilentWav(first));
    QVERIFY(orvanetest::writeSilentWav(second));
    // Brings the shared player to rest. The number of calls is taken after this, so the stop
    // itself is not counted.
    m_sound.stop();
    const int before = m_sound.calls().size();

    {
        // The window has its own block, so that its destructor runs before the last check of the
        // test.
        TqLayoutWindow window(m_nodes, m_used);
        window.stopAlarmSound(); // nothing to stop
        QCOMPARE(m_sound.calls().size(), before);

        // Starting a second sound replaces the first: the player records "loop" for the first
        // file, then "stop", then "loop" for the second.
        QVERIFY(window.startAlarmSound(first));
        QVERIFY(window.startAlarmSound(second));
        QCOMPARE(m_sound.calls().mid(before), (QStringList{ "loop " + first, "stop", "loop " + second }));
        QVERIFY(m_sound.isPlaying());
        QVERIFY(m_sound.isLooping());
        QCOMPARE(m_sound.currentFile(), second);
        QCOMPARE(window.alarmSound(), second);

        window.stopAlarmSound();
        QVERIFY(!m_sound.isPlaying());
        QCOMPARE(window.alarmSound(), QString());
        window.stopAlarmSound();
        // One stop came from changing the file and one from the first stopAlarmSound(). The
        // repeated call added none, so the count is 2.
        QCOMPARE(m_sound.calls().mid(before).count("stop"), 2);

        // Started once more, so that the destructor has a playing sound to stop.
        QVERIFY(window.startAlarmSound(first));
    }
    // A window that goes takes its sound with it.
    QVERIFY(!m_sound.isPlaying());
}

void TestLayoutWindow::screenshotOfFourCameras()
{
    TqLayoutWindow window(m_nodes, m_used);
    window.rebuildMenus();
    window.layoutEditor()->newLayout("Entrance");
    for (const char* camera : { kGarden, kLobby, kParking, kSideDoor })
        QVERIFY(window.layoutEditor()->addNodeElement(camera));
    window.resize(1024, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.layoutEditor()->arrangeElements());
    const QList<tq::LayoutElement*> elements = window.layoutViewer()->elements();
    QCOMPARE(elements.size(), 4);
    // Arranging only places the elements. The grab waits until each of the four is a video element
    // that has shown at least three frames, so that the picture contains video.
    QTRY_VERIFY(std::all_of(elements.cbegin(), elements.cend(), [](tq::LayoutElement* element) {
        auto* video = dynamic_cast<tq::VideoElement*>(element);
        return video && video->displayedFrames() > 2;
    }));
    const QImage image = window.grab().toImage();
    // The image is measured in device pixels and the window in logical ones; the two agree at a
    // device pixel ratio of 1.
    QCOMPARE(image.size(), window.size());
    // The picture is written only when the variable names a file; an ordinary run leaves none
    // behind.
    const QString path = qEnvironmentVariable("ORVANE_SCREENSHOT");
    if (!path.isEmpty())
        QVERIFY(image.save(path));
}

// Arrange Elements fits the tiles into what the window shows, not into the
// editor's whole content area (larger here, as after a longer layout).
void TestLayoutWindow::sixteenCamerasArrangedFillTheVisibleArea()
{
    // Six known cameras and ten added ones, cam-yard-1 to cam-yard-10: the loop ends on the size
    // of the list, not on i. They are added to the simulation before the window is built.
    QList<QByteArray> ids{ kGarden, kLobby, kParking, kSideDoor, kEntrance, kWarehouse };
    for (int i = 1; ids.size() < 16; ++i) {
        ids.append(QByteArray("cam-yard-") + QByteArray::number(i));
        orvanetest::addSmallCamera(ids.last().constData());
    }
    TqLayoutWindow window(m_nodes, m_used);
    window.rebuildMenus();
    window.layoutEditor()->newLayout("All");
    for (const QByteArray& camera : ids)
        QVERIFY(window.layoutEditor()->addNodeElement(QString::fromLatin1(camera)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollArea* area = window.scrollArea();
    // Sizes the window so that the scroll area, not the window, becomes 1600 by 900. If the window
    // were 1000 by 700 and the area 980 by 620, it would grow to 1620 by 980, keeping the 20 by 80
    // taken up around the area.
    window.resize(window.size() + QSize(1600, 900) - area->contentsRect().size());
    QTRY_COMPARE(area->contentsRect().size(), QSize(1600, 900));
    // Tiles spread over this height of 2400 would reach below 900 and fail the check against the
    // visible rectangle.
    window.layoutEditor()->resize(1600, 2400);

    QVERIFY(window.layoutEditor()->arrangeElements());
    // Sets keep each left and top edge once, so sixteen tiles in a regular grid leave four columns
    // and four rows.
    QSet<int> columns;
    QSet<int> rows;
    QList<QRect> first;
    for (tq::LayoutElement* element : window.layoutViewer()->elements()) {
        columns.insert(element->sizeRect().left());
        rows.insert(element->sizeRect().top());
        first.append(element->sizeRect());
        QVERIFY(QRect(0, 0, 1600, 900).contains(element->sizeRect()));
    }
    QCOMPARE(columns.size(), 4);
    QCOMPARE(rows.size(), 4);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());

    // Once more: nothing moves.
    QVERIFY(window.layoutEditor()->arrangeElements());
    QList<QRect> again;
    for (tq::LayoutElement* element : window.layoutViewer()->elements())
        again.append(element->sizeRect());
    QCOMPARE(again, first);

    const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
    if (!shots.isEmpty()) {
        window.setWindowTitle(QStringLiteral("Sixteen cameras arranged"));
        // Keeps the event loop running for a while, so that the cameras can deliver and paint
        // frames before the grab.
        QTest::qWait(1500);
        QVERIFY(window.grab().save(shots + QStringLiteral("/sixteen-cameras.png")));
    }
}

// View > Adjust Window gives a window made too small the size its layout
// needs: the whole layout shows without scroll bars.
void TestLayoutWindow::adjustWindowShowsTheWholeLayout()
{
    TqLayoutWindow window(m_nodes, m_used);
    window.rebuildMenus();
    window.layoutEditor()->newLayout("Entrance");
    for (const char* camera : { kGarden, kLobby })
        QVERIFY(window.layoutEditor()->addNodeElement(camera));
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.layoutEditor()->arrangeElements());
    // Made small only after arranging, so the layout keeps the size it got in the larger window.
    // The wait for a scroll bar proves that there is something to adjust; without it the final
    // check could pass on a layout that already fitted.
    window.resize(260, 180);
    QScrollArea* area = window.scrollArea();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible());

    QAction* adjust = window.getAction(tq::kActionFitWindow);
    // Checked first because a disabled action ignores trigger(), which would otherwise look like
    // an adjustment that failed.
    QVERIFY(adjust && adjust->isEnabled());
    adjust->trigger();
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
    // Guards against scroll bars that vanish for another reason: the window itself must have grown
    // in both directions.
    QVERIFY(window.width() > 260 && window.height() > 180);
}

// The .moc file is included below because a class with Q_OBJECT is defined in this source file;
// without it the meta-object code would be missing at link time.
ORVANE_TEST_MAIN(TestLayoutWindow)
#include "tst_layoutwindow.moc"
