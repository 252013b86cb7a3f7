/*
 * Holds what all properties share, namely the id and two independent flags, and contains the
 * factory that picks the class for an id. HasProperties::createProperty uses that factory to fill
 * its store, and the typed getters later cast back to the same classes.
 */
#include "deviceproperties/Property.h"

#include "TOptions.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/ExposureWindow.h"
#include "deviceproperties/VideoMotionAnalysisLineListProperty.h"
#include "deviceproperties/VideoMotionAnalysisWindow.h"
#include "deviceproperties/VideoMotionWindow.h"
#include "deviceproperties/LongProperty.h"
#include "deviceproperties/Profiles.h"
#include "deviceproperties/SubViewSet.h"
#include "deviceproperties/TMultiOptions.h"
#include "deviceproperties/TimeTable.h"

namespace tq {

// A new property counts as unchanged and switched on.
Property::Property(PropertyID id)
    : m_id(id)
    , m_changed(false)
    , m_switchedOn(true)
{
}

Property::~Property() = default;

PropertyID Property::id() const
{
    return m_id;
}

// The mark stays until clearChanged is called, however many changes follow.
void Property::change()
{
    m_changed = true;
}

bool Property::isChanged() const
{
    return m_changed;
}

void Property::clearChanged()
{
    m_changed = false;
}

// Leaves the changed mark alone; a caller that wants switching to count as a change must call
// change() as well.
void Property::switchOn(bool on)
{
    m_switchedOn = on;
}

bool Property::isSwitchedOn() const
{
    return m_switchedOn;
}

// Each object is built from the id alone and so starts with its class's default value: a
// LongProperty gets 0 and the full range of long. The caller owns the result and must test it for
// null.
std::unique_ptr<Property> Property::create(PropertyID id)
{
    // The class chosen here must be the one the getters ask for. If eLongValue produced a plain
    // TProperty<long>, the cast to LongProperty would fail and the getter would return null with a
    // log line.
    switch (id.valueType()) {
    case eBoolValue:
        return std::unique_ptr<Property>(new BoolProperty(id));
    case eDoubleValue:
        return std::unique_ptr<Property>(new DoubleProperty(id));
    case eLongValue:
        return std::unique_ptr<Property>(new LongProperty(id));
    case eStringValue:
        return std::unique_ptr<Property>(new StringProperty(id));
    case eWindowValue:
        return std::unique_ptr<Property>(new WindowProperty(id));
    case eLongOptionsValue:
        return std::unique_ptr<Property>(new LongOptionsProperty(id));
    case eStringOptionsValue:
        return std::unique_ptr<Property>(new StringOptionsProperty(id));
    case eStringMultiOptionsValue:
        return std::unique_ptr<Property>(new StringMultiOptionsProperty(id));
    case eWindowListValue:
        return std::unique_ptr<Property>(new WindowListProperty(id));
    case eExposureWindowListValue:
        return std::unique_ptr<Property>(new ExposureWindowListProperty(id));
    case eVideoMotionWindowListValue:
        return std::unique_ptr<Property>(new VideoMotionWindowListProperty(id));
    case eVideoMotionAnalysisLineListValue:
        return std::unique_ptr<Property>(new VideoMotionAnalysisLineListProperty(id));
    case eVideoMotionAnalysisWindowListValue:
        return std::unique_ptr<Property>(new VideoMotionAnalysisWindowListProperty(id));
    case eTimeTableValue:
        return std::unique_ptr<Property>(new TimeTableProperty(id));
    case eConfigSetsValue:
        return std::unique_ptr<Property>(new ConfigSetsProperty(id));
    case eSubViewSetValue:
        return std::unique_ptr<Property>(new SubViewSetProperty(id));
    case eProfilesValue:
        return std::unique_ptr<Property>(new ProfilesProperty(id));
    // Value types without a property class end here, and createProperty then logs the id.
    default:
        return nullptr;
    }
}

} // namespace tq
