/*
 * Turns a preset into a list of one window by scaling a fixed share of the image to pixels. An
 * unknown preset or an empty image gives an empty list.
 */
#include "deviceproperties/PresetWindows.h"

#include <QRectF>

namespace tq {

namespace {

// A share of the image (0..1 each way) as inclusive pixel corners.
QRect cornersOf(const QRectF& share, const QSize& image)
{
    // The far corners are one pixel less because they are inclusive, so neighbouring shares meet
    // without overlapping: at width 1280 the left half is 0 to 639 and the right half 640 to 1279.
    const int x1 = int(share.left() * image.width());
    const int y1 = int(share.top() * image.height());
    const int x2 = int(share.right() * image.width()) - 1;
    const int y2 = int(share.bottom() * image.height()) - 1;
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

ExposureWindowList PresetWindows::exposure(const QString& preset, const QSize& image)
{
    // Stays empty for an unknown name, which the test below catches.
    QRectF share;
    if (preset == QLatin1String("full"))
        share = QRectF(0, 0, 1, 1);
    else if (preset == QLatin1String("quarter"))
        share = QRectF(0, 0.75, 1, 0.25);
    else if (preset == QLatin1String("center"))
        share = QRectF(0.25, 0.25, 0.5, 0.5);
    if (share.isEmpty() || image.isEmpty())
        return ExposureWindowList();
    const QRect corners = cornersOf(share, image);
    return ExposureWindowList{ ExposureWindow(corners.left(), corners.top(), corners.right(), corners.bottom(),
                                              false) };
}

VideoMotionWindowList PresetWindows::videoMotion(int preset, const QSize& image)
{
    // The position in the table is the preset number, so the order matters. Preset 7 on a 640x480
    // image gives 320,0 to 639,239.
    static const QRectF kShares[kVideoMotionPresets] = {
        QRectF(0, 0, 1, 1),         QRectF(0.25, 0.25, 0.5, 0.5), QRectF(0, 0, 0.5, 1),
        QRectF(0.5, 0, 0.5, 1),     QRectF(0, 0, 1, 0.5),         QRectF(0, 0.5, 1, 0.5),
        QRectF(0, 0, 0.5, 0.5),     QRectF(0.5, 0, 0.5, 0.5),     QRectF(0, 0.5, 0.5, 0.5),
        QRectF(0.5, 0.5, 0.5, 0.5),
    };
    if (preset < 0 || preset >= kVideoMotionPresets || image.isEmpty())
        return VideoMotionWindowList();
    const QRect corners = cornersOf(kShares[preset], image);
    return VideoMotionWindowList{ VideoMotionWindow(corners.left(), corners.top(), corners.right(),
                                                    corners.bottom()) };
}

} // namespace tq
