// Fuzz target: the door-station records a program reads from a camera: the
// concierge data (tq::ConciergeRecords) and the record texts among a door
// station's properties (tq::DoorStationProperties: bell rules, VoIP
// profiles, e-mail profiles, mailbox texts, bell wirings). The first byte
// of the input chooses what the rest is; the properties are those of the
// simulated concierge door station.
// What must hold for any input: no crash, no sanitizer finding; whatever
// is read is well-formed (written back and read again it gives the same
// records and no problem), so a malformed record never reaches the program
// half read.

#include "FuzzSupport.h"
#include "support/SimFixture.h"

#include "basis/JsonText.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyTypes.h"
#include "sim/SimCameraConfig.h"

#include <QJsonDocument>

using tq::DoorStationProperties;
using tq::PropertyMap;

namespace {

const PropertyMap* s_doorStation = nullptr;

template <typename Records, typename Read, typename Write>
void roundTrip(const char* what, quint32 property, const QString& text, Read read, Write write)
{
    PropertyMap store(*s_doorStation);
    auto* held = dynamic_cast<tq::StringProperty*>(store.property(property));
    if (!held)
        orvanefuzz::fail("doorstationrecords", QStringLiteral("the door station lacks the property of ") + what);
    held->setValue(text);
    QStringList problems;
    const Records first = read(store, &problems);
    // Written back over an empty property: some writers merge into what
    // the property holds, and what was malformed is not to be kept.
    held->setValue(QString());
    if (!write(store, first))
        orvanefuzz::fail("doorstationrecords", QStringLiteral("cannot write back ") + what);
    QStringList again;
    if (read(store, &again) != first || !again.isEmpty())
        orvanefuzz::fail("doorstationrecords", QStringLiteral("%1 read differently when written back (%2): %3")
                                                   .arg(what, again.join(QLatin1String("; ")), held->value()));
}

void concierge(const QByteArray& json)
{
    // Read as the camera's JSON text is read (JsonText::read).
    QJsonDocument document;
    QString unreadable;
    if (!tq::JsonText::read(json, &document, &unreadable))
        return;
    QStringList problems;
    const tq::ConciergeRecords first = tq::ConciergeRecords::fromJson(document.object(), &problems);
    QStringList again;
    if (!(tq::ConciergeRecords::fromJson(first.toJson(), &again) == first) || !again.isEmpty())
        orvanefuzz::fail("doorstationrecords", QStringLiteral("concierge data read differently when written back: ")
                                                   + again.join(QLatin1String("; ")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    orvanetest::resetSimulation();
    s_doorStation = new PropertyMap(tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kEntrance))->properties());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = orvanefuzz::bytes(data + 1, size - 1);
    const QString text = QString::fromUtf8(rest);
    const QString owner = QStringLiteral("Orvane");
    switch (data[0] % 6) {
    case 0:
        concierge(rest);
        break;
    case 1:
        roundTrip<QMap<QString, QMap<long, QList<tq::SBellRule>>>>(
            "bell rules", DoorStationProperties::kBellRules, text,
            [](const PropertyMap& store, QStringList* problems) {
                // An owner without rules is no owner: the writer leaves it out.
                QMap<QString, QMap<long, QList<tq::SBellRule>>> owners = DoorStationProperties::allRules(store, problems);
                for (auto it = owners.begin(); it != owners.end();)
                    it = it.value().isEmpty() ? owners.erase(it) : it + 1;
                return owners;
            },
            [](PropertyMap& store, const QMap<QString, QMap<long, QList<tq::SBellRule>>>& rules) {
                for (auto it = rules.begin(); it != rules.end(); ++it) {
                    if (!DoorStationProperties::setRules(store, it.key(), it.value()))
                        return false;
                }
                return true;
            });
        break;
    case 2:
        roundTrip<QList<SVoipProfileEntry>>("VoIP profiles", DoorStationProperties::kVoipProfiles, text,
                                                &DoorStationProperties::voipProfiles,
                                                &DoorStationProperties::setVoipProfiles);
        break;
    case 3:
        roundTrip<QStringList>(
            "e-mail profiles", DoorStationProperties::kEmailProfiles, text,
            [owner](const PropertyMap& store, QStringList* problems) {
                return DoorStationProperties::emailProfile(store, owner, problems);
            },
            [owner](PropertyMap& store, const QStringList& addresses) {
                return DoorStationProperties::setEmailProfile(store, owner, addresses);
            });
        break;
    case 4:
        roundTrip<QStringList>("mailbox texts", DoorStationProperties::kMessageTexts, text,
                               &DoorStationProperties::messageTexts, &DoorStationProperties::setMessageTexts);
        break;
    default:
        roundTrip<QList<tq::SBellWiring>>("bell wirings", DoorStationProperties::kBellWirings, text,
                                          &DoorStationProperties::wirings, &DoorStationProperties::setWirings);
        break;
    }
    return 0;
}
