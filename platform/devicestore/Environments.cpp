/*
 * Keeps an ordered list of network environments and finds them by key with a linear search. The
 * two entry() overloads do the lookup for exists, name and rename, while add and insert keep a key
 * from getting in twice, so the first match is the only one. Order matters: getList, entries and
 * the comparison go by list position.
 */
#include "devicestore/Environments.h"

namespace tq {

Environments::Environments() = default;

QList<QPair<QString, QString>> Environments::getList() const
{
    QList<QPair<QString, QString>> list;
    for (const Entry& entry : m_entries)
        list.append(qMakePair(entry.key, entry.name));
    return list;
}

bool Environments::exists(const QString& key) const
{
    return entry(key) != nullptr;
}

QString Environments::name(const QString& key) const
{
    const Entry* found = entry(key);
    return found ? found->name : QString();
}

int Environments::count() const
{
    return m_entries.size();
}

QList<Environments::Entry> Environments::entries() const
{
    return m_entries;
}

const Environments::Entry* Environments::entry(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// The loop detaches a shared list first, so writing through the pointer does not touch copies
// handed out earlier. Use the pointer only until the list is next changed.
Environments::Entry* Environments::entry(const QString& key)
{
    for (Entry& entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

QString Environments::add(const QString& name, int bandwidth)
{
    // Counting starts past the list size and goes on while the key is taken: with env-1 and env-3
    // left, it tries env-3, then takes env-4.
    int number = m_entries.size() + 1;
    while (exists(QStringLiteral("env-%1").arg(number)))
        ++number;
    Entry entry;
    entry.key = QStringLiteral("env-%1").arg(number);
    entry.name = name;
    entry.bandwidth = bandwidth;
    m_entries.append(entry);
    return entry.key;
}

bool Environments::insert(const Entry& entry)
{
    if (entry.key.isEmpty() || exists(entry.key))
        return false;
    m_entries.append(entry);
    return true;
}

bool Environments::rename(const QString& key, const QString& name)
{
    Entry* found = entry(key);
    if (!found)
        return false;
    found->name = name;
    return true;
}

bool Environments::remove(const QString& key)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

void Environments::clear()
{
    m_entries.clear();
}

bool Environments::operator==(const Environments& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    // Compares by position, so the same entries in another order count as different.
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& a = m_entries.at(i);
        const Entry& b = other.m_entries.at(i);
        if (a.key != b.key || a.name != b.name || a.bandwidth != b.bandwidth || a.proxy != b.proxy)
            return false;
    }
    return true;
}

} // namespace tq
