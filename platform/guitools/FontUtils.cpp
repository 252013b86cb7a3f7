/*
 * Derives the program's two shared fonts from the system font and the locale's script; the small
 * one starts from the already enlarged size.
 */
#include "guitools/FontUtils.h"

#include "LogQt.h"

#include <QApplication>
#include <QFontDatabase>

namespace tq {

QFont FontUtils::sApplicationFont;
QFont FontUtils::sApplicationSmallFont;

void FontUtils::initApplicationFonts(const QLocale& locale)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Scripts that need more height than Latin text get one point more.
    switch (locale.script()) {
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
    case QLocale::ThaiScript:
        // A font sized in pixels reports -1 points and is left alone.
        if (font.pointSize() > 0)
            font.setPointSize(font.pointSize() + 1);
        break;
    default:
        break;
    }
    // Without a QApplication only the two static fonts are set.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(font);
    sApplicationFont = font;

    QFont small = font;
    // For Japanese, 10 points become 11 and the small font 9; from 8 points it stops at 7.
    if (small.pointSize() > 0)
        small.setPointSize(qMax(7, small.pointSize() - 2));
    else if (small.pixelSize() > 0)
        small.setPixelSize(qMax(9, small.pixelSize() - 2));
    sApplicationSmallFont = small;
    TQ_LOG(1) << L"tq::FontUtils::initApplicationFonts - " << font.family() << L" " << font.pointSize();
}

} // namespace tq
