#include "control/LiveViewContext.h"

const char* const LiveViewContext::sViewNames[LiveViewContext::sViewCount] = { "Default View", "Mini Viewer",
                                                                                "Camera Overview" };

LiveViewContext::~LiveViewContext() = default;
