#pragma once

#include <QString>

namespace tq {

// The order in which people sort names of cameras: digits compare as
// numbers ("Camera 2" before "Camera 10"), case and accents only decide
// between names that are otherwise equal, letters follow the language of
// the user interface (QLocale's default).
class NameOrder
{
public:
    // Below zero when a comes first, zero when they sort together.
    static int compare(const QString& a, const QString& b);

private:
    NameOrder() = delete;
};

} // namespace tq
