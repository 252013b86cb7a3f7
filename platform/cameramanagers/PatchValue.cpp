/*
 * Checks patch values by length and by character; fits() joins both tests, and refusedAt() alone
 * tells where a value fails.
 */
#include "cameramanagers/PatchValue.h"

namespace tq {

int PatchValue::maxLength(EKind kind)
{
    switch (kind) {
    case eHost: return 253;
    case eCredential: return 128;
    // The switch has no default label, so a compiler can warn when a new kind is added without a
    // length.
    case eText: break;
    }
    return 1024;
}

bool PatchValue::isLineEnd(QChar c)
{
    switch (c.unicode()) {
    case 0x0a:
    case 0x0b:
    case 0x0c:
    case 0x0d:
    case 0x85:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

int PatchValue::refusedAt(const QString& value, const QString& separators, bool latin1)
{
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // U+2028 and U+2029 are separators in Unicode, not control characters, so the category
        // test alone would let them through.
        if (isLineEnd(c) || c.category() == QChar::Other_Control || separators.contains(c)
            || (latin1 && c.unicode() > 0xff))
            return i;
    }
    return -1;
}

bool PatchValue::fits(const QString& value, EKind kind, const QString& separators)
{
    return value.size() <= maxLength(kind) && refusedAt(value, separators) < 0;
}

} // namespace tq
