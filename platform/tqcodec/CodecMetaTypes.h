#pragma once

namespace tq {

// Registers the codec's types that signal and slot signatures spell (frame
// times, frames, source positions). Safe to call more than once.
void registerCodecMetaTypes();

} // namespace tq
