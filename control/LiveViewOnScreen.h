#pragma once

#include <QPointer>
#include <QString>

namespace tq {
class OnScreenControl;
class OnScreenDisplay;
} // namespace tq

// The window's on-screen display over the main image, and the short
// feedback after a commit.
class LiveViewOnScreen
{
public:
    virtual ~LiveViewOnScreen();

    // Clears the window's on-screen display (texts, progress bars).
    virtual void clearOnScreenDisplay(bool clearTexts, bool clearProgress) = 0;
    virtual tq::OnScreenDisplay* onScreenDisplay() = 0;

    // The short feedback after a commit: a progress bar, or a text.
    virtual void showCommitProgress() = 0;
    virtual void showCommitText(const QString& text) = 0;

    // Takes a control the caller put on the display off it again and lets
    // it go (nothing when it is gone already); the pointer becomes null.
    static void takeOff(tq::OnScreenDisplay* display, QPointer<tq::OnScreenControl>& control);
};
