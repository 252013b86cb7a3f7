#pragma once

namespace tq {

// The zero-configuration responder that lets cameras find the program.
// Simulated: nothing is ever announced on or sent to the network; the
// responder only keeps its state. By default the system service is not
// available and the responder thread is; tests can set either outcome.
class BonjourResponder
{
public:
    // True when the system's responder service runs and is used.
    static bool startResponderService();
    // True when the program's own responder was started.
    static bool startResponderThread();
    static void stopResponderThread();
    static bool isRunning();

    // What the two starts answer from now on (tests).
    static void setOutcome(bool serviceAvailable, bool threadAvailable);

private:
    BonjourResponder() = delete;
};

} // namespace tq
