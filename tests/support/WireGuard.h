#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace orvanetest {

// Fails the running test on a broken wire: Qt's "No such slot" and "No such
// signal" warnings of a connection by name, and the log lines of the menu
// handler and the window when a menu, a button or a relay names a slot that
// no receiver has ("no method", "no slot"). Such a wire does nothing, and
// nothing else would notice it. A warning outside a test function (while
// the test object is made or after the last function) fails the program.
class WireGuard
{
public:
    // Installs the guard over Qt Test's own message handler: between
    // QTest::qInit and QTest::qRun (runTests does it).
    static void install();
    static void uninstall();

    // True for a warning that tells of a broken wire.
    static bool isBrokenWire(const QString& message);

    // The broken wires reported outside any test function so far.
    static QStringList reportedOutsideTests();

    // A test that breaks a wire on purpose (to see that it is logged) names
    // the warning it expects while this lives: a warning containing text is
    // not a failure then.
    class Expected
    {
    public:
        explicit Expected(const QString& text);
        ~Expected();

    private:
        Expected(const Expected&) = delete;
        Expected& operator=(const Expected&) = delete;
        QString m_text;
    };
};

// QTest::qExec with the wire guard: runs the test object's functions and
// returns Qt Test's exit code, or 1 when a broken wire was reported outside
// the test functions.
int runTests(QObject* testObject, int argc, char** argv);

} // namespace orvanetest
