/*
 * Turns the widget's Qt events into camera actions and signals, and manages the on-screen display
 * laid over the picture. Mouse presses, moves, releases and double clicks are offered first to the
 * display, if it is attached to this widget; what it does not take pans a zoomed picture, starts a
 * drag of the camera or emits a signal. A press sets m_pressPoint and m_panning, which the
 * following moves and release rely on. Drags carry the camera id as MIME data, checked both on
 * entry and on drop.
 */
#include "nodewidgets/NodeWidget.h"

#include "LogQt.h"
#include "devicelink/DeviceFacts.h"
#include "viewwidgets/OnScreenControl.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace tq {

// ---------------------------------------------------------------------------
// On-screen display

void NodeWidget::setOnScreenDisplay(OnScreenDisplay* display)
{
    record(display ? QStringLiteral("setOnScreenDisplay(display)") : QStringLiteral("setOnScreenDisplay(null)"));
    if (m_display == display)
        return;
    // The old display is released only while it still points here; another widget may have taken
    // it over since.
    if (m_display && m_display->widget() == this)
        m_display->setWidget(nullptr);
    // The slider leaves its present display before m_display changes, then joins the new one, or
    // the widget's own if display is null.
    if (m_slider && m_slider->display())
        m_slider->display()->erase(m_slider);
    m_display = display;
    if (m_display)
        m_display->setWidget(this);
    if (m_slider)
        onScreenDisplay()->push_back(m_slider);
    update();
}

OnScreenDisplay* NodeWidget::onScreenDisplay() const
{
    // Without a display set, m_ownDisplay serves, so callers need no null test. The cast is needed
    // because this const method hands out a mutable display.
    return m_display ? m_display.data() : const_cast<OnScreenDisplay*>(&m_ownDisplay);
}

void NodeWidget::clearOnScreenDisplay()
{
    record(QStringLiteral("clearOnScreenDisplay()"));
    onScreenDisplay()->clear();
    // The clearing took the slider off as well, so it is put back.
    if (m_slider)
        onScreenDisplay()->push_back(m_slider);
}

void NodeWidget::clearOnScreenControl(OnScreenControl* control)
{
    record(QStringLiteral("clearOnScreenControl()"));
    if (control)
        onScreenDisplay()->erase(control);
}

QList<QPolygonF> NodeWidget::getDisplayPolygonList(QObject* owner, OnScreenDisplay* display) const
{
    QList<QPolygonF> list;
    if (!display)
        return list;
    for (OnScreenControl* control : display->rect_controls(owner))
        list.append(control->shape());
    return list;
}

void NodeWidget::emitFeatures(const NodeID& id)
{
    record(QStringLiteral("emitFeatures(%1)").arg(id));
    // The signals carry m_id, not the id passed in, which is only recorded.
    emit stepPTZActivated(m_id, m_stepPTZ);
    emit continuousPTZActivated(m_id, m_continuousPTZ);
    emit nodeIOEnabled(m_id, m_nodeIO);
    emit audioEnabled(m_id, audioAvailable());
    emit microEnabled(m_id, m_micro);
    // The size stays invalid until a decoded frame brings it, so a fresh widget tells neither size
    // nor rectangle.
    if (m_frameSize.isValid()) {
        emit frameSizeChanged(m_id, m_frameSize);
        emit frameRectChanged(m_id, computePane());
    }
    announceZoom();
    emit autoMoveChanged(m_id, m_autoMove);
    announceRecording();
}

QMimeData* NodeWidget::nodeMimeData(const NodeID& id)
{
    QMimeData* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kNodeMimeType), id.toUtf8());
    return mime;
}

NodeID NodeWidget::droppedNode(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(kNodeMimeType)))
        return NodeID();
    const QByteArray data = mime->data(QString::fromLatin1(kNodeMimeType));
    // Counted in bytes before any conversion: 256 bytes still go on to isValidId, 257 give an
    // empty id.
    if (data.size() > 256)
        return NodeID();
    const NodeID id = QString::fromUtf8(data);
    return DeviceFacts::isValidId(id) ? id : NodeID();
}

// ---------------------------------------------------------------------------
// Widget events

void NodeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect before = m_pane;
    invalidatePicture();
    const QRect pane = computePane();
    if (m_frameSize.isValid() && pane != before)
        emit frameRectChanged(m_id, pane);
}

void NodeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // updateRunning tests isVisible(), so showing starts the stream if viewing is on and a camera
    // is set.
    updateRunning();
}

void NodeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The stream is stopped but its channel is kept, ready for the next show.
    updateRunning();
}

void NodeWidget::mousePressEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mousePress(event, rect())) {
        event->accept();
        return;
    }
    m_pressPoint = event->pos();
    // At zoom 1.0 there is nothing to pan, so a left drag stays free for dragging the camera in
    // mouseMoveEvent.
    m_panning = event->button() == Qt::LeftButton && softPTZAllowed && !editing && m_zoom > 1.0f;
    if (m_panning)
        userMoved();
    event->accept();
}

void NodeWidget::mouseMoveEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseMove(event, rect())) {
        event->accept();
        return;
    }
    if (m_panning) {
        const QRect pane = computePane();
        if (pane.width() > 0 && pane.height() > 0) {
            const QPoint delta = event->pos() - m_pressPoint;
            // Moving the reference point makes each event add only its own step to the pan already
            // reached.
            m_pressPoint = event->pos();
            // A full pane width counts as 2.0 of pan: 20 pixels to the right on a pane 400 wide
            // take 0.1 off m_pan, so the picture follows the pointer.
            setZoom(m_zoom, m_pan - 2.0f * delta.x() / pane.width(), m_tilt - 2.0f * delta.y() / pane.height(),
                    false);
        }
        return;
    }
    // Move events report held buttons in buttons(), not button(). The minimum distance keeps a
    // slightly shaky click from becoming a drag.
    if (dragRearrange && !m_id.isEmpty() && (event->buttons() & Qt::LeftButton)
        && (event->pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        QDrag* drag = new QDrag(this);
        drag->setMimeData(nodeMimeData(m_id));
        // exec returns only when the drag has ended, and the QDrag owns the MIME data by then.
        drag->exec(Qt::CopyAction);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void NodeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseRelease(event, rect())) {
        event->accept();
        return;
    }
    if (m_panning) {
        m_panning = false;
        // The zoom is announced here, once the pan is over; a release without panning skips it.
        announceZoom();
    }
    QWidget::mouseReleaseEvent(event);
}

void NodeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseDoubleClick(event, rect())) {
        event->accept();
        return;
    }
    if (!m_id.isEmpty())
        emit nodeDoubleClicked(m_id);
    event->accept();
}

void NodeWidget::wheelEvent(QWheelEvent* event)
{
    if (mouseWheeled(event))
        event->accept();
    else
        event->ignore();
}

void NodeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedNode(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    // Only drags in the widget's own format are logged; foreign ones, such as text, are refused
    // silently.
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(kNodeMimeType)))
        TQ_LOG(2) << L"NodeWidget::dragEnterEvent - refused a drag without a valid camera id";
    event->ignore();
}

void NodeWidget::dropEvent(QDropEvent* event)
{
    const NodeID id = droppedNode(event->mimeData());
    if (id.isEmpty()) {
        TQ_LOG(2) << L"NodeWidget::dropEvent - ignored a drop without a valid camera id";
        event->ignore();
        return;
    }
    record(QStringLiteral("drop(%1)").arg(id));
    event->acceptProposedAction();
    // A widget whose cameras are rearranged by dragging takes the camera.
    if (dragRearrange && id != m_id) {
        // Dropping the camera already shown does not get here, so its stream is not restarted. A
        // hidden widget takes the camera without starting to view it.
        applyService(id, m_viewMode);
        if (isVisible())
            startViewing(m_viewMode, true, false);
    }
    // Emitted for every valid drop, even when the widget did not take the camera itself.
    emit nodeDropped(id);
}

bool NodeWidget::event(QEvent* event)
{
    // The caption and the signal texts are drawn in the user's language.
    if (event->type() == QEvent::LanguageChange)
        invalidatePicture();
    if (event->type() == QEvent::ToolTip) {
        QHelpEvent* help = static_cast<QHelpEvent*>(event);
        const QString tip = onScreenDisplay()->toolTipAt(help->pos(), rect());
        // Without a tip from the display the event falls through to QWidget, which shows the
        // widget's ordinary tool tip if it has one.
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace tq
