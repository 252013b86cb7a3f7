/*
 * Paints a value as a horizontal bar on a dark rounded box, with a caption above the bar and an
 * icon to its left if one loads. The value is fixed at construction, so showing another value
 * takes a new gauge.
 */
#include "viewwidgets/OnScreenGauge.h"

#include <QPainter>

namespace tq {

// The value is clamped to 0 .. 100, and paint relies on that to keep the filled part within the
// bar: 130 becomes 100.
OnScreenGauge::OnScreenGauge(QObject* parent, QWidget* widget, int value, const QRect& rect, const QString& text,
                             const QString& iconPath)
    : Fader(parent, widget, eControlOnTop)
    , m_value(qBound(0, value, 100))
    , m_rect(rect)
    , m_text(text)
    , m_iconPath(iconPath)
    , m_icon(iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath))
{
    setPlacement(Qt::AlignBottom | Qt::AlignHCenter, QPoint(0, -48), nullptr);
}

OnScreenGauge::~OnScreenGauge() = default;

OnScreenControl::EControlType OnScreenGauge::type() const
{
    return eGaugeControl;
}

int OnScreenGauge::value() const
{
    return m_value;
}

QString OnScreenGauge::text() const
{
    return m_text;
}

QString OnScreenGauge::iconPath() const
{
    return m_iconPath;
}

QRect OnScreenGauge::geometry(const QRect& area) const
{
    return placed(QSize(240, 36), area, m_rect);
}

void OnScreenGauge::paint(QPainter& painter, const QRect& area)
{
    const QRect rect = geometry(area);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0, 0, 0, 140)));
    painter.drawRoundedRect(rect, 6, 6);
    int left = rect.left() + 6;
    if (!m_icon.isNull()) {
        painter.drawPixmap(left, rect.top() + 6, m_icon.scaled(24, 24, Qt::KeepAspectRatio));
        left += 30;
    }
    // For a 240 x 36 box at (0, 0) the bar is 239 - 6 - 6 = 227 wide; an icon moves left to 36 and
    // leaves 197.
    const QRect bar(left, rect.bottom() - 12, rect.right() - 6 - left, 6);
    painter.setBrush(withAlpha(QColor(255, 255, 255, 80)));
    painter.drawRect(bar);
    painter.setBrush(withAlpha(QColor(255, 255, 255, 230)));
    // Multiplying before dividing keeps the integer fraction: 227 * 50 / 100 = 113, and 0 fills
    // nothing.
    painter.drawRect(QRect(bar.left(), bar.top(), bar.width() * m_value / 100, bar.height()));
    painter.setPen(withAlpha(QColor(255, 255, 255)));
    painter.drawText(QRect(left, rect.top() + 2, bar.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     m_text.isEmpty() ? QString::number(m_value) : m_text + QStringLiteral(": ") + QString::number(m_value));
    painter.restore();
}

} // namespace tq
