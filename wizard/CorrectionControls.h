#pragma once

#include <QString>

class QObject;

namespace tq {
class NodeWidget;
}

// Builders of the on-screen controls that correct the image geometry of
// hemispheric and dual-lens panorama cameras. They only build and wire the
// controls: every button is connected to a slot of the camera widget, which
// does the work. The controls belong to owner and are drawn by the widget's
// on-screen display; the caller clears them when the correction ends. Each
// call adds a new set; the builders keep no state.
//
// Texts are translated in the context of TqInstallationPage, also when the
// live-view window calls the builders.

// The pad for the panorama view of a dual-lens camera: choose the window to
// work on, move, centre, zoom and rotate it. window: -1 both windows, 0 the
// left, 1 the right; any other value builds the same pad with no window
// marked and empty tool tips on the movement buttons.
void createPanoramaControls(QObject* owner, tq::NodeWidget* widget, int window);

// A panel with two arrow buttons, a title and a hint. kind: 0 compass
// (north orientation), 1 trapezoid (panorama correction), 2 horizon
// (mounting correction); another kind gets the panel without connections.
// centreImage may be null (no picture; the title is then centred).
void createCorrectionControls(QObject* owner, tq::NodeWidget* widget, int kind, const QString& title,
                              const QString& hint, const char* centreImage, const char* leftImage,
                              const char* leftPressedImage, const char* rightImage, const char* rightPressedImage);

void showNorthOrientationControls(QObject* owner, tq::NodeWidget* widget);
void showPanoramaCorrectionControls(QObject* owner, tq::NodeWidget* widget);
void showMountingCorrectionControls(QObject* owner, tq::NodeWidget* widget);
