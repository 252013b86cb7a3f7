/*
 * Keeps a list of start requests and answers from a preset result.
 */
#include "support/FakeProcessStarter.h"

namespace tq {

FakeProcessStarter::FakeProcessStarter()
    : m_result(true)
{
}

FakeProcessStarter::~FakeProcessStarter() = default;

bool FakeProcessStarter::startDetached(const QString& program, const QStringList& arguments,
                                       const QString& workingDirectory)
{
    // Recorded before the answer is worked out, so refused starts are listed too; a true result
    // still needs isStartable to agree.
    m_starts.append(Start{ program, arguments, workingDirectory });
    return m_result && isStartable(program);
}

QList<FakeProcessStarter::Start> FakeProcessStarter::starts() const
{
    return m_starts;
}

void FakeProcessStarter::setResult(bool result)
{
    m_result = result;
}

} // namespace tq
