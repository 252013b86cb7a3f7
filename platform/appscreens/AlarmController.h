#pragma once

#include <QObject>

namespace tq {

// Watches the alarms of the event store for the screens of the libraries.
// The program creates it once the event store is open and releases it when
// shutting the store down; the stand-in keeps no state besides existing.
class AlarmController : public QObject
{
    Q_OBJECT
public:
    // Creates the controller; a second call answers the existing one.
    static AlarmController* createInstance();
    // The controller, or null.
    static AlarmController* instance();
    static void releaseInstance();

private:
    AlarmController();
    ~AlarmController() override;
    static AlarmController*& current();
};

} // namespace tq
