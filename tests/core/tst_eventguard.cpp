/*
 * Sends events through TqApplication::notify and checks the result for handlers that throw, for
 * focus changes, for file-open requests and for application activation. Thrower notes the type of
 * each event before it throws or passes the event on, which lets a test tell a delivered event
 * from one stopped on the way. The tests share the application object made in runTestProgram, with
 * its user and its list of edit objects, so they measure from what they find there.
 */
#include "appsettings/ClipManager.h"
#include "basis/ExceptionQt.h"
#include "basis/tqmException.h"
#include "guitools/UserManager.h"
#include "app/TqApplication.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QFileOpenEvent>
#include <QLineEdit>
#include <QMainWindow>

#include <stdexcept>

namespace {

// The values travel as int through the data table. eInt has no case in Thrower::event and ends in
// its default branch, which throws a plain int.
enum EThrow { eExceptionQt, eCString, eTqm, eTqException, eStd, eQObject, eInt };

// One above QEvent::User, so that a test can send QEvent::User itself as an ordinary event that
// does not throw.
const QEvent::Type kThrowEvent = QEvent::Type(QEvent::User + 1);

// A widget whose handler throws what it is told to.
class Thrower : public QWidget
{
public:
    int what = eStd;
    // Filled before the throw, so an event whose handler throws is listed too.
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent* e) override
    {
        seen.append(e->type());
        if (e->type() != kThrowEvent)
            return QWidget::event(e);
        // A non-const array, so the throw carries a char* and not the const char* a literal would
        // give. It is static because only the pointer is thrown, and the text must outlive this
        // call.
        static char text[] = "c string";
        switch (what) {
        case eExceptionQt: throw tq::ExceptionQt(QStringLiteral("qt glue failed"));
        case eCString: throw text;
        case eTqm: throw tqmException("storage gone");
        case eTqException: throw tq::Exception(QStringLiteral("library failed"));
        case eStd: throw std::runtime_error("abc");
        // Thrown by value although QObject cannot be copied: the temporary is built directly as
        // the exception object.
        case eQObject: throw QObject();
        default: throw 42;
        }
    }
};

// A window with a menu handler of its own.
class HandlerWindow : public QMainWindow, public tq::MenuHandler
{
public:
    // QMainWindow is the first base and so is already constructed when MenuHandler receives the
    // pointers to this window.
    HandlerWindow() : tq::MenuHandler(this, this, nullptr, nullptr) {}
};

// The cast is unchecked. It holds because runTestProgram creates a TqApplication before the tests
// run.
TqApplication* app()
{
    return static_cast<TqApplication*>(QCoreApplication::instance());
}

} // namespace

class TestEventGuard : public QObject
{
    Q_OBJECT

private slots:
    void exceptionsAreLoggedAndSwallowed_data();
    void exceptionsAreLoggedAndSwallowed();
    void focusGoesToNearestMenuHandler();
    void fileOpenOpensClipAndIsDelivered();
    void applicationActivateIsSwallowed();
};

// Each row pairs a thrown kind with the complete log line expected for it. tq::Exception is the
// one kind marked [X], and the int, which carries no text, gets the line that ends in an
// exclamation mark.
void TestEventGuard::exceptionsAreLoggedAndSwallowed_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("line");
    const QString prefix = QStringLiteral("TqApplication::notify - Unexpected error: ");
    QTest::newRow("tq::ExceptionQt") << int(eExceptionQt) << "[E] " + prefix + "qt glue failed";
    QTest::newRow("C string") << int(eCString) << "[E] " + prefix + "c string";
    QTest::newRow("tqmException") << int(eTqm) << "[E] " + prefix + "storage gone";
    QTest::newRow("tq::Exception") << int(eTqException) << "[X] " + prefix + "library failed";
    QTest::newRow("std::exception") << int(eStd) << "[E] " + prefix + "abc";
    QTest::newRow("QObject") << int(eQObject) << "[E] " + prefix + "QObject";
    QTest::newRow("anything else") << int(eInt) << "[E] TqApplication::notify - Unexpected error!";
}

void TestEventGuard::exceptionsAreLoggedAndSwallowed()
{
    QFETCH(int, what);
    QFETCH(QString, line);
    orvanetest::LogCapture log(3);
    Thrower thrower;
    thrower.what = what;
    QEvent event(kThrowEvent);
    // sendEvent hands back the result of notify: false here, for an event whose handler threw. An
    // exception that got past notify would leave this call and the test.
    QCOMPARE(QCoreApplication::sendEvent(&thrower, &event), false);
    // The whole list is compared, so a second line fails as well. For eStd the one line is "[E]
    // TqApplication::notify - Unexpected error: abc".
    QCOMPARE(log.lines(), QStringList{ line });

    // The next event is delivered as usual.
    QEvent next(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &next);
    QCOMPARE(thrower.seen.last(), QEvent::User);
}

void TestEventGuard::focusGoesToNearestMenuHandler()
{
    HandlerWindow window;
    auto* inner = new QWidget(&window);
    auto* edit = new QLineEdit(inner);
    QFocusEvent focusIn(QEvent::FocusIn);
    // Sent directly, so no window has to be shown or hold the real focus. The search for a handler
    // has to pass over inner, which has none, to reach the window.
    QCoreApplication::sendEvent(edit, &focusIn);
    QCOMPARE(window.activeEditObjects(), QList<QObject*>{ edit });
    QCOMPARE(window.activeEditEvents(), QList<int>{ int(QEvent::FocusIn) });

    // The window itself is no ancestor of itself: its own focus goes to the
    // application's handler, as does any widget without a handler above it.
    const int before = app()->activeEditObjects().size();
    QLineEdit alone;
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&alone, &focusOut);
    QCoreApplication::sendEvent(&window, &focusIn);
    // Entries older than this part of the test are cut off by mid(before); the two left must stand
    // in the order of the sends above.
    QCOMPARE(app()->activeEditObjects().mid(before), (QList<QObject*>{ &alone, &window }));
    // Still the single entry from the line edit, so the window's own focus event was not added to
    // its list.
    QCOMPARE(window.activeEditObjects().size(), 1);
}

void TestEventGuard::fileOpenOpensClipAndIsDelivered()
{
    orvanetest::LogCapture log(1);
    const QString clip = orvanetest::TestEnvironment::current()->root() + "/door.tvc";
    QFile file(clip);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Thrower receiver;
    QFileOpenEvent event(clip);
    // Clips are the User's (Open Clip File): a Guest is handed none.
    tq::UserManager* users = app()->users();
    const tq::EUserID before = users->authenticatedUserID();
    users->setUserID(tq::eGuest);
    // The same event goes out twice, first as Guest and then as User, so the user level alone
    // makes the difference in the recent clips.
    QCoreApplication::sendEvent(&receiver, &event);
    QVERIFY(!tq::ClipManager::recentClips().contains(qMakePair(clip, tq::ENodeType(1))));
    users->setUserID(tq::eUser);
    QCoreApplication::sendEvent(&receiver, &event);
    // Put back ahead of the remaining checks: a failing check returns at once, and the other tests
    // use the same application.
    users->setUserID(before);
    QVERIFY(log.lines().contains("[D] TqApplication::notify - open file: " + clip));
    QVERIFY(tq::ClipManager::recentClips().contains(qMakePair(clip, tq::ENodeType(1))));
    // Opening the clip does not use the event up; the receiver still gets it.
    QCOMPARE(receiver.seen.last(), QEvent::FileOpen);
}

void TestEventGuard::applicationActivateIsSwallowed()
{
    Thrower receiver;
    QEvent event(QEvent::ApplicationActivate);
    // notify is called directly: it reports the event as handled, while the receiver's list shows
    // that it never arrived.
    QCOMPARE(app()->notify(&receiver, &event), true);
    QVERIFY(!receiver.seen.contains(QEvent::ApplicationActivate));
}

// The environment is created first and so destroyed last, after the application. The organization
// and application names are set before the constructor of TqApplication runs.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TqApplication application(argc, argv);
    orvanetest::setUpApplication(application);
    TestEventGuard test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_eventguard.moc"
