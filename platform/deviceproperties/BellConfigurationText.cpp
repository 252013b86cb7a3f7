/*
 * Converts door-bell settings and bell rules to configuration text and reads them back line by
 * line. Each setting has its own line, while a rule is packed into one value of colon-separated
 * fields. The readers take one key and value at a time and answer false both for a key that is not
 * theirs and for a bad value, which lets checkLine() try them in turn.
 */
#include "deviceproperties/BellConfigurationText.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SipAccount.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace tq {

namespace {

// The closing slash belongs to the prefix: it keeps a longer section name from matching, and
// cutting the prefix off leaves the bare setting name.
const char kConfigurationSection[] = "doorbell/";
const char kRulesSection[] = "bellrules/";

QString line(const QString& key, const QString& value)
{
    return key + QLatin1Char('=') + value + QLatin1Char('\n');
}

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Percent-encoding leaves plain ASCII without ":", "=" or line breaks, so a text cannot split the
// rule it stands in: "a:b" becomes "a%3Ab".
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Address and account pass through SipAccount::withoutPassword, so a rule read back holds what
// that left of them. The field names here must match those readRuleLine() looks up.
QString ruleValue(const SBellRule& rule)
{
    const SRemoteStation& station = rule.station;
    const QStringList fields = {
        QStringLiteral("enabled=") + flagText(rule.enabled),
        QStringLiteral("chaining=") + QString::number(int(rule.chaining)),
        QStringLiteral("delay=") + QString::number(rule.delay),
        QStringLiteral("id=") + QString::number(station.id),
        QStringLiteral("type=") + encoded(station.type),
        QStringLiteral("address=") + encoded(SipAccount::withoutPassword(station.address)),
        QStringLiteral("name=") + encoded(station.name),
        QStringLiteral("account=") + encoded(SipAccount::withoutPassword(station.sipAccount)),
        QStringLiteral("flag=") + flagText(station.flag),
        QStringLiteral("last=") + encoded(station.last),
    };
    return fields.join(QLatin1Char(':'));
}

// Both bounds are inclusive, and the target is written only on success. Empty text is no number,
// so a missing field fails unless the caller supplies a default.
bool readNumber(const QString& text, long minimum, long maximum, long* value)
{
    bool ok = false;
    const long number = text.toLong(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

bool readFlag(const QString& text, bool* value)
{
    if (text != QLatin1String("0") && text != QLatin1String("1"))
        return false;
    *value = text == QLatin1String("1");
    return true;
}

// "name=value:name=value" with percent-encoded values; false for a field
// without "=", a field given twice or a value that is not plain text.
bool readFields(const QString& value, QHash<QString, QString>* fields)
{
    for (const QString& field : value.split(QLatin1Char(':'))) {
        // The value is split before it is decoded, so "id=3:name=a%3Ab" gives the id "3" and the
        // name "a:b". Only the first "=" separates; an empty name is refused like a missing "=".
        const int equals = field.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return false;
        const QString name = field.left(equals);
        const QString text = QUrl::fromPercentEncoding(field.mid(equals + 1).toUtf8());
        if (fields->contains(name) || !RecordJson::isPlainText(text))
            return false;
        fields->insert(name, text);
    }
    return true;
}

} // namespace

QString BellConfigurationText::configurationLines(const SBellConfig& config)
{
    // The inputs are written unencoded, so a line break in one would start a line of its own. The
    // whole text is withheld then, not just that setting.
    if (config.doorInput.contains(QLatin1Char('\n')) || config.doorInput.contains(QLatin1Char('\r'))
        || config.lockInput.contains(QLatin1Char('\n')) || config.lockInput.contains(QLatin1Char('\r')))
        return QString();
    const QString section = QLatin1String(kConfigurationSection);
    return line(section + QStringLiteral("AUTOCONFIG"), flagText(config.autoConfiguration))
        + line(section + QStringLiteral("BELLS"), QString::number(config.numberOfBells))
        + line(section + QStringLiteral("DOOR_SENSOR"), flagText(config.doorSensor))
        + line(section + QStringLiteral("LOCK_SENSOR"), flagText(config.lockSensor))
        + line(section + QStringLiteral("DOOR_INPUT"), config.doorInput)
        + line(section + QStringLiteral("LOCK_INPUT"), config.lockInput);
}

QString BellConfigurationText::rulesLines(const QMap<long, QList<SBellRule>>& rules)
{
    QString text = QStringLiteral("delete params\n");
    // Lists every bell, also those absent from the map, so that a bell whose rules are all gone is
    // named for deletion too. readRuleRemoval() reads keys of this form.
    for (long bell = 0; bell <= SBellConfig::kMaxBells; ++bell)
        text += QLatin1String(kRulesSection) + QString::number(bell) + QLatin1Char('\n');
    text += QStringLiteral("write params\n");
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        if (it.key() < 0 || it.key() > SBellConfig::kMaxBells)
            continue;
        // Counts the rules written, not those in the list: if the second of three is invalid, the
        // other two get the indexes 0 and 1 without a gap.
        int index = 0;
        for (const SBellRule& rule : it.value()) {
            if (!rule.station.isValid())
                continue;
            text += line(QStringLiteral("%1%2/%3/RULE").arg(QLatin1String(kRulesSection)).arg(it.key()).arg(index++),
                         ruleValue(rule));
        }
    }
    return text;
}

bool BellConfigurationText::isBellKey(const QString& key)
{
    return key.startsWith(QLatin1String(kConfigurationSection)) || key.startsWith(QLatin1String(kRulesSection));
}

bool BellConfigurationText::checkLine(const QString& key, const QString& value, QString* problem)
{
    // Keys of other sections pass, as this check has no say about them.
    if (!isBellKey(key))
        return true;
    SBellConfig config;
    long bell = 0;
    int index = 0;
    SBellRule rule;
    if (readConfigurationLine(key, value, &config) || readRuleLine(key, value, &bell, &index, &rule, problem))
        return true;
    // Only a malformed rule under a proper rule key brings its own message; other failures get
    // this general one. Text already in the string stays, so the caller should pass it empty.
    if (problem && problem->isEmpty())
        *problem = QStringLiteral("unknown door-bell line");
    return false;
}

// Changes only the setting the key names, so a caller can build up one config over several lines.
bool BellConfigurationText::readConfigurationLine(const QString& key, const QString& value, SBellConfig* config)
{
    if (!key.startsWith(QLatin1String(kConfigurationSection)))
        return false;
    const QString name = key.mid(int(qstrlen(kConfigurationSection)));
    if (name == QLatin1String("AUTOCONFIG"))
        return readFlag(value, &config->autoConfiguration);
    if (name == QLatin1String("BELLS"))
        return readNumber(value, 0, SBellConfig::kMaxBells, &config->numberOfBells);
    if (name == QLatin1String("DOOR_SENSOR"))
        return readFlag(value, &config->doorSensor);
    if (name == QLatin1String("LOCK_SENSOR"))
        return readFlag(value, &config->lockSensor);
    if ((name == QLatin1String("DOOR_INPUT") || name == QLatin1String("LOCK_INPUT")) && !value.isEmpty()
        && RecordJson::isPlainText(value)) {
        (name == QLatin1String("DOOR_INPUT") ? config->doorInput : config->lockInput) = value;
        return true;
    }
    return false;
}

bool BellConfigurationText::readRuleLine(const QString& key, const QString& value, long* bell, int* index,
                                         SBellRule* rule, QString* problem)
{
    // Bells run from 0 to 4 and indexes from 0 to 99: "bellrules/2/07/RULE" is bell 2, index 7. A
    // key that does not match leaves the problem text untouched.
    static const QRegularExpression pattern(QStringLiteral("^bellrules/([0-4])/([0-9]{1,2})/RULE$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return false;
    QHash<QString, QString> fields;
    SBellRule read;
    long chaining = 0;
    // The fields enabled, chaining and delay are required, since a missing one reads as empty text
    // and fails. A missing id becomes -1 and a missing flag 0. Names not looked up here are
    // ignored.
    bool good = readFields(value, &fields) && readFlag(fields.value(QStringLiteral("enabled")), &read.enabled)
        && readNumber(fields.value(QStringLiteral("chaining")), eChainingUnset, eChainingAfterNoAnswer, &chaining)
        && readNumber(fields.value(QStringLiteral("delay")), 0, 3600, &read.delay)
        && readNumber(fields.value(QStringLiteral("id"), QStringLiteral("-1")), -1, 2147483647L, &read.station.id)
        && readFlag(fields.value(QStringLiteral("flag"), QStringLiteral("0")), &read.station.flag);
    read.station.type = fields.value(QStringLiteral("type"));
    read.station.address = fields.value(QStringLiteral("address"));
    read.station.name = fields.value(QStringLiteral("name"));
    read.station.sipAccount = fields.value(QStringLiteral("account"));
    read.station.last = fields.value(QStringLiteral("last"));
    // Checked after the texts are filled in; rulesLines() applies the same test before it writes a
    // rule.
    good = good && read.station.isValid();
    if (!good) {
        if (problem)
            *problem = QStringLiteral("malformed door-bell rule");
        return false;
    }
    // The caller's values are set only from here on, so a refused line leaves them as they were.
    read.chaining = EChainingType(chaining);
    *bell = match.captured(1).toLong();
    *index = match.captured(2).toInt();
    *rule = read;
    return true;
}

// Matches a bell's key without an index, so "bellrules/3" gives 3 while "bellrules/3/0/RULE" is
// left to readRuleLine().
bool BellConfigurationText::readRuleRemoval(const QString& key, long* bell)
{
    static const QRegularExpression pattern(QStringLiteral("^bellrules/([0-4])$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return false;
    *bell = match.captured(1).toLong();
    return true;
}

} // namespace tq
