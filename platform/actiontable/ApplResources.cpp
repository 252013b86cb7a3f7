/*
 * Defines once the colour table, indexed 0 to 3, and the resource paths of logo and animations.
 */
#include "actiontable/ApplResources.h"

namespace tq {

const QColor sApplColors[4] = { QColor(236, 239, 242), QColor(32, 36, 40), QColor(52, 101, 164), QColor(24, 26, 28) };

const char kIconLogo[] = ":/view/icns/logo.png";
const char kBusyIcon[] = ":/view/icns/busy.gif";
const char kBusyBackgroundIcon[] = ":/view/icns/busy_background.gif";

} // namespace tq
