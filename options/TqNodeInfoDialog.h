#pragma once

#include "TqTypes.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace Ui {
class TqNodeInfoDialog;
}

namespace tq {
class INodeConfigSession;
class IRecordingDiskSession;
} // namespace tq

// The read-only information dialog of one camera: model, firmware, factory
// address, image size, control mode and bandwidth class; connection state,
// address and host name; recording mode, audio and target; the armed event
// sensors; and the notification actions. It reads the device store, the
// camera's configuration and recording-disk sessions and the settings, and
// writes none of them.
//
// At most one dialog is open per camera (showDialog raises the open one).
// It is not modal and deletes itself when closed. "Reload" asks the window
// to read the camera again (retrieveNode); when the window learns that the
// camera's data changed it calls updateAll, which refills that camera's
// dialog. A refresh rewrites the labels it has sources for and leaves the
// others as they were.
class TqNodeInfoDialog : public QDialog
{
    Q_OBJECT
public:
    // The camera's open dialog, raised; otherwise a new one, shown. The
    // sessions, parent and flags are used only for a new dialog.
    static TqNodeInfoDialog* showDialog(const tq::NodeID& id, boost::shared_ptr<tq::INodeConfigSession> session,
                                        boost::shared_ptr<tq::IRecordingDiskSession> disk, QWidget* parent,
                                        Qt::WindowFlags flags = Qt::WindowFlags());
    static bool isOpen(const tq::NodeID& id);
    // Every open dialog refills itself when it shows the camera.
    static void updateAll(const tq::NodeID& id);

    // The address as the dialog shows it: the host, with ":port" when the
    // port is not the default of the protocol (443 with SSL, else 80),
    // " (SSL)" with SSL, and a second line "(host:port)" for a second
    // address.
    static QString formatAddress(const QString& host, int port, bool ssl, const QString& secondHost,
                                 int secondPort);

    TqNodeInfoDialog(const tq::NodeID& id, boost::shared_ptr<tq::INodeConfigSession> session,
                     boost::shared_ptr<tq::IRecordingDiskSession> disk, QWidget* parent,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqNodeInfoDialog() override;

    tq::NodeID node() const;
    // Fills the labels from the camera's sources; another camera's id
    // changes nothing.
    void updateNode(const tq::NodeID& id);

signals:
    void retrieveNode(const tq::NodeID& id, bool enable);

public slots:
    // The certificate dialog of the program's signing store.
    void showCertDialog();
    void retrieveNode();

private:
    void fillEntry();
    void fillRecording();
    void fillEvents();
    void fillNotifications();
    void fillRecordingTarget();

    // The open dialogs in the order they were made; not owned.
    static QList<TqNodeInfoDialog*> s_dialogs;

    Ui::TqNodeInfoDialog* m_ui;
    tq::NodeID m_id;
    boost::shared_ptr<tq::INodeConfigSession> m_session;
    boost::shared_ptr<tq::IRecordingDiskSession> m_disk;
};
