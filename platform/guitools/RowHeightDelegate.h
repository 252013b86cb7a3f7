#pragma once

#include <QStyledItemDelegate>

namespace tq {

// An item delegate that gives every row of a list or tree view the same
// height (icons and text of differing sizes otherwise make rows uneven).
class RowHeightDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RowHeightDelegate(int rowHeight, QObject* parent = nullptr);
    ~RowHeightDelegate() override;

    int rowHeight() const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_rowHeight;
};

} // namespace tq
