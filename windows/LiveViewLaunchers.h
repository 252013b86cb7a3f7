#pragma once

#include "actiontable/ApplActionIds.h"
#include "controlmodes/ControlModes.h"
#include "TqTypes.h"
#include "RequestID.h"
#include "deviceproperties/SBellAddressee.h"
#include "devicedriverkit/HttpResponse.h"
#include "deviceproperties/SBellProfiles.h"
#include "vocabulary/TStatusInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;
class QAction;
class QObject;

namespace tq {
class HttpResponse;
}

// What the live view opens for its main camera and what it shows of camera
// operations that run in the background: the camera's web pages in the
// desktop's browser, the connections dialog, the formatting progress, the
// camera inspector, the heat-map reference image, the results of the
// privacy-mode switch and of a bell profile, the bell-profile menu, the
// call and e-mail profiles after the address lists changed, and the small
// image-overlay, panorama, mounting and format-context switches.
class LiveViewLaunchers : public QObject
{
    Q_OBJECT

public:
    LiveViewLaunchers(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewViews& views,
                      LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                      LiveViewOnScreen& onScreen);

    // The camera options (or, doorStation, the door-station options) of
    // the main camera at the page shown last; the door-station options list
    // only the door stations among the Default View's cameras.
    void showNodeOptions(bool doorStation);
    // The formatting progress of every camera being formatted; raised and
    // listed in the window menu when there is one.
    void showFormattingTool();
    // Asks, then asks the main camera to make (generate) or delete its
    // heat-map reference image; the answer comes to refImageResult.
    void requestReferenceImage(bool generate);
    // Any answer on the camera's device comes here; only the answers to
    // our own reference-image requests count.
    void refImageResult(tq::RequestID request, const tq::HttpResponse& response);

    // A camera's privacy lock switched on (locked) or off.
    void privacyModeResult(const tq::NodeID& camera, bool ok, bool locked);
    // The bulk result of the switch; manager: the switch's manager, which
    // names the cameras that failed (it is kept for the next run).
    void privacyModesResult(QObject* manager, bool ok, bool locked);
    // The concierge's answer to a bell profile chosen: the busy picture
    // ends; a failure is reported.
    void activeProfileSet(bool ok, const tq::SessionStatusInfo& status);
    void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                             const QMap<long, tq::SBellProfiles>& profiles);
    // The alarm planner's address lists changed: the Default View's cameras
    // get their call (phone) or e-mail profiles anew.
    void updateProfiles(bool phone);

    // action: the sending action; its data picks the look (96 or 97).
    void setShowVideoMotionWindow(QAction* action, bool on);
    void applyMountingMode(EControlMode mode);

public slots:
    // The camera options and the door-station options.
    void showNodeOptions();
    void showIntercomOptions();
    // The VoIP page of the options with the VoIP block preset; afterwards
    // an open VoIP profile dialog offers the new accounts.
    void editVoipProfiles();
    // The information dialog of the main camera, or in the Camera Overview
    // of the focused element's camera; the camera is read again.
    void showNodeInfo();
    // The options dialog reports a camera being formatted.
    void showFormattingTool(const tq::NodeID& id);
    // The device store's dialog of the main camera (Default View and Mini
    // Viewer only), modal; what its OK takes (a login among it) is saved at
    // once.
    void showNodeInspector();
    // The camera's web page at path in the browser: the main camera, or in
    // the Camera Overview the focused element's camera; its administration,
    // control, configuration and report pages.
    void openBrowserLink(const QString& path = QString());
    void openBrowserAdmin();
    void openBrowserControl();
    void openBrowserConfig();
    void openBrowserReport();
    void openHTTPDebug();
    // The heat-map reference image made or deleted, and the device's answer.
    void openRefImageGenDialog();
    void openRefImageDelDialog();
    void refImageResult(const tq::NodeID& id, tq::RequestID request, const tq::HttpResponse& response);
    void conciergeCommitted(const tq::NodeID& camera, bool ok);
    // The alarm planner's phone and e-mail address lists changed.
    void updatePhoneActions();
    void updateEmailActions();
    void setShowExposureWindow(bool on);
    // The sender: the action of the look.
    void setShowVideoMotionWindow(bool on);
    void showPanoViewConfigControls(int window);
    void setFormatContext(bool on);
    // leaveFormatContext(): the leave step of every editor of the Format
    // context that is on, whichever way the context is left.
    void leaveFormatContext();

signals:
    // A camera whose privacy lock changed is to be read again (without a
    // restart of its stream).
    void reloadWanted(const tq::NodeID& camera, bool restart);
    // The main camera's concierge committed: its menus are to follow.
    void conciergeRefreshWanted(const tq::NodeID& camera);
    // The privacy button is to show privacy on or off.
    void privacyStateWanted(bool on);
    // The camera's busy picture over the main image is to end.
    void busyStateDone(const tq::NodeID& camera);
    // The format context opened: the frame around the main image's active
    // lens is to show.
    void activeEyeFrameWanted();
    // A bell profile chosen in a mailbox menu (the entry, its data a
    // tq::SActiveProfile) is to be made the active one.
    void activeProfileWanted(QObject* entry);

public:

    // The address of a camera's web page; invalid when the host is neither
    // an IP address nor a host name of letters, digits, '-' and '.'. The
    // port is left out only when it is the scheme's default.
    static QUrl webPageAddress(const QString& host, quint16 port, bool ssl, const QString& path);

private:
    // The camera that the launchers act on; empty in the Camera Overview
    // without one focused element.
    tq::NodeID targetNode() const;
    bool inOverview() const;
    QStringList defaultViewCameras() const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    // The reference-image requests not answered yet.
    QList<tq::RequestID> m_refImageRequests;
};
