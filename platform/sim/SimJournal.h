#pragma once

#include "TqTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tq {
namespace sim {

// What the simulated cameras were asked to do, in order: every retrieve,
// commit, patch, reboot and request (and the other operations listed in
// docs/sessions-and-notifications.md), so that tests can read what reached a camera.
// Entries hold the operation, the camera and a short detail text ("sets=0,2;
// flag=1"); never a patch text or a password. One journal per process, GUI
// thread only; it keeps the newest kMaxEntries entries.
class SimJournal
{
public:
    struct Entry
    {
        QString operation;
        NodeID camera;
        QString detail;
    };

    static constexpr int kMaxEntries = 20000;

    static SimJournal& instance();

    void record(const QString& operation, const NodeID& camera, const QString& detail = QString());

    QList<Entry> entries() const;
    // The entries of one operation (and camera, unless empty), in order.
    QList<Entry> entries(const QString& operation, const NodeID& camera = NodeID()) const;
    // Their details only.
    QStringList details(const QString& operation, const NodeID& camera = NodeID()) const;
    int count() const;
    void clear();

private:
    SimJournal();

    QList<Entry> m_entries;
};

} // namespace sim
} // namespace tq
