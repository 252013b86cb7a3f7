// Fuzz target: a camera's media-list answer (tq::MediaListAnswer::parse) and
// the check that lets a media name become a path in a sound folder
// (tq::SoundFileNames::isPlainFileName).
// What must hold for any input: no crash, no sanitizer finding; a refusal
// takes nothing; what is read keeps the bounds, written back as an answer
// reads as the same list; and every name the check lets through, put after
// a folder, names a file directly inside that folder.

#include "FuzzSupport.h"

#include "devicedriverkit/MediaListAnswer.h"
#include "doorstation/SoundFileNames.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using tq::MediaFileInfoList;
using tq::MediaListAnswer;

namespace {

QByteArray answerOf(const MediaFileInfoList& files, quint32 capacity)
{
    QJsonArray list;
    for (const tq::MediaFileInfo& file : files)
        list.append(QJsonObject{ { "name", file.fileName }, { "size", double(file.size) }, { "system", file.system } });
    return QJsonDocument(QJsonObject{ { "capacity", double(capacity) }, { "files", list } }).toJson();
}

void checkPath(const QString& name)
{
    if (!tq::SoundFileNames::isPlainFileName(name))
        return;
    const QString folder = QStringLiteral("/sounds/10_17_3_21");
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    if (QFileInfo(path).path() != folder || QFileInfo(path).fileName() != name)
        orvanefuzz::fail("medialist", QStringLiteral("a name accepted as plain leaves its folder: ")
                                          + tq::SoundFileNames::escaped(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray answer = orvanefuzz::bytes(data, size);
    MediaFileInfoList files;
    quint32 capacity = 7;
    QString problem;
    if (!MediaListAnswer::parse(answer, &files, &capacity, &problem)) {
        if (!files.isEmpty() || capacity != 7 || problem.isEmpty())
            orvanefuzz::fail("medialist", QStringLiteral("a refused answer changed the outputs"));
        return 0;
    }
    if (files.size() > MediaListAnswer::kMaxFiles)
        orvanefuzz::fail("medialist", QStringLiteral("more files than allowed"));
    for (const tq::MediaFileInfo& file : files) {
        if (file.fileName.isEmpty() || file.fileName.size() > MediaListAnswer::kMaxNameChars)
            orvanefuzz::fail("medialist", QStringLiteral("a name out of bounds was taken"));
        checkPath(file.fileName);
    }
    MediaFileInfoList again;
    quint32 capacityAgain = 0;
    if (!MediaListAnswer::parse(answerOf(files, capacity), &again, &capacityAgain, &problem) || again != files
        || capacityAgain != capacity)
        orvanefuzz::fail("medialist", QStringLiteral("written back, the answer reads differently: ") + problem);
    return 0;
}
