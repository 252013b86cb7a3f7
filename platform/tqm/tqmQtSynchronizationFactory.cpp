/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "tqm/tqmQtSynchronizationFactory.h"

tqmQtSynchronizationFactory::tqmQtSynchronizationFactory() = default;

tqmQtSynchronizationFactory::~tqmQtSynchronizationFactory() = default;
