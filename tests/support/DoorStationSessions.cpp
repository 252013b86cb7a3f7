/*
 * Opens a session on a camera and holds the test until it has answered. Each function attaches its
 * QSignalSpy before sending the request, so no early signal is missed, then runs the event loop
 * for at most 30 seconds. A timeout only warns: the caller gets a session either way.
 */
#include "support/DoorStationSessions.h"

#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"

#include <QSignalSpy>
#include <QtTest>

namespace orvanetest {

boost::shared_ptr<tq::ConfigSession> readConfigSession(const tq::NodeID& camera)
{
    boost::shared_ptr<tq::ConfigSession> session(new tq::ConfigSession(camera));
    QSignalSpy reports(session.get(), SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session->retrieve(true);
    // retrieved() can come more than once; the wait ends when the latest report carries
    // ePsRetrieveComplete.
    const auto done = [&reports] {
        return !reports.isEmpty() && reports.last().at(1).value<tq::EPropertySet>() == tq::ePsRetrieveComplete;
    };
    if (!QTest::qWaitFor(done, 30000))
        qWarning("no retrieve answer for %s", qPrintable(camera));
    return session;
}

boost::shared_ptr<tq::ConciergeSession> readConciergeSession(const tq::NodeID& camera)
{
    boost::shared_ptr<tq::ConciergeSession> session(new tq::ConciergeSession(camera));
    QSignalSpy states(session.get(), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
    session->startActivation();
    if (!QTest::qWaitFor([&states] { return !states.isEmpty(); }, 30000))
        qWarning("no activation answer for %s", qPrintable(camera));
    return session;
}

} // namespace orvanetest
