/*
 * Sets up one process-wide test environment and Qt application that the fuzz targets share, and
 * gives them input copies, input files and a fixed key. startApplication comes first, since
 * writeInput goes through the environment it stores. Failures here end in fail, as the targets'
 * own do.
 */
#include "FuzzSupport.h"

#include "LogQt.h"
#include "basis/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace orvanefuzz {

namespace {

orvanetest::TestEnvironment* s_environment = nullptr;

} // namespace

void startApplication(bool widgets)
{
    // The first call decides: a later one returns here, whatever its widgets value.
    if (QCoreApplication::instance())
        return;
    // Kept until the process ends: libFuzzer leaves through exit().
    static orvanetest::TestEnvironment environment;
    s_environment = &environment;
    // Qt keeps references to argc and argv, so they must live as long as the application.
    static int argc = 1;
    static char name[] = "orvane-fuzz";
    static char* argv[] = { name, nullptr };
    QCoreApplication* app = widgets ? new QApplication(argc, argv) : new QCoreApplication(argc, argv);
    orvanetest::setUpApplication(*app);
    tq::LogQt::instance().setLevel(tq::LogQt::Debug);
    tq::LogQt::instance().setSink([](int, const QString&) {});
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

QString writeInput(const QString& name, const QByteArray& content)
{
    if (!s_environment)
        fail("support", QStringLiteral("startApplication was not called"));
    return s_environment->writeFile(name, content);
}

void installFixedSecretKey()
{
    const QString path = tq::SecretStore::keyFilePath();
    // Opening a QFile creates no missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // 32 bytes, from 0x40 up to 0x40 + 31 = 0x5F, the same in every run.
    QByteArray key(32, '\0');
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(0x40 + i);
    // The user's alone, or the program takes no key from it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(key) != key.size())
        fail("support", QStringLiteral("cannot write the secret key ") + path);
}

void fail(const char* target, const QString& what)
{
    std::fprintf(stderr, "fuzz_%s: %s\n", target, qPrintable(what));
    // abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace orvanefuzz
