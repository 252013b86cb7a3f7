/*
 * Gives the abstract settings role its out-of-line, defaulted virtual destructor.
 */
#include "control/LiveViewStore.h"

LiveViewStore::~LiveViewStore() = default;
