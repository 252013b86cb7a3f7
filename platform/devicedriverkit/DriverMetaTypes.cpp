/*
 * Makes the driver kit's value types known to Qt's meta-type system by name, so that queued
 * signals and slots can carry them as arguments.
 */
#include "devicedriverkit/DriverMetaTypes.h"

#include "devicedriverkit/EAlarmType.h"
#include "devicedriverkit/HttpResponse.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "deviceproperties/Property.h"
#include "deviceproperties/PropertyID.h"
#include "deviceproperties/SActiveProfile.h"
#include "devicedriverkit/SubViewFlags.h"

#include <QMetaType>

namespace tq {

void registerDriverMetaTypes()
{
    // The initialiser of a local static runs once, so later calls register nothing again. Each
    // name must match the spelling in the signatures, tq:: included.
    static const bool done = [] {
        qRegisterMetaType<PropertyID>("tq::PropertyID");
        qRegisterMetaType<Property*>("tq::Property*");
        qRegisterMetaType<HttpResponse>("tq::HttpResponse");
        qRegisterMetaType<EAlarmType>("tq::EAlarmType");
        qRegisterMetaType<SubViewFlags>("tq::SubViewFlags");
        qRegisterMetaType<PlaybackChannelParams>("tq::PlaybackChannelParams");
        qRegisterMetaType<SActiveProfile>("tq::SActiveProfile");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace tq
