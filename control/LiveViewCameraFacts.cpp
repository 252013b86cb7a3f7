/*
 * Anchors the interface's virtual destructor in one translation unit.
 */
#include "control/LiveViewCameraFacts.h"

LiveViewCameraFacts::~LiveViewCameraFacts() = default;
