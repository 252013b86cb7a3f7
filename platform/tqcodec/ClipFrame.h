#pragma once

#include "tqcodec/TqPEGTime.h"

#include <QByteArray>

namespace tq {

// One recorded frame: its time and its compressed picture (JPEG data,
// never decoded by the clip classes).
struct ClipFrame
{
    TqPEGTime time;
    QByteArray data;
};

} // namespace tq
