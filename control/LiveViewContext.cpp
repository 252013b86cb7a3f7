#include "control/LiveViewContext.h"

LiveViewShared::~LiveViewContext() = default;
