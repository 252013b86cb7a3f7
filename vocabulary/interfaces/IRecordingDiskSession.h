#pragma once

#include "interfaces/INodeSession.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace tq {

// The recording targets of a camera. Usable at eSsReady (after the
// session's activation, reported through its status signal).
class IRecordingDiskSession : public virtual INodeSession
{
public:
    IRecordingDiskSession() {}
    IRecordingDiskSession(const IRecordingDiskSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    IRecordingDiskSession& operator=(const IRecordingDiskSession&) { return *this; }
    ~IRecordingDiskSession() override {}

    // The storage targets: id -> display name.
    virtual QMap<QString, QString> storages() const = 0;
    // The same as (id, display name) pairs in the camera's order.
    virtual QList<QPair<QString, QString>> storageList() const = 0;
    // The target the camera records to now (one of storages(), or one of
    // the reserved values below).
    virtual QString activeStorage() const = 0;
    // False for an id that is neither a storage nor a reserved value.
    virtual bool setActiveStorage(const QString& id) = 0;
    // Reserved targets: none chosen, recording off, a target elsewhere
    // (a file server).
    virtual QString noStorage() const = 0;
    virtual QString offStorage() const = 0;
    virtual QString otherStorage() const = 0;
    // Writes the active target to the camera; answered once through the
    // commit signal (bool ok, tq::SessionStatusInfo).
    virtual void commit(bool flag, bool notify) = 0;
    virtual QtSignal commitSignal() const = 0;

    static const char* ID() { return "IRecordingDiskSession"; }
};

} // namespace tq
