#pragma once

#include "interfaces/IConciergeSession.h"

#include <QObject>

namespace tq {

// The concierge session of a simulated concierge door station. It starts
// not activated: a read answers eSsNotActivated (readFinished) until the
// caller has started the activation, which reports eSsReady through
// statusChanged; a read of a ready session answers eSsReady. A camera
// without concierge answers every request with a failure (eSsError).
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

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void readFinished(bool ok, tq::SessionStatusInfo status);
    void committed(bool ok, tq::SessionStatusInfo status);

private:
    bool cameraServes() const;

    NodeID m_camera;
    ESessionStatus m_status;
    bool m_activating;
};

} // namespace tq
