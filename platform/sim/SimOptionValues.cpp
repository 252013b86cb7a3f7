/*
 * Fills a camera's property map with fixed starting values chosen by the camera's kind, then adds
 * a block of settings for cameras with one particular capability. The entry point wraps the map in
 * a small helper whose setters look a property up by id, check its class with a cast and write
 * through the reference its value gives. They change only properties that are already there, so
 * the map has to be populated first. Report profiles work the other way round: the profile is
 * created, and its properties are built new and put into its own map.
 */
#include "sim/SimOptionValues.h"

#include "TOptions.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCamera.h"

#include <memory>

namespace tq {
namespace sim {

namespace {

// Factory values: set in place, so that they carry no mark of a change.
class Values
{
public:
    explicit Values(PropertyMap& map)
        : m_map(map)
    {
    }

    // The cast gives null both for a missing property and for one of another class, so an id that
    // does not fit is skipped without an error. The other setters follow the same pattern.
    void text(quint32 id, const QString& value)
    {
        if (auto* property = dynamic_cast<StringProperty*>(m_map.property(id)))
            property->value() = value;
    }

    void number(quint32 id, long value)
    {
        if (auto* property = dynamic_cast<LongProperty*>(m_map.property(id)))
            property->value() = value;
    }

    void real(quint32 id, double value)
    {
        if (auto* property = dynamic_cast<DoubleProperty*>(m_map.property(id)))
            property->value() = value;
    }

    void boolean(quint32 id, bool value)
    {
        if (auto* property = dynamic_cast<BoolProperty*>(m_map.property(id)))
            property->value() = value;
    }

    // Replaces the option list and the selection together. selected is one of the listed values,
    // not a position: with { 0, 2, 3 } and 3, the third entry is meant, at index 2.
    void longOptions(quint32 id, const QVector<int>& options, int selected)
    {
        if (auto* property = dynamic_cast<LongOptionsProperty*>(m_map.property(id))) {
            TOptions<int> value(options);
            value.setSelectedValue(selected);
            property->value() = value;
        }
    }

    // Only moves the selection. The option list stays as the property holds it, so the text has to
    // be one of its entries.
    void select(quint32 id, const QString& selected)
    {
        if (auto* property = dynamic_cast<StringOptionsProperty*>(m_map.property(id)))
            property->value().setSelectedValue(selected);
    }

    // Selects one text within the list the property already holds; nothing here deselects another
    // option first.
    void selectMulti(quint32 id, const QString& selected)
    {
        if (auto* property = dynamic_cast<StringMultiOptionsProperty*>(m_map.property(id)))
            property->value().select(selected);
    }

    // Gives null when the id holds no profiles property or createProfile returns none, so callers
    // test the result before filling it.
    Profile* profile(quint32 profiles, const QString& name)
    {
        auto* property = dynamic_cast<ProfilesProperty*>(m_map.property(profiles));
        return property ? property->value().createProfile(name) : nullptr;
    }

private:
    // Held by reference and not owned, so the map must outlive this object. apply keeps it on the
    // stack for one call.
    PropertyMap& m_map;
};

// Builds a new property and hands its ownership to the profile's map. Unlike the setters of
// Values, this does not need the property to exist beforehand.
void profileText(Profile* profile, quint32 id, const QString& value)
{
    profile->propertyMap().set(std::make_unique<StringProperty>(id, value));
}

void profileNumber(Profile* profile, quint32 id, long value)
{
    profile->propertyMap().set(std::make_unique<LongProperty>(id, value));
}

// The profile gets its own option list here, so options and selection have to agree in the call
// itself.
void profileChoice(Profile* profile, quint32 id, const QVector<QString>& options, const QString& selected)
{
    TOptions<QString> value(options);
    value.setSelectedValue(selected);
    profile->propertyMap().set(std::make_unique<StringOptionsProperty>(id, value));
}

// The two profiles are independent: when one cannot be created its block is skipped and the other
// is still filled.
void addReportProfiles(Values& values)
{
    if (Profile* count = values.profile(0x15014000, QStringLiteral("entrance"))) {
        profileText(count, 0x301204F, QStringLiteral("Entrance count"));
        profileChoice(count, 0x7012039, { "week", "month" }, "week");
        profileChoice(count, 0x7012038, { "current", "last" }, "last");
        profileChoice(count, 0x701203A, { "csv", "html" }, "html");
        profileNumber(count, 0x2012028, 7);
        profileNumber(count, 0x2012029, 19);
        profileText(count, 0x3012021, QStringLiteral("1,2,3,4,5"));
        profileText(count, 0x3012022, QStringLiteral("*"));
    }
    if (Profile* heat = values.profile(0x15014001, QStringLiteral("floor"))) {
        profileText(heat, 0x3012050, QStringLiteral("Shop floor"));
        profileChoice(heat, 0x701203B, { "current", "last" }, "current");
        profileNumber(heat, 0x201202D, 900);
        profileNumber(heat, 0x201202E, 1800);
        profileNumber(heat, 0x201202A, 5);
        profileNumber(heat, 0x201202B, 250);
        profileNumber(heat, 0x201202C, 40);
        heat->propertyMap().set(std::make_unique<BoolProperty>(0x12005, true));
    }
}

} // namespace

void SimOptionValues::apply(const SimCamera& camera, PropertyMap& properties)
{
    Values values(properties);
    switch (camera.kind) {
    case SimCamera::eSingleLens:
        values.text(0x3003000, QStringLiteral("Europe/Berlin"));
        values.text(0x3020001, QStringLiteral("192.168.1.1"));
        break;
    case SimCamera::eDualLensHemispheric:
        values.text(0x3003000, QStringLiteral("Europe/Paris"));
        values.number(0x2007000, 4000);
        values.number(0x2007004, 5000);
        values.real(0x1007000, 7.5);
        values.number(0x2007001, 200);
        // The escaped quotes are part of the stored text, unlike the plain addresses of the other
        // kinds.
        values.text(0x3020001, QStringLiteral("\"10.0.0.53\""));
        values.longOptions(0x600C001, { 0, 1, 2 }, 2);
        values.longOptions(0x600C003, { 0, 1, 2, 3 }, 2);
        break;
    case SimCamera::eDualLensPanorama:
        values.text(0x3003000, QStringLiteral("America/New_York"));
        values.longOptions(0x600E000, { 0, 2, 3 }, 3);
        values.boolean(0xC000, false);
        values.text(0x3020001, QStringLiteral("192.168.7.1"));
        values.text(0x3009000, QStringLiteral("smtp.example.net:587"));
        values.text(0x3009001, QStringLiteral("pop3"));
        values.text(0x3009002, QStringLiteral("pop.example.net:110"));
        values.text(0x3009003, QStringLiteral("parking"));
        break;
    case SimCamera::eDoorStation:
        values.text(0x3003000, QStringLiteral("Europe/Vienna"));
        values.number(0x200E002, 9);
        values.number(0x200E003, 1);
        values.longOptions(0x600C002, { 0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30 }, 21);
        break;
    case SimCamera::eConciergeDoorStation:
        values.text(0x3003000, QStringLiteral("Europe/Zurich"));
        values.number(0x200E003, -1);
        break;
    }
    // Depends on the capability alone, not on the kind, so it applies on top of whatever the
    // switch has set.
    if (camera.has(SimCamera::eCapChipType1)) {
        values.select(0x7014000, QStringLiteral("enable"));
        values.select(0x7014003, QStringLiteral("custom"));
        values.selectMulti(0x8014000, QStringLiteral("histo"));
        values.select(0x7014005, QStringLiteral("high"));
        values.select(0x701400A, QStringLiteral("blue"));
        values.boolean(0x14003, true);
        addReportProfiles(values);
    }
}

} // namespace sim
} // namespace tq
