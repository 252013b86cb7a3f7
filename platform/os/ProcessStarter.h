#pragma once

#include "os/SeamInstance.h"

#include <QString>
#include <QStringList>

namespace tq {

// Starts a program detached from this one (the pairing tool), with its
// arguments as a list: nothing goes through a shell. The program must be
// given as the absolute path of an existing executable file.
//
// Tests install a FakeProcessStarter (tests/support) with setInstance().
class ProcessStarter : public SeamInstance<ProcessStarter>
{
    friend class SeamInstance<ProcessStarter>;

public:
    virtual ~ProcessStarter();

    // False when the program is refused or cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingDirectory = QString());

    // The rule above.
    static bool isStartable(const QString& program);

protected:
    ProcessStarter();

private:
    ProcessStarter(const ProcessStarter&) = delete;
    ProcessStarter& operator=(const ProcessStarter&) = delete;
};

} // namespace tq
