#pragma once

#include "viewwidgets/Fader.h"

namespace tq {

// A frame (outline) around a rectangle of the display, e.g. the active lens.
class OnScreenFrameControl : public Fader
{
    Q_OBJECT
public:
    OnScreenFrameControl(QObject* parent, QWidget* widget, const QRect& rect, const QColor& color, int controlFlags);
    ~OnScreenFrameControl() override;

    EControlType type() const override;

    QRect rect() const;
    void setRect(const QRect& rect);
    QColor color() const;

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

private:
    QRect m_rect;
    QColor m_color;
};

} // namespace tq
