/*
 * Carries one error as a copyable value of source, code and message. Whether it counts as an error
 * is derived on each call, and the text form follows that answer.
 */
#include "ErrorData.h"

namespace tq {

ErrorData::ErrorData()
    : m_source(eNoSource)
    , m_code(0)
{
}

ErrorData::ErrorData(int source, int code, const QString& message)
    : m_source(source)
    , m_code(code)
    , m_message(message)
{
}

ErrorData::ErrorData(const ErrorData& other) = default;
ErrorData& ErrorData::operator=(const ErrorData& other) = default;
ErrorData::~ErrorData() = default;

int ErrorData::source() const
{
    return m_source;
}

int ErrorData::code() const
{
    return m_code;
}

QString ErrorData::message() const
{
    return m_message;
}

bool ErrorData::isError() const
{
    // The message takes no part: source 0 and code 0 with a text still give "none", while code 5
    // gives "0/5".
    return m_source != eNoSource || m_code != 0;
}

QTextStream& ErrorData::writeAt(QTextStream& stream)
{
    if (!isError()) {
        stream << "none";
        return stream;
    }
    stream << m_source << '/' << m_code;
    if (!m_message.isEmpty())
        stream << ' ' << m_message;
    return stream;
}

} // namespace tq
