#pragma once

#include "TqTypes.h"
#include "SApplToolBar.h"

#include <QList>

namespace tq {

// The default tool bars of each user level 0 (Easy) to 3 (Expert). Level 0
// is the live view: its fixed bars kToolbarNorth, kToolbarWest, kToolbarEast
// and kToolbarMini.
constexpr int kToolBarLevels = 4;
extern const QList<SApplToolBar> sApplToolBars[kToolBarLevels];

// The tool bars of the seven tool-bar contexts of the live view: 0 the main
// bar, 1 to 6 the bars of the actions 90 (player), 92 (events), 115 (image),
// 116 (format), 118 (presets) and 100 (analytics). Each is kept under its
// own id.
constexpr int kToolBarContexts = 7;
extern const SApplToolBar sEasyToolBars[kToolBarContexts];
// The action that opens each context (0 for the main context).
extern const EApplAction sToolBarContextActions[kToolBarContexts];

// The groups of actions that the tool-bar customising offers for dragging.
extern const QList<QList<EApplAction>> sToolBarActions;

} // namespace tq
