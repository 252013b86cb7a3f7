#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSettings;
class TqApplication;

namespace orvanetest {

// Runs the whole program (orvaneMain) inside the test process, so that
// start-up, login, windows and shutdown are tested as they really run.
//
// - prepare runs while the application object is being built (before
//   anything of the program runs): create a ModalAnswerer there to answer
//   the dialogs of the start.
// - whileRunning runs once start-up is over (the program's own event loop
//   runs, not a nested one, and no modal dialog is open); it should end the
//   program, usually with the
//   application's exit(). Without an end, exit() is called after
//   timeoutMs.
// - The live view's notification listener takes any free port where the
//   user's settings name none; the support writes nothing into the user's
//   settings, so the program judges the file as the test made it.
struct OrvaneRun
{
    std::function<void()> prepare;
    std::function<void(TqApplication&)> whileRunning;
    int timeoutMs = 15000;
    // The camera wizard that the live-view window offers at its start when
    // no camera is in use is cancelled (StartWizardCanceller) unless false;
    // wizards opened after the start are left to the test.
    bool cancelStartWizard = true;
    // The command line after the program's name.
    QStringList arguments;
};

int runOrvane(const OrvaneRun& run);

// Writes into the user's settings what the program leaves past its first
// run: the first start's end (FirstTime false) and what every start writes
// (OpenGLAvailable), which the start judges the file by where the device
// store holds cameras.
void writePastFirstRun(QSettings& settings);

// The debug log of the program: the marker file that switches it on, and
// what the runs wrote into it.
QString debugLogPath();
// Creates the marker (an empty log) so that the next run logs at level 1.
void enableDebugLog();
void clearDebugLog();
QStringList debugLogLines();

} // namespace orvanetest
