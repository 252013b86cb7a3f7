// Fuzz target: a sound file (".al.gz", gzip-packed A-law samples) as it may
// come from a camera or from disk: the bounded reader tq::AlawGzip::unpack
// and the A-law decoding of tq::AlawCodec.
// What must hold for any input: no crash, no sanitizer finding; at most the
// samples allowed are unpacked, a refusal leaves no samples and names its
// reason; what is read packs and unpacks to the same samples, and decodes
// to one sample per byte that encodes back to the same bytes.

#include "FuzzSupport.h"

#include "audiofiles/AlawCodec.h"
#include "audiofiles/AlawGzip.h"

namespace {

// Small enough that mutations reach the limit.
const qint64 kMaxSamples = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray packed = orvanefuzz::bytes(data, size);
    QByteArray samples;
    QString problem;
    if (!tq::AlawGzip::unpack(packed, kMaxSamples, &samples, &problem)) {
        if (!samples.isEmpty() || problem.isEmpty())
            orvanefuzz::fail("soundfile", QStringLiteral("a refusal kept samples or gave no reason"));
        return 0;
    }
    if (samples.size() > kMaxSamples)
        orvanefuzz::fail("soundfile", QStringLiteral("more samples than allowed"));
    QByteArray again;
    QByteArray samplesAgain;
    if (!tq::AlawGzip::pack(samples, &again) || !tq::AlawGzip::unpack(again, kMaxSamples, &samplesAgain, &problem)
        || samplesAgain != samples)
        orvanefuzz::fail("soundfile", QStringLiteral("packed again, the samples differ: ") + problem);
    QVector<qint16> decoded;
    QByteArray encoded;
    if (!tq::AlawCodec::decode(samples, &decoded) || decoded.size() != samples.size()
        || !tq::AlawCodec::encode(decoded, &encoded) || encoded != samples)
        orvanefuzz::fail("soundfile", QStringLiteral("A-law decoded and encoded again differs"));
    return 0;
}
