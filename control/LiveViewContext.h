#pragma once

#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewWork.h"

// The whole of what the live-view window (OrvaneWindow) offers its slot
// families, as the roles it plays for them. The window has well over a
// hundred slots; each family of them is a class of its own that owns its
// state and timers and reaches the window only through the roles its
// constructor names, so that a family can be built, read and tested without
// the rest (a test gives the family a fake of those roles only).
//
//   LiveViewShared    the state several families read, the views' records
//   LiveViewShell     the window as a window: parent widget, slots by name,
//                     timers, player, stored lists, dialogs, alarm sound
//   LiveViewViews     the views' elements and node views, PTZ switches
//   LiveViewSessions  camera sessions, commits, the property helpers
//   LiveViewActions   actions, menus, tool-bar context
//   LiveViewOnScreen  the on-screen display and commit feedback
//   LiveViewWork      work of another family, asked for where it belongs
//
// Kept narrow on purpose: an operation goes into a role only when a family
// needs it. State that one family alone uses stays in that family; state
// that several families read is in LiveViewShared::State.
//
// A family reaches the work of another family through the window's slot of
// that name (LiveViewShell::invokeWhenPresent): the same entry the action
// table and other code use. A slot that is not built yet is simply not
// there. Only the window and the shared test fake implement this whole; a
// family never takes it.
class LiveViewContext : public LiveViewShared,
                        public LiveViewShell,
                        public LiveViewViews,
                        public LiveViewSessions,
                        public LiveViewActions,
                        public LiveViewOnScreen,
                        public LiveViewWork
{
public:
    ~LiveViewContext() override;
};
