/*
 * Keeps the process-wide audio settings, a processing switch and an output volume, together with a
 * mark that tells whether they differ from the settings store. The setters raise the mark, while
 * takeSettings and settingsStored clear it. One mutex guards the three values, and it is not
 * recursive, so a method must not call another locking method while it holds the lock.
 */
#include "flow/StreamingEngineAudioSingleton.h"

#include <QtGlobal>

namespace tq {

StreamingEngineAudioSingleton::StreamingEngineAudioSingleton()
    : m_processing(true)
    , m_volume(kMaxVolume)
    , m_changed(false)
{
}

StreamingEngineAudioSingleton& StreamingEngineAudioSingleton::instance()
{
    static StreamingEngineAudioSingleton engine;
    return engine;
}

bool StreamingEngineAudioSingleton::audioProcessing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_processing;
}

void StreamingEngineAudioSingleton::setAudioProcessing(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The mark is only ever added to here: switching off and on again still counts as a change.
    m_changed = m_changed || on != m_processing;
    m_processing = on;
}

int StreamingEngineAudioSingleton::outputVolume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_volume;
}

void StreamingEngineAudioSingleton::setOutputVolume(int volume)
{
    // Bounded before the comparison, so asking for 150 while the volume is 100 changes nothing.
    const int bounded = qBound(0, volume, kMaxVolume);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed = m_changed || bounded != m_volume;
    m_volume = bounded;
}

bool StreamingEngineAudioSingleton::settingsChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changed;
}

// Replaces both values under one lock, so no reader sees a new switch with an old volume.
void StreamingEngineAudioSingleton::takeSettings(bool processing, int volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_processing = processing;
    m_volume = qBound(0, volume, kMaxVolume);
    m_changed = false;
}

void StreamingEngineAudioSingleton::settingsStored()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed = false;
}

void StreamingEngineAudioSingleton::printInfos(std::wostream& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out << L"StreamingEngine audio:" << L"\n  processing: " << (m_processing ? L"enabled" : L"disabled")
        << L"\n  output volume: " << m_volume << L"\n  settings changed: " << (m_changed ? L"yes" : L"no");
}

} // namespace tq
