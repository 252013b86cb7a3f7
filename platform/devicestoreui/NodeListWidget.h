#pragma once

#include "TqTypes.h"
#include "devicestore/NodeView.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tq {

// The camera list window: every camera of the all-cameras view with its
// model, address, state and whether it is in use. The user adds and edits
// cameras here; removing and configuring are asked of the application
// through the signals, and so is the save of a camera added or edited
// (nodesEdited). A window of its own, shown with show(); closing it
// rejects it.
//
// Object names: "nodeTree" (one row per camera, the id in Qt::UserRole of
// column 0), "addButton", "editButton", "removeButton", "configureButton",
// "proxyButton", "closeButton".
class NodeListWidget : public QDialog
{
    Q_OBJECT
public:
    enum EColumn { eColumnName = 0, eColumnModel, eColumnAddress, eColumnState, eColumnInUse, eColumnCount };

    // nodes: all cameras; usedNodes: the cameras in use; activeNodes: the
    // view of the active network environment. The three numbers are
    // accepted as the libraries' callers pass them.
    NodeListWidget(const NodeViewPtr& nodes, const NodeViewPtr& usedNodes, const NodeViewPtr& activeNodes,
                   int option1, int option2, int option3, QWidget* parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~NodeListWidget() override;

    void setActiveNodesView(const NodeViewPtr& view);
    NodeViewPtr activeNodesView() const;
    NodeIDList selectedNodes() const;
    void selectNodes(const NodeIDList& ids);

public slots:
    void retranslateUi();
    void refresh();

signals:
    void removeNodes(const tq::NodeIDList& ids);
    void showConfigDialog(const tq::NodeIDList& ids);
    // A camera was added or its entry changed with OK (a login the user
    // typed among it): the device store is to be saved now, not only at
    // the program's end, so that no crash or kill loses it.
    void nodesEdited();

private slots:
    void addNode();
    void editNode();
    void askRemoveNodes();
    void askConfigDialog();
    void editProxy();
    void updateButtons();

private:
    void watch(const NodeViewPtr& view);

    NodeViewPtr m_nodes;
    NodeViewPtr m_usedNodes;
    NodeViewPtr m_activeNodes;
    QTreeWidget* m_tree;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QPushButton* m_configure;
    QPushButton* m_proxy;
    QPushButton* m_close;
};

} // namespace tq
