#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The program places some windows itself (a new layout window beside the
// camera list, a window at its stored place, the alarm list). Such a window
// must lie within the available area of the screen it opens on: a window
// reaching past the screen's edge is cut off, and one stored on a larger
// screen could not be reached at all. A window it brings to the front keeps
// its dialogs in front of it.
class TqWindowPlacement
{
public:
    // The rectangle moved into the area; shrunk first where it is larger.
    static QRect fitInto(const QRect& frame, const QRect& area);
    // The available area of the screen under the window's centre, else of
    // the primary screen.
    static QRect availableArea(const QWidget* window);
    // Moves a top-level window, frame included, into that area (and
    // shrinks it where it is larger).
    static void keepOnScreen(QWidget* window);
    // Gives the window the size it wants, as far as the area allows, and
    // keeps it on the screen. An empty size leaves the size as it is.
    static void sizeToContent(QWidget* window, const QSize& wanted);
    // Shows the window, then keeps it on the screen: only a shown window
    // knows the frame the desktop gives it.
    static void show(QWidget* window);
    // Brings a window to the front (restored when minimised) with its open
    // dialogs and windows above it: raised alone it would cover them, and a
    // covered modal dialog blocks the window without a sign. Its active
    // modal dialog ends on top and takes the keyboard; without one the
    // window is activated.
    static void bringToFront(QWidget* window);
    // A window that is open again in front, restored when minimised.
    static void showAgain(QWidget* window);
};
