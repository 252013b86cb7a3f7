#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace orvanetest {

// Saves a headless picture of the widget as <folder>/<name> when the
// environment variable ORVANE_SHOTS names a folder (for looking at a view
// by eye); does nothing otherwise, so that a test run writes no files.
void saveShot(QWidget* widget, const QString& name);
// The same with a menu drawn open over the widget below the child (a tool
// button): a popup is a window of its own, which a grab of the widget
// leaves out.
void saveShotWithMenu(QWidget* widget, QWidget* below, QMenu* menu, const QString& name);

} // namespace orvanetest
