#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QString>

namespace tq {

// The requests the program made to its cameras, one line each as they are
// answered, for the connections dialog (tq::ConnectionsDialog, which puts
// the time in front): camera, path and status. A line never holds a secret: a configuration
// patch is told only by its flags and line count, and the values of query
// parameters that name a password, a key or an authorisation are masked.
// Requests carry no headers here, so no Authorization header can show.
// GUI thread only.
class CameraRequestLog : public QObject
{
    Q_OBJECT
public:
    static CameraRequestLog* instance();

    // A request to the camera's path and the status it was answered with
    // (0 when the camera did not answer).
    void addRequest(const NodeID& camera, const QString& path, int status);
    // A configuration patch of lineCount lines, taken or refused.
    void addPatch(const NodeID& camera, int flags, int lineCount, bool taken);

    // The path as a line shows it: secret query values masked.
    static QString maskedPath(const QString& path);

signals:
    void requestLogged(const QString& line);

private:
    CameraRequestLog();
    void add(const NodeID& camera, const QString& what, const QString& status);
};

} // namespace tq
