#pragma once

namespace tq {

// How the next rule of a bell is chained to this one. The door-bell
// editors offer 1 (simultaneously) and 3 (after the rule's delay); they show
// 0 as "simultaneously" and 2 and 4 as "after".
enum EChainingType {
    eChainingUnset = 0,
    eChainingSimultaneous = 1, // the next station is called at the same time
    eChainingAfterBusy = 2,    // the next station is called when this one is busy
    eChainingAfter = 3,        // the next station is called after the delay
    eChainingAfterNoAnswer = 4 // the next station is called when this one does not answer
};

} // namespace tq
