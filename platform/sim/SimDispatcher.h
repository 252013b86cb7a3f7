#pragma once

#include "TqTypes.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

namespace tq {
namespace sim {

// Delivers the simulated cameras' answers. Every answer of a session,
// device or manager is handed in here and arrives later through the event
// loop, never inside the call that asked for it: after the camera's answer
// delay (SimCamera::answerDelay, waited for on tq::Clock), or on the next
// turn of the event loop when the delay is 0. Cameras answer side by side
// (a slow camera holds back no other); the answers of one camera come in
// the order they were handed in.
//
// Tests steer the answers:
// - setHolding(true) keeps answers back until releaseOne / releaseAll (a
//   released answer is again delivered through the event loop);
// - failNext makes the next answer(s) of a camera and kind fail;
// - dropNext makes them never come (they are discarded; nothing reports).
// An empty camera matches every camera, eAnyAnswer every kind.
class SimDispatcher : public QObject
{
    Q_OBJECT
public:
    enum EAnswer {
        eAnyAnswer = -1,
        eActivation = 0,    // device or session activation
        eRetrieve,          // property sets read
        eCommit,            // property sets written
        eRequest,           // custom HTTP request
        ePatch,             // configuration patch
        eReboot,            // reboot started (and, as a second answer, the camera back)
        ePrivacy,           // privacy lock or unlock
        eAutoConfiguration, // automatic door-station configuration
        eBackup,            // backup taken
        eRestore,           // backup restored
        eSessionRead,       // concierge read
        eSessionCommit,     // concierge or recording-disk commit
        eFlash,             // configuration stored or restored in permanent memory
        eAcknowledge,       // acknowledgement sent to a camera
        eEventCache         // event cache of the session window filled
    };

    // Called with ok = false when the answer was made to fail.
    typedef std::function<void(bool ok)> Answer;

    static SimDispatcher* instance();

    void post(const NodeID& camera, EAnswer kind, const Answer& answer);
    // Runs `work` after the camera's answer delay, in order with its
    // answers, untouched by the test knobs: what the camera sends on its
    // own (notifications). reset() discards it too.
    void sendLater(const NodeID& camera, const std::function<void()>& work);

    void setHolding(bool hold);
    bool isHolding() const;
    // Answers held back that match.
    int heldCount(const NodeID& camera = NodeID(), int kind = eAnyAnswer) const;
    // Delivers the first held answer that matches (queued); false when none.
    bool releaseOne(const NodeID& camera = NodeID(), int kind = eAnyAnswer);
    // Delivers every held answer (queued, in order); returns how many.
    int releaseAll();

    void failNext(const NodeID& camera, int kind, int count = 1);
    void dropNext(const NodeID& camera, int kind, int count = 1);

    // Answers delivered, failed and dropped since the last reset.
    int deliveredCount() const;

    // No holding, no pending failures or drops; held answers are discarded.
    void reset();

private:
    struct Pending
    {
        NodeID camera;
        int kind;
        Answer answer;
    };
    struct Rule
    {
        NodeID camera;
        int kind;
        int count;
    };

    SimDispatcher();
    static bool matches(const NodeID& camera, int kind, const NodeID& wantedCamera, int wantedKind);
    static bool consume(QList<Rule>& rules, const NodeID& camera, int kind);
    void deliver(const Pending& pending);
    void schedule(const NodeID& camera, const std::function<void()>& work);
    static qint64 answerDelay(const NodeID& camera);

    bool m_holding;
    QList<Pending> m_held;
    QList<Rule> m_failures;
    QList<Rule> m_drops;
    int m_delivered;
    quint64 m_generation;
    // Per camera: answers waiting on the clock, and when the last is due
    // (a later answer never comes before it).
    QHash<NodeID, int> m_waiting;
    QHash<NodeID, qint64> m_lastDue;
};

} // namespace sim
} // namespace tq
