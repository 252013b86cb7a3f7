/*
 * Paints the widget and lays out what sits on top of the picture. A paint event first redoes the
 * layout if it is out of date, then draws from back to front: background with still, picture or
 * message, then caption, clock, frame, alarm flash and on-screen display. The layout computes
 * m_pane before the caption and the clock, as both are placed by it. Widget positions are in
 * logical pixels; the caption's pixmap and the scaling check work in device pixels.
 */
#include "nodewidgets/NodeWidget.h"

#include "nodewidgets/NodeAlarmFlash.h"
#include "videodecoding/VideoFrameDecoder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

namespace tq {

// ---------------------------------------------------------------------------
// Painting

void NodeWidget::layoutDecorations()
{
    m_pane = computePane();
    // The caption: the camera's name at the top left of the pane, drawn
    // once into a pixmap.
    m_caption = QPixmap();
    const QString name = captionText();
    if (showCaption && !m_id.isEmpty() && m_viewing && !name.isEmpty()) {
        QFont font = this->font();
        font.setPixelSize(qBound(10, height() / 18, 16));
        const QFontMetrics metrics(font);
        // The 24 are the 6 left of the box, its 12 of padding and 6 to the right. The floor of 20
        // keeps the width positive in a very narrow widget.
        const QString caption = metrics.elidedText(name, Qt::ElideRight, qMax(20, width() - 24));
        m_captionRect = QRect(m_pane.left() + 6, m_pane.top() + 6, metrics.horizontalAdvance(caption) + 12,
                              metrics.height() + 6);
        const qreal ratio = devicePixelRatioF();
        // Allocated in device pixels: a box of 100 by 20 at ratio 1.5 takes 150 by 30. The ratio
        // is set before the painter opens, so that the drawing below can use logical coordinates.
        m_caption = QPixmap((QSizeF(m_captionRect.size()) * ratio).toSize());
        m_caption.setDevicePixelRatio(ratio);
        m_caption.fill(Qt::transparent);
        QPainter painter(&m_caption);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 140));
        const QRect box(QPoint(0, 0), m_captionRect.size());
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, caption);
    }
    // Where the clock goes: the bottom left of the pane.
    m_clock.layout(font(), m_pane, devicePixelRatioF());
    m_decorationsValid = true;
}

void NodeWidget::paintPicture(QPainter& painter) const
{
    // The newest picture scaled into the pane, soft zoom applied.
    const qreal w = m_image.width();
    const qreal h = m_image.height();
    const qreal visibleW = w / m_zoom;
    const qreal visibleH = h / m_zoom;
    // Pan and tilt run from -1 to 1 over the room the zoom leaves. Of a width of 1600 at zoom 2,
    // 800 are visible, starting at 0 for pan -1, at 400 for 0 and at 800 for 1.
    const QRectF source((w - visibleW) / 2 * (1 + m_pan), (h - visibleH) / 2 * (1 + m_tilt), visibleW, visibleH);
    // The picture comes at the pane's size and is copied; only one decoded
    // for an earlier size of the pane is scaled.
    const QSizeF target = QSizeF(m_pane.size()) * devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !VideoFrameDecoder::closeEnough(source.size(), target));
    painter.drawImage(QRectF(m_pane), m_image, source);
}

void NodeWidget::paintCaption(QPainter& painter) const
{
    if (!m_caption.isNull())
        painter.drawPixmap(m_captionRect.topLeft(), m_caption);
}

void NodeWidget::paintEvent(QPaintEvent* event)
{
    if (!m_decorationsValid)
        layoutDecorations();
    QPainter painter(this);
    const QRect area = event->rect();
    const QColor background = m_color.isValid() ? m_color : QColor(Qt::black);
    const bool picture = pictureShown();
    if (idleShown()) {
        painter.fillRect(area, background);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(m_pane, m_still);
    } else if (picture) {
        if (!m_pane.contains(area)) {
            const QRegion around = QRegion(area).subtracted(QRegion(m_pane));
            for (const QRect& part : around)
                painter.fillRect(part, background);
        }
        paintPicture(painter);
    } else {
        painter.fillRect(area, background);
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, signalText());
    }
    paintCaption(painter);
    if (picture) {
        m_clock.paint(painter, m_frameTime, devicePixelRatioF());
        // A repaint of the same picture must not count as another displayed frame.
        if (m_imageSerial != m_paintedSerial) {
            m_paintedSerial = m_imageSerial;
            ++m_displayedFrames;
        }
    }
    if (highlighted()) {
        painter.setPen(QPen(QColor(255, 200, 0), 3));
        painter.setBrush(Qt::NoBrush);
        // The pen is 3 wide and centred on the line, so the rectangle sits 1 further in to stay
        // whole inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    } else if (showFrame) {
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    m_alarmFlash->paint(painter, rect());
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this)
        display->paint(painter, rect());
}

} // namespace tq
