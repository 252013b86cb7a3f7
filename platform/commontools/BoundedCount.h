#pragma once

#include <QString>

namespace tq {

// The number of entries of an array read from a file or from the settings,
// held to a bound that fits what the array holds. The count is what the
// file says, not what it contains: a damaged or edited file declaring
// millions of entries must not keep the program busy for minutes. A count
// above the bound gives the bound (entries past it are not read) and one
// level-2 line naming the reader and the array; a negative count gives 0.
int boundedCount(int declared, int bound, const wchar_t* reader, const QString& array);

} // namespace tq
