/*
 * Draws a segment with an arrowhead at its second point and a text on either side of its middle.
 * The line, its hit test and its colour come from the base class; the two texts are kept here and
 * placed anew at each paint. When the control is created or changed, the base class's notification
 * goes out first and this class's own signal follows.
 */
#include "viewwidgets/OnScreenObjectTrackingLine.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

namespace tq {

OnScreenObjectTrackingLine::OnScreenObjectTrackingLine(QObject* parent, QWidget* widget, const QPoint& start,
                                                       const QPoint& finish, int colorIndex,
                                                       const QString& leftText, const QString& rightText)
    : OnScreenLineControl(parent, widget, start, finish, QColor(), 0, eLineEndNone, eLineEndArrow)
    , m_left(leftText)
    , m_right(rightText)
{
    // The base class was given an invalid colour, which makes color() resolve through this index
    // for both the line and its texts.
    setColorIndex(colorIndex);
}

OnScreenObjectTrackingLine::~OnScreenObjectTrackingLine() = default;

OnScreenControl::EControlType OnScreenObjectTrackingLine::type() const
{
    return eTrackingLineControl;
}

QStringList OnScreenObjectTrackingLine::getText() const
{
    return QStringList{ m_left, m_right };
}

void OnScreenObjectTrackingLine::setText(const QString& leftText, const QString& rightText)
{
    m_left = leftText;
    m_right = rightText;
    update();
}

void OnScreenObjectTrackingLine::emitCreated()
{
    OnScreenLineControl::emitCreated();
    // Sent after the base class's notification, with the segment as it stands at that moment.
    emit created(line());
}

void OnScreenObjectTrackingLine::emitChanged()
{
    OnScreenLineControl::emitChanged();
    emit changed(true);
}

void OnScreenObjectTrackingLine::paint(QPainter& painter, const QRect& area)
{
    OnScreenLineControl::paint(painter, area);
    const QLineF l(line());
    // The end points are whole pixels, so this means both ends coincide; such a line has no
    // direction and therefore no normal to place the texts on.
    if (l.length() < 1)
        return;
    // The labels stand 14 pixels off the middle of the segment, on the
    // normal to either side, each box clear of the line (a steep line
    // would otherwise run through both words).
    const QLineF normal = l.normalVector().unitVector();
    const QPointF unit = normal.p2() - normal.p1();
    const QPointF middle = (l.p1() + l.p2()) / 2;
    painter.save();
    painter.setPen(withAlpha(color()));
    // Centred on the origin, so that translating it by a point centres it on that point.
    const QRectF box(-60, -10, 120, 20);
    const auto place = [&](const QString& text, double side) {
        const double width = qMin(box.width(), double(painter.fontMetrics().horizontalAdvance(text)));
        // The 14 pixels are followed by half the box's extent along the normal. A horizontal line
        // needs half the height, 14 + 10 = 24; a vertical one with a text 40 pixels wide needs 14
        // + 20 = 34. Texts wider than the box count as 120.
        const double clear = 14 + qAbs(unit.x()) * width / 2 + qAbs(unit.y()) * box.height() / 2;
        painter.drawText(box.translated(middle + side * clear * unit), Qt::AlignCenter, text);
    };
    place(m_left, -1);
    place(m_right, 1);
    painter.restore();
}

} // namespace tq
