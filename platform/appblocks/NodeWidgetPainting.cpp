#include "appblocks/NodeWidget.h"

#include "appblocks/NodeAlarmFlash.h"
#include "appblocks/VideoFrameDecoder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

namespace tq {

namespace {

// The frame time as the clock shows it: milliseconds since 1970 in local
// time; false for a frame without a time. The offset from UTC is looked up
// once a minute (a lookup asks the system's time zone file; offsets change
// on the hour at most), not for every frame.
bool clockLocalMs(const TqPEGTime& time, qint64* localMs)
{
    static qint64 minute = -1;
    static qint64 offsetMs = 0;
    if (!time.isSet() || time.isMaximum())
        return false;
    const qint64 ms = time.raw();
    if (ms / 60000 != minute) {
        minute = ms / 60000;
        offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc()) * 1000;
    }
    *localMs = ms + offsetMs;
    return true;
}

int dayMsOf(qint64 localMs)
{
    return int(((localMs % 86400000) + 86400000) % 86400000);
}

} // namespace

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
        const QString caption = metrics.elidedText(name, Qt::ElideRight, qMax(20, width() - 24));
        m_captionRect = QRect(m_pane.left() + 6, m_pane.top() + 6, metrics.horizontalAdvance(caption) + 12,
                              metrics.height() + 6);
        const qreal ratio = devicePixelRatioF();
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
    m_clockFont = font();
    m_clockFont.setPixelSize(qBound(9, m_pane.height() / 16, 20));
    const QFontMetrics clockMetrics(m_clockFont);
    const QSize clockSize(clockMetrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + 12,
                          clockMetrics.height() + 6);
    m_clockRect = QRect(QPoint(m_pane.left() + 6, m_pane.bottom() - 5 - clockSize.height()), clockSize)
                      .intersected(m_pane);
    m_clockBaseline = (m_clockRect.height() - clockMetrics.height()) / 2 + clockMetrics.ascent();
    m_clockMsOffset = 6 + clockMetrics.horizontalAdvance(QStringLiteral("00:00:00."));
    m_clockDigitWidth = clockMetrics.horizontalAdvance(QLatin1Char('0'));
    const qreal ratio = devicePixelRatioF();
    m_clockDigits = QPixmap((QSizeF(10 * m_clockDigitWidth, qMax(1, m_clockRect.height())) * ratio).toSize());
    m_clockDigits.setDevicePixelRatio(ratio);
    m_clockDigits.fill(Qt::transparent);
    {
        QPainter digits(&m_clockDigits);
        digits.setFont(m_clockFont);
        digits.setPen(Qt::white);
        for (int digit = 0; digit < 10; ++digit)
            digits.drawText(QPoint(digit * m_clockDigitWidth, m_clockBaseline), QString(QChar('0' + digit)));
    }
    m_clockFace = QPixmap();
    m_decorationsValid = true;
}

void NodeWidget::paintPicture(QPainter& painter) const
{
    // The newest picture scaled into the pane, soft zoom applied.
    const qreal w = m_image.width();
    const qreal h = m_image.height();
    const qreal visibleW = w / m_zoom;
    const qreal visibleH = h / m_zoom;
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

void NodeWidget::paintClock(QPainter& painter, const QRect& rect) const
{
    qint64 localMs = 0;
    if (!clockLocalMs(m_frameTime, &localMs) || rect.isEmpty()) {
        painter.fillRect(rect, QColor(0, 0, 0, 150));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const int day = dayMsOf(localMs);
    if (localMs / 1000 != m_clockSecond || m_clockFace.isNull()) {
        // The box and the time to the second, with the point before the
        // milliseconds, drawn from its baseline: the rectangle is as wide
        // as the widest time plus 6 pixels on either side.
        m_clockSecond = localMs / 1000;
        m_clockFace = QPixmap((QSizeF(rect.size()) * ratio).toSize());
        m_clockFace.setDevicePixelRatio(ratio);
        m_clockFace.fill(Qt::transparent);
        QPainter face(&m_clockFace);
        face.fillRect(QRect(QPoint(0, 0), rect.size()), QColor(0, 0, 0, 150));
        face.setFont(m_clockFont);
        face.setPen(Qt::white);
        face.drawText(QPoint(6, m_clockBaseline),
                      QString::asprintf("%02d:%02d:%02d.", day / 3600000, day / 60000 % 60, day / 1000 % 60));
    }
    painter.drawPixmap(rect.topLeft(), m_clockFace);
    const int ms = day % 1000;
    const int digits[] = { ms / 100, ms / 10 % 10, ms % 10 };
    for (int i = 0; i < 3; ++i) {
        const QRectF source(digits[i] * m_clockDigitWidth * ratio, 0, m_clockDigitWidth * ratio,
                            rect.height() * ratio);
        painter.drawPixmap(QPointF(rect.left() + m_clockMsOffset + i * m_clockDigitWidth, rect.top()), m_clockDigits,
                           source);
    }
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
        paintClock(painter, m_clockRect);
        if (m_imageSerial != m_paintedSerial) {
            m_paintedSerial = m_imageSerial;
            ++m_displayedFrames;
        }
    }
    if (highlighted()) {
        painter.setPen(QPen(QColor(255, 200, 0), 3));
        painter.setBrush(Qt::NoBrush);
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
