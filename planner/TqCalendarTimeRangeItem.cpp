/*
 * Draws a time range and turns mouse drags on it into proposals for a new range. A press records
 * which edges were grabbed and where, each move builds a rectangle from that, and commitGeometry
 * snaps it through the sheet, drops it if it would overlap another range, and hands the rest to
 * the view. The item does not reshape itself here: its rectangle stays as it is until the view
 * passes on the changed model row. A release with no width or height left asks the view to remove
 * the range.
 */
#include "planner/TqCalendarTimeRangeItem.h"

#include "LogQt.h"
#include "planner/TqCalendarSheetItem.h"
#include "planner/TqCalendarView.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QIcon>
#include <QPixmap>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace tq {

namespace {
constexpr int kNearest = 5;

QBrush diagonal(const QColor& at0, const QColor& at1)
{
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, at0);
    gradient.setColorAt(1, at1);
    return QBrush(gradient);
}

// Margin within which the pointer grabs an edge: small rectangles get a
// margin wider than themselves (a 16-bit wrap) and grab an edge anywhere.
quint16 edgeMargin(qreal extent)
{
    // An extent of 40 gives 5, 8 gives 3, and 2 or 3 give 0. An extent of 0 or 1 gives -1, which
    // becomes 65535, so a range squeezed flat can still be pulled open.
    const int n = int(extent);
    return quint16(qMin(5, n / 2 - 1));
}
} // namespace

TqCalendarTimeRangeItem::TqCalendarTimeRangeItem(TqCalendarSheetItem* sheet, TqCalendarView* view,
                                                 const QRectF& rect, QGraphicsItem* parent)
    : QAbstractItemDelegate(view), TqCalendarItem(view, rect, parent), m_sheet(sheet),
      m_edges(eInside), m_colour(255, 255, 255, 150)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    setFlag(ItemIsSelectable);
    setFlag(ItemIsFocusable);
    setCursor(Qt::OpenHandCursor);
    // The item paints its own frame; without a pen of its own its bounding
    // rectangle is the range itself, so that ranges sharing an edge do not
    // count as overlapping.
    setPen(Qt::NoPen);
}

TqCalendarTimeRangeItem::~TqCalendarTimeRangeItem() = default;

// The view's findNeighbourItem and rowsAboutToBeRemoved tell range items from others by this
// value.
int TqCalendarTimeRangeItem::type() const
{
    return Type;
}

QColor TqCalendarTimeRangeItem::colour() const
{
    return m_colour;
}

void TqCalendarTimeRangeItem::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

TqCalendarSheetItem* TqCalendarTimeRangeItem::sheet() const
{
    return m_sheet;
}

// Each axis is tested by itself, so a corner yields two flags. For a range 40 wide at x 100 the
// margin is 5: x 104 gives eLeft, 136 gives eRight and 120 neither. The else keeps opposite edges
// from being set together, even when a tiny range puts the point near both.
int TqCalendarTimeRangeItem::hitTestEdges(const QPointF& point) const
{
    const QRectF r = rect();
    const quint16 horizontal = edgeMargin(r.width());
    const quint16 vertical = edgeMargin(r.height());
    int edges = eInside;
    if (point.x() - r.x() <= horizontal)
        edges |= eLeft;
    else if (r.x() + r.width() - point.x() <= horizontal)
        edges |= eRight;
    if (point.y() - r.y() <= vertical)
        edges |= eTop;
    else if (r.y() + r.height() - point.y() <= vertical)
        edges |= eBottom;
    return edges;
}

void TqCalendarTimeRangeItem::commitGeometry(const QRectF& proposed)
{
    if (!m_sheet)
        return;
    // The overlap test uses the rectangle made back from the config, because that is the shape the
    // range would get, not the raw one under the pointer.
    TqCalendarConfig config = m_sheet->rectToConfig(proposed, kNearest);
    const QRectF snapped = m_sheet->configToRect(config, kNearest);
    if (overlapsOtherRange(snapped))
        return;
    // Edge and Change number their bits differently, so the flags are translated one by one:
    // eRight is 8, but 8 as a Change means eBottomEdge.
    int flags = 0;
    if (m_edges == eInside) {
        flags = eMoved;
    } else {
        if (m_edges & eTop)
            flags |= eTopEdge;
        else if (m_edges & eBottom)
            flags |= eBottomEdge;
        if (m_edges & eLeft)
            flags |= eLeftEdge;
        else if (m_edges & eRight)
            flags |= eRightEdge;
    }
    m_sheet->snapRange(config);
    if (m_view)
        m_view->itemToChange(this, config, flags);
}

Qt::CursorShape TqCalendarTimeRangeItem::cursorForEdges(int edges)
{
    switch (edges) {
    case eInside:
        return Qt::OpenHandCursor;
    case eLeft:
    case eRight:
        return Qt::SizeHorCursor;
    case eTop:
    case eBottom:
        return Qt::SizeVerCursor;
    case eLeft | eTop:
    case eRight | eBottom:
        return Qt::SizeFDiagCursor;
    case eRight | eTop:
    case eLeft | eBottom:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void TqCalendarTimeRangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    paintItem(painter, option ? option->state : QStyle::State_None);
}

void TqCalendarTimeRangeItem::paintItem(QPainter* painter, QStyle::State state) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The nearly opaque copy serves the selected look and the icon bar; the other two looks keep
    // the colour's own transparency.
    QColor c = m_colour;
    c.setAlpha(240);
    QBrush brush;
    QColor penColour(175, 175, 175);
    if ((state & QStyle::State_Selected) && (state & QStyle::State_HasFocus)
        && (state & (QStyle::State_On | QStyle::State_NoChange))) {
        brush = diagonal(c.lighter(105), c.lighter(175));
        penColour = QColor(255, 255, 255);
    } else if (state & QStyle::State_MouseOver) {
        brush = diagonal(m_colour.lighter(125), m_colour.lighter(150));
    } else {
        brush = diagonal(m_colour.lighter(110), m_colour);
    }
    painter->setBrush(brush);
    painter->setPen(QPen(penColour, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(rect());
    if (!m_icons.isEmpty())
        paintIcons(painter, c);
    painter->restore();
}

void TqCalendarTimeRangeItem::paintIcons(QPainter* painter, const QColor& base) const
{
    const QRectF r = rect();
    // The bar is a twenty-fourth of the sheet's data height less 2, so a height of 432 gives 16.
    // Ranges lower than that or narrower than 15 show no icons.
    const qreal barHeight = m_sheet ? m_sheet->dataRect().height() / 24 - 2 : 0;
    if (r.width() < 15 || r.height() < barHeight)
        return;
    const QRect bar(int(r.x() + 2), int(r.y() + 2), int(r.width() - 4), int(barHeight));
    painter->setPen(Qt::NoPen);
    painter->setBrush(diagonal(base.lighter(120), base.lighter(100)));
    painter->drawRect(bar);

    // Icons in device pixels, so that they keep their size at every zoom.
    const QTransform transform = painter->transform();
    // Kept because the next transform drops the scale, and bar coordinates must then be multiplied
    // by hand: with sx 2, a left edge of 10 is drawn from 20.
    const qreal sx = transform.m11();
    const qreal sy = transform.m22();
    painter->setTransform(QTransform(1, transform.m12(), transform.m21(), 1, transform.dx(), transform.dy()));
    const int size = int(qMin(bar.height() * sy - 2, 15 * sx * sy - 2));
    if (size <= 0)
        return;
    int total = 0;
    for (const QString& path : m_icons)
        total += QIcon(path).pixmap(size, size, QIcon::Normal, QIcon::On).width() + 3;
    const int centre = (bar.left() + bar.right()) / 2;
    // Icons are centred, but do not start left of the bar. Two icons 13 wide make a total of 32,
    // so at a centre of 50 and sx 1 they start at 50 - 16 + 1 = 35.
    qreal x = qMax(bar.left() * sx + 3 + 1, centre * sx - total / 2 + 1);
    const qreal y = (bar.top() + bar.bottom()) / 2 * sy + 1;
    for (const QString& path : m_icons) {
        if (x + 15 + 3 >= bar.right() * sx) {
            // More icons than room: the picture of more says so.
            painter->drawPixmap(int(x), int(y), QPixmap(QStringLiteral(":/orvane/ico_more.png")));
            break;
        }
        const QPixmap pixmap = QIcon(path).pixmap(size, size, QIcon::Normal, QIcon::On);
        painter->drawPixmap(int(x), int(y - pixmap.height() / 2), pixmap);
        x += pixmap.width() + 3;
    }
}

void TqCalendarTimeRangeItem::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A view item's style option carries no state of a graphics item:
    // nothing to paint by.
}

QSize TqCalendarTimeRangeItem::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(int(rect().width()), int(rect().height()));
}

void TqCalendarTimeRangeItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->accept();
    // Clearing first leaves this range as the only selected one, which the view's
    // getIndexOfCurrentItem needs in order to return its index.
    if (scene())
        scene()->clearSelection();
    setSelected(true);
    if (m_view)
        m_view->showContextMenu(this, event->screenPos());
    TQ_LOG(1) << L"TqCalendarTimeRangeItem::contextMenuEvent () -> reached";
}

void TqCalendarTimeRangeItem::dragEnterEvent(QGraphicsSceneDragDropEvent*)
{
    setSelected(true);
}

void TqCalendarTimeRangeItem::dragLeaveEvent(QGraphicsSceneDragDropEvent*)
{
    setSelected(false);
}

void TqCalendarTimeRangeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_sheet && m_sheet->indicator())
        m_sheet->indicator()->hide();
    TqCalendarItem::hoverEnterEvent(event);
}

void TqCalendarTimeRangeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // Only the cursor follows the hover; m_edges changes at press and release, so a drag keeps the
    // edges it began with.
    setCursor(cursorForEdges(hitTestEdges(event->pos())));
    event->accept();
    TqCalendarItem::hoverMoveEvent(event);
}

void TqCalendarTimeRangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The offset keeps the grabbed point under the pointer: pressed 10 right of and 8 below the
    // corner, a move to (110, 58) puts the corner at (100, 50).
    m_pressOffset = event->pos() - rect().topLeft();
    m_edges = hitTestEdges(event->pos());
    if (m_edges == eInside)
        setCursor(Qt::ClosedHandCursor);
    event->accept();
    TqCalendarItem::mousePressEvent(event);
}

void TqCalendarTimeRangeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_proposedRect = rect();
    const QPointF p = event->pos();
    if (m_edges == eInside && m_sheet) {
        m_proposedRect.moveTopLeft(p - m_pressOffset);
        m_proposedRect = m_sheet->clampRect(m_proposedRect);
    } else if (m_sheet) {
        const QRectF area = m_sheet->dataRect();
        const auto clampX = [&area](qreal x) { return qMax(area.left(), qMin(area.right(), x)); };
        const auto clampY = [&area](qreal y) { return qMax(area.top(), qMin(area.bottom(), y)); };
        if (m_edges & eTop)
            m_proposedRect.setTop(clampY(p.y()));
        else if (m_edges & eBottom)
            m_proposedRect.setBottom(clampY(p.y()));
        if (m_edges & eLeft) {
            // Both sides are held inside the data area, not only the dragged one.
            m_proposedRect.setLeft(clampX(p.x()));
            m_proposedRect.setRight(clampX(m_proposedRect.right()));
        } else if (m_edges & eRight) {
            m_proposedRect.setRight(clampX(p.x()));
            m_proposedRect.setLeft(clampX(m_proposedRect.left()));
        }
    }
    commitGeometry(m_proposedRect);
    TqCalendarItem::mouseMoveEvent(event);
}

void TqCalendarTimeRangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_edges == eInside)
        setCursor(Qt::OpenHandCursor);
    m_edges = hitTestEdges(event->pos());
    // The view may take this item out of the scene during the call, but frees it with deleteLater,
    // so the base call below still has a live object.
    if ((rect().height() == 0 || rect().width() == 0) && m_view)
        m_view->removeRangeItem(this);
    TqCalendarItem::mouseReleaseEvent(event);
}

QVariant TqCalendarTimeRangeItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This change is announced before it takes effect, so value holds the new state. The selected
    // range is raised above its neighbours.
    if (change == ItemSelectedChange)
        setZValue(value.toBool() ? 6 : 5);
    return TqCalendarItem::itemChange(change, value);
}

} // namespace tq
