/*
 * Anchors the abstract session role's virtual destructor in one translation unit.
 */
#include "control/LiveViewSessions.h"

LiveViewSessions::~LiveViewSessions() = default;
