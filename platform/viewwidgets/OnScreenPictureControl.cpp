/*
 * Loads a picture from a path, places it and paints it with the control's opacity. The loaded
 * pixmap decides both the size used for placing and whether the picture or a placeholder is drawn.
 * paintImage() takes its pixmap and path as arguments, so a derived control can paint another
 * picture in the same way.
 */
#include "viewwidgets/OnScreenPictureControl.h"

#include <QFileInfo>
#include <QPainter>

namespace tq {

namespace {
// Used for placing when there is no pixmap; a null pixmap has no size and would leave the
// placeholder nothing to fill.
const QSize kPlaceholderSize(32, 32);
} // namespace

OnScreenPictureControl::OnScreenPictureControl(QObject* parent, QWidget* widget, const QString& imagePath,
                                               Qt::Alignment alignment, const QPoint& offset,
                                               OnScreenControl* anchor, int controlFlags, const QRect& rect)
    : Fader(parent, widget, controlFlags)
    , m_rect(rect)
{
    setImagePath(imagePath);
    setPlacement(alignment, offset, anchor);
}

OnScreenPictureControl::~OnScreenPictureControl() = default;

OnScreenControl::EControlType OnScreenPictureControl::type() const
{
    return ePictureControl;
}

QString OnScreenPictureControl::imagePath() const
{
    return m_path;
}

void OnScreenPictureControl::setImagePath(const QString& path)
{
    m_path = path;
    // A failed load also leaves a null pixmap. The path is kept even then, since the placeholder
    // takes its label from it.
    m_pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    update();
}

QRect OnScreenPictureControl::rect() const
{
    return m_rect;
}

QPixmap OnScreenPictureControl::pixmap() const
{
    return m_pixmap;
}

QRect OnScreenPictureControl::geometry(const QRect& area) const
{
    const QSize size = m_pixmap.isNull() ? kPlaceholderSize : m_pixmap.size();
    return placed(size, area, m_rect);
}

void OnScreenPictureControl::paintImage(QPainter& painter, const QRect& rect, const QPixmap& pixmap,
                                        const QString& path)
{
    painter.save();
    // Set before either branch, so the placeholder fades just as a picture does.
    painter.setOpacity(alpha() / 255.0);
    if (!pixmap.isNull()) {
        // Drawn at its own size from the corner, not scaled to the rectangle; a pixmap of another
        // size than the one used for placing is not fitted to it.
        painter.drawPixmap(rect.topLeft(), pixmap);
    } else {
        painter.setPen(QColor(255, 255, 255, 200));
        painter.setBrush(QColor(40, 40, 40, 160));
        // Qt draws the outline of an integer rectangle one pixel beyond its width and height,
        // hence the -1 to stay inside.
        painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 4, 4);
        QFont font = painter.font();
        font.setPixelSize(8);
        painter.setFont(font);
        // baseName() ends at the first dot, so "zoom.in.png" is labelled "zoom". The cut to 12
        // characters and the wrapping at any letter help a long name fit the small box.
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWrapAnywhere, QFileInfo(path).baseName().left(12));
    }
    painter.restore();
}

void OnScreenPictureControl::paint(QPainter& painter, const QRect& area)
{
    paintImage(painter, geometry(area), m_pixmap, m_path);
}

} // namespace tq
