/*
 * Feeds joystick input from a scripted source and from Linux device records to a window that notes
 * every event its handlers get, then compares the notes. The sources post their events to the
 * active window, so init shows and activates a fresh one and waits until it is active. Nothing
 * arrives before the event loop runs; only an event sent directly is handled at once.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionWindow.h"
#include "guidevices/LinuxJoyStick.h"
#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "guidevices/QJoyStickBallMotionEvent.h"
#include "guidevices/QJoyStickButtonPressEvent.h"
#include "guidevices/QJoyStickButtonReleaseEvent.h"
#include "guidevices/QJoyStickHatMotionEvent.h"
#include "guidevices/ScriptedJoyStick.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <linux/joystick.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A session window that writes down what its joystick handlers got; it
// declines button 7, as a window declines what it does not use.
class JoyStickWindow : public tq::SessionWindow
{
public:
    // One line for each event in order of arrival, so a single comparison covers kind, values and
    // order.
    QStringList events;

    void joyStickButtonPressEvent(QJoyStickButtonPressEvent* event) override
    {
        button("press", event);
    }
    void joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event) override
    {
        button("release", event);
    }
    void joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event) override
    {
        events.append(QStringLiteral("axis %1 %2").arg(event->axis()).arg(event->value()));
    }
    void joyStickHatMotionEvent(QJoyStickHatMotionEvent* event) override
    {
        events.append(QStringLiteral("hat %1 %2").arg(event->hat()).arg(event->value()));
    }
    void joyStickBallMotionEvent(QJoyStickBallMotionEvent* event) override
    {
        events.append(QStringLiteral("ball %1 %2 %3").arg(event->ball()).arg(event->dx()).arg(event->dy()));
    }

private:
    void button(const char* kind, QJoyStickButtonEvent* event)
    {
        // Noted before the decision below, so a declined button appears in the list as well.
        events.append(
            QStringLiteral("%1 %2 flags %3").arg(QLatin1String(kind)).arg(event->button()).arg(event->flags()));
        event->setAccepted(event->button() != 7);
    }
};

// Builds the bytes as the kernel's joystick driver hands them out: one js_event of 8 bytes. The
// time is the same in all records, as no test looks at it.
QByteArray record(quint8 type, quint8 number, qint16 value)
{
    js_event event{};
    event.time = 1000;
    event.type = type;
    event.number = number;
    event.value = value;
    return QByteArray(reinterpret_cast<const char*>(&event), int(sizeof(event)));
}

} // namespace

class TestJoyStick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scriptedReachesTheActiveWindow();
    void eventsKeepTheirHandlersVerdict_data();
    void eventsKeepTheirHandlersVerdict();
    void axisValuesAreBounded();
    void nothingWithoutActiveWindow();
    void deviceRecordsBecomeEvents();
    void noDeviceNothingHappens();

private:
    std::unique_ptr<JoyStickWindow> m_window;
};

void TestJoyStick::init()
{
    m_window.reset(new JoyStickWindow);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Activation depends on the window system and may come late; a source used before it would
    // find no window to post to.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_window.get()));
}

void TestJoyStick::cleanup()
{
    m_window.reset();
}

void TestJoyStick::scriptedReachesTheActiveWindow()
{
    tq::ScriptedJoyStick joyStick;
    QVERIFY(joyStick.pressButton(3, QJoyStickButtonEvent::InitialState));
    QVERIFY(joyStick.moveAxis(1, -400));
    // Directions are combined as flags; Up and Left together give the 9 expected below.
    QVERIFY(joyStick.moveHat(0, QJoyStickHatMotionEvent::Up | QJoyStickHatMotionEvent::Left));
    QVERIFY(joyStick.moveBall(0, 5, -2));
    QVERIFY(joyStick.releaseButton(3));
    // Posted: nothing arrives inside the call.
    QVERIFY(m_window->events.isEmpty());
    QTRY_COMPARE(m_window->events, QStringList({ "press 3 flags 1", "axis 1 -400", "hat 0 9", "ball 0 5 -2",
                                                 "release 3 flags 0" }));
}

void TestJoyStick::eventsKeepTheirHandlersVerdict_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("used") << 2 << true;
    QTest::newRow("declined") << 7 << false;
}

void TestJoyStick::eventsKeepTheirHandlersVerdict()
{
    QFETCH(int, button);
    QFETCH(bool, accepted);
    QJoyStickButtonPressEvent press(0, button);
    // Recognised as the window's own event whatever the handler decided.
    QVERIFY(QApplication::sendEvent(m_window.get(), &press));
    QCOMPARE(press.isAccepted(), accepted);
    QCOMPARE(m_window->events, QStringList({ QStringLiteral("press %1 flags 0").arg(button) }));
}

void TestJoyStick::axisValuesAreBounded()
{
    // The range is the same on both sides: the lower end is -32767, not the -32768 a 16-bit value
    // could hold.
    QCOMPARE(QJoyStickAxisMotionEvent(0, 0, 40000).value(), 32767);
    QCOMPARE(QJoyStickAxisMotionEvent(0, 0, -40000).value(), -32767);
    // Press and release need types of their own, and in the range Qt leaves to applications, or
    // they could be taken for each other or for one of Qt's events.
    QVERIFY(QJoyStickButtonPressEvent::eventType() != QJoyStickButtonReleaseEvent::eventType());
    QVERIFY(QJoyStickButtonPressEvent::eventType() >= QEvent::User);
}

void TestJoyStick::nothingWithoutActiveWindow()
{
    m_window.reset();
    QTRY_VERIFY(!QApplication::activeWindow());
    tq::ScriptedJoyStick joyStick;
    // The result tells the caller that there was no window to take the event.
    QVERIFY(!joyStick.pressButton(0));
    QVERIFY(!joyStick.moveAxis(0, 100));
}

// A named pipe stands in for the device: the source reads it as it reads
// /dev/input/js0.
void TestJoyStick::deviceRecordsBecomeEvents()
{
    const QString path = orvanetest::TestEnvironment::current()->root() + "/js0";
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    tq::LinuxJoyStick joyStick(path, 1);
    QVERIFY(joyStick.open());
    // The source must be open first: opening a pipe for writing blocks until someone has it open
    // for reading.
    const int device = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    QVERIFY(device >= 0);

    // The state at opening: button 2 held, button 4 not, the stick centred.
    QByteArray reports = record(JS_EVENT_BUTTON | JS_EVENT_INIT, 2, 1) + record(JS_EVENT_BUTTON | JS_EVENT_INIT, 4, 0) +
                         record(JS_EVENT_AXIS | JS_EVENT_INIT, 0, 0);
    // Then the user: button 5 down, the stick left, button 5 up; the last
    // record arrives in two pieces.
    reports += record(JS_EVENT_BUTTON, 5, 1) + record(JS_EVENT_AXIS, 0, -1200);
    const QByteArray last = record(JS_EVENT_BUTTON, 5, 0);
    // Only 3 of the 8 bytes go out with the first write. The source has to keep them until the
    // rest arrives.
    reports += last.left(3);
    QCOMPARE(::write(device, reports.constData(), size_t(reports.size())), ssize_t(reports.size()));
    // Of the three opening records only the held button gives an event, marked with flags 1; the
    // released button and the centred axis tell nothing new. The unfinished record must not show
    // up yet.
    QTRY_COMPARE(m_window->events, QStringList({ "press 2 flags 1", "press 5 flags 0", "axis 0 -1200" }));
    // The other 5 bytes complete the record, which gives exactly one more event.
    QCOMPARE(::write(device, last.constData() + 3, size_t(last.size() - 3)), ssize_t(last.size() - 3));
    QTRY_COMPARE(m_window->events.size(), 4);
    QCOMPARE(m_window->events.last(), QStringLiteral("release 5 flags 0"));

    // The device goes away: the source closes and stays quiet.
    ::close(device);
    // With its only writer closed the pipe reports its end, and the source closes without being
    // told to.
    QTRY_VERIFY(!joyStick.isOpen());
}

void TestJoyStick::noDeviceNothingHappens()
{
    tq::LinuxJoyStick joyStick(orvanetest::TestEnvironment::current()->root() + "/no-such-js");
    QVERIFY(!joyStick.open());
    QVERIFY(!joyStick.isOpen());
    // Closing a source that never opened must do nothing, and the wait gives a stray event time to
    // appear.
    joyStick.close();
    QTest::qWait(20);
    QVERIFY(m_window->events.isEmpty());
}

ORVANE_TEST_MAIN(TestJoyStick)
#include "tst_joystick.moc"
