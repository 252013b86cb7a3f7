#include "control/LiveViewOnScreen.h"

LiveViewOnScreen::~LiveViewOnScreen() = default;
