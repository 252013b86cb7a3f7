#pragma once

#include "basis/TqTypes.h"
#include "devicestore/NodeTypes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

namespace orvanetest {

// A JPEG picture of the size in one colour (decodes as the video element
// decodes camera frames).
QByteArray jpegPicture(const QSize& size, const QColor& color);

// Writes a clip file of frames at the times (milliseconds since 1970 UTC),
// each a picture of its own grey; false when the writer refused.
bool writeClip(const QString& path, const QString& cameraName, const QSize& size, const QList<qint64>& times);

// The device-store entry of a clip folder (tq::eNodeTypeClipFolder) or clip
// file, as the clip player registers it.
tq::NodeID clipNode(tq::ENodeType type, const QString& path);

} // namespace orvanetest
