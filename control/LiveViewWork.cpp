/*
 * Gives the otherwise purely abstract interface its one defined member.
 */
#include "control/LiveViewWork.h"

LiveViewWork::~LiveViewWork() = default;
