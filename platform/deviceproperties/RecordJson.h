#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tq {

// Reads the fields of one door-station record from the JSON form in which a
// camera (or a simulation file) keeps it. Every field is checked for its
// type; texts must be free of control characters and at most
// kMaxTextLength long, so that data from a camera never forges a log line or
// a second line in a configuration patch. The first problem is kept; a
// record with a problem is malformed and must not be used at all.
class RecordJson
{
public:
    static const int kMaxTextLength = 1024;

    explicit RecordJson(const QJsonObject& object);

    // Each reader leaves *value alone when the field is absent (an optional
    // field keeps its default) and fails when it is present with the wrong
    // type, or absent while required.
    void text(const char* key, QString* value, bool required = false);
    void number(const char* key, long* value, bool required = false);
    void number(const char* key, int* value, bool required = false);
    void flag(const char* key, bool* value);
    void numbers(const char* key, QList<long>* value);
    void texts(const char* key, QStringList* value);
    // The nested object (empty when absent; a non-object is a problem).
    QJsonObject object(const char* key, bool required = false);

    void fail(const QString& problem);
    bool ok() const;
    QString problem() const;
    // ok(); otherwise false and the problem in *problem (when given).
    bool result(QString* problem) const;

    // True for a text a record may hold.
    static bool isPlainText(const QString& text);
    // A map key of the JSON form: a decimal number.
    static bool readKey(const QString& key, long* value);

    // The records of a JSON array (list) or object keyed by decimal numbers
    // (map), in order. A malformed entry is left out and its problem ("entry
    // 2: ...") appended to *problems; the others are kept. A value of the
    // wrong kind gives nothing and one problem.
    template <typename R>
    static QList<R> list(const QJsonValue& value, QStringList* problems)
    {
        QList<R> result;
        if (value.isUndefined() || value.isNull())
            return result;
        if (!value.isArray()) {
            note(problems, QStringLiteral("not a list"));
            return result;
        }
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            R record;
            QString problem = QStringLiteral("not an object");
            if (array.at(i).isObject() && R::fromJson(array.at(i).toObject(), &record, &problem))
                result.append(record);
            else
                note(problems, QStringLiteral("entry %1: %2").arg(i + 1).arg(problem));
        }
        return result;
    }

    template <typename R>
    static QMap<long, R> map(const QJsonValue& value, QStringList* problems)
    {
        QMap<long, R> result;
        if (value.isUndefined() || value.isNull())
            return result;
        if (!value.isObject()) {
            note(problems, QStringLiteral("not a map"));
            return result;
        }
        const QJsonObject object = value.toObject();
        int position = 0;
        for (auto it = object.begin(); it != object.end(); ++it) {
            ++position;
            long key = 0;
            R record;
            QString problem = QStringLiteral("not an object");
            if (!readKey(it.key(), &key))
                note(problems, QStringLiteral("entry %1: the key is not a number").arg(position));
            else if (it.value().isObject() && R::fromJson(it.value().toObject(), &record, &problem))
                result.insert(key, record);
            else
                note(problems, QStringLiteral("entry %1: %2").arg(position).arg(problem));
        }
        return result;
    }

    template <typename R>
    static QJsonArray toArray(const QList<R>& records)
    {
        QJsonArray array;
        for (const R& record : records)
            array.append(record.toJson());
        return array;
    }

    template <typename R>
    static QJsonObject toObject(const QMap<long, R>& records)
    {
        QJsonObject object;
        for (auto it = records.begin(); it != records.end(); ++it)
            object.insert(QString::number(it.key()), it.value().toJson());
        return object;
    }

private:
    // A number a record may hold as a whole number (32 bits).
    static bool isWholeNumber(double number);
    static void note(QStringList* problems, const QString& problem);
    QJsonValue field(const char* key, bool required);

    QJsonObject m_object;
    QString m_problem;
};

} // namespace tq
