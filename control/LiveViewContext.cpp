/*
 * Anchors the combined interface's virtual destructor in one translation unit.
 */
#include "control/LiveViewContext.h"

LiveViewContext::~LiveViewContext() = default;
