/*
 * Lets the user edit layouts: create, rename and delete them, add cameras as elements, and move,
 * resize, arrange or remove these. The methods work on the current layout, which the base class
 * keeps, while the grid settings and the drag state are held here. A drag runs through
 * elementMouseEvent() from press to release, with m_dragged naming its element in between. The
 * menu is rebuilt from this state and its actions end in the same methods. Edits to layouts and
 * elements are announced with layoutChanged(), changed grid settings with gridChanged().
 */
#include "layoutengine/LayoutEditor.h"

#include "layoutengine/LayoutElement.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "devicestore/NodeDB.h"
#include "devicelink/DeviceDirectory.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace tq {

namespace {
const QSize kNewElementSize(320, 240);
const QSize kMinElementSize(16, 12);
// Side, in pixels, of the square in an element's bottom right corner where a press resizes instead
// of moving.
const int kResizeCorner = 12;
const int kMessageTimeout = 3000;
} // namespace

LayoutEditor::LayoutEditor(const NodeViewPtr& view, QWidget* parent)
    : LayoutViewer(parent)
    , m_view(view)
    , m_editable(false)
    , m_showDragHint(false)
    , m_showGrid(true)
    , m_adjustToGrid(false)
    , m_gridSize(64, 48)
    , m_gridColor(223, 223, 223)
    , m_editorMenu(nullptr)
    , m_dragged(nullptr)
    , m_resizing(false)
    , m_moved(false)
{
}

LayoutEditor::~LayoutEditor() = default;

NodeViewPtr LayoutEditor::nodeView() const
{
    return m_view;
}

void LayoutEditor::setEditable(bool editable)
{
    m_editable = editable;
    // While the editor is not editable the release goes to LayoutViewer and would not end the
    // drag, so it ends here.
    m_dragged = nullptr;
    update();
}

bool LayoutEditor::isEditable() const
{
    return m_editable;
}

void LayoutEditor::setShowDragHint(bool show)
{
    m_showDragHint = show;
    update();
}

bool LayoutEditor::showDragHint() const
{
    return m_showDragHint;
}

void LayoutEditor::setShowGrid(bool show)
{
    if (m_showGrid == show)
        return;
    m_showGrid = show;
    update();
    emit gridChanged();
}

bool LayoutEditor::showGrid() const
{
    return m_showGrid;
}

void LayoutEditor::setAdjustToGrid(bool adjust)
{
    if (m_adjustToGrid == adjust)
        return;
    // Needs no repaint: snapping only affects later mouse moves.
    m_adjustToGrid = adjust;
    emit gridChanged();
}

bool LayoutEditor::adjustToGrid() const
{
    return m_adjustToGrid;
}

void LayoutEditor::setGridSize(const QSize& size)
{
    // A grid finer than 4 pixels is no help and costs much drawing.
    const QSize sane = size.expandedTo(QSize(4, 4)).boundedTo(QSize(1000, 1000));
    // The limited size is compared, so asking for 2 x 2 on a 4 x 4 grid changes nothing. The size
    // must stay above 0, as snapped() divides by it and paintEvent() steps by it.
    if (m_gridSize == sane)
        return;
    m_gridSize = sane;
    update();
    emit gridChanged();
}

QSize LayoutEditor::gridSize() const
{
    return m_gridSize;
}

void LayoutEditor::setGridColor(const QColor& color)
{
    if (!color.isValid() || m_gridColor == color)
        return;
    m_gridColor = color;
    update();
    emit gridChanged();
}

QColor LayoutEditor::gridColor() const
{
    return m_gridColor;
}

void LayoutEditor::removeLayouts()
{
    // Cleared first, as it may point to an element of the layouts that go.
    m_dragged = nullptr;
    clearLayouts();
}

QString LayoutEditor::uniqueLayoutName() const
{
    // With 2 layouts the first try is "Layout 3"; if that name is taken, the number goes up until
    // one is free.
    for (int i = layoutList().size() + 1;; ++i) {
        const QString name = tr("Layout %1").arg(i);
        if (!findLayout(name))
            return name;
    }
}

bool LayoutEditor::validNewName(const QString& name)
{
    // Trimming only serves the test for blank names; the length counts outer blanks too, and the
    // menu trims what the user types.
    if (name.trimmed().isEmpty() || name.size() > kMaxNameLength) {
        emit showMessage(tr("A layout needs a name of 1 to %1 characters.").arg(kMaxNameLength), kMessageTimeout);
        return false;
    }
    if (findLayout(name)) {
        emit showMessage(tr("There is a layout named \"%1\" already.").arg(name), kMessageTimeout);
        return false;
    }
    return true;
}

LayoutView* LayoutEditor::newLayout(const QString& name)
{
    // An empty name, also one the user cleared in the menu's dialog, gets a generated name instead
    // of a refusal.
    const QString chosen = name.isEmpty() ? uniqueLayoutName() : name;
    if (!validNewName(chosen))
        return nullptr;
    LayoutView* view = createLayout(chosen);
    setCurrentLayout(view);
    emit layoutChanged();
    return view;
}

bool LayoutEditor::renameLayout(const QString& name, const QString& newName)
{
    LayoutView* view = findLayout(name);
    // An unchanged name is turned away before validNewName(), which would find the layout itself
    // and report a duplicate.
    if (!view || name == newName || !validNewName(newName))
        return false;
    view->setName(newName);
    if (view == currentLayout())
        emit layoutSwitched(newName);
    emit layoutChanged();
    return true;
}

bool LayoutEditor::deleteLayout(const QString& name)
{
    LayoutView* view = findLayout(name);
    if (!view)
        return false;
    // Has to be settled before the view is deleted.
    const bool shown = view == currentLayout();
    LayoutEngine::deleteLayout(view);
    if (shown)
        setCurrentLayout(layoutList().isEmpty() ? nullptr : layoutList().first());
    emit layoutChanged();
    return true;
}

QString LayoutEditor::nodeName(const NodeID& id) const
{
    // A node without a name counts as not found; the last resort is the bare id.
    const NodePtr node = NodeDB::getDB()->node(id);
    if (node && !node->name().isEmpty())
        return node->name();
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(id);
    return camera ? camera->name : id;
}

QRect LayoutEditor::freePlace(const QSize& size) const
{
    const LayoutView* view = currentLayout();
    // Cells of the wanted size are tried row by row. For 320 x 240 in a width of 1000 there are 3
    // columns, so i = 4 is column 1, row 1, at (320, 240). An editor narrower than 640 counts as
    // 640 wide. The width of size must not be 0.
    const int columns = qMax(1, qMax(width(), 640) / size.width());
    for (int i = 0; i < kMaxElements; ++i) {
        const QRect place(QPoint((i % columns) * size.width(), (i / columns) * size.height()), size);
        bool taken = false;
        for (LayoutElement* element : view ? view->elements() : QList<LayoutElement*>()) {
            if (!view->isHidden(element) && element->sizeRect().intersects(place)) {
                taken = true;
                break;
            }
        }
        if (!taken)
            return place;
    }
    // One element can cover several cells, so all cells tried may be taken; the new one then lies
    // over others at the top left.
    return QRect(QPoint(0, 0), size);
}

VideoElement* LayoutEditor::addNodeElement(const NodeID& id)
{
    if (!DeviceFacts::isValidId(id)) {
        TQ_LOG(2) << L"LayoutEditor::addNodeElement - not a camera id";
        return nullptr;
    }
    if (!currentLayout() && !newLayout())
        return nullptr;
    if (currentLayout()->count() >= kMaxElements) {
        emit showMessage(tr("A layout holds at most %1 elements.").arg(kMaxElements), kMessageTimeout);
        return nullptr;
    }
    VideoElement* element = new VideoElement(nullptr, false, true, false, NodeWidget::eViewLive, QColor(Qt::black));
    // The place is sought before addElement(), or the new element could itself count as taking a
    // cell.
    element->setSizeRect(freePlace(kNewElementSize));
    element->setService(id, NodeWidget::eViewLive);
    element->setAcceptDrops(true);
    adoptElement(element);
    addElement(element, currentLayout()->name());
    element->startViewing(true, false);
    setFocusElement(element);
    emit layoutChanged();
    return element;
}

void LayoutEditor::removeFocusedElements()
{
    const QList<LayoutElement*> focused = focusedElements();
    if (focused.isEmpty())
        return;
    // The dragged element may be among those removed next.
    m_dragged = nullptr;
    removeElements(focused, true);
    emit layoutChanged();
}

QRect LayoutEditor::visibleArea() const
{
    // Inside a scroll area the editor may be larger than what shows of it
    // (a layout that was larger before): the elements are to fit what the
    // user sees, with no scroll bar once they do.
    QWidget* viewport = parentWidget();
    auto* scrollArea = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!scrollArea || scrollArea->viewport() != viewport)
        return rect();
    // Unlike the viewport's size, this includes the room that scroll bars take up at present.
    return QRect(QPoint(0, 0), scrollArea->contentsRect().size());
}

bool LayoutEditor::arrangeElements()
{
    const LayoutView* view = currentLayout();
    if (!view)
        return false;
    QList<LayoutElement*> shown;
    for (LayoutElement* element : view->elements()) {
        if (!view->isHidden(element))
            shown.append(element);
    }
    QList<QRect> rects;
    // Rectangles are applied only after success, so a failure leaves the elements where they were.
    if (!autoArrange(shown, visibleArea(), rects, Qt::AlignCenter, 4, 4, 4, 4, 4, 4, QSize(4, 3)))
        return false;
    for (int i = 0; i < shown.size(); ++i)
        shown.at(i)->setSizeRect(rects.at(i));
    emit layoutChanged();
    return true;
}

QMenu* LayoutEditor::editorMenu()
{
    if (!m_editorMenu) {
        m_editorMenu = new QMenu(tr("&Layout"), this);
        m_editorMenu->setObjectName(QStringLiteral("editorMenu"));
        connect(m_editorMenu, &QMenu::aboutToShow, this, &LayoutEditor::rebuildEditorMenu);
    }
    // Filled here so that the menu is complete for the caller at once; aboutToShow fills it again
    // so that cameras, check marks and enabled entries are up to date.
    rebuildEditorMenu();
    return m_editorMenu;
}

void LayoutEditor::rebuildEditorMenu()
{
    if (!m_editorMenu)
        return;
    QMenu* menu = m_editorMenu;
    menu->clear();
    // The sub-menus of the last build go as well (clear keeps them).
    qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));

    QAction* action = menu->addAction(tr("&New Layout..."));
    action->setObjectName(QStringLiteral("newLayout"));
    connect(action, &QAction::triggered, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("New Layout"), tr("Name of the new layout:"),
                                                   QLineEdit::Normal, uniqueLayoutName(), &ok);
        if (ok)
            newLayout(name.trimmed());
    });
    action = menu->addAction(tr("&Rename Layout..."));
    action->setObjectName(QStringLiteral("renameLayout"));
    action->setEnabled(currentLayout() != nullptr);
    connect(action, &QAction::triggered, this, [this] {
        // The entry was enabled when the menu was built; the layout may have gone since.
        if (!currentLayout())
            return;
        // The name is kept across the dialog, not the view: other code can run in the dialog's
        // event loop, and renameLayout() looks the name up afresh.
        const QString old = currentLayout()->name();
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Rename Layout"), tr("New name of the layout:"),
                                                   QLineEdit::Normal, old, &ok);
        if (ok)
            renameLayout(old, name.trimmed());
    });
    action = menu->addAction(tr("&Delete Layout"));
    action->setObjectName(QStringLiteral("deleteLayout"));
    action->setEnabled(currentLayout() != nullptr);
    connect(action, &QAction::triggered, this, [this] {
        if (!currentLayout())
            return;
        const QString name = currentLayout()->name();
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Delete Layout"), tr("Delete the layout \"%1\" with all its elements?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            deleteLayout(name);
    });
    menu->addSeparator();

    QMenu* cameras = menu->addMenu(tr("Add &Camera"));
    cameras->setObjectName(QStringLiteral("addCamera"));
    const NodeIDList ids = m_view ? m_view->nodeIdList() : NodeIDList();
    for (const NodeID& id : ids) {
        QString text = nodeName(id);
        // A single & would mark a shortcut letter, so "Gate & Yard" is passed as "Gate && Yard".
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* camera = cameras->addAction(text);
        camera->setObjectName(QStringLiteral("camera:") + id);
        connect(camera, &QAction::triggered, this, [this, id] { addNodeElement(id); });
    }
    cameras->setEnabled(!ids.isEmpty());
    action = menu->addAction(tr("Re&move Elements"));
    action->setObjectName(QStringLiteral("removeElements"));
    action->setEnabled(!focusedElements().isEmpty());
    connect(action, &QAction::triggered, this, &LayoutEditor::removeFocusedElements);
    action = menu->addAction(tr("&Arrange Elements"));
    action->setObjectName(QStringLiteral("arrangeElements"));
    action->setEnabled(currentLayout() && currentLayout()->count() > 0);
    connect(action, &QAction::triggered, this, &LayoutEditor::arrangeElements);
    menu->addSeparator();

    action = menu->addAction(tr("Show &Grid"));
    action->setObjectName(QStringLiteral("showGrid"));
    action->setCheckable(true);
    // Set before connecting, so that building the menu does not call the setter.
    action->setChecked(m_showGrid);
    connect(action, &QAction::toggled, this, &LayoutEditor::setShowGrid);
    action = menu->addAction(tr("Ad&just to Grid"));
    action->setObjectName(QStringLiteral("adjustToGrid"));
    action->setCheckable(true);
    action->setChecked(m_adjustToGrid);
    connect(action, &QAction::toggled, this, &LayoutEditor::setAdjustToGrid);
    QMenu* sizes = menu->addMenu(tr("Grid &Size"));
    sizes->setObjectName(QStringLiteral("gridSize"));
    QActionGroup* group = new QActionGroup(sizes);
    for (const QSize& size : { QSize(16, 12), QSize(32, 24), QSize(64, 48), QSize(128, 96) }) {
        QAction* entry = sizes->addAction(tr("%1 x %2").arg(size.width()).arg(size.height()));
        entry->setObjectName(QStringLiteral("grid:%1x%2").arg(size.width()).arg(size.height()));
        entry->setCheckable(true);
        entry->setChecked(size == m_gridSize);
        // The group lets only one size be checked; a grid size outside these four leaves all
        // unchecked.
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, size] { setGridSize(size); });
    }
    menu->addSeparator();
    fillLayoutsMenu(menu);
}

QPoint LayoutEditor::snapped(const QPoint& point) const
{
    if (!m_adjustToGrid)
        return point;
    const int w = m_gridSize.width();
    const int h = m_gridSize.height();
    // Adding half a cell rounds to the nearest grid line: with a width of 64, x = 100 gives 132 /
    // 64 = 2, so 128, and x = 90 gives 64.
    return QPoint(((point.x() + w / 2) / w) * w, ((point.y() + h / 2) / h) * h);
}

bool LayoutEditor::elementMouseEvent(LayoutElement* element, QMouseEvent* event)
{
    if (!m_editable)
        return LayoutViewer::elementMouseEvent(element, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return true;
        setFocusElement(element, event->modifiers() & Qt::ControlModifier);
        // Without the keyboard focus, keyPressEvent() would not get the Delete key.
        setFocus(Qt::MouseFocusReason);
        m_dragged = element;
        // Global, because positions relative to the element shift as it moves under the mouse.
        m_dragStart = event->globalPos();
        m_dragRect = element->sizeRect();
        // On an element of 320 x 240 a press resizes from x = 308 and y = 228 on.
        m_resizing = event->pos().x() >= m_dragRect.width() - kResizeCorner
            && event->pos().y() >= m_dragRect.height() - kResizeCorner;
        m_moved = false;
        return true;
    case QEvent::MouseMove: {
        if (m_dragged != element || !(event->buttons() & Qt::LeftButton))
            return true;
        // Measured from the press, not from the last move, so that rounding to the grid does not
        // add up.
        const QPoint delta = event->globalPos() - m_dragStart;
        QRect r = m_dragRect;
        if (m_resizing) {
            // bottomRight() is the last pixel inside, so 1 is added to snap the edge itself and
            // taken off again. An element at x = 0, 320 wide and pulled by 40, has its edge at
            // 360; a grid of 64 makes that 384, the new width.
            QPoint corner = snapped(m_dragRect.bottomRight() + QPoint(1, 1) + delta);
            r.setBottomRight(corner - QPoint(1, 1));
            // Pulling the corner past the top left would make the size negative; this holds it at
            // the minimum, even off the grid.
            r.setSize(r.size().expandedTo(kMinElementSize));
        } else {
            const QPoint topLeft = snapped(m_dragRect.topLeft() + delta);
            // Stops at the left and top edges; to the right and below there is no limit.
            r.moveTopLeft(QPoint(qMax(0, topLeft.x()), qMax(0, topLeft.y())));
        }
        if (r != element->sizeRect()) {
            element->setSizeRect(r);
            m_moved = true;
            emit showMessage(tr("%1, %2 - %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()), 0);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragged == element) {
            m_dragged = nullptr;
            emit clearMessage();
            // A plain click moves nothing and so does not count as a change.
            if (m_moved)
                emit layoutChanged();
        }
        return true;
    default:
        return true;
    }
}

void LayoutEditor::paintEvent(QPaintEvent* event)
{
    LayoutViewer::paintEvent(event);
    if (!m_editable)
        return;
    QPainter painter(this);
    if (m_showGrid) {
        painter.setPen(m_gridColor);
        // Lines stand at the multiples that snapped() rounds to, leaving out the one at 0.
        for (int x = m_gridSize.width(); x < width(); x += m_gridSize.width())
            painter.drawLine(x, 0, x, height());
        for (int y = m_gridSize.height(); y < height(); y += m_gridSize.height())
            painter.drawLine(0, y, width(), y);
    }
    if (m_showDragHint && (!currentLayout() || currentLayout()->count() == 0)) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Add cameras with \"Add Camera\" in the Layout menu, then drag them into place."));
    }
}

void LayoutEditor::keyPressEvent(QKeyEvent* event)
{
    // With no element focused, these keys go to the base class like others.
    if (m_editable && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        && !focusedElements().isEmpty()) {
        removeFocusedElements();
        event->accept();
        return;
    }
    LayoutViewer::keyPressEvent(event);
}

} // namespace tq
