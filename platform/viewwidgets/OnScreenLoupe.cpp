/*
 * Shows a picture in the middle of its area and lays a second one over it at half strength. The
 * base class loads, places and paints the first picture; the second is loaded once in the
 * constructor and is drawn from the same top left corner.
 */
#include "viewwidgets/OnScreenLoupe.h"

#include <QPainter>

namespace tq {

OnScreenLoupe::OnScreenLoupe(QObject* parent, QWidget* widget, const QString& image, const QString& alphaImage,
                             int controlFlags)
    : OnScreenPictureControl(parent, widget, image, Qt::AlignCenter, QPoint(), nullptr, controlFlags, QRect())
    , m_alphaPath(alphaImage)
    , m_alphaPixmap(alphaImage.isEmpty() ? QPixmap() : QPixmap(alphaImage))
{
}

OnScreenLoupe::~OnScreenLoupe() = default;

OnScreenControl::EControlType OnScreenLoupe::type() const
{
    return eLoupeControl;
}

QString OnScreenLoupe::alphaImagePath() const
{
    return m_alphaPath;
}

void OnScreenLoupe::paint(QPainter& painter, const QRect& area)
{
    OnScreenPictureControl::paint(painter, area);
    // An empty path or a file that does not load leaves this pixmap null, and only the base
    // picture is painted.
    if (m_alphaPixmap.isNull())
        return;
    painter.save();
    // Half of the control's own opacity, so both pictures fade together: alpha 255 gives 0.5 and
    // alpha 102 gives 0.2.
    painter.setOpacity(0.5 * alpha() / 255.0);
    painter.drawPixmap(geometry(area).topLeft(), m_alphaPixmap);
    painter.restore();
}

} // namespace tq
