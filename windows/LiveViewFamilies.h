#pragma once

#include <memory>

class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewViews;
class TqLayoutWindow;
class LiveViewAccess;
class LiveViewAlarms;
class LiveViewAnalytics;
class LiveViewAudio;
class LiveViewCameraList;
class LiveViewCentralLayout;
class LiveViewControlModes;
class LiveViewCustomSize;
class LiveViewDisplayMode;
class LiveViewDoorStation;
class LiveViewEditContext;
class LiveViewEvents;
class LiveViewExposureWindows;
class LiveViewGauges;
class LiveViewGeometryCorrections;
class LiveViewImageActions;
class LiveViewInput;
class LiveViewLaunchers;
class LiveViewLayouts;
class LiveViewMaintenance;
class LiveViewMemoryButtons;
class LiveViewMenus;
class LiveViewNodes;
class LiveViewNotifications;
class LiveViewObscuredAreas;
class LiveViewOperationMode;
class LiveViewPTZ;
class LiveViewPlayerContext;
class LiveViewPrivacy;
class LiveViewSecondView;
class LiveViewSessionActions;
class LiveViewSettings;
class LiveViewStatus;
class LiveViewStreams;
class LiveViewStyleSheets;
class LiveViewVideoMotionWindows;
class LiveViewWindowStates;

// The live-view window's slot families, composed: each family made with the
// objects that play the roles its constructor names, made a child of the
// window and registered with its menu handler (so that the action table's
// rows find their slots on it), and the families' requests connected to the
// family that does the work. The window owns one and reaches its families
// through the accessors below; nothing here forwards a call.
class LiveViewFamilies
{
public:
    // window: the families' parent, whose menu handler finds their slots
    // and whose session window reports the cameras' callbacks; the other
    // arguments are the objects that play the roles.
    LiveViewFamilies(TqLayoutWindow& window, LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                     LiveViewOnScreen& onScreen, LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                     LiveViewViews& views, LiveViewActions& actions);
    ~LiveViewFamilies();

    LiveViewStyleSheets* styleSheets() const { return m_styleSheets.get(); }
    LiveViewSettings* settings() const { return m_settings.get(); }
    LiveViewLayouts* layouts() const { return m_layouts.get(); }
    LiveViewWindowStates* windowStates() const { return m_windowStates.get(); }
    LiveViewMenus* menus() const { return m_menus.get(); }
    LiveViewCentralLayout* central() const { return m_central.get(); }
    LiveViewStreams* streams() const { return m_streams.get(); }
    LiveViewSecondView* secondView() const { return m_secondView.get(); }
    LiveViewMemoryButtons* memoryButtons() const { return m_memoryButtons.get(); }
    LiveViewInput* input() const { return m_input.get(); }
    LiveViewNodes* nodes() const { return m_nodes.get(); }
    LiveViewLaunchers* launchers() const { return m_launchers.get(); }
    LiveViewAudio* audio() const { return m_audio.get(); }
    LiveViewDoorStation* doorStation() const { return m_doorStation.get(); }
    LiveViewPrivacy* privacy() const { return m_privacy.get(); }
    LiveViewCameraList* cameraList() const { return m_cameraList.get(); }
    LiveViewStatus* status() const { return m_status.get(); }
    LiveViewGauges* gauges() const { return m_gauges.get(); }
    LiveViewSessionActions* sessionActions() const { return m_sessionActions.get(); }
    LiveViewOperationMode* operationMode() const { return m_operationMode.get(); }
    LiveViewMaintenance* maintenance() const { return m_maintenance.get(); }
    LiveViewAccess* access() const { return m_access.get(); }
    LiveViewDisplayMode* displayMode() const { return m_displayMode.get(); }
    LiveViewPTZ* ptz() const { return m_ptz.get(); }
    LiveViewAlarms* alarms() const { return m_alarms.get(); }
    LiveViewEvents* events() const { return m_events.get(); }
    LiveViewControlModes* controlModes() const { return m_controlModes.get(); }
    LiveViewNotifications* notifications() const { return m_notifications.get(); }
    LiveViewEditContext* editContext() const { return m_editContext.get(); }
    LiveViewObscuredAreas* obscuredAreas() const { return m_obscuredAreas.get(); }
    LiveViewGeometryCorrections* corrections() const { return m_corrections.get(); }
    LiveViewExposureWindows* exposureWindows() const { return m_exposureWindows.get(); }
    LiveViewVideoMotionWindows* videoMotionWindows() const { return m_videoMotionWindows.get(); }
    LiveViewImageActions* imageActions() const { return m_imageActions.get(); }
    LiveViewCustomSize* customSize() const { return m_customSize.get(); }
    LiveViewAnalytics* analytics() const { return m_analytics.get(); }
    LiveViewPlayerContext* playerContext() const { return m_playerContext.get(); }

private:
    // The requests of each family (its ...Wanted signals), its results and
    // the session window's callbacks, connected to the family that answers
    // them and grouped by that family.
    void connectFamilies(TqLayoutWindow& window, LiveViewOnScreen& onScreen);

    std::unique_ptr<LiveViewStyleSheets> m_styleSheets;
    std::unique_ptr<LiveViewSettings> m_settings;
    std::unique_ptr<LiveViewLayouts> m_layouts;
    std::unique_ptr<LiveViewWindowStates> m_windowStates;
    std::unique_ptr<LiveViewMenus> m_menus;
    std::unique_ptr<LiveViewCentralLayout> m_central;
    std::unique_ptr<LiveViewStreams> m_streams;
    std::unique_ptr<LiveViewSecondView> m_secondView;
    std::unique_ptr<LiveViewMemoryButtons> m_memoryButtons;
    std::unique_ptr<LiveViewInput> m_input;
    std::unique_ptr<LiveViewNodes> m_nodes;
    std::unique_ptr<LiveViewLaunchers> m_launchers;
    std::unique_ptr<LiveViewAudio> m_audio;
    std::unique_ptr<LiveViewDoorStation> m_doorStation;
    std::unique_ptr<LiveViewPrivacy> m_privacy;
    std::unique_ptr<LiveViewCameraList> m_cameraList;
    std::unique_ptr<LiveViewStatus> m_status;
    std::unique_ptr<LiveViewGauges> m_gauges;
    std::unique_ptr<LiveViewSessionActions> m_sessionActions;
    std::unique_ptr<LiveViewOperationMode> m_operationMode;
    std::unique_ptr<LiveViewMaintenance> m_maintenance;
    std::unique_ptr<LiveViewAccess> m_access;
    std::unique_ptr<LiveViewDisplayMode> m_displayMode;
    std::unique_ptr<LiveViewPTZ> m_ptz;
    std::unique_ptr<LiveViewAlarms> m_alarms;
    std::unique_ptr<LiveViewEvents> m_events;
    std::unique_ptr<LiveViewControlModes> m_controlModes;
    std::unique_ptr<LiveViewNotifications> m_notifications;
    std::unique_ptr<LiveViewEditContext> m_editContext;
    std::unique_ptr<LiveViewObscuredAreas> m_obscuredAreas;
    std::unique_ptr<LiveViewGeometryCorrections> m_corrections;
    std::unique_ptr<LiveViewExposureWindows> m_exposureWindows;
    std::unique_ptr<LiveViewVideoMotionWindows> m_videoMotionWindows;
    std::unique_ptr<LiveViewImageActions> m_imageActions;
    std::unique_ptr<LiveViewCustomSize> m_customSize;
    std::unique_ptr<LiveViewAnalytics> m_analytics;
    std::unique_ptr<LiveViewPlayerContext> m_playerContext;
};
