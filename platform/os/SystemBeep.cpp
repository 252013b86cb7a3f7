/*
 * Sounds the desktop beep, and does nothing without a QApplication, such as in console programs.
 */
#include "os/SystemBeep.h"

#include <QApplication>

namespace tq {

SystemBeep::SystemBeep() = default;

SystemBeep::~SystemBeep() = default;

void SystemBeep::beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace tq
