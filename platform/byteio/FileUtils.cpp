#include "byteio/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tq {

namespace {

QString xdgFolder(const char* variable, const QString& fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // Relative paths in these variables are ignored, as the XDG rules say.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallbackBelowHome);
}

} // namespace

QString FileUtils::userLogDir()
{
    // Qt names no state folder; the XDG rule is applied here.
    return xdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString FileUtils::userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FileUtils::userDesktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString FileUtils::userPictures()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString FileUtils::userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString FileUtils::userCacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString FileUtils::applicationDir()
{
    const QString overridden = qEnvironmentVariable("ORVANE_APPLICATION_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString FileUtils::programFolder(const QString& base)
{
    QString organisation = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    if (organisation.isEmpty())
        organisation = QStringLiteral("Velmora");
    if (application.isEmpty())
        application = QStringLiteral("Orvane");
    return base + QLatin1Char('/') + organisation + QLatin1Char('/') + application;
}

bool FileUtils::erase(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace tq
