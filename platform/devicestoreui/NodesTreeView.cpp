/*
 * Shows cameras in a one-level tree with a context menu whose entries follow the selection.
 * Cameras are identified through kNodeIdRole alone, so the view works the same on a NodesModel and
 * on a proxy that sorts or filters it. Selection and model changes lead to updateActions(), which
 * enables the entries; the handlers read the selection again when triggered and emit signals with
 * the ids. Authenticating is the exception, as it runs its dialog here and reports afterwards.
 */
#include "devicestoreui/NodesTreeView.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/EditNodeDialog.h"
#include "devicestoreui/NodesModel.h"

#include <QAction>
#include <QMouseEvent>

#include <algorithm>

namespace tq {

NodesTreeView::NodesTreeView(QWidget* parent)
    : QTreeView(parent)
    , option(0)
    , m_add(nullptr)
    , m_edit(nullptr)
    , m_remove(nullptr)
    , m_configure(nullptr)
    , m_authenticate(nullptr)
{
    setObjectName(QStringLiteral("nodesTreeView"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // Only the edit key starts an editor by itself; a double click is handled in
    // mouseDoubleClickEvent(), which picks the cell to edit.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    // With this policy the menu consists of the widget's own actions, in the order they are added
    // below.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_add = addMenuAction("addCameraAction", tr("Add Camera..."), &NodesTreeView::addService);
    m_edit = addMenuAction("editCameraAction", tr("Edit Camera..."), &NodesTreeView::editSelected);
    m_remove = addMenuAction("removeCamerasAction", tr("Remove Camera(s)"), &NodesTreeView::removeSelected);
    m_configure = addMenuAction("configureNetworkAction", tr("Configure Network"), &NodesTreeView::configureSelected);
    m_authenticate = addMenuAction("authenticateAction", tr("Authenticate..."), &NodesTreeView::authenticateSelected);
    // This has to wait until all the actions exist, since it uses them without null checks.
    updateActions();
}

NodesTreeView::~NodesTreeView() = default;

QAction* NodesTreeView::addMenuAction(const char* objectName, const QString& text, void (NodesTreeView::*slot)())
{
    QAction* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

void NodesTreeView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // QTreeView::setModel() installs a new selection model, so this connection must be made after
    // the base call and again for each model.
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &NodesTreeView::updateActions);
    if (model) {
        // A camera's state changes which entries apply to it.
        connect(model, &QAbstractItemModel::dataChanged, this, &NodesTreeView::updateActions);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &NodesTreeView::updateActions);
    }
    updateActions();
}

QModelIndexList NodesTreeView::selectedRows() const
{
    if (!selectionModel())
        return QModelIndexList();
    // Only rows selected across all their columns count, one index each. Qt promises no order for
    // them, so they are sorted by row and the ids later run from top to bottom.
    QModelIndexList rows = selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

NodeIDList NodesTreeView::selectedNodes() const
{
    NodeIDList ids;
    for (const QModelIndex& row : selectedRows()) {
        const NodeID id = row.data(NodesModel::kNodeIdRole).toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

QModelIndex NodesTreeView::indexOf(const NodeID& id) const
{
    QAbstractItemModel* shown = model();
    // A camera that a proxy filters out has no row here and gives an invalid index, just like an
    // unknown id.
    if (!shown || id.isEmpty())
        return QModelIndex();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex index = shown->index(row, 0);
        if (index.data(NodesModel::kNodeIdRole).toString() == id)
            return index;
    }
    return QModelIndex();
}

void NodesTreeView::selectNodes(const NodeIDList& ids)
{
    if (!selectionModel())
        return;
    QItemSelection selection;
    for (const NodeID& id : ids) {
        const QModelIndex index = indexOf(id);
        if (index.isValid())
            selection.select(index, index);
    }
    // Column 0 of each camera was collected; the Rows flag widens it to the full row, without
    // which selectedRows() would not count it. The old selection is replaced, an empty list clears
    // it, and cameras not shown are skipped.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QIcon NodesTreeView::stateIcon(int state)
{
    return EditNodeDialog::stateIcon(state);
}

QString NodesTreeView::stateText(int state)
{
    return EditNodeDialog::stateText(state);
}

QString NodesTreeView::nodeControl(int mode)
{
    // Modes 0 to 2 have names; any other number, such as -1, shows as a dash.
    switch (mode) {
    case 0:
        return tr("Full Control");
    case 1:
        return tr("Image Mode");
    case 2:
        return tr("Viewer Mode");
    default:
        return QStringLiteral("-");
    }
}

QString NodesTreeView::nodeBandwidth(int bandwidth)
{
    // Values 0 to 3 have names, and anything outside shows as a dash.
    switch (bandwidth) {
    case 0:
        return tr("Slow Remote");
    case 1:
        return tr("Fast Remote");
    case 2:
        return tr("Slow Local");
    case 3:
        return tr("Fast Local");
    default:
        return QStringLiteral("-");
    }
}

NodeIDList NodesTreeView::selectedInState(int state) const
{
    NodeIDList ids;
    for (const NodeID& id : selectedNodes()) {
        const NodePtr node = NodeDB::getDB()->node(id);
        // Cameras without a store entry have no state to compare and are left out.
        if (node && node->state() == state)
            ids.append(id);
    }
    return ids;
}

void NodesTreeView::updateActions()
{
    const NodeIDList selected = selectedNodes();
    m_edit->setEnabled(selected.size() == 1);
    m_remove->setEnabled(!selected.isEmpty());
    // One matching camera is enough to show the entry. With three selected and one of them in this
    // state it appears, and configureSelected() passes on just that one.
    const bool networkToConfigure = !selectedInState(eNodeStateInvalidNetwork).isEmpty();
    m_configure->setVisible(networkToConfigure);
    m_configure->setEnabled(networkToConfigure);
    // The count is tested first because first() must not be called on an empty list. The cast then
    // gives null for a missing entry as well as for a node of another kind, and both disable the
    // entry.
    m_authenticate->setEnabled(selected.size() == 1
                               && boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(selected.first())));
}

void NodesTreeView::editSelected()
{
    const NodeIDList selected = selectedNodes();
    if (selected.size() == 1)
        emit editService(selected.first());
}

void NodesTreeView::removeSelected()
{
    const NodeIDList selected = selectedNodes();
    if (!selected.isEmpty())
        emit removeServices(selected);
}

void NodesTreeView::configureSelected()
{
    const NodeIDList cameras = selectedInState(eNodeStateInvalidNetwork);
    if (!cameras.isEmpty())
        emit configureNetworks(cameras);
}

void NodesTreeView::authenticateSelected()
{
    const NodeIDList selected = selectedNodes();
    if (selected.size() != 1)
        return;
    // The dialog runs its own event loop, during which the selection may change. The local copy of
    // the ids makes sure loginEntered() names the camera the dialog was opened for.
    EditNodeDialog dialog(selected.first(), this, false, EditNodeDialog::eLoginOnly);
    dialog.setObjectName(QStringLiteral("authenticateDialog"));
    if (dialog.exec() == QDialog::Accepted)
        emit loginEntered(selected.first());
}

void NodesTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // Other buttons, and clicks beside the rows, keep Qt's usual behaviour.
    if (event->button() != Qt::LeftButton || !index.isValid() || !model()) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    // Whichever column was clicked, the name is edited.
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QModelIndex cell = model()->index(index.row(), column);
        if (cell.flags() & Qt::ItemIsEditable) {
            // AllEditTriggers forces the editor open, although a double click is not among the
            // triggers set in the constructor.
            edit(cell, QAbstractItemView::AllEditTriggers, event);
            return;
        }
    }
    // No cell of the row can be edited, as happens with NodesModel when the store has no entry for
    // the camera, so the click gets the default handling.
    QTreeView::mouseDoubleClickEvent(event);
}

} // namespace tq
