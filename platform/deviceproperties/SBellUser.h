#pragma once

#include <QJsonObject>
#include <QString>

#include <ostream>

namespace tq {

// A user ("Personal No.") of a concierge door station, kept under its id.
// The door station's data; the program shows it and passes it through.
struct SBellUser
{
    QString name;
    QString number; // second text: the personal number
    QString note;   // third text
    bool flag;      // shown in bold

    SBellUser();
    SBellUser(const QString& name, const QString& number, const QString& note, bool flag);

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellUser& other) const;
    bool operator!=(const SBellUser& other) const { return !(*this == other); }

    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellUser* user, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellUser& user);

} // namespace tq
