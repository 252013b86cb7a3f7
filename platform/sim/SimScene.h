#pragma once

#include "TqTypes.h"
#include "sim/SimCamera.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QRect>
#include <QSize>
#include <QVector>

class QPainter;

namespace tq {
namespace sim {

// What a simulated camera sees: a street scene of its own look, drawn from
// its id (colours of sky and ground, hills, buildings with lit windows,
// trees), with motion that repeats once per loop: two cars crossing each
// lens image, a cloud drifting, a lamp switching on and off and the light
// of the whole scene dimming and brightening. The picture holds no words.
//
// The scene is a strip around the camera; a lens image shows a part of it:
// a one-lens camera a quarter, each lens of a two-lens camera one half
// (behind a round fisheye border), the panorama camera the whole strip.
// Both lenses in one frame stand side by side, lens 1 on the left.
//
// A scene is a plain value; rendering is free of shared state and runs on
// any thread.
class SimScene
{
public:
    SimScene();
    SimScene(const NodeID& id, SimCamera::EKind kind);

    // The camera's display mode (0x7000004) lays each lens image out:
    // "simple" (the default) as described above, behind the fisheye border
    // of a hemispheric lens; "lenscorr_b27" the same part without the
    // border; the panorama modes the whole strip in one image
    // ("panorama_double": in two rows of half the strip each);
    // "normal_double" the part above and an enlarged detail below; "quad" the
    // lens's part in four quarters of the image; "pip", "piz" and "eip" the
    // part with an enlarged detail in a small picture at the top right;
    // "surround" the part as two halves side by side.
    void setDisplayMode(const QString& mode);

    // The still part of a frame of the lenses (tq::sim::SimStreamFormat::
    // ELenses) with lens images of lensSize.
    QImage background(const QSize& lensSize, int lenses) const;
    // Draws the moving part at a point of the loop (phase 0 to 1) over a
    // copy of the background; lit: a door station's light shines on the
    // scene, which is then brighter.
    void animate(QImage& frame, const QSize& lensSize, int lenses, double phase, bool lit = false) const;
    // Where the cars drive in a lens image of the plain layout, as shares of
    // its width and height (0 to 1): the whole width, from the roof of the
    // far car to the wheels of the near one. Each car crosses the whole
    // width once per loop.
    QRectF motionBand() const;

    // The two cars' paths in a lens image of the plain layout: the height
    // of a car's middle as a share of the image height, and whether it
    // drives from left to right. Each crosses the whole width once per loop.
    struct Lane
    {
        double y;
        bool leftToRight;
    };
    QVector<Lane> lanes() const;

    // Background and motion in one.
    QImage render(const QSize& lensSize, int lenses, double phase, bool lit = false) const;

    // Whether a car of the moving part drawn at a point of the loop lies
    // inside the window (shares of the whole frame, 0 to 1 each way), as
    // animate() places it: the recorded picture moves there then.
    bool movesInside(const QRectF& window, const QSize& lensSize, int lenses, double phase) const;

private:
    struct Building
    {
        double x;      // position around the strip, 0 to 1
        double width;  // share of the strip
        double height; // share of the image height above the horizon
        QColor colour;
        quint32 windows; // bit pattern of lit windows
    };
    struct Tree
    {
        double x;
        double size;
        QColor colour;
    };
    // A part of the strip shown in a rectangle of the frame.
    struct View
    {
        QRect rect;
        double start; // strip position at the left edge
        double span;  // share of the strip shown
        int lens;     // 0 or 1
    };

    QVector<View> views(const QSize& lensSize, int lenses) const;
    // The views of one lens image laid out for the display mode.
    QVector<View> laidOut(const View& lens) const;
    bool fisheye() const;
    double stripX(const View& view, double x, double width) const;
    void paintStill(QPainter& painter, const View& view) const;
    void paintHills(QPainter& painter, const View& view) const;
    void paintBuilding(QPainter& painter, const View& view, const Building& building) const;
    void paintTree(QPainter& painter, const View& view, const Tree& tree) const;
    void paintMotion(QPainter& painter, const View& view, double phase) const;
    void paintCar(QPainter& painter, const QRectF& body, const QColor& colour) const;
    // Where a car of the lane (0 or 1) is drawn in the view at the phase.
    QRectF carBody(const View& view, double phase, int lane) const;
    void paintFisheyeBorder(QPainter& painter, const View& view) const;

    SimCamera::EKind m_kind;
    QString m_displayMode;
    double m_start;
    double m_horizon; // share of the image height
    QColor m_skyTop;
    QColor m_skyLow;
    QColor m_hills;
    QColor m_groundNear;
    QColor m_groundFar;
    QColor m_road;
    QColor m_car;
    QColor m_secondCar;
    QColor m_lamp;
    bool m_carLeftToRight;
    double m_hillSeed;
    QVector<Building> m_buildings;
    QVector<Tree> m_trees;
};

} // namespace sim
} // namespace tq
