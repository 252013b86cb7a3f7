#pragma once

#include "tqm/GlobalThreadPool.h"

namespace tq {

// Worker threads that decode the video widgets' frames, on half of the
// cores. Ended (waiting for the running decodes) when the application
// object goes.
class VideoDecoderPool : public GlobalThreadPool<VideoDecoderPool>
{
    friend class GlobalThreadPool<VideoDecoderPool>;

private:
    VideoDecoderPool();
    ~VideoDecoderPool() override;
};

} // namespace tq
