/*
 * Gives option values their display names in two ways. Display modes and exposure presets are
 * looked up in constant tables by nameOf, which translates the text at each call and so follows
 * the current language. Resolutions are matched against a pattern and only respaced, without
 * translation.
 */
#include "basis/DisplayNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iterator>

namespace tq {

namespace {

struct Name
{
    const char* value;
    const char* name;
};

// Camera modes and the player's picture numbers share this table, so a value must be unique across
// both: nameOf stops at the first match. Each text needs the context "tq::DisplayNames", the one
// nameOf translates with.
const Name kDisplayModeNames[] = {
    { "simple", QT_TRANSLATE_NOOP("tq::DisplayNames", "Normal") },
    // The whole image with an enlarged detail inset.
    { "pip", QT_TRANSLATE_NOOP("tq::DisplayNames", "Picture in Picture") },
    { "piz", QT_TRANSLATE_NOOP("tq::DisplayNames", "Picture in Picture with Zoom") },
    // The inset as above; the camera draws its own on-screen controls.
    { "eip", QT_TRANSLATE_NOOP("tq::DisplayNames", "Event Picture in Picture") },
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

const Name kExposurePresetNames[] = {
    { "full", QT_TRANSLATE_NOOP("tq::DisplayNames", "Whole Image") },
    { "quarter", QT_TRANSLATE_NOOP("tq::DisplayNames", "Lower Quarter") },
    { "center", QT_TRANSLATE_NOOP("tq::DisplayNames", "Centre") },
    { "extra", QT_TRANSLATE_NOOP("tq::DisplayNames", "Own Windows") },
};

// Searches the rows from begin up to, but not including, end. The callers take both from the
// array, so added rows are covered without a count.
QString nameOf(const Name* begin, const Name* end, const QString& value)
{
    for (const Name* entry = begin; entry != end; ++entry) {
        if (value == QLatin1String(entry->value))
            return QCoreApplication::translate("tq::DisplayNames", entry->name);
    }
    return value;
}

} // namespace

QString resolutionName(const QString& value)
{
    // Compiled once and reused by later calls. The anchors \A and \z demand that the whole text is
    // a size: "2048x1536" yields "2048" and "1536", while "x1536" or a size followed by a line
    // break does not match and is returned as it came.
    static const QRegularExpression kSize(QStringLiteral("\\A(\\d+)x(\\d+)\\z"));
    const QRegularExpressionMatch match = kSize.match(value);
    if (!match.hasMatch())
        return value;
    return match.captured(1) + QStringLiteral(" x ") + match.captured(2);
}

QString displayModeName(const QString& mode)
{
    return nameOf(std::begin(kDisplayModeNames), std::end(kDisplayModeNames), mode);
}

QString exposurePresetName(const QString& preset)
{
    return nameOf(std::begin(kExposurePresetNames), std::end(kExposurePresetNames), preset);
}

} // namespace tq
