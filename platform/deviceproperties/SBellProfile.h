#pragma once

#include "deviceproperties/SBellMailBox.h"
#include "deviceproperties/SBellRule.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <ostream>

namespace tq {

// A named bell profile of a concierge door station's addressee: the rules
// of its bell and its mailbox.
struct SBellProfile
{
    QString name;
    QList<SBellRule> rules;
    SBellMailBox mailBox;

    // No rules, the default mailbox.
    explicit SBellProfile(const QString& name = QString());

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellProfile& other) const;
    bool operator!=(const SBellProfile& other) const { return !(*this == other); }

    // Camera form; a profile with a malformed rule or mailbox is malformed
    // as a whole.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellProfile* profile, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellProfile& profile);

} // namespace tq
