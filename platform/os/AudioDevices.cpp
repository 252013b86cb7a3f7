/*
 * Records and plays samples through QtMultimedia, holding one capture and one playback at a time.
 * Each start first stops its predecessor, then tests the default device, and only then creates the
 * Qt object. Captured blocks reach the caller through readyRead, while playback reads from a
 * buffer and tells its end by a state change, so both need a running event loop.
 */
#include "os/AudioDevices.h"

#include "LogQt.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>

namespace tq {

namespace {

QAudioFormat soundFileFormat()
{
    QAudioFormat format;
    format.setSampleRate(AudioDevices::kSampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

// The application object is required because it becomes the parent of the audio objects.
bool usable(const QAudioDeviceInfo& device)
{
    return QCoreApplication::instance() && !device.isNull() && device.isFormatSupported(soundFileFormat());
}

} // namespace

AudioDevices::AudioDevices() = default;

AudioDevices::~AudioDevices() = default;

bool AudioDevices::startCapture(QObject* context, const Received& received)
{
    stopCapture();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (!usable(device)) {
        TQ_LOG(1) << L"tq::AudioDevices::startCapture - no sound input";
        return false;
    }
    // Owned by the application, so that it goes before the sound system.
    m_input = new QAudioInput(device, soundFileFormat(), QCoreApplication::instance());
    m_inputDevice = m_input->start();
    if (!m_inputDevice) {
        TQ_LOG(3) << L"tq::AudioDevices::startCapture - the input did not start";
        stopCapture();
        return false;
    }
    // The lambda keeps its own pointer, so a later capture that changes m_inputDevice does not
    // redirect it.
    QIODevice* const source = m_inputDevice;
    QObject::connect(source, &QIODevice::readyRead, context, [source, received] { received(source->readAll()); });
    return true;
}

void AudioDevices::stopCapture()
{
    if (m_input) {
        m_input->stop();
        m_input->deleteLater();
    }
}

bool AudioDevices::startPlayback(const QByteArray& pcm, QObject* context, const Finished& finished)
{
    stopPlayback();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (!usable(device)) {
        TQ_LOG(1) << L"tq::AudioDevices::startPlayback - no sound output";
        return false;
    }
    m_output = new QAudioOutput(device, soundFileFormat(), QCoreApplication::instance());
    // As a child of the output, the buffer lives as long as the output; setData() comes before
    // open(), since an open QBuffer refuses new data.
    m_outputBuffer = new QBuffer(m_output);
    m_outputBuffer->setData(pcm);
    m_outputBuffer->open(QIODevice::ReadOnly);
    QAudioOutput* const output = m_output;
    // Idle means the buffer ran dry: everything was played.
    QObject::connect(output, &QAudioOutput::stateChanged, context, [output, finished](QAudio::State state) {
        // stop() moves the output to the stopped state, which this test ignores, so finished is
        // not called again.
        if (state == QAudio::IdleState && output->error() == QAudio::NoError) {
            output->stop();
            finished();
        }
    });
    m_output->start(m_outputBuffer);
    return true;
}

void AudioDevices::stopPlayback()
{
    if (m_output) {
        // Stopped first, so that its idle state no longer reports an end.
        m_output->disconnect();
        m_output->stop();
        m_output->deleteLater();
    }
}

} // namespace tq
