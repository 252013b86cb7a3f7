#pragma once

#include "TqTypes.h"
#include "nodewidgets/Playlist.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "tqcodec/TqPEGTime.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>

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
// of them checked while the element plays, none while it does not: also
// when its camera refuses the login, which ends and prevents playing) and
// stop (151); single frames
// (145, 159); first, previous, next and last event (146, 140, 157, 148) of
// the filter's event type; the event filter (137: checked while a filter
// holds) and events in sequence (158: the story mode of the playback
// parameters).
//
// Three functions look into the shown recording, each over the picture of
// the element: the statistics (142: the recorded events of the shown range
// counted by sensor), the search (143 asks for a time span and a sensor,
// 147 and 149 go to the previous and next event found, 150 forgets them)
// and post-event video motion (152: a window on the recorded picture, the
// recorded pictures searched for motion inside it; the event steps then go
// to the motion found). The filter menu of 137 offers the door-bell rings
// of each bell the camera has (setNumBells).
class PlayerAggregate : public QObject
{
    Q_OBJECT

public:
    PlayerAggregate(QWidget* widget, MenuHandler* menuHandler);
    ~PlayerAggregate() override;

    // Sets up the player for a kind of node (2 a camera, 4 a clip).
    void initialize(int nodeType);
    // Connects the player actions of the menu handler to the player, and
    // takes them off it again (the window shows the live image).
    void connectActions();
    void disconnectActions();
    bool actionsConnected() const;
    // The filter, the filter type of action 137, the playback rate, the
    // story mode and the statistics (group kGroupPlayer; defaults shipped in
    // the defaults file).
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
    // The bells whose rings the filter menu offers (0: none, the camera has
    // no bells); a filter of a bell the camera lacks ends.
    void setNumBells(int bells);
    int numBells() const;

    // The statistics over the element's picture (checks action 142 quietly).
    void setStatistics(bool on);
    bool statisticsShown() const;
    // The events of the camera in the shown range (all of them while the
    // range is not known) counted by what raised them ("motion", "pir",
    // "bell", "manual" ...; empty: not said).
    QMap<QString, int> statistics() const;

    // The events of the camera from `from` to `to` raised by the trigger
    // (empty: any); the element goes to the first one found. Answers how
    // many were found.
    int search(const QDateTime& from, const QDateTime& to, const QString& trigger);
    QList<TqPEGTime> searchResults() const;
    // The result shown (0 the first; -1 none).
    int searchIndex() const;
    // Goes to the next or previous result; false at either end.
    bool stepSearch(bool forward);
    void clearSearch();

    // Post-event video motion (checks action 152 quietly): on, a window
    // is drawn on the picture (the middle of it until the user moves it)
    // and the recorded pictures are searched for motion inside it.
    void setPostEventMotion(bool on);
    bool postEventMotion() const;
    // The window as shares of the picture; searches again. One outside the
    // picture or with a coordinate that is no finite number is refused.
    void setMotionWindow(const QRectF& window);
    QRectF motionWindow() const;
    QList<TqPEGTime> motionFound() const;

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
    // The playing actions show what the element does (while connected).
    void showPlaying();
    void checkPlaying(EApplAction playing);
    void gotoEvent(int step);
    void gotoMotion(int step);
    void elementBusy(NodeID id, bool busy);
    void rangeKnown(const NodeID& id, TqPEGTime first, TqPEGTime last);
    void openSearch();
    void showMotionWindow();
    void motionWindowEdited();
    void searchMotion();
    void seek(const TqPEGTime& time);
    // The lines over the picture: statistics, search and motion found.
    void showPanel();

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
    // The recording's range as the element told it.
    TqPEGTime m_rangeFirst;
    TqPEGTime m_rangeLast;
    int m_bells = 0;
    bool m_statistics = false;
    QList<TqPEGTime> m_searchResults;
    QList<QString> m_searchTriggers;
    int m_searchIndex = -1;
    bool m_searched = false;
    bool m_postEventMotion = false;
    QRectF m_motionWindow;
    QList<TqPEGTime> m_motionFound;
    // The owners of the panel's text and of the motion window on the
    // element's display, so that each is taken off alone.
    QObject* m_panelOwner;
    QObject* m_windowOwner;
};

} // namespace tq
