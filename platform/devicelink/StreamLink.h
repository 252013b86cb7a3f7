#pragma once

#include "TqTypes.h"

#include <QByteArray>
#include <QSize>

#include <memory>

namespace tq {

// The live stream a camera sends to one viewer. The camera codes its
// picture once per format (a few seconds of frames, sent over and over) and
// shares those frames with every viewer of that camera and format; a viewer
// opens the stream of its format and closes it when it stops. Frames are
// coded in the background: a stream that is open has frames once the first
// of them is coded (hasFrames).
//
// A link is a handle: copies name the same stream, and close() ends the
// viewer's use of it once, whichever copy it is called on. GUI thread only.
class StreamLink
{
public:
    // The lenses of a frame; the numbers of tq::NodeWidget::ECamera.
    enum ELenses { eLens0 = 1, eLens1 = 2, eBothLenses = 3 };

    static const int kFullFrameRate = 25;

    // What a viewer asks for.
    struct Request
    {
        int lenses = eBothLenses; // ELenses; ignored for one-lens cameras
        int viewMode = 0;         // tq::NodeWidget::ENodeViewMode
        QSize previewSize;        // for the preview (view mode 3)
        float frameRate = 0;      // frames per second, 0 = full rate
        int bandwidth = 2;        // tq::ENodeBandwidth of the connection
    };

    // What the camera streams to a viewer: the size of one lens image, the
    // lenses a frame holds, the coding quality, the time between frames and
    // how the picture looks. A value; the default one is invalid.
    class Format
    {
    public:
        Format();

        bool isValid() const;
        // Both lenses of a two-lens camera: two lens images side by side.
        QSize frameSize() const;
        // The lenses a frame holds (ELenses; eLens0 for a one-lens camera).
        int lenses() const;
        // Coding quality, 1 to 100.
        int codingQuality() const;
        int intervalMs() const;
        // The camera's lens setting the frames were made with: 0 when it
        // leaves the lenses to the viewer, else ELenses.
        int lensSetting() const;
        // Same frames (size, lenses, quality, light, look); the interval may
        // differ.
        bool sameFrames(const Format& other) const;

    private:
        friend class StreamLink;
        struct Data;
        // The invalid format every default one shares.
        static const std::shared_ptr<const Data>& none();
        std::shared_ptr<const Data> m_data;
    };

    // The format the camera streams in for the request, from its image
    // settings, its light and where it and its lenses point as they are now:
    // the camera's resolution and quality within what the request's
    // bandwidth class allows, at the viewer's frame rate no faster than the
    // camera's limit. Invalid for a camera the network does not have.
    static Format resolve(const NodeID& camera, const Request& request);

    // No stream.
    StreamLink();

    // Opens the camera's stream of that format, shared with its other
    // viewers; coding starts now unless another viewer's did. No stream
    // for a camera the network does not have.
    static StreamLink open(const NodeID& camera, const Format& format);
    // Ends this viewer's use of the stream; a stream nobody uses any more
    // stops being coded.
    void close();
    bool isOpen() const;
    bool hasFrames() const;
    // The frame the camera sends at the moment (milliseconds of a monotonic
    // clock); the newest coded one while the rest is still being coded,
    // nothing before the first.
    QByteArray frameAt(qint64 milliseconds) const;

private:
    struct Frames;

    NodeID m_camera;
    std::shared_ptr<Frames> m_frames;
};

} // namespace tq
