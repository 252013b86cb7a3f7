/*
 * Presents a camera view as a table model. The model keeps just two lists, the camera ids in row
 * order and the column ids in display order; every text, icon and state is fetched from NodeDB
 * when a cell is asked for. The view's signals keep the id list in step, and each change to either
 * list is wrapped in the begin/end calls that attached views and proxies depend on. Edits travel
 * the other way: setData() writes the name to the store, and the cell is announced as changed only
 * when the view reports the update back through nodeUpdated().
 */
#include "devicestoreui/NodesModel.h"

#include "devicestore/NodeDB.h"
#include "devicestoreui/EditNodeDialog.h"

namespace tq {

NodesModel::NodesModel(const NodeViewPtr& nodes, const NodeViewPtr& second, const NodeViewPtr& third,
                       QObject* parent, int option)
    : QAbstractTableModel(parent)
    , m_nodes(nodes)
    , m_second(second)
    , m_third(third)
{
    Q_UNUSED(option);
    // Without a view the model stays valid but has no rows, and nothing is connected.
    if (!m_nodes)
        return;
    m_ids = m_nodes->nodeIdList();
    // The view tells its changes inside the call that made them, so the
    // rows are always those of the view.
    connect(m_nodes.get(), &NodeView::nodeAdded, this, &NodesModel::nodeAdded);
    connect(m_nodes.get(), &NodeView::nodeRemoved, this, &NodesModel::nodeRemoved);
    connect(m_nodes.get(), &NodeView::nodeUpdated, this, &NodesModel::nodeUpdated);
}

NodesModel::~NodesModel() = default;

bool NodesModel::addColumn(int columnId)
{
    // The range check works because the column ids run without gaps from eColumnState (1) to
    // eColumnFirmware (5). Each id may appear once, which keeps columnIndex() and columnId()
    // inverses of each other.
    if (columnId < eColumnState || columnId > eColumnFirmware || m_columns.contains(columnId))
        return false;
    // The new column goes at the end, so its first and last position both equal the current count:
    // with two columns shown, the third is inserted at position 2.
    beginInsertColumns(QModelIndex(), m_columns.size(), m_columns.size());
    m_columns.append(columnId);
    endInsertColumns();
    return true;
}

int NodesModel::columnIndex(int columnId) const
{
    return m_columns.indexOf(columnId);
}

int NodesModel::columnId(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : -1;
}

NodeID NodesModel::nodeID(const QModelIndex& index) const
{
    // An index of another model, such as a proxy on top of this one, gives an empty id, because
    // its row number may mean a different camera here. Map it to the source first, or read
    // kNodeIdRole from it.
    if (!index.isValid() || index.model() != this || index.row() >= m_ids.size())
        return NodeID();
    return m_ids.at(index.row());
}

int NodesModel::row(const NodeID& id) const
{
    return m_ids.indexOf(id);
}

int NodesModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell as well; a table has none, so only the invalid root
    // parent has rows.
    return parent.isValid() ? 0 : m_ids.size();
}

int NodesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QString NodesModel::text(const NodeID& id, int columnId) const
{
    const NodePtr node = NodeDB::getDB()->node(id);
    switch (columnId) {
    case eColumnState:
        return EditNodeDialog::stateText(node ? node->state() : eNodeStateUnknown);
    case eColumnName:
        // The id stands in for a missing name, so the name cell does not go blank when the store
        // has no entry or an unnamed one.
        return node && !node->name().isEmpty() ? node->name() : id;
    case eColumnAddress:
        return node ? node->hostAddress() : QString();
    case eColumnModel:
        return node ? node->model() : QString();
    case eColumnFirmware:
        return node ? node->firmwareVersion() : QString();
    default:
        return QString();
    }
}

QVariant NodesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size() || index.column() >= m_columns.size())
        return QVariant();
    const NodeID& id = m_ids.at(index.row());
    const int column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column == eColumnState ? QVariant() : QVariant(text(id, column));
    case Qt::DecorationRole:
        if (column == eColumnState) {
            const NodePtr node = NodeDB::getDB()->node(id);
            return EditNodeDialog::stateIcon(node ? node->state() : eNodeStateUnknown);
        }
        return QVariant();
    case Qt::ToolTipRole:
        return column == eColumnState ? QVariant(text(id, column)) : QVariant();
    case kSortRole:
        // States go out as numbers and other columns as lower-case text. NodesProxyModel tells the
        // two apart by the variant's type. The proxy's sort role must be set to kSortRole for this
        // to be used, since Qt sorts by the display role by default and the state column has no
        // value there.
        if (column == eColumnState) {
            const NodePtr node = NodeDB::getDB()->node(id);
            return node ? node->state() : int(eNodeStateUnknown);
        }
        return text(id, column).toLower();
    case kNodeIdRole:
        return id;
    default:
        return QVariant();
    }
}

bool NodesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index is refused here too: its column is -1, for which columnId() returns -1,
    // never eColumnName.
    if (role != Qt::EditRole || columnId(index.column()) != eColumnName || index.row() >= m_ids.size())
        return false;
    const QString name = value.toString().trimmed();
    if (name.isEmpty())
        return false;
    NodeDB* db = NodeDB::getDB();
    // A null result means the store has no entry to change, so the edit is refused. Otherwise
    // endUpdateNode() must follow the change to complete the update.
    const NodePtr node = db->beginUpdateNode(m_ids.at(index.row()), -1);
    if (!node)
        return false;
    node->setName(name);
    db->endUpdateNode(node);
    return true;
}

Qt::ItemFlags NodesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only a camera with a store entry offers its name for editing, in line with setData(), which
    // could not write it otherwise.
    if (index.isValid() && columnId(index.column()) == eColumnName && NodeDB::getDB()->node(nodeID(index)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant NodesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (columnId(section)) {
    case eColumnName:
        return tr("Name");
    case eColumnAddress:
        return tr("Address");
    case eColumnModel:
        return tr("Model");
    case eColumnFirmware:
        return tr("Firmware");
    default:
        return QString();
    }
}

void NodesModel::nodeAdded(const NodeID& id, int index)
{
    // The position is clamped so the insert cannot go out of range: with three rows, -1 becomes 0
    // and 7 becomes 3.
    const int at = qBound(0, index, m_ids.size());
    beginInsertRows(QModelIndex(), at, at);
    m_ids.insert(at, id);
    endInsertRows();
}

void NodesModel::nodeRemoved(const NodeID& id, int index)
{
    // The reported position is used only if it really holds this id; otherwise the id is searched
    // for. An unknown id returns before beginRemoveRows(), which must never be called without a
    // row to remove.
    int at = index >= 0 && index < m_ids.size() && m_ids.at(index) == id ? index : m_ids.indexOf(id);
    if (at < 0)
        return;
    beginRemoveRows(QModelIndex(), at, at);
    m_ids.removeAt(at);
    endRemoveRows();
}

void NodesModel::nodeUpdated(const NodeID& id, int index)
{
    Q_UNUSED(index);
    const int at = m_ids.indexOf(id);
    // The whole row is announced, as one update can touch several columns. With no columns there
    // is no last cell to name, so nothing is emitted.
    if (at >= 0 && !m_columns.isEmpty())
        emit dataChanged(this->index(at, 0), this->index(at, m_columns.size() - 1));
}

} // namespace tq
