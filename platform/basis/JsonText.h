#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace tq {

// Reads JSON text that comes from outside the program (a camera's answer, a
// file a camera or a user wrote). Text in which one object names a key twice
// is refused before Qt's reader sees it: Qt 5.15 keeps the later value of
// such a key and leaks the earlier one when it is an object or a list, so a
// camera sending such answers again and again would make the program grow.
// Keys count as the same when they are after their escapes are resolved
// ("a" and "\u0061"); the same key in different objects is fine.
class JsonText
{
public:
    // The document of the text; false, with the reason in *problem, for text
    // that is not JSON or in which an object names a key twice.
    static bool read(const QByteArray& text, QJsonDocument* document, QString* problem);
    // The same for a file whose size alone does not bound its cost: Qt's
    // reader spends time and memory per value (some microseconds and a
    // hundred bytes and more each), so text of more than maxValues values
    // (objects, lists, numbers, texts, ...) is refused before it reads it.
    static bool read(const QByteArray& text, QJsonDocument* document, QString* problem, qint64 maxValues);

    // Whether read() with maxValues takes the text as far as its keys and
    // its count of values go (false, the reason in *problem, as read() gives
    // it), without Qt's reader: for text the program wrote itself from a
    // document it still holds, which that reader would only give back.
    static bool withinValues(const QByteArray& text, qint64 maxValues, QString* problem);

    // True when an object of the text names a key twice. One pass over the
    // bytes, each object's keys sorted once when it closes, no copy of a key
    // without escapes; text that is not JSON gives an answer of no meaning
    // (Qt's reader refuses it anyway).
    static bool repeatsAKey(const QByteArray& text);

private:
    // repeatsAKey, and the values of the text in *values: each counted once,
    // an empty object or list twice. Stops once more than maxValues are
    // counted (unless it is negative).
    static bool scan(const QByteArray& text, qint64* values, qint64 maxValues);
};

} // namespace tq
