/*
 * Draws a string over a widget, optionally on a rounded box and with a one-pixel shadow. No layout
 * is stored: geometry and paint each ask textSize for the padded size and hand it to placed
 * together with the area and m_textRect. The setters therefore only store their value and call
 * update, and the next paint measures afresh.
 */
#include "viewwidgets/OnScreenText.h"

#include <QFontMetrics>
#include <QPainter>

namespace tq {

namespace {
// Pixels between the text and each edge of its box. textSize adds it on both sides and paint takes
// it off again, so the two must stay in step.
const int kPadding = 6;
} // namespace

const QList<QColor> OnScreenText::sDefaultColors = { QColor(255, 255, 255, 255), QColor(255, 220, 0, 255),
                                                     QColor(255, 64, 64, 255), QColor(0, 0, 0, 255) };

// m_textRect starts out null, so the area passed in bounds the text until setTextRect gives a
// valid rectangle.
OnScreenText::OnScreenText(QObject* parent, QWidget* widget, const QString& text, const QFont& font,
                           const QColor& color, const QColor& background, Qt::Alignment alignment,
                           const QPoint& offset, OnScreenControl* anchor, int controlFlags, int textFlags)
    : Fader(parent, widget, controlFlags)
    , m_text(text)
    , m_font(font)
    , m_color(color)
    , m_background(background)
    , m_textFlags(textFlags)
{
    setPlacement(alignment, offset, anchor);
}

OnScreenText::~OnScreenText() = default;

OnScreenControl::EControlType OnScreenText::type() const
{
    return eTextControl;
}

QString OnScreenText::text() const
{
    return m_text;
}

void OnScreenText::setText(const QString& text)
{
    m_text = text;
    update();
}

QFont OnScreenText::font() const
{
    return m_font;
}

QColor OnScreenText::color() const
{
    return m_color;
}

QColor OnScreenText::background() const
{
    return m_background;
}

void OnScreenText::setBackground(const QColor& background)
{
    m_background = background;
    update();
}

int OnScreenText::textFlags() const
{
    return m_textFlags;
}

QRect OnScreenText::textRect() const
{
    return m_textRect;
}

void OnScreenText::setTextRect(const QRect& rect)
{
    m_textRect = rect;
    update();
}

QSize OnScreenText::textSize(const QRect& area, QPaintDevice* device) const
{
    const QFontMetrics metrics = device ? QFontMetrics(m_font, device) : QFontMetrics(m_font);
    const QRect within = m_textRect.isValid() ? m_textRect : area;
    const int flags = (m_textFlags & eTextWordWrap) ? Qt::TextWordWrap : 0;
    // Wrapped text in an area 200 wide breaks at 200 - 2 * 6 = 188. The qMax keeps the width
    // positive in a tiny area, and the height of 10000 leaves room for the lines to grow
    // downwards.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, qMax(1, within.width() - 2 * kPadding), 10000),
                                              flags, m_text);
    return QSize(bounds.width() + 2 * kPadding, bounds.height() + 2 * kPadding);
}

QRect OnScreenText::geometry(const QRect& area) const
{
    return placed(textSize(area), area, m_textRect);
}

void OnScreenText::paint(QPainter& painter, const QRect& area)
{
    // Leaving before the box is drawn keeps an empty text from showing a bare padded background.
    if (m_text.isEmpty())
        return;
    // Measured on the painter's device, so that the text drawn there fits.
    const QRect rect = placed(textSize(area, painter.device()), area, m_textRect);
    painter.save();
    painter.setFont(m_font);
    // An invalid colour, such as a default QColor(), means no box.
    if (m_background.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(m_background));
        painter.drawRoundedRect(rect, 4, 4);
    }
    const int flags = Qt::AlignCenter | ((m_textFlags & eTextWordWrap) ? Qt::TextWordWrap : 0);
    const QRect inner = rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The shadow is drawn first so that the text covers it.
    if (m_textFlags & eTextShadow) {
        painter.setPen(withAlpha(QColor(0, 0, 0, 200)));
        painter.drawText(inner.translated(1, 1), flags, m_text);
    }
    painter.setPen(withAlpha(m_color));
    painter.drawText(inner, flags, m_text);
    painter.restore();
}

} // namespace tq
