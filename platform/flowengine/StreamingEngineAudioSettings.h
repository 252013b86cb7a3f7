#pragma once

class QSettings;

namespace tq {

// The stream engine's audio settings in the group "SEAudio" of a settings
// store (opened at its top level):
//   SEAudio/Processor/Enabled        bool, default true: audio processing
//   SEAudio/Processor/Output/Volume  int 0 .. 100, default 100
// A value that is missing or cannot be read gives its default; a volume out
// of range is held to it.

// Hands the settings to tq::StreamingEngineAudioSingleton.
void loadStreamingEngineAudioSettings(QSettings& settings);
// Writes the engine's values when they changed since they were loaded, or
// always when asked; answers whether it wrote.
bool storeStreamingEngineAudioSettings(QSettings& settings, bool always);

} // namespace tq
