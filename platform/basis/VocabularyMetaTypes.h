#pragma once

namespace tq {

// Registers the names of the shared vocabulary that signal and slot
// signatures spell (tq::NodeID, tq::NodeIDList, the status records, the
// enumerations passed as int ...), so that string connects and queued
// connections match them. Safe to call more than once. The libraries above
// register their own types; tq::registerMetaTypes (sessionwindow/MetaTypes.h)
// registers them all.
void registerVocabularyMetaTypes();

} // namespace tq
