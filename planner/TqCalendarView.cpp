/*
 * Keeps the rows of a calendar model and the items of a graphics scene in step. m_itemMap ties a
 * row's index in column 1 to its item, with the scene's grid standing for the complement row.
 * Edits from range items, weekday boxes and time edits are written to the model, whose signals
 * come back through rowsInserted, dataChanged and rowsAboutToBeRemoved to build, reshape or drop
 * items. The boxes and edits serve the one selected range; their signals must be blocked while
 * code fills them, or the values would be written back as if the user had entered them.
 */
#include "planner/TqCalendarView.h"

#include "LogQt.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "ui_CalendarWeeklyWidget.h"

#include <QMenu>
#include <QStandardItemModel>

namespace tq {

namespace {
const QRectF kSceneRect(0, 0, 600, 450);
// QTime has no 24:00, so the last second of the day stands for its end.
const QTime kEndOfDay(23, 59, 59);
const QTime kMidnight(0, 0, 0);

// Enables or disables the weekday entries first .. last of a box.
void enableWeekdays(QComboBox* box, int first, int last, bool enabled)
{
    // The enabled state of a single entry lives in its QStandardItem, so a box with another kind
    // of model is left as it is.
    auto* items = qobject_cast<QStandardItemModel*>(box->model());
    if (!items)
        return;
    // An empty span is allowed: a range ending on day 7 asks for 8 to 7, and no entry changes.
    for (int day = first; day <= last; ++day) {
        const int row = box->findData(day, Qt::UserRole);
        if (row >= 0 && items->item(row))
            items->item(row)->setEnabled(enabled);
    }
}
} // namespace

TqCalendarView::TqCalendarView(TqCalendarModel* model, QWidget* parent, Qt::WindowFlags flags)
    : QAbstractItemView(parent), m_form(new Ui::CalendarWeeklyWidget), m_scene(nullptr), m_model(model),
      m_graphicsView(nullptr), m_editingMode(eEditingNone), m_contextMenu(nullptr), m_flags(flags)
{
    m_scene = new TqCalendarScene(this, kSceneRect, this);
    m_graphicsView = new TqCalendarGraphicsView(m_scene, this);
    m_form->setupUi(this);
    m_form->widgetLayout->addWidget(m_graphicsView);
    m_graphicsView->setFrameStyle(0);
    m_graphicsView->setFrameShape(QFrame::NoFrame);
    setFrameStyle(0);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setForegroundRole(QPalette::Window);
    setupDateTimeControls();
    m_graphicsView->fitInView(kSceneRect, Qt::IgnoreAspectRatio);
    // From here model() and m_model are the same object. Rows are looked up through m_model and
    // written through model(), so the two must not part.
    setModel(model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Connected only after the controls were set up, so that filling them does not call
    // commitDateTimeControlData.
    connect(m_scene, &TqCalendarScene::selectionDidChange, this, &TqCalendarView::selectionCurrentlyChanged);
    connect(m_form->comboBoxFrom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TqCalendarView::commitDateTimeControlData);
    connect(m_form->comboBoxTo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TqCalendarView::commitDateTimeControlData);
    connect(m_form->timeEditFrom, &QTimeEdit::timeChanged, this, &TqCalendarView::commitDateTimeControlData);
    connect(m_form->timeEditTo, &QTimeEdit::timeChanged, this, &TqCalendarView::commitDateTimeControlData);
    // Where the pointer is decides the editing mode, and itemToChange accepts proposals only in
    // graphics mode.
    connect(m_graphicsView, &TqCalendarGraphicsView::mouseEntered, this, &TqCalendarView::enableGraphicsEditing);
    connect(m_graphicsView, &TqCalendarGraphicsView::mouseLeaved, this,
            &TqCalendarView::enableDateTimeControlEditing);
}

TqCalendarView::~TqCalendarView()
{
    // The scene goes first, so that no item outlives it waiting for the
    // view's children to be deleted.
    disconnect(m_scene, nullptr, this, nullptr);
    delete m_scene;
    // This frees only the struct of pointers; the widgets it names are children of the view and go
    // with it.
    delete m_form;
}

void TqCalendarView::setupDateTimeControls()
{
    const QStringList names = weekdayLongNames();
    for (QComboBox* box : { m_form->comboBoxFrom, m_form->comboBoxTo }) {
        // Each box gets a model of its own, because limitControlsToNeighbours disables different
        // days in From and To.
        box->setModel(new QStandardItemModel(this));
        box->clear();
        // The day number is kept as user data, by which entries are found later. Day 1 takes
        // names.at(0), so the list needs seven names.
        for (int day = 1; day <= 7; ++day)
            box->addItem(QIcon(), names.at(day - 1), day);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        box->setEnabled(false);
    }
    const QString format = timeHMFormatString();
    for (QTimeEdit* edit : { m_form->timeEditFrom, m_form->timeEditTo }) {
        edit->setDisplayFormat(format);
        edit->setEnabled(false);
    }
}

void TqCalendarView::setCurrentNode(const QString& nodeId)
{
    m_nodeId = nodeId;
    rebuildItems();
}

QString TqCalendarView::currentNode() const
{
    return m_nodeId;
}

// The map is emptied before the scene is reset, so that it does not refer to items of the old
// state, and rowsInserted then fills it by the same path as new rows.
void TqCalendarView::rebuildItems()
{
    m_itemMap.clear();
    m_scene->reset();
    if (m_model)
        rowsInserted(QModelIndex(), 1, m_model->rowCount(QModelIndex()));
}

void TqCalendarView::setEditingEnabled(bool on)
{
    if (m_scene->grid())
        m_scene->grid()->setDisabledLook(!on);
    m_graphicsView->setEnabled(on);
    setWindowOpacity(on ? 1 : 0.1);
    m_graphicsView->setWindowOpacity(on ? 1 : 0.1);
    update();
}

// One selected item yields its own index, none yields the complement's, and several yield an
// invalid index, so callers must test the result.
QPersistentModelIndex TqCalendarView::getIndexOfCurrentItem() const
{
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        TQ_LOG(1) << L"TqCalendarView::getIndexOfCurrentItem() -> complement range selected!";
        return indexForItem(m_scene->grid());
    }
    if (selected.size() > 1) {
        TQ_LOG(1) << L"TqCalendarView::getIndexOfCurrentItem() -> more than one selected!";
        return QPersistentModelIndex();
    }
    return indexForItem(selected.first());
}

void TqCalendarView::showContextMenu(QGraphicsItem*, const QPoint& screenPos)
{
    if (!m_contextMenu) {
        TQ_LOG(3) << L"TqCalendarView::showContextMenu () -> context menu not created!";
        return;
    }
    m_contextMenu->exec(screenPos);
    update();
}

QSet<QString> TqCalendarView::iconList(const QModelIndex& index) const
{
    return m_model ? m_model->getIconList(index) : QSet<QString>();
}

void TqCalendarView::refreshIcons()
{
    for (auto it = m_itemMap.constBegin(); it != m_itemMap.constEnd(); ++it) {
        if (!it.value() || it.value()->type() == TqCalendarSheetItem::Type)
            continue;
        // The complement's item is the grid, which gets its icons in showComplement and must not
        // be cast to a range item.
        if (it.key().data(TqCalendarModel::eRoleItemType).toInt() == eCalendarItemComplement)
            continue;
        // The static casts shift the pointer, because a range item has QAbstractItemDelegate as
        // its first base and QGraphicsItem lies further in the object.
        static_cast<TqCalendarItem*>(static_cast<TqCalendarTimeRangeItem*>(it.value()))->setItemData(iconList(it.key()));
    }
}

// No item is made here; it appears once the row has been added to the model and rowsInserted runs.
void TqCalendarView::itemToCreate(const TqCalendarConfig& config)
{
    TQ_LOG(1) << L"TqCalendarView::itemToCreate() -> " << L" " << config.toString();
    emit createItem(config);
    emit changedDirtiness(true);
}

void TqCalendarView::itemToChange(QGraphicsItem* item, const TqCalendarConfig& config, int flags)
{
    if (m_editingMode != eEditingGraphics) {
        TQ_LOG(1) << L"TqCalendarView::itemToChange() -> signal not fired as graphicsControls are disabled!";
        return;
    }
    const QPersistentModelIndex index = indexForItem(item);
    // A move keeps the length stored in the model and takes only the start from config; a resize
    // takes both ends from it.
    if (flags == TqCalendarTimeRangeItem::eMoved) {
        // Both old times are read before the first setData, since that write replaces the start.
        const TqCalendarTime oldStart = timeOfRole(index, TqCalendarModel::eRoleStart);
        TqCalendarTime oldEnd = timeOfRole(index, TqCalendarModel::eRoleEnd);
        // The last second of a day stands for 24:00: a moved range keeps
        // its length also when it ends with its day.
        if (oldEnd.time() == kEndOfDay)
            oldEnd.setTime(kMidnight);
        // Monday 08:00 to 10:00 moved to Tuesday 09:30 ends Tuesday 11:30. A range from 22:00 to
        // 23:59:59 moved to 20:00 counts its end as 24:00 and ends at 22:00; one from 20:00 to
        // 22:00 moved to 22:00 reaches midnight and is stored as 23:59:59.
        TqCalendarTime newEnd = oldEnd - (oldStart - config.start());
        if (newEnd.time() == kMidnight)
            newEnd.setTime(kEndOfDay);
        model()->setData(index, QVariant::fromValue(config.start()), TqCalendarModel::eRoleStart);
        model()->setData(index, QVariant::fromValue(newEnd), TqCalendarModel::eRoleEnd);
    } else {
        model()->setData(index, QVariant::fromValue(config.start()), TqCalendarModel::eRoleStart);
        model()->setData(index, QVariant::fromValue(config.end()), TqCalendarModel::eRoleEnd);
    }
    emit changedDirtiness(true);
}

// Only asks for the removal; the item leaves the map and the scene in rowsAboutToBeRemoved.
void TqCalendarView::removeRangeItem(QGraphicsItem* item)
{
    emit removeItem(indexForItem(item));
    emit changedDirtiness(true);
}

void TqCalendarView::removeSelectedRanges()
{
    // The list is a copy, so it stays complete while removals change the scene's selection, and
    // removed items stay alive until deleteLater takes effect.
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        emit removeItem(indexForItem(item));
        emit changedDirtiness(true);
    }
    emit changedDirtiness(true);
}

void TqCalendarView::enableGraphicsEditing()
{
    m_editingMode = eEditingGraphics;
}

void TqCalendarView::enableDateTimeControlEditing()
{
    m_editingMode = eEditingControls;
}

int TqCalendarView::editingMode() const
{
    return m_editingMode;
}

TqCalendarScene* TqCalendarView::calendarScene() const
{
    return m_scene;
}

TqCalendarGraphicsView* TqCalendarView::graphicsView() const
{
    return m_graphicsView;
}

Ui::CalendarWeeklyWidget* TqCalendarView::form() const
{
    return m_form;
}

// Keys lie in column 1, so an index of another column finds nothing.
QGraphicsItem* TqCalendarView::itemForIndex(const QModelIndex& index) const
{
    return m_itemMap.value(QPersistentModelIndex(index), nullptr);
}

// The map is searched from value to key, so the cost grows with the number of rows; an item
// without a row gives an invalid index.
QPersistentModelIndex TqCalendarView::indexForItem(const QGraphicsItem* item) const
{
    if (!item)
        return QPersistentModelIndex();
    for (auto it = m_itemMap.constBegin(); it != m_itemMap.constEnd(); ++it) {
        if (it.value() == item)
            return it.key();
    }
    return QPersistentModelIndex();
}

// An index that is invalid or holds no time gives a default weekly time, not an error.
TqCalendarTime TqCalendarView::timeOfRole(const QModelIndex& index, int role) const
{
    return index.data(role).value<TqCalendarTime>();
}

void TqCalendarView::showComplement(const QModelIndex& index)
{
    TqCalendarWeeklyGrid* grid = m_scene->grid();
    if (!grid)
        return;
    grid->setItemData(iconList(index));
    grid->setBackground(index.data(Qt::BackgroundRole).value<QColor>());
    grid->update();
}

void TqCalendarView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = m_model->index(row, 1, QModelIndex());
        if (index == QModelIndex())
            return;
        const TqCalendarTime from = timeOfRole(index, TqCalendarModel::eRoleStart);
        const TqCalendarTime to = timeOfRole(index, TqCalendarModel::eRoleEnd);
        const QColor colour = index.data(Qt::BackgroundRole).value<QColor>();
        QGraphicsItem* item = nullptr;
        // The complement gets no rectangle: the existing grid is mapped to its row, which is how
        // an empty selection leads to that row.
        if (index.data(TqCalendarModel::eRoleItemType).toInt() == eCalendarItemComplement) {
            showComplement(index);
            item = m_scene->grid();
        } else {
            item = m_scene->addRangeItem(from, to, colour, iconList(index));
        }
        TQ_LOG(1) << L"TqCalendarView::rowsInserted() -> creating item row " << row << L" from " << from.toString()
                  << L" to " << to.toString();
        // A persistent index follows its row, so the key stays right when rows above are inserted
        // or removed.
        m_itemMap.insert(QPersistentModelIndex(index), item);
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void TqCalendarView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    for (int row = start; row <= end; ++row) {
        // This has to happen while the rows still exist, because the keys are looked up through
        // the model's index.
        const QPersistentModelIndex index(m_model->index(row, 1, QModelIndex()));
        QGraphicsItem* item = m_itemMap.value(index, nullptr);
        if (!item)
            continue;
        TQ_LOG(1) << L"TqCalendarView::rowsAboutToBeRemoved() -> removing item row " << row;
        if (m_itemMap.remove(index) == 0)
            TQ_LOG(3) << L"TqCalendarView::rowsAboutToBeRemoved () -> row " << row << L" not removed!";
        // The complement's grid is only unmapped and stays in the scene.
        if (item->type() == TqCalendarTimeRangeItem::Type) {
            // Out of the scene at once; freed once the event that removed it
            // (maybe its own release) is over, not only with the view.
            m_scene->removeItem(item);
            static_cast<TqCalendarTimeRangeItem*>(item)->deleteLater();
        }
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void TqCalendarView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QVector<int>& roles)
{
    // Changed rows are refreshed whole, whichever columns or roles are named.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        changeRow(m_model->index(row, 1, QModelIndex()));
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TqCalendarView::changeRow(const QModelIndex& index)
{
    const TqCalendarTime from = timeOfRole(index, TqCalendarModel::eRoleStart);
    const TqCalendarTime to = timeOfRole(index, TqCalendarModel::eRoleEnd);
    const QColor colour = index.data(Qt::BackgroundRole).value<QColor>();
    const QPersistentModelIndex key(index);
    if (!m_itemMap.contains(key)) {
        TQ_LOG(3) << L"TqCalendarView::changeItem() -> item does not exist " << index.row();
        return;
    }
    QGraphicsItem* item = m_itemMap.value(key);
    if (!item) {
        TQ_LOG(3) << L"tq::TqCalendarView::changeItem" << L" Item could not be retrieved!";
        return;
    }
    if (index.data(TqCalendarModel::eRoleItemType).toInt() == eCalendarItemComplement) {
        showComplement(index);
        return;
    }
    // A row whose start or end is not set yet keeps its old shape until both are there.
    if (from.time().isNull() || to.time().isNull())
        return;
    m_scene->changeItem(item, from, to, colour, iconList(index));
    // The limits go first: a QTimeEdit forces a value into its range, so times set under the old
    // limits could be altered. The second call also lifts the signal block that the first leaves
    // on.
    limitControlsToNeighbours(index);
    showDateTimeOfRange(from, to);
}

// A single range fills the controls, an empty selection stands for the complement, and several
// items leave the controls disabled.
void TqCalendarView::selectionCurrentlyChanged(QList<QGraphicsItem*> items)
{
    if (items.size() == 1) {
        TQ_LOG(1) << L"TqCalendarView::selectionCurrentlyChanged() -> single item selected!";
        activateItem(items.first());
    } else if (items.isEmpty()) {
        TQ_LOG(1) << L"TqCalendarView::selectionCurrentlyChanged() -> complement selected!";
        clearDateTimeControls();
        activateItem(m_scene->grid());
    } else {
        TQ_LOG(1) << L"TqCalendarView::selectionCurrentlyChanged() -> none selected!";
        clearDateTimeControls();
    }
}

void TqCalendarView::activateItem(QGraphicsItem* item)
{
    if (!item) {
        TQ_LOG(3) << L"TqCalendarView::selectionCurrentlyChanged () -> item could not be retrieved";
        return;
    }
    itemActivated(indexForItem(item));
}

void TqCalendarView::itemActivated(const QModelIndex& index)
{
    // The previous range's limits are dropped first, so that they do not confine the next one.
    resetTimeLimits();
    clearDateTimeControls();
    if (!index.isValid()) {
        TQ_LOG(1) << L"TqCalendarView::itemActivated() -> invalid index";
        return;
    }
    const TqCalendarTime from = timeOfRole(index, TqCalendarModel::eRoleStart);
    const TqCalendarTime to = timeOfRole(index, TqCalendarModel::eRoleEnd);
    TQ_LOG(1) << L"TqCalendarView::itemActivated() -> startTime " << from.toString();
    TQ_LOG(1) << L"TqCalendarView::itemActivated() -> endTime " << to.toString();
    if (index.data(TqCalendarModel::eRoleItemType).toInt() == eCalendarItemComplement) {
        clearDateTimeControls();
        return;
    }
    limitControlsToNeighbours(index);
    showDateTimeOfRange(from, to);
}

QGraphicsItem* TqCalendarView::findNeighbourItem(QGraphicsItem* item, int direction) const
{
    if (!item)
        return nullptr;
    const QRectF b = item->sceneBoundingRect();
    const QRectF s = m_scene->sceneRect();
    QRectF area;
    // Directions run clockwise from the top: 1 above, 2 right, 3 below, 4 left. The area searched
    // is a strip as wide or as high as the item, from its edge to the scene's.
    switch (direction) {
    case 1:
        area = QRectF(QPointF(b.left(), s.top()), QPointF(b.right(), b.top()));
        break;
    case 2:
        area = QRectF(QPointF(b.right(), b.top()), QPointF(s.right(), b.bottom()));
        break;
    case 3:
        area = QRectF(QPointF(b.left(), b.bottom()), QPointF(b.right(), s.bottom()));
        break;
    case 4:
        area = QRectF(QPointF(s.left(), b.top()), QPointF(b.left(), b.bottom()));
        break;
    default:
        return nullptr;
    }
    QGraphicsItem* nearest = nullptr;
    const QList<QGraphicsItem*> found = m_scene->items(area, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem* other : found) {
        if (other == item || other == m_scene->grid() || other->type() != TqCalendarTimeRangeItem::Type)
            continue;
        const QRectF o = other->sceneBoundingRect();
        // The nearest is the one whose facing edge is closest: below an item ending at y 250, a
        // range starting at 300 wins over one starting at 400. The empty rectangle is not
        // compared, as the first candidate is taken without a test.
        const QRectF n = nearest ? nearest->sceneBoundingRect() : QRectF();
        const bool better = !nearest || (direction == 1 && o.bottom() > n.bottom())
            || (direction == 2 && o.left() < n.left()) || (direction == 3 && o.top() < n.top())
            || (direction == 4 && o.right() > n.right());
        if (better)
            nearest = other;
    }
    return nearest;
}

void TqCalendarView::limitControlsToNeighbours(const QModelIndex& index)
{
    QGraphicsItem* item = itemForIndex(index);
    if (!item)
        return;
    const TqCalendarTime ownStart = timeOfRole(index, TqCalendarModel::eRoleStart);
    const TqCalendarTime ownEnd = timeOfRole(index, TqCalendarModel::eRoleEnd);
    QGraphicsItem* above = findNeighbourItem(item, 1);
    QGraphicsItem* below = findNeighbourItem(item, 3);
    // The signals stay blocked on return; both callers run showDateTimeOfRange next, which
    // releases them.
    blockControlSignals(true);

    // For a range from 10:00 to 12:00, with a neighbour above ending at 09:00 and one below
    // starting at 15:00, From may run from 09:00 to 11:59 and To from 10:01 to 15:00. The minute
    // taken off or added keeps the range from becoming empty.
    const QTime fromMinimum = above ? timeOfRole(indexForItem(above), TqCalendarModel::eRoleEnd).time() : kMidnight;
    const QTime fromMaximum = ownEnd.time().isValid() ? ownEnd.time().addSecs(-60) : kEndOfDay;
    m_form->timeEditFrom->setTimeRange(fromMinimum, fromMaximum);
    const QTime toMinimum = ownStart.time().isValid() ? ownStart.time().addSecs(60) : kMidnight;
    const QTime toMaximum = below ? timeOfRole(indexForItem(below), TqCalendarModel::eRoleStart).time() : kEndOfDay;
    m_form->timeEditTo->setTimeRange(toMinimum, toMaximum);

    QGraphicsItem* right = findNeighbourItem(item, 2);
    QGraphicsItem* left = findNeighbourItem(item, 4);
    // Weekday 0 stands for no neighbour and sets no limit.
    const int rightDay = right ? timeOfRole(indexForItem(right), TqCalendarModel::eRoleStart).weekday : 0;
    const int leftDay = left ? timeOfRole(indexForItem(left), TqCalendarModel::eRoleEnd).weekday : 0;
    // All days are enabled first, since the last range may have left some disabled. For a range
    // from day 2 to day 3, with neighbours ending on day 1 and starting on day 5, From keeps 2 and
    // 3, and To keeps 2, 3 and 4.
    for (QComboBox* box : { m_form->comboBoxFrom, m_form->comboBoxTo })
        enableWeekdays(box, 1, 7, true);
    enableWeekdays(m_form->comboBoxFrom, ownEnd.weekday + 1, 7, false);
    enableWeekdays(m_form->comboBoxTo, 1, ownStart.weekday - 1, false);
    for (QComboBox* box : { m_form->comboBoxFrom, m_form->comboBoxTo }) {
        if (leftDay >= 1 && leftDay <= 7)
            enableWeekdays(box, 1, leftDay, false);
        if (rightDay >= 1 && rightDay <= 7)
            enableWeekdays(box, rightDay, 7, false);
    }
}

void TqCalendarView::showDateTimeOfRange(const TqCalendarTime& start, const TqCalendarTime& end)
{
    // Without the block, a setter that changes a value would call commitDateTimeControlData and
    // write half-updated values to the model.
    blockControlSignals(true);
    m_form->comboBoxFrom->setCurrentIndex(m_form->comboBoxFrom->findData(int(start.weekday), Qt::UserRole));
    m_form->comboBoxTo->setCurrentIndex(m_form->comboBoxTo->findData(int(end.weekday), Qt::UserRole));
    m_form->timeEditFrom->setTime(start.time());
    m_form->timeEditTo->setTime(end.time());
    blockControlSignals(false);
    m_form->comboBoxFrom->setEnabled(true);
    m_form->comboBoxTo->setEnabled(true);
    m_form->timeEditFrom->setEnabled(true);
    m_form->timeEditTo->setEnabled(true);
}

void TqCalendarView::clearDateTimeControls()
{
    m_form->timeEditFrom->setTime(QTime());
    m_form->timeEditTo->setTime(QTime());
    m_form->comboBoxFrom->setEnabled(false);
    m_form->comboBoxTo->setEnabled(false);
    m_form->timeEditFrom->setEnabled(false);
    m_form->timeEditTo->setEnabled(false);
}

void TqCalendarView::resetTimeLimits()
{
    // Every item activated on opening comes here; a range set anew makes
    // local times, each of which reads the system's time-zone file.
    if (m_form->timeEditFrom->minimumTime() == kMidnight && m_form->timeEditFrom->maximumTime() == kEndOfDay
        && m_form->timeEditTo->minimumTime() == kMidnight && m_form->timeEditTo->maximumTime() == kEndOfDay)
        return;
    // A new range can adjust the time shown, which must not count as an edit.
    blockControlSignals(true);
    m_form->timeEditFrom->setTimeRange(kMidnight, kEndOfDay);
    m_form->timeEditTo->setTimeRange(kMidnight, kEndOfDay);
    blockControlSignals(false);
}

// Blocks do not nest: one call with false releases all four controls, however many calls blocked
// them.
void TqCalendarView::blockControlSignals(bool block)
{
    m_form->comboBoxFrom->blockSignals(block);
    m_form->comboBoxTo->blockSignals(block);
    m_form->timeEditFrom->blockSignals(block);
    m_form->timeEditTo->blockSignals(block);
}

void TqCalendarView::commitDateTimeControlData()
{
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        TQ_LOG(1) << L"TqCalendarView::commitDateTimeControlData() -> none selected!";
        return;
    }
    if (selected.size() > 1) {
        TQ_LOG(1) << L"TqCalendarView::commitDateTimeControlData() -> more than one selected!";
        return;
    }
    TqCalendarTime start(eCalendarTimeWeekly);
    TqCalendarTime end(eCalendarTimeWeekly);
    // All four controls are read before the first setData, because that write can come back
    // through changeRow, which refills them with the new start and the old end.
    start.weekday = quint16(m_form->comboBoxFrom->currentData(Qt::UserRole).toInt());
    end.weekday = quint16(m_form->comboBoxTo->currentData(Qt::UserRole).toInt());
    start.setTime(m_form->timeEditFrom->time());
    end.setTime(m_form->timeEditTo->time());
    const QPersistentModelIndex index = indexForItem(selected.first());
    model()->setData(index, QVariant::fromValue(start), TqCalendarModel::eRoleStart);
    model()->setData(index, QVariant::fromValue(end), TqCalendarModel::eRoleEnd);
    emit changedDirtiness(true);
}

// The result is in scene coordinates; an index without an item gives the whole scene.
QRect TqCalendarView::visualRect(const QModelIndex& index) const
{
    QGraphicsItem* item = itemForIndex(index);
    if (!item)
        return m_scene->sceneRect().toRect();
    return item->sceneBoundingRect().toRect();
}

void TqCalendarView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (QGraphicsItem* item = itemForIndex(index))
        m_graphicsView->ensureVisible(item, 50, 50);
}

QModelIndex TqCalendarView::indexAt(const QPoint& point) const
{
    return indexForItem(m_graphicsView->itemAt(point));
}

QModelIndex TqCalendarView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

// Scrolling is left to the inner graphics view, so this view reports no offset of its own.
int TqCalendarView::horizontalOffset() const
{
    return 0;
}

int TqCalendarView::verticalOffset() const
{
    return 0;
}

bool TqCalendarView::isIndexHidden(const QModelIndex& index) const
{
    QGraphicsItem* item = itemForIndex(index);
    return !item || !item->isVisible();
}

void TqCalendarView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    TQ_LOG(1) << L"TqCalendarView::setSelection () -> selected rect";
    if (!selectionModel())
        return;
    // The rectangle is taken as scene coordinates. Items without a row are passed over, and the
    // result goes to the selection model, not to the scene's selection.
    const QList<QGraphicsItem*> found = m_scene->items(QRectF(rect), Qt::IntersectsItemShape);
    for (QGraphicsItem* item : found) {
        const QPersistentModelIndex index = indexForItem(item);
        if (index.isValid())
            selectionModel()->select(index, command);
    }
}

QRegion TqCalendarView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QModelIndex& index : selection.indexes()) {
        if (QGraphicsItem* item = itemForIndex(index))
            region += item->sceneBoundingRect().toRect();
    }
    return region.intersected(visibleRegion());
}

void TqCalendarView::resizeEvent(QResizeEvent*)
{
    m_graphicsView->fitScene();
}

} // namespace tq
