#pragma once

#include "TqTypes.h"

#include <QIcon>
#include <QModelIndexList>
#include <QTreeView>

class QAction;

namespace tq {

// A tree view over a tq::NodesModel (usually through a tq::NodesProxyModel)
// that works in cameras: the selected rows in view order, the cameras
// selected, selecting cameras by id. Its context menu offers "Add
// Camera...", "Edit Camera..." (one camera selected), "Remove Camera(s)",
// "Configure Network" (for the selected cameras whose network must be
// configured first) and "Authenticate..." (one camera: its login, stored
// in the device store, which the owner saves on loginEntered); the first
// four are left to the owner through the signals. A double click renames
// the camera in place.
//
// Object names of the menu's actions: "addCameraAction", "editCameraAction",
// "removeCamerasAction", "configureNetworkAction", "authenticateAction".
class NodesTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit NodesTreeView(QWidget* parent = nullptr);
    ~NodesTreeView() override;

    // A value the libraries' callers set; kept as it is.
    int option;

    // The selected rows (column 0), top to bottom as shown.
    QModelIndexList selectedRows() const;
    NodeIDList selectedNodes() const;
    // Selects the rows of the cameras (others are deselected); cameras not
    // shown are passed over.
    void selectNodes(const NodeIDList& ids);
    // The row of a camera as shown, invalid when it is not shown.
    QModelIndex indexOf(const NodeID& id) const;

    static QIcon stateIcon(int state);
    static QString stateText(int state);
    // Display texts of a camera's control mode (tq::ENodeControl) and
    // bandwidth class (tq::ENodeBandwidth); "-" for a value outside them.
    static QString nodeControl(int mode);
    static QString nodeBandwidth(int bandwidth);

    void setModel(QAbstractItemModel* model) override;

signals:
    void addService();
    void editService(const tq::NodeID& id);
    void removeServices(const tq::NodeIDList& ids);
    void configureNetworks(const tq::NodeIDList& ids);
    // "Authenticate..." took a login the user typed into the device store.
    void loginEntered(const tq::NodeID& id);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void updateActions();
    void editSelected();
    void removeSelected();
    void configureSelected();
    void authenticateSelected();

private:
    NodeIDList selectedInState(int state) const;
    QAction* addMenuAction(const char* objectName, const QString& text, void (NodesTreeView::*slot)());

    QAction* m_add;
    QAction* m_edit;
    QAction* m_remove;
    QAction* m_configure;
    QAction* m_authenticate;
};

} // namespace tq
