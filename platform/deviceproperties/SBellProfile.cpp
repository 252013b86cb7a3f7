/*
 * Combines a name, the bell rules and a mailbox into one record, leaving the JSON and log form of
 * each part to the part's own type. When reading, a problem in a part is passed up with a prefix
 * naming the part, and the caller's profile stays unchanged.
 */
#include "deviceproperties/SBellProfile.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

namespace tq {

SBellProfile::SBellProfile(const QString& name)
    : name(name)
{
}

std::wostream& SBellProfile::writeAt(std::wostream& stream) const
{
    stream << L"profile ";
    RecordLog::text(stream, name);
    for (const SBellRule& rule : rules)
        stream << L"; " << rule;
    return stream << L"; " << mailBox;
}

// QList compares position by position, so the same rules in another order make a different
// profile.
bool SBellProfile::operator==(const SBellProfile& other) const
{
    return name == other.name && rules == other.rules && mailBox == other.mailBox;
}

QJsonObject SBellProfile::toJson() const
{
    return QJsonObject{ { "name", name }, { "rules", RecordJson::toArray(rules) }, { "mailbox", mailBox.toJson() } };
}

bool SBellProfile::fromJson(const QJsonObject& object, SBellProfile* profile, QString* problem)
{
    SBellProfile read;
    RecordJson in(object);
    in.text("name", &read.name, true);
    QStringList problems;
    // The list reader collects its problems separately; only the first is passed on, and one is
    // enough to refuse the profile.
    read.rules = RecordJson::list<SBellRule>(object.value(QLatin1String("rules")), &problems);
    if (!problems.isEmpty())
        in.fail(QStringLiteral("rules: %1").arg(problems.first()));
    const QJsonObject mailBox = in.object("mailbox");
    QString mailBoxProblem;
    // The mailbox is parsed only while nothing has failed before. A length of 4000, for example,
    // fails in SBellMailBox::fromJson, and its problem text is put behind "mailbox: ".
    if (in.ok() && !SBellMailBox::fromJson(mailBox, &read.mailBox, &mailBoxProblem))
        in.fail(QStringLiteral("mailbox: %1").arg(mailBoxProblem));
    if (!in.result(problem))
        return false;
    *profile = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellProfile& profile)
{
    return profile.writeAt(stream);
}

} // namespace tq
