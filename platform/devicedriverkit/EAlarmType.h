#pragma once

#include <QMetaType>

namespace tq {

// What a camera notification announces: a camera alarm or a door-bell
// ring (1); every value other than 1 counts as a camera alarm.
enum EAlarmType : int {
    eAlarmTypeAlarm = 0,
    eAlarmTypeRing = 1
};

} // namespace tq

Q_DECLARE_METATYPE(tq::EAlarmType)
