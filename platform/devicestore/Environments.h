#pragma once

#include "devicestore/GlobalNetworkProxy.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tq {

// The network environments of the device store (home, office, on the
// road ...): each has a key made by the store, a name the user chose, a
// bandwidth class and its own proxy. A value type; tq::NodeDB holds the
// live list and hands out copies.
class Environments
{
public:
    struct Entry
    {
        QString key;
        QString name;
        int bandwidth = 2; // tq::ENodeBandwidth
        GlobalNetworkProxy proxy;
    };

    Environments();

    // (key, name) pairs in list order.
    QList<QPair<QString, QString>> getList() const;
    bool exists(const QString& key) const;
    QString name(const QString& key) const;
    int count() const;
    QList<Entry> entries() const;
    // The entry of key, or nullptr.
    const Entry* entry(const QString& key) const;
    Entry* entry(const QString& key);

    // Adds an environment under a new key ("env-1", "env-2" ...) and
    // returns the key.
    QString add(const QString& name, int bandwidth);
    // Adds an entry with its own key; false when the key is taken or empty.
    bool insert(const Entry& entry);
    bool rename(const QString& key, const QString& name);
    bool remove(const QString& key);
    void clear();

    bool operator==(const Environments& other) const;

private:
    QList<Entry> m_entries;
};

} // namespace tq
