/*
 * Computes where the live view's images, header and footer go, from numbers alone: nothing here
 * keeps state, so calls may come in any order. A default view is built by one of three routes: a
 * table for sizes 0 to 7, arithmetic on the camera's frame for the native size, arithmetic on the
 * viewer for the fitted sizes. Its footer top and width are the kind of input from which the
 * header and footer elements are placed. Coordinates count from the layout's own top left corner,
 * so the viewer's position plays no part.
 */
#include "windows/LiveViewGeometry.h"

#include "actiontable/ApplActionIds.h"

namespace {

// The fixed sizes 0 to 7: the main image, the small images (side column:
// one left and width, four tops and one height; bottom row: one top and
// height, four lefts and one width), the footer and the layout's size with
// and without the picture bar.
struct FixedSize
{
    QSize main;
    int smallPosition;
    int smallOffsets[4];
    QSize smallSize;
    int footerTop;
    QSize withBar;
    QSize withoutBar;
};

// The index is the layout size, so the order of the rows must stay. A row's numbers depend on one
// another: for size 0 the column starts at 644 and ends at 644 + 156 = 800, the width with the
// bar, and 24 + 480 + 24 = 528 is the height. For size 4 the small images start at 264 + 24 = 288
// and end at 288 + 57 = 345.
const FixedSize kFixedSizes[8] = {
    { { 640, 480 }, 644, { 24, 145, 266, 387 }, { 156, 117 }, 504, { 800, 528 }, { 640, 528 } },
    { { 800, 600 }, 804, { 24, 173, 326, 477 }, { 196, 147 }, 624, { 1000, 648 }, { 800, 648 } },
    { { 1024, 768 }, 1028, { 24, 217, 410, 603 }, { 252, 189 }, 792, { 1280, 816 }, { 1024, 816 } },
    { { 1280, 960 }, 1284, { 24, 265, 506, 747 }, { 316, 237 }, 984, { 1600, 1008 }, { 1280, 1008 } },
    { { 640, 240 }, 288, { 0, 162, 325, 488 }, { 152, 57 }, 264, { 640, 345 }, { 640, 288 } },
    { { 800, 300 }, 348, { 0, 202, 405, 608 }, { 192, 72 }, 324, { 800, 420 }, { 800, 348 } },
    { { 1024, 384 }, 432, { 0, 258, 517, 776 }, { 248, 93 }, 408, { 1024, 525 }, { 1024, 432 } },
    { { 1280, 480 }, 528, { 0, 322, 645, 968 }, { 312, 117 }, 504, { 1280, 645 }, { 1280, 528 } },
};

// Position i here and in kFixedWidths stands for the width of table rows i and i + 4; change them
// together.
constexpr EApplAction kWidthActions[4] = { tq::kActionLayoutWidth640, tq::kActionLayoutWidth800,
                                           tq::kActionLayoutWidth1024, tq::kActionLayoutWidth1280 };

// The main-image widths of the fixed sizes, by size 0 to 3.
constexpr int kFixedWidths[4] = { 640, 800, 1024, 1280 };

} // namespace

bool LiveViewGeometry::isPanoramaSize(int size)
{
    return size >= 4 && size <= 7;
}

bool LiveViewGeometry::isFixedSize(int size)
{
    return size >= 0 && size <= 7;
}

QSize LiveViewGeometry::aspectRatio(bool panorama)
{
    return panorama ? QSize(8, 3) : QSize(4, 3);
}

LiveViewGeometry::DefaultView LiveViewGeometry::defaultView(int size, bool pictureBar, bool panorama,
                                                            const QSize& frame, const QRect& viewer)
{
    if (size == sNativeSize && frame.width() > 0 && frame.height() > 0)
        return nativeView(pictureBar, panorama, frame);
    if (size == sNativeSize || size == sMaximizedSize || size == sFreeSize)
        return fittedView(pictureBar, panorama, viewer);
    // Unknown sizes become 0 here, which keeps fixedView's table index inside 0 to 7.
    return fixedView(isFixedSize(size) ? size : 0, pictureBar);
}

LiveViewGeometry::DefaultView LiveViewGeometry::fixedView(int size, bool pictureBar)
{
    const FixedSize& fixed = kFixedSizes[size];
    DefaultView view;
    view.main = QRect(QPoint(0, sHeaderHeight), fixed.main);
    view.footerTop = fixed.footerTop;
    view.size = pictureBar ? fixed.withBar : fixed.withoutBar;
    if (!pictureBar)
        return view;
    for (const int offset : fixed.smallOffsets) {
        // The two coordinates swap axes: the second small image is at (644, 145) for size 0 and at
        // (162, 288) for size 4.
        const QPoint topLeft = isPanoramaSize(size) ? QPoint(offset, fixed.smallPosition)
                                                    : QPoint(fixed.smallPosition, offset);
        view.small.append(QRect(topLeft, fixed.smallSize));
    }
    return view;
}

LiveViewGeometry::DefaultView LiveViewGeometry::nativeView(bool pictureBar, bool panorama, const QSize& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    DefaultView view;
    view.main = QRect(0, sHeaderHeight, w, h);
    view.footerTop = h + sHeaderHeight;
    view.size = QSize(w, h + sHeaderHeight + sFooterHeight);
    if (!pictureBar)
        return view;
    if (panorama) {
        // Four images and three gaps of 4 pixels share the frame's width: 1280 gives 317 x 118
        // images at lefts 0, 321, 642 and 963. Integer division can leave up to 3 pixels free at
        // the right.
        const int bw = (w - 12) / 4;
        const int bh = 3 * bw / 8;
        const int top = h + sHeaderHeight + sFooterHeight;
        for (int i = 0; i < 4; ++i)
            view.small.append(QRect(i * (bw + 4), top, bw, bh));
        view.size.setHeight(top + bh);
    } else {
        // Here the frame's height is shared instead: a 1280 x 960 frame gives 316 x 237 images and
        // a layout 1280 + 316 + 5 = 1601 wide.
        const int sh = (h - 12) / 4;
        const int sw = 4 * sh / 3;
        for (int i = 0; i < 4; ++i)
            view.small.append(QRect(w + 5, sHeaderHeight + i * (sh + 4), sw, sh));
        view.size.setWidth(w + sw + 5);
    }
    return view;
}

LiveViewGeometry::DefaultView LiveViewGeometry::fittedView(bool pictureBar, bool panorama, const QRect& viewer)
{
    const int wl = viewer.width();
    const int hl = viewer.height();
    DefaultView view;
    view.mainIsArea = true;
    view.size = QSize(wl, hl);
    if (!pictureBar) {
        // The main image may use the whole rectangle; the header and footer
        // lie over it.
        view.main = QRect(0, 0, wl, hl);
        view.footerTop = hl - sFooterHeight;
        return view;
    }
    if (panorama) {
        const int bw = (wl - 12) / 4;
        const int bh = 3 * bw / 8;
        // The last image is set from the right edge and takes up the rounding: a width of 1003
        // gives bw 247 and lefts 0, 251, 502 and 756.
        const int lefts[4] = { 0, bw + 4, 2 * bw + 8, wl - bw };
        for (const int left : lefts)
            view.small.append(QRect(left, hl - bh, bw, bh));
        view.footerTop = hl - bh - sFooterHeight;
        view.main = QRect(0, sHeaderHeight, wl, view.footerTop - sHeaderHeight);
    } else {
        // 60 is the header, the footer and three gaps of 4. A height of 800 gives sh 185, sw 246
        // and tops 24, 213, 402 and 591; the last is measured from the footer, so the column ends
        // exactly there.
        const int sh = (hl - 60) / 4;
        const int sw = 4 * sh / 3;
        const int tops[4] = { sHeaderHeight, sh + 28, 2 * sh + 32, hl - sFooterHeight - sh };
        for (const int top : tops)
            view.small.append(QRect(wl - sw, top, sw, sh));
        view.footerTop = hl - sFooterHeight;
        view.main = QRect(0, sHeaderHeight, wl - sw - 5, view.footerTop - sHeaderHeight);
    }
    return view;
}

LiveViewGeometry::HeaderFooter LiveViewGeometry::headerFooter(int layoutWidth, int footerTop)
{
    // b is the last pixel column, so b + 1 is the full width. At a width of 640 the frame rate
    // starts at 437, the bandwidth at 587 and the control mode at 613, without gaps. Some
    // rectangles coincide, such as busy and logo.
    const int b = layoutWidth - 1;
    const int f = footerTop;
    HeaderFooter elements;
    elements.recordingState = QRect(0, 0, 36, sHeaderHeight);
    elements.caption = QRect(0, 0, 200, sHeaderHeight);
    elements.cameraTime = QRect(0, 0, b + 1, sHeaderHeight);
    // Its right edge where the bandwidth picture leaves room; wide enough for
    // the longest language ("25.0 Bilder/s").
    elements.frameRate = QRect(b - 202, 0, 150, sHeaderHeight);
    elements.bandwidth = QRect(b - 52, 0, 26, sHeaderHeight);
    elements.controlMode = QRect(b - 26, 0, 26, sHeaderHeight);
    elements.recordingTarget = QRect(0, f, 36, sFooterHeight);
    elements.footerLeft = QRect(0, f, b + 1, sFooterHeight);
    elements.footerCentre = QRect(b / 2 - 110, f, 220, sFooterHeight);
    elements.footerRight = QRect(b - 200, f, 180, sFooterHeight);
    elements.frameTimeEditor = QRect(b / 2 - 110, f, 220, sFooterHeight);
    elements.busyBackground = QRect(b - 48, f, 24, sFooterHeight);
    elements.busy = QRect(b - 24, f, 24, sFooterHeight);
    elements.logo = QRect(b - 24, f, 24, sFooterHeight);
    return elements;
}

LiveViewGeometry::ContextLabel LiveViewGeometry::contextLabel(const QRect& main)
{
    // Wide enough for the longest language's word ("Aufzeichnungen").
    constexpr int kTextWidth = 120;
    constexpr int kIcon = 24;
    constexpr int kMargin = 6;
    ContextLabel label;
    // QRect::right() is left + width - 1, hence the + 1. A 640 x 480 image at (0, 24) puts the
    // text at 514 to 633 and the icon's left at 490.
    label.text = QRect(main.right() - kMargin - kTextWidth + 1, main.top() + kMargin, kTextWidth, kIcon);
    label.icon = QRect(label.text.left() - kIcon, label.text.top(), kIcon, kIcon);
    return label;
}

// Size 12 has no area of its own here and gets size 0's, 800 x 528 with the bar.
QSize LiveViewGeometry::overviewArea(int size, bool pictureBar, const QSize& viewer)
{
    if (size == sMaximizedSize || size == sFreeSize)
        return viewer;
    // Size 0 and every size without its own area take size 0's.
    const FixedSize& fixed = kFixedSizes[size >= 1 && size <= 7 ? size : 0];
    return pictureBar ? fixed.withBar : fixed.withoutBar;
}

int LiveViewGeometry::sizeForAction(int action, int currentSize, bool panoramaRow, const QSize& frame)
{
    for (int i = 0; i < 4; ++i) {
        if (action == kWidthActions[i])
            return panoramaRow ? i + 4 : i;
    }
    if (action == tq::kActionLayoutPanorama) {
        if (currentSize >= 0 && currentSize <= 3)
            return currentSize + 4;
        if (isPanoramaSize(currentSize))
            return currentSize - 4;
        return currentSize == sFreeSize || currentSize == sNativeSize ? currentSize : -1;
    }
    if (action == tq::kActionLayoutNative) {
        if (frame.width() <= 0 || frame.height() <= 0)
            return -1;
        // Integer division tolerates a few pixels: 1024 x 384 and 1024 x 386 both give 128 on
        // either side, while 1024 x 768 gives 128 and 256.
        const bool panoramic = frame.width() / 8 == frame.height() / 3;
        for (int i = 0; i < 4; ++i) {
            if (frame.width() == kFixedWidths[i])
                return panoramic ? i + 4 : i;
        }
        return sNativeSize;
    }
    return -1;
}
