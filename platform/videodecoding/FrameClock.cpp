#include "videodecoding/FrameClock.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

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

void FrameClock::layout(const QFont& base, const QRect& pane, qreal ratio)
{
    m_font = base;
    m_font.setPixelSize(qBound(9, pane.height() / 16, 20));
    const QFontMetrics clockMetrics(m_font);
    const QSize clockSize(clockMetrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + 12,
                          clockMetrics.height() + 6);
    m_rect = QRect(QPoint(pane.left() + 6, pane.bottom() - 5 - clockSize.height()), clockSize).intersected(pane);
    m_baseline = (m_rect.height() - clockMetrics.height()) / 2 + clockMetrics.ascent();
    m_msOffset = 6 + clockMetrics.horizontalAdvance(QStringLiteral("00:00:00."));
    m_digitWidth = clockMetrics.horizontalAdvance(QLatin1Char('0'));
    m_digits = QPixmap((QSizeF(10 * m_digitWidth, qMax(1, m_rect.height())) * ratio).toSize());
    m_digits.setDevicePixelRatio(ratio);
    m_digits.fill(Qt::transparent);
    {
        QPainter digits(&m_digits);
        digits.setFont(m_font);
        digits.setPen(Qt::white);
        for (int digit = 0; digit < 10; ++digit)
            digits.drawText(QPoint(digit * m_digitWidth, m_baseline), QString(QChar('0' + digit)));
    }
    m_face = QPixmap();
}

void FrameClock::paint(QPainter& painter, const TqPEGTime& time, qreal ratio) const
{
    const QRect& rect = m_rect;
    qint64 localMs = 0;
    if (!clockLocalMs(time, &localMs) || rect.isEmpty()) {
        painter.fillRect(rect, QColor(0, 0, 0, 150));
        return;
    }
    const int day = dayMsOf(localMs);
    if (localMs / 1000 != m_second || m_face.isNull()) {
        // The box and the time to the second, with the point before the
        // milliseconds, drawn from its baseline: the rectangle is as wide
        // as the widest time plus 6 pixels on either side.
        m_second = localMs / 1000;
        m_face = QPixmap((QSizeF(rect.size()) * ratio).toSize());
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.fillRect(QRect(QPoint(0, 0), rect.size()), QColor(0, 0, 0, 150));
        face.setFont(m_font);
        face.setPen(Qt::white);
        face.drawText(QPoint(6, m_baseline),
                      QString::asprintf("%02d:%02d:%02d.", day / 3600000, day / 60000 % 60, day / 1000 % 60));
    }
    painter.drawPixmap(rect.topLeft(), m_face);
    const int ms = day % 1000;
    const int digits[] = { ms / 100, ms / 10 % 10, ms % 10 };
    for (int i = 0; i < 3; ++i) {
        const QRectF source(digits[i] * m_digitWidth * ratio, 0, m_digitWidth * ratio, rect.height() * ratio);
        painter.drawPixmap(QPointF(rect.left() + m_msOffset + i * m_digitWidth, rect.top()), m_digits, source);
    }
}

} // namespace tq
