#include "basis/DisplayNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tq {

namespace {

struct Name
{
    const char* value;
    const char* name;
};

const Name kDisplayModeNames[] = {
    { "simple", QT_TRANSLATE_NOOP("tq::DisplayNames", "Normal") },
    { "lenscorr_b27", QT_TRANSLATE_NOOP("tq::DisplayNames", "Lens Corrected") },
    { "panorama", QT_TRANSLATE_NOOP("tq::DisplayNames", "Panorama") },
    { "panorama_focus", QT_TRANSLATE_NOOP("tq::DisplayNames", "Panorama Focus") },
    { "panorama_double", QT_TRANSLATE_NOOP("tq::DisplayNames", "Double Panorama") },
    { "normal_double", QT_TRANSLATE_NOOP("tq::DisplayNames", "Double Image") },
    { "surround", QT_TRANSLATE_NOOP("tq::DisplayNames", "Surround") },
    { "quad", QT_TRANSLATE_NOOP("tq::DisplayNames", "Quad") },
    // The player's image modes: the pictures of a recording.
    { "1", QT_TRANSLATE_NOOP("tq::DisplayNames", "Lens 1") },
    { "2", QT_TRANSLATE_NOOP("tq::DisplayNames", "Lens 2") },
    { "3", QT_TRANSLATE_NOOP("tq::DisplayNames", "Both Lenses") },
};

} // namespace

QString resolutionName(const QString& value)
{
    static const QRegularExpression kSize(QStringLiteral("\\A(\\d+)x(\\d+)\\z"));
    const QRegularExpressionMatch match = kSize.match(value);
    if (!match.hasMatch())
        return value;
    return match.captured(1) + QStringLiteral(" x ") + match.captured(2);
}

QString displayModeName(const QString& mode)
{
    for (const Name& entry : kDisplayModeNames) {
        if (mode == QLatin1String(entry.value))
            return QCoreApplication::translate("tq::DisplayNames", entry.name);
    }
    return mode;
}

} // namespace tq
