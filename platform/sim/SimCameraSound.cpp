/*
 * Synthesizes an endless sine tone on demand, its pitch fixed by the camera's id, each read
 * continuing at the sample where the last one stopped.
 */
#include "sim/SimCameraSound.h"

#include <QtEndian>
#include <QHash>

#include <cmath>

namespace tq {
namespace sim {

SimCameraSound::SimCameraSound(const NodeID& camera, QObject* parent)
    : QIODevice(parent)
    , m_frequency(220 + int(qHash(camera) % 220u))
    , m_sample(0)
{
    open(QIODevice::ReadOnly);
}

bool SimCameraSound::isSequential() const
{
    return true;
}

int SimCameraSound::frequency() const
{
    return m_frequency;
}

qint64 SimCameraSound::readData(char* data, qint64 maxSize)
{
    static const double kTwoPi = 6.283185307179586;
    // Whole samples only: a maxSize of 5 yields 4 bytes, 1 yields 0.
    const qint64 samples = maxSize / 2;
    for (qint64 i = 0; i < samples; ++i, ++m_sample) {
        // The phase is taken over one second, so that it never grows large.
        const double t = double(m_sample % kSampleRate) / kSampleRate;
        // The frequency is a whole number, so each second ends on a full cycle and the phase wraps
        // without a click.
        const auto value = qint16(std::lround(kAmplitude * std::sin(kTwoPi * m_frequency * t)));
        qToLittleEndian(value, data + 2 * i);
    }
    return samples * 2;
}

qint64 SimCameraSound::writeData(const char*, qint64)
{
    return -1;
}

} // namespace sim
} // namespace tq
