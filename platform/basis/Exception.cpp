/*
 * Keeps one text and hands it out as a QString or as wide characters.
 */
#include "basis/Exception.h"

namespace tq {

Exception::Exception(const QString& text)
    : m_text(text)
{
}

Exception::~Exception() = default;

void Exception::writeTo(std::wostream& stream) const
{
    stream << m_text.toStdWString();
}

QString Exception::text() const
{
    return m_text;
}

} // namespace tq
