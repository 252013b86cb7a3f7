#pragma once

#include <QList>
#include <QString>

namespace tq {

// One media file of a camera as its media list names it. System files are
// the camera's own; the others were put there by a user.
struct MediaFileInfo
{
    QString fileName;
    quint32 size = 0;
    bool system = false;

    bool operator==(const MediaFileInfo& other) const
    {
        return fileName == other.fileName && size == other.size && system == other.system;
    }
};

typedef QList<MediaFileInfo> MediaFileInfoList;

} // namespace tq
