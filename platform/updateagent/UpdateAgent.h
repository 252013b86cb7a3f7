#pragma once

#include "VersionNumber.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tq {

// Asks the maker's server for software updates. This build never contacts
// a server, downloads or runs anything: the agent records what it was asked
// (calls()) and, when the user asks for an update himself, says that the
// check is not available.
class UpdateAgent
{
public:
    UpdateAgent(const QString& applicationName, const VersionNumber& version, const QString& serverAddress,
                QWidget* parent = nullptr);
    ~UpdateAgent();

    // The window that the agent's messages belong to (may be null).
    void setParent(QWidget* parent);
    QWidget* parent() const;

    // The background check some time after the start (milliseconds).
    void doInitialCheck(int delayMs);
    // The user's own check: with interactive set a non-blocking message
    // tells that checking is not available in this build.
    void queryForUpdate(Qt::WindowFlags flags, bool interactive);
    // The firmware versions of the cameras in use.
    void setCurrentCameraVersions(const QList<QPair<QString, tq::VersionNumber>>& versions);

    QString applicationName() const;
    VersionNumber version() const;
    QString serverAddress() const;
    // Every call in order, as "name(arguments)".
    QStringList calls() const;

private:
    UpdateAgent(const UpdateAgent&) = delete;
    UpdateAgent& operator=(const UpdateAgent&) = delete;

    QString m_applicationName;
    VersionNumber m_version;
    QString m_serverAddress;
    QPointer<QWidget> m_parent;
    QStringList m_calls;
};

} // namespace tq
