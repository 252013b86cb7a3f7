/*
 * Owns a single state record and hands it out by reference, so each caller changes the same one.
 */
#include "support/FakeLiveViewShared.h"

namespace orvanetest {

FakeLiveViewShared::FakeLiveViewShared() = default;

FakeLiveViewShared::~FakeLiveViewShared() = default;

LiveViewShared::State& FakeLiveViewShared::state()
{
    return m_state;
}

} // namespace orvanetest
