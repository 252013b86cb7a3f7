/*
 * Reads typed fields out of one JSON object and collects the outcome in a single problem text. The
 * readers fetch their value through field(), which tells an absent field from a present one, then
 * check its type and write the output only if it fits. Failures do not stop the reading: a caller
 * can read all fields in a row and ask result() once at the end. Outputs read before or after a
 * failure may already be filled, so they count only when result() is true.
 */
#include "deviceproperties/RecordJson.h"

namespace tq {

RecordJson::RecordJson(const QJsonObject& object)
    : m_object(object)
{
}

void RecordJson::fail(const QString& problem)
{
    // Later problems are dropped, so the message names the field that failed first in reading
    // order.
    if (m_problem.isEmpty())
        m_problem = problem;
}

bool RecordJson::ok() const
{
    return m_problem.isEmpty();
}

QString RecordJson::problem() const
{
    return m_problem;
}

bool RecordJson::result(QString* problem) const
{
    // On success *problem is left untouched, so a text the caller put there beforehand remains.
    if (!ok() && problem)
        *problem = m_problem;
    return ok();
}

void RecordJson::note(QStringList* problems, const QString& problem)
{
    if (problems)
        problems->append(problem);
}

bool RecordJson::isPlainText(const QString& text)
{
    if (text.size() > kMaxTextLength)
        return false;
    // Tabs and line feeds are control characters and refused as well. The two Unicode separators
    // are tested by themselves because they belong to other categories.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

bool RecordJson::readKey(const QString& key, long* value)
{
    // At most 18 characters keep the number within 64 bits, so the parse below cannot overflow.
    if (key.isEmpty() || key.size() > 18)
        return false;
    // A minus sign counts only in first place and with something after it: "-5" passes, while "-",
    // "+5" and "1-2" are refused.
    for (int i = 0; i < key.size(); ++i) {
        if (!key.at(i).isDigit() && !(i == 0 && key.at(i) == QLatin1Char('-') && key.size() > 1))
            return false;
    }
    bool ok = false;
    const qlonglong parsed = key.toLongLong(&ok);
    if (!ok)
        return false;
    *value = long(parsed);
    return true;
}

bool RecordJson::isWholeNumber(double number)
{
    // The range first: a cast of a number beyond it (or of NaN) is undefined.
    return number >= -2147483648.0 && number <= 2147483647.0 && number == double(qint64(number));
}

QJsonValue RecordJson::field(const char* key, bool required)
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    // A JSON null is not undefined: it counts as present and then fails the type check of the
    // reader.
    if (value.isUndefined() && required)
        fail(QStringLiteral("field \"%1\" missing").arg(QLatin1String(key)));
    return value;
}

void RecordJson::text(const char* key, QString* value, bool required)
{
    const QJsonValue found = field(key, required);
    if (found.isUndefined())
        return;
    if (!found.isString() || !isPlainText(found.toString()))
        fail(QStringLiteral("field \"%1\" is not a plain text").arg(QLatin1String(key)));
    else
        *value = found.toString();
}

void RecordJson::number(const char* key, long* value, bool required)
{
    const QJsonValue found = field(key, required);
    if (found.isUndefined())
        return;
    if (!found.isDouble() || !isWholeNumber(found.toDouble()))
        fail(QStringLiteral("field \"%1\" is not a whole number").arg(QLatin1String(key)));
    else
        *value = long(found.toDouble());
}

void RecordJson::number(const char* key, int* value, bool required)
{
    // Starts from the caller's value, so that an absent or malformed field writes the same value
    // back. The range check in the other overload keeps a number that was read within 32 bits.
    long wide = *value;
    number(key, &wide, required);
    *value = int(wide);
}

void RecordJson::flag(const char* key, bool* value)
{
    const QJsonValue found = field(key, false);
    if (found.isUndefined())
        return;
    if (!found.isBool())
        fail(QStringLiteral("field \"%1\" is not true or false").arg(QLatin1String(key)));
    else
        *value = found.toBool();
}

void RecordJson::numbers(const char* key, QList<long>* value)
{
    const QJsonValue found = field(key, false);
    if (found.isUndefined())
        return;
    QList<long> result;
    // For a value that is not an array, toArray() gives an empty one: the loop is skipped and good
    // stays false. An empty array is valid and replaces the default with an empty list.
    bool good = found.isArray();
    for (const QJsonValue& item : found.toArray()) {
        good = good && item.isDouble() && isWholeNumber(item.toDouble());
        if (!good)
            break;
        result.append(long(item.toDouble()));
    }
    if (!good)
        fail(QStringLiteral("field \"%1\" is not a list of whole numbers").arg(QLatin1String(key)));
    else
        *value = result;
}

void RecordJson::texts(const char* key, QStringList* value)
{
    const QJsonValue found = field(key, false);
    if (found.isUndefined())
        return;
    QStringList result;
    bool good = found.isArray();
    for (const QJsonValue& item : found.toArray()) {
        good = good && item.isString() && isPlainText(item.toString());
        // Refused texts are appended too, but the list is discarded as a whole once good is false.
        result.append(item.toString());
    }
    if (!good)
        fail(QStringLiteral("field \"%1\" is not a list of plain texts").arg(QLatin1String(key)));
    else
        *value = result;
}

QJsonObject RecordJson::object(const char* key, bool required)
{
    const QJsonValue found = field(key, required);
    if (found.isUndefined())
        return QJsonObject();
    if (!found.isObject())
        fail(QStringLiteral("field \"%1\" is not an object").arg(QLatin1String(key)));
    // After a type failure this is an empty object, so the caller can go on reading and finds the
    // problem in this reader, not in the nested one.
    return found.toObject();
}

} // namespace tq
