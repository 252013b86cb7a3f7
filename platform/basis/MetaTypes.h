#pragma once

namespace tq {

// Registers every typedef name that a signal or slot signature spells
// (tq::NodeID, tq::NodeIDList, the status records ...), so that string
// connects and queued connections match them. Safe to call more than once;
// the core application calls it before any connection is made.
void registerMetaTypes();

} // namespace tq
