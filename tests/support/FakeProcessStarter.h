#pragma once

#include "os/ProcessStarter.h"

#include <QList>

namespace tq {

// Records what would have been started; starts nothing. Answers the
// configured result (true) for programs the real one would accept.
class FakeProcessStarter : public ProcessStarter
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    FakeProcessStarter();
    ~FakeProcessStarter() override;

    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingDirectory = QString()) override;

    QList<Start> starts() const;
    void setResult(bool result);

private:
    QList<Start> m_starts;
    bool m_result;
};

} // namespace tq
