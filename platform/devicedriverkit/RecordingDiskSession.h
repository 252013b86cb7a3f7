#pragma once

#include "interfaces/IRecordingDiskSession.h"

#include <QObject>

namespace tq {

// The recording targets of a camera. The storages and the active
// target are read from the camera at the activation (statusChanged reports
// eSsReady); setActiveStorage changes the session's choice, commit writes
// it to the camera (committed).
class RecordingDiskSession : public QObject, public IRecordingDiskSession
{
    Q_OBJECT
public:
    explicit RecordingDiskSession(const NodeID& camera, QObject* parent = nullptr);
    ~RecordingDiskSession() override;

    NodeID nodeID() const override;
    ESessionStatus status() const override;
    QtSignal statusSignal() const override;
    void startActivation() override;

    QMap<QString, QString> storages() const override;
    QList<QPair<QString, QString>> storageList() const override;
    QString activeStorage() const override;
    bool setActiveStorage(const QString& id) override;
    QString noStorage() const override;
    QString offStorage() const override;
    QString otherStorage() const override;
    void commit(bool flag, bool notify) override;
    QtSignal commitSignal() const override;

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void committed(bool ok, tq::SessionStatusInfo status);

private:
    NodeID m_camera;
    ESessionStatus m_status;
    bool m_activating;
    QList<QPair<QString, QString>> m_storages;
    QString m_active;
};

} // namespace tq
