/*
 * Keeps one controller behind a single static pointer: creation fills it, lookup only reads it,
 * and release deletes the object and sets it back to null, so that a later creation starts afresh.
 */
#include "appscreens/AlarmController.h"

#include "LogQt.h"

namespace tq {

AlarmController::AlarmController()
    : QObject(nullptr)
{
    setObjectName(QStringLiteral("alarmController"));
}

AlarmController::~AlarmController() = default;

// Returned by reference so that callers can replace the pointer itself.
AlarmController*& AlarmController::current()
{
    static AlarmController* controller = nullptr;
    return controller;
}

AlarmController* AlarmController::createInstance()
{
    AlarmController*& controller = current();
    if (!controller) {
        controller = new AlarmController;
        TQ_LOG(1) << L"tq::AlarmController::createInstance";
    }
    return controller;
}

AlarmController* AlarmController::instance()
{
    return current();
}

void AlarmController::releaseInstance()
{
    AlarmController*& controller = current();
    delete controller;
    controller = nullptr;
}

} // namespace tq
