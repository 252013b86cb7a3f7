#pragma once

#include "TqTypes.h"
#include "appblocks/Playlist.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "tqcodec/TqPEGTime.h"

#include "TqTypes.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tq {

class MenuHandler;
class NodeWidget;
class OnScreenDisplay;

// The player of recorded images that a window shows in one of its video
// elements: it owns the meaning of the player actions (play, play back,
// stop, single frames, previous and next event, event filter, time range,
// story mode), runs them on the element handed to it, keeps the current
// time and the playback parameters the window starts playing from, and
// stores its choices in the settings.
//
// The window constructs it with itself as widget and as menu handler and
// keeps it for its lifetime. All of it runs on the GUI thread.
//
// The actions: play forward, play backward and play (138, 141, 153; one
// of them checked while the element plays) and stop (151); single frames
// (145, 159); first, previous, next and last event (146, 140, 157, 148) of
// the filter's event type; the event filter (137: checked while a filter
// holds) and events in sequence (158: the story mode of the playback
// parameters).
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
    // The filter, the filter type of action 137, the playback rate and the
    // story mode (group kGroupPlayer; defaults shipped in the defaults file).
    void loadSettings();
    void writeSettings();
    // 0 all events; otherwise the event type the event steps stop at.
    // Checks the event-filter action quietly.
    void setFilterEvents(int filter);
    // A mode of the player's menus: the speed (179 to 183, the rate of the
    // mode's value, at once while playing) and the order of the events (64
    // events only, 65 story, 66 continuous). The event-filter and
    // time-range entries keep only their check mark.
    void setControlMode(EControlMode mode);
    int filterEvents() const;
    void enableActions();
    void disableActions();

    // The element the player actions run on, with its on-screen display
    // (either may be null: the actions then do nothing).
    void setNodeWidget(NodeWidget* widget, OnScreenDisplay* display);
    NodeWidget* nodeWidget() const;

    // The time the window shows (set from the element's event time) and the
    // parameters the window starts playing from: from the current time, or
    // the most recent images while none is set; the story mode of action
    // 158; playing, not paused.
    void setCurrentTime(const TqPEGTime& time);
    TqPEGTime currentTime() const;
    PlaybackChannelParams playbackParams() const;

    // Whether the alarm-list action may be offered for the player's node.
    bool alarmListEnabled = false;

    // The playlist editor for windows that collect recorded stretches; the
    // same for all players.
    static QObject* getPlaylistEditor();

    // The stretches the element offered for export, kept for the playlist
    // editor (tq::ExportContainer::exportRecording writes one to a clip).
    Playlist playlist() const;

public slots:
    // Keeps the playlist's stretches (in order, after those kept before).
    void receivePlaylist(const tq::Playlist& playlist);

signals:
    // Around the wait of the element for a frame it was sent to (a seek, an
    // event step, the start of playing): once each; hideBusyState also when
    // the element is replaced or goes away meanwhile.
    void showBusyState(const tq::NodeID& id);
    void hideBusyState(const tq::NodeID& id);

private:
    // Runs an operation on the element when there is one.
    void onElement(const std::function<void(NodeWidget*)>& operation);
    void connectTriggered(EApplAction action, const std::function<void()>& slot);
    void connectToggled(EApplAction action, const std::function<void(bool)>& slot);
    void play(EApplAction action, bool on);
    void checkPlaying(EApplAction playing);
    void gotoEvent(int step);
    void elementBusy(NodeID id, bool busy);

    QWidget* m_widget;
    MenuHandler* m_menuHandler;
    QPointer<NodeWidget> m_nodeWidget;
    QPointer<OnScreenDisplay> m_display;
    int m_nodeType = 0;
    int m_filter = 0;
    bool m_actionsEnabled = false;
    bool m_connected = false;
    // The filter action 137 turns on: the filter set last, else the default.
    int m_chosenFilter = 0;
    double m_rate = 1.0;
    EStoryMode m_storyMode = eStoryAll;
    TqPEGTime m_currentTime;
    Playlist m_playlist;
    // The camera shown busy (empty when none).
    NodeID m_busyId;
};

} // namespace tq
