/*
 * Carries the audio settings between a QSettings store and the engine singleton. Loading reads
 * both values inside the group and hands them over in one call, which also clears the engine's
 * change mark. Storing looks at that mark first and clears it after writing, so a second store
 * without a change writes nothing.
 */
#include "flowengine/StreamingEngineAudioSettings.h"

#include "flow/StreamingEngineAudioSingleton.h"

#include <QSettings>

namespace tq {

namespace {

const char kGroup[] = "SEAudio";
const char kProcessingKey[] = "Processor/Enabled";
const char kVolumeKey[] = "Processor/Output/Volume";

int readVolume(const QSettings& settings)
{
    bool ok = false;
    const int volume = settings.value(QLatin1String(kVolumeKey)).toInt(&ok);
    // A missing or non-numeric value gives 100. A number such as -5 passes through here and
    // becomes 0 in takeSettings.
    return ok ? volume : StreamingEngineAudioSingleton::kMaxVolume;
}

bool readProcessing(const QSettings& settings)
{
    const QVariant value = settings.value(QLatin1String(kProcessingKey), true);
    // Compared as text so that only "false" and "0" switch processing off. An empty value keeps it
    // on, where QVariant::toBool would give false.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return true;
}

} // namespace

void loadStreamingEngineAudioSettings(QSettings& settings)
{
    settings.beginGroup(QLatin1String(kGroup));
    const bool processing = readProcessing(settings);
    const int volume = readVolume(settings);
    settings.endGroup();
    StreamingEngineAudioSingleton::instance().takeSettings(processing, volume);
}

bool storeStreamingEngineAudioSettings(QSettings& settings, bool always)
{
    StreamingEngineAudioSingleton& engine = StreamingEngineAudioSingleton::instance();
    if (!always && !engine.settingsChanged())
        return false;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kProcessingKey), engine.audioProcessing());
    settings.setValue(QLatin1String(kVolumeKey), engine.outputVolume());
    settings.endGroup();
    engine.settingsStored();
    return true;
}

} // namespace tq
