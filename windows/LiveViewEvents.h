#pragma once

#include "TqTypes.h"
#include "deviceproperties/SBellAddressee.h"
#include "tqcodec/TqPEGTime.h"
#include "vocabulary/TStatusInfo.h"

#include <QAbstractSocket>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
namespace tq {
class TqAlarmPlanner;
} // namespace tq
using tq::TqAlarmPlanner;

namespace tq {
class NodeInquiryWindow;
} // namespace tq

// The live-view window's notification listener and its dealings with the
// event store: opening the listener (at start when the preferences ask for
// it, and whenever observing starts), the delayed warning when its port
// cannot be opened, the badges of unseen mailbox messages, the event-cache
// warning, the explorer and mailbox windows, the alarm planner, and the
// main camera's stream and event times.
//
// The listener warning waits on the window's timer "tcpServerErrorTimer"
// (single shot, 5000 ms); nothing retries the port.
//
// The frame rate, the last stream time and the current event time are kept
// here; the status displays read them through the window (LiveViewViews).
class LiveViewEvents : public QObject
{
    Q_OBJECT

public:
    static constexpr int kListenerWarningMs = 5000;
    static constexpr int kDefaultNotificationPort = 8000;

    LiveViewEvents(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                   LiveViewSessions& sessions, LiveViewActions& actions);
    ~LiveViewEvents();

    // After observeNodes(nodes, true): the listener on kNotificationPort,
    // whatever kListenForNotifications says.
    void openListener();
    // The notification step of restoreWindowSettings: the listener only
    // when kListenForNotifications is set.
    void restoreNotifications();
    // The configured listener port (kNotificationPort, default 8000).
    static int notificationPort();

public slots:
    // tcpServerError(): the ask-once warning naming the configured port.
    void tcpServerError();
    // connectEventDb(): the event store is there; showUnseenMessages():
    // the badges of unseen mailbox messages.
    void connectEventDb();
    void showUnseenMessages();

public:
    // The Alarm List is offered while the event store holds alarms or rings
    // (the player aggregate's flag, which the main camera's actions read),
    // followed as the store changes.
    void offerAlarmList();
    void showBusyBackgroundError(const tq::NodeID& id);

    // The explorer and a camera's mailbox window while they are open (null
    // otherwise).
    tq::NodeInquiryWindow* explorer() const;
    tq::NodeInquiryWindow* mailbox(const tq::NodeID& id) const;
    // The alarm planner while it is open (null otherwise).
    TqAlarmPlanner* planner() const;

    // The concierge's addressees committed.
    void addresseesCommitted(bool ok);
    // eventTime(id, time) of the element that sent it.
    void eventTime(const tq::NodeID& id, const tq::TqPEGTime& time, const QObject* sender);

public slots:
    // openExplorer(mailbox, select): the explorer, or the main camera's
    // mailbox (openMailbox; selectMailbox first asks for the addressee);
    // explorerDone(object): the window closed.
    void openExplorer(bool mailbox = false, bool select = false);
    void openMailbox();
    void selectMailbox();
    void explorerDone(QObject* object);

    // openAlarmPlanner(), closeAlarmPlanner()
    void openAlarmPlanner();
    void closeAlarmPlanner();

    // streamTime(id, time), eventTime(id, time) (sender: the element that
    // sent it), eventRange(id, first, last), showNextAlarmEvent(id)
    void streamTime(const tq::NodeID& id, const tq::TqPEGTime& time);
    void eventTime(const tq::NodeID& id, const tq::TqPEGTime& time);
    void eventRange(const tq::NodeID& id, const tq::TqPEGTime& first, const tq::TqPEGTime& last);
    void showNextAlarmEvent(const tq::NodeID& id);

signals:
    // The alarm planner changed the e-mail or the phone targets: their
    // actions are refreshed.
    void emailTargetsChanged();
    void phoneTargetsChanged();
    // The alarm planner asks for the main camera's VoIP profiles.
    void voipProfilesWanted();
    // The alarm planner's plan is to be committed to the cameras.
    void alarmPlanCommitWanted(const tq::NodeIDList& cameras);

public:

    // Frames per second of the main camera's stream (0: none measured),
    // its last stream time and the current event time.
    double frameRate() const;
    tq::TqPEGTime lastStreamTime() const;
    tq::TqPEGTime currentEventTime() const;

private:
    void openListenerOn(int port);
    bool forMainCamera(const tq::NodeID& id) const;
    // The main camera's addressees; false without a configuration and a
    // concierge session (ready when `ready`).
    bool mainAddressees(bool ready, QMap<long, tq::SBellAddressee>* found);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    QTimer m_listenerWarning;
    // Why the listener could not be opened, for the warning.
    QAbstractSocket::SocketError m_listenerError = QAbstractSocket::UnknownSocketError;
    // The store's changes followed for the Alarm List (one connection).
    QMetaObject::Connection m_storeChanges;
    // The windows delete themselves when closed and are forgotten through
    // explorerDone (their destroyed() signal comes after a QPointer would
    // have let go of them, so they are held plainly).
    tq::NodeInquiryWindow* m_explorer = nullptr;
    QMap<tq::NodeID, tq::NodeInquiryWindow*> m_mailboxes;
    QPointer<TqAlarmPlanner> m_planner;

    tq::TqPEGTime m_lastStreamTime;
    tq::TqPEGTime m_eventTime;
    // About eight times the mean frame interval in milliseconds, the
    // monotonic time of the last frame, and the resulting rate.
    qint64 m_frameAccumulator = 0;
    qint64 m_lastFrameMs = -1;
    double m_frameRate = 0.0;
};
