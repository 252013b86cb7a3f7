// Fuzz target: the camera's texts that the options dialog takes apart
// (CameraValueText, tq::SessionConfigurator::getParcerForcedStringList).
// The input's lines are, in order: a mail server with its port, a SIP
// address of record, a report profile's day list, its counting-line list,
// the time servers, a report's export type and range.
// What must hold for any input: no crash, no sanitizer finding; a port read
// is one a server has (1 to 65535), else the default stays; a host without
// ':' written back as the patch writes it ("host:port") reads as the same
// host and port; a SIP user read holds no '@' and, written back as the
// address of record ("sip:user@registrar"), reads as the same user; a list
// read holds only its list's characters, joined as the patch joins it reads
// back as the same list and fits a field of a patch line; the time servers
// joined by blanks read as the same servers; an export selection is -1 to 3.

#include "FuzzSupport.h"

#include "cameramanagers/PatchValue.h"
#include "sessionwindow/SessionConfigurator.h"
#include "options/CameraValueText.h"

#include <QRegularExpression>

namespace {

void fail(const QString& what)
{
    orvanefuzz::fail("cameravalues", what);
}

void server(const QString& value)
{
    QString host;
    int port = 25;
    CameraValueText::splitServer(value, &host, &port);
    if (port < 1 || port > 65535)
        fail(QStringLiteral("\"%1\" gives the port %2").arg(value).arg(port));
    if (host.contains(QLatin1Char(':')))
        return; // refused before it is written back
    QString again;
    int againPort = 25;
    CameraValueText::splitServer(host + QLatin1Char(':') + QString::number(port), &again, &againPort);
    if (again != host || againPort != port)
        fail(QStringLiteral("\"%1\" written back reads as \"%2\" port %3").arg(value, again).arg(againPort));
}

void sipAddress(const QString& value)
{
    const QString user = CameraValueText::sipUser(value);
    if (user.contains(QLatin1Char('@')))
        fail(QStringLiteral("the user of \"%1\" holds an at sign").arg(value));
    if (user.isEmpty())
        return;
    if (CameraValueText::sipUser(QStringLiteral("sip:") + user + QStringLiteral("@sip.example.net")) != user)
        fail(QStringLiteral("the user of \"%1\" written back reads otherwise").arg(value));
}

void list(const QString& value, const QString& allowed)
{
    const QStringList read = CameraValueText::list(value, allowed);
    const QRegularExpression only(QStringLiteral("^[%1]*$").arg(allowed));
    for (const QString& element : read) {
        if (!only.match(element).hasMatch() || element.contains(QLatin1Char(',')))
            fail(QStringLiteral("\"%1\" gives the element \"%2\"").arg(value, element));
    }
    const QString joined = read.join(QLatin1Char(','));
    if (CameraValueText::list(joined, allowed) != read)
        fail(QStringLiteral("the list of \"%1\" written back reads otherwise").arg(value));
    if (tq::PatchValue::refusedAt(joined, QStringLiteral(":")) >= 0)
        fail(QStringLiteral("the list of \"%1\" cannot be written into a patch").arg(value));
}

void timeServers(const QString& value)
{
    const QStringList servers = tq::SessionConfigurator::getParcerForcedStringList(value);
    if (tq::SessionConfigurator::getParcerForcedStringList(servers.join(QLatin1Char(' '))) != servers)
        fail(QStringLiteral("the time servers of \"%1\" written back read otherwise").arg(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = QString::fromUtf8(orvanefuzz::bytes(data, size)).split(QLatin1Char('\n'));
    server(lines.value(0));
    sipAddress(lines.value(1));
    list(lines.value(2), QStringLiteral("0-9,\\-"));
    list(lines.value(3), QStringLiteral("0-9,\\-*"));
    timeServers(lines.value(4));
    const int period = CameraValueText::exportPeriod(lines.value(5), lines.value(6));
    if (period < -1 || period > 3)
        fail(QStringLiteral("an export selection of %1").arg(period));
    return 0;
}
