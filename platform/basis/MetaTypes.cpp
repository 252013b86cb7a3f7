/*
 * Tells Qt's meta-type system, by name, about the types that signals and slots carry. A queued
 * connection looks up each argument type by the name spelled in the signature in order to copy the
 * value, so the strings here must match those spellings exactly, namespace included. The whole
 * list runs once per process, on the first call.
 */
#include "basis/MetaTypes.h"

#include "appblocks/LayoutElement.h"
#include "appblocks/Playlist.h"
#include "TqTypes.h"
#include "TStatusInfo.h"
#include "devicedriverkit/EAlarmType.h"
#include "EPropertySet.h"
#include "devicedriverkit/HttpResponse.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "devicedriverkit/Property.h"
#include "devicedriverkit/PropertyID.h"
#include "RequestID.h"
#include "devicedriverkit/SActiveProfile.h"
#include "devicedriverkit/SubViewFlags.h"
#include "tqcodec/SourcePos.h"
#include "tqcodec/TqPEGFrame.h"
#include "tqcodec/TqPEGTime.h"
#include "viewwidgets/Fader.h"
#include "viewwidgets/OnScreenCounter.h"

#include <QMetaType>

namespace tq {

void registerMetaTypes()
{
    // The lambda runs as the initialiser of a local static, which C++ executes once even when
    // several threads arrive together; later calls skip it.
    static const bool done = [] {
        qRegisterMetaType<NodeID>("tq::NodeID");
        qRegisterMetaType<NodeIDList>("tq::NodeIDList");
        // These names become aliases of int, so an argument spelled with one of them travels as a
        // plain int.
        qRegisterMetaType<int>("tq::EUserID");
        qRegisterMetaType<int>("EUserLevel");
        qRegisterMetaType<int>("EPreferencesPage");
        qRegisterMetaType<int>("EApplAction");
        qRegisterMetaType<int>("EControlMode");
        qRegisterMetaType<SessionStatusInfo>("tq::SessionStatusInfo");
        qRegisterMetaType<ArcStatusInfo>("tq::ArcStatusInfo");
        qRegisterMetaType<DeviceStatusInfo>("tq::DeviceStatusInfo");
        qRegisterMetaType<EPropertySet>("tq::EPropertySet");
        qRegisterMetaType<PropertyID>("tq::PropertyID");
        // Pointer types are registered apart from their classes. Only the address is copied into a
        // queued call, so the object must still exist when the slot runs.
        qRegisterMetaType<Property*>("tq::Property*");
        qRegisterMetaType<RequestID>("tq::RequestID");
        qRegisterMetaType<HttpResponse>("tq::HttpResponse");
        qRegisterMetaType<EAlarmType>("tq::EAlarmType");
        qRegisterMetaType<TqPEGTime>("tq::TqPEGTime");
        qRegisterMetaType<TqPEGFrame>("tq::TqPEGFrame");
        qRegisterMetaType<SourcePos>("tq::SourcePos");
        qRegisterMetaType<Playlist>("tq::Playlist");
        qRegisterMetaType<LayoutElement*>("tq::LayoutElement*");
        qRegisterMetaType<OnScreenControl*>("tq::OnScreenControl*");
        qRegisterMetaType<OnScreenCounter*>("tq::OnScreenCounter*");
        qRegisterMetaType<Fader*>("tq::Fader*");
        qRegisterMetaType<SubViewFlags>("tq::SubViewFlags");
        qRegisterMetaType<PlaybackChannelParams>("tq::PlaybackChannelParams");
        qRegisterMetaType<SActiveProfile>("tq::SActiveProfile");
        return true;
    }();
    // The variable exists only for its initialiser; this keeps the compiler from warning about it.
    Q_UNUSED(done);
}

} // namespace tq
