/*
 * Turns option values into display texts by searching small constant tables. Each value function
 * owns a static table and passes it to lookUp, which compares the raw value and translates the
 * matching text on the spot, so a change of language shows at the next call. The tables hold
 * untranslated literals marked with QT_TRANSLATE_NOOP; their context must equal the one lookUp
 * passes to translate(), or the translation is not found. Audio inputs are numbers and go through
 * a switch instead.
 */
#include "basis/AnalyticsNames.h"

#include <QCoreApplication>

namespace tq {

namespace {

// Both pointers refer to string literals, so the tables own nothing and can stay static. The text
// doubles as the key of the translation.
struct Name
{
    const char* value;
    const char* text;
};

// The comparison is exact and case-sensitive: "low" finds its row, while "LOW" comes back
// unchanged and untranslated.
QString lookUp(const Name* names, int count, const QString& value)
{
    for (int row = 0; row < count; ++row) {
        if (value == QLatin1String(names[row].value))
            return QCoreApplication::translate("tq::AnalyticsNames", names[row].text);
    }
    return value;
}

// Deduces the row count from the array itself, so a table can gain a row without a number to
// update. The call with three arguments picks the pointer version above.
template <int N>
QString lookUp(const Name (&names)[N], const QString& value)
{
    return lookUp(names, N, value);
}

} // namespace

QString AnalyticsNames::nameFromInOut(int input)
{
    switch (input) {
    case 0:
        return QCoreApplication::translate("tq::AnalyticsNames", "Off");
    case 1:
        return QCoreApplication::translate("tq::AnalyticsNames", "Built-in microphone");
    case 2:
        return QCoreApplication::translate("tq::AnalyticsNames", "Line input");
    case 3:
        return QCoreApplication::translate("tq::AnalyticsNames", "External microphone");
    default:
        // The number goes in after translation, so a single entry serves every other input: 7
        // gives "Input 7".
        return QCoreApplication::translate("tq::AnalyticsNames", "Input %1").arg(input);
    }
}

QString AnalyticsNames::vmaLuxName(const QString& value)
{
    // "low" has another text in vmaLevelName, which is why each option keeps its own table.
    static const Name names[] = { { "normal", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Normal light") },
                                  { "low", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Low light") } };
    return lookUp(names, value);
}

QString AnalyticsNames::vmaModeName(const QString& value)
{
    static const Name names[] = { { "people", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "People") },
                                  { "vehicles", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Vehicles") },
                                  { "custom", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Custom") } };
    return lookUp(names, value);
}

QString AnalyticsNames::vmaMethodName(const QString& value)
{
    static const Name names[] = { { "standard", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Standard") },
                                  { "advanced", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Advanced") } };
    return lookUp(names, value);
}

QString AnalyticsNames::vmaLevelName(const QString& value)
{
    static const Name names[] = { { "low", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Low") },
                                  { "medium", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Medium") },
                                  { "high", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "High") } };
    return lookUp(names, value);
}

QString AnalyticsNames::vmaStyleName(const QString& value)
{
    static const Name names[] = { { "line", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Line") },
                                  { "arrow", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Arrow") } };
    return lookUp(names, value);
}

QString AnalyticsNames::vmaColorName(const QString& value)
{
    static const Name names[] = { { "off", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "None") },
                                  { "red", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Red") },
                                  { "green", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Green") },
                                  { "blue", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Blue") },
                                  { "yellow", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Yellow") },
                                  { "white", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "White") },
                                  { "black", QT_TRANSLATE_NOOP("tq::AnalyticsNames", "Black") } };
    return lookUp(names, value);
}

} // namespace tq
