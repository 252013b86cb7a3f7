#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The pixel geometry of the live view's layouts, as pure functions: a layout
// size, the bars and the image sizes in, rectangles (layout pixels: left,
// top, width, height) out. The layouts family places its elements with them.
//
// Layout sizes: 0 to 3 a main image of 640, 800, 1024 or 1280 pixels with a
// side column of four small images (the picture bar); 4 to 7 the panoramic
// main images of the same widths with a row of small images under the
// footer; 8 fitted to the viewer while the window is maximised or full
// screen; 10 fitted to the viewer after the user resized the window; 12 the
// main camera's frame size ("native"). 9, 11 and other values are laid out
// as 0. Size 12 without a frame (no image yet) is laid out as 10: an empty
// frame would give negative small images.
class LiveViewGeometry
{
public:
    static constexpr int sHeaderHeight = 24;
    static constexpr int sFooterHeight = 24;
    static constexpr int sMaximizedSize = 8;
    static constexpr int sFreeSize = 10;
    static constexpr int sNativeSize = 12;

    // The Default View at one size.
    struct DefaultView
    {
        // The main image; for the fitted sizes 8 and 10 the area the main
        // image is placed into (centred, keeping its aspect ratio).
        QRect main;
        bool mainIsArea = false;
        // The small images in order; empty while the picture bar is hidden.
        QList<QRect> small;
        int footerTop = 0;
        // The size of the whole layout.
        QSize size;
    };

    // The Default View's header and footer elements for a layout width and
    // footer top.
    struct HeaderFooter
    {
        QRect recordingState;
        QRect caption;
        QRect cameraTime;
        QRect frameRate;
        QRect bandwidth;
        QRect controlMode;
        QRect recordingTarget;
        QRect footerLeft;
        QRect footerCentre;
        QRect footerRight;
        QRect frameTimeEditor;
        QRect busyBackground;
        QRect busy;
        QRect logo;
    };

    // size: the layout size; pictureBar: the small images are shown;
    // panorama: the panorama-layout flag (sizes 10 and 12: a row under the
    // footer instead of the side column, and an 8:3 main image); frame: the
    // main camera's frame size (size 12); viewer: the layout viewer's
    // rectangle (sizes 8 and 10).
    static DefaultView defaultView(int size, bool pictureBar, bool panorama, const QSize& frame,
                                   const QRect& viewer);
    static HeaderFooter headerFooter(int layoutWidth, int footerTop);

    // The context label over the main image's top right corner: its icon
    // and, right of it, the live or the player element's text.
    struct ContextLabel
    {
        QRect icon;
        QRect text;
    };
    static ContextLabel contextLabel(const QRect& main);
    // The Camera Overview's area: the Default View's size at the same layout
    // size (fixed sizes), the viewer's size for 8 and 10.
    static QSize overviewArea(int size, bool pictureBar, const QSize& viewer);
    // The aspect ratio of the main image: 8:3 for the panorama layout, else 4:3.
    static QSize aspectRatio(bool panorama);

    // The layout size that a size action chooses, or -1 when the action
    // changes nothing. Actions 53 to 56 give 0 to 3 (4 to 7 when panoramaRow,
    // action 58's check, is set); 58 swaps 0-3 and 4-7 (10 and 12 keep their
    // size, the caller inverts the panorama flag; other sizes: -1); 60 the
    // size whose main image is the frame (12 for any other width; -1 without
    // a frame).
    static int sizeForAction(int action, int currentSize, bool panoramaRow, const QSize& frame);
    // Whether a size lays the small images out as a row (sizes 4 to 7).
    static bool isPanoramaSize(int size);
    static bool isFixedSize(int size);

private:
    LiveViewGeometry() = delete;
    static DefaultView fixedView(int size, bool pictureBar);
    static DefaultView nativeView(bool pictureBar, bool panorama, const QSize& frame);
    static DefaultView fittedView(bool pictureBar, bool panorama, const QRect& viewer);
};
