/*
 * Judges the element by its painted pixels: a grab of it is compared with the bell picture, scaled
 * to the size of its place.
 */
#include "support/AlarmPictures.h"

#include "nodewidgets/NodeAlarmFlash.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace orvanetest {

bool bellPictureShown(QWidget* element)
{
    if (!element)
        return false;
    const QImage image = element->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect place = tq::NodeAlarmFlash::bellRect(element->rect());
    const QImage bell = QImage(QString::fromLatin1(tq::NodeAlarmFlash::kBellPicture))
                            .convertToFormat(QImage::Format_ARGB32)
                            .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture that did not load is null, and a place reaching outside the grab would have pixels
    // that cannot be read.
    if (bell.isNull() || !image.rect().contains(place))
        return false;
    int opaque = 0;
    for (int y = 0; y < bell.height(); ++y) {
        for (int x = 0; x < bell.width(); ++x) {
            const QColor want = bell.pixelColor(x, y);
            // Translucent pixels mix with whatever lies beneath them, so their final colour is not
            // known here.
            if (want.alpha() < 255)
                continue;
            ++opaque;
            const QColor got = image.pixelColor(place.topLeft() + QPoint(x, y));
            // Each channel may be off by 8: a wanted red of 200 accepts 192 to 208.
            if (qAbs(got.red() - want.red()) > 8 || qAbs(got.green() - want.green()) > 8
                || qAbs(got.blue() - want.blue()) > 8)
                return false;
        }
    }
    // Without one opaque pixel nothing was compared, which must not pass as a match.
    return opaque > 0;
}

} // namespace orvanetest
