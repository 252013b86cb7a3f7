#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "TestPrograms.h"
#include "WireGuard.h"

namespace orvanetest {

// Points every per-user folder (home, settings, data, cache, log, desktop)
// at a fresh temporary folder of this test program, so that no test touches
// the real home folder or another test's files. Must be created before the
// QApplication.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const;
    // Writes a file of that name into the test program's folder and returns
    // its path; a file that cannot be written ends the test program.
    QString writeFile(const QString& name, const QByteArray& content) const;

    static TestEnvironment* current();
    // A file of the folders the build puts beside the program (StyleSheets,
    // Sounds, Manuals), as the built program (ORVANE_BINARY) has it; empty
    // when there is none. Found without the test's source path, which the
    // compiler cache may have made relative.
    static QString shippedFile(const QString& relativePath);

private:
    QTemporaryDir m_dir;
};

// Sets organisation and application name as the program does and registers
// the signature type names.
void setUpApplication(QCoreApplication& app);

} // namespace orvanetest

// Entry point of a test program: a headless QApplication over redirected
// per-user folders, with the wire guard. Registered as this file's program of its folder's test
// executable (TestPrograms.h).
#define ORVANE_TEST_MAIN(TestObject)                                    \
    static int orvaneRunTest(int argc, char** argv)                      \
    {                                                                    \
        orvanetest::TestEnvironment environment;                         \
        QApplication app(argc, argv);                                    \
        orvanetest::setUpApplication(app);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                         \
        TestObject test;                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return orvanetest::runTests(&test, argc, argv);                  \
    }                                                                    \
    ORVANE_TEST_PROGRAM(orvaneRunTest)
