#pragma once

#include <QString>

#include <functional>

namespace tq {

// Where the program's files (settings, device store, layouts, the simulated
// cameras' state, keys) are written or replaced on disk, an observer can be
// told of each finished write: the moments at which a kill or power loss
// would leave the files as they are now. Tests use it to look at the files
// at each of those moments; the program itself sets no observer, and
// without one a report costs a test of an empty function.
class DiskWrites
{
public:
    // Called with the path just written, on the thread that wrote it,
    // after the file is complete on disk. It must not write the program's
    // files itself.
    using Observer = std::function<void(const QString& path)>;

    // Replaces the observer; an empty one ends the reports.
    static void setObserver(Observer observer);
    static bool observed();

    // The file at the path has just been written or replaced.
    static void written(const QString& path);

private:
    DiskWrites() = delete;
};

} // namespace tq
