#pragma once

#include "appsettings/ClipManager.h"
#include "menuhandler/MenuHandler.h"
#include "clipplayer/PlayerAggregate.h"
#include "TqTypes.h"
#include "NodeTypes.h"
#include "interfaces/IEventProducer.h"
#include "tqcodec/TqPEGTime.h"

#include <QMainWindow>
#include <QPointer>

#include <boost/shared_ptr.hpp>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tq {

class NodeWidget;
class PictureElement;
class Property;
class TqFrameTimeEdit;
class UserManager;

// The window that plays one recorded clip: a clip file or a clip folder
// (a camera's file-server structure). playClip() registers the clip in the
// device store and lets a video element play it with the player actions of
// a player aggregate; the footer shows the times of the first, the current
// and the last frame. The window offers the layout sizes (fixed, native,
// free), full screen and maximised, listening, image modes, printing and
// snapshots on its own menus and its "Clip Player" tool bar, and deletes
// itself when closed.
//
// A clip that cannot be played (damaged, foreign, missing, a folder without
// a readable clip) is told in a critical box naming the clip and the
// reason; the window stays, with an empty picture. A frame size whose width
// or height is not positive is ignored.
class TqClipWindow : public QMainWindow, public MenuHandler
{
    Q_OBJECT
public:
    TqClipWindow(UserManager* users, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqClipWindow() override;

    // Opens and plays a clip: type 0 a clip folder, 1 a clip file.
    void playClip(ENodeType type, const QString& path);

    // For tests and the application: the clip's device-store entry (empty
    // when the store could not take it), the layout size and the element.
    NodeID clipNode() const;
    int layoutSize() const;
    NodeWidget* videoElement() const;

    // ---- Menu handler
    void addToolBars(QMainWindow* window, EUserLevel level) override;
    void setStyleSheetString(const QString& text) override;
    void setupMenus(EUserLevel level) override;
    void setupToolBars(EUserLevel level) override;

public slots:
    void print(tq::PrintDialog kind) override;
    void actionDropped(QToolBar* toolBar, QString code, QAction* before);
    void actionRemoved(QToolBar* toolBar, QAction* action);
    void toolBarDropped(QString code);
    void showToolBars(bool show);
    void showToolBars();
    void fullScreen();
    void maxScreen();
    void setLayoutSize();
    void resizeEvent(QResizeEvent* event) override;
    QString getClipPath() const;

private slots:
    void showBusyState();
    void hideBusyState();
    void setAudioCapability(const tq::NodeID id, bool enabled);
    void setPTZCapability(const tq::NodeID id, bool active);
    void propertyChanged(const tq::NodeID id, tq::Property* property);
    void frameSizeChanged(const tq::NodeID id, const QSize size);
    void zoomChanged(const tq::NodeID id, int zoom, int x, int y);
    void audioOnOff(bool on);
    void setImageMode();
    void setFormatContext(bool on);
    void eventTime(const tq::NodeID id, tq::TqPEGTime time);
    void eventRange(const tq::NodeID id, tq::TqPEGTime first, tq::TqPEGTime last);
    void setMinMaxSize();
    void print();
    void printPreview();
    void printToPdf();
    void saveSnapshot();
    void clipRefused(QString reason, bool critical);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    NodeID openClip();
    void createLayout();
    void connectPlayer();
    void setClipEventSession(bool attach);
    void applyLayoutSize();
    void updateLayoutActions();
    // What surrounds the video: visible tool bars, status bar, menu bar and
    // the footer row.
    QSize chromeSize() const;
    bool isFixedWindowSize(const QSize& size) const;
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState);

    ClipManager m_clipManager;
    NodeWidget* m_video;
    int m_layoutSize;
    int m_previousLayoutSize;
    bool m_firstFrameSeen;
    bool m_audioOn;
    double m_aspectRatio;
    QString m_clipPath;
    int m_clipType;
    NodeID m_clipNode;
    PlayerAggregate m_player;
    bool m_playerActionsEnabled;
    TqFrameTimeEdit* m_frameTimeEdit;
    QLabel* m_firstLabel;
    QLabel* m_lastLabel;
    PictureElement* m_busy;
    PictureElement* m_logo;
    QWidget* m_central;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_footerLayout;
    boost::shared_ptr<IEventProducer> m_eventSession;
};

} // namespace tq
