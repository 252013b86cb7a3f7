#pragma once

#include "basis/TqTypes.h"

#include <QDialog>
#include <QString>

#include <boost/shared_ptr.hpp>

class QLabel;

namespace tq {
class INodeConfigSession;
class IRecordingDiskSession;
} // namespace tq

// The information dialog of one camera: its name, model, firmware,
// address and state as the device store holds them. At most one dialog is
// open per camera; it is not modal and is deleted when closed.
//
// Refresh asks the window to read the camera again (retrieveNode); when
// what the device store holds of a camera changed, updateAll refills the
// dialogs that show it.
class TqNodeInfoDialog : public QDialog
{
    Q_OBJECT
public:
    // Raises the camera's open dialog, or makes and shows a new one; the
    // sessions are the window's of that camera (they may be empty).
    static TqNodeInfoDialog* showDialog(const tq::NodeID& id,
                                        const boost::shared_ptr<tq::INodeConfigSession>& session,
                                        const boost::shared_ptr<tq::IRecordingDiskSession>& disk, QWidget* parent,
                                        Qt::WindowFlags flags = Qt::WindowFlags());
    // Every open dialog of the camera fills itself again.
    static void updateAll(const tq::NodeID& id);
    static bool isOpen(const tq::NodeID& id);

    ~TqNodeInfoDialog() override;

    tq::NodeID node() const;

signals:
    void retrieveNode(const tq::NodeID& id, bool enable);

private slots:
    void refresh();

private:
    TqNodeInfoDialog(const tq::NodeID& id, QWidget* parent, Qt::WindowFlags flags);
    void fill();
    static QString stateText(int state);

    tq::NodeID m_id;
    QLabel* m_name;
    QLabel* m_model;
    QLabel* m_firmware;
    QLabel* m_address;
    QLabel* m_state;
};
