#pragma once

#include "TqTypes.h"

#include <QIODevice>

namespace tq {
namespace sim {

// What a simulated camera's microphone hears: a quiet tone of its own
// pitch (drawn from its id, 220 to 439 Hz) at about -30 dB of full scale,
// endless, as 8000 samples a second, mono, signed 16 bit little-endian
// (tq::CameraAudio::format()). A sequential device that opens read-only.
class SimCameraSound : public QIODevice
{
public:
    static const int kSampleRate = 8000;
    static const int kAmplitude = 1000;

    explicit SimCameraSound(const NodeID& camera, QObject* parent = nullptr);

    bool isSequential() const override;
    int frequency() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    int m_frequency;
    qint64 m_sample;
};

} // namespace sim
} // namespace tq
