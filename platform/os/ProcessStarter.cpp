/*
 * Starts a separate program after checking that its path names an executable file, and logs the
 * outcome. A true answer says that the program was started, not how it ended.
 */
#include "os/ProcessStarter.h"

#include "LogQt.h"

#include <QFileInfo>
#include <QProcess>

namespace tq {

ProcessStarter::ProcessStarter() = default;

ProcessStarter::~ProcessStarter() = default;

bool ProcessStarter::isStartable(const QString& program)
{
    const QFileInfo file(program);
    // A folder can carry the execute bit too, hence isFile; a bare name such as tool fails
    // isAbsolute.
    return !program.isEmpty() && file.isAbsolute() && file.isFile() && file.isExecutable();
}

bool ProcessStarter::startDetached(const QString& program, const QStringList& arguments,
                                   const QString& workingDirectory)
{
    if (!isStartable(program)) {
        TQ_LOG(2) << L"tq::ProcessStarter::startDetached - not an executable program: " << program;
        return false;
    }
    if (!QProcess::startDetached(program, arguments, workingDirectory)) {
        TQ_LOG(3) << L"tq::ProcessStarter::startDetached - cannot start " << program;
        return false;
    }
    TQ_LOG(1) << L"tq::ProcessStarter::startDetached - " << program;
    return true;
}

} // namespace tq
