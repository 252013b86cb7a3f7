/*
 * Maps between points on the sheet and weekly times, paints the week, and turns a mouse drag into
 * a new range. All mappings scale against m_dataRect: a seventh of its width per weekday, counted
 * from 1, and 1/1440 of its height per minute. A drag moves through m_drawState: the press stores
 * m_anchor, moves reshape the candidate item between the anchor and the pointer, and the release
 * reads the candidate's rectangle back into a config for the view. The candidate is only a preview
 * and is hidden again once the range is handed over.
 */
#include "planner/TqCalendarWeeklyGrid.h"

#include "LogQt.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarView.h"

#include <QDate>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QIcon>
#include <QPixmap>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QtMath>

namespace tq {

namespace {
constexpr int kDays = 7;
constexpr int kMinutesPerDay = 1440;
// Values of the placement argument. placementRounding() tells only kFollowPointer apart, so every
// other value is treated like kNearest.
constexpr int kFollowPointer = 2;
constexpr int kNearest = 5;
const QTime kEndOfDay(23, 59, 59);

// A time of day from minutes since midnight; a whole day or more is the
// last second of the day.
QTime timeOfMinutes(qint64 minutes)
{
    if (minutes / 60 >= 24)
        return kEndOfDay;
    return QTime(int(minutes / 60), int(minutes % 60), 0);
}
} // namespace

// The candidate is created without a parent and belongs to no scene yet; adoptHelpers() adds it
// once the grid itself has one.
TqCalendarWeeklyGrid::TqCalendarWeeklyGrid(TqCalendarView* view, const QRectF& rect, QGraphicsItem* parent)
    : TqCalendarSheetItem(view, rect, parent), m_anchor(eCalendarTimeWeekly),
      m_candidate(new TqCalendarTimeRangeItem(this, view, QRectF(), nullptr))
{
    m_candidate->setZValue(5);
    m_candidate->hide();
}

// Once added to a scene the candidate is owned by that scene, and deleting it here as well would
// take it away from its owner. If the scene has already destroyed it, the QPointer is null.
TqCalendarWeeklyGrid::~TqCalendarWeeklyGrid()
{
    if (m_candidate && !m_candidate->scene())
        delete m_candidate.data();
}

int TqCalendarWeeklyGrid::placementRounding(int placement)
{
    return placement == kFollowPointer ? 1 : 2;
}

// Gives the left edge of a day's column. Day 8 is valid and gives the right edge of the sheet,
// which rangeToRect() uses to close a range on day 7. With left 60 and width 700, day 3 lies at 60
// + 700 * 2 / 7 = 260.
qreal TqCalendarWeeklyGrid::dayToX(int day, int mode) const
{
    // Day 0 (a weekday not set) wraps far to the right, outside the sheet.
    const quint32 column = quint32(day - 1);
    return roundTo(m_dataRect.left() + m_dataRect.width() * qreal(column) / kDays, mode);
}

qreal TqCalendarWeeklyGrid::minuteToY(int hour, int minute, int mode) const
{
    // A null time (hour and minute -1) wraps far below the sheet.
    const quint32 minutes = quint32(60 * hour + minute);
    return roundTo(m_dataRect.top() + m_dataRect.height() * qreal(minutes) / kMinutesPerDay, mode);
}

qreal TqCalendarWeeklyGrid::timeToY(const QTime& time, int mode) const
{
    return minuteToY(time.hour(), time.minute(), mode);
}

int TqCalendarWeeklyGrid::xToDay(qreal x, int mode) const
{
    return roundTo((x - m_dataRect.left()) * kDays / m_dataRect.width(), mode) + 1;
}

QTime TqCalendarWeeklyGrid::yToTime(qreal y, int mode) const
{
    // Points above the sheet count as midnight, since negative minutes would make an invalid
    // QTime. Points below it reach 1440 or more and become the last second of the day.
    const int minutes = roundTo(qMax(qreal(0), y - m_dataRect.top()) * kMinutesPerDay / m_dataRect.height(), mode);
    return timeOfMinutes(minutes);
}

// The time of day is held within the day by yToTime(), but the weekday is not limited to 1 to 7: a
// point beside the sheet can give a day outside the week.
void TqCalendarWeeklyGrid::pointToTime(const QPointF& point, TqCalendarTime& time, int placement) const
{
    const int mode = placementRounding(placement);
    time.weekday = quint16(xToDay(point.x(), mode));
    time.setTime(yToTime(point.y(), mode));
}

QPointF TqCalendarWeeklyGrid::timeToPoint(const TqCalendarTime& time, int placement) const
{
    const int mode = placementRounding(placement);
    return QPointF(dayToX(time.weekday, mode), minuteToY(time.time().hour(), time.time().minute(), mode));
}

bool TqCalendarWeeklyGrid::isEarlierInWeek(const TqCalendarTime& a, const TqCalendarTime& b) const
{
    const qreal xa = dayToX(a.weekday, 2);
    const qreal xb = dayToX(b.weekday, 2);
    if (xb > xa)
        return true;
    if (xb < xa)
        return false;
    return a.time() < b.time();
}

// The later end must take in its whole column, so one is added to whichever weekday comes last.
// Day 2 to day 4 spans the left edge of 2 to the left edge of 5; from day 4 back to day 2 the same
// edges come out swapped and normalized() puts them right. It also swaps top and bottom when the
// end has the earlier time of day, so a drag works in all directions.
QRectF TqCalendarWeeklyGrid::rangeToRect(const TqCalendarTime& start, const TqCalendarTime& end, int placement) const
{
    const int mode = placementRounding(placement);
    qreal left;
    qreal right;
    if (isEarlierInWeek(start, end)) {
        left = dayToX(start.weekday, mode);
        right = dayToX(end.weekday + 1, mode);
    } else {
        left = dayToX(start.weekday + 1, mode);
        right = dayToX(end.weekday, mode);
    }
    const qreal top = minuteToY(start.time().hour(), start.time().minute(), 2);
    const qreal bottom = minuteToY(end.time().hour(), end.time().minute(), 2);
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

QRectF TqCalendarWeeklyGrid::configToRect(const TqCalendarConfig& config, int placement) const
{
    return rangeToRect(config.start(), config.end(), placement);
}

// The inverse of rangeToRect(). A rectangle over days 2 to 4 has its right edge where column 5
// begins, so xToDay() gives 5 and the decrement brings back 4. Without positive width it is the
// left edge that is the closing one. The days are then limited to 1 to 7, while the times come
// straight from the edges and are not snapped here.
TqCalendarConfig TqCalendarWeeklyGrid::rectToConfig(const QRectF& rect, int placement) const
{
    const int mode = placementRounding(placement);
    TqCalendarTime start(eCalendarTimeWeekly);
    TqCalendarTime end(eCalendarTimeWeekly);
    start.setTime(yToTime(rect.top(), 2));
    end.setTime(yToTime(rect.bottom(), 2));
    int first = xToDay(rect.left(), mode);
    int last = xToDay(rect.right(), mode);
    // The closing edge lies on the next column's boundary.
    if (rect.width() > 0)
        --last;
    else
        --first;
    start.weekday = quint16(qBound(1, first, kDays));
    end.weekday = quint16(qBound(1, last, kDays));
    return TqCalendarConfig(start, end, 1);
}

// Moves the rectangle and keeps its size, so a dragged range does not change its length. The
// bottom and right edges are checked last and win if the rectangle is larger than the sheet.
QRectF TqCalendarWeeklyGrid::clampRect(const QRectF& rect) const
{
    QRectF result = rect;
    if (result.top() < m_dataRect.top())
        result.moveTop(m_dataRect.top());
    if (result.bottom() > m_dataRect.bottom())
        result.moveBottom(m_dataRect.bottom());
    if (result.left() < m_dataRect.left())
        result.moveLeft(m_dataRect.left());
    if (result.right() > m_dataRect.right())
        result.moveRight(m_dataRect.right());
    return result;
}

// Rounds to the nearest quarter and drops the seconds: 10:07 gives 10:00, 10:08 gives 10:15. From
// 23:53 on the result is 1440 minutes, hence 23:59:59, and that value snaps to itself. Snapping
// twice therefore changes nothing, which mouseMoveEvent() relies on.
QTime& TqCalendarWeeklyGrid::snapToQuarter(QTime& time) const
{
    const quint32 minutes = quint32(60 * time.hour() + time.minute());
    const qint64 quarters = qRound64(qreal(minutes) / 15);
    time = timeOfMinutes(quarters * 15);
    return time;
}

TqCalendarTime& TqCalendarWeeklyGrid::snapTime(TqCalendarTime& time) const
{
    QTime clock = time.time();
    time.setTime(snapToQuarter(clock));
    return time;
}

TqCalendarRange& TqCalendarWeeklyGrid::snapRange(TqCalendarRange& range) const
{
    snapTime(range.m_start);
    snapTime(range.m_end);
    return range;
}

// Only the look changes; a half transparent item still receives mouse events.
void TqCalendarWeeklyGrid::setDisabledLook(bool disabled)
{
    setOpacity(disabled ? 0.5 : 1);
    update();
}

// Fills in the item passed by the caller and returns that same item; nothing is allocated here.
// The Z value equals the candidate's, so ranges lie above the sheet.
TqCalendarTimeRangeItem* TqCalendarWeeklyGrid::createItem(TqCalendarTimeRangeItem* item, const TqCalendarTime& start,
                                                          const TqCalendarTime& end, const QColor& colour,
                                                          const QSet<QString>& icons)
{
    TQ_LOG(1) << L"TqCalendarWeeklySheet::createItem() -> from " << start.toString() << L" to " << end.toString();
    item->setColour(colour);
    item->setItemData(icons);
    item->setZValue(5);
    item->setRect(rangeToRect(start, end, kNearest));
    return item;
}

TqCalendarTimeRangeItem* TqCalendarWeeklyGrid::candidate() const
{
    return m_candidate;
}

// Has to run from the event handlers, because there is no scene during construction. The checks
// make repeated calls harmless: each helper is added once.
void TqCalendarWeeklyGrid::adoptHelpers()
{
    if (!scene())
        return;
    if (m_indicator && !m_indicator->scene())
        scene()->addItem(m_indicator);
    if (m_candidate && !m_candidate->scene())
        scene()->addItem(m_candidate);
}

// Shows the snapped time, the same one a drag would use, a little right of and above the pointer.
void TqCalendarWeeklyGrid::updateTimeIndicator(const QPointF& point)
{
    if (!m_indicator)
        return;
    if (!m_dataRect.contains(point)) {
        m_indicator->hide();
        return;
    }
    m_indicator->show();
    TqCalendarTime time(eCalendarTimeWeekly);
    pointToTime(point, time, kFollowPointer);
    snapTime(time);
    m_indicator->setHtml(time.toString());
    m_indicator->setPos(point.x() + 10, point.y() - 10);
}

void TqCalendarWeeklyGrid::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->accept();
    // The menu is for the sheet, so no range may stay selected while it is open.
    if (scene())
        scene()->clearSelection();
    if (m_view)
        m_view->showContextMenu(this, event->screenPos());
    TQ_LOG(1) << L"TqCalendarWeeklySheet::contextMenuEvent () -> reached";
}

void TqCalendarWeeklyGrid::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    adoptHelpers();
    updateTimeIndicator(event->pos());
    TqCalendarSheetItem::hoverMoveEvent(event);
}

void TqCalendarWeeklyGrid::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_indicator)
        m_indicator->hide();
    TqCalendarSheetItem::hoverLeaveEvent(event);
}

void TqCalendarWeeklyGrid::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        if (m_indicator)
            m_indicator->hide();
        TqCalendarSheetItem::mousePressEvent(event);
        return;
    }
    // The scene delivers a press already accepted, so this is the usual way into drawing. The
    // state only becomes eDrawRange on a move, so a plain click creates nothing.
    if (event->isAccepted()) {
        m_drawState = eDrawPressed;
    } else {
        if (scene())
            scene()->clearSelection();
        m_drawState = eDrawIdle;
    }
    adoptHelpers();
    pointToTime(event->pos(), m_anchor, kFollowPointer);
    event->accept();
    // Makes the grab explicit, so that moves and the release arrive here even outside the sheet.
    // It lasts until ungrabMouse() in mouseReleaseEvent(); the two must stay paired.
    grabMouse();
}

void TqCalendarWeeklyGrid::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // No hover events arrive while the mouse is grabbed, so the time has to follow the pointer
    // from here.
    updateTimeIndicator(event->pos());
    if ((event->buttons() & Qt::LeftButton) && (m_drawState == eDrawPressed || m_drawState == eDrawRange)) {
        TqCalendarTime time(eCalendarTimeWeekly);
        pointToTime(event->pos(), time, kFollowPointer);
        snapTime(m_anchor);
        snapTime(time);
        const QRectF rect = rangeToRect(m_anchor, time, kNearest).normalized();
        // Over another range the candidate keeps its last free rectangle, and releasing there
        // creates that one. If no free rectangle was found at all, the state stays eDrawPressed
        // and the release creates nothing.
        if (m_candidate && !overlapsOtherRange(rect, m_candidate)) {
            m_candidate->setRect(rect);
            m_candidate->show();
            m_drawState = eDrawRange;
        }
    }
    TqCalendarSheetItem::mouseMoveEvent(event);
}

void TqCalendarWeeklyGrid::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        if (m_indicator)
            m_indicator->hide();
        TqCalendarSheetItem::mouseReleaseEvent(event);
        return;
    }
    if (scene())
        scene()->clearSelection();
    if (m_drawState == eDrawRange && m_candidate) {
        TqCalendarConfig config = rectToConfig(m_candidate->rect(), kNearest);
        TQ_LOG(1) << L"TqCalendarWeeklySheet::mouseReleaseEvent() -> " << L" " << config.toString();
        // The rectangle has lost the seconds and was rounded to sheet coordinates, so the times
        // can be slightly off the quarters. Snapping restores them: an end read back as 23:59
        // becomes 23:59:59 again.
        snapRange(config);
        m_candidate->hide();
        if (m_view)
            m_view->itemToCreate(config);
    }
    m_drawState = eDrawIdle;
    ungrabMouse();
    TqCalendarSheetItem::mouseReleaseEvent(event);
}

void TqCalendarWeeklyGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QTransform transform = painter->transform();
    const qreal sx = transform.m11();
    const qreal sy = transform.m22();

    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, m_background);
    gradient.setColorAt(1, m_background.lighter(160));
    painter->setBrush(gradient);
    painter->drawRect(m_dataRect);

    QPen linePen(QColor(200, 200, 200), 0);
    linePen.setCosmetic(true);
    painter->setPen(linePen);
    for (int day = 1; day <= kDays; ++day) {
        const qreal x = dayToX(day, 2);
        painter->drawLine(QPointF(x, m_dataRect.top() - 5), QPointF(x, m_dataRect.bottom()));
    }
    for (int hour = 0; hour < 24; ++hour) {
        const qreal y = minuteToY(hour, 0, 2);
        painter->drawLine(QPointF(m_dataRect.left() - 5, y), QPointF(m_dataRect.right(), y));
    }

    // Read once, so that the shaded day and the line of the current time agree even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 15));
    painter->drawRect(QRectF(dayToX(now.date().dayOfWeek(), 2), 20, m_dataRect.width() / kDays,
                             m_dataRect.bottom() - 20));
    const int nowY = int(minuteToY(now.time().hour(), now.time().minute(), 2));
    // The line starts at a fixed 60, as does the marker below, and the hour labels end at 55. A
    // sheet with another left margin needs all three changed.
    painter->setPen(QColor(255, 0, 0));
    painter->drawLine(QPoint(60, nowY), QPoint(int(m_dataRect.right()), nowY));

    // From here on in device pixels, so that texts and pictures keep their
    // size at every zoom.
    QTransform unscaled(1, transform.m12(), transform.m21(), 1, transform.dx(), transform.dy());
    painter->setTransform(unscaled);
    // The sheet's picture stands on the bottom edge of the day columns.
    const QPixmap picture(QStringLiteral(":/orvane/calendarBackground.png"));
    painter->drawPixmap(int(m_dataRect.center().x() * sx - picture.width() / 2.0),
                        int(m_dataRect.bottom() * sy - picture.height()), picture);
    // The marker of the current time ends at the left edge of the day
    // columns.
    const QPixmap marker(QStringLiteral(":/orvane/ico_currentTimeIndicator.png"));
    painter->drawPixmap(int(60 * sx - marker.width()), int(nowY * sy - marker.height() / 2.0), marker);
    paintLabels(painter, sx, sy);
    painter->restore();
}

// Expects the painter without scaling, as paint() leaves it, and multiplies positions by sx and sy
// itself.
void TqCalendarWeeklyGrid::paintLabels(QPainter* painter, qreal sx, qreal sy)
{
    painter->setPen(QColor(105, 105, 105, 180));
    const qreal hourRow = m_dataRect.height() / 24 * sy;
    const qreal boxHeight = qMax(hourRow, qreal(10));
    // Low rows label every second hour, beginning at 1:00. With a height of 480 and sy 0.5 a row
    // is 10 pixels high, so 1:00, 3:00 and so on to 23:00 are written.
    const int step = boxHeight < 12 ? 2 : 1;
    const QString format = timeHMFormatString();
    const QLocale locale;
    for (int hour = step - 1; hour < 24; hour += step) {
        // Starting half an hour's row higher centres the text on its hour line.
        const qreal top = minuteToY(hour, 0, 2) * sy - m_dataRect.height() / 48 * sy;
        painter->drawText(QRectF(0, top, 55 * sx, boxHeight), Qt::AlignRight | Qt::AlignVCenter,
                          locale.toString(QTime(hour, 0), format));
    }
    for (int day = 1; day <= kDays; ++day) {
        const qreal left = dayToX(day, 2);
        const QRectF box(left * sx, 20 * sy, m_dataRect.width() / kDays * sx, 20 * sy);
        painter->drawText(box, Qt::AlignCenter, locale.dayName(day, QLocale::LongFormat));
    }
    if (m_icons.isEmpty())
        return;
    const int size = int(15 * sx * sy);
    // At scale 1, with a width of 800 and two icons, x starts at 400 - 34 = 366 and the second
    // icon stands at 391.
    int x = int(m_fullRect.width() / 2 * sx - 17 * m_icons.size());
    const int y = int(3 * sy);
    for (const QString& path : m_icons) {
        painter->drawPixmap(x, y, QIcon(path).pixmap(size, size, QIcon::Normal, QIcon::On));
        x += 25;
    }
}

} // namespace tq
