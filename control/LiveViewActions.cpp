/*
 * Anchors the abstract action interface with its one out-of-line destructor.
 */
#include "control/LiveViewActions.h"

LiveViewActions::~LiveViewActions() = default;
