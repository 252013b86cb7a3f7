/*
 * Holds an addressee's profiles with the index of the active one, and nests their JSON and log
 * forms inside its own. A problem found deep down, such as in a rule of one profile, travels up
 * through each fromJson and makes the whole set fail.
 */
#include "deviceproperties/SBellProfiles.h"

#include "deviceproperties/RecordJson.h"

namespace tq {

SBellProfiles::SBellProfiles()
    : activeProfile(0)
{
}

// Both ends are checked because the active index may point at no profile: with two profiles, 0 and
// 1 give a name, -1 and 2 an empty string.
QString SBellProfiles::profileName(int index) const
{
    return index >= 0 && index < profiles.size() ? profiles.at(index).name : QString();
}

std::wostream& SBellProfiles::writeAt(std::wostream& stream) const
{
    stream << L"active " << activeProfile;
    for (const SBellProfile& profile : profiles)
        stream << L" | " << profile;
    return stream;
}

bool SBellProfiles::operator==(const SBellProfiles& other) const
{
    return activeProfile == other.activeProfile && profiles == other.profiles;
}

QJsonObject SBellProfiles::toJson() const
{
    return QJsonObject{ { "active", double(activeProfile) }, { "profiles", RecordJson::toArray(profiles) } };
}

bool SBellProfiles::fromJson(const QJsonObject& object, SBellProfiles* profiles, QString* problem)
{
    SBellProfiles read;
    RecordJson in(object);
    // The index is taken over without comparing it with the list, so code that uses it must check
    // it against the size of profiles first.
    in.number("active", &read.activeProfile);
    QStringList problems;
    read.profiles = RecordJson::list<SBellProfile>(object.value(QLatin1String("profiles")), &problems);
    if (!problems.isEmpty())
        in.fail(QStringLiteral("profiles: %1").arg(problems.first()));
    if (!in.result(problem))
        return false;
    *profiles = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellProfiles& profiles)
{
    return profiles.writeAt(stream);
}

} // namespace tq
