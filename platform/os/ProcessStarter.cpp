#include "os/ProcessStarter.h"

#include "basis/LogQt.h"

#include <QFileInfo>
#include <QProcess>

namespace tq {

namespace {

ProcessStarter* s_installed = nullptr;

} // namespace

ProcessStarter::ProcessStarter() = default;

ProcessStarter::~ProcessStarter() = default;

ProcessStarter* ProcessStarter::instance()
{
    if (s_installed)
        return s_installed;
    static ProcessStarter system;
    return &system;
}

ProcessStarter* ProcessStarter::setInstance(ProcessStarter* seam)
{
    ProcessStarter* previous = s_installed;
    s_installed = seam;
    return previous;
}

bool ProcessStarter::isStartable(const QString& program)
{
    const QFileInfo file(program);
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
