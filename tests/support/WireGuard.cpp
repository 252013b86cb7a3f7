#include "support/WireGuard.h"

#include "LogQt.h"
#include "app/TqApplication.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace orvanetest {

namespace {

// Warnings of broken wires that every run meets and that are right as they
// are: a text the warning contains, each with its reason. Keep it short: a
// wire that names a missing slot is mended, not listed here.
const QStringList& expectedEverywhere()
{
    static const QStringList texts{
        // The clip window's File menu lists the Event Explorer, which only
        // the live-view window opens; in a clip window the handler greys it.
        QStringLiteral("no slot openExplorer() for action 24"),
    };
    return texts;
}

struct GuardState
{
    QMutex mutex;
    QtMessageHandler previous = nullptr;
    bool installed = false;
    QStringList expected;
    QStringList outsideTests;
};

GuardState& state()
{
    static GuardState guard;
    return guard;
}

// The windows name the application's slots in their menus (File > Exit,
// Preferences, the recent clips, ...). A test that shows a window without
// the application object leaves those entries unwired on purpose; where the
// application runs, they are wires like any other.
bool applicationSlotWithoutApplication(const QString& message)
{
    if (qobject_cast<TqApplication*>(QCoreApplication::instance()))
        return false;
    static const QRegularExpression named(QStringLiteral("\\bno (?:slot|method) (\\S+\\))"));
    const QRegularExpressionMatch match = named.match(message);
    if (!match.hasMatch())
        return false;
    const QByteArray signature = QMetaObject::normalizedSignature(match.captured(1).toLatin1().constData());
    return TqApplication::staticMetaObject.indexOfSlot(signature.constData()) >= 0;
}

bool expected(const QString& message)
{
    if (applicationSlotWithoutApplication(message))
        return true;
    for (const QString& text : expectedEverywhere()) {
        if (message.contains(text))
            return true;
    }
    QMutexLocker lock(&state().mutex);
    for (const QString& text : state().expected) {
        if (message.contains(text))
            return true;
    }
    return false;
}

void report(const QString& message)
{
    if (expected(message))
        return;
    const QByteArray text = "Broken wire: " + message.toUtf8();
    const bool onMainThread = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (onMainThread && QTest::currentTestFunction()) {
        QTest::qFail(text.constData(), __FILE__, __LINE__);
        return;
    }
    std::fprintf(stderr, "%s\n", text.constData());
    QMutexLocker lock(&state().mutex);
    state().outsideTests.append(message);
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && WireGuard::isBrokenWire(message))
        report(message);
    QtMessageHandler previous;
    {
        QMutexLocker lock(&state().mutex);
        previous = state().previous;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

bool WireGuard::isBrokenWire(const QString& message)
{
    // Qt: "QObject::connect: No such slot Window::zoom()";
    // the menu handler: "MenuHandler::connectAction - no method setPTZMode()",
    // "MenuHandler::connectActions - no slot ... for action 24"; the
    // relays: "... has no slot ...", "... has no method ...".
    static const QRegularExpression wire(
        QStringLiteral("No such (slot|signal)|\\bno (method|slot)\\b"));
    return wire.match(message).hasMatch();
}

void WireGuard::install()
{
    {
        QMutexLocker lock(&state().mutex);
        if (state().installed)
            return;
        state().installed = true;
    }
    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    {
        QMutexLocker lock(&state().mutex);
        state().previous = previous;
    }
    // The log's warnings, whatever its level (Qt's messages reach the log
    // instead of the handler above once the program installs the log's).
    tq::LogQt::instance().setWatcher([](int, const QString& message) {
        if (isBrokenWire(message))
            report(message);
    });
}

void WireGuard::uninstall()
{
    QtMessageHandler previous;
    {
        QMutexLocker lock(&state().mutex);
        if (!state().installed)
            return;
        state().installed = false;
        previous = state().previous;
    }
    tq::LogQt::instance().setWatcher(tq::LogQt::Watcher());
    qInstallMessageHandler(previous);
}

QStringList WireGuard::reportedOutsideTests()
{
    QMutexLocker lock(&state().mutex);
    return state().outsideTests;
}

WireGuard::Expected::Expected(const QString& text)
    : m_text(text)
{
    QMutexLocker lock(&state().mutex);
    state().expected.append(text);
}

WireGuard::Expected::~Expected()
{
    QMutexLocker lock(&state().mutex);
    state().expected.removeOne(m_text);
}

int runTests(QObject* testObject, int argc, char** argv)
{
    QTest::qInit(testObject, argc, argv);
    WireGuard::install();
    int result = QTest::qRun();
    WireGuard::uninstall();
    QTest::qCleanup();
    const QStringList outside = WireGuard::reportedOutsideTests();
    if (!outside.isEmpty() && result == 0) {
        std::fprintf(stderr, "FAIL: %d broken wire(s) outside the test functions\n", int(outside.size()));
        result = 1;
    }
    return result;
}

} // namespace orvanetest
