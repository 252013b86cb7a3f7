/*
 * Gives the abstract window role its out-of-line, defaulted virtual destructor.
 */
#include "control/LiveViewShell.h"

LiveViewShell::~LiveViewShell() = default;
