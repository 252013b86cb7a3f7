#include "planner/TqCalendarSheetItem.h"

#include "LogQt.h"
#include "planner/TqCalendarTimeIndicator.h"
#include "planner/TqCalendarView.h"

#include <QCursor>
#include <QGraphicsScene>

namespace tq {

namespace {
// Room left of the data area for the hour labels and above it for the day
// names; the icon row takes another band of the same height.
constexpr qreal kLabelWidth = 60;
constexpr qreal kLabelHeight = 20;
constexpr qreal kIconBandBottom = 40;
} // namespace

TqCalendarSheetItem::TqCalendarSheetItem(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent)
    : TqCalendarItem(view, rect, parent),
      m_dataRect(kLabelWidth, kLabelHeight, rect.right() - kLabelWidth, rect.height() - kLabelHeight),
      m_fullRect(rect), m_drawState(eDrawNone), m_background(205, 205, 205), m_indicator(new TqCalendarTimeIndicator)
{
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    setCursor(Qt::CrossCursor);
    setFlag(ItemClipsChildrenToShape);
    m_indicator->setFlag(ItemIgnoresTransformations);
}

TqCalendarSheetItem::~TqCalendarSheetItem()
{
    // The indicator lives in the scene beside the sheet, not under it.
    if (m_indicator && !m_indicator->scene())
        delete m_indicator;
}

int TqCalendarSheetItem::type() const
{
    return Type;
}

void TqCalendarSheetItem::setItemData(const QSet<QString>& icons)
{
    TqCalendarItem::setItemData(icons);
    const qreal bottom = m_dataRect.bottom();
    m_dataRect.setTop(kIconBandBottom);
    m_dataRect.setBottom(bottom);
    if (m_view)
        m_view->refreshIcons();
}

QSizeF TqCalendarSheetItem::sheetSizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const QSizeF size = m_dataRect.size();
    if (which == Qt::MinimumSize)
        return size.boundedTo(constraint);
    if (which == Qt::MaximumSize)
        return size.expandedTo(constraint);
    return size;
}

int TqCalendarSheetItem::roundTo(qreal raw, int mode)
{
    // Unset weekdays and null times map far outside the sheet; keep them
    // there without leaving the range of int.
    const qreal value = qBound(qreal(-1e9), raw, qreal(1e9));
    switch (mode) {
    case 0:
    case 1:
        return int(value);
    case 2:
        return qRound(value);
    default:
        TQ_LOG(3) << L"TqCalendarSheetItem::roundTo() -> unspecified rounding mode! ";
        return int(value);
    }
}

QRectF TqCalendarSheetItem::dataRect() const
{
    return m_dataRect;
}

QRectF TqCalendarSheetItem::fullRect() const
{
    return m_fullRect;
}

int TqCalendarSheetItem::drawState() const
{
    return m_drawState;
}

QColor TqCalendarSheetItem::background() const
{
    return m_background;
}

void TqCalendarSheetItem::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

TqCalendarTimeIndicator* TqCalendarSheetItem::indicator() const
{
    return m_indicator;
}

} // namespace tq
