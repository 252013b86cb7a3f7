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
    qAddPostRoutine(endDecoding);
}

VideoDecoderPool::~VideoDecoderPool() = default;

} // namespace tq
