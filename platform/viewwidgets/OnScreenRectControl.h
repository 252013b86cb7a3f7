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

protected:
    void emitCreated() override;

private:
    QSize m_minSize;
};

} // namespace tq
