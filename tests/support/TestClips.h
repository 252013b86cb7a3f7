#pragma once

#include "TqTypes.h"
#include "NodeTypes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

namespace orvanetest {

// A JPEG picture of the size in one colour (decodes as the video element
// decodes camera frames).
QByteArray jpegPicture(const QSize& size, const QColor& color);

// A grey progressive JPEG picture written marker by marker (the library's
// encoder writes only its standard scans): one DC scan of all its planes,
// then for each plane and each of the first `bands` AC coefficients a first
// scan and `refinements` refinement scans, 1 + planes x bands x
// (1 + refinements) scans in all, each a pass a decoder makes over the
// picture. bands 1 to 63, refinements 0 to 13, planes 1 to 3 (one
// luminance plane, or luminance and two colour planes of the same size).
QByteArray progressiveJpeg(const QSize& size, int bands, int refinements, int planes = 1);

// A progressive JPEG picture of random colours (the same for every call),
// coded by the decoding library's encoder at the quality with colour planes
// of half the size: the dearest kind of frame to decode for its size, as no
// run of zeros shortens any of its scans.
QByteArray noiseJpeg(const QSize& size, int quality);

// Writes a clip file of frames at the times (milliseconds since 1970 UTC),
// each a picture of its own grey; false when the writer refused.
bool writeClip(const QString& path, const QString& cameraName, const QSize& size, const QList<qint64>& times);

// The device-store entry of a clip folder (tq::eNodeTypeClipFolder) or clip
// file, as the clip player registers it.
tq::NodeID clipNode(tq::ENodeType type, const QString& path);

} // namespace orvanetest
