#pragma once

#include <QList>
#include <QString>

// The typed camera properties, one per value type of tq::PropertyID that
// has a property class. Declarations only: include the class headers (or
// "deviceproperties/Properties.h") to use them.

namespace tq {

template <typename T> class TProperty;
template <typename T> class TOptions;
template <typename T> class TMultiOptions;
class LongProperty;
class TimeTable;
class ConfigSet;
class Profiles;
class BaseDefWindow;
class ExposureWindow;
class VideoMotionWindow;
class VideoMotionAnalysisWindow;
class VideoMotionAnalysisLineListProperty;
class SubViewSet;

// The text of a string property.
typedef QString StringInfo;

typedef QList<TimeTable> TimeTables;
typedef QList<ConfigSet> ConfigSets;
// The value of the configuration-set property: the camera's list of sets.
typedef ConfigSets ConfigSetsInfo;
typedef QList<BaseDefWindow> WindowList;
typedef QList<ExposureWindow> ExposureWindowList;
typedef QList<VideoMotionWindow> VideoMotionWindowList;
typedef QList<VideoMotionAnalysisWindow> VideoMotionAnalysisWindowList;

typedef TProperty<bool> BoolProperty;                                 // value type 0
typedef TProperty<double> DoubleProperty;                             // 1
// LongProperty                                                          2 (with its range)
typedef TProperty<StringInfo> StringProperty;                         // 3
// One area of the image (the custom image size's window).
typedef TProperty<BaseDefWindow> WindowProperty;                      // 4
typedef TProperty<TOptions<int>> LongOptionsProperty;                 // 6
typedef TProperty<TOptions<QString>> StringOptionsProperty;           // 7
typedef TProperty<TMultiOptions<QString>> StringMultiOptionsProperty; // 8
typedef TProperty<WindowList> WindowListProperty;                     // 12
typedef TProperty<ExposureWindowList> ExposureWindowListProperty;     // 13
typedef TProperty<VideoMotionWindowList> VideoMotionWindowListProperty; // 14
// VideoMotionAnalysisLineListProperty                                   15 (with its line query)
typedef TProperty<VideoMotionAnalysisWindowList> VideoMotionAnalysisWindowListProperty; // 16
typedef TProperty<TimeTables> TimeTableProperty;                      // 17
typedef TProperty<ConfigSetsInfo> ConfigSetsProperty;                 // 19
// The camera's sub-views (0x1400f000).
typedef TProperty<SubViewSet> SubViewSetProperty;                     // 20
typedef TProperty<Profiles> ProfilesProperty;                         // 21

} // namespace tq
