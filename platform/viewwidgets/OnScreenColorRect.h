#pragma once

#include "viewwidgets/OnScreenControl.h"

namespace tq {

// A rectangle with a fill and a border colour.
class OnScreenColorRect : public OnScreenControl
{
    Q_OBJECT
public:
    // Rectangle flags, passed as numbers (3 panels, 7 preset areas).
    enum RectFlag { eRectFill = 0x1, eRectBorder = 0x2, eRectHandles = 0x4 };

    OnScreenColorRect(QObject* parent, QWidget* widget, const QRect& rect, const QColor& fill, const QColor& border,
                      int rectFlags, int controlFlags, int borderWidth);
    ~OnScreenColorRect() override;

    EControlType type() const override;

    QRect rect() const;
    void setRect(const QRect& rect);
    int rectFlags() const;
    // The colours drawn: the given ones, or those of the colour index.
    QColor fillColor() const;
    QColor borderColor() const;

    QPolygonF shape() const override;
    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

protected:
    void setShape(const QPolygonF& points) override;
    void emitCreated() override;

private:
    QRect m_rect;
    QColor m_fill;
    QColor m_border;
    int m_rectFlags;
    int m_borderWidth;
};

} // namespace tq
