#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

namespace tq {
class PropertyMap;
namespace sim {

class SimCamera;

// The geometry corrections a simulated hemispheric camera applies to its own
// picture, so that every viewer and every recording shows them: per lens,
// the north offset (degrees the picture is turned, or in a panorama view
// shifted, by), the trapezoid correction (positive widens the top of the
// picture, negative the bottom) and the horizon correction (steps of two
// degrees the picture is turned by, enlarged so that no corner is empty).
// The video widget's correction controls send them (tq::NodeWidget::setNorth,
// adjust...Trapezoid, adjust...Horizont) straight to the camera, which keeps
// them among its state properties (set 15, which sessions read but the
// program never commits, so that a session's older copy never undoes a
// correction) and keeps them over the program's restart.
//
// A plain value; paint() is free of shared state and runs on any thread.
class SimGeometryCorrections
{
public:
    static constexpr quint32 kNorthId = 0x200F010;     // 0 .. 359 per lens
    static constexpr quint32 kTrapezoidId = 0x200F011; // -kMaxStep .. kMaxStep per lens
    static constexpr quint32 kHorizonId = 0x200F012;   // -kMaxStep .. kMaxStep per lens
    static constexpr int kMaxStep = 10;

    // The cameras that can correct their geometry: the hemispheric ones.
    static bool correctable(const SimCamera& camera);
    static SimGeometryCorrections fromProperties(const SimCamera& camera, const PropertyMap& properties);

    // What the camera does with a correction it is sent: the north offset
    // turned by degrees (kept within 0 .. 359), a step added to the
    // trapezoid or horizon correction (kept within its range). False when
    // the camera has no such correction for the lens.
    static bool turnNorth(PropertyMap& properties, int lens, int degrees);
    static bool step(PropertyMap& properties, quint32 id, int lens, int delta);

    bool isEmpty() const;
    // The frames differ exactly when the keys do ("" without corrections).
    QString key() const;
    bool sameCorrections(const SimGeometryCorrections& other) const;
    // Applies the corrections to a frame of lens images of lensSize (lenses
    // as tq::sim::SimStreamFormat::ELenses: both side by side, lens 1 on the
    // left).
    void paint(QImage& frame, const QSize& lensSize, int lenses) const;

private:
    struct Lens
    {
        int north = 0;
        int trapezoid = 0;
        int horizon = 0;
        bool panorama = false; // a panorama view: north shifts instead of turning
        bool operator==(const Lens& other) const;
        bool isNeutral() const;
    };
    static void paintLens(QImage& frame, const QRect& region, const Lens& lens);

    QVector<Lens> m_lenses;
};

} // namespace sim
} // namespace tq
