#pragma once

#include <QImage>
#include <QList>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <QVector>

namespace tq {
class PropertyMap;
namespace sim {

class SimCamera;

// The obscured areas a simulated camera blacks out in its own picture, so
// that every viewer and every recording of the camera sees them: per lens,
// the areas of the obscuring switch and list the camera holds (the first
// pair 0x4 / 0xc000000 when it has both, else 0x5 / 0xc000001), while the
// switch is on. Areas are in camera coordinates (pixels of the full lens
// image; the whole panorama for a dual-lens panorama).
//
// A plain value; paint() is free of shared state and runs on any thread.
class SimPrivacyMasks
{
public:
    static SimPrivacyMasks fromProperties(const SimCamera& camera, const PropertyMap& properties);

    bool isEmpty() const;
    // The frames differ exactly when the keys do ("" without masks).
    QString key() const;
    // The same areas (cheaper than comparing the keys, for every frame).
    bool sameAreas(const SimPrivacyMasks& other) const;
    // Blacks the areas out in a frame of lens images of lensSize (lenses as
    // tq::sim::SimStreamFormat::ELenses: both side by side, lens 1 on the
    // left).
    void paint(QImage& frame, const QSize& lensSize, int lenses) const;

private:
    QSize m_image;
    bool m_panorama = false;
    QVector<QList<QPolygon>> m_lenses;
};

} // namespace sim
} // namespace tq
