/*
 * Gives each camera its own loudspeaker output and microphone input, kept in two maps by camera.
 * The map entry, not the audio object, is what counts as open: it is made even when no device is
 * found, and closing removes it. Opening an output again replaces the old one, while opening an
 * input again changes nothing. The Qt objects belong to the application and are deleted through
 * the event loop.
 */
#include "os/CameraAudio.h"

#include "LogQt.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QIODevice>

namespace tq {

namespace {

const int kMaxVolume = 200;

// Takes what the microphone captured; the simulated camera needs none of it.
class CaptureSink : public QIODevice
{
public:
    explicit CaptureSink(QObject* parent)
        : QIODevice(parent)
    {
        // QAudioInput writes into this device, so it must be open before the capture starts.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Returning the full length reports the block as taken, though it is dropped.
    qint64 writeData(const char*, qint64 length) override { return length; }
};

QAudioDeviceInfo deviceFor(CameraAudio::EDirection direction)
{
    return direction == CameraAudio::eOutput ? QAudioDeviceInfo::defaultOutputDevice()
                                             : QAudioDeviceInfo::defaultInputDevice();
}

} // namespace

CameraAudio::CameraAudio() = default;

CameraAudio::~CameraAudio() = default;

QAudioFormat CameraAudio::format()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

bool CameraAudio::hasDevice(EDirection direction)
{
    if (!QCoreApplication::instance())
        return false;
    const QAudioDeviceInfo device = deviceFor(direction);
    return !device.isNull() && device.isFormatSupported(format());
}

qreal CameraAudio::outputLevel(int volume)
{
    // Volumes out of range are clamped first: 50 gives 0.25, 250 gives 1 and -10 gives 0.
    return qreal(qBound(0, volume, kMaxVolume)) / kMaxVolume;
}

void CameraAudio::openOutput(const NodeID& camera, std::unique_ptr<QIODevice> source, int volume)
{
    // operator[] adds the entry before the device check, so isOpen() is true for a silent camera
    // too.
    Output& output = m_outputs[camera];
    stopOutput(output);
    if (!source || !hasDevice(eOutput)) {
        TQ_LOG(1) << L"tq::CameraAudio - no sound output, " << camera << L" stays silent";
        return;
    }
    // Owned by the application, so that they go before the sound system.
    QObject* owner = QCoreApplication::instance();
    // Ownership leaves the unique_ptr here; from now on stopOutput() has to delete the source.
    output.source = source.release();
    output.source->setParent(owner);
    if (!output.source->isOpen())
        output.source->open(QIODevice::ReadOnly);
    output.audio = new QAudioOutput(deviceFor(eOutput), format(), owner);
    output.audio->setVolume(outputLevel(volume));
    output.audio->start(output.source);
    TQ_LOG(1) << L"tq::CameraAudio - playing the sound of " << camera;
}

void CameraAudio::closeOutput(const NodeID& camera)
{
    auto it = m_outputs.find(camera);
    if (it == m_outputs.end())
        return;
    stopOutput(it.value());
    m_outputs.erase(it);
}

void CameraAudio::setVolume(int volume)
{
    for (Output& output : m_outputs) {
        // Silent entries have no audio object. The volume is not stored, so a later openOutput()
        // must bring its own.
        if (output.audio)
            output.audio->setVolume(outputLevel(volume));
    }
}

void CameraAudio::openInput(const NodeID& camera)
{
    // An entry made without a microphone counts too, so another try needs closeInput() first.
    if (m_inputs.contains(camera))
        return;
    Input& input = m_inputs[camera];
    if (!hasDevice(eInput)) {
        TQ_LOG(1) << L"tq::CameraAudio - no microphone, nothing is sent to " << camera;
        return;
    }
    QObject* owner = QCoreApplication::instance();
    input.sink = new CaptureSink(owner);
    input.audio = new QAudioInput(deviceFor(eInput), format(), owner);
    input.audio->start(input.sink);
    TQ_LOG(1) << L"tq::CameraAudio - microphone on for " << camera;
}

void CameraAudio::closeInput(const NodeID& camera)
{
    auto it = m_inputs.find(camera);
    if (it == m_inputs.end())
        return;
    stopInput(it.value());
    m_inputs.erase(it);
}

bool CameraAudio::isOpen(const NodeID& camera, EDirection direction) const
{
    return direction == eOutput ? m_outputs.contains(camera) : m_inputs.contains(camera);
}

void CameraAudio::stopOutput(Output& output)
{
    // Playback stops before its source goes, because the output pulls samples from it.
    if (output.audio) {
        output.audio->stop();
        output.audio->deleteLater();
    }
    if (output.source)
        output.source->deleteLater();
    // deleteLater() leaves the pointers set until the event loop runs, so the entry is cleared by
    // hand.
    output = Output();
}

void CameraAudio::stopInput(Input& input)
{
    if (input.audio) {
        input.audio->stop();
        input.audio->deleteLater();
    }
    if (input.sink)
        input.sink->deleteLater();
    input = Input();
}

} // namespace tq
