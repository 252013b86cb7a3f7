/*
 * Defines the view names, indexed by EView, and the shared role's out-of-line destructor.
 */
#include "control/LiveViewShared.h"

const char* const LiveViewShared::sViewNames[LiveViewShared::sViewCount] = { "Default View", "Mini Viewer",
                                                                              "Camera Overview" };

LiveViewShared::~LiveViewShared() = default;
