/*
 * Erases a control from its display before scheduling its deletion, so the display is not left
 * holding a dying control.
 */
#include "control/LiveViewOnScreen.h"

#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"

LiveViewOnScreen::~LiveViewOnScreen() = default;

void LiveViewOnScreen::takeOff(tq::OnScreenDisplay* display, QPointer<tq::OnScreenControl>& control)
{
    if (!control)
        return;
    if (display)
        display->erase(control.data());
    control->deleteLater();
    control.clear();
}
