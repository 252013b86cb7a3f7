/*
 * Translates between typed door-station records and the properties of a PropertyMap. Flags and
 * input selections are read and written one property at a time, while rules, profiles, texts and
 * wirings pass through JSON held in text properties. Reading goes from the store through jsonOf to
 * a record parser, and writing goes back through setJson. Data kept per owner is changed by
 * reading the whole map, replacing one owner's entry and writing the map back. No state is kept
 * between calls; everything lives in the store.
 */
#include "deviceproperties/DoorStationProperties.h"

#include "basis/JsonText.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/RecordJson.h"

#include <QJsonDocument>

namespace tq {

namespace {

// The result is null both when the store returns no property and when the property is of another
// type than P, so callers need a single test for the two cases.
template <typename P>
P* find(const PropertyMap& store, quint32 id)
{
    return dynamic_cast<P*>(store.property(id));
}

// The JSON value held by a text property; undefined (and a problem) when the
// text is not JSON at all, undefined without one when the store lacks it.
QJsonValue jsonOf(const PropertyMap& store, quint32 id, QStringList* problems)
{
    const StringProperty* text = find<StringProperty>(store, id);
    // A blank text counts as nothing stored and is no problem; only text that fails to parse is
    // reported.
    if (!text || text->value().trimmed().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonDocument document;
    QString problem;
    if (!JsonText::read(text->value().toUtf8(), &document, &problem)) {
        if (problems)
            problems->append(QStringLiteral("property 0x%1 is not readable").arg(id, 0, 16));
        return QJsonValue(QJsonValue::Undefined);
    }
    // What is not an array is handed on as an object, so callers that expect a map or a list still
    // have to check which one they got.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Writes an array as a list and any other value as an object, so an empty map is stored as "{}"
// and an empty list as "[]". False means the store has no text property under the id.
bool setJson(PropertyMap& store, quint32 id, const QJsonValue& value)
{
    StringProperty* text = find<StringProperty>(store, id);
    if (!text)
        return false;
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    text->setValue(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
    return true;
}

// The result tells whether the store holds the flag, not whether it changed. An equal value is not
// set again.
bool setFlag(PropertyMap& store, quint32 id, bool value)
{
    BoolProperty* flag = find<BoolProperty>(store, id);
    if (flag && flag->value() != value)
        flag->setValue(value);
    return flag != nullptr;
}

bool setSelected(PropertyMap& store, quint32 id, const QString& value)
{
    StringOptionsProperty* options = find<StringOptionsProperty>(store, id);
    if (!options)
        return false;
    // The selection is changed in a local copy, which then goes back through setValue; changing
    // the copy alone would leave the property as it was.
    TOptions<QString> selected = options->value();
    selected.setSelectedValue(value);
    options->setValue(selected);
    return true;
}

// The fallback is used when the property is missing, when its selection is not valid and when the
// selected text is empty.
QString selected(const PropertyMap& store, quint32 id, const QString& fallback)
{
    const StringOptionsProperty* options = find<StringOptionsProperty>(store, id);
    if (!options || !options->value().hasValidSelection() || options->value().getSelectedValue().isEmpty())
        return fallback;
    return options->value().getSelectedValue();
}

QJsonObject bellsObject(const QMap<long, QList<SBellRule>>& rules)
{
    QJsonObject object;
    // JSON keys are texts, so bell 2 is stored under "2"; rulesFromJson turns the key back into a
    // number.
    for (auto it = rules.begin(); it != rules.end(); ++it)
        object.insert(QString::number(it.key()), RecordJson::toArray(it.value()));
    return object;
}

QStringList plainTexts(const QJsonValue& value, QStringList* problems)
{
    QStringList texts;
    // A missing value is an empty list without a problem, while a present value of another kind is
    // reported.
    if (value.isUndefined())
        return texts;
    if (!value.isArray()) {
        if (problems)
            problems->append(QStringLiteral("not a list of texts"));
        return texts;
    }
    const QJsonArray array = value.toArray();
    for (int i = 0; i < array.size(); ++i) {
        if (array.at(i).isString() && RecordJson::isPlainText(array.at(i).toString()))
            texts.append(array.at(i).toString());
        else if (problems)
            problems->append(QStringLiteral("entry %1: not a plain text").arg(i + 1));
    }
    return texts;
}

QJsonArray textArray(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

} // namespace

int DoorStationProperties::bellCount(const PropertyMap& store)
{
    // Whether the property exists decides here, not its value: a station whose first module is
    // switched off still has its own bell.
    if (!find<BoolProperty>(store, kFirstModule))
        return 0;
    // With 0x2007 and 0x2008 on and 0x2009 off, two modules are in use and the result is 3.
    return int(bellConfig(store).numberOfBells) + 1;
}

SBellConfig DoorStationProperties::bellConfig(const PropertyMap& store)
{
    SBellConfig config;
    for (quint32 module = 0; module < quint32(SBellConfig::kMaxBells); ++module) {
        const BoolProperty* present = find<BoolProperty>(store, kFirstModule + module);
        // Modules count only as an unbroken run from the first. With 0x2007 on, 0x2008 off and
        // 0x2009 on, the number is 1.
        if (!present || !present->value())
            break;
        config.numberOfBells = long(module + 1);
    }
    if (const BoolProperty* flag = find<BoolProperty>(store, kDoorSensor))
        config.doorSensor = flag->value();
    if (const BoolProperty* flag = find<BoolProperty>(store, kLockSensor))
        config.lockSensor = flag->value();
    if (const BoolProperty* flag = find<BoolProperty>(store, kAutoConfiguration))
        config.autoConfiguration = flag->value();
    config.doorInput = selected(store, kDoorInput, config.doorInput);
    config.lockInput = selected(store, kLockInput, config.lockInput);
    return config;
}

bool DoorStationProperties::setBellConfig(PropertyMap& store, const SBellConfig& config)
{
    bool held = false;
    // Each module flag is written, also those to switch off, so that a smaller number takes
    // effect. For numberOfBells 2, 0x2007 and 0x2008 become true and the later ones false.
    for (quint32 module = 0; module < quint32(SBellConfig::kMaxBells); ++module)
        held = setFlag(store, kFirstModule + module, long(module) < config.numberOfBells) || held;
    held = setFlag(store, kDoorSensor, config.doorSensor) || held;
    held = setFlag(store, kLockSensor, config.lockSensor) || held;
    held = setFlag(store, kAutoConfiguration, config.autoConfiguration) || held;
    // An empty input means no choice, and the selection in the store stays as it is.
    if (!config.doorInput.isEmpty())
        held = setSelected(store, kDoorInput, config.doorInput) || held;
    if (!config.lockInput.isEmpty())
        held = setSelected(store, kLockInput, config.lockInput) || held;
    return held;
}

QMap<long, QList<SBellRule>> DoorStationProperties::rulesFromJson(const QJsonValue& value, QStringList* problems)
{
    QMap<long, QList<SBellRule>> bells;
    if (!value.isObject()) {
        if (problems && !value.isUndefined())
            problems->append(QStringLiteral("the rules of an owner are not a map"));
        return bells;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        long bell = 0;
        QStringList found;
        // kMaxBells itself is a valid number, since the bells are numbered from 0 and there is one
        // more of them than there are modules. The range is tested only after readKey succeeded.
        if (!RecordJson::readKey(it.key(), &bell) || bell < 0 || bell > SBellConfig::kMaxBells) {
            found.append(QStringLiteral("not a bell number"));
        } else {
            // The bell is entered even when some of its rules were reported, with the list the
            // parser returned.
            bells.insert(bell, RecordJson::list<SBellRule>(it.value(), &found));
        }
        if (problems) {
            for (const QString& problem : found)
                problems->append(QStringLiteral("rules of a bell: %1").arg(problem));
        }
    }
    return bells;
}

QMap<QString, QMap<long, QList<SBellRule>>> DoorStationProperties::allRules(const PropertyMap& store,
                                                                            QStringList* problems)
{
    QMap<QString, QMap<long, QList<SBellRule>>> owners;
    const QJsonValue value = jsonOf(store, kBellRules, problems);
    if (value.isUndefined())
        return owners;
    if (!value.isObject()) {
        if (problems)
            problems->append(QStringLiteral("the bell rules are not a map"));
        return owners;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A faulty owner name drops that owner's rules alone; the loop goes on with the others.
        if (RecordJson::isPlainText(it.key()))
            owners.insert(it.key(), rulesFromJson(it.value(), problems));
        else if (problems)
            problems->append(QStringLiteral("rules of an owner that is not a plain text"));
    }
    return owners;
}

QMap<long, QList<SBellRule>> DoorStationProperties::rules(const PropertyMap& store, const QString& owner,
                                                         QStringList* problems)
{
    // The rules of all owners are parsed first, so *problems can also name faults of other owners.
    // An unknown owner gives an empty map.
    return allRules(store, problems).value(owner);
}

bool DoorStationProperties::setRules(PropertyMap& store, const QString& owner,
                                     const QMap<long, QList<SBellRule>>& rules)
{
    if (!find<StringProperty>(store, kBellRules))
        return false;
    // The other owners' entries stay raw JSON here and are not passed through SBellRule, so fields
    // that the record does not know survive the rewrite.
    QJsonObject object = jsonOf(store, kBellRules, nullptr).toObject();
    // An empty map removes the owner's entry. A map that has bells with empty lists is not empty
    // and is stored, for example as {"0":[]}.
    if (rules.isEmpty())
        object.remove(owner);
    else
        object.insert(owner, bellsObject(rules));
    return setJson(store, kBellRules, object);
}

QList<SVoipProfileEntry> DoorStationProperties::voipProfiles(const PropertyMap& store, QStringList* problems)
{
    return RecordJson::list<SVoipProfileEntry>(jsonOf(store, kVoipProfiles, problems), problems);
}

bool DoorStationProperties::setVoipProfiles(PropertyMap& store, const QList<SVoipProfileEntry>& entries)
{
    return setJson(store, kVoipProfiles, RecordJson::toArray(entries));
}

QStringList DoorStationProperties::emailProfile(const PropertyMap& store, const QString& owner,
                                                QStringList* problems)
{
    const QJsonValue value = jsonOf(store, kEmailProfiles, problems);
    if (!value.isUndefined() && !value.isObject()) {
        if (problems)
            problems->append(QStringLiteral("the e-mail profiles are not a map"));
        return QStringList();
    }
    // A missing property ends here too: the undefined value gives an empty object, the owner's
    // value in it is undefined, and plainTexts returns an empty list without a problem.
    return plainTexts(value.toObject().value(owner), problems);
}

bool DoorStationProperties::setEmailProfile(PropertyMap& store, const QString& owner, const QStringList& addresses)
{
    if (!find<StringProperty>(store, kEmailProfiles))
        return false;
    QJsonObject object = jsonOf(store, kEmailProfiles, nullptr).toObject();
    // Unlike setRules, an empty list does not remove the owner; it is stored as "[]".
    object.insert(owner, textArray(addresses));
    return setJson(store, kEmailProfiles, object);
}

QStringList DoorStationProperties::messageTexts(const PropertyMap& store, QStringList* problems)
{
    return plainTexts(jsonOf(store, kMessageTexts, problems), problems);
}

bool DoorStationProperties::setMessageTexts(PropertyMap& store, const QStringList& texts)
{
    // The whole list is replaced, so texts to be kept have to be passed in again.
    return setJson(store, kMessageTexts, textArray(texts));
}

QList<SBellWiring> DoorStationProperties::wirings(const PropertyMap& store, QStringList* problems)
{
    return RecordJson::list<SBellWiring>(jsonOf(store, kBellWirings, problems), problems);
}

bool DoorStationProperties::setWirings(PropertyMap& store, const QList<SBellWiring>& wirings)
{
    return setJson(store, kBellWirings, RecordJson::toArray(wirings));
}

QStringList DoorStationProperties::sipAccounts(const PropertyMap& store)
{
    QStringList accounts;
    const ProfilesProperty* entries = find<ProfilesProperty>(store, kSipAccounts);
    if (!entries)
        return accounts;
    for (const Profile* entry : entries->value()) {
        const StringProperty* user = entry->property(EStringProperty(kSipUser));
        const StringProperty* domain = entry->property(EStringProperty(kSipDomain));
        // An entry that lacks one half, or holds only blanks in it, cannot form an address and is
        // skipped without a message.
        if (!user || !domain || user->value().trimmed().isEmpty() || domain->value().trimmed().isEmpty())
            continue;
        const QString account = QStringLiteral("sip:%1@%2").arg(user->value().trimmed(), domain->value().trimmed());
        // Two entries with the same user and domain, differing perhaps in the registrar, appear
        // once, at the place of the first.
        if (RecordJson::isPlainText(account) && !accounts.contains(account))
            accounts.append(account);
    }
    return accounts;
}

} // namespace tq
