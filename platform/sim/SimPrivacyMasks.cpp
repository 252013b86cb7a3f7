/*
 * Turns a camera's obscuring switches and window lists into one list of polygons per lens, and
 * paints these black over its frames. The areas are copied out of the property map once, so
 * comparing and painting need neither the map nor the camera afterwards. They stay in camera
 * pixels until painting scales them to the size and lens layout of the frame at hand.
 */
#include "sim/SimPrivacyMasks.h"

#include "deviceproperties/Properties.h"
#include "sim/SimCamera.h"
#include "sim/SimStreamFormat.h"

#include <QPainter>

namespace tq {
namespace sim {

namespace {

// The pair the camera edits its areas with: the first form when it has
// both of its properties, else the second.
bool maskPair(const PropertyMap& properties, int lens, const BoolProperty** on, const WindowListProperty** list)
{
    // Asked without a lens, so all lenses use the same pair of ids, even if one of them lacks its
    // entry.
    const bool first = properties.contains(0x4) && properties.contains(0xc000000);
    *on = dynamic_cast<const BoolProperty*>(properties.property(first ? 0x4 : 0x5, lens));
    *list = dynamic_cast<const WindowListProperty*>(properties.property(first ? 0xc000000 : 0xc000001, lens));
    // Either pointer may be null when this is false.
    return *on && *list;
}

// A door station of older firmware keeps its areas in the coordinates of
// its half-turned sensor, unless its picture is mirrored both ways.
bool sensorTurned(const SimCamera& camera, const PropertyMap& properties)
{
    if (camera.kind != SimCamera::eDoorStation && camera.kind != SimCamera::eConciergeDoorStation)
        return false;
    if (camera.firmware > sTOEVersion)
        return false;
    // Read from context 0 for every lens. Without the property the picture counts as not mirrored,
    // so the areas are turned.
    const auto* mirroring = dynamic_cast<const StringProperty*>(properties.property(0x300F00A, 0));
    return !mirroring || mirroring->value() != QLatin1String("BOTH");
}

} // namespace

SimPrivacyMasks SimPrivacyMasks::fromProperties(const SimCamera& camera, const PropertyMap& properties)
{
    SimPrivacyMasks masks;
    masks.m_image = camera.frameSize;
    masks.m_panorama = camera.has(SimCamera::eCapDualLensPanorama);
    // A panorama has one set of areas for the whole picture. qMax keeps at least one list when
    // lensCount is 0.
    const int lenses = masks.m_panorama ? 1 : qMax(1, camera.lensCount);
    masks.m_lenses.resize(lenses);
    for (int lens = 0; lens < lenses; ++lens) {
        const BoolProperty* on = nullptr;
        const WindowListProperty* list = nullptr;
        // A skipped lens keeps its empty list, so positions in m_lenses remain lens numbers.
        if (!maskPair(properties, lens, &on, &list) || !on->value())
            continue;
        const bool turned = sensorTurned(camera, properties);
        for (const BaseDefWindow& window : list->value()) {
            if (!window.isValid())
                continue;
            QPolygon area = window.corners();
            if (turned) {
                // A half turn about the centre: in a frame of 1280 x 960, (0, 0) becomes (1279,
                // 959).
                for (QPoint& point : area)
                    point = QPoint(camera.frameSize.width() - 1 - point.x(), camera.frameSize.height() - 1 - point.y());
            }
            masks.m_lenses[lens].append(area);
        }
    }
    return masks;
}

bool SimPrivacyMasks::isEmpty() const
{
    for (const QList<QPolygon>& areas : m_lenses) {
        if (!areas.isEmpty())
            return false;
    }
    return true;
}

bool SimPrivacyMasks::sameAreas(const SimPrivacyMasks& other) const
{
    // Two masks without areas are the same even when their numbers of lenses differ.
    return (isEmpty() && other.isEmpty()) || m_lenses == other.m_lenses;
}

QString SimPrivacyMasks::key() const
{
    if (isEmpty())
        return QString();
    QString key = QStringLiteral("mask");
    for (int lens = 0; lens < m_lenses.size(); ++lens) {
        for (const QPolygon& area : m_lenses.at(lens)) {
            // A triangle on lens 0 gives "mask;0,1:2,3:4,5:6"; the semicolon and lens number keep
            // neighbouring areas apart.
            key += QStringLiteral(";%1").arg(lens);
            for (const QPoint& point : area)
                key += QStringLiteral(",%1:%2").arg(point.x()).arg(point.y());
        }
    }
    return key;
}

void SimPrivacyMasks::paint(QImage& frame, const QSize& lensSize, int lenses) const
{
    // The size check also keeps the scales below from dividing by zero.
    if (isEmpty() || m_image.isEmpty() || frame.isNull())
        return;
    QPainter painter(&frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const auto paintLens = [&](int lens, const QRect& target) {
        if (lens >= m_lenses.size())
            return;
        // Camera pixels onto the lens image's pixels, corners inclusive.
        const double sx = double(target.width()) / m_image.width();
        const double sy = double(target.height()) / m_image.height();
        for (const QPolygon& area : m_lenses.at(lens)) {
            QPolygonF shown;
            // With a camera width of 1280 and a target 640 wide starting at 640, x = 100 lands at
            // 640 + 100 * 0.5 = 690.
            for (const QPoint& point : area)
                shown.append(QPointF(target.left() + point.x() * sx, target.top() + point.y() * sy));
            painter.drawPolygon(shown);
        }
    };
    // Here the areas span the whole frame, and lensSize and lenses play no part.
    if (m_panorama || m_lenses.size() < 2) {
        paintLens(0, frame.rect());
        return;
    }
    if (lenses == SimStreamFormat::eBothLenses) {
        paintLens(1, QRect(QPoint(0, 0), lensSize));
        paintLens(0, QRect(QPoint(lensSize.width(), 0), lensSize));
    } else {
        // A frame of one lens starts at the origin; every value but eLens1 takes the areas of lens
        // 0.
        paintLens(lenses == SimStreamFormat::eLens1 ? 1 : 0, QRect(QPoint(0, 0), lensSize));
    }
}

} // namespace sim
} // namespace tq
