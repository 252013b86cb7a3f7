/*
 * Feeds LiveViewInput with hand-made key, joystick and wheel events and checks what it asks of the
 * window. init() builds fresh fakes for every row, connects the input's release signal to a
 * LiveViewMemoryButtons and puts video elements into the views. A test sets the state, sends its
 * events directly or as text steps through run(), and then reads the journals, the log, the signal
 * spy and the event's accept flag. The audio engine and the beep are global and outlive a row, so
 * audioDiagnostics() gives the engine its starting values itself.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "layoutengine/VideoElement.h"
#include "flow/StreamingEngineAudioSingleton.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "guidevices/QJoyStickButtonPressEvent.h"
#include "guidevices/QJoyStickButtonReleaseEvent.h"
#include "os/SystemBeep.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/FakeSystemBeep.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewMemoryButtons.h"

#include <QAction>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace orvanetest::demo;

namespace {

// The fakes' journal entries the input leads to.
const QStringList kCalls = { "setFullScreen", "startAnimatingAction", "stopAnimatingAction", "showCommitText" };
// The video element's journal entries of moving its image.
const QStringList kImage = { "zoomIn", "zoomOut", "storePreset", "loadPreset", "joyStickAxisMoved" };


// The key of "Ctrl+Shift+U", "Keypad+1", "Esc" ...
int keyOf(const QString& text)
{
    // "Keypad+" is a prefix for modifiersOf() and is cut off before QKeySequence parses the rest.
    // The modifiers are then masked out, so "Ctrl+Shift+U" leaves the bare key U.
    QString key = text;
    key.remove("Keypad+");
    // A step without a key, such as "hold", arrives here as empty text and gives 0.
    return key.isEmpty() ? 0 : QKeySequence(key)[0] & ~Qt::KeyboardModifierMask;
}

// Searches the same text that keyOf() reads, so one string describes a whole key event: "Keypad+1"
// becomes the key 1 with the keypad modifier.
Qt::KeyboardModifiers modifiersOf(const QString& text)
{
    Qt::KeyboardModifiers modifiers;
    if (text.contains("Ctrl"))
        modifiers |= Qt::ControlModifier;
    if (text.contains("Shift"))
        modifiers |= Qt::ShiftModifier;
    if (text.contains("Keypad"))
        modifiers |= Qt::KeypadModifier;
    return modifiers;
}

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The input family over fakes of the window's roles, with the memory-button family
// beside it as in the window: it owns the programming timer, and the
// window's memoryButtonReleased() runs its release.
class TestLiveViewInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void keyPress_data();
    void keyPress();
    void keyRelease_data();
    void keyRelease();
    void memoryButtons_data();
    void memoryButtons();
    void joyStickButtons_data();
    void joyStickButtons();
    void joyStickAxis_data();
    void joyStickAxis();
    void wheel_data();
    void wheel();
    void audioDiagnostics();

private:
    // Steps: "press <key>", "repeat <key>" (auto-repeat), "release <key>",
    // "button <n>" and "up <n>" (joystick), "hold" (the timer runs out). A
    // key's "@<time>" gives the event that time stamp (as X11 does).
    void run(const QStringList& steps);
    QTimer* holdTimer() const;
    // The fakes' journal entries the input led to, then one
    // "memoryButtonReleased()" per release it signalled.
    QStringList askedCalls() const;

    // Declared before the objects built from its parts, so that it is also destroyed after them.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewMemoryButtons> m_buttons;
    std::unique_ptr<LiveViewInput> m_input;
    std::unique_ptr<QSignalSpy> m_released;
    // The elements and the sequencer timer are children of the fake shell's window and are not
    // deleted here. The pointers hold for one row only; init() sets them anew.
    tq::VideoElement* m_main = nullptr;
    tq::VideoElement* m_mini = nullptr;
    tq::VideoElement* m_focused = nullptr;
    QTimer* m_sequencer = nullptr;
    tq::FakeSystemBeep m_beep;
};

void TestLiveViewInput::initTestCase()
{
    // The beep instance is global, so one fake serves all tests of the run.
    tq::SystemBeep::setInstance(&m_beep);
}

void TestLiveViewInput::cleanupTestCase()
{
    // m_beep ends with the test object, so the global pointer to it is taken back first.
    tq::SystemBeep::setInstance(nullptr);
}

void TestLiveViewInput::init()
{
    orvanetest::resetSimulation();
    // Settings outlast the objects of a row. Without this a value such as the volume written in
    // audioDiagnostics() would still be there in the next one.
    tq::ApplSettings().clear();
    m_roles.reset(new Roles);
    m_buttons.reset(new LiveViewMemoryButtons(m_roles->shared, m_roles->shell, m_roles->views, m_roles->sessions,
                                              m_roles->actions, m_roles->onScreen));
    m_input.reset(
        new LiveViewInput(m_roles->shared, m_roles->shell, m_roles->views, m_roles->actions, m_roles->onScreen));
    // The same connection as in the window. It is made before the spy's, so a release has reached
    // the memory buttons by the time the spy counts it.
    QObject::connect(m_input.get(), &LiveViewInput::memoryButtonReleased, m_buttons.get(),
                     &LiveViewMemoryButtons::memoryButtonReleased);
    m_released.reset(new QSignalSpy(m_input.get(), &LiveViewInput::memoryButtonReleased));
    m_roles->actions.addAction(tq::kActionPresets, true);
    m_roles->actions.addAction(tq::kActionSequencer, true);

    QWidget* window = m_roles->shell.windowWidget();
    m_main = new tq::VideoElement(window);
    m_mini = new tq::VideoElement(window);
    m_focused = new tq::VideoElement(window);
    // All three elements get the same source, so only their journals and their pan, tilt and zoom
    // values show which one an event has reached.
    for (tq::VideoElement* element : { m_main, m_mini, m_focused }) {
        element->setService(kGarden, 0);
        element->softPTZAllowed = true;
    }
    LiveViewShared::State& state = m_roles->shared.state();
    // m_focused is in neither list. It can be reached only as the focused element, which lets
    // joyStickAxis() prove that the overview goes by the focus.
    state.views[LiveViewShared::eDefaultView].elements = { m_main };
    state.views[LiveViewShared::eMiniViewer].elements = { m_mini };
    state.mainNode = kGarden;
    m_roles->views.setFocusedVideoElement(m_focused);
    // The input is not handed this timer; it hangs below the window under its object name. It
    // repeats, so isActive() tells whether it was started or stopped and does not change when the
    // interval runs out.
    m_sequencer = new QTimer(window);
    m_sequencer->setObjectName("sequencerTimer");
    m_sequencer->setInterval(5000);
}

void TestLiveViewInput::cleanup()
{
    // Reverse order of init(): the spy goes before the input it watches, and input and buttons go
    // before the roles they were built from.
    m_released.reset();
    m_input.reset();
    m_buttons.reset();
    m_roles.reset();
}

QTimer* TestLiveViewInput::holdTimer() const
{
    // Looked up by name on each call, so no pointer from an earlier row can be left over.
    return m_roles->shell.windowTimer("memoryButtonTimer");
}

QStringList TestLiveViewInput::askedCalls() const
{
    // Entries outside kCalls are dropped, so the rows need not list everything the fakes record.
    // The releases are appended at the end; the list does not tell when they came relative to the
    // journal entries.
    QStringList calls = orvanetest::callsNamed(m_roles->journal.calls(), kCalls);
    for (int i = 0; i < m_released->count(); ++i)
        calls.append(QStringLiteral("memoryButtonReleased()"));
    return calls;
}

void TestLiveViewInput::run(const QStringList& steps)
{
    for (const QString& step : steps) {
        // "press 3@1000" splits into the word "press", the key "3" and the time 1000.
        const QString what = step.section(' ', 0, 0);
        const QString key = step.section(' ', 1).section('@', 0, 0);
        // Without an "@" the text is empty and the time becomes 0, the value of an event without a
        // time stamp.
        const ulong time = step.section('@', 1).toULong();
        const int code = keyOf(key);
        if (what == "press" || what == "repeat") {
            // "press" and "repeat" differ only in the auto-repeat flag. A repeat that the system
            // does not mark is written as a "release" and a "press" with the same time.
            QKeyEvent event(QEvent::KeyPress, code, modifiersOf(key), QString(), what == "repeat");
            event.setTimestamp(time);
            m_input->keyPress(&event);
        } else if (what == "release") {
            QKeyEvent event(QEvent::KeyRelease, code, modifiersOf(key));
            event.setTimestamp(time);
            m_input->keyRelease(&event);
        } else if (what == "button") {
            // Joystick steps use the number as it stands; the key code worked out above is ignored
            // for them.
            QJoyStickButtonPressEvent event(0, key.toInt());
            m_input->joyStickButtonPress(&event);
        } else if (what == "up") {
            QJoyStickButtonReleaseEvent event(0, key.toInt());
            m_input->joyStickButtonRelease(&event);
        } else if (what == "hold") {
            // Calls the timer's handler directly, so no test waits for the real hold time. It does
            // so only while the timer runs: if a press failed to start it, nothing is stored and
            // the row fails.
            if (holdTimer()->isActive())
                m_buttons->programmed();
        } else {
            // QFAIL records the failure and leaves run() only; the test function that called it
            // goes on.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// ---- Keys ----------------------------------------------------------------------------

void TestLiveViewInput::keyPress_data()
{
    // In all tables here view 0 is the default view, 1 the mini viewer and 2 the overview.
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("windowState");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("memoryAction");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("image");

    const int normal = Qt::WindowNoState;
    const QStringList none;
    QTest::newRow("auto-repeat declined") << 0 << "3" << true << normal << "" << false << 0 << none << none;
    // Memory actions count up from 199 for digit 1, so digit 3 is 199 + 2 = 201. Digit 0 stands
    // for the tenth view and gives 199 + 9 = 208.
    QTest::newRow("digit 3: view 3") << 0 << "3" << false << normal << "" << true << 201 << none << none;
    QTest::newRow("digit 0: view 10") << 0 << "0" << false << normal << "" << true << 208 << none << none;
    QTest::newRow("keypad 1: view 1") << 0 << "Keypad+1" << false << normal << "" << true << 199 << none << none;
    // Not memory buttons: the widget does not use digits, the base gets them.
    QTest::newRow("Shift+3 to the widget") << 0 << "Shift+3" << false << normal << "" << false << 0 << none << none;
    QTest::newRow("Ctrl+3 to the widget") << 0 << "Ctrl+3" << false << normal << "" << false << 0 << none << none;
    // The words in setUp are matched in keyPress(): "disable 118" disables kActionPresets, "check
    // 85" checks kActionSequencer and "run" starts the sequencer timer.
    QTest::newRow("digit, 118 disabled") << 0 << "3" << false << normal << "disable 118" << false << 0 << none
                                         << none;
    QTest::newRow("digit in the mini viewer") << 1 << "3" << false << normal << "" << false << 0 << none << none;
    QTest::newRow("plus zooms the main image")
        << 0 << "+" << false << normal << "" << true << 0 << none << QStringList{ "zoomIn()" };
    // The last column covers the main element only and stays empty here. The zoom of the mini
    // viewer has its own check in keyPress().
    QTest::newRow("plus zooms the mini viewer") << 1 << "+" << false << normal << "" << true << 0 << none << none;
    QTest::newRow("plus in the overview") << 2 << "+" << false << normal << "" << false << 0 << none << none;
    QTest::newRow("Escape, normal: to the widget, then the base")
        << 0 << "Esc" << false << normal << "" << false << 0 << none << none;
    QTest::newRow("Escape leaves full screen")
        << 0 << "Esc" << false << int(Qt::WindowFullScreen) << "" << true << 0
        << QStringList{ QStringLiteral("setFullScreen(0,%1)").arg(int(Qt::WindowFullScreen)) } << none;
    // Only the maximised bit is taken out: the state is 2 | 1 = 3 and the call asks for 1, giving
    // setFullScreen(1,3). The second argument is the state before the key.
    QTest::newRow("Escape leaves maximised, keeps minimised")
        << 1 << "Esc" << false << int(Qt::WindowMaximized | Qt::WindowMinimized) << "" << true << 0
        << QStringList{ QStringLiteral("setFullScreen(%1,%2)")
                            .arg(int(Qt::WindowMinimized))
                            .arg(int(Qt::WindowMaximized | Qt::WindowMinimized)) }
        << none;
    // Pausing stops the timer and starts animating the action; resuming does the opposite. Both
    // need the sequencer action to be checked, otherwise the key is declined.
    QTest::newRow("Ctrl+Space pauses the sequencer")
        << 0 << "Ctrl+Space" << false << normal << "check 85, run" << true << 0
        << QStringList{ "startAnimatingAction(85)" } << none;
    QTest::newRow("Ctrl+Space resumes the sequencer")
        << 1 << "Ctrl+Space" << false << normal << "check 85" << true << 0
        << QStringList{ "stopAnimatingAction(85)" } << none;
    QTest::newRow("Ctrl+Space without sequencer") << 0 << "Ctrl+Space" << false << normal << "" << false << 0 << none
                                                  << none;
}

void TestLiveViewInput::keyPress()
{
    QFETCH(int, view);
    QFETCH(QString, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, windowState);
    QFETCH(QString, setUp);
    QFETCH(bool, handled);
    QFETCH(int, memoryAction);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, image);

    m_roles->shared.state().currentView = view;
    m_roles->shell.windowWidget()->setWindowState(Qt::WindowStates(windowState));
    m_roles->actions.setActionEnabled(tq::kActionPresets, !setUp.contains("disable 118"));
    m_roles->actions.setActionChecked(tq::kActionSequencer, setUp.contains("check 85"), true);
    if (setUp.contains("run"))
        m_sequencer->start();

    // Created after the set-up, so that the first message read below belongs to the key and not to
    // the preparation.
    orvanetest::LogCapture log(1);
    const int code = keyOf(key);
    QKeyEvent event(QEvent::KeyPress, code, modifiersOf(key), QString(), autoRepeat);
    // The flag starts as the opposite of what is expected, so the input has to set it both when it
    // takes the key and when it declines it.
    event.setAccepted(!handled);
    QCOMPARE(m_input->keyPress(&event), handled);
    QCOMPARE(event.isAccepted(), handled);
    QCOMPARE(m_roles->shared.state().memoryButtonAction, memoryAction);
    // The hold timer has to run exactly while a memory action is noted. A timer without an action
    // would have nothing to store, and an action without a timer could never be stored.
    QCOMPARE(holdTimer()->isActive(), memoryAction != 0);
    QCOMPARE(askedCalls(), calls);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kImage), image);
    QCOMPARE(m_mini->journal().contains("zoomIn()"), key == "+" && view == 1);
    // Ctrl+Space flips the timer: one that "run" started must be stopped now, one that stood still
    // must be running.
    if (key.contains("Space") && handled)
        QCOMPARE(m_sequencer->isActive(), !setUp.contains("run"));
    // The message comes for declined keys too. Digit 3 is logged as 0x33 / 0x0.
    QCOMPARE(log.messages(1).first(), QStringLiteral("OrvaneWindow::keyPressEvent  -> 0x%1 / 0x%2")
                                          .arg(QString::number(code, 16))
                                          .arg(QString::number(int(modifiersOf(key)), 16)));
}

void TestLiveViewInput::keyRelease_data()
{
    // handled is the return value and accepted the event's flag. They need separate columns
    // because the audio diagnostics report a key as handled without touching the flag.
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    QTest::newRow("auto-repeat declined") << 0 << "3" << true << false << false << none;
    QTest::newRow("digit: memory button released")
        << 0 << "3" << false << true << true << QStringList{ "memoryButtonReleased()" };
    // keyPress() declines Shift+3, but the release counts whatever the modifier. A button pressed
    // as a plain 3 is thus still let go when Shift goes down in between.
    QTest::newRow("digit with Shift too")
        << 0 << "Shift+3" << false << true << true << QStringList{ "memoryButtonReleased()" };
    QTest::newRow("digit in the overview") << 2 << "3" << false << false << false << none;
    QTest::newRow("plus used by the main image") << 0 << "+" << false << true << true << none;
    // The press of this key zooms the mini viewer, yet its release is not used there.
    QTest::newRow("plus in the mini viewer") << 1 << "+" << false << false << false << none;
    // The diagnostics leave the flag as it arrived (here: declined).
    QTest::newRow("Ctrl+Shift+U in the overview")
        << 2 << "Ctrl+Shift+U" << false << true << false << QStringList{ "showCommitText(Audio config reloaded...)" };
    QTest::newRow("Ctrl+Shift+I in the mini viewer")
        << 1 << "Ctrl+Shift+I" << false << true << false << QStringList{ "showCommitText(Audio infos logged.)" };
    // The diagnostics need Ctrl and Shift together; Ctrl alone leaves the key unused.
    QTest::newRow("Ctrl+U is nothing") << 0 << "Ctrl+U" << false << false << false << none;
}

void TestLiveViewInput::keyRelease()
{
    QFETCH(int, view);
    QFETCH(QString, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, handled);
    QFETCH(bool, accepted);
    QFETCH(QStringList, calls);

    m_roles->shared.state().currentView = view;
    orvanetest::LogCapture log(1);
    const int code = keyOf(key);
    QKeyEvent event(QEvent::KeyRelease, code, modifiersOf(key), QString(), autoRepeat);
    // Starts as declined: a true at the end can only come from the input, and a flag left alone
    // shows as false.
    event.setAccepted(false);
    QCOMPARE(m_input->keyRelease(&event), handled);
    QCOMPARE(event.isAccepted(), accepted);
    // Read without running the event loop: a release without a time stamp is signalled at once and
    // not held back.
    QCOMPARE(askedCalls(), calls);
    QCOMPARE(log.messages(1).first(), QStringLiteral("OrvaneWindow::keyReleaseEvent  -> 0x%1 / 0x%2")
                                          .arg(QString::number(code, 16))
                                          .arg(QString::number(int(modifiersOf(key)), 16)));
}

// ---- Memory buttons from keys and joystick ---------------------------------------------

void TestLiveViewInput::memoryButtons_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("image");
    QTest::addColumn<int>("releases");

    // The marked repeats are declined before and after the view is stored, so this is one press
    // and one release. The release after storing must not recall the view as well.
    QTest::newRow("key 3 held: stored")
        << QStringList{ "press 3", "repeat 3", "hold", "repeat 3", "release 3" }
        << QStringList{ "showCommitText(View 3 stored!)" } << QStringList{ "storePreset(3)" } << 1;
    // No step has a time, so the first release and the next press both carry 0. That must not pass
    // for an unmarked repeat, or only one release would be counted and the recall would be lost.
    QTest::newRow("key 3 stored, then recalled")
        << QStringList{ "press 3", "hold", "release 3", "press 3", "release 3" }
        << QStringList{ "showCommitText(View 3 stored!)", "showCommitText(Load view 3!)" }
        << QStringList{ "storePreset(3)", "loadPreset(3)" } << 2;
    QTest::newRow("key 0 is view 10") << QStringList{ "press 0", "hold", "release 0" }
                                      << QStringList{ "showCommitText(View 10 stored!)" }
                                      << QStringList{ "storePreset(10)" } << 1;
    // The second key while the first is held changes nothing.
    QTest::newRow("second digit while held") << QStringList{ "press 3", "press 5", "hold", "release 5" }
                                             << QStringList{ "showCommitText(View 3 stored!)" }
                                             << QStringList{ "storePreset(3)" } << 1;
    // X11's repeats of a held key, not marked as repeats: a release and a
    // press with one time stamp. Only the last release is one.
    QTest::newRow("key 3 held, repeats unmarked: stored, nothing recalled")
        << QStringList{ "press 3@1000", "release 3@1500", "press 3@1500", "release 3@1533", "press 3@1533", "hold",
                        "release 3@1566", "press 3@1566", "release 3@3100" }
        << QStringList{ "showCommitText(View 3 stored!)" } << QStringList{ "storePreset(3)" } << 1;
    // The press at 5000 does not match the release at 3100, so both releases count. The second
    // press has no "hold" before its release and therefore recalls the view instead of storing it.
    QTest::newRow("key 3 stored, then a short press with time stamps recalls")
        << QStringList{ "press 3@1000", "hold", "release 3@3100", "press 3@5000", "release 3@5080" }
        << QStringList{ "showCommitText(View 3 stored!)", "showCommitText(Load view 3!)" }
        << QStringList{ "storePreset(3)", "loadPreset(3)" } << 2;
    // A press of another key, or of the key at another time, is no repeat:
    // the release held back comes first.
    QTest::newRow("pressed again right after a release: recalled, held anew")
        << QStringList{ "press 3@1000", "hold", "release 3@3100", "press 3@3200", "release 3@3300", "press 3@3301",
                        "hold", "release 3@5400" }
        << QStringList{ "showCommitText(View 3 stored!)", "showCommitText(Load view 3!)",
                        "showCommitText(View 3 stored!)" }
        << QStringList{ "storePreset(3)", "loadPreset(3)", "storePreset(3)" } << 3;
    // The release of 3 at 3300 is still held back when 5 is pressed with the same time. As the key
    // differs it is no repeat: view 3 is recalled first, and only then does the hold for view 5
    // begin.
    QTest::newRow("another digit at the release's time: recalled first")
        << QStringList{ "press 3@1000", "hold", "release 3@3100", "press 3@3200", "release 3@3300", "press 5@3300",
                        "hold", "release 5@5400" }
        << QStringList{ "showCommitText(View 3 stored!)", "showCommitText(Load view 3!)",
                        "showCommitText(View 5 stored!)" }
        << QStringList{ "storePreset(3)", "loadPreset(3)", "storePreset(5)" } << 3;
    // Joystick buttons count from 0 and views from 1, so button 0 is view 1 and button 9 is view
    // 10.
    QTest::newRow("joystick button 0 is view 1")
        << QStringList{ "button 0", "hold", "up 0", "button 0", "up 0" }
        << QStringList{ "showCommitText(View 1 stored!)", "showCommitText(Load view 1!)" }
        << QStringList{ "storePreset(1)", "loadPreset(1)" } << 2;
    QTest::newRow("joystick button 9 is view 10") << QStringList{ "button 9", "hold", "up 9" }
                                                  << QStringList{ "showCommitText(View 10 stored!)" }
                                                  << QStringList{ "storePreset(10)" } << 1;
}

void TestLiveViewInput::memoryButtons()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, image);
    QFETCH(int, releases);

    // A recall of a button without a view would ask; none is expected.
    orvanetest::ModalAnswerer answerer;
    // Digits act as memory buttons only while this action is enabled; disabled, the presses would
    // be declined and nothing stored.
    m_roles->actions.setActionEnabled(tq::kActionPresets, true);
    // With unmarked repeats the release and press pairs at 1500, 1533 and 1566 cancel out. Only
    // the release at 3100 is left without a matching press, which makes the expected count 1.
    run(steps);
    // A release held back runs once the events waiting are delivered.
    QTRY_COMPARE(m_released->count(), releases);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), { "showCommitText" }), texts);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kImage), image);
    // A hold timer still running here would mean that a button was never let go, and it could
    // store a view later on its own.
    QVERIFY(!holdTimer()->isActive());
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestLiveViewInput::joyStickButtons_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("memoryAction");

    QTest::newRow("button 0") << 0 << 0 << 0 << true << int(tq::kActionMemoryFirst);
    // The joystick reaches the memory buttons in the overview too, while keyRelease_data() expects
    // a digit to be declined there.
    QTest::newRow("button 9") << 2 << 9 << 0 << true << int(tq::kActionMemoryFirst + 9);
    QTest::newRow("button 10") << 0 << 10 << 0 << false << 0;
    QTest::newRow("held at the device's start") << 0 << 3 << int(QJoyStickButtonEvent::InitialState) << false << 0;
    // The initial-state flag is tested as a bit: 0x3 is declined just like the flag on its own. A
    // comparison of the whole value would let this press through.
    QTest::newRow("flag bit 0 with other bits") << 0 << 3 << 0x3 << false << 0;
    QTest::newRow("mini viewer") << 1 << 3 << 0 << false << 0;
}

void TestLiveViewInput::joyStickButtons()
{
    QFETCH(int, view);
    QFETCH(int, button);
    QFETCH(int, flags);
    QFETCH(bool, accepted);
    QFETCH(int, memoryAction);

    m_roles->shared.state().currentView = view;
    // The user silenced the hint for a button without a view.
    tq::AskOnceDialog::set(tq::kViewNotStored, 1);
    // No right is asked for a joystick button.
    m_roles->actions.setActionAllowed(tq::kRightStoreViews, false);
    orvanetest::LogCapture log(1);
    QJoyStickButtonPressEvent press(0, button, flags);
    m_input->joyStickButtonPress(&press);
    QCOMPARE(press.isAccepted(), accepted);
    QCOMPARE(m_roles->shared.state().memoryButtonAction, memoryAction);
    QCOMPARE(holdTimer()->isActive(), accepted);
    QVERIFY(log.contains(QStringLiteral("OrvaneWindow::joyStickButtonPressEvent %1").arg(button)));

    // The release goes to the memory buttons only after a press.
    QJoyStickButtonReleaseEvent release(0, button);
    m_input->joyStickButtonRelease(&release);
    QCOMPARE(release.isAccepted(), accepted);
    // Also covers the declined presses: their release must not send any signal, since no button is
    // held.
    QCOMPARE(m_released->count() == 1, accepted);
    QVERIFY(log.contains(QStringLiteral("OrvaneWindow::joyStickButtonReleaseEvent %1").arg(button)));
}

void TestLiveViewInput::joyStickAxis_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("arrived");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("moved");

    // Axis 0 pans and axis 1 tilts. In the default view the main element gets the movement, in the
    // overview the focused one.
    QTest::newRow("default view pans") << 0 << 0 << false << true << "main";
    QTest::newRow("overview: the focused element tilts") << 2 << 1 << false << true << "focused";
    // An axis the element does not use keeps the flag it arrived with.
    QTest::newRow("unused axis, arrived accepted") << 0 << 5 << true << true << "";
    QTest::newRow("unused axis, arrived declined") << 0 << 5 << false << false << "";
    // Arrives accepted, so that the decline shows. Unlike an unused axis in the default view, the
    // mini viewer does not leave the flag as it was.
    QTest::newRow("mini viewer declines") << 1 << 0 << true << false << "";
}

void TestLiveViewInput::joyStickAxis()
{
    QFETCH(int, view);
    QFETCH(int, axis);
    QFETCH(bool, arrived);
    QFETCH(bool, accepted);
    QFETCH(QString, moved);

    m_roles->shared.state().currentView = view;
    // Zoomed in, so that the image can move.
    for (tq::VideoElement* element : { m_main, m_focused })
        element->setApplicationPTZ(0.0f, 0.0f, 4.0f);
    QJoyStickAxisMotionEvent event(0, axis, 32767);
    event.setAccepted(arrived);
    m_input->joyStickAxisMotion(&event);
    QCOMPARE(event.isAccepted(), accepted);
    // Both elements are checked, so a movement that reaches the wrong one is found as well.
    for (tq::VideoElement* element : { m_main, m_focused }) {
        float pan = 0, tilt = 0, zoom = 0;
        element->applicationPTZValues(pan, tilt, zoom);
        const bool expected = moved == (element == m_main ? "main" : "focused");
        // Both values start at 0 and a row moves one of them at most, so the sum serves for pan
        // and tilt alike. The threshold keeps rounding from passing for a movement.
        QCOMPARE(pan + tilt > 0.05f, expected);
    }
}

void TestLiveViewInput::wheel_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default view zooms") << 0 << true;
    QTest::newRow("mini viewer") << 1 << false;
    QTest::newRow("overview") << 2 << false;
}

void TestLiveViewInput::wheel()
{
    QFETCH(int, view);
    QFETCH(bool, accepted);

    m_roles->shared.state().currentView = view;
    // An angle of 120 is one notch of a usual mouse wheel, turned away from the user. The pixel
    // distance is left null, so the input has to go by the angle.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Starts as the opposite of the expected flag, as in keyPress(), so both outcomes have to be
    // set by the input.
    event.setAccepted(!accepted);
    m_input->wheel(&event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kImage), accepted ? QStringList{ "zoomIn()" } : QStringList());
}

// ---- Audio diagnostics -------------------------------------------------------------

void TestLiveViewInput::audioDiagnostics()
{
    tq::StreamingEngineAudioSingleton& engine = tq::StreamingEngineAudioSingleton::instance();
    tq::ApplSettings().setValue("SEAudio/Processor/Output/Volume", 55);
    // The engine is a singleton and may hold anything by now. It starts with processing on and a
    // volume of 100, which differs from the 55 in the settings, so the reload below can be seen.
    engine.takeSettings(true, 100);

    // Each release toggles the processing: off, on, off. An odd number of steps leaves it
    // different from the start.
    run({ "release Ctrl+Shift+Z", "release Ctrl+Shift+Z", "release Ctrl+Shift+Z" });
    QVERIFY(!engine.audioProcessing());
    // The settings file as it is now, also what another program wrote.
    run({ "release Ctrl+Shift+U" });
    QCOMPARE(engine.outputVolume(), 55);
    // Only the volume was written above, yet the reload also turns the processing on again and so
    // undoes the last toggle.
    QVERIFY(engine.audioProcessing());
    {
        // Each capture has its own block, so that it ends before the next one starts with another
        // level.
        orvanetest::LogCapture log(1);
        run({ "release Ctrl+Shift+I" });
        QVERIFY(log.contains("output volume: 55"));
    }
    {
        // Without the debug log only the text.
        orvanetest::LogCapture log(2);
        run({ "release Ctrl+Shift+I" });
        QVERIFY(log.lines().isEmpty());
    }
    // The texts of the whole test in order: three toggles, one reload, and the information text
    // twice, because it is shown whether or not the debug log is on.
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), { "showCommitText" }),
             QStringList({ "showCommitText(Audio processing: disabled)", "showCommitText(Audio processing: enabled)",
                           "showCommitText(Audio processing: disabled)", "showCommitText(Audio config reloaded...)",
                           "showCommitText(Audio infos logged.)", "showCommitText(Audio infos logged.)" }));
}

ORVANE_TEST_MAIN(TestLiveViewInput)
#include "tst_liveviewinput.moc"
