/*
 * Keeps the width Qt computes for an item and replaces only its height with one fixed at
 * construction, where values below 1 become 1.
 */
#include "guitools/RowHeightDelegate.h"

namespace tq {

RowHeightDelegate::RowHeightDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rowHeight(qMax(1, rowHeight))
{
}

RowHeightDelegate::~RowHeightDelegate() = default;

int RowHeightDelegate::rowHeight() const
{
    return m_rowHeight;
}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_rowHeight);
    return size;
}

} // namespace tq
