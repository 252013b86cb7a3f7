#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"

#include <QObject>
#include <boost/shared_ptr.hpp>

#include <QSize>
#include <QString>
#include <QVector>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewControlModes;

namespace tq {
class INodeConfigSession;
class NodeWidget;
} // namespace tq

// The image actions of the main camera on the image tool bars: which of
// them are offered, and the menus of their tool buttons filled and checked
// from the camera's options (lens, display mode with the sub-view crop
// entries, image size, the PTZ modes, mounting), the image reset, and the
// image-size entry that follows the frames the camera sends.
//
// The choices made in these menus are carried out by the families that own
// them (display mode, resolution, PTZ, mounting); this family only offers
// them. Everything reads the main camera's configuration session; a
// property the camera lacks leaves its action disabled or its menu hidden.
class LiveViewImageActions : public QObject
{
    Q_OBJECT

public:
    LiveViewImageActions(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                         LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewImageActions();

    // The control-mode family that lists the mounting menu's per-lens modes
    // (none: the menu gets no entries).
    void setControlModes(const LiveViewControlModes* modes);

    // enableImageActions(tq::NodeID): only in the Default View and the Mini
    // Viewer, for the main camera once its image set is read.
    void enable(const tq::NodeID& id);
    // activeWinIdIsPanoChanged(tq::NodeID,bool)
    void activeWindowIsPanoChanged(const tq::NodeID& id, bool pano);

    // The main camera's last frame size ((-1, -1) before the first).
    QSize lastFrameSize() const;

    // The label of the image-size entry for a frame: the camera's selected
    // size when it is a 16:9 size of the frame's width, else the frame's
    // own size (a lens's width of a two-lens frame, the full height of a
    // panorama view that shows half of it).
    static QString sizeLabel(const QString& selected, const QSize& frame, bool twoLenses, bool panoramaView);
    // The user's name of a lens option ("right", "left", "both", "auto").
    static QString cameraEyeName(const QString& value);

public slots:
    // The four image values back to the camera's defaults, the exposure back
    // to "recording" / "quarter", committed at once.
    void resetImage();
    // The image-size entry and tip follow the main camera's frames; the
    // frame a committed size waited for ends the wait and draws the open
    // size editors again.
    void frameSizeChanged(const tq::NodeID& id, const QSize& size);
    void activeWinIdIsPanoChanged(const tq::NodeID& id, bool pano);

signals:
    // The auto-move marks follow the main camera's state.
    void autoMoveStateChanged(const tq::NodeID& id, uint state);
    // The image reset shows the exposure windows again (no fade).
    void exposureWindowsWanted(bool fade);
    // A committed size arrived: the open editors of these actions draw again.
    void editContextWanted(const TApplActions& actions);
    // The quality and frame-rate marks follow the camera's values.
    void cameraImageModesWanted(const tq::NodeID& id);
    // The panorama-configuration warning, when it is due for the camera.
    void panoConfigWarningWanted(const tq::NodeID& id);
    // The mounting check marks follow the camera.
    void mountingChecksWanted(const tq::NodeID& id);
    // The mounting action's status tip for one or two modes (one per lens).
    void controlModesStatusTipWanted(const QVector<EControlMode>& modes);

private:
    // The family of the window that holds a menu entry's slot (the lens,
    // display-mode and image-size entries are the display-mode family's,
    // the mounting entries the control-modes family's).
    QObject* menuReceiver(const char* slot) const;
    tq::NodeWidget* mainWidget() const;
    int toolBarContext() const;
    void enableAdjustments(const tq::NodeID& id);
    void fillDisplayModeMenu(const boost::shared_ptr<tq::INodeConfigSession>& session, int lens);
    bool multiDisplay(const tq::NodeID& id, int lens) const;
    void singleDisplay(const tq::NodeID& id, int lens);
    void multiDisplayMenus(const tq::NodeID& id, int lens);
    QObject* ptzModes() const;
    void fillPTZMenu(int lens);
    void mountingStatusTip(const tq::NodeID& id, int lens);
    void corrections(const tq::NodeID& id, int lens);
    void checkZoomModes();
    void fillImageSizeMenu(const boost::shared_ptr<tq::INodeConfigSession>& session);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    const LiveViewControlModes* m_controlModes = nullptr;
    QSize m_lastFrameSize;
};
