/*
 * Turns the bytes a camera sends for its media list into file entries and a capacity. Checks run
 * from the outside in: length, JSON syntax, root object, capacity, then the entries one by one.
 * The first that fails ends the parse through one lambda, which records the reason if the caller
 * wants it. Results gather in locals and are copied out after the last entry has passed.
 */
#include "devicedriverkit/MediaListAnswer.h"

#include "basis/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tq {

bool MediaListAnswer::toSize(const QJsonValue& value, quint32* size)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // NaN makes both comparisons false, so the negated test refuses it too. The range is settled
    // before the cast because converting a double outside the range of quint32 is undefined. 1.5
    // fails since its floor is 1.
    if (!(number >= 0.0 && number <= 4294967295.0) || std::floor(number) != number)
        return false;
    *size = quint32(number);
    return true;
}

bool MediaListAnswer::parse(const QByteArray& answer, MediaFileInfoList* files, quint32* capacity, QString* problem)
{
    auto refuse = [problem](const QString& reason) {
        if (problem)
            *problem = reason;
        return false;
    };
    if (answer.size() > kMaxAnswerBytes)
        return refuse(QStringLiteral("answer of %1 bytes is too long").arg(answer.size()));
    QJsonDocument document;
    QString unreadable;
    if (!JsonText::read(answer, &document, &unreadable))
        return refuse(QStringLiteral("answer is not readable JSON: %1").arg(unreadable));
    if (!document.isObject())
        return refuse(QStringLiteral("answer is not a JSON object"));
    const QJsonObject root = document.object();
    quint32 room = 0;
    if (!toSize(root.value(QStringLiteral("capacity")), &room))
        return refuse(QStringLiteral("capacity missing or out of range"));
    const QJsonValue list = root.value(QStringLiteral("files"));
    if (!list.isArray())
        return refuse(QStringLiteral("file list missing"));
    const QJsonArray entries = list.toArray();
    if (entries.size() > kMaxFiles)
        return refuse(QStringLiteral("%1 files, more than %2").arg(entries.size()).arg(kMaxFiles));
    MediaFileInfoList taken;
    for (int i = 0; i < entries.size(); ++i) {
        // toObject gives an empty object for an entry of another type, which the name check then
        // refuses.
        const QJsonObject entry = entries.at(i).toObject();
        MediaFileInfo file;
        const QJsonValue name = entry.value(QStringLiteral("name"));
        const QJsonValue system = entry.value(QStringLiteral("system"));
        file.fileName = name.toString();
        if (!name.isString() || file.fileName.isEmpty() || file.fileName.size() > kMaxNameChars)
            return refuse(QStringLiteral("file %1: name missing or too long").arg(i + 1));
        if (!toSize(entry.value(QStringLiteral("size")), &file.size))
            return refuse(QStringLiteral("file %1: size missing or out of range").arg(i + 1));
        // An absent flag reads as undefined and becomes false below; null or a number is refused.
        if (!system.isBool() && !system.isUndefined())
            return refuse(QStringLiteral("file %1: system flag is not a truth value").arg(i + 1));
        file.system = system.toBool();
        taken.append(file);
    }
    *files = taken;
    *capacity = room;
    return true;
}

} // namespace tq
