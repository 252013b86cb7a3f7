#pragma once

#include <QByteArray>
#include <QString>

namespace orvanetest {

// The bytes of a short, silent mono WAV file.
QByteArray silentWav();

// Writes a short, silent mono WAV file (creating its folder); false when it
// cannot be written.
bool writeSilentWav(const QString& path);

} // namespace orvanetest
