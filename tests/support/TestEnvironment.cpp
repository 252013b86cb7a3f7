/*
 * Redirects the process to per-user folders under one temporary folder by setting environment
 * variables, and gives tests access to that folder. The constructor does this before Qt or the
 * program looks the folders up, and s_current then points to the object until its destructor runs.
 * setUpApplication() works on the application made afterwards, whose names become part of the
 * settings and data paths.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/MetaTypes.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace orvanetest {

namespace {

// Not owned: the environment object belongs to whoever created it.
TestEnvironment* s_current = nullptr;

void setPath(const char* variable, const QString& path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

TestEnvironment::TestEnvironment()
{
    if (!m_dir.isValid())
        qFatal("cannot create the test's temporary folder");
    const QString root = m_dir.path();
    setPath("HOME", root + QStringLiteral("/home"));
    setPath("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
    setPath("XDG_DATA_HOME", root + QStringLiteral("/data"));
    setPath("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    setPath("XDG_STATE_HOME", root + QStringLiteral("/state"));
    setPath("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks its
    // permissions.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(root + QStringLiteral("/home/Desktop"));
    // Drops search folders set by the calling session, so lookups fall back to the standard ones.
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_CONFIG_DIRS");
    // A platform chosen by the caller is kept, for instance to watch a test on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    s_current = this;
}

QString TestEnvironment::shippedFile(const QString& relativePath)
{
    const QString program = qEnvironmentVariable("ORVANE_BINARY");
    if (program.isEmpty())
        return QString();
    const QString path = QFileInfo(program).absolutePath() + QLatin1Char('/') + relativePath;
    return QFileInfo::exists(path) ? path : QString();
}

TestEnvironment::~TestEnvironment()
{
    s_current = nullptr;
}

QString TestEnvironment::root() const
{
    return m_dir.path();
}

QString TestEnvironment::writeFile(const QString& name, const QByteArray& content) const
{
    const QString path = root() + QLatin1Char('/') + name;
    QFile file(path);
    // A short write counts as a failure too, so a test cannot go on with part of its content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

TestEnvironment* TestEnvironment::current()
{
    return s_current;
}

void setUpApplication(QCoreApplication& app)
{
    app.setOrganizationName(QStringLiteral("Velmora"));
    app.setOrganizationDomain(QStringLiteral("velmora.example"));
    app.setApplicationName(QStringLiteral("Orvane"));
    tq::registerMetaTypes();
}

} // namespace orvanetest
