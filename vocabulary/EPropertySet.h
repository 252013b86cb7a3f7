#pragma once

#include <QMetaType>
#include <QVector>

namespace tq {

// The groups in which a camera's properties are retrieved and committed. The
// number is also the middle field of every tq::PropertyID. Numbers that no
// camera of ours uses are left out; the underlying type keeps every 12-bit
// number representable all the same.
enum EPropertySet : int {
    ePsImage = 0,                 // image settings, display modes
    ePsExposure = 1,              // exposure control and windows
    ePsEvents = 2,                // events, arming and recording, bell-module flags
    ePsTime = 3,                  // time zone and time synchronisation
    ePsTimeTables = 4,            // the named weekly time tables
    ePsConfigSets = 5,            // the configuration sets and their service switch
    ePsNotificationActions = 6,   // notification actions and the door-bell rules
    ePsRecordingTarget = 7,       // recording storage and quotas
    ePsEmail = 9,                 // mail server and account
    ePsVoip = 10,                 // VoIP switch, accounts and profiles
    ePsAudio = 12,                // speaker, microphone, intercom
    ePsNotificationData = 13,     // committed together with the notification actions
    ePsIllumination = 14,         // LEDs and illumination
    ePsCameraState = 15,          // sub-views and the camera's state strings
    ePsPTZ = 16,                  // PTZ flags
    ePsConcierge = 17,            // door-station concierge data
    ePsProfileEntries = 18,       // properties inside profiles
    ePsAnalytics = 20,            // video analytics
    ePsAnalyticsVolume = 21,      // analytics storage volume
    ePsRecordingResolution = 24,  // resolution of the recorded image
    ePsEventConfig0 = 25,         // 25 to 31: the event configuration sets
    ePsEventConfig1 = 26,
    ePsEventConfig2 = 27,
    ePsEventConfig3 = 28,
    ePsEventConfig4 = 29,
    ePsEventConfig5 = 30,
    ePsEventConfig6 = 31,
    ePsNetwork = 32,              // host name and name servers
    ePsNetworkProfiles = 33,      // network profiles (router)
    ePsDoorInputs = 34,           // door and lock position inputs of door stations
    ePsRetrieveComplete = 36      // no properties: reported last, when a retrieve or commit is through
};

typedef QVector<EPropertySet> PropertySetList;

} // namespace tq

Q_DECLARE_METATYPE(tq::EPropertySet)
