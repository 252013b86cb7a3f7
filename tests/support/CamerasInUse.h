#pragma once

#include <QString>
#include <QStringList>

namespace orvanetest {

// The program past its first run, at level 0, in the live view with the
// cameras in use (the first is the main camera; all in both lists of the
// window), the device store holding each with its name and the login, the
// cameras' access data stored as the Administrator sets it (the password
// sealed), and the simulated cameras keeping that login across the
// program's restarts (orvanetest::restartSimulation before each start reads
// it). The simulation starts afresh (resetSimulation).
void useCamerasWithAccessData(const QStringList& cameras, const QString& user, const QString& password);

} // namespace orvanetest
