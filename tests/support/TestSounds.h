#pragma once

#include <QByteArray>
#include <QString>

namespace orvanetest {

// The bytes of a short, silent mono WAV file.
QByteArray silentWav();

// Writes a short, silent mono WAV file (creating its folder); false when it
// cannot be written.
bool writeSilentWav(const QString& path);

// A sound file (".al.gz": A-law samples packed with gzip) of exactly the
// given size, at least kLeastSoundFileBytes: a few samples of silence, the
// rest taken up by the name field of the gzip header.
constexpr int kLeastSoundFileBytes = 32;
QByteArray soundFile(int bytes);

} // namespace orvanetest
