/*
 * Turns image settings and view positions into pixel changes on a rendered frame, and into a key
 * that tells one look from another. fromProperties() reads the settings within their ranges, while
 * pan, tilt and zoom come in through setView() and LensView::set(). apply() enlarges the lens
 * views, then the frame's own view, then softens or sharpens and adjusts the colours. A new field
 * that changes the picture has to go into key() and sameKey() as well as apply().
 */
#include "sim/SimImageLook.h"

#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyMap.h"

#include <QPainter>
#include <QtGlobal>

#include <cmath>

namespace tq {
namespace sim {

namespace {

const quint32 kSharpness = 0x2000000;
const quint32 kBrightness = 0x2000001;
const quint32 kBacklight = 0x2000002;
const quint32 kSaturation = 0x2000003;
const quint32 kDisplayMode = 0x7000004;

// The fallback stands in for a property that is missing or of another type.
int longValue(const PropertyMap& properties, quint32 id, int fallback)
{
    const auto* property = dynamic_cast<const LongProperty*>(properties.property(PropertyID(id)));
    return property ? int(property->value()) : fallback;
}

int clampByte(int value)
{
    return qBound(0, value, 255);
}

// The picture seen through a softer lens: scaled down and up again.
QImage softened(const QImage& frame, double factor)
{
    // A side never falls below one pixel, since scaling to an empty size would give a null image.
    const QSize small(qMax(1, int(frame.width() / factor)), qMax(1, int(frame.height() / factor)));
    // apply() reads the result through QRgb pointers, so it must end up with 32 bits a pixel.
    return frame.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A part of the frame enlarged in place: the view's share of it.
void zoomInto(QImage& frame, const QRect& part, double pan, double tilt, double zoom)
{
    if (zoom <= 1.0 || part.isEmpty())
        return;
    // Pan and tilt move the cut-out within the room the zoom leaves. In a part 640 wide at zoom 2
    // the cut-out is 320 wide and starts at 0 for pan -1, at 160 for pan 0 and at 320 for pan 1,
    // so it never leaves the part.
    const double w = part.width() / zoom;
    const double h = part.height() / zoom;
    const double x = part.x() + (part.width() - w) / 2 * (1 + pan);
    const double y = part.y() + (part.height() - h) / 2 * (1 + tilt);
    const QImage enlarged = frame.copy(QRectF(x, y, w, h).toRect())
                                .scaled(part.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    // A view of the whole frame replaces the image; a single lens is painted into its place so
    // that the other one stays.
    if (part == frame.rect()) {
        frame = enlarged;
        return;
    }
    QPainter painter(&frame);
    painter.drawImage(part.topLeft(), enlarged);
}

} // namespace

void SimImageLook::LensView::set(double newPan, double newTilt, double newZoom)
{
    // One value that is not finite rejects the call and the view keeps its old position; qBound
    // would not reliably stop a NaN.
    if (!std::isfinite(newPan) || !std::isfinite(newTilt) || !std::isfinite(newZoom))
        return;
    zoom = qBound(1.0, newZoom, kMaxZoom);
    // Zoom is bounded first because pan and tilt depend on it: at zoom 1 there is no room to move,
    // so they become 0.
    pan = zoom > 1.0 ? qBound(-1.0, newPan, 1.0) : 0.0;
    tilt = zoom > 1.0 ? qBound(-1.0, newTilt, 1.0) : 0.0;
}

bool SimImageLook::LensView::full() const
{
    return zoom <= 1.0 && pan == 0 && tilt == 0;
}

bool SimImageLook::LensView::operator==(const LensView& other) const
{
    // Compared in thousandths, the precision key() writes: pans of 0.1231 and 0.1234 both count as
    // 123.
    return qRound(pan * 1000) == qRound(other.pan * 1000) && qRound(tilt * 1000) == qRound(other.tilt * 1000)
        && qRound(zoom * 1000) == qRound(other.zoom * 1000);
}

SimImageLook SimImageLook::fromProperties(const PropertyMap& properties, int lens)
{
    SimImageLook look;
    look.brightness = qBound(-10, longValue(properties, kBrightness, 0), 10);
    look.backlight = qBound(0, longValue(properties, kBacklight, 0), 10);
    look.saturation = qBound(-10, longValue(properties, kSaturation, 0), 10);
    // A camera without the property gets 5, the value at which apply() neither softens nor
    // sharpens.
    look.sharpness = qBound(0, longValue(properties, kSharpness, 5), 10);
    const auto* mode = dynamic_cast<const StringOptionsProperty*>(properties.property(PropertyID(kDisplayMode), lens));
    // The lens's own display mode comes first, the one without a lens context is the fallback. The
    // number settings above are read without a lens.
    if (!mode)
        mode = dynamic_cast<const StringOptionsProperty*>(properties.property(PropertyID(kDisplayMode)));
    if (mode && mode->value().hasValidSelection())
        look.displayMode = mode->value().getSelectedValue();
    return look;
}

void SimImageLook::setView(double newPan, double newTilt, double newZoom)
{
    // The new view starts out full, so a value that is not finite leads to the full view here,
    // where LensView::set() would keep the old position.
    LensView view;
    view.set(newPan, newTilt, newZoom);
    pan = view.pan;
    tilt = view.tilt;
    zoom = view.zoom;
}

QString SimImageLook::key() const
{
    // Brightness 2 and saturation -3 with the full view give "b2k0s-3p5/0,0,1000/" followed by the
    // display mode. apply() does not use the mode, but the layout of the rendered picture depends
    // on it.
    QString key = QStringLiteral("b%1k%2s%3p%4/%5,%6,%7/%8")
                      .arg(brightness)
                      .arg(backlight)
                      .arg(saturation)
                      .arg(sharpness)
                      .arg(qRound(pan * 1000))
                      .arg(qRound(tilt * 1000))
                      .arg(qRound(zoom * 1000))
                      .arg(displayMode);
    // Only a lens view that is not full adds a part: lens 1 at pan 0.5 and zoom 2 adds
    // "/l1:500,0,2000".
    for (int lens = 0; lens < 2; ++lens) {
        const LensView& view = lensViews[lens];
        if (!view.full())
            key += QStringLiteral("/l%1:%2,%3,%4")
                       .arg(lens)
                       .arg(qRound(view.pan * 1000))
                       .arg(qRound(view.tilt * 1000))
                       .arg(qRound(view.zoom * 1000));
    }
    return key;
}

bool SimImageLook::sameKey(const SimImageLook& other) const
{
    return brightness == other.brightness && backlight == other.backlight && saturation == other.saturation
        && sharpness == other.sharpness && qRound(pan * 1000) == qRound(other.pan * 1000)
        && qRound(tilt * 1000) == qRound(other.tilt * 1000) && qRound(zoom * 1000) == qRound(other.zoom * 1000)
        && displayMode == other.displayMode && lensViews[0] == other.lensViews[0]
        && lensViews[1] == other.lensViews[1];
}

void SimImageLook::apply(QImage& frame, const QSize& lensSize, int lenses) const
{
    if (frame.isNull())
        return;
    // Lens 1 alone (2), lens 0 alone (1), or both side by side (3), lens 1
    // on the left.
    if (lenses == 3) {
        // The lens views go first, so the frame's own view below enlarges what they show. With the
        // default lensSize the parts are empty and zoomInto() leaves them alone.
        zoomInto(frame, QRect(QPoint(lensSize.width(), 0), lensSize), lensViews[0].pan, lensViews[0].tilt,
                 lensViews[0].zoom);
        zoomInto(frame, QRect(QPoint(0, 0), lensSize), lensViews[1].pan, lensViews[1].tilt, lensViews[1].zoom);
    } else if (lenses == 1 || lenses == 2) {
        // ELenses 1 is lens 0 and 2 is lens 1, hence the index. The single lens fills the frame,
        // so lensSize is not needed.
        const LensView& view = lensViews[lenses - 1];
        zoomInto(frame, frame.rect(), view.pan, view.tilt, view.zoom);
    }
    zoomInto(frame, frame.rect(), pan, tilt, zoom);
    // Sharpness 4 scales by 1.6 and 0 by 4, so lower values lose more detail.
    if (sharpness < 5)
        frame = softened(frame, 1.0 + (5 - sharpness) * 0.6);
    QImage soft;
    const double sharpen = sharpness > 5 ? (sharpness - 5) * 0.3 : 0.0;
    // The blurred copy is made before the loop changes pixels, so sharpening compares with the
    // picture as it was.
    if (sharpen > 0)
        soft = softened(frame, 2.0);
    if (brightness == 0 && backlight == 0 && saturation == 0 && sharpen == 0)
        return;
    const double chroma = 1.0 + saturation / 10.0;
    for (int y = 0; y < frame.height(); ++y) {
        // The frame must have 32 bits a pixel: without a zoom or softening it still has the format
        // the caller gave it.
        QRgb* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        const QRgb* blurred = sharpen > 0 ? reinterpret_cast<const QRgb*>(soft.constScanLine(y)) : nullptr;
        for (int x = 0; x < frame.width(); ++x) {
            int c[3] = { qRed(line[x]), qGreen(line[x]), qBlue(line[x]) };
            if (blurred) {
                const int b[3] = { qRed(blurred[x]), qGreen(blurred[x]), qBlue(blurred[x]) };
                // Pushes a channel away from its blurred value. At sharpness 10 the factor is 1.5,
                // so 100 over a blurred 80 becomes 130.
                for (int i = 0; i < 3; ++i)
                    c[i] = clampByte(int(c[i] + (c[i] - b[i]) * sharpen));
            }
            // The weights add up to 32, so a grey pixel keeps its value and saturation does not
            // change it.
            const int gray = (c[0] * 11 + c[1] * 16 + c[2] * 5) / 32;
            for (int i = 0; i < 3; ++i) {
                // Saturation -10 gives chroma 0 and plain grey; 10 doubles the distance from grey.
                double value = gray + (c[i] - gray) * chroma;
                // The lift fades towards white: at backlight 10 a value of 0 gains 120 and 255
                // gains nothing.
                value += backlight * 12.0 * (1.0 - value / 255.0);
                value += brightness * 10.0;
                // Clamped after the three steps, so that a later one can still bring back a value
                // an earlier one took out of range.
                c[i] = clampByte(int(value));
            }
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
}

} // namespace sim
} // namespace tq
