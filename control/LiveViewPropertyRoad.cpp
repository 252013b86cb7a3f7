/*
 * Resolves a camera id plus a property or feature into calls on the camera facts, the sessions and
 * the main image. The class keeps no results of its own: view, main camera, session and lens are
 * looked up anew in every call, so an answer holds only for the moment it is given. Option changes
 * and restored defaults stay uncommitted until the caller follows with commit, which goes by
 * camera id. An empty id ends the camera calls early, with false, an empty session or no action.
 */
#include "control/LiveViewPropertyRoad.h"

#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "deviceproperties/Properties.h"

#include <QCoreApplication>
#include <QObject>

using namespace CameraPropertyIds;

namespace {

// The lens-dependent properties: obscured-area switches and areas, display
// mode, exposure-window choice and control, exposure windows.
const quint32 kLensProperties[] = { kObscuring,      kObscuringSecond, kDisplayMode,          kObscuredAreas,
                                    kObscuredAreasSecond, kExposureWindow, kExposureControl, kExposureWindowsThird,
                                    kExposureWindowsSecond, kExposureWindows };

// Order matters to the result: with eventSetsFirst the camera's event sets lead, so arming a
// sensor yields them and then ePsEvents, while a call target yields ePsVoip and then the event
// sets. With no sets given, the list is just the event sets.
QVector<tq::EPropertySet> withEventSets(QVector<tq::EPropertySet> sets, const LiveViewPropertyRoad::Session& session,
                                        bool eventSetsFirst)
{
    const tq::PropertySetList events = tq::SessionConfigurator::getEventConfigSets(session);
    return eventSetsFirst ? events + sets : sets + events;
}

} // namespace

// Single types are excluded first and the rest is decided by the enum's range, so a type added
// between eBoolValue and eProfilesValue counts as used unless it gets a case here.
bool LiveViewPropertyRoad::usedValueType(tq::EPropertyValueType type)
{
    switch (type) {
    case tq::eDoubleValue:
    case tq::eDoubleOptionsValue:
    case tq::eDoubleListValue:
    case tq::eLongListValue:
    case tq::eStringListValue:
    case tq::eCustomDaysValue:
        return false;
    default:
        return type >= tq::eBoolValue && type <= tq::eProfilesValue;
    }
}

const QVector<tq::EPropertySet>& LiveViewPropertyRoad::propertySets()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QVector<tq::EPropertySet> sets = {
        tq::ePsImage,      tq::ePsExposure,           tq::ePsEvents,    tq::ePsTimeTables, tq::ePsConfigSets,
        tq::ePsNotificationActions, tq::ePsEmail,     tq::ePsVoip,      tq::ePsAudio,      tq::ePsNotificationData,
        tq::ePsCameraState, tq::ePsPTZ,               tq::ePsProfileEntries
    };
    return sets;
}

bool LiveViewPropertyRoad::lensDependent(tq::PropertyID property)
{
    for (const quint32 id : kLensProperties) {
        if (property.value() == id)
            return true;
    }
    return false;
}

QVector<tq::EPropertySet> LiveViewPropertyRoad::commitSets(EFeature feature, const Session& session)
{
    // Applies even to features with a fixed list, such as eEmailAddresses: without a session the
    // list is empty and commit returns false.
    if (!session)
        return {};
    switch (feature) {
    case eSensorArming: return withEventSets({ tq::ePsEvents }, session, true);
    case eIntercomModes: return withEventSets({}, session, true);
    case eNotificationModes:
        return withEventSets({ tq::ePsNotificationData, tq::ePsVoip, tq::ePsEmail }, session, false);
    case eCallTarget: return withEventSets({ tq::ePsVoip }, session, false);
    case eEmailAddresses: return { tq::ePsEmail };
    case eManualAlarm: return { tq::ePsTimeTables, tq::ePsConfigSets, tq::ePsEvents };
    case eImageReset: return { tq::ePsImage, tq::ePsExposure };
    case eImageAreas: return { tq::ePsImage };
    case eExposureWindows: return { tq::ePsExposure };
    case eAnalytics: return { tq::ePsAnalytics };
    }
    return {};
}

LiveViewPropertyRoad::LiveViewPropertyRoad(LiveViewShared& shared, LiveViewViews& views, LiveViewCameraFacts& facts,
                                           LiveViewSessions& sessions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_onScreen(onScreen)
{
}

bool LiveViewPropertyRoad::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView && !m_shared.state().mainNode.isEmpty();
}

tq::NodeID LiveViewPropertyRoad::mainNode() const
{
    return m_shared.state().mainNode;
}

bool LiveViewPropertyRoad::supports(const tq::NodeID& id, tq::EPropertySet set) const
{
    return !id.isEmpty() && m_facts.supportsPropertySet(id, set);
}

bool LiveViewPropertyRoad::supports(const tq::NodeID& id, tq::PropertyID property) const
{
    return !id.isEmpty() && m_facts.supportsProperty(id, property);
}

LiveViewPropertyRoad::Session LiveViewPropertyRoad::session(const tq::NodeID& id) const
{
    return id.isEmpty() ? Session() : m_facts.getConfigSession(id);
}

int LiveViewPropertyRoad::activeLens() const
{
    tq::VideoElement* main = m_views.mainVideoElement();
    const tq::NodeID id = mainNode();
    // The main camera can be known while no main image exists, hence both tests; 0 is then the
    // fallback lens.
    return main && !id.isEmpty() ? main->getActiveEye(m_facts.getConfigSession(id), nullptr) : 0;
}

int LiveViewPropertyRoad::contextIndex(const tq::NodeID& id, tq::PropertyID property) const
{
    // Example: with lens 1 active, kDisplayMode of the main camera is read with context 1, but the
    // same property of another camera with the default context.
    return lensDependent(property) && id == mainNode() ? activeLens() : tq::HasProperties::k_contextIndexDefault;
}

bool LiveViewPropertyRoad::selectOffered(tq::StringOptionsProperty* options, const QString& value)
{
    // Accepts null, so the result of read can be passed in directly. Unlike selectOption, it
    // leaves the property untouched when the value is not in the list.
    if (!options || !options->value().contains(value))
        return false;
    options->value().setSelectedValue(value);
    options->change();
    return true;
}

bool LiveViewPropertyRoad::selectOption(const tq::NodeID& id, tq::PropertyID property, const QString& value)
{
    // The read applies the lens rule, so a lens-dependent option of the main camera changes for
    // the active lens only.
    tq::StringOptionsProperty* option = read<tq::StringOptionsProperty>(id, property);
    if (!option)
        return false;
    option->value().setSelectedValue(value);
    option->change();
    return true;
}

bool LiveViewPropertyRoad::commit(const tq::NodeID& id, EFeature feature)
{
    // The session serves only to expand the event sets.
    return commit(id, commitSets(feature, session(id)));
}

bool LiveViewPropertyRoad::commit(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets)
{
    return !id.isEmpty() && !sets.isEmpty() && m_sessions.commitNode(id, sets, true);
}

bool LiveViewPropertyRoad::restoreDefault(const tq::NodeID& id, tq::PropertyID property)
{
    // The support test also rejects an empty id. For a lens-dependent property of the main camera,
    // the active lens is the context restored.
    return supports(id, property)
        && m_sessions.defaultProperty(id, property.propertySet(), property, contextIndex(id, property), false);
}

void LiveViewPropertyRoad::reRead(const tq::NodeID& id)
{
    if (!id.isEmpty())
        m_sessions.retrieveNode(id, false);
}

void LiveViewPropertyRoad::showText(const QString& text)
{
    m_onScreen.showCommitText(text);
}

QString LiveViewPropertyRoad::windowText(const char* text)
{
    // The text is a variable here, so the translation tools cannot collect it from this call; it
    // has to be marked for this context where it is written. Without a translation Qt returns it
    // unchanged.
    return QCoreApplication::translate("OrvaneWindow", text);
}
