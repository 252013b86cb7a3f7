/*
 * Creates the window's function families, makes them the window's children, registers them with it
 * for its action table, and wires them together with Qt signals. A family does not call the one it
 * needs: it emits a request, and the connection table here decides which family answers. Callbacks
 * of the session window enter the same way, reach a family's slot, and can spread further through
 * that family's own requests. A few families also hold a direct link to another one, set before
 * the first connection. Because slots of one signal run in the order they were connected, the
 * sequence of the table is part of the behaviour.
 */
#include "windows/LiveViewFamilies.h"

#include "actiontable/ApplActionIds.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewAlarms.h"
#include "control/LiveViewAnalytics.h"
#include "control/LiveViewAudio.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewCentralLayout.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewDoorStation.h"
#include "control/LiveViewEditContext.h"
#include "windows/LiveViewEvents.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewGauges.h"
#include "control/LiveViewGeometryCorrections.h"
#include "control/LiveViewImageActions.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "control/LiveViewNotifications.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewOperationMode.h"
#include "control/LiveViewPTZ.h"
#include "control/LiveViewPlayerContext.h"
#include "control/LiveViewPrivacy.h"
#include "windows/LiveViewSecondView.h"
#include "control/LiveViewSessionActions.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "control/LiveViewVideoMotionWindows.h"
#include "windows/LiveViewWindowStates.h"
#include "control/LiveViewOnScreen.h"
#include "windows/TqLayoutWindow.h"

#include <QObject>

// The members are initialised in the order the class declares them, whatever the order written
// here. That does no harm, because the arguments are references passed in by the caller and no
// family is given another family at this point. Links between families are made later, in
// connectFamilies. An initialiser that used another member would start to depend on the
// declaration order.
LiveViewFamilies::LiveViewFamilies(TqLayoutWindow& window, LiveViewShared& shared, LiveViewShell& shell,
                                   LiveViewStore& store, LiveViewOnScreen& onScreen, LiveViewCameraFacts& facts,
                                   LiveViewSessions& sessions, LiveViewViews& views, LiveViewActions& actions)
    : m_styleSheets(new LiveViewStyleSheets(shell, actions))
    , m_settings(new LiveViewSettings(shared, shell, views, sessions, actions))
    , m_layouts(new LiveViewLayouts(shared, shell, store, sessions, actions, onScreen))
    , m_windowStates(new LiveViewWindowStates(shared, shell, actions, onScreen))
    , m_menus(new LiveViewMenus(shared, shell, views, facts, actions, onScreen))
    , m_central(new LiveViewCentralLayout(shared, shell, views, actions, onScreen))
    , m_streams(new LiveViewStreams(shared, shell, facts))
    , m_secondView(new LiveViewSecondView(shared, shell, facts, sessions, actions))
    , m_memoryButtons(new LiveViewMemoryButtons(shared, shell, views, facts, actions, onScreen))
    , m_input(new LiveViewInput(shared, shell, views, actions, onScreen))
    , m_nodes(new LiveViewNodes(shared, shell, store, views, facts, sessions, actions))
    , m_launchers(new LiveViewLaunchers(shared, shell, store, views, facts, sessions, actions, onScreen))
    , m_audio(new LiveViewAudio(shared, shell, facts, sessions, actions, onScreen))
    , m_doorStation(new LiveViewDoorStation(shared, shell, views, facts, sessions, actions, onScreen))
    , m_privacy(new LiveViewPrivacy(shared, shell, views, facts, actions, onScreen))
    , m_cameraList(new LiveViewCameraList(shared, shell, store, views, facts, sessions, actions))
    , m_status(new LiveViewStatus(shared, shell, views, facts, actions))
    , m_gauges(new LiveViewGauges(shared, shell, views, facts, sessions, onScreen))
    , m_sessionActions(new LiveViewSessionActions(shared, shell, views, facts, sessions, actions))
    , m_operationMode(new LiveViewOperationMode(shared, shell, views, facts, sessions, actions, onScreen))
    , m_maintenance(new LiveViewMaintenance(shared, shell, store, views, facts, sessions, actions))
    , m_access(new LiveViewAccess(shared, shell, store, facts, actions))
    , m_displayMode(new LiveViewDisplayMode(shared, shell, views, facts, sessions, actions, onScreen))
    , m_ptz(new LiveViewPTZ(shared, shell, views, facts, sessions, actions, onScreen))
    , m_alarms(new LiveViewAlarms(shared, shell, views, sessions, actions))
    , m_events(new LiveViewEvents(shared, shell, views, facts, sessions, actions))
    , m_controlModes(new LiveViewControlModes(shared, shell, views, facts, sessions, actions, onScreen))
    , m_notifications(new LiveViewNotifications(shared, shell, views, facts, sessions, actions, onScreen))
    , m_editContext(new LiveViewEditContext(shared, views, actions, onScreen))
    , m_obscuredAreas(new LiveViewObscuredAreas(shared, shell, views, facts, sessions, actions, onScreen))
    , m_corrections(new LiveViewGeometryCorrections(shared, shell, views, facts, sessions, actions, onScreen))
    , m_exposureWindows(new LiveViewExposureWindows(shared, shell, views, facts, sessions, actions, onScreen))
    , m_videoMotionWindows(new LiveViewVideoMotionWindows(shared, shell, views, facts, sessions, actions, onScreen))
    , m_imageActions(new LiveViewImageActions(shared, shell, views, facts, sessions, actions, onScreen))
    , m_customSize(new LiveViewCustomSize(shared, shell, views, facts, sessions, actions, onScreen))
    , m_analytics(new LiveViewAnalytics(shared, shell, views, facts, sessions, actions, onScreen))
    , m_playerContext(new LiveViewPlayerContext(shared, shell, views, facts, sessions, actions, onScreen))
{
    // The families answer the action table's rows in the window's place;
    // they are the window's children, so that what holds the window finds
    // a family by its class (findChild).
    const std::initializer_list<QObject*> families{
        m_styleSheets.get(), m_settings.get(), m_layouts.get(), m_windowStates.get(), m_menus.get(), m_central.get(),
        m_streams.get(), m_secondView.get(), m_memoryButtons.get(), m_input.get(), m_nodes.get(), m_launchers.get(),
        m_audio.get(), m_doorStation.get(), m_privacy.get(), m_cameraList.get(), m_status.get(), m_gauges.get(),
        m_sessionActions.get(), m_operationMode.get(), m_maintenance.get(), m_access.get(), m_displayMode.get(),
        m_ptz.get(), m_alarms.get(), m_events.get(), m_controlModes.get(), m_notifications.get(),
        m_editContext.get(), m_obscuredAreas.get(), m_corrections.get(), m_exposureWindows.get(),
        m_videoMotionWindows.get(), m_imageActions.get(), m_customSize.get(), m_analytics.get(),
        m_playerContext.get() };
    // A new family has to be entered in the list above as well as in the initialisers. The
    // compiler does not notice a missing entry, and the family would then have no parent, would
    // not be found by findChild and would not be registered with the window. Registration follows
    // the order of the list.
    for (QObject* family : families) {
        // Qt requires parent and child to live in the same thread, so after this call the families
        // share the window's thread. The connections made later rely on that to run as direct
        // calls.
        family->setParent(&window);
        window.addSlotFamily(family);
    }
    // Comes last, when the families exist and have their parent. A signal that a family emits in
    // its own constructor therefore reaches no other family.
    connectFamilies(window, onScreen);
}

// Defaulted here and not in the header, because destroying a family through its smart pointer
// needs the complete class, which the includes above provide. A family is also a child of the
// window: deleting a QObject takes it out of its parent's child list, so the families have to go
// before the window's QObject base deletes the children it still has.
LiveViewFamilies::~LiveViewFamilies() = default;

// Called once, from the constructor. The connections use Qt's default type, so a signal emitted in
// the window's thread runs its slots at once, like a nested call, and the emitter continues after
// the last slot has returned. Nothing here asks for unique connections: running this method a
// second time, or repeating a line, would make the slot run twice per signal. Both ends are member
// pointers or lambdas, so a signal whose parameters do not fit its slot fails at compile time.
void LiveViewFamilies::connectFamilies(TqLayoutWindow& window, LiveViewOnScreen& onScreen)
{
    // Every family by a short name.
    LiveViewStyleSheets* styleSheets = m_styleSheets.get();
    // These pointers do not own the families. The lambdas below copy the pointers, not the
    // objects, so a family must stay alive for as long as a connected lambda can still be called.
    LiveViewSettings* settings = m_settings.get();
    LiveViewLayouts* layouts = m_layouts.get();
    LiveViewWindowStates* windowStates = m_windowStates.get();
    LiveViewMenus* menus = m_menus.get();
    LiveViewCentralLayout* central = m_central.get();
    LiveViewStreams* streams = m_streams.get();
    LiveViewSecondView* secondView = m_secondView.get();
    LiveViewMemoryButtons* memoryButtons = m_memoryButtons.get();
    LiveViewInput* input = m_input.get();
    LiveViewNodes* nodes = m_nodes.get();
    LiveViewLaunchers* launchers = m_launchers.get();
    LiveViewAudio* audio = m_audio.get();
    LiveViewDoorStation* doorStation = m_doorStation.get();
    LiveViewPrivacy* privacy = m_privacy.get();
    LiveViewCameraList* cameraList = m_cameraList.get();
    LiveViewStatus* status = m_status.get();
    LiveViewGauges* gauges = m_gauges.get();
    LiveViewSessionActions* sessionActions = m_sessionActions.get();
    LiveViewOperationMode* operationMode = m_operationMode.get();
    LiveViewMaintenance* maintenance = m_maintenance.get();
    LiveViewAccess* access = m_access.get();
    LiveViewDisplayMode* displayMode = m_displayMode.get();
    LiveViewPTZ* ptz = m_ptz.get();
    LiveViewAlarms* alarms = m_alarms.get();
    LiveViewEvents* events = m_events.get();
    LiveViewControlModes* controlModes = m_controlModes.get();
    LiveViewNotifications* notifications = m_notifications.get();
    LiveViewEditContext* editContext = m_editContext.get();
    LiveViewObscuredAreas* obscuredAreas = m_obscuredAreas.get();
    LiveViewGeometryCorrections* corrections = m_corrections.get();
    LiveViewExposureWindows* exposureWindows = m_exposureWindows.get();
    LiveViewVideoMotionWindows* videoMotionWindows = m_videoMotionWindows.get();
    LiveViewImageActions* imageActions = m_imageActions.get();
    LiveViewCustomSize* customSize = m_customSize.get();
    LiveViewAnalytics* analytics = m_analytics.get();
    LiveViewPlayerContext* playerContext = m_playerContext.get();

    // Families that read another family's state are handed it.
    access->setMaintenance(*maintenance);
    // Three families receive the same control-modes object, so they read one common state and not
    // copies of their own. These links are set before the first connection, so a slot reached
    // through a connection finds its partner already in place.
    imageActions->setControlModes(controlModes);
    videoMotionWindows->setControlModes(controlModes);
    notifications->setControlModes(controlModes);

    // The requests (...Wanted) and results of the families and the session
    // window's callbacks (the base emits one signal each), grouped by the
    // family that answers them. Where one signal reaches several families,
    // the order of their groups below is the order they run in; each such
    // rule is said where it applies.

    // LiveViewLayouts: window and layout sizes, the views and their geometry,
    // the Camera Overview.
    QObject::connect(styleSheets, &LiveViewStyleSheets::windowSizeWanted, layouts, &LiveViewLayouts::setWindowSize);
    // The style sheets and the window states use the same slot for a new window size, so a size
    // from either source goes through the same code in the layouts.
    QObject::connect(windowStates, &LiveViewWindowStates::windowSizeWanted, layouts, &LiveViewLayouts::setWindowSize);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutAdjustWanted, layouts,
                     &LiveViewLayouts::autoAdjustLayout);
    // switchLayout is overloaded, so its bare name would be ambiguous as a member pointer;
    // qOverload picks the version taking a layout name and a flag. The nodes, the camera list, the
    // access family and the settings all use this version.
    QObject::connect(nodes, &LiveViewNodes::layoutSwitchWanted, layouts,
                     qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(cameraList, &LiveViewCameraList::layoutSwitchWanted, layouts,
                     qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(access, &LiveViewAccess::layoutSwitchWanted, layouts,
                     qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(settings, &LiveViewSettings::miniViewerWanted, layouts, &LiveViewLayouts::miniViewer);
    QObject::connect(settings, &LiveViewSettings::layoutSwitchWanted, layouts,
                     qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    // The player context and the window states share applyLayoutSize, while window sizes go to
    // setWindowSize. The two requests are separate: asking for a layout size does not by itself
    // run the window-size slot.
    QObject::connect(playerContext, &LiveViewPlayerContext::layoutSizeWanted, layouts,
                     &LiveViewLayouts::applyLayoutSize);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutSizeWanted, layouts, &LiveViewLayouts::applyLayoutSize);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutGeometryWanted, layouts,
                     &LiveViewLayouts::layoutGeometry);
    QObject::connect(windowStates, &LiveViewWindowStates::overviewArrangementWanted, layouts,
                     &LiveViewLayouts::arrangeCameraOverview);
    // The central layout asks the layouts for geometry here, and the layouts ask the central
    // layout to fill the Camera Overview further below. The two can therefore be nested on one
    // call stack, so state that one of them is halfway through changing may be seen by the other.
    QObject::connect(central, &LiveViewCentralLayout::layoutGeometryWanted, layouts, &LiveViewLayouts::layoutGeometry);
    QObject::connect(cameraList, &LiveViewCameraList::overviewArrangeWanted, layouts,
                     &LiveViewLayouts::arrangeCameraOverview);

    // LiveViewWindowStates: the tool bars, the mini and picture bars,
    // maximising.
    QObject::connect(layouts, &LiveViewLayouts::miniBarWanted, windowStates, &LiveViewWindowStates::showMiniBar);
    // The opposite direction of the connections above, in which the window states ask the layouts
    // for sizes and adjustments. Maximising can thus come back into the layouts while the request
    // that started it has not yet returned. A change on either side must not make both emit
    // unconditionally, or the calls would not end.
    QObject::connect(layouts, &LiveViewLayouts::maximiseWanted, windowStates, &LiveViewWindowStates::maxScreen);
    QObject::connect(settings, &LiveViewSettings::toolBarsWanted, windowStates, &LiveViewWindowStates::showToolBars);
    QObject::connect(settings, &LiveViewSettings::pictureBarWanted, windowStates,
                     &LiveViewWindowStates::showPictureBar);

    // LiveViewMenus: the device store's signals, the main image's tool tips,
    // the editors' leave steps.
    QObject::connect(maintenance, &LiveViewMaintenance::nodeStoreReleaseWanted, menus,
                     &LiveViewMenus::disconnectNodeStore);
    // Does not belong to the pair around it. The connections before and after this one let the
    // maintenance family have the menus disconnect from the device store and connect to it again;
    // this one hands the main image's tool tips to the menus.
    QObject::connect(playerContext, &LiveViewPlayerContext::mainToolTipsWanted, menus, &LiveViewMenus::setMainToolTips);
    QObject::connect(maintenance, &LiveViewMaintenance::nodeStoreWanted, menus, &LiveViewMenus::connectNodeStore);

    // LiveViewCentralLayout: filling the Camera Overview.
    QObject::connect(cameraList, &LiveViewCameraList::overviewFillWanted, central,
                     &LiveViewCentralLayout::fillCameraOverview);
    // The second way to have the Camera Overview filled, besides the camera list. Both senders can
    // also ask for the overview to be arranged: the camera list by a signal to the layouts, the
    // layouts within their own class. Filling and arranging are separate steps in different
    // families.
    QObject::connect(layouts, &LiveViewLayouts::overviewFillWanted, central,
                     &LiveViewCentralLayout::fillCameraOverview);

    // LiveViewStreams: starting the views' streams and their settings.
    QObject::connect(cameraList, &LiveViewCameraList::streamSettingsWanted, streams,
                     &LiveViewStreams::setStreamSettings);
    // Five families ask for streams to be started, through five signals that share a name but
    // belong to different classes. Since no single signal reaches startViewing twice, the order of
    // these five lines has no effect.
    QObject::connect(playerContext, &LiveViewPlayerContext::viewingWanted, streams, &LiveViewStreams::startViewing);
    QObject::connect(windowStates, &LiveViewWindowStates::viewingWanted, streams, &LiveViewStreams::startViewing);
    QObject::connect(nodes, &LiveViewNodes::viewingWanted, streams, &LiveViewStreams::startViewing);
    QObject::connect(cameraList, &LiveViewCameraList::viewingWanted, streams, &LiveViewStreams::startViewing);
    QObject::connect(layouts, &LiveViewLayouts::viewingWanted, streams, &LiveViewStreams::startViewing);

    // LiveViewSecondView: the Mini Viewer's second view.
    QObject::connect(ptz, &LiveViewPTZ::secondViewWanted, secondView, &LiveViewSecondView::openSecondView);
    // The families differ in what they may ask of the second view. PTZ can open and close it but
    // not have it arranged; the player context and the nodes can do all three; the layouts can
    // close and arrange it but not open it.
    QObject::connect(ptz, &LiveViewPTZ::secondViewCloseWanted, secondView, &LiveViewSecondView::closeSecondView);
    QObject::connect(playerContext, &LiveViewPlayerContext::secondViewWanted, secondView,
                     &LiveViewSecondView::openSecondView);
    QObject::connect(playerContext, &LiveViewPlayerContext::secondViewArrangeWanted, secondView,
                     &LiveViewSecondView::arrangeSecondView);
    QObject::connect(playerContext, &LiveViewPlayerContext::secondViewCloseWanted, secondView,
                     &LiveViewSecondView::closeSecondView);
    QObject::connect(nodes, &LiveViewNodes::secondViewWanted, secondView, &LiveViewSecondView::openSecondView);
    QObject::connect(nodes, &LiveViewNodes::secondViewArrangeWanted, secondView,
                     &LiveViewSecondView::arrangeSecondView);
    QObject::connect(nodes, &LiveViewNodes::secondViewCloseWanted, secondView, &LiveViewSecondView::closeSecondView);
    QObject::connect(layouts, &LiveViewLayouts::secondViewCloseWanted, secondView,
                     &LiveViewSecondView::closeSecondView);
    QObject::connect(layouts, &LiveViewLayouts::secondViewArrangeWanted, secondView,
                     &LiveViewSecondView::arrangeSecondView);

    // LiveViewMemoryButtons: a released memory button and a stored view
    // recalled.
    QObject::connect(input, &LiveViewInput::memoryButtonReleased, memoryButtons,
                     &LiveViewMemoryButtons::memoryButtonReleased);
    // A stored view recalled by the player context enters the same slot as a memory button
    // released by the user. A change to memoryButtonReleased therefore affects both, and the slot
    // cannot assume that a button was really pressed.
    QObject::connect(playerContext, &LiveViewPlayerContext::memoryViewWanted, memoryButtons,
                     &LiveViewMemoryButtons::memoryButtonReleased);

    // LiveViewNodes: the main camera, the sequencer, the cameras' labels and
    // actions.
    // A camera made the main camera by a drop or an alarm: no element of
    // the view asked for it.
    const auto switchMainNode = [nodes](const tq::NodeID& id, bool rotate) {
        // Bridges a signal with two arguments to a method with three; the null pointer says that
        // there is no originating element. The lambda copies the nodes pointer, so it stays usable
        // after this method has returned and its local variables are gone.
        nodes->switchMainNode(id, rotate, nullptr);
    };
    // qOverload<bool> selects the version of sequenceNodes that takes just an on/off flag, since
    // the method has other versions under the same name.
    QObject::connect(layouts, &LiveViewLayouts::sequencerWanted, nodes, qOverload<bool>(&LiveViewNodes::sequenceNodes));
    QObject::connect(imageActions, &LiveViewImageActions::panoConfigWarningWanted, nodes,
                     &LiveViewNodes::panoConfigModeActive);
    QObject::connect(operationMode, &LiveViewOperationMode::allWidgetsClickWanted, nodes,
                     &LiveViewNodes::clickAllWidgets);
    // The signal carries an id and a flag, while retrieveActions takes a third value, so the
    // lambda fills in a default-constructed NodeID. The maintenance family's request below is
    // adapted in the same way; if the meaning of that third argument changes, both lambdas need
    // the change.
    QObject::connect(playerContext, &LiveViewPlayerContext::nodeActionsWanted, &window,
                     [nodes](const tq::NodeID& id, bool enable) { nodes->retrieveActions(id, enable, tq::NodeID()); });
    QObject::connect(sessionActions, &LiveViewSessionActions::privacyActionWanted, nodes,
                     &LiveViewNodes::updatePrivacyAction);
    QObject::connect(maintenance, &LiveViewMaintenance::nodeActionsWanted, &window,
                     [nodes](const tq::NodeID& id, bool enable) { nodes->retrieveActions(id, enable, tq::NodeID()); });
    // The central layout and the alarms share the lambda defined above, so both switch the main
    // camera without an originating element. The window is the context object: the connection ends
    // when the sender or the window is destroyed, not when the nodes family is.
    QObject::connect(central, &LiveViewCentralLayout::mainNodeSwitchWanted, &window, switchMainNode);
    QObject::connect(central, &LiveViewCentralLayout::overviewListsChanged, nodes,
                     &LiveViewNodes::overviewListsChanged);
    QObject::connect(alarms, &LiveViewAlarms::mainNodeSwitchWanted, &window, switchMainNode);
    // The nodes family answers its own request. The signal is handled like the same request from
    // the camera list or the layouts, and setMainNode has run by the time the emit returns.
    QObject::connect(nodes, &LiveViewNodes::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
    QObject::connect(cameraList, &LiveViewCameraList::nodeLabelsWanted, nodes, &LiveViewNodes::updateNodeLabels);
    QObject::connect(cameraList, &LiveViewCameraList::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
    QObject::connect(layouts, &LiveViewLayouts::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);

    // LiveViewCameraList: cameras added, removed and gone.
    QObject::connect(maintenance, &LiveViewMaintenance::nodesRemovalWanted, cameraList,
                     &LiveViewCameraList::nodesRemoved);
    // Removal has two signals with two slots: nodesRemovalWanted asks for cameras to be taken out,
    // and nodesGone reports that they have gone. They are not interchangeable, although both carry
    // news from maintenance to the camera list.
    QObject::connect(maintenance, &LiveViewMaintenance::nodesGone, cameraList, &LiveViewCameraList::nodesGone);
    QObject::connect(central, &LiveViewCentralLayout::nodesAddWanted, cameraList, &LiveViewCameraList::addNewNodes);
    // The setup wizard's layout is the window's.
    QObject::connect(central, &LiveViewCentralLayout::nodesOfferWanted, &window,
                     [&window, cameraList](const tq::NodeIDList& offered) {
                         // The signal brings the offered cameras but no window name, so the lambda
                         // adds it. The window is captured by reference and asked when the signal
                         // arrives, so the name is the one valid at that moment and not the one
                         // from when the connection was made.
                         cameraList->getNewNodes(offered, window.windowName());
                     });
    // The setup wizard names the window's layout.
    QObject::connect(cameraList, &LiveViewCameraList::newNodesWanted, &window,
                     [&window, cameraList](const tq::NodeIDList& preselected) {
                         // Here the camera list is both sender and receiver. The detour through a
                         // lambda exists because the family's request does not carry the window's
                         // name, which getNewNodes needs as its second argument.
                         cameraList->getNewNodes(preselected, window.windowName());
                     });

    // LiveViewLaunchers: the results of background operations, dialogs and
    // small switches.
    QObject::connect(events, &LiveViewEvents::emailTargetsChanged, launchers, &LiveViewLaunchers::updateEmailActions);
    QObject::connect(events, &LiveViewEvents::phoneTargetsChanged, launchers, &LiveViewLaunchers::updatePhoneActions);
    // Events and notifications both lead to the one editor for the VoIP profiles in the launchers,
    // so the two ways in cannot drift apart.
    QObject::connect(events, &LiveViewEvents::voipProfilesWanted, launchers, &LiveViewLaunchers::editVoipProfiles);
    QObject::connect(menus, &LiveViewMenus::formatContextLeft, launchers, &LiveViewLaunchers::leaveFormatContext);
    QObject::connect(notifications, &LiveViewNotifications::voipProfilesWanted, launchers,
                     &LiveViewLaunchers::editVoipProfiles);
    // One privacy result and a result for several cameras have separate signals and separate
    // slots. The privacy family reports how the operation ended, and the launchers deal with the
    // outcome.
    QObject::connect(privacy, &LiveViewPrivacy::privacyModeResult, launchers, &LiveViewLaunchers::privacyModeResult);
    QObject::connect(privacy, &LiveViewPrivacy::privacyModesResult, launchers, &LiveViewLaunchers::privacyModesResult);
    // One half of an exchange between two families: the launchers ask the door station to set a
    // bell profile, in the door station's group below, and the committed result arrives here.
    // Changing the arguments of one half usually means looking at the other.
    QObject::connect(doorStation, &LiveViewDoorStation::activeProfileCommitted, launchers,
                     &LiveViewLaunchers::activeProfileSet);
    QObject::connect(exposureWindows, &LiveViewExposureWindows::showExposureWindowsWanted, launchers,
                     &LiveViewLaunchers::setShowExposureWindow);
    QObject::connect(controlModes, &LiveViewControlModes::mountingModeWanted, launchers,
                     &LiveViewLaunchers::applyMountingMode);
    QObject::connect(doorStation, &LiveViewDoorStation::bellProfileMenuWanted, launchers,
                     &LiveViewLaunchers::fillBellProfileMenu);
    QObject::connect(menus, &LiveViewMenus::nodeInspectorWanted, launchers, &LiveViewLaunchers::showNodeInspector);

    // LiveViewStatus: the busy pictures, the recording target and error, the
    // second view's caption.
    QObject::connect(&window, &tq::SessionWindow::busyStateShown, status, &LiveViewStatus::showBusyState);
    // The window's signals are named through tq::SessionWindow because that base class declares
    // them; the layout window inherits them. Showing and hiding are separate signals, and neither
    // slot learns here who sent the other.
    QObject::connect(&window, &tq::SessionWindow::busyStateHidden, status, &LiveViewStatus::hideBusyState);
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundStateShown, status,
                     &LiveViewStatus::showBusyBackgroundState);
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundStateHidden, status,
                     &LiveViewStatus::hideBusyBackgroundState);
    QObject::connect(controlModes, &LiveViewControlModes::recordingTargetWanted, status,
                     &LiveViewStatus::showRecordingTarget);
    QObject::connect(privacy, &LiveViewPrivacy::busyStateWanted, status, &LiveViewStatus::showBusyState);
    QObject::connect(privacy, &LiveViewPrivacy::busyStateDone, status, &LiveViewStatus::hideBusyState);
    // The busy picture is not bound to the family that raised it. The privacy family can show and
    // hide it, the door station has only the showing connection, and the player context, the nodes
    // and the launchers have only hiding ones. hideBusyState may therefore be called by a family
    // that never asked for the picture.
    QObject::connect(playerContext, &LiveViewPlayerContext::busyStateDone, status, &LiveViewStatus::hideBusyState);
    QObject::connect(playerContext, &LiveViewPlayerContext::busyBackgroundStateDone, status,
                     &LiveViewStatus::hideBusyBackgroundState);
    // Control modes, player context and session actions all report the recording target through
    // the same slot, so the display shows what the last of them sent. The recording error has a
    // slot of its own, reached from the player context.
    QObject::connect(playerContext, &LiveViewPlayerContext::recordingTargetWanted, status,
                     &LiveViewStatus::showRecordingTarget);
    QObject::connect(playerContext, &LiveViewPlayerContext::recordingErrorWanted, status,
                     &LiveViewStatus::showRecordingError);
    QObject::connect(sessionActions, &LiveViewSessionActions::recordingTargetWanted, status,
                     &LiveViewStatus::showRecordingTarget);
    QObject::connect(doorStation, &LiveViewDoorStation::busyStateWanted, status, &LiveViewStatus::showBusyState);
    QObject::connect(secondView, &LiveViewSecondView::secondViewNameWanted, status,
                     &LiveViewStatus::showSecondViewName);
    QObject::connect(nodes, &LiveViewNodes::busyStateDone, status, &LiveViewStatus::hideBusyState);
    QObject::connect(nodes, &LiveViewNodes::busyBackgroundDone, status, &LiveViewStatus::hideBusyBackgroundState);
    QObject::connect(nodes, &LiveViewNodes::secondViewNameWanted, status, &LiveViewStatus::showSecondViewName);
    QObject::connect(launchers, &LiveViewLaunchers::busyStateDone, status, &LiveViewStatus::hideBusyState);

    // LiveViewMaintenance: reloads, restores, the versions for the update
    // client and renaming from the caption.
    QObject::connect(launchers, &LiveViewLaunchers::reloadWanted, maintenance,
                     qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    // reloadNode has two versions, and the signal decides which one is used: viewReloadWanted goes
    // to the version with just a flag, nodeReloadWanted below to the one that also takes a camera
    // id. Exchanging the two qOverload types would not compile if the signal lacks the id.
    QObject::connect(cameraList, &LiveViewCameraList::viewReloadWanted, maintenance,
                     qOverload<bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(cameraList, &LiveViewCameraList::nodeReloadWanted, maintenance,
                     qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(cameraList, &LiveViewCameraList::versionsChanged, maintenance,
                     &LiveViewMaintenance::nodesForUpdate);
    QObject::connect(cameraList, &LiveViewCameraList::restoreWanted, maintenance, &LiveViewMaintenance::startRestore);
    QObject::connect(access, &LiveViewAccess::viewReloadWanted, maintenance,
                     qOverload<bool>(&LiveViewMaintenance::reloadNode));
    // The camera list and the nodes both report changed versions, and either report leads to the
    // same refresh of the cameras for the update client.
    QObject::connect(nodes, &LiveViewNodes::versionsChanged, maintenance, &LiveViewMaintenance::nodesForUpdate);
    QObject::connect(menus, &LiveViewMenus::nodeRenameWanted, maintenance, &LiveViewMaintenance::renameNode);

    // LiveViewAccess: the access data the cameras took.
    QObject::connect(maintenance, &LiveViewMaintenance::accessTaken, access, &LiveViewAccess::accessTaken);
    // The access family holds a direct reference to maintenance, set at the top of this method,
    // whereas maintenance answers through signals. Taken and committed access data are two
    // separate reports with separate slots.
    QObject::connect(maintenance, &LiveViewMaintenance::accessCommitted, access, &LiveViewAccess::accessCommitted);

    // LiveViewAlarms: alarms, rings and acknowledgements, the alarm behaviour
    // and sounds.
    QObject::connect(&window, &tq::SessionWindow::nodeAlarmReported, alarms, &LiveViewAlarms::nodeAlarm);
    // A door-bell ring is a pending alarm of this family first, then an alarm
    // of type ring through the window: connected in that order.
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestReported, alarms, &LiveViewAlarms::nodeAckRequest);
    // The signal carries a camera id and a time but no alarm type, so the lambda supplies
    // eAlarmTypeRing. It must stay after the connection above: both hang on the same signal, and
    // moving it up would raise the ring alarm before the alarms family has recorded the pending
    // request.
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestReported, &window,
                     [&window](const tq::NodeID& id, const quint64& time) {
                         window.nodeAlarm(id, tq::eAlarmTypeRing, time);
                     });
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestCancelReported, alarms,
                     &LiveViewAlarms::nodeAckRequestCancelled);
    QObject::connect(controlModes, &LiveViewControlModes::alarmSoundWanted, alarms, &LiveViewAlarms::setNodeAlarmSound);
    // The lambda calls nodeAcknowledged with exactly the id and type that the signal brings. Its
    // context object is the alarms family itself, so Qt drops the connection when that family is
    // destroyed.
    QObject::connect(audio, &LiveViewAudio::nodeAcknowledgeWanted, alarms,
                     [alarms](const tq::NodeID& id, tq::EAlarmType type) { alarms->nodeAcknowledged(id, type); });
    QObject::connect(playerContext, &LiveViewPlayerContext::alarmBehaviourWanted, alarms,
                     &LiveViewAlarms::setAlarmBehaviour);
    QObject::connect(streams, &LiveViewStreams::alarmBehaviourWanted, alarms, &LiveViewAlarms::setAlarmBehaviour);

    // LiveViewEvents: the unseen messages, the busy errors, the alarm planner,
    // the addressees' commit.
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundErrorShown, events,
                     &LiveViewEvents::showBusyBackgroundError);
    // Unseen messages can be asked for by the status family and by the door station. The
    // background error connected above comes here too, although the other busy signals of the
    // window go to the status family.
    QObject::connect(status, &LiveViewStatus::unseenMessagesWanted, events, &LiveViewEvents::showUnseenMessages);
    // The signal also carries a status record, which the slot does not take. The lambda drops it
    // and passes on just the success flag, so any detail about a failed commit is not available in
    // addresseesCommitted.
    QObject::connect(doorStation, &LiveViewDoorStation::addresseesCommitted, events,
                     [events](bool ok, const tq::SessionStatusInfo&) { events->addresseesCommitted(ok); });
    // Planning runs across two families: the operation mode asks the events family to open the
    // planner, and the events family asks the operation mode to commit the plan, through
    // alarmPlanCommitWanted further below.
    QObject::connect(operationMode, &LiveViewOperationMode::alarmPlannerWanted, events,
                     &LiveViewEvents::openAlarmPlanner);
    QObject::connect(playerContext, &LiveViewPlayerContext::nextAlarmEventWanted, events,
                     &LiveViewEvents::showNextAlarmEvent);
    QObject::connect(doorStation, &LiveViewDoorStation::unseenMessagesWanted, events,
                     &LiveViewEvents::showUnseenMessages);

    // LiveViewSessionActions: the session window's callbacks, the privacy
    // look, the PTZ actions.
    QObject::connect(&window, &tq::SessionWindow::nodeCommitReported, sessionActions,
                     &LiveViewSessionActions::nodeCommitted);
    // Many callbacks of the window first arrive at the session actions. That family's own signals,
    // connected in the groups below, lead on to the image, exposure, recording, microphone,
    // concierge, configuration and notification actions. To follow why an action became enabled,
    // start here and then look for sessionActions as the sender.
    QObject::connect(&window, &tq::SessionWindow::propertiesEnabled, sessionActions,
                     &LiveViewSessionActions::enableProperties);
    QObject::connect(&window, &tq::SessionWindow::nodeErrorReported, sessionActions,
                     &LiveViewSessionActions::nodeError);
    QObject::connect(&window, &tq::SessionWindow::retrieveErrorReported, sessionActions,
                     &LiveViewSessionActions::retrieveError);
    QObject::connect(&window, &tq::SessionWindow::recordingEnabled, sessionActions,
                     &LiveViewSessionActions::enableRecording);
    QObject::connect(playerContext, &LiveViewPlayerContext::ptzActionsWanted, sessionActions,
                     &LiveViewSessionActions::updatePTZActions);
    QObject::connect(windowStates, &LiveViewWindowStates::ptzActionsWanted, sessionActions,
                     &LiveViewSessionActions::updatePTZActions);
    // The nodes and the launchers ask for the privacy look through the same slot. In the other
    // direction the session actions ask the nodes to update the privacy action, so a change must
    // not make both sides answer each other without a condition.
    QObject::connect(nodes, &LiveViewNodes::privacyStateWanted, sessionActions,
                     &LiveViewSessionActions::showPrivacyState);
    QObject::connect(launchers, &LiveViewLaunchers::privacyStateWanted, sessionActions,
                     &LiveViewSessionActions::showPrivacyState);

    // LiveViewGauges: the image settings shown.
    QObject::connect(&window, &tq::SessionWindow::propertyValueShown, gauges,
                     [gauges](const tq::NodeID& id, tq::EPropertySet set, int property, int, int value, int lens) {
                         // The signal has four integers in a row, and the second of them is left
                         // unnamed and dropped. For example, a signal with the integers 7, 1, 40,
                         // 0 calls showPropertyValue with property 7, value 40 and lens 0. Since
                         // the types are alike, the compiler would accept swapped positions, so
                         // keep the lambda's parameters in the order of the signal.
                         gauges->showPropertyValue(id, set, property, value, lens);
                     });

    // LiveViewAudio: the audio actions reaching the elements.
    QObject::connect(controlModes, &LiveViewControlModes::audioActionsConnectWanted, audio,
                     &LiveViewAudio::connectAudioActions);
    // Signals with equal names lead to different places here. The door station's
    // audioActionsWanted makes the audio family connect its actions, while the signals of that
    // name from the control modes and the nodes make the door station update the actions, in the
    // next group. Check the sender's class before moving or copying a line.
    QObject::connect(doorStation, &LiveViewDoorStation::audioActionsWanted, audio, &LiveViewAudio::connectAudioActions);
    QObject::connect(nodes, &LiveViewNodes::audioConnectWanted, audio, &LiveViewAudio::connectAudioActions);
    QObject::connect(layouts, &LiveViewLayouts::audioConnectWanted, audio, &LiveViewAudio::connectAudioActions);

    // LiveViewDoorStation: the concierge's menus and the audio bars, a bell
    // profile chosen in a mailbox menu.
    QObject::connect(&window, &tq::SessionWindow::conciergeEnabled, doorStation, &LiveViewDoorStation::enableConcierge);
    // Three senders share enableConcierge: the window's callback, a refresh asked for by the
    // launchers and a request from the session actions. The slot cannot tell them apart by the
    // connection, so its result must depend on the arguments and the state it reads.
    QObject::connect(launchers, &LiveViewLaunchers::conciergeRefreshWanted, doorStation,
                     &LiveViewDoorStation::enableConcierge);
    QObject::connect(controlModes, &LiveViewControlModes::audioActionsWanted, doorStation,
                     &LiveViewDoorStation::updateAudioActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::conciergeActionsWanted, doorStation,
                     &LiveViewDoorStation::enableConcierge);
    QObject::connect(nodes, &LiveViewNodes::audioActionsWanted, doorStation, &LiveViewDoorStation::updateAudioActions);
    QObject::connect(launchers, &LiveViewLaunchers::activeProfileWanted, doorStation,
                     &LiveViewDoorStation::setActiveProfile);

    // LiveViewOperationMode: the manual alarm, the operation mode, the alarm
    // plan's commit.
    QObject::connect(controlModes, &LiveViewControlModes::manualAlarmWanted, operationMode,
                     &LiveViewOperationMode::showManualAlarm);
    // The control modes ask for the manual alarm and for the operation mode with two signals, so
    // one can be brought up to date without the other.
    QObject::connect(controlModes, &LiveViewControlModes::operationModeWanted, operationMode,
                     &LiveViewOperationMode::showOperationMode);
    QObject::connect(events, &LiveViewEvents::alarmPlanCommitWanted, operationMode,
                     &LiveViewOperationMode::commitAlarmPlan);
    QObject::connect(sessionActions, &LiveViewSessionActions::configActionsWanted, operationMode,
                     &LiveViewOperationMode::enableConfigActions);

    // LiveViewDisplayMode: display mode, quality and frame-rate modes,
    // mounting marks, the active lens's frame.
    QObject::connect(imageActions, &LiveViewImageActions::cameraImageModesWanted, displayMode,
                     &LiveViewDisplayMode::followCameraImageModes);
    // The image actions ask for the mounting checks here, and the player context does so further
    // below, through a signal of a different name. Searching for the slot finds both callers;
    // searching for the signal finds just one.
    QObject::connect(imageActions, &LiveViewImageActions::mountingChecksWanted, displayMode,
                     &LiveViewDisplayMode::checkMountingActions);
    QObject::connect(imageActions, &LiveViewImageActions::controlModesStatusTipWanted, displayMode,
                     &LiveViewDisplayMode::setControlModesStatusTip);
    QObject::connect(controlModes, &LiveViewControlModes::imageQualityModeWanted, displayMode,
                     &LiveViewDisplayMode::setImageQualityMode);
    QObject::connect(controlModes, &LiveViewControlModes::frameRateModeWanted, displayMode,
                     &LiveViewDisplayMode::setFrameRateMode);
    QObject::connect(controlModes, &LiveViewControlModes::controlModesStatusTipWanted, displayMode,
                     &LiveViewDisplayMode::setControlModesStatusTip);
    // Five families ask for the active lens's frame: analytics, video-motion windows, exposure
    // windows, memory buttons and launchers. They share one slot, so a later request replaces what
    // an earlier one left and none of them draws the frame by itself.
    QObject::connect(analytics, &LiveViewAnalytics::activeEyeFrameWanted, displayMode,
                     &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(corrections, &LiveViewGeometryCorrections::displayModeChangeWanted, displayMode,
                     &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(videoMotionWindows, &LiveViewVideoMotionWindows::activeEyeFrameWanted, displayMode,
                     &LiveViewDisplayMode::showActiveEyeFrame);
    // PTZ, the geometry corrections, the player context and the memory buttons change the display
    // mode through changeDisplayMode. The second view's request goes through setDisplayMode
    // instead, which takes no arguments.
    QObject::connect(ptz, &LiveViewPTZ::displayModeChangeWanted, displayMode, &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(exposureWindows, &LiveViewExposureWindows::activeEyeFrameWanted, displayMode,
                     &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(playerContext, &LiveViewPlayerContext::mountingActionsWanted, displayMode,
                     &LiveViewDisplayMode::checkMountingActions);
    QObject::connect(playerContext, &LiveViewPlayerContext::displayModeChangeWanted, displayMode,
                     &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(playerContext, &LiveViewPlayerContext::subViewFromSettingsWanted, displayMode,
                     &LiveViewDisplayMode::setSubViewFromSettings);
    QObject::connect(editContext, &LiveViewEditContext::imageResolutionWanted, displayMode,
                     &LiveViewDisplayMode::imageResolution);
    QObject::connect(memoryButtons, &LiveViewMemoryButtons::displayModeWanted, displayMode,
                     &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(memoryButtons, &LiveViewMemoryButtons::activeEyeFrameWanted, displayMode,
                     &LiveViewDisplayMode::showActiveEyeFrame);
    // The display-mode menu's slot applies the menu entry that signalled
    // (none for a family's request).
    QObject::connect(secondView, &LiveViewSecondView::menuDisplayModeWanted, displayMode,
                     qOverload<>(&LiveViewDisplayMode::setDisplayMode));
    QObject::connect(launchers, &LiveViewLaunchers::activeEyeFrameWanted, displayMode,
                     &LiveViewDisplayMode::showActiveEyeFrame);

    // LiveViewPTZ: the auto-move state and the pending action.
    QObject::connect(imageActions, &LiveViewImageActions::autoMoveStateChanged, ptz, &LiveViewPTZ::autoMoveChanged);
    QObject::connect(playerContext, &LiveViewPlayerContext::pendingActionDue, ptz, &LiveViewPTZ::runPendingAction);

    // LiveViewControlModes: the device's actions, the Event bar's menus,
    // control modes.
    QObject::connect(&window, &tq::SessionWindow::deviceEnabled, controlModes, &LiveViewControlModes::enableDevice);
    QObject::connect(videoMotionWindows, &LiveViewVideoMotionWindows::eventMenusWanted, controlModes,
                     &LiveViewControlModes::setupEventMenus);
    // The control modes and the video-motion windows are linked in three ways: the windows hold a
    // pointer for reading state, ask for a control mode through this signal, and are shown at the
    // request of the control modes in their own group. Reading is direct, while changes go through
    // signals.
    QObject::connect(videoMotionWindows, &LiveViewVideoMotionWindows::controlModeWanted, controlModes,
                     &LiveViewControlModes::applyControlMode);
    QObject::connect(playerContext, &LiveViewPlayerContext::eventMenusWanted, controlModes,
                     &LiveViewControlModes::setupEventMenus);
    // The third sender for the Event bar's menus, after the video-motion windows and the player
    // context. setupEventMenus can therefore run repeatedly for the same camera and must cope with
    // menus that are already filled.
    QObject::connect(sessionActions, &LiveViewSessionActions::eventMenusWanted, controlModes,
                     &LiveViewControlModes::setupEventMenus);
    QObject::connect(sessionActions, &LiveViewSessionActions::recordingActionsWanted, controlModes,
                     &LiveViewControlModes::enableRecordingActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::microActionsWanted, controlModes,
                     &LiveViewControlModes::enableMicroActions);

    // LiveViewNotifications: the call and e-mail switches and their menus.
    QObject::connect(controlModes, &LiveViewControlModes::callActionModeWanted, notifications,
                     qOverload<bool>(&LiveViewNotifications::setCallActionMode));
    // Call and e-mail switches each have several versions of their setter; qOverload<bool> chooses
    // the one that takes an on/off flag, which fits the request from the control modes.
    QObject::connect(controlModes, &LiveViewControlModes::emailActionModeWanted, notifications,
                     qOverload<bool>(&LiveViewNotifications::setEmailActionMode));
    QObject::connect(controlModes, &LiveViewControlModes::eventTriggerCheckWanted, notifications,
                     &LiveViewNotifications::checkEventTrigger);
    QObject::connect(operationMode, &LiveViewOperationMode::notificationMenusWanted, notifications,
                     &LiveViewNotifications::updateCallActionMenu);
    // The same signal as in the connection above, so one request updates both menus: first the
    // call menu, then the e-mail menu.
    QObject::connect(operationMode, &LiveViewOperationMode::notificationMenusWanted, notifications,
                     &LiveViewNotifications::updateEmailActionMenu);
    QObject::connect(sessionActions, &LiveViewSessionActions::notificationActionsWanted, notifications,
                     &LiveViewNotifications::enableNotificationActions);

    // LiveViewEditContext: the open editor drawn again.
    QObject::connect(imageActions, &LiveViewImageActions::editContextWanted, editContext,
                     &LiveViewEditContext::refresh);
    // The wiring closes a ring: the image actions ask for a refresh of the edit context, the edit
    // context can ask for the custom size, and the custom size can ask for the image actions
    // again. With direct calls this would recurse without end if each step emitted on every run,
    // so at least one step has to stay conditional.
    QObject::connect(playerContext, &LiveViewPlayerContext::editContextWanted, editContext,
                     &LiveViewEditContext::refresh);

    // LiveViewObscuredAreas: the obscured-area action and editor.
    // Before the image actions' group (further below), for the same requests:
    // the obscured-area action follows its properties first; the image actions
    // may then disable it for a lens-corrected picture.
    QObject::connect(customSize, &LiveViewCustomSize::imageActionsWanted, obscuredAreas,
                     &LiveViewObscuredAreas::enableAction);
    // Four senders use imageActionsWanted: custom size, player context, session actions and window
    // states. Each is connected twice, here and in the image actions' group. A request from the
    // player context thus runs enableAction first and LiveViewImageActions::enable second. A
    // further sender needs both lines, in that order; otherwise the obscured-area action could be
    // switched on again after it was disabled.
    QObject::connect(playerContext, &LiveViewPlayerContext::imageActionsWanted, obscuredAreas,
                     &LiveViewObscuredAreas::enableAction);
    QObject::connect(playerContext, &LiveViewPlayerContext::obscuredAreasWanted, obscuredAreas,
                     &LiveViewObscuredAreas::obscureArea);
    QObject::connect(editContext, &LiveViewEditContext::obscureAreaControlsWanted, obscuredAreas,
                     &LiveViewObscuredAreas::showObscureAreaControls);
    // The player context and the edit context both open the editor through obscureArea, while the
    // controls belonging to it have their own signal just above.
    QObject::connect(editContext, &LiveViewEditContext::obscuredAreasWanted, obscuredAreas,
                     &LiveViewObscuredAreas::obscureArea);
    QObject::connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, obscuredAreas,
                     &LiveViewObscuredAreas::enableAction);
    QObject::connect(windowStates, &LiveViewWindowStates::imageActionsWanted, obscuredAreas,
                     &LiveViewObscuredAreas::enableAction);

    // LiveViewGeometryCorrections: the north installation, horizon and
    // trapezoid corrections.
    QObject::connect(playerContext, &LiveViewPlayerContext::northInstallationWanted, corrections,
                     qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    // qOverload<bool, bool> selects the version of northInstallation with two flags. The same
    // version answers the player context and the edit context, so both hand over the same pair of
    // values in the same order.
    QObject::connect(editContext, &LiveViewEditContext::northInstallationWanted, corrections,
                     qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    QObject::connect(editContext, &LiveViewEditContext::horizonAdjustmentWanted, corrections,
                     &LiveViewGeometryCorrections::horizontAdjustment);
    QObject::connect(editContext, &LiveViewEditContext::trapezoidAdjustmentWanted, corrections,
                     &LiveViewGeometryCorrections::trapezoidAdjustment);

    // LiveViewExposureWindows: the exposure windows and their actions.
    QObject::connect(menus, &LiveViewMenus::imageContextLeft, exposureWindows, &LiveViewExposureWindows::leave);
    // The windows are shown at the request of the image actions, the player context or the edit
    // context, but leave is reached from the menus alone, in the connection above. The menus have
    // one such signal for each of the format, image, event and analytics contexts, and each goes
    // to the family that cleans up that context.
    QObject::connect(imageActions, &LiveViewImageActions::exposureWindowsWanted, exposureWindows,
                     &LiveViewExposureWindows::show);
    QObject::connect(playerContext, &LiveViewPlayerContext::exposureWindowsWanted, exposureWindows,
                     &LiveViewExposureWindows::show);
    // Setting up the exposure actions is separate from showing the windows, so the session actions
    // can bring the actions up to date without opening the editor.
    QObject::connect(playerContext, &LiveViewPlayerContext::exposureActionsWanted, exposureWindows,
                     &LiveViewExposureWindows::setupExposureActions);
    QObject::connect(editContext, &LiveViewEditContext::exposureWindowsWanted, exposureWindows,
                     &LiveViewExposureWindows::show);
    QObject::connect(sessionActions, &LiveViewSessionActions::exposureActionsWanted, exposureWindows,
                     &LiveViewExposureWindows::setupExposureActions);

    // LiveViewVideoMotionWindows: the video-motion windows and the Event
    // context.
    QObject::connect(menus, &LiveViewMenus::eventContextLeft, videoMotionWindows, &LiveViewVideoMotionWindows::leave);
    QObject::connect(controlModes, &LiveViewControlModes::videoMotionWindowsWanted, videoMotionWindows,
                     &LiveViewVideoMotionWindows::show);
    // Tells the family about the Event context without asking for its windows; those are requested
    // through show, by the control modes, the player context and the edit context.
    QObject::connect(operationMode, &LiveViewOperationMode::eventContextWanted, videoMotionWindows,
                     &LiveViewVideoMotionWindows::setEventContext);
    QObject::connect(playerContext, &LiveViewPlayerContext::videoMotionWindowsWanted, videoMotionWindows,
                     &LiveViewVideoMotionWindows::show);
    QObject::connect(editContext, &LiveViewEditContext::videoMotionWindowsWanted, videoMotionWindows,
                     &LiveViewVideoMotionWindows::show);

    // LiveViewImageActions: the image actions of the main camera.
    // After the obscured-area action's group, which answers these requests
    // first (see there).
    QObject::connect(customSize, &LiveViewCustomSize::imageActionsWanted, imageActions, &LiveViewImageActions::enable);
    // Second half of the pairs begun in the obscured-area group. A sender that is missing here
    // would still update the obscured-area action but leave the remaining image actions as they
    // were.
    QObject::connect(playerContext, &LiveViewPlayerContext::imageActionsWanted, imageActions,
                     &LiveViewImageActions::enable);
    QObject::connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, imageActions,
                     &LiveViewImageActions::enable);
    QObject::connect(windowStates, &LiveViewWindowStates::imageActionsWanted, imageActions,
                     &LiveViewImageActions::enable);

    // LiveViewCustomSize: the custom image size.
    QObject::connect(editContext, &LiveViewEditContext::customSizeWanted, customSize, &LiveViewCustomSize::customSize);

    // LiveViewAnalytics: the analytics editors.
    QObject::connect(menus, &LiveViewMenus::analyticsContextLeft, analytics, &LiveViewAnalytics::leave);
    // The edit context asks for the analytics windows, lines and size with three signals, each
    // with a slot of its own. Leaving them needs just one: the connection above calls leave,
    // whichever of the three was open.
    QObject::connect(editContext, &LiveViewEditContext::analyticsWindowsWanted, analytics,
                     &LiveViewAnalytics::showVmaWindows);
    QObject::connect(editContext, &LiveViewEditContext::analyticsLinesWanted, analytics,
                     &LiveViewAnalytics::showVmaLines);
    QObject::connect(editContext, &LiveViewEditContext::analyticsSizeWanted, analytics,
                     &LiveViewAnalytics::showVmaSize);

    // LiveViewPlayerContext: the player context.
    QObject::connect(access, &LiveViewAccess::playerContextWanted, playerContext,
                     &LiveViewPlayerContext::setPlayerContext);

    // The on-screen display, a role the window plays: cleared for the cameras
    // and camera-list families.
    const auto clearOnScreen = [&onScreen](bool clearTexts, bool clearProgress) {
        // A connection needs a QObject to tie it to, and the on-screen interface need not be one,
        // so the call is wrapped in a lambda and the window serves as the context. The lambda
        // refers to the object passed to this method, not to a copy, so that object must live as
        // long as the connections.
        onScreen.clearOnScreenDisplay(clearTexts, clearProgress);
    };
    // The nodes and the camera list decide by the two flags what is cleared, texts, progress or
    // both; the lambda passes the flags on unchanged and in the same order. Both are plain
    // booleans, so an exchanged order would go unnoticed by the compiler.
    QObject::connect(nodes, &LiveViewNodes::onScreenClearWanted, &window, clearOnScreen);
    QObject::connect(cameraList, &LiveViewCameraList::onScreenClearWanted, &window, clearOnScreen);
}
