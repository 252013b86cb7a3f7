#pragma once

// The program from start to end: installer mutex, names, logging from the
// marker files, the application object, its initialisation, the event loop
// and the orderly end. Returns the exit code.
int orvaneMain(int& argc, char** argv);
