#pragma once

#include "basis/TqTypes.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "tqcodec/TqPEGTime.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace tq {

class MenuHandler;
class NodeWidget;
class OnScreenDisplay;
class Playlist;

// The player of recorded images that a window shows in one of its video
// elements: it owns the meaning of the player actions (play, play back,
// stop, single frames, previous and next event, event filter, time range,
// story mode), runs them on the element handed to it, keeps the current
// time and the playback parameters the window starts playing from, and
// stores its choices in the settings.
//
// The window constructs it with itself as widget and as menu handler and
// keeps it for its lifetime. All of it runs on the GUI thread.
class PlayerAggregate : public QObject
{
    Q_OBJECT

public:
    PlayerAggregate(QWidget* widget, MenuHandler* menuHandler);
    ~PlayerAggregate() override;

    // Sets up the player for a kind of node (2 a camera, 4 a clip).
    void initialize(int nodeType);
    // Connects the player actions of the menu handler to the player.
    void connectActions();
    void loadSettings();
    void writeSettings();
    // 0 all events; otherwise the event type the event steps stop at.
    void setFilterEvents(int filter);
    int filterEvents() const;
    void enableActions();
    void disableActions();

    // The element the player actions run on, with its on-screen display
    // (either may be null: the actions then do nothing).
    void setNodeWidget(NodeWidget* widget, OnScreenDisplay* display);
    NodeWidget* nodeWidget() const;

    // The time the window shows (set from the element's event time) and the
    // parameters the window starts playing from.
    void setCurrentTime(const TqPEGTime& time);
    TqPEGTime currentTime() const;
    PlaybackChannelParams playbackParams() const;

    // Whether the alarm-list action may be offered for the player's node.
    bool alarmListEnabled = false;

    // The playlist editor for windows that collect recorded stretches; the
    // same for all players.
    static QObject* getPlaylistEditor();

public slots:
    void receivePlaylist(const tq::Playlist& playlist);

signals:
    void showBusyState(const tq::NodeID& id);
    void hideBusyState(const tq::NodeID& id);

private:
    QWidget* m_widget;
    MenuHandler* m_menuHandler;
    QPointer<NodeWidget> m_nodeWidget;
    QPointer<OnScreenDisplay> m_display;
    int m_nodeType = 0;
    int m_filter = 0;
    bool m_actionsEnabled = false;
    TqPEGTime m_currentTime;
};

} // namespace tq
