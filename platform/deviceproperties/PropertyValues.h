#pragma once

// Option values with a fixed meaning in the cameras' property sets.

namespace tq {

constexpr char kPropertyEnable[] = "enable";
constexpr char kPropertyDisable[] = "disable";
constexpr char kPropertyOn[] = "on";
constexpr char kPropertyOff[] = "off";

// Recording modes (0x7002005).
constexpr char kContinuousRecording[] = "continuous";
constexpr char kEventRecording[] = "event";

// Display modes (0x7000004, per lens).
constexpr char kDisplayMode_Simple[] = "simple";
constexpr char kDisplayMode_Panorama[] = "panorama";
constexpr char kDisplayMode_Surround[] = "surround";
constexpr char kDisplayMode_PanoramaFocus[] = "panorama_focus";
constexpr char kDisplayMode_PanoramaDouble[] = "panorama_double";
constexpr char kDisplayMode_Quad[] = "quad";
// The lens-corrected view (the north installation turns it).
constexpr char kDisplayMode_LensCorrB27[] = "lenscorr_b27";

// Names of configuration sets and time tables (property sets 4 and 5): the
// alarm planner's start with kOrvaneTimeTable (followed by a row number);
// a running manual alarm's set, and the set and table of the values to
// return to after it.
constexpr char kOrvaneTimeTable[] = "OrvaneTimeTable";
constexpr char kTqAlarmTimeTable[] = "TqAlarm";
constexpr char kTqFallbackTimeTable[] = "TqFallback";

} // namespace tq
