#pragma once

#include <QStringList>

// The program from start to end: installer mutex, names, logging from the
// marker files, the application object, its initialisation, the event loop
// and the orderly end. Returns the exit code.
int orvaneMain(int& argc, char** argv);

// The files the program saves by replacing them, besides the settings and
// the event history, whose unfinished saves a start clears before the first
// settings access (tq::ApplSettings::cleanUpEarlierRuns): the device store
// (current and legacy place), the layouts file, the user's key and the
// files the simulated cameras keep.
QStringList orvaneFilesClearedAtStart();
