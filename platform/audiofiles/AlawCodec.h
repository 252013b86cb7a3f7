#pragma once

#include <QByteArray>
#include <QVector>

namespace tq {

// A-law (G.711) coding of the sound files' samples through libsndfile:
// signed 16-bit samples to one A-law byte each and back.
class AlawCodec
{
public:
    // False only when libsndfile refuses the data.
    static bool encode(const QVector<qint16>& samples, QByteArray* alaw);
    static bool decode(const QByteArray& alaw, QVector<qint16>* samples);
};

} // namespace tq
