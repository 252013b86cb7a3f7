/*
 * Plays one sound file at a time through a single QSoundEffect, made for the first sound and used
 * again for later ones. play and loop both go through start, which checks the file, stops the
 * current sound and then sets the source and loop count.
 */
#include "os/SoundPlayer.h"

#include "LogQt.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tq {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::hasOutput()
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}

bool SoundPlayer::play(const QString& fileName)
{
    return start(fileName, false);
}

bool SoundPlayer::loop(const QString& fileName)
{
    return start(fileName, true);
}

void SoundPlayer::stop()
{
    if (m_effect)
        m_effect->stop();
}

bool SoundPlayer::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}

bool SoundPlayer::start(const QString& fileName, bool looping)
{
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.isFile() || !file.isReadable()) {
        TQ_LOG(2) << L"tq::SoundPlayer - no such sound file: " << fileName;
        return false;
    }
    // Comes after the file check, so a missing file leaves the current sound playing.
    stop();
    if (!QCoreApplication::instance() || !hasOutput()) {
        TQ_LOG(1) << L"tq::SoundPlayer - no sound output, not playing " << fileName;
        // Lack of a sound output is no failure to the caller; false is kept for an unusable file.
        return true;
    }
    if (!m_effect) {
        // Owned by the application, so that it goes before the sound system.
        m_effect = new QSoundEffect(QCoreApplication::instance());
    }
    m_effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_effect->setLoopCount(looping ? int(QSoundEffect::Infinite) : 1);
    m_effect->play();
    TQ_LOG(1) << L"tq::SoundPlayer - " << (looping ? L"looping " : L"playing ") << fileName;
    return true;
}

} // namespace tq
