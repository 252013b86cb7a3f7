#pragma once

#include "cameramanagers/CoreManager.h"

namespace tq {

// Brings cameras whose network settings do not fit the local network (node
// state 2) into it. Results arrive later, per camera and then in bulk;
// cameras whose network is already fine are reported configured at once.
class NetworkManager : public CoreManager
{
    Q_OBJECT
public:
    explicit NetworkManager(QObject* parent = nullptr);
    ~NetworkManager() override;

    // Starts configuring the cameras' networks; false (and no report) for
    // an empty list or while a run is going on. With inform the user sees
    // the cameras that failed in a message box that does not block;
    // badNodes() lists them after networksConfigured.
    bool configureNetworks(const NodeIDList& cameras, bool inform);
    bool isRunning() const;

signals:
    void networkConfigured(const tq::NodeID& camera, bool ok);
    void networksConfigured(bool ok);

private slots:
    void configureNext();

private:
    NodeIDList m_pending;
    NodeIDList m_failed;
    bool m_inform;
    bool m_running;
};

} // namespace tq
