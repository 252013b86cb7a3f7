#pragma once

namespace tq {

// Registers the view widgets' pointer types that signal and slot signatures
// spell (on-screen controls and counters, faders). Safe to call more than
// once.
void registerWidgetMetaTypes();

} // namespace tq
