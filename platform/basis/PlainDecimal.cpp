/*
 * Converts a short text of ASCII digits to its value: "0042" gives 42, "12345" gives -1.
 */
#include "basis/PlainDecimal.h"

namespace tq {

int plainDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return -1;
    for (const QChar c : text) {
        // Compared by range because QChar::isDigit() also accepts the digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toInt();
}

} // namespace tq
