#pragma once

// Groups and keys of the application settings. Every reader and writer names
// its group and key by these constants; the strings themselves are ours.
// Spellings follow the names used throughout the program, odd ones included.

namespace tq {

// Groups
constexpr char kGroupCameraDefaults[] = "CameraDefaults";
constexpr char kGroupAlarmplanner[] = "Alarmplanner";
constexpr char kGroupApplication[] = "Application";
constexpr char kGroupAskOnce[] = "AskOnce";
constexpr char kGroupAudio[] = "Audio";
constexpr char kGroupAuthentication[] = "Authentication";
constexpr char kGroupBandwidth[] = "Bandwidth";
constexpr char kGroupBehaviour[] = "Behaviour";
constexpr char kGroupBells[] = "Bells";
constexpr char kGroupConnections[] = "Connections";
constexpr char kGroupGeneral[] = "General";
constexpr char kGroupHandsFree[] = "HandsFree";
constexpr char kGroupIntercom[] = "Intercom";
constexpr char kGroupLEDs[] = "LEDs";
constexpr char kGroupLayout[] = "Layout";
constexpr char kGroupMakerServices[] = "MakerServices";
constexpr char kGroupMail[] = "Mail";
constexpr char kGroupNotifications[] = "Notifications";
constexpr char kGroupOptions[] = "Options";
constexpr char kGroupOptionsDialog[] = "OptionsDialog";
constexpr char kGroupOrvane[] = "Orvane";
constexpr char kGroupPlayer[] = "Player";
constexpr char kGroupPreferences[] = "Preferences";
constexpr char kGroupSettings[] = "Settings";
constexpr char kGroupTime[] = "Time";
constexpr char kGroupVOIP[] = "VOIP";
constexpr char kGroupVideoMotionAnalysis[] = "VideoMotionAnalysis";
constexpr char kGroupVideoSources[] = "VideoSources";

// Keys and values
constexpr char kFactoryUserName[] = "FactoryUserName";
constexpr char kFactoryPassword[] = "FactoryPassword";
constexpr char kARPScan[] = "ARPScan";
constexpr char kAcknowledgeAfter[] = "AcknowledgeAfter";
constexpr char kAction[] = "Action";
constexpr char kAddresseeID[] = "AddresseeID";
constexpr char kAdjustToGrid[] = "AdjustToGrid";
constexpr char kAlarmSound[] = "AlarmSound";
constexpr char kAlarmSoundFile[] = "AlarmSoundFile";
constexpr char kAlarmplannerSplitterLayout[] = "AlarmplannerSplitterLayout";
constexpr char kAllowedArea[] = "AllowedArea";
constexpr char kArea[] = "Area";
constexpr char kArrayMainNodes[] = "ArrayMainNodes";
// The network environment whose cameras kArrayMainNodes holds (its key),
// written with the list.
constexpr char kMainNodesEnvironment[] = "MainNodesEnvironment";
constexpr char kArrayRecentClips[] = "ArrayRecentClips";
constexpr char kArrayToolBarEntries[] = "ArrayToolBarEntries";
constexpr char kArrayToolBars[] = "ArrayToolBars";
// Bounds of the tool-bar arrays read from the settings (tq::boundedCount):
// the program has twelve tool-bar places, and a bar holds each of the 124
// tool-bar actions at most once, with room for a separator or space
// beside each.
constexpr int kMaxToolBars = 16;
constexpr int kMaxToolBarEntries = 256;
constexpr char kArrayUsedNodes[] = "ArrayUsedNodes";
constexpr char kAskAcknowledge[] = "AskAcknowledge";
constexpr char kAutoAcknowledge[] = "AutoAcknowledge";
constexpr char kAutomaticLogin[] = "AutomaticLogin";
constexpr char kAutomaticUser[] = "AutomaticUser";
constexpr char kBackupFailure[] = "BackupFailure";
constexpr char kBandwidth[] = "Bandwidth";
constexpr char kBarStyle[] = "BarStyle";
constexpr char kBellNotifies[] = "BellNotifies";
constexpr char kBellSoundFile[] = "BellSoundFile";
constexpr char kBonjour[] = "Bonjour";
constexpr char kButtonStyle[] = "ButtonStyle";
constexpr char kCamServer[] = "CamServer";
constexpr char kCameraAccesPassword[] = "CameraAccesPassword";
constexpr char kCameraAccessUserName[] = "CameraAccessUserName";
// Orvane: true from the change of the access data until every camera in use
// took it; a start finishes the change while it is set.
constexpr char kCameraAccessDue[] = "CameraAccessDue";
// Orvane: the camera, the name and the network name of a rename until the
// camera answered it; a start finishes the rename while it is set.
constexpr char kCameraRenameDue[] = "CameraRenameDue";
// Orvane: the cameras of a "Restore and Remove" (and those of them that
// leave the device store as well) until they are restored and out of use;
// a start finishes both while they are set.
constexpr char kCameraRestoreDue[] = "CameraRestoreDue";
constexpr char kCameraForgetDue[] = "CameraForgetDue";
// Orvane: the new login of the camera wizard's configuration run (user
// name, sealed password, then the cameras given it) from before the
// cameras take it until the device store holds it for each camera that
// did; the next wizard stores it for those that take it (a camera that
// does not answer stays noted).
constexpr char kWizardLoginDue[] = "WizardLoginDue";
constexpr char kCasingBTIllu[] = "CasingBTIllu";
constexpr char kCasingLEDsIllu[] = "CasingLEDsIllu";
constexpr char kClipPath[] = "ClipPath";
constexpr char kClipType[] = "ClipType";
constexpr char kClipAudioEnabled[] = "ClipAudioEnabled";
constexpr char kSettingContinuousRecording[] = "ContinuousRecording";
constexpr char kDNS[] = "DNS";
constexpr char kDNSServerAddress[] = "DNSServerAddress";
constexpr char kDNSServerName[] = "DNSServerName";
constexpr char kDisplayMode[] = "DisplayMode";
constexpr char kDoorOpenTime[] = "DoorOpenTime";
constexpr char kEchoCanceller[] = "EchoCanceller";
constexpr char kEmailAddresses[] = "EmailAddresses";
constexpr char kSettingEventRecording[] = "EventRecording";
constexpr char kFirstTime[] = "FirstTime";
constexpr char kForceFullScreen[] = "ForceFullScreen";
constexpr char kFullScreen[] = "FullScreen";
constexpr char kGeometry[] = "Geometry";
constexpr char kGridColor[] = "GridColor";
constexpr char kGridSize[] = "GridSize";
constexpr char kHandsFreeMode[] = "HandsFreeMode";
constexpr char kHidden[] = "Hidden";
constexpr char kHwAcceleration[] = "HwAcceleration";
constexpr char kID[] = "ID";
constexpr char kIconSize[] = "IconSize";
constexpr char kIntercomPrivacy[] = "IntercomPrivacy";
constexpr char kIntercomTimeOut[] = "IntercomTimeOut";
constexpr char kLEDPattern[] = "LEDPattern";
constexpr char kLEDSwitch[] = "LEDSwitch";
constexpr char kLanguage[] = "Language";
constexpr char kLargeFrameRate[] = "LargeFrameRate";
constexpr char kLargeViewMode[] = "LargeViewMode";
constexpr char kLayoutSize[] = "LayoutSize";
constexpr char kLayoutView[] = "LayoutView";
constexpr char kListenForNotifications[] = "ListenForNotifications";
constexpr char kMasterCamera[] = "MasterCamera";
constexpr char kMailSenderDomain[] = "MailSenderDomain";
constexpr char kMailServerPlaceholder[] = "MailServerPlaceholder";
constexpr char kMaximized[] = "Maximized";
constexpr char kMicro[] = "Micro";
constexpr char kMicroOnTimeOut[] = "MicroOnTimeOut";
constexpr char kMiniGeometry[] = "MiniGeometry";
constexpr char kMinimized[] = "Minimized";
constexpr char kMovable[] = "Movable";
constexpr char kNTPServer[] = "NTPServer";
constexpr char kNoEventsConfigured[] = "NoEventsConfigured";
constexpr char kNodeID[] = "NodeID";
constexpr char kNodesUpToDate[] = "NodesUpToDate";
constexpr char kNormal[] = "Normal";
constexpr char kNotificationPort[] = "NotificationPort";
constexpr char kOldCameraAccesPassword[] = "OldCameraAccesPassword";
constexpr char kOldCameraAccessUserName[] = "OldCameraAccessUserName";
constexpr char kOne2One[] = "One2One";
constexpr char kOpenDoor[] = "OpenDoor";
constexpr char kOpenGLAvailable[] = "OpenGLAvailable";
constexpr char kOptionsPage[] = "OptionsPage";
constexpr char kOrientation[] = "Orientation";
constexpr char kPOP3Port[] = "POP3Port";
constexpr char kPOP3Server[] = "POP3Server";
constexpr char kPanoramaLayout[] = "PanoramaLayout";
constexpr char kPassWord[] = "PassWord";
constexpr char kPhoneNumbers[] = "PhoneNumbers";
constexpr char kPlaySoundOnAlarm[] = "PlaySoundOnAlarm";
constexpr char kPlaySoundOnBell[] = "PlaySoundOnBell";
constexpr char kPlayer[] = "Player";
// Player (kGroupPlayer): the event filter (0 all events), the event type the
// filter action picks, the playback rate, the story mode and whether the
// statistics are shown.
constexpr char kPlayerEventFilter[] = "EventFilter";
constexpr char kPlayerFilterType[] = "FilterType";
constexpr char kPlayerRate[] = "PlaybackRate";
constexpr char kPlayerStoryMode[] = "StoryMode";
constexpr char kPlayerStatistics[] = "Statistics";
constexpr char kPopupAppOnAlarm[] = "PopupAppOnAlarm";
// Orvane: true from the adding of cameras until the cameras in use took
// their proxy configuration; a start commits it again while it is set.
constexpr char kProxyConfigurationDue[] = "ProxyConfigurationDue";
constexpr char kPopupAppOnBell[] = "PopupAppOnBell";
constexpr char kPostVMalert[] = "PostVMalert";
constexpr char kPrefsPage[] = "PrefsPage";
constexpr char kPresetViews[] = "PresetViews";
constexpr char kPrintSetup[] = "PrintSetup";
constexpr char kPrivacyMode[] = "PrivacyMode";
constexpr char kPrivacyPassWord[] = "PrivacyPassWord";
constexpr char kPrivacyUserName[] = "PrivacyUserName";
constexpr char kRecentClipPath[] = "RecentClipPath";
constexpr char kRecordingAlert[] = "RecordingAlert";
constexpr char kRemoteStationAccount[] = "SipAccount";
constexpr char kRemoteStationAddress[] = "Address";
constexpr char kRemoteStationFlag[] = "Flag";
constexpr char kRemoteStationId[] = "Id";
constexpr char kRemoteStationLast[] = "Last";
constexpr char kRemoteStationName[] = "Name";
constexpr char kRemoteStationType[] = "Type";
constexpr char kRoute[] = "Route";
constexpr char kRulesExpanded[] = "RulesExpanded";
constexpr char kSIPActive[] = "SIPActive";
constexpr char kSIPLocal[] = "SIPLocal";
constexpr char kSIPProxy[] = "SIPProxy";
constexpr char kSIPRegister[] = "SIPRegister";
constexpr char kSIPRegistrar[] = "SIPRegistrar";
constexpr char kSMPTIdent[] = "SMPTIdent";
constexpr char kSMPTPort[] = "SMPTPort";
constexpr char kSMTPServer[] = "SMTPServer";
constexpr char kSSL[] = "SSL";
constexpr char kSensitivity[] = "Sensitivity";
constexpr char kSequenceAfter[] = "SequenceAfter";
constexpr char kSequencer[] = "Sequencer";
constexpr char kShowAlarm[] = "ShowAlarm";
constexpr char kShowBell[] = "ShowBell";
constexpr char kShowGrid[] = "ShowGrid";
constexpr char kShowPictureBar[] = "ShowPictureBar";
constexpr char kShowToolBars[] = "ShowToolBars";
constexpr char kShowVideoSources[] = "ShowVideoSources";
constexpr char kSmallFrameRate[] = "SmallFrameRate";
constexpr char kSmallViewMode[] = "SmallViewMode";
constexpr char kSnapShots[] = "SnapShots";
constexpr char kSoftPTZ[] = "SoftPTZ";
constexpr char kSoftPTZ_Pan[] = "SoftPTZ_Pan";
constexpr char kSoftPTZ_Tilt[] = "SoftPTZ_Tilt";
constexpr char kSoftPTZ_Zoom[] = "SoftPTZ_Zoom";
constexpr char kSpeaker[] = "Speaker";
constexpr char kStyleSheet[] = "StyleSheet";
constexpr char kSubViewCrop[] = "SubViewCrop";
constexpr char kSwitchDisplayMode[] = "SwitchDisplayMode";
constexpr char kSwitchLayout[] = "SwitchLayout";
constexpr char kSwitchNodeOnAlarm[] = "SwitchNodeOnAlarm";
constexpr char kSwitchNodeOnBell[] = "SwitchNodeOnBell";
constexpr char kTCPServerError[] = "TCPServerError";
constexpr char kTimeMaster[] = "TimeMaster";
constexpr char kTimeServer[] = "TimeServer";
constexpr char kTimeZone[] = "TimeZone";
constexpr char kTitle[] = "Title";
constexpr char kToolbarAnalytics[] = "ToolbarAnalytics";
constexpr char kToolTips[] = "ToolTips";
constexpr char kToolbarEast[] = "ToolbarEast";
constexpr char kToolbarEvent[] = "ToolbarEvent";
constexpr char kToolbarFormat[] = "ToolbarFormat";
constexpr char kToolbarImage[] = "ToolbarImage";
constexpr char kToolbarMain[] = "ToolbarMain";
constexpr char kToolbarMini[] = "ToolbarMini";
constexpr char kToolbarNorth[] = "ToolbarNorth";
constexpr char kToolbarPlayer[] = "ToolbarPlayer";
constexpr char kToolbarPresets[] = "ToolbarPresets";
constexpr char kToolbarRecorder[] = "ToolbarRecorder";
constexpr char kToolbarWest[] = "ToolbarWest";
constexpr char kUserLevel[] = "UserLevel";
constexpr char kUserName[] = "UserName";
constexpr char kVMAActive[] = "VMAActive";
constexpr char kVMABoundColor[] = "VMABoundColor";
constexpr char kVMACameraHeight[] = "VMACameraHeight";
constexpr char kVMAHaloColor[] = "VMAHaloColor";
constexpr char kVMAHaloTransparency[] = "VMAHaloTransparency";
constexpr char kVMAHeatmapEnd[] = "VMAHeatmapEnd";
constexpr char kVMAHeatmapId[] = "VMAHeatmapId";
constexpr char kVMAHeatmapLegend[] = "VMAHeatmapLegend";
constexpr char kVMAHeatmapMax[] = "VMAHeatmapMax";
constexpr char kVMAHeatmapMin[] = "VMAHeatmapMin";
constexpr char kVMAHeatmapName[] = "VMAHeatmapName";
constexpr char kVMAHeatmapRange[] = "VMAHeatmapRange";
constexpr char kVMAHeatmapStart[] = "VMAHeatmapStart";
constexpr char kVMAHeatmapTransparency[] = "VMAHeatmapTransparency";
constexpr char kVMALineColor[] = "VMALineColor";
constexpr char kVMALineVis[] = "VMALineVis";
constexpr char kVMALowLight[] = "VMALowLight";
constexpr char kVMAMethod[] = "VMAMethod";
constexpr char kVMAMode[] = "VMAMode";
constexpr char kVMAProfileDailyEnd[] = "VMAProfileDailyEnd";
constexpr char kVMAProfileDailyStart[] = "VMAProfileDailyStart";
constexpr char kVMAProfileDayList[] = "VMAProfileDayList";
constexpr char kVMAProfileExportFormat[] = "VMAProfileExportFormat";
constexpr char kVMAProfileExportRange[] = "VMAProfileExportRange";
constexpr char kVMAProfileExportType[] = "VMAProfileExportType";
constexpr char kVMAProfileId[] = "VMAProfileId";
constexpr char kVMAProfileLines[] = "VMAProfileLines";
constexpr char kVMAProfileName[] = "VMAProfileName";
constexpr char kVMASensitivity[] = "VMASensitivity";
constexpr char kVMAShadow[] = "VMAShadow";
constexpr char kVMAShadowLevel[] = "VMAShadowLevel";
constexpr char kVMAShowLegend[] = "VMAShowLegend";
constexpr char kVMAShowLineIds[] = "VMAShowLineIds";
constexpr char kVMAShowLineValues[] = "VMAShowLineValues";
constexpr char kVMAShowStatistics[] = "VMAShowStatistics";
constexpr char kVMASizeMinRect[] = "VMASizeMinRect";
constexpr char kVMAStatMax[] = "VMAStatMax";
constexpr char kVMAStatMin[] = "VMAStatMin";
constexpr char kVMATextColor[] = "VMATextColor";
constexpr char kVMATrackColor[] = "VMATrackColor";
constexpr char kViewNotStored[] = "ViewNotStored";
constexpr char kVisibility[] = "Visibility";
constexpr char kVoipProfileDialog[] = "TqVoipProfileDialog";
constexpr char kVolume[] = "Volume";
constexpr char kZoomOnClick[] = "ZoomOnClick";

} // namespace tq
