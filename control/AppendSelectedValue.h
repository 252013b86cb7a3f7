#pragma once

#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/PropertyMap.h"

#include <memory>
#include <utility>

namespace tq {

// Copies a camera option into a property store (a configuration set's) with
// `value` selected in the copy's options of the context, so that a set
// holds the camera's own options and only its choice differs. The copy is
// made from the source's property of the same id (all its contexts); a
// source without it, or a copy without options for the context, adds
// nothing. P is an option property (tq::StringOptionsProperty with a text,
// tq::LongOptionsProperty with a number).
template <typename P, typename V>
void appendSelectedValue(const HasProperties& source, PropertyMap& map, const P* propertyToClone, const V& value,
                         int contextIndex)
{
    if (propertyToClone == nullptr) {
        TQ_LOG(3) << L"Assertion failed: ( nullptr != propertyToClone ) propertyToClone may not be null! "
                     L"appendValue(...) in "
                  << Q_FUNC_INFO;
        return;
    }
    std::unique_ptr<PropertyContainer> container = source.clonePropertyContainer(propertyToClone->id());
    if (!container) {
        TQ_LOG(3) << L"Assertion failed: ( container ) Container may not be nullptr! appendValue (...) in "
                  << Q_FUNC_INFO;
        return;
    }
    P* options = dynamic_cast<P*>(container->property(contextIndex));
    if (!options)
        return; // the container goes with its pointer
    options->value().setSelectedValue(value);
    const PropertyID id = container->id();
    map.insert(id, std::move(container));
}

} // namespace tq
