#pragma once

#include "sim/SimCamera.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tq {
namespace sim {

// Reader of simulation files: a small INI-like text, UTF-8, one section per
// camera (docs/simulated-cameras.md has the format).
//
//   # comment
//   [cam-garden]              camera id
//   name = Garden
//   kind = single
//   firmware = 4.1.4.20
//   address = 192.168.0.21
//   password = "garden pass"  quotes keep blanks; \" and \\ inside them
//   delay = 20                answer delay in ms (default 5)
//   events = 5 motion, 30 ring 1 every 120   scripted events (tq::sim::SimEvent)
//
// The whole file is checked before anything is returned: a file with any
// error gives no cameras at all, and the error names the file, the line and
// the problem ("net.ini:7: unknown key \"colour\"").
class SimNetworkFile
{
public:
    static const int kMaxFileSize = 1024 * 1024;
    static const int kMaxCameras = 1000;
    static const int kMaxLineLength = 4096;

    // Reads and checks a file. False with *error set when it cannot be read
    // or is malformed; *cameras is then left alone.
    static bool read(const QString& path, QList<SimCamera>* cameras, QString* error);
    // The same for text already read; fileName is only used in errors.
    static bool parse(const QByteArray& data, const QString& fileName, QList<SimCamera>* cameras,
                      QString* error);

private:
    SimNetworkFile() = delete;
};

} // namespace sim
} // namespace tq
