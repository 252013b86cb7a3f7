#pragma once

#include "sim/SimCamera.h"
#include "sim/SimGeometryCorrections.h"
#include "sim/SimImageLook.h"
#include "sim/SimPrivacyMasks.h"

#include <QList>
#include <QSize>
#include <QString>

namespace tq {

class PropertyMap;

namespace sim {

// What a simulated camera streams to one viewer: the size of one lens
// image, which lenses the frame holds, the coding quality and the time
// between frames.
//
// Sizes are lens-image sizes, as the camera's resolution option names them
// (property 0x7000001, "640x480"). A frame of both lenses of a two-lens
// camera holds them side by side, lens 1 on the left: twice as wide. Each
// kind offers its own sizes up to its full lens image, which is the
// camera's frame size, except for the dual-lens panorama whose frame size
// is the whole panorama (two lens images).
//
// resolve() decides the format from the camera's image settings and what
// the viewer asks for:
// - size: the camera's resolution (or its custom size with "customize"),
//   the largest offered size not above it when it is not offered; no larger
//   than the bandwidth class allows (slow remote 320 x 240, fast remote
//   640 x 480, slow local 1280 x 960, fast local anything; compared by
//   area); one size smaller for the reduced live view (view mode 1), the
//   smallest size covering the preview size for the preview (view mode 3);
// - quality: the camera's image quality (full, reduced, low), at most
//   reduced on a fast and low on a slow remote connection;
// - lenses: the lens the camera is set to (property 0x7000000), else the
//   lenses the viewer asks for;
// - interval: the viewer's frame rate (0 = the full 25 per second), no
//   faster than the camera's frame-rate limit (property 0x6000003, in
//   hundredths of frames per second, 0 = none).
class SimStreamFormat
{
public:
    // The lenses of a frame; the numbers of tq::NodeWidget::ECamera.
    enum ELenses { eLens0 = 1, eLens1 = 2, eBothLenses = 3 };
    enum EQuality { eQualityLow = 0, eQualityReduced = 1, eQualityFull = 2 };

    static const int kFullFrameRate = 25;

    // What a viewer asks for.
    struct Request
    {
        int lenses = eBothLenses;  // ELenses; ignored for one-lens cameras
        int viewMode = 0;          // tq::NodeWidget::ENodeViewMode
        QSize previewSize;         // for the preview (view mode 3)
        float frameRate = 0;       // frames per second, 0 = full rate
        int bandwidth = 2;         // tq::ENodeBandwidth of the connection
    };

    SimStreamFormat();

    QSize lensSize() const;
    int lenses() const;
    // The camera's lens setting the frames were made with
    // (settingLenses()).
    int lensSetting() const;
    // Both lenses of a two-lens camera: two lens images side by side.
    QSize frameSize() const;
    EQuality quality() const;
    // Coding quality, 1 to 100.
    int codingQuality() const;
    int intervalMs() const;
    bool isValid() const;
    // A door station's light is on: the frames show the scene brighter.
    bool lit() const;
    void setLit(bool lit);
    // The camera's image settings, display mode and PTZ view
    // (tq::sim::SimImageLook); resolve() takes the settings and display
    // mode from the camera's properties, the view is set by the caller.
    const SimImageLook& look() const;
    // The obscured areas blacked out in the camera's picture.
    const SimPrivacyMasks& masks() const;
    // The north, trapezoid and horizon corrections of the camera's picture.
    const SimGeometryCorrections& corrections() const;
    void setView(double pan, double tilt, double zoom);
    // Where a lens of a two-lens camera points (its own PTZ).
    void setLensView(int lens, const SimImageLook::LensView& view);
    // The display mode the pictures are laid out in (a recording shown in
    // another mode than the camera recorded it).
    void setDisplayMode(const QString& mode);

    // Same frames (size, lenses, quality, light, look); the interval may
    // differ.
    bool sameFrames(const SimStreamFormat& other) const;
    // "640x480/3/2": lens size, lenses, quality; "/lit" while the light is
    // on; the look's key after "/" when it changes the picture.
    QString framesKey() const;

    // The lens-image sizes the camera offers, smallest first, and the one
    // it is set to when it leaves the factory.
    static QList<QSize> lensSizes(const SimCamera& camera);
    static QSize defaultLensSize(const SimCamera& camera);
    static QString sizeName(const QSize& size);

    // The lenses the camera's lens setting (property 0x7000000: "right" is
    // lens 0, "left" lens 1, "both") puts into its stream; 0 when it leaves
    // them to the viewer ("automatic", or no setting); eLens0 for a
    // one-lens camera.
    static int settingLenses(const SimCamera& camera, const PropertyMap& properties);
    static SimStreamFormat resolve(const SimCamera& camera, const PropertyMap& properties, const Request& request);

private:
    static QSize fullLensSize(const SimCamera& camera);
    static QSize askedSize(const QList<QSize>& sizes, const SimCamera& camera, const PropertyMap& properties);
    static QSize limitedSize(const QList<QSize>& sizes, QSize size, const Request& request);
    static EQuality askedQuality(const PropertyMap& properties, int bandwidth);
    static int interval(const PropertyMap& properties, float frameRate);

    QSize m_lensSize;
    int m_lenses;
    int m_lensSetting;
    EQuality m_quality;
    int m_intervalMs;
    bool m_lit;
    SimPrivacyMasks m_masks;
    SimGeometryCorrections m_corrections;
    SimImageLook m_look;
};

} // namespace sim
} // namespace tq
