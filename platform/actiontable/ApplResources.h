#pragma once

#include <QColor>

namespace tq {

// The application's colours: 0 the window, 1 texts, 2 highlights, 3 the
// background of a video element around and behind its picture.
extern const QColor sApplColors[4];

// Pictures of the program's resources (drawn by scripts/make-icons.py).
// The logo in the corner of each live view.
extern const char kIconLogo[];
// Animations (GIF, played with QMovie): the program talks to a camera, and
// a camera works in the background.
extern const char kBusyIcon[];
extern const char kBusyBackgroundIcon[];

} // namespace tq
