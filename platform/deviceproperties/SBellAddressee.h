#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <ostream>

namespace tq {

// An addressee ("Contact No.") of a concierge door station, kept by the
// door station under its number (the map key, also the id of its mailbox).
// A ring for the addressee reaches the users assigned to it.
struct SBellAddressee
{
    quint16 module;     // the bell module its button sits on: 0 the camera's own, 1 to 4 additional modules
    QString name;
    QList<long> users;  // ids of tq::SBellUser
    QList<long> devices; // ids of the ring devices it calls (passed through)

    SBellAddressee();

    // Text form for the user (bell selector, menus): the name.
    operator QString() const;
    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellAddressee& other) const;
    bool operator!=(const SBellAddressee& other) const { return !(*this == other); }

    // Camera form; module 0 to 4.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellAddressee* addressee, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellAddressee& addressee);

} // namespace tq
