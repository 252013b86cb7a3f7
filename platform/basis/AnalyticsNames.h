#pragma once

#include <QString>

namespace tq {

// The texts the user reads for the option values of a camera's audio input
// and video-analytics properties. A value without a name of its own is
// shown as the camera gives it, so a newer camera's options stay readable.
class AnalyticsNames
{
public:
    // An audio input of the microphone list (1 the built-in microphone,
    // 2 the line input, ...).
    static QString nameFromInOut(int input);
    // Light conditions ("normal", "low").
    static QString vmaLuxName(const QString& value);
    // What is counted ("people", "vehicles", "custom").
    static QString vmaModeName(const QString& value);
    // The detection method ("standard", "advanced").
    static QString vmaMethodName(const QString& value);
    // The level of the histogram shadow filter ("low", "medium", "high").
    static QString vmaLevelName(const QString& value);
    // The drawing style of counting lines ("line", "arrow").
    static QString vmaStyleName(const QString& value);
    // A drawing colour ("off", "red", ...).
    static QString vmaColorName(const QString& value);

private:
    AnalyticsNames() = delete;
};

} // namespace tq
