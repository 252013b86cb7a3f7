#pragma once

#include <QString>

class QWidget;

namespace orvanetest {

// Saves a headless picture of the widget as <folder>/<name> when the
// environment variable ORVANE_SHOTS names a folder (for looking at a view
// by eye); does nothing otherwise, so that a test run writes no files.
void saveShot(QWidget* widget, const QString& name);

} // namespace orvanetest
