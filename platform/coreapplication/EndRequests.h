#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace tq {

// The system's requests to end the program: the signals SIGTERM (a
// shutdown, a logout, kill), SIGHUP (the terminal or the session gone) and
// SIGINT (Ctrl+C in a terminal), and the loss of the display.
//
// A signal is taken the safe way: its handler only writes the signal's
// number into a socket pair; an EndRequests reads the other end with a
// QSocketNotifier and says endRequested() on the GUI thread, in whatever
// event loop runs then (the program's own or a dialog's). A signal that
// comes before a loop runs waits in the socket. The first signal of a kind
// is taken; a second one of the same kind ends the process at once, as
// without a handler, so that an end that hangs can still be ended.
//
// The display's loss cannot be taken so: Qt's X11 platform ends the
// process with exit(1) from within its event processing as soon as it sees
// the connection broken, after it has said so in a warning. That warning is
// the last moment the program has: watchDisplay() calls its function there,
// on the GUI thread, with no event loop that may run and no window that can
// be shown, before the process ends.
class EndRequests : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers of the signals; until stop() a signal is kept
    // for the EndRequests object that reads it. Called first by the
    // program, before anything of its start.
    static void start();
    // The signals' handlers and the watch of the display are taken away,
    // and a signal not read yet is dropped (at the program's end).
    static void stop();
    // From now on lost is called once when the display is lost. Qt's
    // message handler at the call is kept (and called first): the program
    // sets up its log before. SIGPIPE is ignored until stop(): a write to
    // the display's broken connection fails instead of ending the process.
    static void watchDisplay(std::function<void()> lost);
    // True from the moment the system asked the program to end (a signal
    // read, or the display lost) to stop(): the end then asks no questions.
    static bool asked();

    // The signals start() takes, and a name of each for the log.
    static QList<int> signalsTaken();
    static QString signalName(int signal);

    // Reads the signals start() keeps (one object at a time).
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

signals:
    // A signal asks the program to end (once for each signal read).
    void endRequested(int signal);

private:
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tq
