#include "byteio/FileUtils.h"

#include "byteio/DiskWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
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

bool FileUtils::writePrivately(const QString& path, const QByteArray& bytes, QString* error, bool privateFolder)
{
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString folder = QFileInfo(path).absolutePath();
    const bool made = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)
        || ((made || privateFolder) && !QFile::setPermissions(folder, own | QFileDevice::ExeOwner))) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1 its owner's").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // A save another instance makes just now ends first (it may hold the
    // lock a moment); a lock that stays is left to the next start.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(2000);
    // QSaveFile writes to the file a symbolic link names: a link in the
    // file's place is replaced by the file instead, so that nothing outside
    // is overwritten or made this owner's.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("cannot remove the link in the place of %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile file(path);
    // The temporary file is its owner's before anything is written into it;
    // the rename keeps that.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(own)
        && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    if (written)
        DiskWrites::written(path);
    return written;
}

} // namespace tq
