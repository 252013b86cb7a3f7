/*
 * Registers with Qt a smaller set of the names that registerMetaTypes() also covers, needing fewer
 * headers. Both may run in one process, since Qt accepts a name again for the same type.
 */
#include "basis/VocabularyMetaTypes.h"

#include "EPropertySet.h"
#include "RequestID.h"
#include "TStatusInfo.h"
#include "TqTypes.h"

#include <QMetaType>

namespace tq {

void registerVocabularyMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<NodeID>("tq::NodeID");
        qRegisterMetaType<NodeIDList>("tq::NodeIDList");
        // Keep these aliases on the same type as in registerMetaTypes(): Qt aborts when one name
        // is registered for two different types.
        qRegisterMetaType<int>("tq::EUserID");
        qRegisterMetaType<int>("EUserLevel");
        qRegisterMetaType<int>("EPreferencesPage");
        qRegisterMetaType<int>("EApplAction");
        qRegisterMetaType<int>("EControlMode");
        qRegisterMetaType<SessionStatusInfo>("tq::SessionStatusInfo");
        qRegisterMetaType<ArcStatusInfo>("tq::ArcStatusInfo");
        qRegisterMetaType<DeviceStatusInfo>("tq::DeviceStatusInfo");
        qRegisterMetaType<EPropertySet>("tq::EPropertySet");
        qRegisterMetaType<RequestID>("tq::RequestID");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace tq
