#include "appblocks/SessionConfigurator.h"

namespace tq {

PropertySetList SessionConfigurator::getEventConfigSets(const boost::shared_ptr<INodeConfigSession>& session)
{
    return getEventConfigSets(session.get());
}

PropertySetList SessionConfigurator::getEventConfigSets(const INodeConfigSession* session)
{
    PropertySetList sets;
    if (!session)
        return sets;
    for (EPropertySet set : session->propertySets()) {
        if (set >= ePsEventConfig0 && set <= ePsEventConfig6)
            sets.append(set);
    }
    return sets;
}

} // namespace tq
