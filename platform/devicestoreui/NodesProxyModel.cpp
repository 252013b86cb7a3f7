/*
 * Decides which rows of a NodesModel are shown and in what order. Hidden ids are checked first and
 * win over any pattern match; the pattern is then tried on the text columns in use. Sorting works
 * on whatever the sort role delivers, with natural name order for texts and Qt's own comparison
 * for the rest.
 */
#include "devicestoreui/NodesProxyModel.h"

#include "basis/NameOrder.h"
#include "devicestoreui/NodesModel.h"

namespace tq {

NodesProxyModel::NodesProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

NodesProxyModel::~NodesProxyModel() = default;

void NodesProxyModel::setFilterNodes(const NodeIDList& hidden)
{
    m_hidden = hidden;
    // Qt keeps its earlier filter results, so a changed list has no effect until the rows are
    // tested again.
    invalidateFilter();
}

NodeIDList NodesProxyModel::filterNodes() const
{
    return m_hidden;
}

bool NodesProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // The state column's sort key is a number, which Qt's comparison orders correctly; name order
    // applies only when both sides are texts.
    if (a.type() != QVariant::String || b.type() != QVariant::String)
        return QSortFilterProxyModel::lessThan(left, right);
    return NameOrder::compare(a.toString(), b.toString()) < 0;
}

bool NodesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* nodes = qobject_cast<const NodesModel*>(sourceModel());
    if (!nodes)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    if (m_hidden.contains(nodes->nodeID(nodes->index(sourceRow, 0, sourceParent))))
        return false;
    const QRegExp pattern = filterRegExp();
    if (pattern.isEmpty())
        return true;
    // The loop starts at eColumnName to leave out the state column, which has no display text. A
    // column that was not added gives -1 and is not searched, so a row never matches on text the
    // user cannot see.
    for (int columnId = NodesModel::eColumnName; columnId <= NodesModel::eColumnFirmware; ++columnId) {
        const int column = nodes->columnIndex(columnId);
        if (column < 0)
            continue;
        const QString text = nodes->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        if (text.contains(pattern))
            return true;
    }
    return false;
}

} // namespace tq
