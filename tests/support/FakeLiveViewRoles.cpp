/*
 * Builds the fakes in member order: journal first, shell before actions.
 */
#include "support/FakeLiveViewRoles.h"

namespace orvanetest {

FakeLiveViewRoles::FakeLiveViewRoles() = default;

FakeLiveViewRoles::~FakeLiveViewRoles() = default;

} // namespace orvanetest
