#pragma once

namespace tq {

// Registers every name that a signal or slot signature spells: the shared
// vocabulary's, the driver kit's, the codec's, the view widgets' and the
// application blocks' own (play lists, layout elements), so that string
// connects and queued connections match them. Safe to call more than once;
// the core application calls it before any connection is made.
void registerMetaTypes();

} // namespace tq
