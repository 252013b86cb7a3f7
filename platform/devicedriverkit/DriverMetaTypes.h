#pragma once

namespace tq {

// Registers the driver kit's types that signal and slot signatures spell
// (properties and their ids, alarm types, HTTP answers, playback
// parameters, profiles, sub-view flags). Safe to call more than once.
void registerDriverMetaTypes();

} // namespace tq
