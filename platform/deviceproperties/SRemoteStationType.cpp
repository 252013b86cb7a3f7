/*
 * Maps the camera's station type codes to names for the user through one fixed table.
 */
#include "deviceproperties/SRemoteStationType.h"

#include <QCoreApplication>

namespace tq {

// The position of an entry matters because the editors pick entries by index, so new types belong
// at the end. QT_TRANSLATE_NOOP only marks the text for translation; displayName() translates it
// on each call, using the same context.
const SRemoteStationType sRemoteStationTypes[] = {
    { "none", QT_TRANSLATE_NOOP("tq::SRemoteStationType", "None") },
    { kStationTypeIpNotify, QT_TRANSLATE_NOOP("tq::SRemoteStationType", "Orvane") },
    { "email", QT_TRANSLATE_NOOP("tq::SRemoteStationType", "E-Mail") },
    { kStationTypeIpPhone, QT_TRANSLATE_NOOP("tq::SRemoteStationType", "IP Phone") },
    { kStationTypeSipAudio, QT_TRANSLATE_NOOP("tq::SRemoteStationType", "VoIP Phone") },
    { kStationTypeDoorStation, QT_TRANSLATE_NOOP("tq::SRemoteStationType", "Door Station") },
};

// Counted here because other files see the array without its size.
const int sRemoteStationTypeCount = int(sizeof(sRemoteStationTypes) / sizeof(sRemoteStationTypes[0]));

QString SRemoteStationType::typeCode() const
{
    return QString::fromLatin1(type);
}

QString SRemoteStationType::displayName() const
{
    return QCoreApplication::translate("tq::SRemoteStationType", name);
}

// Codes are compared exactly, including case: "sipaudio" gives the VoIP phone's name, "SipAudio"
// comes back unchanged.
QString stationTypeName(const QString& type)
{
    for (int i = 0; i < sRemoteStationTypeCount; ++i) {
        if (type == QLatin1String(sRemoteStationTypes[i].type))
            return sRemoteStationTypes[i].displayName();
    }
    return type;
}

} // namespace tq
