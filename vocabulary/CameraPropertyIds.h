#pragma once

#include <QtGlobal>

// The camera properties the system reads and writes, by property set
// (value type * 2^24 + property set * 2^12 + index). Each id has its name
// here only; the simulated cameras keep their own tables.
namespace CameraPropertyIds {

// Image (set 0). Obscured areas come in two forms: the first switch and list
// when the camera has both, else the second.
constexpr quint32 kObscuring = 0x4;
constexpr quint32 kObscuringSecond = 0x5;
constexpr quint32 kSharpness = 0x2000000;
constexpr quint32 kBrightness = 0x2000001;
// Stepped by the contrast buttons, shown as "BACKLIGHT".
constexpr quint32 kBacklight = 0x2000002;
constexpr quint32 kSaturation = 0x2000003;
constexpr quint32 kContrast = 0x200000F;
constexpr quint32 kCustomSize = 0x3000000;
constexpr quint32 kCustomSizeWindow = 0x4000000;
constexpr quint32 kFrameRateLimit = 0x6000003;
constexpr quint32 kSecondFrameRate = 0x6000004;
constexpr quint32 kCameraEye = 0x7000000;
constexpr quint32 kImageSize = 0x7000001;
// The image quality, also called the reduced mode.
constexpr quint32 kImageQuality = 0x7000003;
constexpr quint32 kDisplayMode = 0x7000004;
constexpr quint32 kObscuredAreas = 0xC000000;
constexpr quint32 kObscuredAreasSecond = 0xC000001;
// Exposure (set 1). Of the window lists the first the camera has is used;
// the first holds the user's own windows.
constexpr quint32 kExposureWindow = 0x7001000;
constexpr quint32 kShowExposureWindows = 0x7001002;
constexpr quint32 kExposureControl = 0x7001003;
constexpr quint32 kExposureWindows = 0xD001002;
constexpr quint32 kExposureWindowsSecond = 0xD001001;
constexpr quint32 kExposureWindowsThird = 0xD001000;
// Events, arming and recording (set 2). The arming pair is switched on with
// arming when the camera has both; each switch has a companion.
constexpr quint32 kRecordFullImage = 0x2001;
constexpr quint32 kRecordingFrameRate = 0x6002000;
constexpr quint32 kArming = 0x7002000;
constexpr quint32 kArmingCompanion = 0x7002001;
constexpr quint32 kRecording = 0x7002002;
constexpr quint32 kRecordingCompanion = 0x7002003;
constexpr quint32 kRecordingMode = 0x7002005;
constexpr quint32 kAudioRecording = 0x7002006;
constexpr quint32 kArmingPairFirst = 0x700201C;
constexpr quint32 kArmingPairFirstCompanion = 0x700201D;
constexpr quint32 kArmingPairSecond = 0x700201E;
constexpr quint32 kArmingPairSecondCompanion = 0x700201F;
constexpr quint32 kShowVideoMotionWindows = 0x7002022;
constexpr quint32 kSoundNames = 0x8002004;
// The video-motion windows: the first list, else the second where the camera
// lacks it.
constexpr quint32 kVideoMotionWindows = 0xE002001;
constexpr quint32 kVideoMotionWindowsSecond = 0xE002000;
// Additional bell modules.
constexpr quint32 kBellModules[] = { 0x2007, 0x2008, 0x2009, 0x200A };
// Time (set 3).
constexpr quint32 kTimeSync = 0x3000;
constexpr quint32 kTimeZone = 0x3003000;
constexpr quint32 kTimeServers = 0x3003002;
// The time server by which a camera names its own clock.
constexpr char kLocalClock[] = "127.127.1.0";
// Time tables (set 4) and configuration sets (set 5).
constexpr quint32 kTimeTables = 0x11004000;
constexpr quint32 kConfigService = 0x7005000;
constexpr quint32 kConfigSets = 0x13005000;
// Recording target, file server and quotas (set 7).
constexpr quint32 kRecordingTarget = 0x7007000;
constexpr quint32 kServerAddress = 0x3007000;
constexpr quint32 kServerShare = 0x3007001;
constexpr quint32 kServerUser = 0x3007002;
constexpr quint32 kServerPassword = 0x3007003;
constexpr quint32 kFormatTarget = 0x3007004;
constexpr quint32 kMaxSize = 0x2007000;
constexpr quint32 kMaxSizeWithReserve = 0x2007004;
constexpr quint32 kMaxAge = 0x1007000;
constexpr quint32 kMaxSequences = 0x2007001;
// E-mail (set 9).
constexpr quint32 kSmtpServer = 0x3009000;
constexpr quint32 kMailIdentification = 0x3009001;
constexpr quint32 kPop3Server = 0x3009002;
constexpr quint32 kMailUser = 0x3009003;
constexpr quint32 kMailPassword = 0x3009004;
// VoIP (set 10): the switch, the SIP account profiles and their fields,
// and the single account of cameras without profiles.
constexpr quint32 kVoipOn = 0xA000;
constexpr quint32 kSipProfiles = 0x1500A001;
constexpr quint32 kSipUser = 0x301200B;
constexpr quint32 kSipDomain = 0x301200C;
constexpr quint32 kSipRegistrar = 0x301200D;
constexpr quint32 kSipId = 0x301200E;
constexpr quint32 kSipPassword = 0x301200F;
constexpr quint32 kVoipAccount = 0x300A001;
constexpr quint32 kVoipAddress = 0x300A002;
constexpr quint32 kVoipRegistrar = 0x300A003;
constexpr quint32 kVoipId = 0x300A004;
constexpr quint32 kVoipPassword = 0x300A005;
// Audio (set 12). The live view's microphone action follows the speaker's
// options; hands-free intercom switches on the volume and the sensitivity.
constexpr quint32 kSpeaker = 0x600C000;
constexpr quint32 kMicrophone = 0x600C001;
constexpr quint32 kVolume = 0x600C002;
constexpr quint32 kSensitivity = 0x600C003;
constexpr quint32 kEchoCanceller = 0xC000;
// LEDs and illumination (set 14).
constexpr quint32 kLED = 0x600E000;
constexpr quint32 kIllumination = 0x200E002;
constexpr quint32 kButtonLight = 0x200E003;
// The camera's state (set 15): strings it reports, the display-mode options
// and its sub-views.
constexpr quint32 kCameraEyeState = 0x300F003;
constexpr quint32 kRecordingState = 0x300F004;
constexpr quint32 kMountingState = 0x300F005;
constexpr quint32 kPanoramaState = 0x300F009;
constexpr quint32 kMirroring = 0x300F00A;
constexpr quint32 kDisplayModeState = 0x300F00C;
constexpr quint32 kDisplayModeOptions = 0x700F000;
constexpr quint32 kSubViews = 0x1400F000;
// PTZ (set 16).
constexpr quint32 kPTZLock = 0x10003;
constexpr quint32 kPanoramaPTZLock = 0x10004;
constexpr quint32 kPanoramaPTZFlag = 0x10006;
// Video analytics (sets 20, 21).
constexpr quint32 kAnalysisActive = 0x7014000;
constexpr quint32 kAnalyticsVolume = 0x2015000;
constexpr quint32 kCameraHeight = 0x2014000;
constexpr quint32 kAnalysisSensitivity = 0x2014002;
constexpr quint32 kMinimumObjectSize = 0x2014003;
constexpr quint32 kDetectionAreas = 0x10014000;
constexpr quint32 kLux = 0x7014002;
constexpr quint32 kMode = 0x7014003;
constexpr quint32 kMethod = 0x7014004;
constexpr quint32 kShadows = 0x8014000;
constexpr quint32 kShadowLevel = 0x7014005;
constexpr quint32 kDeadTime = 0x2014004;
constexpr quint32 kStyle = 0x7014007;
constexpr quint32 kLineColour = 0x7014008;
constexpr quint32 kTextColour = 0x7014009;
constexpr quint32 kHaloColour = 0x701400A;
constexpr quint32 kTransparency = 0x2014005;
constexpr quint32 kBoundingColour = 0x701400B;
constexpr quint32 kTrackColour = 0x701400C;
constexpr quint32 kShowId = 0x14000;
constexpr quint32 kShowValues = 0x14001;
constexpr quint32 kShowArea = 0x14002;
constexpr quint32 kShowStatistic = 0x14003;
constexpr quint32 kStatisticMinimum = 0x2014006;
constexpr quint32 kStatisticMaximum = 0x2014007;
constexpr quint32 kStatisticLegend = 0x14004;
// The counting lines, report profiles and their fields.
constexpr quint32 kCountingLines = 0xF014000;
constexpr quint32 kCountingLineProfiles = 0x15014000;
constexpr quint32 kReportName = 0x301204F;
constexpr quint32 kReportType = 0x7012039;
constexpr quint32 kReportRange = 0x7012038;
constexpr quint32 kReportFormat = 0x701203A;
constexpr quint32 kReportStart = 0x2012028;
constexpr quint32 kReportEnd = 0x2012029;
constexpr quint32 kReportDays = 0x3012021;
constexpr quint32 kReportLines = 0x3012022;
constexpr quint32 kHeatmapProfiles = 0x15014001;
constexpr quint32 kHeatmapName = 0x3012050;
constexpr quint32 kHeatmapRange = 0x701203B;
constexpr quint32 kHeatmapStart = 0x201202D;
constexpr quint32 kHeatmapEnd = 0x201202E;
constexpr quint32 kHeatmapMinimum = 0x201202A;
constexpr quint32 kHeatmapMaximum = 0x201202B;
constexpr quint32 kHeatmapTransparency = 0x201202C;
constexpr quint32 kHeatmapLegend = 0x12005;
// Recording resolution (set 24).
constexpr quint32 kRecordingResolution = 0x7018000;
// Connection (sets 32, 33).
constexpr quint32 kHostName = 0x3020000;
constexpr quint32 kDNS = 0x3020001;
constexpr quint32 kNetworkProfiles = 0x15021000;
constexpr quint32 kRouter = 0x301201C;
constexpr char kDefaultNetworkProfile[] = "default";
// Door and lock inputs (set 34).
constexpr quint32 kDoorInput = 0x7022000;
constexpr quint32 kLockInput = 0x7022001;

} // namespace CameraPropertyIds
