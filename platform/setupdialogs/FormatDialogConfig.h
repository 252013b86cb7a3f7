#pragma once

#include "TqTypes.h"
#include "interfaces/IFormattingControlSession.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

#include <boost/shared_ptr.hpp>

class QLabel;

namespace tqgui {

// Asks whether the memory cards of the cameras are to be formatted, and
// on "Format" starts formatting each camera's card through its formatting
// session; the formatting window (FormattingProgress) then shows how far
// each card is. A camera without a ready formatting session is named and
// left out; when none is left, "Format" is disabled.
class FormatDialogConfig : public QDialog
{
    Q_OBJECT
public:
    typedef QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> Sessions;

    // mediaType 0: the memory card; target: the storage the camera names
    // for it (empty: the session's own choice).
    FormatDialogConfig(const QStringList& cameras, const Sessions& sessions, int mediaType, const QString& target,
                       QWidget* parent, Qt::WindowFlags flags);

    // The cameras whose formatting started on accept.
    QStringList startedCameras() const;

public slots:
    void accept() override;

private:
    QStringList m_cameras;
    Sessions m_sessions;
    QString m_target;
    QStringList m_started;
};

} // namespace tqgui
