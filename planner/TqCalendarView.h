#pragma once

#include "planner/TqCalendarConfig.h"

#include <QAbstractItemView>
#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QSet>

class QGraphicsItem;
class QMenu;

namespace Ui {
class CalendarWeeklyWidget;
}

namespace tq {

class TqCalendarGraphicsView;
class TqCalendarModel;
class TqCalendarScene;

// Shows the rows of the calendar model as one week: every ordinary row is
// a range item, the complement row (the rest of the week) is the look of
// the sheet itself; below it the weekday boxes and time edits show and
// edit the one selected range. The view never changes its items itself:
// user actions become model calls or signals, and the model's
// notifications reshape the items.
class TqCalendarView : public QAbstractItemView
{
    Q_OBJECT
public:
    // How edits reach the model: through the controls below the sheet while
    // the pointer is outside it, through the items while it is over it.
    enum EditingMode { eEditingNone = 0, eEditingControls = 1, eEditingGraphics = 2 };

    TqCalendarView(TqCalendarModel* model, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqCalendarView() override;

    void setCurrentNode(const QString& nodeId);
    QString currentNode() const;
    void rebuildItems();
    void setEditingEnabled(bool on);
    QPersistentModelIndex getIndexOfCurrentItem() const;

    virtual void showContextMenu(QGraphicsItem* item, const QPoint& screenPos);
    virtual QSet<QString> iconList(const QModelIndex& index) const;
    void refreshIcons();

    // From the grid and the range items.
    void itemToCreate(const TqCalendarConfig& config);
    void itemToChange(QGraphicsItem* item, const TqCalendarConfig& config, int flags);
    void removeRangeItem(QGraphicsItem* item);

    // The nearest item in a direction (1 above, 2 right, 3 below, 4 left);
    // null when none.
    QGraphicsItem* findNeighbourItem(QGraphicsItem* item, int direction) const;
    QGraphicsItem* itemForIndex(const QModelIndex& index) const;
    QPersistentModelIndex indexForItem(const QGraphicsItem* item) const;

    int editingMode() const;
    TqCalendarScene* calendarScene() const;
    TqCalendarGraphicsView* graphicsView() const;
    Ui::CalendarWeeklyWidget* form() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void createItem(const tq::TqCalendarConfig& config);
    void changeItem(const QModelIndex& index, const tq::TqCalendarConfig& config);
    void removeItem(const QModelIndex& index);
    void itemImpact();
    void changedDirtiness(bool dirty);

public slots:
    void removeSelectedRanges();
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    virtual void itemActivated(const QModelIndex& index);
    void commitDateTimeControlData();
    void selectionCurrentlyChanged(QList<QGraphicsItem*> items);
    void enableDateTimeControlEditing();
    void enableGraphicsEditing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    Ui::CalendarWeeklyWidget* m_form;
    TqCalendarScene* m_scene;
    TqCalendarModel* m_model;
    TqCalendarGraphicsView* m_graphicsView;
    QMap<QPersistentModelIndex, QGraphicsItem*> m_itemMap;
    int m_editingMode;
    QMenu* m_contextMenu;
    QString m_nodeId;
    Qt::WindowFlags m_flags;

private:
    void setupDateTimeControls();
    void changeRow(const QModelIndex& index);
    void showComplement(const QModelIndex& index);
    void activateItem(QGraphicsItem* item);
    void limitControlsToNeighbours(const QModelIndex& index);
    void showDateTimeOfRange(const TqCalendarTime& start, const TqCalendarTime& end);
    void clearDateTimeControls();
    void resetTimeLimits();
    void blockControlSignals(bool block);
    TqCalendarTime timeOfRole(const QModelIndex& index, int role) const;
};

} // namespace tq
