#pragma once

namespace tq {

// Names of configuration sets and time tables (property sets 4 and 5): the
// alarm planner's start with kOrvaneTimeTable (followed by a row number);
// a running manual alarm's set, and the set and table of the values to
// return to after it.
constexpr char kOrvaneTimeTable[] = "OrvaneTimeTable";
constexpr char kTqAlarmTimeTable[] = "TqAlarm";
constexpr char kTqFallbackTimeTable[] = "TqFallback";

} // namespace tq
