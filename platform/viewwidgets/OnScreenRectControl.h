#pragma once

#include "viewwidgets/OnScreenColorRect.h"

#include <QSize>

namespace tq {

// An area drawn as a rectangle (exposure windows, obscured areas, the
// minimum object size, panels and cover rectangles).
class OnScreenRectControl : public OnScreenColorRect
{
    Q_OBJECT
public:
    OnScreenRectControl(QObject* parent, QWidget* widget, const QRect& rect, const QColor& fill,
                        const QColor& border, int rectFlags, int controlFlags, int borderWidth);
    ~OnScreenRectControl() override;

    // A drawing smaller than this in either direction ends empty.
    QSize minSize() const;
    void setMinSize(int width, int height);

    // An editable rectangle that is still empty (the custom image size's,
    // shown for the user to draw) starts its drawing with a press inside
    // its limit.
    bool mousePress(QMouseEvent* event, const QRect& area) override;

protected:
    void emitCreated() override;

private:
    QSize m_minSize;
};

} // namespace tq
