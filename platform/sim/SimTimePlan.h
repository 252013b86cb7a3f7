#pragma once

#include "TqTypes.h"
#include "deviceproperties/PropertyID.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace tq {

class Clock;
class ConfigSet;
class Property;
class PropertyMap;

namespace sim {

// What a simulated camera that follows its weekly plan does at a time.
// While its configuration-set service is on (0x7005000 "enable") a
// configuration set is in force when the time table it names is active and
// one of the table's ranges holds on the camera's clock (in its time zone;
// a range holds on each of its weekdays from its start to its end), or,
// for a set that names no table, until its expiry; a set with an expiry is
// never in force after it. Of the sets in force the last in the camera's
// list wins: the planner's ranges are written after their complement, the
// manual alarm after the fallback set. The values the winning set holds
// stand in for the camera's own; what it lacks is the camera's own.
//
// The camera's recording is planned again when the plan changes by time:
// at the start or end of a range and at a set's expiry (follow()).
//
// GUI thread only; times wait on tq::Clock.
class SimTimePlan : public QObject
{
    Q_OBJECT
public:
    static SimTimePlan* instance();

    // The camera's local time at the wall time (UTC when its time zone,
    // 0x3003000, names none the system knows).
    static QDateTime cameraTime(const PropertyMap& stored, qint64 wallMs);
    // Whether the camera runs its configuration sets by time table.
    static bool followsPlan(const PropertyMap& stored);
    // The configuration set in force; null when none is (or the camera
    // does not follow its plan).
    static const ConfigSet* setInForce(const PropertyMap& stored, qint64 wallMs);
    // An active time table holds, or a set is in force.
    static bool planInForce(const PropertyMap& stored, qint64 wallMs);
    // The property as the camera uses it now: the set in force's value, or
    // the camera's own; null when neither has it.
    static const Property* property(const PropertyMap& stored, PropertyID id, int contextIndex, qint64 wallMs);
    // The first wall time after wallMs at which a range of an active table
    // starts or ends or a set expires, within the coming eight days; 0 when
    // none.
    static qint64 nextChange(const PropertyMap& stored, qint64 wallMs);

    // Plans the camera's recording again at the next change of its plan
    // (tq::sim::SimRecorder::configurationChanged); an earlier wait for the
    // camera is dropped.
    void follow(const NodeID& id, const PropertyMap& stored);
    // Forgets every wait (tests).
    void resetAll();

private:
    SimTimePlan();
    ~SimTimePlan() override;

    struct Wait
    {
        qint64 due;
        QPointer<QObject> context;
        Clock* clock; // a test's clock may be gone with its calls

    };
    QHash<NodeID, Wait> m_waits;
};

} // namespace sim
} // namespace tq
