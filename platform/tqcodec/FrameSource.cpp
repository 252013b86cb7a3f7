#include "tqcodec/FrameSource.h"

namespace tq {

FrameSource::~FrameSource() = default;

} // namespace tq
