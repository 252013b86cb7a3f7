#pragma once

#include "TqTypes.h"
#include "deviceproperties/PropertyID.h"

#include <QObject>
#include <boost/shared_ptr.hpp>

#include <QPointer>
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
class QAction;

namespace tq {
class INodeConfigSession;
class NodeWidget;
class OnScreenControl;
class OnScreenLoupe;
} // namespace tq

// How the main camera's image is delivered and shown: the display mode, the
// lens of a dual-lens camera and the player's image mode; the image
// resolution with its on-screen loupe (plus and minus step through the
// camera's resolutions), the image quality and the frame-rate limit; and the
// small services the camera-control slots use (the frame around the active
// lens, the stored sub-view crop, the mounting check marks, the mirroring
// and the status tips of control-mode actions).
//
// Every choice selects an option of the main camera's configuration session
// and commits its property set (the property road); the camera's answer
// arrives later through the window's callbacks.
class LiveViewDisplayMode : public QObject
{
    Q_OBJECT

public:
    // The control modes of the quality and frame-rate buttons.
    static constexpr EControlMode kQualityFirst = 50;
    static constexpr EControlMode kQualityLast = 52;
    static constexpr EControlMode kFrameRateFirst = 53;
    static constexpr EControlMode kFrameRateLast = 58;
    // How long a resolution change may take to show (on-screen progress).
    static constexpr int kResolutionProgressMs = 15000;
    // A side of a resolution option is read within 1 .. kMaxResolutionSide.
    static constexpr int kMaxResolutionSide = 16384;

    LiveViewDisplayMode(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                        LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewDisplayMode();

    // Display mode, lens and player image mode (the menus' actions carry
    // the value as data; anything else is ignored).
    void setDisplayMode(QAction* action);
    void changeDisplayMode(const QString& mode, bool commit);
    void setImageMode(QAction* action);
    void setCameraEye(QAction* action);
    // The frame shown by showActiveEyeFrame while it is up; null otherwise.
    tq::OnScreenControl* activeEyeFrame() const;
    // cropSubviews(): a sub-view entry of the display-mode menu (data its
    // name) crops the picture to it and is stored for the camera, camera
    // string and display mode; the last entry shows the whole picture.
    void cropSubviews(QAction* action);

    // The loupe's plus (up) and minus buttons.
    void stepImageResolution(bool up);
    void commitImageResolution(const QString& resolution);
    // setImageResolution(), setFullRecResolution(): an entry of the image
    // size (186) or recording resolution (197) menu, data its value.
    void setImageResolution(QAction* action);
    void setFullRecResolution(QAction* action);
    void commitRecordingResolution(const QString& resolution);
    // The frame size the main camera is expected to send after the last
    // resolution commit (the shared state's pending frame size); (-1, -1)
    // before one and once that frame has arrived.
    QSize expectedFrameSize() const;

    // Image quality (50 to 52) and frame-rate limit (53 to 58).
    void applyImageQuality();
    void applyFrameRateLimit();
    // A quality or frame-rate mode chosen from the button's menu.
    void setImageQualityMode(EControlMode mode);
    void setFrameRateMode(EControlMode mode);
    // The current quality and frame-rate modes follow the camera's values
    // (the first mode naming the value; none: the mode stays), their status
    // tips and check marks with them; nothing is committed.
    void followCameraImageModes(const tq::NodeID& id);
    EControlMode imageQualityMode() const;
    EControlMode frameRateMode() const;

    void setControlModeStatusTip(EControlMode mode);
    void setControlModesStatusTip(const QVector<EControlMode>& modes);
    void checkMountingActions(const tq::NodeID& id);
    // 0 none, 1 vertical, 2 horizontal, 3 both.
    int imageMirroring();
    // The mirroring of a camera's picture: 0 none, 1 vertical, 2 horizontal,
    // 3 both (the area editors turn a door station's areas by it).
    static int mirroringOf(const boost::shared_ptr<tq::INodeConfigSession>& session);

    // Reads "<width><one separator><height>", each 1 .. kMaxResolutionSide;
    // an invalid size for anything else.
    static QSize parseResolution(const QString& resolution);

public slots:
    // Display mode, image mode and lens: the menu entry that signalled
    // carries the value (the display-mode menu's entries reach this family
    // together with its sub-view entries).
    void setDisplayMode();
    void setImageMode();
    void setCameraEye();
    // The frame around the active lens, kept as the main image's on-screen
    // frame (State::onScreenFrame), so that clearOnScreenFrame() and
    // eraseControl remove it.
    void showActiveEyeFrame();
    // The stored sub-view crop of the main camera shown again.
    void setSubViewFromSettings();
    // The loupe (action 186) and its plus and minus buttons.
    void imageResolution(bool on);
    void incrImageResolution();
    void decrImageResolution();
    // Image quality (50 to 52) and frame-rate limit (53 to 58).
    void imageQuality();
    void frameRateLimit();
    // The menu choices of image size, recording resolution and the sub-view
    // crop: the entry that signalled carries the value.
    void setImageResolution();
    void setFullRecResolution();
    void cropSubviews();

private:
    tq::NodeWidget* mainWidget() const;
    int activeLens() const;
    bool inDefaultView() const;
    bool inDefaultViewOrMiniViewer() const;
    // The main camera's session where the default view shows and the camera
    // has the property set; null otherwise.
    boost::shared_ptr<tq::INodeConfigSession> mainNodeSession(tq::EPropertySet set) const;
    void commitMainDisplayMode(const QString& mode, bool commit);
    void applyControlMode(EControlMode mode, tq::PropertyID property);
    void showLoupe();
    // The action's status tip; a status bar that shows the old one shows the
    // new one.
    void showStatusTip(QAction* entry, const QString& tip);
    // The settings group of the stored sub-view crop of the main camera.
    QString subViewGroup(const tq::NodeWidget* widget) const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    EControlMode m_qualityMode;
    EControlMode m_frameRateMode;
    QPointer<tq::OnScreenControl> m_activeEyeFrame;
    QPointer<tq::OnScreenLoupe> m_loupe;
};
