/*
 * Builds the full set of properties a simulated camera starts with, from its lens count and its
 * capabilities, and offers two small helpers on property sets and number ranges.
 * SimPropertySets::defaults fills one PropertyMap through the local Builder, group by group,
 * leaving out or varying groups the camera's capabilities do not call for. Each value goes in
 * under an id and a context, the context being the lens number, or 0 for a setting the whole
 * camera shares. SimDoorStationData and SimOptionValues then work on the same map, in that order,
 * before it is returned.
 */
#include "sim/SimPropertySets.h"

#include "TOptions.h"
#include "controlmodes/ControlModeProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "sim/SimDoorStationData.h"
#include "sim/SimGeometryCorrections.h"
#include "sim/SimOptionValues.h"
#include "sim/SimStreamFormat.h"
#include "sim/SimSubViews.h"

#include <QRegularExpression>

#include <memory>

namespace tq {
namespace sim {

namespace {

// Wraps each value in the property class that fits it and stores it in the map. The literal ids
// follow a pattern to keep: the part above the lowest 24 bits goes with the class, so 0x02 ids go
// through number, 0x03 through text, 0x06 through longOptions and 0x07 through textOptions. The
// next three hex digits are the group named in the comments of defaults: 0x7014002 is a text
// option of group 0x14, which is 20.
class Builder
{
public:
    // Keeps a reference to the map, not a copy, so the map has to outlive the Builder. The lens
    // count must be at least 1; with 0 the per-lens calls would store nothing.
    explicit Builder(PropertyMap& map, int lenses)
        : m_map(map)
        , m_lenses(lenses)
    {
    }

    void boolean(quint32 id, bool value, bool perLens = false)
    {
        // The map takes ownership of what it is given, so each lens needs a property object of its
        // own.
        for (int lens : contexts(perLens))
            m_map.set(std::make_unique<BoolProperty>(id, value), lens);
    }

    // The range is stored with the value, and nothing here checks that the value lies in it; the
    // caller has to pass minimum <= value <= maximum.
    void number(quint32 id, long value, long minimum, long maximum, bool perLens = false)
    {
        for (int lens : contexts(perLens))
            m_map.set(std::make_unique<LongProperty>(id, value, minimum, maximum), lens);
    }

    void real(quint32 id, double value)
    {
        m_map.set(std::make_unique<DoubleProperty>(id, value));
    }

    void text(quint32 id, const QString& value, bool perLens = false)
    {
        for (int lens : contexts(perLens))
            m_map.set(std::make_unique<StringProperty>(id, value), lens);
    }

    void longOptions(quint32 id, const QVector<int>& options, int selected, bool perLens = false)
    {
        // The options are built anew in each round, so that every lens has its own selection and
        // changing one leaves the others as they are.
        for (int lens : contexts(perLens)) {
            TOptions<int> value(options);
            value.setSelectedValue(selected);
            m_map.set(std::make_unique<LongOptionsProperty>(id, value), lens);
        }
    }

    // Gives every lens the same selection by handing textOptionsPerLens a list with one entry for
    // each context: two lenses and "full" make { "full", "full" }, while a camera-wide option
    // makes { "full" } and lands in context 0 only.
    void textOptions(quint32 id, const QVector<QString>& options, const QString& selected, bool perLens = false)
    {
        QVector<QString> perLensSelected(m_lenses, selected);
        textOptionsPerLens(id, options, perLens ? perLensSelected : QVector<QString>{ selected });
    }

    // The position in selected is the lens number, so the length of the list decides how many
    // contexts are written; an empty list writes none.
    void textOptionsPerLens(quint32 id, const QVector<QString>& options, const QVector<QString>& selected)
    {
        for (int lens = 0; lens < selected.size(); ++lens) {
            TOptions<QString> value(options);
            value.setSelectedValue(selected.at(lens));
            m_map.set(std::make_unique<StringOptionsProperty>(id, value), lens);
        }
    }

    // Takes the selection as int values, not as option texts as textOptions does. Left out,
    // nothing is selected. The property goes to the default context, as there is no per-lens form.
    void multiOptions(quint32 id, const QVector<QString>& options, const QVector<int>& selected = {})
    {
        m_map.set(std::make_unique<StringMultiOptionsProperty>(id, TMultiOptions<QString>(options, selected)));
    }

    // An empty window list (obscured areas, exposure and video-motion
    // windows).
    template <typename P>
    void windows(quint32 id, bool perLens)
    {
        for (int lens : contexts(perLens))
            m_map.set(std::make_unique<P>(id), lens);
    }

    void timeTables(quint32 id)
    {
        m_map.set(std::make_unique<TimeTableProperty>(id, TimeTables()));
    }

    void configSets(quint32 id)
    {
        m_map.set(std::make_unique<ConfigSetsProperty>(id, ConfigSetsInfo()));
    }

    // Hands back the stored property so that the caller can still add profiles to it. The map owns
    // it; the pointer must not be deleted or kept beyond the map's life.
    ProfilesProperty* profiles(quint32 id)
    {
        return m_map.set(std::make_unique<ProfilesProperty>(id, Profiles()));
    }

private:
    // The lens numbers to write to: 0 and 1 for a per-lens value on two lenses, just 0 for a
    // shared one. A shared value is therefore found under context 0, the same as the first lens of
    // a per-lens one.
    QVector<int> contexts(bool perLens) const
    {
        QVector<int> result;
        const int count = perLens ? m_lenses : 1;
        for (int lens = 0; lens < count; ++lens)
            result.append(lens);
        return result;
    }

    PropertyMap& m_map;
    int m_lenses;
};

// Shared by the five colour options of the analytics group. A colour selected there has to be one
// of these texts.
const QVector<QString> kColours = { "off", "red", "green", "blue", "yellow", "white" };

// Makes a host name from the camera's name: each character other than an ASCII letter, digit or
// hyphen becomes one hyphen, then the result is cut to 22 characters. "Front Door #1" gives
// "Front-Door--1"; runs of hyphens are not joined, and an empty name stays empty.
QString hostNameFor(const QString& name)
{
    QString host = name;
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return host.left(22);
}

} // namespace

// A twentieth of the range in whole numbers, but at least 1, so that stepping by it always moves.
// 100 to 2000 gives 1900 / 20 = 95, 0 to 359 gives 17, and 0 to 10 would give 0 and is raised to
// 1. An empty or reversed range also gives 1. The difference of the two limits must fit in a long.
long SimPropertySets::stepOf(long minimum, long maximum)
{
    const long span = maximum - minimum;
    if (span <= 0)
        return 1;
    const long step = span / 20;
    return step < 1 ? 1 : step;
}

// Picks the event configuration sets out of those the map reports, in the order it reports them;
// without one the list is empty.
PropertySetList SimPropertySets::eventSets(const PropertyMap& properties)
{
    PropertySetList sets;
    for (EPropertySet set : properties.propertySets()) {
        // Compares by enum value with both ends included, so the sets from ePsEventConfig0 to
        // ePsEventConfig6 must stay together in EPropertySet; another value placed between them
        // would be taken for an event set.
        if (set >= ePsEventConfig0 && set <= ePsEventConfig6)
            sets.append(set);
    }
    return sets;
}

PropertyMap SimPropertySets::defaults(const SimCamera& camera)
{
    PropertyMap map;
    // A camera that states no lens count is treated as having one lens, so that the per-lens
    // properties still get their context 0.
    const int lenses = qMax(1, camera.lensCount);
    Builder b(map, lenses);
    const bool dualLens = lenses > 1;
    const bool doorStation = camera.has(SimCamera::eCapDoorStation);
    const bool concierge = camera.has(SimCamera::eCapConcierge);
    const bool panorama = camera.has(SimCamera::eCapDualLensPanorama);
    const bool newChip = camera.has(SimCamera::eCapChipType1);

    // 0: image.
    // Obscured areas: a door station has only the second switch and list.
    if (!doorStation)
        b.boolean(0x4, false, true);
    b.boolean(0x5, false, true);
    // Just one of the two lists is stored here: a door station gets the second, any other camera
    // the first, although the latter has both switches.
    b.windows<WindowListProperty>(doorStation ? 0xc000001 : 0xc000000, true);
    b.number(0x2000000, 5, 0, 10);    // sharpness
    b.number(0x2000001, 0, -10, 10);  // brightness
    b.number(0x2000002, 0, 0, 10);    // backlight
    b.number(0x2000003, 0, -10, 10);  // saturation
    b.number(0x200000F, 5, 0, 10);    // contrast
    b.text(0x3000000, QString());      // custom image size
    {
        // The custom image size's window: the whole lens image at first.
        const QSize full = SimStreamFormat::lensSizes(camera).last();
        // The window runs from 0 to the last pixel, hence the minus one: a 1280 by 960 image gives
        // 0, 0, 1279, 959. The size is the last entry of lensSizes, so that list must not be
        // empty.
        map.set(std::make_unique<WindowProperty>(0x4000000, BaseDefWindow(0, 0, full.width() - 1, full.height() - 1)));
    }
    b.longOptions(0x6000003, { 0, 100, 200, 500, 1000, 2500 }, 0); // frame-rate limit
    b.longOptions(0x6000004, { 1, 2, 5, 10, 15, 25, 30 }, 30);
    // The lens setting of a two-lens camera: its stream shows that lens, or
    // both side by side.
    if (dualLens)
        b.textOptions(0x7000000, { "right", "left", "both", "auto" }, "both");
    // The names come from the same sizeName that spells the selection below, so option and
    // selection match as text. "customize" has no size of its own and is added after the loop, at
    // the end of the list.
    QVector<QString> sizes;
    for (const QSize& size : SimStreamFormat::lensSizes(camera))
        sizes.append(SimStreamFormat::sizeName(size));
    sizes.append(QStringLiteral("customize"));
    b.textOptions(0x7000001, sizes, SimStreamFormat::sizeName(SimStreamFormat::defaultLensSize(camera)));
    b.textOptions(0x7000003, { "full", "reduced", "low" }, "full");
    if (panorama) {
        // The panorama test comes before the one for two lenses, because a panorama camera may
        // have two lenses as well and would otherwise get the general list. Only this branch lets
        // a capability choose the starting mode.
        b.textOptions(0x7000004, { kDisplayMode_Simple, kDisplayMode_Panorama, kDisplayMode_PanoramaFocus,
                                   kDisplayMode_PanoramaDouble, kDisplayMode_Surround },
                      camera.has(SimCamera::eCapPanoramaShown) ? kDisplayMode_Panorama : kDisplayMode_Simple, true);
    } else if (dualLens || camera.has(SimCamera::eCapHemispheric)) {
        // A hemispheric lens has the corrected views also on its own.
        b.textOptions(0x7000004, { kDisplayMode_Simple, "pip", "piz", "eip", "lenscorr_b27", kDisplayMode_Surround,
                                   kDisplayMode_Panorama, kDisplayMode_Quad },
                      kDisplayMode_Simple, true);
    } else {
        b.textOptions(0x7000004, { kDisplayMode_Simple, "pip", "piz", "eip" }, kDisplayMode_Simple, true);
    }
    if (SimGeometryCorrections::correctable(camera)) {
        b.number(SimGeometryCorrections::kNorthId, 0, 0, 359, true);
        b.number(SimGeometryCorrections::kTrapezoidId, 0, -SimGeometryCorrections::kMaxStep,
                 SimGeometryCorrections::kMaxStep, true);
        b.number(SimGeometryCorrections::kHorizonId, 0, -SimGeometryCorrections::kMaxStep,
                 SimGeometryCorrections::kMaxStep, true);
    }

    // 15: the sub-views of the picture.
    map.set(std::make_unique<SubViewSetProperty>(SimSubViews::kSubViewSetId, SimSubViews::factorySet(camera)));

    // 1: exposure.
    b.textOptions(0x7001000, { "full", "quarter", "center", "extra" }, "full", true);
    // Whether the camera shows its exposure windows: "auto" is off.
    b.textOptions(0x7001002, { "auto", kPropertyOn }, "auto");
    b.textOptions(0x7001003, { "vptz", "recording", "full" }, "vptz", true);
    b.windows<ExposureWindowListProperty>(0xd001002, true);

    // 2: events, arming, recording.
    b.boolean(0x2001, true);
    b.longOptions(0x6002000, { 1, 2, 5, 10, 25, 30 }, 5);
    b.textOptions(0x7002000, { kPropertyEnable, kPropertyDisable }, kPropertyEnable);
    b.textOptions(0x7002001, { "", kPropertyEnable, kPropertyDisable }, "");
    b.textOptions(0x7002002, { kPropertyEnable, kPropertyDisable }, kPropertyEnable);
    b.textOptions(0x7002003, { "", kPropertyEnable, kPropertyDisable }, "");
    b.textOptions(0x7002005, { kContinuousRecording, kEventRecording, "snapshot" }, kContinuousRecording);
    b.textOptions(0x7002006, { "audio", "none" }, "none");
    if (doorStation) {
        b.textOptions(0x700201c, { kPropertyEnable, kPropertyDisable }, kPropertyEnable);
        b.textOptions(0x700201d, { "", kPropertyEnable, kPropertyDisable }, "");
        b.textOptions(0x700201e, { kPropertyEnable, kPropertyDisable }, kPropertyEnable);
        b.textOptions(0x700201f, { "", kPropertyEnable, kPropertyDisable }, "");
        for (quint32 id = 0x2007; id <= 0x200A; ++id)
            b.boolean(id, false); // extra bell modules 1 to 4
    }
    b.textOptions(0x7002022, { "highlight", "passive" }, "highlight");
    b.multiOptions(0x8002004, { "Alarm", "Bell", "Chime", "Siren" });

    // 3: time.
    b.boolean(0x3000, true);
    b.text(0x3003000, QStringLiteral("UTC"));
    b.text(0x3003002, QStringLiteral("pool.ntp.org"));

    // 4 and 5: time tables, configuration sets, configuration service.
    b.timeTables(0x11004000);
    b.configSets(0x13005000);
    b.textOptions(0x7005000, { kPropertyEnable, kPropertyDisable }, kPropertyDisable);

    // 6: notification actions (and door-bell rules on door stations).
    b.textOptions(0x7006000, { kPropertyOff, kPropertyOn }, kPropertyOff);

    // 7: recording target and quotas.
    // The camera records to its SD card ("sd", the storage every simulated
    // camera has), as its recording disk tells.
    b.textOptions(0x7007000, { "OFF", "PLEX", "WIN", "NFS", "CIFS" }, "PLEX");
    b.text(0x3007000, QString()); // file server
    b.text(0x3007001, QString()); // share
    b.text(0x3007002, QString()); // user
    b.text(0x3007003, QString()); // password
    b.text(0x3007004, QStringLiteral("sd"));
    b.number(0x2007000, 0, 0, 1000000);
    b.number(0x2007004, 0, 0, 1000000);
    b.real(0x1007000, 0.0);
    // Starts at its own minimum, so the value can be raised but not lowered from here.
    b.number(0x2007001, 20, 20, 1000000);

    // 9: e-mail.
    b.text(0x3009000, QString());
    b.text(0x3009001, QStringLiteral("none"));
    b.text(0x3009002, QString());
    b.text(0x3009003, QString());
    b.text(0x3009004, QString());
    b.text(ControlModeProperties::kEmailAddress, QString()); // the address an event mails to

    // 10: VoIP.
    b.boolean(0xA000, false);
    for (quint32 id = 0x300A001; id <= 0x300A005; ++id)
        b.text(id, QString());
    b.profiles(0x1500A001);
    b.text(ControlModeProperties::kCallTarget, QString()); // the address an event calls, with its account
    b.text(ControlModeProperties::kCallAccount, QString());

    // 12: audio and intercom.
    b.longOptions(0x600C000, { 0, 1, 2, 3 }, 1);
    b.longOptions(0x600C001, { 0, 1 }, 1);
    b.longOptions(0x600C002, { 0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30 }, 15);
    b.longOptions(0x600C003, { 0, 1, 2, 3 }, 1);
    b.boolean(0xC000, true);

    // 13: notification data: the sound an event plays.
    b.text(0x300D000, QString());
    b.text(ControlModeProperties::kSoundName, QString());

    // 14: LEDs and illumination.
    b.longOptions(0x600E000, { 0, 2, 3 }, 2);
    if (doorStation) {
        // Casing illumination: -1 automatic, 0 off, 1 to 15 the brightness.
        b.number(0x200E002, -1, -1, 15);
        b.number(0x200E003, 1, -1, 1);
    }

    // 15: camera state strings.
    b.text(0x300F003, dualLens ? QStringLiteral("RIGHT") : QStringLiteral("LEFT"));
    b.text(0x300F004, QStringLiteral("0"));
    b.text(0x300F005, QStringLiteral("wall"));
    b.text(0x300F009, kPropertyOff);
    b.text(0x300F00A, QString());
    b.text(0x300F00C, kDisplayMode_Simple);

    // 16: PTZ flags: the PTZ lock and the panorama PTZ lock, which every
    // camera has (the memory views need both).
    b.boolean(0x10003, false);
    b.boolean(0x10004, false);
    if (panorama)
        b.boolean(0x10006, false);

    // 17: concierge data.
    if (concierge)
        b.text(0x3011000, QString());

    // 20, 21, 24: analytics and recording resolution (newer image chip).
    if (newChip) {
        b.textOptions(0x7014000, { kPropertyEnable, kPropertyDisable }, kPropertyDisable);
        b.number(0x2014000, 300, 100, 2000); // camera height (cm)
        b.number(0x2014002, 50, 0, 100);     // sensitivity
        // These are areas, not edge lengths: the starting 2500 is a square of 50 by 50 pixels, the
        // lowest 64 one of 8 by 8.
        b.number(0x2014003, 2500, 64, 1228800); // minimum object size (square pixels)
        // The lines and areas are kept once for the camera, in context 0, even when it has two
        // lenses.
        b.windows<VideoMotionAnalysisLineListProperty>(0xf014000, false);   // counting lines
        b.windows<VideoMotionAnalysisWindowListProperty>(0x10014000, false); // detection areas
        b.textOptions(0x7014002, { "normal", "low" }, "normal");
        b.textOptions(0x7014003, { "people", "vehicles", "custom" }, "people");
        b.textOptions(0x7014004, { "standard", "advanced" }, "standard");
        b.multiOptions(0x8014000, { "edge", "histo" });
        b.textOptions(0x7014005, { "low", "medium", "high" }, "medium");
        b.number(0x2014004, 5, 0, 60); // dead time (s)
        b.textOptions(0x7014007, { "line", "arrow" }, "line");
        b.textOptions(0x7014008, kColours, "red");
        b.textOptions(0x7014009, kColours, "white");
        b.textOptions(0x701400A, kColours, "off");
        b.number(0x2014005, 50, 0, 100); // transparency
        b.textOptions(0x701400B, kColours, "green");
        b.textOptions(0x701400C, kColours, "yellow");
        // Five switches with consecutive ids, of which only the first, 0x14000, starts switched
        // on.
        for (quint32 id = 0x14000; id <= 0x14004; ++id)
            b.boolean(id, id == 0x14000);
        b.number(0x2014006, 0, 0, 100000);
        b.number(0x2014007, 1000, 0, 100000);
        b.profiles(0x15014000);
        b.profiles(0x15014001);
        b.number(0x2015000, 1, 0, 1);
        b.textOptions(0x7018000, { "2048x1536", "1280x960", "640x480" }, "2048x1536");
    }

    // 25 to 31: event configuration: video motion (per lens, with the value
    // it had before it was switched off) and the notification switches of
    // play sound, phone call and e-mail, signal input, noise, passive
    // infrared, temperature, illumination (per lens), and the door-station
    // events (several at once).
    b.textOptions(ControlModeProperties::kVideoMotion, { kPropertyOff, "preset0", "preset1", "preset2", "custom" },
                  kPropertyOff, true);
    // Written per lens like kVideoMotion above, so that each lens can return to its own earlier
    // setting.
    b.text(ControlModeProperties::kSavedVideoMotion, QString(), true);
    b.windows<VideoMotionWindowListProperty>(0xe002001, true); // drawn video-motion windows (set 2)
    b.textOptions(ControlModeProperties::kPlaySound, { kPropertyOff, kPropertyOn }, kPropertyOff);
    b.textOptions(ControlModeProperties::kCallAction, { kPropertyOff, kPropertyOn }, kPropertyOff);
    b.textOptions(ControlModeProperties::kEmailAction, { kPropertyOff, kPropertyOn }, kPropertyOff);
    b.textOptions(ControlModeProperties::kSignalInput, { kPropertyOff, "closed", "opened" }, kPropertyOff);
    b.textOptions(ControlModeProperties::kNoise, { kPropertyOff, "low", "medium", "high" }, kPropertyOff);
    if (doorStation)
        b.textOptions(ControlModeProperties::kPIR, { kPropertyOff, "low", "medium", "high" }, kPropertyOff);
    b.textOptions(ControlModeProperties::kTemperature, { kPropertyOff, "above", "below", "outside" }, kPropertyOff);
    b.textOptions(ControlModeProperties::kIllumination, { kPropertyOff, "dark", "bright" }, kPropertyOff, true);
    if (doorStation) {
        // The list grows with the hardware: a keypad without a door opener gives BL1 to BL4, KP
        // and KC. Selections are numbers rather than texts, so new events are better added at the
        // end than in between. None is selected at first.
        QVector<QString> events = { "BL1", "BL2", "BL3", "BL4" };
        if (camera.has(SimCamera::eCapKeypad))
            events << QStringLiteral("KP") << QStringLiteral("KC");
        if (camera.has(SimCamera::eCapDoorOpener))
            events << QStringLiteral("DO");
        b.multiOptions(ControlModeProperties::kIntercom, events);
    }

    // 32, 33: network.
    b.text(0x3020000, camera.hostName.isEmpty() ? hostNameFor(camera.name) : camera.hostName);
    b.text(0x3020001, QString());
    // The profile is added after its property has gone into the map, which is why the pointer from
    // profiles is needed. If either call answers null, the rest is skipped and the remaining
    // defaults are still set.
    if (ProfilesProperty* networks = b.profiles(0x15021000)) {
        if (Profile* profile = networks->value().createProfile(QStringLiteral("default")))
            profile->propertyMap().set(std::make_unique<StringProperty>(0x301201C, QString()));
    }

    // 34: door and lock inputs of door stations.
    if (doorStation) {
        // Both inputs offer the same four choices but start on different ones, so that door and
        // lock do not share an input.
        b.textOptions(0x7022000, { "mo,18", "mo,17", "in,1", "in,2" }, "mo,18");
        b.textOptions(0x7022001, { "mo,18", "mo,17", "in,1", "in,2" }, "mo,17");
    }

    // Door-station data: bell rules, VoIP and e-mail profiles, concierge texts.
    SimDoorStationData::addProperties(camera, map);
    // Runs last because it is handed the finished map; a property added after this line would not
    // be there for it to see.
    SimOptionValues::apply(camera, map);
    return map;
}

} // namespace sim
} // namespace tq
