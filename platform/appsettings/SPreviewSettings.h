#pragma once

namespace tq {

// How the preview images of a camera are fetched (event explorer, playback
// switch): the view mode and frame rate of the video widgets, the image
// quality, the image size and the widgets' switch for the record. The
// meanings of the mode and of the switch belong to the video widgets; the
// program only fills and passes the record.
struct SPreviewSettings
{
    int viewMode = 3;
    float frameRate = 1.0f;
    int quality = 40;
    int width = 320;
    int height = 240;
    bool flag = false;
};

} // namespace tq
