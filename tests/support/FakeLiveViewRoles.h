#pragma once

#include "support/CallJournal.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"

namespace orvanetest {

// The roles a live-view family takes, as fakes over one journal: a test
// hands a family the members its constructor names. The shell fake plays the
// store as well, the sessions fake the camera facts.
struct FakeLiveViewRoles
{
    FakeLiveViewRoles();
    ~FakeLiveViewRoles();

    CallJournal journal;
    FakeLiveViewShared shared;
    FakeLiveViewShell shell{ journal };
    FakeLiveViewViews views{ journal, shared };
    FakeLiveViewSessions sessions{ journal };
    FakeLiveViewActions actions{ journal, *shell.windowWidget() };
    FakeLiveViewOnScreen onScreen{ journal };
};

} // namespace orvanetest
