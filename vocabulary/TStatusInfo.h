/*
 * Carries the outcome of an operation as a typed record and turns it into one line of text. One
 * template serves three status enumerations, and writeAt reaches the matching statusText overload
 * through the type of status. toString collects in a string what writeAt produces. The three
 * instantiations get short names and are declared to Qt's meta-type system, so that a QVariant can
 * hold them.
 */
#pragma once

#include "TqTypes.h"
#include "ErrorData.h"
#include "StatusInfoBase.h"

#include <QMetaType>
#include <QString>
#include <QTextStream>

namespace tq {

enum ESessionStatus {
    eSsInvalidStatus = -1,
    eSsNotActivated = 0,
    eSsActivating = 1,
    eSsReady = 2,
    eSsRebooting = 3,
    eSsDeviceError = 4,
    eSsInvalidated = 5,
    eSsError = 6
};

enum EArcStatus {
    eArcNotRetrieved = 0,
    eArcRetrieving = 1,
    eArcReady = 2,
    eArcCommiting = 3,
    eArcError = 4
};

enum EDeviceStatus {
    eDsInvalidStatus = -1,
    eDsNotActivated = 0,
    eDsActivating = 1,
    eDsReady = 2,
    eDsRebooting = 3,
    eDsError = 4
};

// Names of the status values; any value outside the enumeration is "unknown".
inline const char* statusText(ESessionStatus status)
{
    // The cast to int sends a number without an enumerator to default: 7 gives "unknown".
    switch (int(status)) {
    case -1: return "eSsInvalidStatus";
    case 0: return "eSsNotActivated";
    case 1: return "eSsActivating";
    case 2: return "eSsReady";
    case 3: return "eSsRebooting";
    case 4: return "eSsDeviceError";
    case 5: return "eSsInvalidated";
    case 6: return "eSsError";
    default: return "unknown";
    }
}

inline const char* statusText(EArcStatus status)
{
    // This enumeration has no invalid member, so -1 gives "unknown" here, unlike in the other two
    // overloads.
    switch (int(status)) {
    case 0: return "eArcNotRetrieved";
    case 1: return "eArcRetrieving";
    case 2: return "eArcReady";
    case 3: return "eArcCommiting";
    case 4: return "eArcError";
    default: return "unknown";
    }
}

inline const char* statusText(EDeviceStatus status)
{
    switch (int(status)) {
    case -1: return "eDsInvalidStatus";
    case 0: return "eDsNotActivated";
    case 1: return "eDsActivating";
    case 2: return "eDsReady";
    case 3: return "eDsRebooting";
    case 4: return "eDsError";
    default: return "unknown";
    }
}

// Result record of an operation on a session, a property set or a device:
// the state reached, the library's error data and the camera concerned.
template <typename E>
class TStatusInfo : public StatusInfoBase
{
public:
    // E(0) is the not-activated or not-retrieved state of the three enumerations, not the invalid
    // -1.
    TStatusInfo() : status(E(0)) {}
    TStatusInfo(E statusValue, const ErrorData& error, const NodeID& node)
        : status(statusValue), errorData(error), nodeID(node) {}
    TStatusInfo(const TStatusInfo& other) = default;
    TStatusInfo& operator=(const TStatusInfo& other) = default;
    ~TStatusInfo() override {}

    // "Status: <name>; ErrorData: <error>; NodeID: <id>", no line end.
    virtual QTextStream& writeAt(QTextStream& stream) const
    {
        stream << "Status: " << statusText(status) << "; ErrorData: ";
        // errorData is const inside this const method; the copy gives ErrorData::writeAt an object
        // that is not.
        ErrorData copy(errorData);
        copy.writeAt(stream);
        stream << "; NodeID: " << nodeID;
        return stream;
    }

    // writeAt is virtual, so an override in a derived record changes this text too.
    QString toString() const
    {
        QString text;
        QTextStream stream(&text);
        writeAt(stream);
        stream.flush();
        return text;
    }

    E status;
    ErrorData errorData;
    NodeID nodeID;
};

typedef TStatusInfo<ESessionStatus> SessionStatusInfo;
typedef TStatusInfo<EArcStatus> ArcStatusInfo;
typedef TStatusInfo<EDeviceStatus> DeviceStatusInfo;

} // namespace tq

// The macro specialises a Qt template, so it must stand outside namespace tq and name the types in
// full.
Q_DECLARE_METATYPE(tq::SessionStatusInfo)
Q_DECLARE_METATYPE(tq::ArcStatusInfo)
Q_DECLARE_METATYPE(tq::DeviceStatusInfo)
