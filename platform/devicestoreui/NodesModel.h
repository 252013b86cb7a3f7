#pragma once

#include "TqTypes.h"
#include "devicestore/NodeView.h"

#include <QAbstractTableModel>
#include <QVector>

namespace tq {

// The cameras of a camera view as a table, one row per camera in the
// view's order, with the columns the caller adds by id. Rows follow the
// view (cameras added and removed) and the device store (an entry's
// changes). The name column can be edited: the new name goes into the
// store; a name that is blank after trimming is refused and the old one
// kept.
//
// Roles: Qt::DisplayRole the column's text (the state column has none:
// its icon is Qt::DecorationRole and its text the tool tip); kSortRole
// (Qt::UserRole) a key that sorts without regard to case (the state
// column: the state number); kNodeIdRole the camera's id in every column.
class NodesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum EColumn { eColumnState = 1, eColumnName = 2, eColumnAddress = 3, eColumnModel = 4, eColumnFirmware = 5 };
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kNodeIdRole = Qt::UserRole + 1;

    // nodes: the cameras listed; the two further views and the option are
    // accepted as the libraries' callers pass them.
    NodesModel(const NodeViewPtr& nodes, const NodeViewPtr& second, const NodeViewPtr& third, QObject* parent,
               int option);
    ~NodesModel() override;

    // Appends a column (an id of EColumn); false for an unknown id or one
    // already shown.
    bool addColumn(int columnId);
    // The position of a column id, -1 when it is not shown.
    int columnIndex(int columnId) const;
    int columnId(int column) const;
    NodeID nodeID(const QModelIndex& index) const;
    // The row of a camera, -1 when it is not listed.
    int row(const NodeID& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private slots:
    void nodeAdded(const tq::NodeID& id, int index);
    void nodeRemoved(const tq::NodeID& id, int index);
    void nodeUpdated(const tq::NodeID& id, int index);

private:
    QString text(const NodeID& id, int columnId) const;

    NodeViewPtr m_nodes;
    NodeViewPtr m_second;
    NodeViewPtr m_third;
    QVector<int> m_columns;
    NodeIDList m_ids;
};

} // namespace tq
