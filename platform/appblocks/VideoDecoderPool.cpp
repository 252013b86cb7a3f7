#include "appblocks/VideoDecoderPool.h"

#include <QCoreApplication>

namespace tq {

namespace {

void endDecoding()
{
    VideoDecoderPool::deleteGlobalInstance();
}

} // namespace

VideoDecoderPool::VideoDecoderPool()
    : GlobalThreadPool<VideoDecoderPool>("VideoDecoderPool")
{
    // Half of the cores: sixteen panes of a grid keep them busy enough, and
    // fewer threads wake less often.
    setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
    qAddPostRoutine(endDecoding);
}

VideoDecoderPool::~VideoDecoderPool() = default;

} // namespace tq
