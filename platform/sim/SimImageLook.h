#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tq {

class PropertyMap;

namespace sim {

// How a simulated camera's committed image settings change its picture,
// and where its own PTZ points: brightness (-10 .. 10) lightens or darkens,
// backlight (0 .. 10) lifts the shadows, saturation (-10 .. 10) takes the
// colour out or strengthens it, sharpness (0 .. 10, 5 unchanged) softens or
// sharpens; pan and tilt (-1 .. 1) and zoom (1 .. kMaxZoom) show a part of
// the picture, enlarged. The display mode of the lens decides the layout of
// the lens image (tq::sim::SimScene).
//
// A plain value; apply() is free of shared state and runs on any thread.
struct SimImageLook
{
    static constexpr double kMaxZoom = 8.0;

    // Where one lens image of a two-lens camera points, within the
    // picture: pan and tilt -1 .. 1, zoom 1 .. kMaxZoom (1: the lens's full
    // view, centred).
    struct LensView
    {
        double pan = 0;
        double tilt = 0;
        double zoom = 1;
        // Within the ranges (zoom 1 centres the view).
        void set(double pan, double tilt, double zoom);
        bool full() const;
        bool operator==(const LensView& other) const;
    };

    int brightness = 0;
    int backlight = 0;
    int saturation = 0;
    int sharpness = 5;
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    // Lens 0 and lens 1 of a two-lens camera, each in its own part of the
    // frame (lens 1 on the left of a frame of both).
    LensView lensViews[2];
    QString displayMode;

    // The committed image settings and display mode (of the lens context)
    // of the camera's properties.
    static SimImageLook fromProperties(const PropertyMap& properties, int lens);
    // Pan, tilt and zoom within their ranges (zoom 1 centres the view).
    void setView(double pan, double tilt, double zoom);

    // The frames differ exactly when the keys do.
    QString key() const;
    // The keys are equal, told without writing them (every frame asks).
    bool sameKey(const SimImageLook& other) const;
    // Applies view and settings to a rendered frame; lenses: the lenses
    // the frame holds (tq::sim::SimStreamFormat::ELenses), each lens image
    // lensSize large.
    void apply(QImage& frame, const QSize& lensSize = QSize(), int lenses = 0) const;
};

} // namespace sim
} // namespace tq
