/*
 * Adds two rules to the coloured rectangle for interactive drawing. A press may start the drawing
 * of a rectangle that has no shape yet, and a drawing that comes out too small is reported as
 * emptied instead of created.
 */
#include "viewwidgets/OnScreenRectControl.h"

#include "viewwidgets/OnScreenDisplay.h"

#include <QMouseEvent>

namespace tq {

OnScreenRectControl::OnScreenRectControl(QObject* parent, QWidget* widget, const QRect& rect, const QColor& fill,
                                         const QColor& border, int rectFlags, int controlFlags, int borderWidth)
    : OnScreenColorRect(parent, widget, rect, fill, border, rectFlags, controlFlags, borderWidth)
    , m_minSize(2, 2)
{
}

OnScreenRectControl::~OnScreenRectControl() = default;

QSize OnScreenRectControl::minSize() const
{
    return m_minSize;
}

void OnScreenRectControl::setMinSize(int width, int height)
{
    // At least 1 in each direction, so a rectangle without width or height is below any minimum.
    m_minSize = QSize(qMax(1, width), qMax(1, height));
}

bool OnScreenRectControl::mousePress(QMouseEvent* event, const QRect& area)
{
    // An invalid limitRect means no limit. If one of the conditions fails, such as a shape that
    // already exists, the press goes to the base class.
    if (isEditable() && !isDrawing() && shape().isEmpty() && event->button() == Qt::LeftButton
        && (!limitRect.isValid() || limitRect.contains(event->pos()))) {
        beginDrawing(event->pos());
        return true;
    }
    return OnScreenColorRect::mousePress(event, area);
}

void OnScreenRectControl::emitCreated()
{
    // A rectangle below the minimum size is no area: the drawing ends empty.
    if (rect().width() < m_minSize.width() || rect().height() < m_minSize.height()) {
        // With a minimum of 20 x 20, a drawing of 100 x 10 ends here. It is taken off its display,
        // if it has one, before emptied() is sent, and the return keeps the base class from
        // announcing it as created.
        if (display())
            display()->erase(this);
        emit emptied(this);
        return;
    }
    OnScreenColorRect::emitCreated();
}

} // namespace tq
