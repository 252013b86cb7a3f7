#pragma once

#include "deviceproperties/ConciergeRecords.h"
#include "devicedriverkit/IConciergeSession.h"

#include <QObject>

namespace tq {

// The concierge session of a concierge door station. It starts
// not activated: a read answers eSsNotActivated (readFinished) until the
// caller has started the activation, which reports eSsReady through
// statusChanged; a read of a ready session answers eSsReady. A camera
// without concierge answers every request with a failure (eSsError).
//
// The session holds a copy of the door station's concierge data
// (tq::ConciergeRecords): taken when an activation or a read succeeds, or
// at the first use when neither has happened yet; a malformed record of the
// camera is left out with a level-2 log line. Changes made through
// tq::SessionConfigurator stay in the copy until commit(), which sends the
// parts that were changed (addressees, bell profiles) as they are at the
// call; a failed commit leaves the camera as it was and the parts marked
// changed.
class ConciergeSession : public QObject, public IConciergeSession
{
    Q_OBJECT
public:
    explicit ConciergeSession(const NodeID& camera, QObject* parent = nullptr);
    ~ConciergeSession() override;

    NodeID nodeID() const override;
    ESessionStatus status() const override;
    QtSignal statusSignal() const override;
    void startActivation() override;

    void read() override;
    QtSignal readSignal() const override;
    void commit(bool flag) override;
    QtSignal commitSignal() const override;
    QMap<long, SRingDev> ringDevices() const override;

    // The session's copy of the concierge data.
    const ConciergeRecords& records() const;
    // False (nothing changed) for a camera without concierge.
    bool setAddressees(const QMap<long, SBellAddressee>& addressees);
    bool setProfiles(const QMap<long, SBellProfiles>& profiles);

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void readFinished(bool ok, tq::SessionStatusInfo status);
    void committed(bool ok, tq::SessionStatusInfo status);

private:
    bool cameraServes() const;
    bool hasConcierge() const;
    void load() const;
    void answerCommit(bool ok, const ConciergeRecords& sent, bool addressees, bool profiles);

    NodeID m_camera;
    ESessionStatus m_status;
    bool m_activating;
    mutable ConciergeRecords m_records;
    mutable bool m_loaded;
    bool m_addresseesChanged;
    bool m_profilesChanged;
};

} // namespace tq
