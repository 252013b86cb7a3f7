#pragma once

#include "TqTypes.h"

#include <QSortFilterProxyModel>

namespace tq {

// Sorts and filters a tq::NodesModel: the cameras given to setFilterNodes
// are hidden, and the filter pattern (QSortFilterProxyModel's) is matched
// against the name, address, model and firmware columns; a row is shown
// when one of them matches. Texts sort as people sort names
// (tq::NameOrder: "Camera 2" before "Camera 10").
class NodesProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit NodesProxyModel(QObject* parent = nullptr);
    ~NodesProxyModel() override;

    void setFilterNodes(const NodeIDList& hidden);
    NodeIDList filterNodes() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    NodeIDList m_hidden;
};

} // namespace tq
