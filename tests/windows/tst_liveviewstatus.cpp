/*
 * Checks the live view's status displays by calling LiveViewStatus directly and reading back the
 * header elements it writes to. init() puts bare elements and the main camera into the shared
 * state of the fake roles. A test then sets frame and event times through the fake views, calls
 * updateTime() by way of tick() or one of the other entry points, and compares texts, tool tips
 * and pixmap paths. Time comes from a fake clock installed as the global one, so the offset
 * between camera and local time is exact. Where a message box is expected, its answer is armed
 * before the call that opens it.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "basis/DateTimeFormat.h"
#include "guidialogs/AskOnceDialog.h"
#include "support/FakeClock.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/ModalAnswerer.h"
#include "tqcodec/TqPEGTimeConversion.h"
#include "windows/LiveViewStatus.h"

#include <QAction>
#include <QTimer>

#include <memory>

using orvanetest::ModalAnswerer;

namespace {

// init() makes this the main node and the only node of the Default View. recordingState() uses
// cam-02 as the camera that is not the main one.
const char kMain[] = "cam-01";
// Compared character by character, the <br> included, so a change of the wording in LiveViewStatus
// has to be made here too.
const char kWarning[] = "The system time of your camera differs from your local computer's time.<br>You should check "
                        "the time synchronization settings in the 'Camera Options' dialog.";
// Appears only when a difference that was warned of has gone. A camera that was in step from the
// start keeps an empty tool tip, as the rows of cameraTime() show.
const char kInStep[] = "System time of your camera.";

// The expected text is built with a formatter instead of being written out, so the tests do not
// depend on the short date format of the machine's locale.
QString shown(const QDateTime& when)
{
    return tq::formatDateTime(when, QLocale::ShortFormat, QLocale::ShortFormat);
}

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The status displays of the live view (camera time, frame rate, time since
// the last event, the recording icons and the questions), driven over fakes
// of the window's roles with the header elements of the Default View and the
// clock seam standing still.
class TestLiveViewStatus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraTime_data();
    void cameraTime();
    void warningToolTipIsSetOnce();
    void timeSinceEvent_data();
    void timeSinceEvent();
    void recordingState_data();
    void recordingState();
    void recordingErrorAsksOnce();
    void recordingErrorIsNotShown_data();
    void recordingErrorIsNotShown();
    void videoElementError();

private:
    // Milliseconds of the fake clock. A frame time of now() + 16000 is therefore exactly 16 s
    // ahead, however long the test takes.
    qint64 now() const { return m_clock->wallMs(); }
    void tick(int times = 1);

    std::unique_ptr<tq::FakeClock> m_clock;
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewStatus> m_status;
    // The elements are owned here, while the shared state holds plain pointers to them. cleanup()
    // leaves them alone, so they outlive the roles that point to them and are replaced by the next
    // init().
    std::unique_ptr<tq::TextElement> m_cameraTime;
    std::unique_ptr<tq::TextElement> m_frameRate;
    std::unique_ptr<tq::TextElement> m_footerLeft;
    std::unique_ptr<tq::PictureElement> m_recordingState;
    std::unique_ptr<tq::PictureElement> m_recordingTarget;
};

void TestLiveViewStatus::init()
{
    // The fake clock is installed before the other objects are built, so a constructor that reads
    // the time gets the fake one already.
    m_clock.reset(new tq::FakeClock);
    tq::Clock::setInstance(m_clock.get());
    m_roles.reset(new Roles);
    m_cameraTime.reset(new tq::TextElement);
    m_frameRate.reset(new tq::TextElement);
    m_footerLeft.reset(new tq::TextElement);
    m_recordingState.reset(new tq::PictureElement);
    m_recordingTarget.reset(new tq::PictureElement);
    LiveViewShared::State& state = m_roles->shared.state();
    state.displays.cameraTime = m_cameraTime.get();
    state.displays.frameRate = m_frameRate.get();
    state.displays.footerLeft = m_footerLeft.get();
    state.displays.recordingState = m_recordingState.get();
    state.displays.recordingTarget = m_recordingTarget.get();
    state.mainNode = QString::fromLatin1(kMain);
    state.views[LiveViewShared::eDefaultView].nodes = QStringList{ QString::fromLatin1(kMain) };
    // Built last, because it works on the same role objects that the tests go on changing through
    // m_roles. The roles must outlive it.
    m_status.reset(new LiveViewStatus(m_roles->shared, m_roles->shell, m_roles->views, m_roles->sessions,
                                      m_roles->actions));
}

void TestLiveViewStatus::cleanup()
{
    // Reverse order of init(): the status object goes before the roles it works on, and the clock
    // is uninstalled before it is deleted, so the global instance does not point to a dead object.
    m_status.reset();
    m_roles.reset();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

// Stands in for the timer of the window. The clock does not move between the calls, so a second
// tick can differ from the first only through what LiveViewStatus remembers.
void TestLiveViewStatus::tick(int times)
{
    for (int i = 0; i < times; ++i)
        m_status->updateTime();
}

// Two ticks of the time display: a camera clock more than 15 s off blinks
// (empty, then shown) with the warning; up to 15 s it shows steadily; with
// no frame, and in the player, the local time is shown.
void TestLiveViewStatus::cameraTime_data()
{
    QTest::addColumn<QString>("frame"); // offset in ms, "none", "max"
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("first"); // "frame", "local", "empty"
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("rate");
    QTest::newRow("in step") << "0" << 0 << "frame" << "frame" << "" << "12.5 F/s";
    // The limit itself still counts as in step, in both directions: 15000 ms is shown steadily
    // without a tool tip, 16000 ms blinks.
    QTest::newRow("exactly 15 s ahead") << "15000" << 0 << "frame" << "frame" << "" << "12.5 F/s";
    QTest::newRow("exactly 15 s behind") << "-15000" << 0 << "frame" << "frame" << "" << "12.5 F/s";
    QTest::newRow("16 s ahead") << "16000" << 0 << "empty" << "frame" << kWarning << "12.5 F/s";
    QTest::newRow("16 s behind") << "-16000" << 0 << "empty" << "frame" << kWarning << "12.5 F/s";
    // A default-constructed time and the maximum time both count as no camera time. The local time
    // takes its place, but the frame rate is still shown.
    QTest::newRow("no frame") << "none" << 0 << "local" << "local" << "" << "12.5 F/s";
    QTest::newRow("no time") << "max" << 0 << "local" << "local" << "" << "12.5 F/s";
    // Context 1 is the player. An offset of 40 s would blink in context 0; here it gives the local
    // time, no warning and an empty frame rate.
    QTest::newRow("player, clock off") << "40000" << 1 << "local" << "local" << "" << "";
}

void TestLiveViewStatus::cameraTime()
{
    QFETCH(QString, frame);
    QFETCH(int, context);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, toolTip);
    QFETCH(QString, rate);
    // Stays default-constructed for "none". A number is an offset to the clock: "-16000" gives a
    // frame time of now() - 16000 ms.
    tq::TqPEGTime time;
    if (frame == QLatin1String("max"))
        time = tq::TqPEGTime::getMaxTime();
    else if (frame != QLatin1String("none"))
        time = tq::TqPEGTime(now() + frame.toLongLong(), 0);
    m_roles->views.setMainTimes(time, 12.5, tq::TqPEGTime());
    m_roles->shared.state().views[LiveViewShared::eDefaultView].context = context;
    // With a text already in place, the empty rate expected in the player row can only come from
    // the tick.
    m_frameRate->setText(QStringLiteral("stale"));

    // "frame" formats the camera's time and "local" the fake clock's. "empty" matches neither and
    // gives a null string, which compares equal to an empty text.
    const auto expected = [&](const QString& kind) {
        if (kind == QLatin1String("frame"))
            return shown(tq::dateTime(time));
        if (kind == QLatin1String("local"))
            return shown(m_clock->wallTime().toLocalTime());
        return QString();
    };
    tick();
    QCOMPARE(m_cameraTime->text(), expected(first));
    QCOMPARE(m_frameRate->text(), rate);
    // The second tick ends the empty phase of the blinking. The tool tip is compared after it, so
    // the warning must have outlasted the change of the text.
    tick();
    QCOMPARE(m_cameraTime->text(), expected(second));
    QCOMPARE(m_cameraTime->toolTip(), toolTip);

    // Outside the Default View nothing changes.
    m_cameraTime->setText(QStringLiteral("kept"));
    m_roles->shared.state().currentView = LiveViewShared::eMiniViewer;
    tick();
    QCOMPARE(m_cameraTime->text(), QStringLiteral("kept"));
}

// The tool tip changes when the difference appears and when it goes, not on
// every tick.
void TestLiveViewStatus::warningToolTipIsSetOnce()
{
    m_roles->views.setMainTimes(tq::TqPEGTime(now() + 40000, 0), 25, tq::TqPEGTime());
    tick();
    QCOMPARE(m_cameraTime->toolTip(), QString::fromLatin1(kWarning));
    // A marker text makes a write visible: if one of the next three ticks set the tool tip again,
    // "mine" would be gone.
    m_cameraTime->setToolTip(QStringLiteral("mine"));
    tick(3);
    QCOMPARE(m_cameraTime->toolTip(), QStringLiteral("mine"));

    // 2 s is inside the limit of 15 s, so the difference ends here and the tool tip changes to
    // kInStep instead of becoming empty.
    m_roles->views.setMainTimes(tq::TqPEGTime(now() + 2000, 0), 25, tq::TqPEGTime());
    tick();
    QCOMPARE(m_cameraTime->toolTip(), QString::fromLatin1(kInStep));
    m_cameraTime->setToolTip(QStringLiteral("mine"));
    tick(3);
    QCOMPARE(m_cameraTime->toolTip(), QStringLiteral("mine"));

    // The window's actions start the display afresh: a difference is
    // warned of again.
    m_roles->views.setMainTimes(tq::TqPEGTime(now() - 40000, 0), 25, tq::TqPEGTime());
    tick();
    QCOMPARE(m_cameraTime->toolTip(), QString::fromLatin1(kWarning));
    m_cameraTime->setToolTip(QStringLiteral("mine"));
    // The difference is still there, so a plain tick would leave "mine" in place as above. The
    // reset makes the next tick set the warning again.
    m_status->resetTimeDisplay();
    tick();
    QCOMPARE(m_cameraTime->toolTip(), QString::fromLatin1(kWarning));
}

// The left footer text shows the time since the last event, on the same
// calendar day and only when the event is not later than the frame.
void TestLiveViewStatus::timeSinceEvent_data()
{
    QTest::addColumn<QDateTime>("frame");
    QTest::addColumn<QDateTime>("event");
    QTest::addColumn<QString>("shown");
    const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0, 0), Qt::LocalTime);
    // 3725 s are 1 h (3600 s), 2 min (120 s) and 5 s, hence 01:02:05.
    QTest::newRow("same day") << noon << noon.addSecs(-3725) << "01:02:05";
    // An event at the very time of the frame is not later than it, so a zero span is shown.
    QTest::newRow("at the frame") << noon << noon << "00:00:00";
    // Only 15 s lie between the two, but so does midnight. The calendar day decides, not the
    // length of the span, and the old text stays.
    QTest::newRow("other day") << QDateTime(QDate(2026, 3, 10), QTime(0, 0, 5), Qt::LocalTime)
                               << QDateTime(QDate(2026, 3, 9), QTime(23, 59, 50), Qt::LocalTime) << "kept";
    QTest::newRow("event after the frame") << noon << noon.addSecs(2) << "kept";
}

void TestLiveViewStatus::timeSinceEvent()
{
    QFETCH(QDateTime, frame);
    QFETCH(QDateTime, event);
    // This local variable hides the helper function shown() for the rest of the test.
    QFETCH(QString, shown);
    // The clock is set to the time of the frame, so the camera is in step and the warning for a
    // clock that is off plays no part.
    m_clock->setWallMs(frame.toMSecsSinceEpoch());
    m_roles->views.setMainTimes(tq::frameTime(frame), 25, tq::frameTime(event));
    m_footerLeft->setText(QStringLiteral("kept"));
    tick();
    QCOMPARE(m_footerLeft->text(), shown);
}

void TestLiveViewStatus::recordingState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tip");
    // The rows are named after the state number. States 2 and 3 share an icon and a tip, as do 5
    // and 6, and 0 gives the same result as 7.
    QTest::newRow("2") << 2 << ":/view/icns/ico_liveGreen.png" << "Off by camera time table";
    QTest::newRow("3") << 3 << ":/view/icns/ico_liveGreen.png" << "Off by camera time table";
    QTest::newRow("4") << 4 << ":/view/icns/ico_liveYellow.png" << "Waiting for events";
    QTest::newRow("5") << 5 << ":/view/icns/ico_liveRed.png" << "Recording on";
    QTest::newRow("6") << 6 << ":/view/icns/ico_liveRed.png" << "Recording on";
    QTest::newRow("7") << 7 << ":/view/icns/ico_liveBlue.png" << "Recording off";
    QTest::newRow("0") << 0 << ":/view/icns/ico_liveBlue.png" << "Recording off";
}

void TestLiveViewStatus::recordingState()
{
    QFETCH(int, state);
    QFETCH(QString, icon);
    QFETCH(QString, tip);
    // The state of another camera must not reach the icon. The element is new from init(), so its
    // path is still empty.
    m_status->recordingStateChanged(QStringLiteral("cam-02"), state);
    QCOMPARE(m_recordingState->pixmapPath(), QString());
    // Every view keeps the icon of the main camera.
    m_roles->shared.state().currentView = LiveViewShared::eMiniViewer;
    m_status->recordingStateChanged(QString::fromLatin1(kMain), state);
    QCOMPARE(m_recordingState->pixmapPath(), icon);
    QCOMPARE(m_recordingState->statusTip(), tip);
}

// A flagged recording-target error asks once (the player family flags it,
// tests/control/tst_playercontext.cpp) and keeps the target icon red.
void TestLiveViewStatus::recordingErrorAsksOnce()
{
    m_roles->shared.state().recordingError = true;
    // The test puts the red icon in place itself, because the code that flags the error does not
    // run here.
    m_recordingTarget->setPixmap(QStringLiteral(":/view/icns/ico_eventRed.png"));
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Recording Error"));
    m_status->showRecordingError();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.answered().first().contains(QStringLiteral("signals a problem when recording images")));
    QVERIFY(m_status->recordingErrorShown());
    // The error counts as shown by now, so refreshing the target must not replace the red icon.
    m_status->showRecordingTarget();
    QCOMPARE(m_recordingTarget->pixmapPath(), QStringLiteral(":/view/icns/ico_eventRed.png"));
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestLiveViewStatus::recordingErrorIsNotShown_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("no error flagged") << "none";
    QTest::newRow("sequencer runs") << "sequencer";
    QTest::newRow("Mini Viewer") << "mini";
}

void TestLiveViewStatus::recordingErrorIsNotShown()
{
    QFETCH(QString, when);
    ModalAnswerer answerer;
    // The error is flagged in the other two rows, so there it is the sequencer or the view that
    // holds the question back, not a missing error.
    m_roles->shared.state().recordingError = when != QLatin1String("none");
    // LiveViewStatus is not given this timer. Its object name and its parent, the window widget,
    // are the only link, so both must match what the real window uses.
    QTimer sequencer(m_roles->shell.windowWidget());
    sequencer.setObjectName(QStringLiteral("sequencerTimer"));
    // 60 s are far longer than the test runs: the timer is active but does not fire.
    if (when == QLatin1String("sequencer"))
        sequencer.start(60000);
    if (when == QLatin1String("mini"))
        m_roles->shared.state().currentView = LiveViewShared::eMiniViewer;
    const int before = answerer.answered().size();
    m_status->showRecordingError();
    // Gives a box that is opened through the event loop time to appear before the counts are
    // compared.
    QTest::qWait(50);
    QCOMPARE(answerer.answered().size(), before);
    QVERIFY(answerer.unexpected().isEmpty());
}

// A video element's error is asked once; keepChecked false unchecks the
// post-video-motion action.
void TestLiveViewStatus::videoElementError()
{
    QAction* action = m_roles->actions.addAction(tq::kActionPlay, true);
    // Checked beforehand, so the two calls can be told apart: true leaves the check mark, false
    // takes it away.
    action->setChecked(true);
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Error"));
    m_status->nodeWidgetError(QStringLiteral("The camera refuses the login."), true);
    QVERIFY(answerer.waitDone());
    QVERIFY(action->isChecked());
    // The answerer reports a box as its title and its text, joined by " | ".
    QCOMPARE(answerer.answered().first(), QStringLiteral("Error | The camera refuses the login."));

    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Error"));
    m_status->nodeWidgetError(QStringLiteral("Playing stopped."), false);
    QVERIFY(answerer.waitDone());
    QVERIFY(!action->isChecked());
}

ORVANE_TEST_MAIN(TestLiveViewStatus)
#include "tst_liveviewstatus.moc"
