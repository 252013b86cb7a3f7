#pragma once

#include "basis/TqTypes.h"

#include <QList>
#include <QObject>

#include <functional>

namespace tq {
namespace sim {

// Delivers the simulated cameras' answers. Every answer of a session,
// device or manager is handed in here and arrives later through the event
// loop (queued, in the order handed in), never inside the call that asked
// for it.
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

    bool m_holding;
    QList<Pending> m_held;
    QList<Rule> m_failures;
    QList<Rule> m_drops;
    int m_delivered;
    quint64 m_generation;
};

} // namespace sim
} // namespace tq
