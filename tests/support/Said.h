#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace orvanetest {

// The lines a process of its own says on its standard output.
class Said
{
public:
    explicit Said(QProcess* process);
    // Reads until the line is there, or the process ended or said nothing
    // for a minute; true when the line is there.
    bool until(const QString& line);
    QStringList lines();

private:
    void read();

    QProcess* m_process;
    QStringList m_lines;
};

} // namespace orvanetest
