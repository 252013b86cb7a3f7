/*
 * Turns concierge records into one JSON object and back. Reading takes the parts one after another
 * and hands each part's messages to a helper that puts the part's name in front. A fault in one
 * part does not stop the next from being read.
 */
#include "deviceproperties/ConciergeRecords.h"

#include "deviceproperties/RecordJson.h"

namespace tq {

namespace {

void prefixed(QStringList* problems, const QString& part, const QStringList& found)
{
    if (!problems)
        return;
    // Part "users" with problem "entry 2: x" gives "users, entry 2: x". Both texts go through one
    // arg call, so a "%1" inside a problem stays as it is.
    for (const QString& problem : found)
        problems->append(QStringLiteral("%1, %2").arg(part, problem));
}

} // namespace

bool ConciergeRecords::operator==(const ConciergeRecords& other) const
{
    return addressees == other.addressees && users == other.users && profiles == other.profiles
        && ringDevices == other.ringDevices && data == other.data;
}

QJsonObject ConciergeRecords::toJson() const
{
    return QJsonObject{ { "addressees", RecordJson::toObject(addressees) },
                        { "users", RecordJson::toObject(users) },
                        { "profiles", RecordJson::toObject(profiles) },
                        { "ringDevices", RecordJson::toObject(ringDevices) },
                        { "data", data.toJson() } };
}

ConciergeRecords ConciergeRecords::fromJson(const QJsonObject& object, QStringList* problems)
{
    ConciergeRecords records;
    QStringList found;
    records.addressees = RecordJson::map<SBellAddressee>(object.value(QLatin1String("addressees")), &found);
    prefixed(problems, QStringLiteral("addressees"), found);
    // Emptied before the next part, so that earlier messages cannot be listed again under its
    // name.
    found.clear();
    records.users = RecordJson::map<SBellUser>(object.value(QLatin1String("users")), &found);
    prefixed(problems, QStringLiteral("users"), found);
    found.clear();
    records.profiles = RecordJson::map<SBellProfiles>(object.value(QLatin1String("profiles")), &found);
    prefixed(problems, QStringLiteral("profiles"), found);
    found.clear();
    records.ringDevices = RecordJson::map<SRingDev>(object.value(QLatin1String("ringDevices")), &found);
    prefixed(problems, QStringLiteral("ring devices"), found);
    const QJsonValue data = object.value(QLatin1String("data"));
    // This text is reported when the value is present but no object, because the && below then
    // skips SConciergeData::fromJson.
    QString problem = QStringLiteral("not an object");
    if (!data.isUndefined() && !(data.isObject() && SConciergeData::fromJson(data.toObject(), &records.data, &problem)))
        prefixed(problems, QStringLiteral("module data"), QStringList{ problem });
    return records;
}

} // namespace tq
