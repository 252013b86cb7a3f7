#pragma once

#include "sessionwindow/NodeHelper.h"
#include "TqTypes.h"
#include "TStatusInfo.h"
#include "eventstore/AlarmEvent.h"
#include "devicedriverkit/EAlarmType.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"
#include "guidevices/JoyStickAdapter.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tq {

class SessionWindowListener;

// The main window of the camera libraries: a QMainWindow that is also a
// node helper (the cameras' devices and sessions) and a joystick adapter.
// It observes cameras, retrieves and commits their property sets, takes
// camera notifications through a TCP listener, and tells the derived window
// what happened through the virtual callbacks below, always later on the
// GUI thread, never inside the call that started the work.
//
// Retrieve (retrieveNode), per camera, in this order:
//   [retrieveProperties(id) is asked first; nothing follows when it is
//   empty]
//   enableDevice(id)                  the device is ready (activated first
//                                     when needed; nodeError(id) and stop
//                                     when it cannot be activated)
//   showBusyState(id)
//   enableProperties(id, set)         once per set read, in the order of
//                                     retrieveProperties(id)
//   hideBusyState(id)
//   enableProperties(id, 36)          all sets read; or retrieveError(id)
//                                     when a set could not be read (then
//                                     nothing follows)
//   with enable = true, then:
//   enableRecording(id)               the recording-disk session is ready
//   enableConcierge(id)               concierge door stations: the concierge
//                                     session is read and ready
//   showBusyBackgroundState(id)       the event cache is filled ...
//   hideBusyBackgroundState(id)       ... done; or showBusyBackgroundError(id)
// (enableRecording, enableConcierge and the event cache answer on their own;
// the order among them is that of the simulated cameras' answers.)
//
// Commit (commitNode): showBusyState(id), later hideBusyState(id) and
// nodeCommitted(id), or nodeError(id) when the camera did not take a set.
// showProperty / incrementProperty: showPropertyValue(id, set, property,
// position in the range in percent, value, lens).
//
// Notifications of observed cameras: nodeAlarm(id, time) for an alarm,
// nodeAckRequest(id, time) for a door-bell ring, nodeAckRequestCancelled(id,
// time) when the ring was withdrawn (see SessionWindowListener for the
// checks). Here each callback only emits its signal (below), so that the
// parts of a derived window that follow a camera's sessions connect to the
// signals instead of the window handing each call on. Before them every notification
// taken goes to the event dispatcher (tq::EventDispatcher), which keeps
// the alarms and rings in the event store.
class SessionWindow : public QMainWindow, public NodeHelper, public JoyStickAdapter
{
    Q_OBJECT
public:
    using QObject::setProperty;

    explicit SessionWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SessionWindow() override;

    // --- Observing
    void openNodeObserver() override;
    void closeNodeObserver() override;
    // Opens the notification listener on the loopback port (0 = any free
    // port). Harmless when it listens there already; false when the port
    // cannot be bound (or lies outside 0 .. 65535).
    virtual bool openHTTPServer(int port);
    // Why the last openHTTPServer failed as the system reported it
    // (AddressInUseError: another program holds the port); UnknownSocketError
    // after one that succeeded or for a port outside the range.
    QAbstractSocket::SocketError httpServerError() const;
    void closeHTTPServer();
    bool isHTTPServerOpen() const;
    quint16 httpServerPort() const;
    SessionWindowListener* notificationListener() const;

    // Starts (true) or stops observing cameras: their sessions are opened
    // and they are told where to send notifications.
    virtual void observeNodes(const QStringList& nodes, bool observe);
    void observeNode(const QString& node, bool observe);
    bool isObserved(const NodeID& node) const;
    NodeIDList observedNodes() const;
    // "address:port" of the camera as the device store held it when the
    // camera was last observed or retrieved (tq::IPDeviceNode::hostAndPort).
    QString nodeHostAndPort(const NodeID& node) const;

    // --- Retrieve
    void retrieveNode(const QString& node, bool enable);
    void retrieveNodes(const QStringList& nodes, bool enable);
    // Forgets a running retrieve: its later reports call nothing; a busy
    // state shown for it is hidden (later).
    void cancelNode(const QString& node);
    void cancelNodes(const QStringList& nodes);
    bool isRetrieving(const NodeID& node) const;

    // --- Commit and property changes
    // Commits the sets (in the order given); false when the camera has no
    // session or no set is given.
    bool commitNode(const NodeID& node, const QVector<EPropertySet>& sets, bool flag);
    // Commits every set the session has read.
    bool commitNode(const NodeID& node, bool flag);
    // Sets a property from its text: an option property selects the value
    // only when it is offered (a value outside the options is refused),
    // bool takes "1"/"0"/"true"/"false"/"on"/"off", long a number within
    // its range, string any text. False (and nothing changed) otherwise.
    bool setProperty(const NodeID& node, EPropertySet set, PropertyID id, const QString& value, bool commit);
    void showProperty(const NodeID& node, EPropertySet set, ELongProperty id, int lens);
    // Steps the long property by its step (1/20 of its range, at least 1)
    // within its range and commits the set.
    void incrementProperty(const NodeID& node, EPropertySet set, ELongProperty id, bool up, int lens);
    // Restores the camera's factory value of the property in the session.
    bool defaultProperty(const NodeID& node, EPropertySet set, PropertyID id, int contextIndex, bool commit);

    // --- Permanent memory and reboot
    // true: the camera stores its configuration permanently; false: it
    // goes back to the configuration stored last.
    void flashNode(const NodeID& node, bool store);
    void flashNodes(const QStringList& nodes, bool store);
    // Stores the configuration of every camera the window holds.
    void flashConfigs();
    void rebootNodes(const QStringList& nodes);

    // --- Callbacks (each emits its signal here)
    // The sets to retrieve: here every set the camera has.
    virtual QVector<EPropertySet> retrieveProperties(const NodeID& node);
    virtual void showBusyState(const NodeID& node);
    virtual void hideBusyState(const NodeID& node);
    virtual void showBusyBackgroundState(const NodeID& node);
    virtual void hideBusyBackgroundState(const NodeID& node);
    virtual void showBusyBackgroundError(const NodeID& node);
    virtual void showPropertyValue(const NodeID& node, EPropertySet set, int property, int percent, int value,
                                   int lens);
    virtual void nodeCommitted(const NodeID& node);
    virtual void enableProperties(const NodeID& node, EPropertySet set);
    virtual void nodeAlarm(const NodeID& node, const quint64& time);
    virtual void nodeAlarm(const NodeID& node, EAlarmType type, const quint64& time);
    // Sends the acknowledgement (10 call accepted, 20 declined) to the
    // camera; other values are refused (level-2 log line). Emits nothing.
    virtual void acknowledgeNode(const NodeID& node, AlarmEvent::AckStatus status);
    virtual void nodeAckRequest(const NodeID& node, const quint64& time);
    virtual void nodeAckRequestCancelled(const NodeID& node, const quint64& time);
    virtual void enableDevice(const NodeID& node);
    virtual void enableConcierge(const NodeID& node);
    virtual void enableRecording(const NodeID& node);
    virtual void nodeError(const NodeID& node);
    virtual void retrieveError(const NodeID& node);

    // Joystick events go to the tq::JoyStickAdapter handlers.
    bool event(QEvent* event) override;

signals:
    // What the callbacks above report, one signal each (the plain
    // nodeAlarm(node, time) reports an alarm of type eAlarmTypeAlarm).
    void busyStateShown(const tq::NodeID& node);
    void busyStateHidden(const tq::NodeID& node);
    void busyBackgroundStateShown(const tq::NodeID& node);
    void busyBackgroundStateHidden(const tq::NodeID& node);
    void busyBackgroundErrorShown(const tq::NodeID& node);
    void propertyValueShown(const tq::NodeID& node, tq::EPropertySet set, int property, int percent, int value,
                            int lens);
    void nodeCommitReported(const tq::NodeID& node);
    void propertiesEnabled(const tq::NodeID& node, tq::EPropertySet set);
    void nodeAlarmReported(const tq::NodeID& node, tq::EAlarmType type, const quint64& time);
    void nodeAckRequestReported(const tq::NodeID& node, const quint64& time);
    void nodeAckRequestCancelReported(const tq::NodeID& node, const quint64& time);
    void deviceEnabled(const tq::NodeID& node);
    void conciergeEnabled(const tq::NodeID& node);
    void recordingEnabled(const tq::NodeID& node);
    void nodeErrorReported(const tq::NodeID& node);
    void retrieveErrorReported(const tq::NodeID& node);

private slots:
    void sessionRetrieveReport(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void sessionCommitReport(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void sessionDeviceReport(bool ok, tq::DeviceStatusInfo status);
    void sessionConciergeReport(bool ok, tq::SessionStatusInfo status);
    void sessionRecordingReport(bool ok, tq::SessionStatusInfo status);
    void sessionNotification(const tq::NodeID& node, int event, quint64 time, int trigger, int mailbox, int bell);

private:
    struct NodeRecord
    {
        bool observed = false;
        QByteArray token;
        QString hostAndPort;
        bool activating = false;
        bool retrieving = false;
        bool enable = true;
        QVector<EPropertySet> sets;
        bool retrieveBusy = false;
        bool retrieveFailed = false;
        int retrievesOut = 0;
        int commitsOut = 0;
        bool commitBusy = false;
        bool commitFailed = false;
        bool conciergePending = false;
        bool recordingPending = false;
    };

    void startRetrieve(const NodeID& node, bool enable);
    void continueRetrieve(const NodeID& node);
    void finishRetrieve(const NodeID& node, bool ok);
    void startSideSessions(const NodeID& node);
    void connectSession(const NodeID& node);
    // Sends the sets to the camera and counts the commit under way; the
    // first of several commits shows the busy state.
    void sendCommit(const NodeID& node, const boost::shared_ptr<INodeConfigSession>& session,
                    const QVector<EPropertySet>& sets, bool flag);
    void rememberHostAndPort(const NodeID& node);
    void tellCamera(const NodeID& node);
    void later(const std::function<void()>& call);

    QHash<NodeID, NodeRecord> m_records;
    SessionWindowListener* m_listener;
    QAbstractSocket::SocketError m_httpServerError;
};

} // namespace tq
