/*
 * Reads a camera's north, trapezoid and horizon values per lens from its properties and redraws a
 * rendered frame with them. fromProperties() gathers the values into m_lenses, indexed by lens
 * number and left empty when no lens is corrected, and the key, the comparison and the painting
 * work from that vector. paint() finds the part of the frame that belongs to a lens, and
 * paintLens() draws it back transformed. turnNorth() and step() write changed values into the
 * properties, so an object built earlier does not see them.
 */
#include "sim/SimGeometryCorrections.h"

#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "sim/SimCamera.h"

#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>

#include <cmath>

namespace tq {
namespace sim {

namespace {

// SimImageLook reads its display mode under the same id, so the two constants have to stay equal.
constexpr quint32 kDisplayModeId = 0x7000004;
// Share of the lens width one trapezoid step widens each corner by.
constexpr double kTrapezoidShare = 0.04;
constexpr double kHorizonDegrees = 2.0;

// A property that is missing or is no LongProperty fails the cast and reads as 0, the neutral
// value of the three corrections.
long valueOf(const PropertyMap& properties, quint32 id, int lens)
{
    const auto* value = dynamic_cast<const LongProperty*>(properties.property(PropertyID(id), lens));
    return value ? value->value() : 0;
}

// False without the property or a valid selection, so that north then turns the picture instead of
// shifting it.
bool panoramaShown(const PropertyMap& properties, int lens)
{
    const auto* mode = dynamic_cast<const StringOptionsProperty*>(properties.property(PropertyID(kDisplayModeId), lens));
    if (!mode || !mode->value().hasValidSelection())
        return false;
    const QString selected = mode->value().getSelectedValue();
    return selected == QLatin1String(kDisplayMode_Panorama) || selected == QLatin1String(kDisplayMode_PanoramaFocus)
        || selected == QLatin1String(kDisplayMode_PanoramaDouble);
}

// The picture moved sideways by dx pixels, what leaves one side coming in
// at the other (a panorama runs round).
QImage rolled(const QImage& image, int dx)
{
    const int width = image.width();
    // The % operator keeps the sign, so adding width brings dx into 0 .. width - 1: at width 640,
    // -160 becomes 480. The width must not be 0; paintLens() returns early for an empty area.
    dx = ((dx % width) + width) % width;
    if (dx == 0)
        return image;
    QImage result(image.size(), image.format());
    QPainter painter(&result);
    // The new image starts uninitialised, and the two draws together cover it. With dx 160 of 640,
    // the first fills columns 160 to 639 and the second, starting at -480, fills 0 to 159.
    painter.drawImage(dx, 0, image);
    painter.drawImage(dx - width, 0, image);
    return result;
}

} // namespace

bool SimGeometryCorrections::Lens::operator==(const Lens& other) const
{
    // The panorama flag counts only with a north offset, because without one it changes nothing in
    // the picture. key() writes its "p" under the same condition, and the two must agree.
    return north == other.north && trapezoid == other.trapezoid && horizon == other.horizon
        && (north == 0 || panorama == other.panorama);
}

bool SimGeometryCorrections::Lens::isNeutral() const
{
    return north == 0 && trapezoid == 0 && horizon == 0;
}

bool SimGeometryCorrections::correctable(const SimCamera& camera)
{
    return camera.has(SimCamera::eCapHemispheric) && !camera.has(SimCamera::eCapDoorStation);
}

SimGeometryCorrections SimGeometryCorrections::fromProperties(const SimCamera& camera, const PropertyMap& properties)
{
    SimGeometryCorrections corrections;
    // The north property stands for the whole set: without it, trapezoid and horizon are not read
    // either.
    if (!correctable(camera) || !properties.contains(PropertyID(kNorthId)))
        return corrections;
    bool any = false;
    QVector<Lens> lenses(qMax(1, camera.lensCount));
    for (int lens = 0; lens < lenses.size(); ++lens) {
        Lens& value = lenses[lens];
        value.north = int(valueOf(properties, kNorthId, lens));
        value.trapezoid = int(valueOf(properties, kTrapezoidId, lens));
        value.horizon = int(valueOf(properties, kHorizonId, lens));
        value.panorama = panoramaShown(properties, lens);
        any = any || !value.isNeutral();
    }
    // One corrected lens keeps the entries of the neutral ones too, so that an index stays a lens
    // number. With none corrected the vector stays empty and paint() returns at once.
    if (any)
        corrections.m_lenses = lenses;
    return corrections;
}

bool SimGeometryCorrections::turnNorth(PropertyMap& properties, int lens, int degrees)
{
    auto* north = dynamic_cast<LongProperty*>(properties.property(PropertyID(kNorthId), lens));
    if (!north)
        return false;
    // The double remainder also wraps negative sums: 10 turned by -30 gives -20, then 340.
    north->setValue(((north->value() + degrees) % 360 + 360) % 360);
    return true;
}

bool SimGeometryCorrections::step(PropertyMap& properties, quint32 id, int lens, int delta)
{
    // The id comes from the caller, so this keeps other number properties from being changed here.
    if (id != kTrapezoidId && id != kHorizonId)
        return false;
    auto* value = dynamic_cast<LongProperty*>(properties.property(PropertyID(id), lens));
    if (!value)
        return false;
    // A step past the end stops there: 9 plus 3 gives 10. The casts give qBound one common type.
    value->setValue(qBound(long(-kMaxStep), value->value() + delta, long(kMaxStep)));
    return true;
}

bool SimGeometryCorrections::isEmpty() const
{
    return m_lenses.isEmpty();
}

QString SimGeometryCorrections::key() const
{
    QStringList parts;
    for (const Lens& lens : m_lenses) {
        // A panorama lens at north 90 with trapezoid -2, beside a lens with only horizon 3, gives
        // "geo:p90,-2,0;0,0,3".
        parts << QStringLiteral("%1%2,%3,%4")
                     .arg(lens.panorama && lens.north ? QStringLiteral("p") : QString())
                     .arg(lens.north)
                     .arg(lens.trapezoid)
                     .arg(lens.horizon);
    }
    return parts.isEmpty() ? QString() : QStringLiteral("geo:") + parts.join(QLatin1Char(';'));
}

bool SimGeometryCorrections::sameCorrections(const SimGeometryCorrections& other) const
{
    return m_lenses == other.m_lenses;
}

void SimGeometryCorrections::paint(QImage& frame, const QSize& lensSize, int lenses) const
{
    if (m_lenses.isEmpty() || lensSize.isEmpty())
        return;
    // Lens 1 is on the left of a frame of both lenses.
    const int width = lensSize.width();
    if (lenses == 3 && m_lenses.size() > 1) {
        paintLens(frame, QRect(QPoint(0, 0), lensSize), m_lenses.at(1));
        paintLens(frame, QRect(QPoint(width, 0), lensSize), m_lenses.at(0));
    } else {
        // value() returns a neutral Lens for an index outside the vector, so a frame of lens 1
        // stays unchanged when only lens 0 is known.
        const int lens = lenses == 2 ? 1 : 0;
        paintLens(frame, QRect(QPoint(0, 0), lensSize), m_lenses.value(lens));
    }
}

void SimGeometryCorrections::paintLens(QImage& frame, const QRect& region, const Lens& lens)
{
    const QRect area = region.intersected(frame.rect());
    if (lens.isNeutral() || area.isEmpty())
        return;
    // The painter below writes to the same pixels, so the source has to be a copy.
    QImage part = frame.copy(area);
    const double w = area.width();
    const double h = area.height();
    double turn = lens.horizon * kHorizonDegrees;
    // A full circle spans the width: north 90 at width 640 shifts by 160 pixels. Outside a
    // panorama both turns add up, so horizon 3 and north 10 give 6 - 10 = -4 degrees.
    if (lens.panorama)
        part = rolled(part, int(std::lround(lens.north * w / 360.0)));
    else
        turn -= lens.north;

    // The trapezoid widens one edge; the picture stays within the lens.
    QTransform trapezoid;
    // Trapezoid 5 at width 640 moves both corners of the edge outwards by 5 * 0.04 * 640 = 128
    // pixels. The corners are numbered clockwise from the top left, so 0 and 1 are the top edge, 3
    // and 2 the bottom.
    const double spread = std::abs(lens.trapezoid) * kTrapezoidShare * w;
    if (spread > 0) {
        const QPolygonF source({ QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h) });
        QPolygonF target = source;
        const int top = lens.trapezoid > 0 ? 0 : 3;
        const int next = lens.trapezoid > 0 ? 1 : 2;
        target[top].rx() -= spread;
        target[next].rx() += spread;
        QTransform::quadToQuad(source, target, trapezoid);
    }
    // A horizon turn is enlarged to cover the lens; a north turn shows the
    // picture turned (the corners are empty).
    const double radians = std::abs(lens.horizon * kHorizonDegrees) * M_PI / 180.0;
    // The least enlargement that still fills the area after the horizon turn. Ten steps are 20
    // degrees, which at 640 x 480 gives 0.940 + 0.342 * 4/3, about 1.40; without a horizon
    // correction it is 1.
    const double cover = std::cos(radians) + std::sin(radians) * qMax(w / h, h / w);
    QTransform turning;
    // QTransform applies the last call first: the centre moves to the origin, the picture is
    // scaled and turned there, then moved back.
    turning.translate(w / 2, h / 2);
    turning.rotate(turn);
    turning.scale(cover, cover);
    turning.translate(-w / 2, -h / 2);

    QPainter painter(&frame);
    // Set before the transform, so that the clip is in frame pixels and the enlarged or widened
    // picture cannot spill into the other lens.
    painter.setClipRect(area);
    if (!lens.panorama && lens.north % 360 != 0)
        painter.fillRect(area, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The factors apply from left to right: widen, turn about the centre, then move to the lens's
    // place in the frame.
    painter.setTransform(trapezoid * turning * QTransform::fromTranslate(area.left(), area.top()));
    painter.drawImage(0, 0, part);
}

} // namespace sim
} // namespace tq
