#pragma once

#include "EPropertySet.h"

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <ostream>

namespace tq {

// The kind of value a camera property holds: the top field of its id, which
// also decides the typed getter of tq::HasProperties.
enum EPropertyValueType : int {
    eBoolValue = 0,
    eDoubleValue = 1,
    eLongValue = 2,
    eStringValue = 3,
    eWindowValue = 4,
    eDoubleOptionsValue = 5,
    eLongOptionsValue = 6,
    eStringOptionsValue = 7,
    eStringMultiOptionsValue = 8,
    eDoubleListValue = 9,
    eLongListValue = 10,
    eStringListValue = 11,
    eWindowListValue = 12,
    eExposureWindowListValue = 13,
    eVideoMotionWindowListValue = 14,
    eVideoMotionAnalysisLineListValue = 15,
    eVideoMotionAnalysisWindowListValue = 16,
    eTimeTableValue = 17,
    eCustomDaysValue = 18,
    eConfigSetsValue = 19,
    eSubViewSetValue = 20,
    eProfilesValue = 21
};

// Typed ids: an id written as one of these picks the matching overload of
// tq::HasProperties::property, e.g. property(tq::ELongProperty(0x2000000), lens).
enum EBoolProperty : quint32 {};
enum EDoubleProperty : quint32 {};
enum ELongProperty : quint32 {};
enum EStringProperty : quint32 {};
enum EWindowProperty : quint32 {};
enum EDoubleOptionsProperty : quint32 {};
enum ELongOptionsProperty : quint32 {};
enum EStringOptionsProperty : quint32 {};
enum EStringMultiOptionsProperty : quint32 {};
enum EDoubleListProperty : quint32 {};
enum ELongListProperty : quint32 {};
enum EStringListProperty : quint32 {};
enum EWindowListProperty : quint32 {};
enum EExposureWindowListProperty : quint32 {};
enum EVideoMotionWindowListProperty : quint32 {};
enum EVideoMotionAnalysisLineListProperty : quint32 {};
enum EVideoMotionAnalysisWindowListProperty : quint32 {};
enum ETimeTableProperty : quint32 {};
enum ECustomDaysProperty : quint32 {};
enum EConfigSetsProperty : quint32 {};
enum ESubViewSetProperty : quint32 {};
enum EProfilesProperty : quint32 {};

// The id of a camera property, a 32-bit number laid out as
// value type * 2^24 + property set * 2^12 + index. It converts to and from
// its number, so ids are written as plain numbers (0x7000004) and compared
// and ordered as numbers.
class PropertyID
{
public:
    constexpr PropertyID() : m_value(0) {}
    constexpr PropertyID(quint32 value) : m_value(value) {}
    // Fields wider than their slot (type 8 bits, set and index 12 bits) are
    // cut to it.
    constexpr PropertyID(EPropertyValueType type, EPropertySet set, int index)
        : m_value((quint32(type) & 0xFFu) << 24 | (quint32(set) & 0xFFFu) << 12 | (quint32(index) & 0xFFFu))
    {
    }

    constexpr operator quint32() const { return m_value; }
    constexpr quint32 value() const { return m_value; }

    constexpr EPropertyValueType valueType() const { return EPropertyValueType(m_value >> 24); }
    constexpr EPropertySet propertySet() const { return EPropertySet((m_value >> 12) & 0xFFFu); }
    constexpr int index() const { return int(m_value & 0xFFFu); }

    // "0x7000004": the form of ids in log lines.
    QString toString() const;

private:
    quint32 m_value;
};

inline uint qHash(PropertyID id, uint seed = 0)
{
    return ::qHash(id.value(), seed);
}

// Writes the id in its log form.
std::wostream& operator<<(std::wostream& stream, PropertyID id);

} // namespace tq

Q_DECLARE_METATYPE(tq::PropertyID)
