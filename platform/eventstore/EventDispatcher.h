#pragma once

#include <QObject>

namespace tq {

// Hands the cameras' events to the event store. One dispatcher exists per
// process: instance() creates it on first use, releaseInstance() deletes it
// (stopping it first). The stand-in forwards nothing by itself; it only
// keeps its running state.
class EventDispatcher : public QObject
{
    Q_OBJECT
public:
    static EventDispatcher* instance();
    static bool hasInstance();
    static void releaseInstance();

    // Starts dispatching; the two arguments (an event sink and a worker
    // thread's owner) may be null. Starting twice changes nothing.
    bool start(QObject* sink, QObject* owner);
    void stop();
    bool isRunning() const;

    // Tests: the next stop() throws a tq::ExceptionQt, as a dispatcher whose
    // worker hangs would.
    static void failNextStop(bool fail);

signals:
    void started();
    void stopped();

private:
    EventDispatcher();
    ~EventDispatcher() override;
    static EventDispatcher*& current();

    bool m_running;
};

} // namespace tq
