/*
 * Records requests as text in m_calls and contacts no server. Setting the parent, both kinds of
 * check and the camera versions each append one entry, and calls() returns them in order. Only an
 * interactive query puts up a message box, which belongs to the parent window set at that moment.
 */
#include "updateagent/UpdateAgent.h"

#include "LogQt.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tq {

UpdateAgent::UpdateAgent(const QString& applicationName, const VersionNumber& version, const QString& serverAddress,
                         QWidget* parent)
    : m_applicationName(applicationName)
    , m_version(version)
    , m_serverAddress(serverAddress)
    , m_parent(parent)
{
}

UpdateAgent::~UpdateAgent() = default;

void UpdateAgent::setParent(QWidget* parent)
{
    m_parent = parent;
    m_calls.append(QStringLiteral("setParent(%1)").arg(parent ? QStringLiteral("window") : QStringLiteral("null")));
}

QWidget* UpdateAgent::parent() const
{
    // The QPointer turns null when the window is destroyed elsewhere, so neither this nor a later
    // message box meets a dangling pointer.
    return m_parent;
}

void UpdateAgent::doInitialCheck(int delayMs)
{
    m_calls.append(QStringLiteral("doInitialCheck(%1)").arg(delayMs));
    TQ_LOG(1) << L"tq::UpdateAgent::doInitialCheck - " << delayMs << L" ms; no update server is contacted";
}

void UpdateAgent::queryForUpdate(Qt::WindowFlags flags, bool interactive)
{
    m_calls.append(QStringLiteral("queryForUpdate(%1)").arg(interactive ? QStringLiteral("true") : QStringLiteral("false")));
    TQ_LOG(1) << L"tq::UpdateAgent::queryForUpdate - no update server is contacted";
    // A background query ends here, already recorded and logged.
    if (!interactive)
        return;
    auto* box = new QMessageBox(QMessageBox::Information, m_applicationName,
                                QCoreApplication::translate("tq::UpdateAgent", "Checking for software updates is not available in this version of %1.")
                                    .arg(m_applicationName),
                                QMessageBox::Ok, m_parent, flags);
    box->setObjectName(QStringLiteral("updateMessage"));
    // show() returns at once, so the box has to outlive this function; it deletes itself once
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With a parent, only that window and its ancestors are blocked; without one there is no
    // window to tie the box to, so the whole application is.
    box->setWindowModality(m_parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->show();
}

void UpdateAgent::setCurrentCameraVersions(const QList<QPair<QString, tq::VersionNumber>>& versions)
{
    QStringList parts;
    // Entries keep the list's order, and an empty list is recorded as
    // "setCurrentCameraVersions()".
    for (const auto& entry : versions)
        parts.append(entry.first + QLatin1Char('=') + entry.second.toString());
    m_calls.append(QStringLiteral("setCurrentCameraVersions(%1)").arg(parts.join(QLatin1Char(','))));
}

QString UpdateAgent::applicationName() const
{
    return m_applicationName;
}

VersionNumber UpdateAgent::version() const
{
    return m_version;
}

QString UpdateAgent::serverAddress() const
{
    return m_serverAddress;
}

QStringList UpdateAgent::calls() const
{
    return m_calls;
}

} // namespace tq
