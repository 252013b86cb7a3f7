#pragma once

#include <QtGlobal>

namespace tq {
namespace math {

// Absolute value of a 64-bit integer.
inline qint64 abs(const qint64& value)
{
    return value < 0 ? -value : value;
}

} // namespace math
} // namespace tq
