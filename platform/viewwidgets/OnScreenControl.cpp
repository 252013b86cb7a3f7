/*
 * Holds what the on-screen controls share: colour, alpha, placement, user data and editing by
 * mouse. A drawing runs from beginDrawing() through mouseMove() to mouseRelease(), which ends in
 * finishDrawing(); a move runs from mousePress() to mouseRelease(), which ends in userMove(). Both
 * reach the form of the control through shape() and setShape(), so a subclass with a shape
 * overrides these two. m_drawing and m_moving tell the mouse methods which of the two is going on,
 * and m_lastPoint serves both.
 */
#include "viewwidgets/OnScreenControl.h"

#include "viewwidgets/OnScreenDisplay.h"

#include <QMouseEvent>
#include <QStyle>
#include <QWidget>

namespace tq {

OnScreenControl::OnScreenControl(QObject* parent, QWidget* widget, int controlFlags)
    : QObject(parent)
    , m_widget(widget)
    , m_controlFlags(controlFlags)
    , m_colorIndex(-1)
    , m_alpha(255)
    , m_editable(false)
    , m_drawing(false)
    , m_moving(false)
    , m_alignment(Qt::AlignCenter)
{
}

OnScreenControl::~OnScreenControl()
{
    // Guarded pointers to this control are cleared only later, in QObject's destructor, so the
    // display has to take it off the list by address here.
    if (m_display)
        m_display->forget(this);
}

QObject* OnScreenControl::owner() const
{
    return parent();
}

QWidget* OnScreenControl::widget() const
{
    return m_widget;
}

OnScreenDisplay* OnScreenControl::display() const
{
    return m_display;
}

void OnScreenControl::setDisplay(OnScreenDisplay* display)
{
    m_display = display;
}

int OnScreenControl::controlFlags() const
{
    return m_controlFlags;
}

int OnScreenControl::colorIndex() const
{
    return m_colorIndex;
}

void OnScreenControl::setColorIndex(int index)
{
    m_colorIndex = index;
    update();
}

QColor OnScreenControl::colorOf(int index)
{
    // A fixed table: areas, highlights, markers and the panel colours.
    static const QColor kColors[] = {
        QColor(255, 255, 255), QColor(0, 0, 0),       QColor(255, 64, 64),   QColor(64, 200, 64),
        QColor(64, 128, 255),  QColor(255, 220, 0),   QColor(0, 200, 255),   QColor(255, 120, 0),
        QColor(200, 64, 255),  QColor(255, 0, 160),   QColor(128, 128, 128), QColor(0, 160, 120),
        QColor(255, 255, 0),   QColor(255, 80, 80),   QColor(160, 255, 160), QColor(80, 80, 255),
        QColor(255, 160, 200), QColor(160, 120, 60),  QColor(200, 200, 200), QColor(60, 60, 60),
        QColor(0, 255, 255),   QColor(255, 0, 255),   QColor(120, 255, 0),   QColor(255, 200, 120)
    };
    const int count = int(sizeof(kColors) / sizeof(kColors[0]));
    // Negative indices, such as the initial -1, give white; past the 24 entries the table starts
    // again, so 25 gives entry 1, black.
    if (index < 0)
        return kColors[0];
    return kColors[index % count];
}

int OnScreenControl::alpha() const
{
    return m_alpha;
}

void OnScreenControl::setAlpha(int alpha)
{
    m_alpha = qBound(0, alpha, 255);
    update();
}

OnScreenControl::UserData OnScreenControl::userData() const
{
    return m_userData;
}

void OnScreenControl::setUserData(const UserData& data)
{
    m_userData = data;
}

QVariant OnScreenControl::userData(EControlSettings key) const
{
    // A key that was not set gives an invalid QVariant and is not added to the map.
    return m_userData.value(key);
}

void OnScreenControl::setUserData(EControlSettings key, const QVariant& value)
{
    m_userData.insert(key, value);
}

bool OnScreenControl::isEditable() const
{
    return m_editable;
}

void OnScreenControl::setEditable(bool editable)
{
    m_editable = editable;
}

Qt::Alignment OnScreenControl::alignment() const
{
    return m_alignment;
}

QPoint OnScreenControl::offset() const
{
    return m_offset;
}

OnScreenControl* OnScreenControl::anchor() const
{
    return m_anchor;
}

void OnScreenControl::setPlacement(Qt::Alignment alignment, const QPoint& offset, OnScreenControl* anchor)
{
    m_alignment = alignment;
    m_offset = offset;
    m_anchor = anchor;
    update();
}

QRect OnScreenControl::boundsOf(const QPolygonF& points)
{
    if (points.isEmpty())
        return QRect();
    const QRectF bounds = points.boundingRect();
    // QRect counts both corners as inside: points from (3, 3) to (7, 9) give 5 by 7 pixels, where
    // the QRectF measures 4 by 6.
    return QRect(bounds.topLeft().toPoint(), bounds.bottomRight().toPoint());
}

QRect OnScreenControl::geometry(const QRect& area) const
{
    // Without a shape this is an empty rectangle, which contains no point, so such controls need
    // their own geometry() to be hit.
    return boundsOf(shape()).intersected(area);
}

bool OnScreenControl::contains(const QPoint& point, const QRect& area) const
{
    return geometry(area).contains(point);
}

QPolygonF OnScreenControl::shape() const
{
    return QPolygonF();
}

void OnScreenControl::setShape(const QPolygonF&)
{
}

void OnScreenControl::emitCreated()
{
    emit created(boundsOf(shape()));
}

void OnScreenControl::emitChanged()
{
    emit changed();
}

// Clamps each point on its own, so a shape that sticks out is cut to fit, not shifted: with a
// limit 100 pixels wide from 0, x = 120 becomes 99.
QPolygonF OnScreenControl::limited(const QPolygonF& points) const
{
    if (!limitRect.isValid())
        return points;
    // Points on the limit's last row and column are inside it.
    QPolygonF result;
    for (const QPointF& point : points)
        result << QPointF(qBound(qreal(limitRect.left()), point.x(), qreal(limitRect.right())),
                          qBound(qreal(limitRect.top()), point.y(), qreal(limitRect.bottom())));
    return result;
}

// The anchor comes before the given rectangle, and that before the whole area; a deleted anchor
// counts as none. The offset is added last and may push the result out of the frame. Anchors must
// not form a ring, since placing a control asks its anchor for its geometry.
QRect OnScreenControl::placed(const QSize& size, const QRect& area, const QRect& within) const
{
    QRect frame = area;
    if (m_anchor)
        frame = m_anchor->geometry(area);
    else if (within.isValid())
        frame = within;
    const QRect rect = QStyle::alignedRect(Qt::LeftToRight, m_alignment, size, frame);
    return rect.translated(m_offset);
}

QColor OnScreenControl::withAlpha(const QColor& color) const
{
    QColor result = color;
    result.setAlpha(color.alpha() * m_alpha / 255);
    return result;
}

void OnScreenControl::userDraw(const QRect& rect)
{
    const QRect r = rect.normalized();
    userDraw(QPolygon(QVector<QPoint>{ r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() }));
}

void OnScreenControl::userDraw(const QPolygon& points)
{
    m_drawing = false;
    setShape(limited(QPolygonF(points)));
    update();
    emitCreated();
}

void OnScreenControl::userMove(const QPoint& delta)
{
    QPolygonF moved = shape().translated(delta);
    if (limitRect.isValid()) {
        // Keep the whole shape inside the limit: shift it back as needed.
        const QRectF bounds = moved.boundingRect();
        // For a limit whose right edge is 99, bounds from 90 to 110 give dx = -11.
        qreal dx = 0;
        qreal dy = 0;
        if (bounds.left() < limitRect.left())
            dx = limitRect.left() - bounds.left();
        else if (bounds.right() > limitRect.right())
            dx = limitRect.right() - bounds.right();
        if (bounds.top() < limitRect.top())
            dy = limitRect.top() - bounds.top();
        else if (bounds.bottom() > limitRect.bottom())
            dy = limitRect.bottom() - bounds.bottom();
        moved.translate(dx, dy);
    }
    setShape(moved);
    update();
    emitChanged();
}

void OnScreenControl::userDelete()
{
    m_drawing = false;
    m_moving = false;
    // Off the display first, so display() is already null for whoever receives deleted().
    if (m_display)
        m_display->erase(this);
    emit deleted();
}

bool OnScreenControl::isDrawing() const
{
    return m_drawing;
}

void OnScreenControl::beginDrawing(const QPoint& at)
{
    m_drawing = true;
    // Stays at the press for the whole drawing, as the fixed corner of the shape.
    m_lastPoint = at;
    setShape(limited(QPolygonF(QVector<QPointF>{ at, at })));
}

void OnScreenControl::finishDrawing()
{
    m_drawing = false;
    const QRectF bounds = shape().boundingRect();
    // Only a shape small in both directions counts as a mere click: 1 by 1 is dropped with
    // emptied(), while a thin 1 by 50 is kept.
    if (bounds.width() < 2 && bounds.height() < 2) {
        if (m_display)
            m_display->erase(this);
        emit emptied(this);
        return;
    }
    update();
    emitCreated();
}

bool OnScreenControl::mousePress(QMouseEvent* event, const QRect& area)
{
    if (m_drawing)
        return true;
    if (!m_editable || event->button() != Qt::LeftButton || !contains(event->pos(), area))
        return false;
    m_moving = true;
    m_lastPoint = event->pos();
    return true;
}

bool OnScreenControl::mouseMove(QMouseEvent* event, const QRect&)
{
    if (m_drawing) {
        // A drag from the press: the rectangle (or segment) up to here.
        setShape(limited(QPolygonF(QVector<QPointF>{ m_lastPoint, event->pos() })));
        update();
        return true;
    }
    if (!m_moving)
        return false;
    // Here m_lastPoint follows the mouse, so each step adds only the new distance. The limit is
    // not applied until the release.
    const QPoint delta = event->pos() - m_lastPoint;
    m_lastPoint = event->pos();
    setShape(shape().translated(delta));
    update();
    return true;
}

bool OnScreenControl::mouseRelease(QMouseEvent* event, const QRect& area)
{
    if (m_drawing) {
        // The release point still belongs to the shape.
        mouseMove(event, area);
        finishDrawing();
        return true;
    }
    if (!m_moving)
        return false;
    // A zero move is enough: userMove() applies the limit to the shape where it stands and sends
    // changed(), once for the whole drag.
    m_moving = false;
    // Back inside the limit, then reported.
    userMove(QPoint());
    return true;
}

bool OnScreenControl::mouseDoubleClick(QMouseEvent* event, const QRect& area)
{
    if (!m_editable || m_drawing || !contains(event->pos(), area))
        return false;
    userDelete();
    return true;
}

void OnScreenControl::update()
{
    if (m_display)
        m_display->update();
}

} // namespace tq
