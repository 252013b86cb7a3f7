// libFuzzer target for the clip reader: every input is taken as a clip
// file and read the way the player reads one (header, index, every frame,
// time look-ups, a range as an export source). Anything but a clean
// refusal or a clean read is a finding.

#include "LogQt.h"
#include "tqcodec/ClipFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals' log lines are built, not printed.
    tq::LogQt::instance().setLevel(tq::LogQt::Warning);
    tq::LogQt::instance().setSink([](int, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    std::unique_ptr<QBuffer> buffer(new QBuffer);
    buffer->setData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (!buffer->open(QIODevice::ReadOnly))
        return 0;

    tq::ClipFile clip;
    if (!clip.open(std::move(buffer), QStringLiteral("fuzz.tvc"))) {
        if (!clip.error().isError() || clip.error().message().isEmpty())
            __builtin_trap();
        return 0;
    }
    const qint64 count = clip.frameCount();
    if (count < 1 || !clip.frameSize().isValid())
        __builtin_trap();
    tq::ClipFrame frame;
    for (qint64 index = 0; index < count; ++index) {
        if (clip.readFrame(index, &frame) && clip.frameTime(index) != frame.time)
            __builtin_trap();
    }
    for (const qint64 time : {std::numeric_limits<qint64>::min(), clip.firstTime().raw(), clip.lastTime().raw(),
                              std::numeric_limits<qint64>::max()}) {
        const qint64 index = clip.frameIndexAt(tq::TqPEGTime(time));
        if (index < 0 || index >= count)
            __builtin_trap();
    }
    qint64 previous = std::numeric_limits<qint64>::min();
    clip.readFrames(clip.firstTime(), clip.lastTime(), [&previous](const tq::ClipFrame& each) {
        if (each.time.raw() < previous)
            __builtin_trap();
        previous = each.time.raw();
        return true;
    });
    return 0;
}
