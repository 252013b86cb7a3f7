/*
 * Collects the process's output line by line and keeps it, so until() also finds a line that was
 * read earlier.
 */
#include "support/Said.h"

#include <QProcess>

namespace orvanetest {

Said::Said(QProcess* process)
    : m_process(process)
{
}

bool Said::until(const QString& line)
{
    read();
    while (!m_lines.contains(line) && m_process->waitForReadyRead(60000))
        read();
    read();
    return m_lines.contains(line);
}

QStringList Said::lines()
{
    read();
    return m_lines;
}

void Said::read()
{
    // An unfinished line stays in the process's buffer until its newline arrives.
    while (m_process->canReadLine())
        m_lines << QString::fromUtf8(m_process->readLine()).trimmed();
}

} // namespace orvanetest
