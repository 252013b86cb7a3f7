/*
 * Provides one loader for the process, constructed on the first call of instance().
 */
#include "basis/PluginLoader.h"

namespace tq {
namespace plugin {

Loader::Loader() = default;

Loader::~Loader() = default;

Loader& Loader::instance()
{
    static Loader loader;
    return loader;
}

} // namespace plugin
} // namespace tq
