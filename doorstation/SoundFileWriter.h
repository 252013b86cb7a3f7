#pragma once

#include <QByteArray>
#include <QString>

namespace tq {

// Writes a sound file that came from a camera into a local sound folder.
// The file is replaced whole (QSaveFile: a failed write keeps the old
// file). QSaveFile writes through a symbolic link, so a link at the path
// is removed first, and a path that is neither missing nor a regular file
// is refused: nothing is ever written outside the folder through a link.
class SoundFileWriter
{
public:
    // False with the reason in *problem when nothing was written.
    static bool write(const QString& path, const QByteArray& bytes, QString* problem);
};

} // namespace tq
