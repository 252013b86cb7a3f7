/*
 * Keeps a scene at least as wide as the widget: resizing and zooming out both fall back on the
 * fit, which stretches the two axes independently. Ctrl with the wheel zooms, a plain wheel goes
 * to the base class, and hover and drag events raise the same pair of signals before the base
 * class sees them.
 */
#include "planner/TqCalendarGraphicsView.h"

#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

namespace tq {

namespace {
constexpr qreal kMaximumScale = 4;
constexpr int kRepaintInterval = 60000;
} // namespace

TqCalendarGraphicsView::TqCalendarGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), m_repaintTimer(new QTimer(this))
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_repaintTimer->setInterval(kRepaintInterval);
    connect(m_repaintTimer, &QTimer::timeout, this, [this] {
        update();
        viewport()->update();
    });
    m_repaintTimer->start();
}

TqCalendarGraphicsView::~TqCalendarGraphicsView() = default;

QTimer* TqCalendarGraphicsView::repaintTimer() const
{
    return m_repaintTimer;
}

void TqCalendarGraphicsView::fitScene()
{
    if (scene())
        fitInView(scene()->sceneRect(), Qt::IgnoreAspectRatio);
}

void TqCalendarGraphicsView::zoomBy(qreal factor)
{
    if (!scene())
        return;
    const qreal m11 = transform().m11();
    if (m11 * scene()->sceneRect().width() * factor < width()) {
        // Never narrower than the widget.
        fitScene();
        return;
    }
    // Only the horizontal scale is held to the limit, since the fit may give the axes different
    // ones. At a scale of 3 a factor of 2 is cut to 4 / 3, which ends at 4.
    if (m11 * factor > kMaximumScale)
        factor = kMaximumScale / m11;
    scale(factor, factor);
}

void TqCalendarGraphicsView::enterEvent(QEvent* event)
{
    emit mouseEntered();
    QGraphicsView::enterEvent(event);
}

void TqCalendarGraphicsView::leaveEvent(QEvent* event)
{
    emit mouseLeaved();
    QGraphicsView::leaveEvent(event);
}

void TqCalendarGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    emit mouseEntered();
    QGraphicsView::dragEnterEvent(event);
}

void TqCalendarGraphicsView::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit mouseLeaved();
    QGraphicsView::dragLeaveEvent(event);
}

void TqCalendarGraphicsView::resizeEvent(QResizeEvent* event)
{
    if (scene() && transform().m11() * scene()->sceneRect().width() < width())
        fitScene();
    QGraphicsView::resizeEvent(event);
}

void TqCalendarGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch is 120 units, so it scales by the square root of 2, about 1.41, and
        // two notches by 2; turning back gives the inverse.
        zoomBy(qPow(2, event->angleDelta().y() / 240.0));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

} // namespace tq
