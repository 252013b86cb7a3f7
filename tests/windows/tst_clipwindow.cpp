/*
 * Plays small clip files from a temporary folder in a TqClipWindow and checks the window from
 * outside: its actions, layout, footer and message boxes, and the journal of its video element. A
 * test writes a clip, opens it with openWindow(), and then works the window through action
 * numbers, mouse and key events, or signals emitted on the video element. init() puts a fake clock
 * and a fake primary screen under the window before it exists, and cleanup() takes them away after
 * it is gone. Where a clip is expected to be refused, the ModalAnswerer has to be set up before
 * the window opens, because the message box comes up while the window is being waited for.
 */
#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "deviceproperties/Properties.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutSizes.h"
#include "basis/DisplayNames.h"
#include "nodewidgets/NodeWidget.h"
#include "core/OrvaneUsers.h"
#include "eventstore/EventDispatcher.h"
#include "support/FakeClock.h"
#include "support/FakePrimaryScreen.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestClips.h"
#include "tqcodec/ClipError.h"
#include "tqcodec/ClipWriter.h"
#include "windows/TqClipWindow.h"
#include "windows/TqFrameTimeEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

using tq::TqClipWindow;

namespace {

// In milliseconds since the epoch, as the clip's times are. The seek and footer tests count their
// expected times from here.
const qint64 kStart = 1767225600000; // 2026-01-01 00:00 UTC
// Wider than the window's least width (480), so that the native size is the
// frame's own; no fixed layout size.
const QSize kClipSize(704, 396);

// Gives the times of evenly spaced frames: times(5) is kStart, then 100, 200, 300 and 400 ms after
// it. The recorded range is therefore (frames - 1) * step long, 400 ms for the default clip, which
// is what the seek test divides. No frames give an empty list.
QList<qint64> times(int frames, qint64 step = 100)
{
    QList<qint64> list;
    for (int i = 0; i < frames; ++i)
        list.append(kStart + i * step);
    return list;
}

} // namespace

// The clip player window over real clip files in a temporary folder: what
// it shows for a file and a folder, its layout sizes and window states, its
// footer, listening, snapshots, and a clip that cannot be played.
class TestClipWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, but init() and cleanup() around each data row, so two rows
    // of one test share neither window, clock nor folder. A slot ending in _data supplies the rows
    // for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void toolBarAndSliderFollowTheClipType_data();
    void toolBarAndSliderFollowTheClipType();
    void firstFrameGivesTheNativeSizeOnce();
    void frameSizesThatAreNotPositiveAreIgnored_data();
    void frameSizesThatAreNotPositiveAreIgnored();
    void draggedSizeIsTheFreeSize();
    void fixedSizesFromTheMenu_data();
    void fixedSizesFromTheMenu();
    void nativeSizeTooLargeForTheScreenMaximises_data();
    void nativeSizeTooLargeForTheScreenMaximises();
    void fullScreenAndEscape();
    void volumeSlider();
    void listeningIsKept();
    void footerFollowsThePlayer();
    void clickOnThePlayerBarSeeks_data();
    void clickOnThePlayerBarSeeks();
    void imageModeMenu();
    void snapshotIsSaved();
    void refusedClipIsTold_data();
    void refusedClipIsTold();
    void clipWhosePicturesNeverShowIsTold_data();
    void clipWhosePicturesNeverShowIsTold();
    void screenshots();

private:
    // Returns the full path of the written clip, or an empty string when writing failed. The name
    // may contain folders.
    QString writeClip(const QString& name, const QSize& size, int frames = 5);
    // A shown window playing the clip; waits for its first frame when asked.
    TqClipWindow* openWindow(tq::ENodeType type, const QString& path, bool waitForFrame = true);
    // Runs an action by its number, as a menu entry or a tool button would.
    void trigger(int action);

    // Handed to each window by pointer, so it has to outlive them. It is set up once in
    // initTestCase() and not replaced between tests.
    OrvaneUsers m_users;
    // One object for the whole run, while the clock and the folder are made anew for each row.
    // Sizes set by one row stay in it until init() puts them back.
    tq::FakePrimaryScreen m_screen;
    std::unique_ptr<tq::FakeClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Turns null by itself when a test deletes its window, so the delete in cleanup() then does
    // nothing.
    QPointer<TqClipWindow> m_window;
};

void TestClipWindow::initTestCase()
{
    // Windows come and go with the tests. Without this, closing the last visible one would ask the
    // application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_users.setUserID(tq::EUserID(3));
}

// The fakes go in first, so whatever asks for the time or the screen afterwards gets them. A
// failed check here makes Qt Test skip the test function for this row.
void TestClipWindow::init()
{
    tq::PrimaryScreen::setInstance(&m_screen);
    m_screen.setSize(QSize(1920, 1200));
    // An invalid size, as in the rows that give no free part of the screen. It also undoes what a
    // row of the maximising test has set.
    m_screen.setAvailableSize(QSize());
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    // Keeps the snapshot folder and the listening flag that single tests store from reaching the
    // next test.
    tq::ApplSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Takes things down in the reverse order of their use: the window first, while its clock, screen
// and clip files still exist, and the folder last.
void TestClipWindow::cleanup()
{
    delete m_window.data();
    // Carries out pending deleteLater() calls now, while the fake clock is still installed,
    // instead of in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tq::EventDispatcher::releaseInstance();
    // The global pointer is cleared before the clock is destroyed, so that it does not point at a
    // deleted object in between.
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
    tq::PrimaryScreen::setInstance(nullptr);
    m_dir.reset();
}

// Creates the folders in the name first, so "clips/a.tvc" works in the empty temporary folder. The
// frames lie 100 ms apart from kStart.
QString TestClipWindow::writeClip(const QString& name, const QSize& size, int frames)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return orvanetest::writeClip(path, QStringLiteral("Garden"), size, times(frames)) ? path : QString();
}

// Returns null when the window is not exposed or, if a frame is wanted, when none arrives within
// 10 seconds; callers check for that. Pass false for a clip that may show no picture, or the wait
// runs out and the test fails. Only the latest window is remembered, so a test that opens several
// has to delete each one before the next.
TqClipWindow* TestClipWindow::openWindow(tq::ENodeType type, const QString& path, bool waitForFrame)
{
    m_window = new TqClipWindow(&m_users, nullptr, Qt::Window);
    m_window->playClip(type, path);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        return nullptr;
    // The element's frame size becomes valid with the first picture, which makes it the sign that
    // the clip has started to show.
    if (waitForFrame && !QTest::qWaitFor([this] { return m_window->videoElement()->frameSize().isValid(); }, 10000))
        return nullptr;
    // Lets events still queued behind the first frame be handled before the test looks at the
    // window.
    QTest::qWait(20);
    return m_window.data();
}

// A failed QVERIFY2 returns from this helper only; the test is marked as failed, but the calling
// function runs on. QAction::trigger() does nothing on a disabled action, so tests of actions that
// depend on the player first wait until these are enabled.
void TestClipWindow::trigger(int action)
{
    QAction* found = m_window->getAction(action);
    QVERIFY2(found, qPrintable(QStringLiteral("action %1").arg(action)));
    found->trigger();
}

void TestClipWindow::toolBarAndSliderFollowTheClipType_data()
{
    QTest::addColumn<bool>("folder");
    // The action numbers of the tool bar from left to right. The lists are compared element by
    // element, so order and repeated numbers count.
    QTest::addColumn<QList<int>>("bar");
    QTest::addColumn<QString>("control");
    QTest::newRow("file") << false << QList<int>{ 3, 138, 1, 145, 159, 1, 151, 141, 153, 1, 135, 107, 127, 3 }
                          << QStringLiteral("showPlayerControl(true,1,31,1)");
    // Compared with the file row, the folder's bar has 137, 146, 148, 140, 157 and 158 in addition
    // and lacks 145 and 159; the rest is the same in the same order.
    QTest::newRow("folder") << true
                            << QList<int>{ 3, 137, 138, 1, 146, 148, 140, 157, 158, 1, 151, 141, 153, 1, 135, 107, 127, 3 }
                            << QStringLiteral("showPlayerControl(true,1,29,0)");
}

// Both rows use the same clip. It lies in a subfolder of its own, so that the folder row can open
// that subfolder and find just this one clip in it.
void TestClipWindow::toolBarAndSliderFollowTheClipType()
{
    QFETCH(bool, folder);
    QFETCH(QList<int>, bar);
    QFETCH(QString, control);
    const QString file = writeClip(QStringLiteral("clips/a.tvc"), kClipSize);
    QVERIFY(!file.isEmpty());
    const QString path = folder ? QFileInfo(file).absolutePath() : file;
    TqClipWindow* window = openWindow(folder ? tq::eNodeTypeClipFolder : tq::eNodeTypeClipFile, path);
    QVERIFY(window);
    QCOMPARE(window->toolBarActions(QLatin1String(tq::kToolbarRecorder)), bar);
    QToolBar* toolBar = window->toolBar(QLatin1String(tq::kToolbarRecorder));
    QVERIFY(toolBar);
    QCOMPARE(window->toolBarArea(toolBar), Qt::BottomToolBarArea);
    QVERIFY(!toolBar->isMovable());
    // The journal keeps the calls made on the element as text, so the arguments are compared
    // exactly as they are written in the row.
    QVERIFY(window->videoElement()->journalContains(control));
    QCOMPARE(window->windowTitle(), path);
    QCOMPARE(window->getClipPath(), path);
    // The clip plays: the player's actions are enabled by its range.
    QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));
    // Recordings is offered with them once something opens them from here.
    QCOMPARE(window->actionEnabled(tq::kActionRecordings), !window->offersNothing(tq::kActionRecordings));
    // It started by itself, and its play button shows it; Stop takes it off.
    QVERIFY(window->videoElement()->isPlayingRecording());
    QVERIFY(window->actionChecked(tq::kActionPlay));
    trigger(151);
    QVERIFY(!window->actionChecked(tq::kActionPlay));
    QVERIFY(!window->videoElement()->isPlayingRecording());
    // The clip's event session is with the dispatcher while the window is open.
    QCOMPARE(tq::EventDispatcher::instance()->eventSessions().size(), 1);
    // Deleted by hand, because the last check needs the window gone while the dispatcher still
    // exists; cleanup() would release both.
    delete window;
    QVERIFY(tq::EventDispatcher::instance()->eventSessions().isEmpty());
}

// openWindow() has already waited for the first frame, so the native size is in place when the
// checks begin.
void TestClipWindow::firstFrameGivesTheNativeSizeOnce()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kNative));
    QCOMPARE(window->videoElement()->size(), kClipSize);
    QVERIFY(!window->actionChecked(tq::kActionLayoutFree));

    // A later report changes the minimum size only.
    const QSize before = window->size();
    // At the least width of 480, a picture of 1000 x 250 needs a height of 120, while the clip's
    // own 704 x 396 needs 270. A minimum height below 240 therefore shows that the new ratio was
    // taken, although layout and window size stay as they were.
    emit window->videoElement()->frameSizeChanged(window->clipNode(), QSize(1000, 250));
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kNative));
    QCOMPARE(window->size(), before);
    QVERIFY(window->minimumHeight() < 240);
    // Another element's report is not the clip's.
    emit window->videoElement()->frameSizeChanged(QStringLiteral("cam-other"), QSize(100, 1000));
    // A ratio of 100 x 1000 would ask for 4800 pixels of height at a width of 480, so a minimum
    // still below 240 means the report was passed over.
    QVERIFY(window->minimumHeight() < 240);
}

void TestClipWindow::frameSizesThatAreNotPositiveAreIgnored_data()
{
    QTest::addColumn<QSize>("size");
    // QSize::isValid() only asks that neither side is negative, so this row and the next two would
    // get through a check by isValid() alone.
    QTest::newRow("empty") << QSize(0, 0);
    QTest::newRow("no width") << QSize(0, 480);
    QTest::newRow("no height") << QSize(640, 0);
    QTest::newRow("negative") << QSize(-640, -480);
    // A default QSize is -1 x -1.
    QTest::newRow("invalid") << QSize();
}

void TestClipWindow::frameSizesThatAreNotPositiveAreIgnored()
{
    QFETCH(QSize, size);
    // A damaged clip: no frame comes, so the only report is the test's.
    const QString path = m_dir->filePath(QStringLiteral("none.tvc"));
    // Nothing is written at the path, so the window reports a clip that cannot be played. The box
    // is modal and has to be answered before the test can go on.
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, path, false);
    QVERIFY(window);
    QVERIFY(answerer.waitDone());
    // Taken after the box is answered, so that the comparison below sees the effect of the emitted
    // report alone.
    const QSize minimum = window->minimumSize();
    const int layout = window->layoutSize();
    emit window->videoElement()->frameSizeChanged(window->clipNode(), size);
    QCOMPARE(window->minimumSize(), minimum);
    QCOMPARE(window->layoutSize(), layout);
    // The first valid report is still the first.
    emit window->videoElement()->frameSizeChanged(window->clipNode(), kClipSize);
    // The refused report must not use up the one chance to set the native size.
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kNative));
}

void TestClipWindow::draggedSizeIsTheFreeSize()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    // Starts from a fixed size, so that the change to the free layout can be seen in the layout
    // number and in both check marks.
    trigger(53);
    QCOMPARE(window->layoutSize(), 0);
    QCOMPARE(window->videoElement()->size(), QSize(640, 480));
    QVERIFY(window->actionChecked(tq::kActionLayoutWidth640));
    // Uneven amounts, so that the result is none of the fixed sizes. The layout follows the resize
    // with some delay, hence the waiting comparison.
    window->resize(window->width() + 37, window->height() + 11);
    QTRY_COMPARE(window->layoutSize(), int(tq::LayoutSizes::kFree));
    QVERIFY(window->actionChecked(tq::kActionLayoutFree));
    QVERIFY(!window->actionChecked(tq::kActionLayoutWidth640));
}

void TestClipWindow::fixedSizesFromTheMenu_data()
{
    // The window's least height follows the clip's aspect ratio: the wide
    // sizes need a wide clip.
    QTest::addColumn<QSize>("clip");
    // Triggered one after the other, each on the layout the one before has left.
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("video");
    // Which of the actions 53 to 58 are checked at the end; the others in that range must be
    // unchecked.
    QTest::addColumn<QList<int>>("checked");
    // The ratio is 8:3, the same as that of the halved sizes 800 x 300 and 1024 x 384.
    const QSize wide(1024, 384);
    QTest::newRow("800") << kClipSize << QList<int>{ 54 } << 1 << QSize(800, 600) << QList<int>{ 54 };
    // Action 58 halves the height and keeps the width: 800 x 600 becomes 800 x 300, and the layout
    // goes from 1 to 1 + 4 = 5. Both actions are then checked.
    QTest::newRow("800 then second row") << wide << QList<int>{ 54, 58 } << 5 << QSize(800, 300)
                                         << QList<int>{ 54, 58 };
    // The second 58 takes the first one back: layout 2, then 6, then 2 again with the full 1024 x
    // 768.
    QTest::newRow("second row and back") << wide << QList<int>{ 55, 58, 58 } << 2 << QSize(1024, 768)
                                         << QList<int>{ 55 };
    // The largest wide size that fits into the native picture.
    QTest::newRow("second row from native") << wide << QList<int>{ 58 } << 6 << QSize(1024, 384)
                                            << QList<int>{ 55, 58 };
    // Action 60 leaves the fixed 640 x 480 for the clip's own 704 x 396, and none of 53 to 58
    // stays checked.
    QTest::newRow("native") << kClipSize << QList<int>{ 53, 60 } << 12 << kClipSize << QList<int>{};
}

void TestClipWindow::fixedSizesFromTheMenu()
{
    QFETCH(QSize, clip);
    QFETCH(QList<int>, actions);
    QFETCH(int, layout);
    QFETCH(QSize, video);
    QFETCH(QList<int>, checked);
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), clip));
    QVERIFY(window);
    for (int action : actions)
        trigger(action);
    QCOMPARE(window->layoutSize(), layout);
    QCOMPARE(window->videoElement()->size(), video);
    // Goes through the whole range and not just the expected numbers, so a check mark left behind
    // by an earlier layout fails too.
    for (int action = 53; action <= 58; ++action)
        QCOMPARE(window->actionChecked(action), checked.contains(action));
}

void TestClipWindow::nativeSizeTooLargeForTheScreenMaximises_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("maximised");
    // The clip of 1280 x 720 is wider than this screen; no separate free part is given.
    QTest::newRow("larger than the screen") << QSize(1024, 768) << QSize() << true;
    // The window fits the whole screen, but not beside the task bar.
    QTest::newRow("larger than the screen's free part") << QSize(1920, 1080) << QSize(1920, 760) << true;
    // Here 1160 - 720 = 440 pixels remain for the menu bar, tool bar and status bar. In the row
    // above, 760 - 720 leaves just 40, which is too little for them.
    QTest::newRow("fits beside the task bar") << QSize(1920, 1200) << QSize(1920, 1160) << false;
}

void TestClipWindow::nativeSizeTooLargeForTheScreenMaximises()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, available);
    QFETCH(bool, maximised);
    // Set before the window opens, because the choice between native size and maximising is made
    // when the first frame arrives.
    m_screen.setSize(screen);
    m_screen.setAvailableSize(available);
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("big.tvc"), QSize(1280, 720)));
    QVERIFY(window);
    // The layout stays native even where the window is maximised; only the window state tells the
    // two cases apart.
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kNative));
    if (maximised) {
        QTRY_VERIFY(window->windowState() & Qt::WindowMaximized);
    } else {
        QVERIFY(!(window->windowState() & Qt::WindowMaximized));
        QCOMPARE(window->videoElement()->size(), QSize(1280, 720));
    }
}

void TestClipWindow::fullScreenAndEscape()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    // A fixed layout, number 1, as the place to return to. Each way back below has to end at this
    // number and, where it is compared, at this size.
    trigger(54);
    const QSize normal = window->size();
    trigger(88);
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kFullScreen));
    QVERIFY(window->menuBar()->isHidden());
    QVERIFY(window->statusBar()->isHidden());
    // Window state and layout change at once, but the check mark may follow later and is waited
    // for.
    QTRY_VERIFY(window->actionChecked(tq::kActionFullScreen));

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QCOMPARE(window->layoutSize(), 1);
    QVERIFY(!window->menuBar()->isHidden());
    QVERIFY(!window->statusBar()->isHidden());
    QTRY_COMPARE(window->size(), normal);
    QTRY_VERIFY(!window->actionChecked(tq::kActionFullScreen));

    // Maximised and back by the same action.
    trigger(64);
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->layoutSize(), int(tq::LayoutSizes::kMaximized));
    trigger(64);
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    QCOMPARE(window->layoutSize(), 1);

    // Maximised, then full screen: Escape returns to the size from before
    // both.
    trigger(64);
    // Full screen entered from the maximised state. Escape has to clear both flags; going back one
    // step would leave the window maximised.
    trigger(88);
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)));
    QCOMPARE(window->layoutSize(), 1);
    QTRY_COMPARE(window->size(), normal);
}

void TestClipWindow::volumeSlider()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    // Action 108 and this slider work on the same volume, which NodeWidget keeps for the class and
    // not for a single element.
    auto* slider = qobject_cast<QSlider*>(window->widgetForAction(tq::kActionVolume));
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 200);
    QCOMPARE(slider->singleStep(), 20);
    QCOMPARE(slider->pageStep(), 20);
    QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
    slider->setValue(60);
    QCOMPARE(tq::NodeWidget::volume(), 60);
    trigger(108);
    // One step of 20 up from the 60 set through the slider.
    QCOMPARE(tq::NodeWidget::volume(), 80);
}

void TestClipWindow::listeningIsKept()
{
    {
        tq::ApplSettings settings;
        // Stored before the window is made, since the window takes its starting state from here.
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kClipAudioEnabled), true);
    }
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    QVERIFY(window->actionChecked(tq::kActionListen));
    window->getAction(tq::kActionListen)->toggle();
    QVERIFY(!window->actionChecked(tq::kActionListen));
    // Turning the action off must also reach the player and not just change the check mark.
    QVERIFY(window->videoElement()->journalContains(QStringLiteral("audioOff(true)")));
    // The setting is read after the window is gone, so it does not matter whether it is stored at
    // the toggle or on closing. As true was stored above, false has to come from the window.
    delete window;
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kClipAudioEnabled)).toBool(),
             false);
}

// A click on the player bar goes to that share of the recorded range: the
// ends of the bar are the first and the last image. Beside the bar the
// click is not the player's.
void TestClipWindow::clickOnThePlayerBarSeeks_data()
{
    QTest::addColumn<int>("share"); // of the bar's width, in percent; -1 above the bar
    QTest::addColumn<qint64>("time");
    QTest::newRow("left end") << 0 << kStart;
    // The five frames span 400 ms, so the middle is 200 ms after the start, which is the time of
    // the third image.
    QTest::newRow("middle") << 50 << kStart + 400 * 50 / 100;
    QTest::newRow("right end") << 100 << kStart + 400;
    // The time -1 tells the test to expect no seek.
    QTest::newRow("above the bar") << -1 << qint64(-1);
}

void TestClipWindow::clickOnThePlayerBarSeeks()
{
    QFETCH(int, share);
    QFETCH(qint64, time);
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));
    tq::NodeWidget* video = window->videoElement();
    // Drops what opening the clip has recorded, so that a seek found below comes from the click.
    video->clearJournal();
    // The bar runs from 14 pixels after the left edge to 14 before the
    // right one, 18 pixels above the bottom.
    const int left = 14;
    // The margins of 14 pixels on both sides are taken off: 704 - 28 = 676. The shares 0, 50 and
    // 100 then click at x = 14, 352 and 690, and y is 396 - 19 = 377.
    const int width = video->width() - 28;
    const QPoint at = share < 0 ? QPoint(video->width() / 2, video->height() / 2)
                                : QPoint(left + width * share / 100, video->height() - 19);
    QTest::mouseClick(video, Qt::LeftButton, Qt::NoModifier, at);
    const QString seek = QStringLiteral("setTimePos(%1)").arg(time);
    // Without an expected time, a seek to anywhere fails the row, not just one to a certain time.
    if (time < 0)
        QVERIFY(!video->journal().join(' ').contains(QStringLiteral("setTimePos(")));
    else
        QVERIFY2(video->journalContains(seek), qPrintable(video->journal().join(' ')));
}

// The image modes the clip offers fill the menu of action 135 under their
// names; the action is enabled only with a choice: a clip file has one
// mode. An entry chosen becomes the element's image mode.
void TestClipWindow::imageModeMenu()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    // The menu may not exist yet while this waits, so the pointer is tested before its entries are
    // counted.
    QTRY_VERIFY(window->toolButtonMenu(tq::kActionImageMode) && window->toolButtonMenu(tq::kActionImageMode)->actions().size() == 1);
    QVERIFY(window->toolButtonMenu(tq::kActionImageMode)->actions().first()->isChecked());
    QVERIFY(!window->actionEnabled(tq::kActionImageMode));

    // Two options in place of the clip's single one, as an element with a real choice would report
    // them. The object is passed by pointer and lives to the end of the test.
    tq::StringOptionsProperty modes(tq::PropertyID(0x700F000), tq::TOptions<QString>({ "1", "3" }, 0));
    emit window->videoElement()->propertyChanged(window->clipNode(), &modes);
    QTRY_VERIFY(window->actionEnabled(tq::kActionImageMode));
    const QList<QAction*> entries = window->toolButtonMenu(tq::kActionImageMode)->actions();
    QCOMPARE(entries.size(), 2);
    // Named as the live view names the image modes, not by their values.
    QCOMPARE(entries.at(0)->text(), tq::displayModeName(QStringLiteral("1")));
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Lens 1"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Both Lenses"));
    window->videoElement()->clearJournal();
    entries.at(1)->trigger();
    // The element gets the option's value, "3", and not the name shown in the menu.
    QVERIFY(window->videoElement()->journalContains(QStringLiteral("setImageMode(3,false)")));
    // Another element's options are not the clip's.
    tq::StringOptionsProperty other(tq::PropertyID(0x700F000), tq::TOptions<QString>({ "1" }, 0));
    emit window->videoElement()->propertyChanged(QStringLiteral("cam-garden"), &other);
    // Gives a wrong update the time to arrive. Had the foreign report with its one option been
    // taken, the menu would have shrunk to one entry.
    QTest::qWait(20);
    QCOMPARE(window->toolButtonMenu(tq::kActionImageMode)->actions().size(), 2);
}

void TestClipWindow::footerFollowsThePlayer()
{
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    auto* editor = window->findChild<tq::TqFrameTimeEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(editor->isEnabled());
    // The expected value is turned into local time like the editor's, so the test does not depend
    // on the time zone of the machine.
    QCOMPARE(editor->dateTime(), QDateTime::fromMSecsSinceEpoch(kStart, Qt::UTC).toLocalTime());
    QStringList labels;
    // Picture elements can carry the same object name and are left out, as are labels without
    // text; two labels with text have to remain.
    for (QLabel* label : window->findChildren<QLabel*>(QStringLiteral("footer"))) {
        if (!label->inherits("tq::PictureElement") && !label->text().isEmpty())
            labels.append(label->text());
    }
    QCOMPARE(labels.size(), 2);

    // The maximum time hides the editor instead of being shown as a date; the next real time
    // brings it back.
    emit window->videoElement()->eventTime(window->clipNode(), tq::TqPEGTime::maximum());
    QVERIFY(editor->isHidden());
    emit window->videoElement()->eventTime(window->clipNode(), tq::TqPEGTime(kStart + 200, 0));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->dateTime(), QDateTime::fromMSecsSinceEpoch(kStart + 200, Qt::UTC).toLocalTime());

    // Enter in the editor takes the player there.
    window->videoElement()->clearJournal();
    editor->setFocus();
    // The time is left unchanged, so what is checked is that Enter causes a seek at all, not where
    // it goes.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!window->videoElement()->journal().filter(QStringLiteral("setTimePos(")).isEmpty());
}

void TestClipWindow::snapshotIsSaved()
{
    QTemporaryDir snapshots;
    QVERIFY(snapshots.isValid());
    {
        // The folder has to be stored before the snapshot is triggered, as it decides where the
        // picture goes.
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots),
                          snapshots.path());
    }
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, writeClip(QStringLiteral("a.tvc"), kClipSize));
    QVERIFY(window);
    // Triggering the action while it is disabled would do nothing, and no file would be written.
    QTRY_VERIFY(window->actionEnabled(tq::kActionSnapshot));
    trigger(120);
    // Looked up right after the trigger without waiting, so the file has to be complete when the
    // action returns.
    const QStringList saved = QDir(snapshots.path()).entryList({ QStringLiteral("*.jpg") }, QDir::Files);
    QCOMPARE(saved.size(), 1);
    // Reading the file back also proves it is a picture: an image that fails to load has the size
    // 0 x 0.
    QCOMPARE(QImage(QDir(snapshots.path()).filePath(saved.first())).size(), kClipSize);
}

void TestClipWindow::refusedClipIsTold_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: nothing (file) or an empty folder
    // The ClipError reason whose text the message must end with, or -1 where the wording of the
    // reason is not compared.
    QTest::addColumn<int>("reason");
    QTest::newRow("damaged file") << int(tq::eNodeTypeClipFile) << "damaged.tvc" << QByteArray("\x89TVC\r\n\x1a\n garbage")
                                  << int(tq::ClipError::HeaderCutOff);
    // Without content, a file row leaves the path missing, while a folder row creates the empty
    // folder.
    QTest::newRow("missing file") << int(tq::eNodeTypeClipFile) << "gone.tvc" << QByteArray() << -1;
    QTest::newRow("empty folder") << int(tq::eNodeTypeClipFolder) << "empty" << QByteArray()
                                  << int(tq::ClipError::NoReadableClip);
}

void TestClipWindow::refusedClipIsTold()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    const QString path = m_dir->filePath(name);
    // The file object ends with this block and is closed there, so the content is on disk before
    // the window opens.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (type == tq::eNodeTypeClipFolder) {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    }
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    TqClipWindow* window = openWindow(tq::ENodeType(type), path, false);
    QVERIFY(window);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    const QString told = answerer.answered().first();
    QVERIFY2(told.startsWith(QCoreApplication::applicationName() + QStringLiteral(" | The clip ")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(path) + QStringLiteral(" cannot be played: ")), qPrintable(told));
    if (reason >= 0) {
        // The reason's own full stop ends the sentence: one, not two.
        const QString text = tq::ClipError(tq::ClipError::Read, tq::ClipError::Reason(reason), path).reasonMessage();
        QVERIFY(text.endsWith(QLatin1Char('.')));
        // The box shows its text as HTML, so the plain reason has to be escaped before the two are
        // compared.
        QVERIFY2(told.endsWith(QStringLiteral(": ") + text.toHtmlEscaped()), qPrintable(told));
    }
    // The window stays, with an empty picture and nothing to print.
    m_clock->advance(1000);
    // A second of clip time and a moment of real time pass, in which a late picture or a second
    // box would turn up.
    QTest::qWait(50);
    QVERIFY(window->isVisible());
    QVERIFY(window->videoElement()->getCurrentImage().isNull());
    QVERIFY(!window->actionEnabled(tq::kActionPrint));
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestClipWindow::clipWhosePicturesNeverShowIsTold_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<bool>("told");
    // A line the log holds once for the clip, however often it plays.
    QTest::addColumn<QString>("loggedOnce");
    // The declared size for the rows whose pictures are quick to decode.
    const QSize small(64, 48);
    const QByteArray damaged = QByteArray("\xff\xd8\xff\xe0 not a picture", 22);
    const QByteArray good = orvanetest::jpegPicture(small, Qt::gray);
    // One frame of 883 progressive scans, which would take half a minute.
    QTest::newRow("one frame of thousands of scans")
        << QSize(8192, 8192) << QList<QByteArray>{ orvanetest::progressiveJpeg(QSize(8192, 8192), 63, 13) } << true
        << QString();
    // Pictures of more pixels than a worker may spend on one camera's frame.
    const QString overThePixels = QStringLiteral("pixels (said once for this camera)");
    // The clip declares the same size as its pictures, so it is the number of pixels that gets
    // them refused and not a mismatch with the clip.
    QTest::newRow("pictures of 8192 x 4096")
        << QSize(8192, 4096) << QVector<QByteArray>(5, orvanetest::progressiveJpeg(QSize(8192, 4096), 9, 0)).toList()
        << true << overThePixels;
    // One column less would be 4096 x 4096 = 16,777,216 pixels; this picture has 4,096 more and
    // must already be refused.
    QTest::newRow("pictures one column over the pixel limit")
        << QSize(4097, 4096) << QVector<QByteArray>(5, orvanetest::progressiveJpeg(QSize(4097, 4096), 9, 0)).toList()
        << true << overThePixels;
    const QByteArray larger = orvanetest::jpegPicture(QSize(128, 96), Qt::gray);
    // These pictures can be decoded, but 128 x 96 does not fit the 64 x 48 the clip declares.
    QTest::newRow("pictures larger than the clip") << small << QVector<QByteArray>(5, larger).toList() << true
                                                   << QString();
    QTest::newRow("damaged pictures") << small << QVector<QByteArray>(5, damaged).toList() << true << QString();
    // One bad picture does not condemn the clip: the four good ones after it show, and no message
    // may come.
    QTest::newRow("the first picture damaged")
        << small << QList<QByteArray>{ damaged, good, good, good, good } << false << QString();
}

void TestClipWindow::clipWhosePicturesNeverShowIsTold()
{
    QFETCH(QSize, declared);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(bool, told);
    QFETCH(QString, loggedOnce);
    // In place before the window opens, so that it also catches lines logged for the very first
    // frame.
    orvanetest::LogCapture log(2);
    const QString path = m_dir->filePath(QStringLiteral("pictures.tvc"));
    tq::ClipWriter writer;
    QVERIFY(writer.open(path, QStringLiteral("Garden"), declared));
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY(writer.append(tq::ClipFrame{ tq::TqPEGTime(1700000000000 + i * 100, 0), frames.at(i) }));
    QVERIFY(writer.commit());

    orvanetest::ModalAnswerer answerer;
    // The row that expects no message prepares no answer for one.
    if (told)
        answerer.pressButton(QMessageBox::Ok);
    // Measures real time, unlike m_clock, because the point is how long the program is kept busy.
    // It starts after the clip is written, so writing does not count.
    QElapsedTimer clock;
    clock.start();
    TqClipWindow* window = openWindow(tq::eNodeTypeClipFile, path, false);
    QVERIFY(window);
    // The clip plays on to its end.
    for (int step = 0; step < 10; ++step) {
        // Ten steps of 100 ms make one second, well past the 400 ms that five frames span.
        m_clock->advance(100);
        QTest::qWait(20);
    }
    if (told) {
        QVERIFY(answerer.waitDone());
        // Pictures that would take very long to decode have to be given up early enough for the
        // message to appear within two seconds.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(answerer.answered().size(), 1);
        QVERIFY2(answerer.answered().first().endsWith(
                     QDir::toNativeSeparators(path) + QStringLiteral(" cannot be played: None of its pictures can be shown.")),
                 qPrintable(answerer.answered().first()));
    } else {
        QTRY_VERIFY(window->videoElement()->frameSize().isValid());
    }
    // Told once, however often it plays.
    window->videoElement()->playForward();
    // Plays the clip through a second time. The pictures fail again, but neither a second box nor
    // a second log line may follow.
    for (int step = 0; step < 10; ++step) {
        m_clock->advance(100);
        QTest::qWait(10);
    }
    QCOMPARE(answerer.answered().size(), told ? 1 : 0);
    QVERIFY(answerer.unexpected().isEmpty());
    if (!loggedOnce.isEmpty()) {
        // Naming the clip's camera, once for all its frames and both plays.
        const QStringList lines = log.messages(2).filter(loggedOnce);
        QCOMPARE(lines.size(), 1);
        // The line has to name the element it is about, so that the log tells which camera was
        // refused.
        QVERIFY2(lines.first().contains(window->videoElement()->getNodeID()), qPrintable(lines.first()));
    }
}

// Makes pictures for people to look at and compares nothing with them. It is skipped unless both
// variables are set, so an ordinary run does not depend on the demonstration clips.
void TestClipWindow::screenshots()
{
    // ORVANE_SHOTS: where the pictures go; ORVANE_DEMO_CLIPS: the folder of
    // the demonstration clips that scripts/run writes.
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    const QString demo = qEnvironmentVariable("ORVANE_DEMO_CLIPS");
    if (folder.isEmpty() || demo.isEmpty())
        QSKIP("ORVANE_SHOTS and ORVANE_DEMO_CLIPS name no folders for the screenshots");
    QDir().mkpath(folder);
    const QList<QPair<tq::ENodeType, QString>> clips = {
        { tq::eNodeTypeClipFile, demo + QStringLiteral("/Demonstration.tvc") },
        { tq::eNodeTypeClipFolder, demo + QStringLiteral("/Demonstration Folder") },
    };
    for (const auto& clip : clips) {
        TqClipWindow* window = openWindow(clip.first, clip.second);
        QVERIFY(window);
        // Moves 2.5 seconds into the clip, then leaves real time for the picture to be decoded and
        // painted before the window is grabbed.
        m_clock->advance(2500);
        QTest::qWait(300);
        const QString name = clip.first == tq::eNodeTypeClipFile ? QStringLiteral("clip-file") : QStringLiteral("clip-folder");
        QVERIFY(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        // m_window remembers one window, so this one has to go before the next is opened.
        delete window;
    }
    const QString damaged = m_dir->filePath(QStringLiteral("damaged.tvc"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89TVC\r\n\x1a\n garbage");
    // Closed by hand, as the object lives to the end of the function and the content has to be on
    // disk before the window reads it.
    file.close();
    orvanetest::ModalAnswerer answerer;
    // The box is grabbed before its button is clicked, because the click closes it. Returning
    // false leaves any other modal window unanswered.
    answerer.answer([&folder](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        box->grab().save(folder + QStringLiteral("/damaged-clip-box.png"));
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    QVERIFY(openWindow(tq::eNodeTypeClipFile, damaged, false));
    QVERIFY(answerer.waitDone());
}

ORVANE_TEST_MAIN(TestClipWindow)
#include "tst_clipwindow.moc"
