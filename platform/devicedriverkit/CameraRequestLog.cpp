/*
 * Turns each finished camera request into one line of text and sends it out through
 * requestLogged(). Both public entry points end in add(), and a request's path goes through
 * maskedPath() first. No line is stored, so one emitted while no slot is connected is lost.
 */
#include "devicedriverkit/CameraRequestLog.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace tq {

CameraRequestLog* CameraRequestLog::instance()
{
    static CameraRequestLog* log = new CameraRequestLog;
    return log;
}

CameraRequestLog::CameraRequestLog()
    : QObject(nullptr)
{
}

void CameraRequestLog::addRequest(const NodeID& camera, const QString& path, int status)
{
    add(camera, maskedPath(path), status > 0 ? QString::number(status) : tr("no answer"));
}

void CameraRequestLog::addPatch(const NodeID& camera, int flags, int lineCount, bool taken)
{
    add(camera, tr("configuration patch, flags 0x%1, %2 lines").arg(flags, 0, 16).arg(lineCount),
        taken ? tr("taken") : tr("refused"));
}

QString CameraRequestLog::maskedPath(const QString& path)
{
    const int mark = path.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return path;
    // The pattern is searched anywhere in the percent-decoded name, whatever its case, so
    // "userPwd" and "%70wd" match as well. Only the value is replaced: "/a?user=x&pwd=y" becomes
    // "/a?user=x&pwd=***".
    static const QRegularExpression secret(QStringLiteral("pass|pwd|secret|key|auth|token"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList parts = path.mid(mark + 1).split(QLatin1Char('&'));
    for (QString& part : parts) {
        // The first '=' ends the name, so a value with further '=' signs is masked whole. A part
        // without '=' has no value and stays as it is.
        const int equals = part.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? part : part.left(equals);
        if (equals >= 0 && secret.match(QUrl::fromPercentEncoding(name.toUtf8())).hasMatch())
            part = name + QStringLiteral("=***");
    }
    return path.left(mark + 1) + parts.join(QLatin1Char('&'));
}

void CameraRequestLog::add(const NodeID& camera, const QString& what, const QString& status)
{
    emit requestLogged(QStringLiteral("%1  %2  %3").arg(camera, what, status));
}

} // namespace tq
