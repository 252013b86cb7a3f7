#pragma once

#include "MediaFileInfo.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace tq {

// The camera's answer to a media-list read: a JSON object
//   {"capacity": <bytes>, "files": [{"name": "...", "size": <bytes>, "system": <bool>}, ...]}
// The answer comes from the camera, so it is read bounded and checked whole:
// at most kMaxAnswerBytes, kMaxFiles files, names of 1 to kMaxNameChars
// characters, sizes and the capacity whole numbers of 0 to 2^32 - 1. A
// malformed answer, one in which an object names a key twice among them
// (tq::JsonText), is refused whole (nothing of it is taken). The names are
// taken as the camera gives them: whoever turns one into a path checks it.
class MediaListAnswer
{
public:
    static constexpr int kMaxAnswerBytes = 1024 * 1024;
    static constexpr int kMaxFiles = 1000;
    static constexpr int kMaxNameChars = 1024;

    // True with the files and capacity filled; false with the reason in
    // *problem and the outputs untouched.
    static bool parse(const QByteArray& answer, MediaFileInfoList* files, quint32* capacity, QString* problem);

private:
    static bool toSize(const QJsonValue& value, quint32* size);
};

} // namespace tq
