/*
 * Runs setfacl -m as a child process and turns its outcome into a string, so that a test can skip
 * with the tool's own words.
 */
#include "support/AccessListEntry.h"

#include <QProcess>
#include <QStandardPaths>

namespace orvanetest {

QString addAccessListEntry(const QString& path, const QString& entry)
{
    const QString setfacl = QStandardPaths::findExecutable(QStringLiteral("setfacl"));
    if (setfacl.isEmpty())
        return QStringLiteral("setfacl (of the package acl) is not installed");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(setfacl, { QStringLiteral("-m"), entry, path });
    // The -1 waits without a time limit. A setfacl that crashed or never started fails like one
    // with a non-zero exit code.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("setfacl -m %1 %2 failed, the file system may keep no access lists: %3")
            .arg(entry, path, QString::fromLocal8Bit(process.readAll()).trimmed());
    return QString();
}

} // namespace orvanetest
