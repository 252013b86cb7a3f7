/*
 * Writes a byte array in three steps: clear or refuse what stands at the path, fill a temporary
 * file, then move it into place. Each failure ends the call through refuse().
 */
#include "doorstation/SoundFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tq {

bool SoundFileWriter::write(const QString& path, const QByteArray& bytes, QString* problem)
{
    auto refuse = [problem](const QString& reason) {
        if (problem)
            *problem = reason;
        return false;
    };
    const QFileInfo target(path);
    // Tested before exists(), which follows links and would report a dangling one as missing.
    if (target.isSymLink()) {
        if (!QFile::remove(path))
            return refuse(QStringLiteral("could not remove the link in its place"));
    } else if (target.exists() && !target.isFile()) {
        return refuse(QStringLiteral("the path is not a regular file"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refuse(QStringLiteral("could not open the file for writing: ") + file.errorString());
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return refuse(QStringLiteral("could not write the file: ") + file.errorString());
    }
    // The new content appears under the path only here; until then an old file stays untouched.
    if (!file.commit())
        return refuse(QStringLiteral("could not write the file: ") + file.errorString());
    return true;
}

} // namespace tq
