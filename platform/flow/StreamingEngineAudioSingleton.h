#pragma once

#include <mutex>
#include <ostream>

namespace tq {

// The audio side of the stream engine that plays the cameras' sound: the
// audio processing (echo cancelling, noise reduction, levelling) on or off,
// and the output volume (0 .. 100). One per process; the settings reach it
// through tq::loadStreamingEngineAudioSettings (libFlowEngine), which also
// writes them back.
//
// It remembers whether a value changed since the settings were last loaded
// or stored, so that a store writes only what the engine changed, and a
// user's edit of the settings file is not overwritten by values merely
// read from it.
class StreamingEngineAudioSingleton
{
public:
    static constexpr int kMaxVolume = 100;

    static StreamingEngineAudioSingleton& instance();

    bool audioProcessing() const;
    void setAudioProcessing(bool on);
    int outputVolume() const;
    // Held to 0 .. kMaxVolume.
    void setOutputVolume(int volume);

    // A value changed since the last load or store.
    bool settingsChanged() const;
    // The values of the settings store; afterwards nothing counts as changed.
    void takeSettings(bool processing, int volume);
    // The values were written to the settings store.
    void settingsStored();

    // The engine's audio state as a few lines of text, for the log.
    void printInfos(std::wostream& out) const;

private:
    StreamingEngineAudioSingleton();
    StreamingEngineAudioSingleton(const StreamingEngineAudioSingleton&) = delete;
    StreamingEngineAudioSingleton& operator=(const StreamingEngineAudioSingleton&) = delete;

    mutable std::mutex m_mutex;
    bool m_processing;
    int m_volume;
    bool m_changed;
};

} // namespace tq
