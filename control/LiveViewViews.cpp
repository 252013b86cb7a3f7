/*
 * Defines the destructor, the only member that isn't pure virtual.
 */
#include "control/LiveViewViews.h"

LiveViewViews::~LiveViewViews() = default;
