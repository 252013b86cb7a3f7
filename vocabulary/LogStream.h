#pragma once

#include <QString>

#include <ostream>
#include <string>

// Writes a QString into a wide log stream: the text only, no quotes, no line
// end. Every QString of every log line goes through it.
inline std::wostream& operator<<(std::wostream& stream, const QString& text)
{
    stream << text.toStdWString();
    return stream;
}
