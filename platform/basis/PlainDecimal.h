#pragma once

#include <QString>

namespace tq {

// The number written in the text when the text is a plain decimal number
// of one to four digits: no sign, no blanks, no other digits than 0 to 9.
// Anything else gives -1. For numbers that arrive as text from outside the
// program's control (drag data, files) and must not be half-read the way
// QString::toInt reads " 12" or "+12".
int plainDecimal(const QString& text);

} // namespace tq
