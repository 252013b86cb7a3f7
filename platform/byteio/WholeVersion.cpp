#include "byteio/WholeVersion.h"

#include "byteio/DiskWrites.h"
#include "byteio/FileUtils.h"
#include "os/HardLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

namespace tq {

const char WholeVersion::kEnding[] = ".whole";

namespace {

// The file a path names, through a symbolic link (the path itself where
// nothing stands there or the link leads nowhere).
QString namedFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isSymLink())
        return file;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? file : target;
}

QByteArray wholeContentOf(const QString& path, bool* exists = nullptr)
{
    QFile file(path);
    const bool open = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (exists)
        *exists = open;
    return open ? file.readAll() : QByteArray();
}

} // namespace

QString WholeVersion::linkBeside(const QString& existing, const QString& name, int* error)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray temporary = QFile::encodeName(name) + FileUtils::kUnfinishedSave;
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        *error = HardLinks::instance()->link(QFile::encodeName(existing), temporary);
        if (*error == 0)
            return QFile::decodeName(temporary);
        if (*error != EEXIST)
            return QString();
    }
    return QString();
}

namespace {

// Gives the file at existing the name target, replacing what stands there,
// by a second name renamed over it. 0, or the system's error.
int linkOver(const QString& existing, const QString& nameBeside, const QString& target)
{
    int error = 0;
    const QString temporary = WholeVersion::linkBeside(existing, nameBeside, &error);
    if (temporary.isEmpty())
        return error ? error : EEXIST;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        error = errno;
        QFile::remove(temporary);
        return error;
    }
    return 0;
}

} // namespace

QString WholeVersion::keptPath(const QString& file)
{
    return file + QLatin1String(kEnding);
}

bool WholeVersion::keep(const QString& file, QString* error)
{
    const QString source = namedFile(file);
    if (!QFileInfo(source).isFile()) {
        if (error)
            *error = QStringLiteral("%1 is no file").arg(QDir::toNativeSeparators(file));
        return false;
    }
    const QString kept = keptPath(file);
    const int refused = linkOver(source, file, kept);
    // A second name of the file just written: no moment of its own for a
    // kill (the file is whole under its own name already).
    if (refused == 0)
        return true;
    // No links here (or the file the link names is on another disk): a copy.
    QString problem;
    if (FileUtils::writePrivately(kept, wholeContentOf(source), &problem))
        return true;
    if (error)
        *error = QStringLiteral("%1 (a link: %2)").arg(problem, qt_error_string(refused));
    return false;
}

bool WholeVersion::kept(const QString& file, QByteArray* bytes)
{
    bool exists = false;
    *bytes = wholeContentOf(keptPath(file), &exists);
    return exists;
}

WholeVersion::Finding WholeVersion::judge(const QByteArray& bytes, bool exists, const QByteArray& kept)
{
    if (!exists)
        return eMissing;
    if (bytes == kept)
        return eSame;
    if (bytes.isEmpty() || bytes.endsWith('\0'))
        return eCutShort;
    return kept.startsWith(bytes) ? eCutShort : eWrittenElse;
}

WholeVersion::Finding WholeVersion::judge(const QString& file)
{
    QByteArray whole;
    if (!kept(file, &whole))
        return eNoneKept;
    bool exists = false;
    const QByteArray bytes = wholeContentOf(namedFile(file), &exists);
    return judge(bytes, exists, whole);
}

bool WholeVersion::takeBack(const QString& file, QString* error)
{
    const QString kept = keptPath(file);
    const QString target = namedFile(file);
    // A link of the kept version renamed over the file: no new room. The
    // file a symbolic link names may be on another disk: written there.
    if (target == file && linkOver(kept, file, file) == 0) {
        DiskWrites::written(file);
        return true;
    }
    QByteArray whole;
    if (!WholeVersion::kept(file, &whole)) {
        if (error)
            *error = QStringLiteral("no whole version of it is kept");
        return false;
    }
    QString problem;
    if (FileUtils::writePrivately(target, whole, &problem))
        return true;
    if (error)
        *error = problem;
    return false;
}

} // namespace tq
