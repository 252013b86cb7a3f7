#pragma once

#include <QFont>
#include <QLocale>

namespace tq {

// The program's fonts. initApplicationFonts picks them for the language
// once the application object exists; until then they are Qt's defaults.
class FontUtils
{
public:
    // Sets the application font for the locale and derives the small font
    // (two points smaller, at least 7 points) from it.
    static void initApplicationFonts(const QLocale& locale);

    static QFont sApplicationFont;
    static QFont sApplicationSmallFont;

private:
    FontUtils() = delete;
};

} // namespace tq
