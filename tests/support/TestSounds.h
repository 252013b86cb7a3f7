#pragma once

#include <QString>

namespace orvanetest {

// Writes a short, silent mono WAV file (creating its folder); false when it
// cannot be written.
bool writeSilentWav(const QString& path);

} // namespace orvanetest
