/*
 * Shows a camera view as a flat list and turns the user's clicks into dialogs or into signals for
 * the application. Its rows are never patched: whatever signal arrives from the store or from one
 * of the three views, refresh() clears the tree and builds it again from m_nodes and NodeDB,
 * carrying the selection over by camera id. The buttons act on what selectedNodes() reads from the
 * tree at the time of the click, so the tree itself is the only record of the selection. Adding
 * and editing run modal dialogs here and end in nodesEdited(), while removing and configuring only
 * emit the chosen ids.
 */
#include "devicestoreui/NodeListWidget.h"

#include "devicestore/NodeDB.h"
#include "devicestoreui/AddNodeDialog.h"
#include "devicestoreui/EditNodeDialog.h"
#include "devicestoreui/NetworkProxyDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tq {

NodeListWidget::NodeListWidget(const NodeViewPtr& nodes, const NodeViewPtr& usedNodes, const NodeViewPtr& activeNodes,
                               int option1, int option2, int option3, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
    , m_activeNodes(activeNodes)
    , m_tree(new QTreeWidget(this))
    , m_add(new QPushButton(this))
    , m_edit(new QPushButton(this))
    , m_remove(new QPushButton(this))
    , m_configure(new QPushButton(this))
    , m_proxy(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    Q_UNUSED(option1);
    Q_UNUSED(option2);
    Q_UNUSED(option3);
    setModal(false);
    m_tree->setObjectName(QStringLiteral("nodeTree"));
    m_tree->setColumnCount(eColumnCount);
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows stay in the order of the view's id list, which refresh() relies on when it simply
    // appends.
    m_tree->setSortingEnabled(false);
    m_tree->header()->setStretchLastSection(true);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_edit->setObjectName(QStringLiteral("editButton"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_configure->setObjectName(QStringLiteral("configureButton"));
    m_proxy->setObjectName(QStringLiteral("proxyButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Push buttons inside a QDialog are auto-default, so without this Enter would press Close, and
    // so reject the window, whenever that button had the focus.
    m_close->setAutoDefault(false);

    QHBoxLayout* buttons = new QHBoxLayout;
    for (QPushButton* button : { m_add, m_edit, m_remove, m_configure, m_proxy })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_close);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &NodeListWidget::addNode);
    connect(m_edit, &QPushButton::clicked, this, &NodeListWidget::editNode);
    connect(m_remove, &QPushButton::clicked, this, &NodeListWidget::askRemoveNodes);
    connect(m_configure, &QPushButton::clicked, this, &NodeListWidget::askConfigDialog);
    connect(m_proxy, &QPushButton::clicked, this, &NodeListWidget::editProxy);
    connect(m_close, &QPushButton::clicked, this, &NodeListWidget::reject);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &NodeListWidget::updateButtons);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &NodeListWidget::editNode);

    // The store is watched besides the views because names, addresses and states are read from it.
    // One change may arrive from both sides; the second refresh() then just builds the same rows
    // again.
    NodeDB* db = NodeDB::getDB();
    connect(db, &NodeDB::nodeInserted, this, &NodeListWidget::refresh);
    connect(db, &NodeDB::nodeLost, this, &NodeListWidget::refresh);
    connect(db, &NodeDB::nodeRemoved, this, &NodeListWidget::refresh);
    connect(db, &NodeDB::nodeUpdated, this, &NodeListWidget::refresh);
    watch(m_nodes);
    watch(m_usedNodes);
    watch(m_activeNodes);

    retranslateUi();
    refresh();
}

NodeListWidget::~NodeListWidget() = default;

void NodeListWidget::watch(const NodeViewPtr& view)
{
    // Each of the three views may be null; there is then nothing to connect to.
    if (!view)
        return;
    connect(view.get(), &NodeView::nodeAdded, this, &NodeListWidget::refresh);
    connect(view.get(), &NodeView::nodeRemoved, this, &NodeListWidget::refresh);
    connect(view.get(), &NodeView::nodeUpdated, this, &NodeListWidget::refresh);
}

void NodeListWidget::setActiveNodesView(const NodeViewPtr& view)
{
    // The disconnect drops every connection from that view to this window. If the old active view
    // is also the list of all cameras or of the used ones, its signals are still needed, so it
    // stays connected.
    if (m_activeNodes && m_activeNodes != m_nodes && m_activeNodes != m_usedNodes)
        disconnect(m_activeNodes.get(), nullptr, this, nullptr);
    m_activeNodes = view;
    watch(m_activeNodes);
    refresh();
}

NodeViewPtr NodeListWidget::activeNodesView() const
{
    return m_activeNodes;
}

void NodeListWidget::retranslateUi()
{
    setWindowTitle(tr("Cameras"));
    m_tree->setHeaderLabels({ tr("Name"), tr("Model"), tr("Address"), tr("State"), tr("In use") });
    m_add->setText(tr("Add..."));
    m_edit->setText(tr("Edit..."));
    m_remove->setText(tr("Remove"));
    m_configure->setText(tr("Configure..."));
    m_proxy->setText(tr("Proxy..."));
    m_close->setText(tr("Close"));
    // The state and "Yes" texts in the rows are translated when a row is built, so a language
    // change needs the rows rebuilt, not just the captions.
    refresh();
}

void NodeListWidget::refresh()
{
    // The selected ids must be read before clear(), which deletes the items that hold them. Ids
    // rather than row numbers are kept, because a camera may have moved or gone by the time the
    // rows are rebuilt.
    const NodeIDList selected = selectedNodes();
    m_tree->clear();
    if (m_nodes) {
        for (const NodeID& id : m_nodes->nodeIdList()) {
            QTreeWidgetItem* item = new QTreeWidgetItem(m_tree);
            // The id is stored apart from the shown text, since column 0 normally shows the name,
            // and names need not be unique.
            item->setData(eColumnName, Qt::UserRole, id);
            // The view can list an id for which the store returns no entry. Such a row still
            // appears, with the id as its name, the unknown state, and blank model and address.
            const NodePtr entry = NodeDB::getDB()->node(id);
            // Camera-supplied texts are shown as plain item text only.
            item->setText(eColumnName, entry && !entry->name().isEmpty() ? entry->name() : id);
            if (entry) {
                item->setText(eColumnModel, entry->model());
                QString address = entry->hostAddress();
                // The port is added only to a non-empty address and only when it is set: "host"
                // with port 8080 gives "host:8080", with port 0 just "host", and an empty address
                // stays empty.
                if (!address.isEmpty() && entry->port() != 0)
                    address += QLatin1Char(':') + QString::number(entry->port());
                item->setText(eColumnAddress, address);
                item->setText(eColumnState, EditNodeDialog::stateText(entry->state()));
            } else {
                item->setText(eColumnState, EditNodeDialog::stateText(eNodeStateUnknown));
            }
            const bool inUse = m_usedNodes && m_usedNodes->containsNode(id);
            item->setText(eColumnInUse, inUse ? tr("Yes") : QString());
        }
    }
    // Cameras that are no longer listed drop out of the selection here, as no row carries their
    // id. The buttons are updated afterwards to match what is left.
    selectNodes(selected);
    updateButtons();
}

NodeIDList NodeListWidget::selectedNodes() const
{
    // The ids come back in row order, whatever order the user clicked them in.
    NodeIDList ids;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        if (item->isSelected())
            ids.append(item->data(eColumnName, Qt::UserRole).toString());
    }
    return ids;
}

void NodeListWidget::selectNodes(const NodeIDList& ids)
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        // Rows not in the list are deselected, so this replaces the selection instead of adding to
        // it; an empty list clears it.
        item->setSelected(ids.contains(item->data(eColumnName, Qt::UserRole).toString()));
    }
}

void NodeListWidget::updateButtons()
{
    const int count = selectedNodes().size();
    m_edit->setEnabled(count == 1);
    m_remove->setEnabled(count > 0);
    m_configure->setEnabled(count > 0);
}

void NodeListWidget::addNode()
{
    AddNodeDialog dialog(this, this, QList<int>{ eNodeTypeIPDevice }, false, 17);
    // Cancelling, or accepting without a resulting id, leaves the view untouched and emits
    // nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.nodeID().isEmpty())
        return;
    if (m_nodes)
        m_nodes->addNode(dialog.nodeID());
    // The new camera must have its row before selectNodes() can find it, so the rebuild comes
    // first.
    refresh();
    selectNodes(NodeIDList{ dialog.nodeID() });
    emit nodesEdited();
}

void NodeListWidget::editNode()
{
    const NodeIDList selected = selectedNodes();
    // A double click also lands here and does not go through the Edit button's enabled state, so
    // the count is checked again.
    if (selected.size() != 1)
        return;
    EditNodeDialog dialog(selected.first(), this, false, 147, nullptr);
    if (dialog.exec() == QDialog::Accepted)
        emit nodesEdited();
}

void NodeListWidget::askRemoveNodes()
{
    const NodeIDList selected = selectedNodes();
    // No row is taken out here. It disappears through refresh() once the store or a view reports
    // the removal.
    if (!selected.isEmpty())
        emit removeNodes(selected);
}

void NodeListWidget::askConfigDialog()
{
    const NodeIDList selected = selectedNodes();
    if (!selected.isEmpty())
        emit showConfigDialog(selected);
}

void NodeListWidget::editProxy()
{
    NetworkProxyDialog dialog(this);
    dialog.exec();
}

} // namespace tq
