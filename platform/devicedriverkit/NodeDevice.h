#pragma once

#include "QtSignal.h"
#include "TqTypes.h"
#include "TStatusInfo.h"
#include "interfaces/INodeDevice.h"

#include <QObject>
#include <QTimer>

#include <boost/shared_ptr.hpp>

namespace tq {

// The connection to one camera (its dynamic type is tq::HttpNodeDevice).
// One device per camera and process, handed out by nodeDevice().
//
// activate(true) reports once, later, through statusChanged: eDsReady when
// the camera answers and accepts the login the device store holds for it,
// eDsError otherwise with error code 5 (the camera does not answer) or 8
// (the login was refused). A camera whose store entry has no login is
// tried with the cameras' factory login (tq::ApplDefaults): taken, the
// entry keeps it (sealed, as every login); refused, error code 8. A camera
// the store does not know yet is entered first. The entry's state follows
// the answer: 3 (reachable) when ready, 4 (authentication required) when
// the login was refused.
class NodeDevice : public QObject, public INodeDevice
{
    Q_OBJECT
public:
    // Error codes in the device's error data.
    enum EError { eErrorNotAnswering = 5, eErrorLoginRefused = 8 };

    // The device of the camera (of a clip entry of the device store: a
    // tq::ClipNodeDevice); empty for a camera the network does not have.
    static boost::shared_ptr<INodeDevice> nodeDevice(const NodeID& camera);
    // Forgets every device (tests); holders keep theirs.
    static void resetAll();

    ~NodeDevice() override;

    NodeID nodeID() const override;
    DeviceStatusInfo status() const override;
    QtSignal statusSignal() const override;
    void activate(bool flag) override;
    void setPolling(bool on, int intervalMs, int retryMs, bool flag) override;
    bool isPolling() const override;
    void reconnect() override;
    void loginDataChanged() override;
    VersionNumber softwareVersion() const override;

    // How often the login data were announced changed (tests).
    int loginChanges() const;
    // The two times of the last setPolling (tests).
    int pollingInterval() const;
    int pollingRetry() const;

signals:
    void statusChanged(bool ok, tq::DeviceStatusInfo status);

protected:
    explicit NodeDevice(const NodeID& camera);

private slots:
    void poll();

private:
    void startActivation(bool polled);
    void answerActivation(bool ok, bool polled);
    // Whether the camera takes the store's login (or the factory login,
    // which the entry then keeps); the entry's state follows.
    bool loginTaken();

    NodeID m_camera;
    DeviceStatusInfo m_status;
    bool m_activating;
    bool m_polling;
    int m_intervalMs;
    int m_retryMs;
    int m_loginChanges;
    QTimer m_pollTimer;
};

} // namespace tq
