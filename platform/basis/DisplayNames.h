#pragma once

#include <QString>

namespace tq {

// The names the user reads for a camera's option values, one function per
// kind, so that every menu, on-screen text and window names a value alike.

// A resolution option: "2048x1536" is named "2048 x 1536" (width, " x ",
// height); any other value ("customize") is named by itself.
QString resolutionName(const QString& value);

// A display mode of the camera ("simple", "pip", "lenscorr_b27", ...)
// or an image mode of the player (the picture numbers "1", "2", "3": lens
// 1, lens 2, both lenses): its translated name; a value without a name is
// named by itself.
QString displayModeName(const QString& mode);

// An exposure-window preset of the camera ("full", "quarter", "center", and
// "extra" for the user's own windows): its translated name; a value without
// a name is named by itself.
QString exposurePresetName(const QString& preset);

} // namespace tq
