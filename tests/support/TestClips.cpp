#include "support/TestClips.h"

#include "devicestore/NodeDB.h"
#include "devicestore/NodeHint.h"
#include "devicestore/StringProperty.h"
#include "tqcodec/ClipWriter.h"

#include <QBuffer>
#include <QImage>

namespace orvanetest {

QByteArray jpegPicture(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return data;
}

bool writeClip(const QString& path, const QString& cameraName, const QSize& size, const QList<qint64>& times)
{
    tq::ClipWriter writer;
    if (!writer.open(path, cameraName, size))
        return false;
    for (int i = 0; i < times.size(); ++i) {
        const int grey = (i * 40) % 256;
        if (!writer.append(tq::ClipFrame{ tq::TqPEGTime(times.at(i), 0), jpegPicture(size, QColor(grey, grey, grey)) }))
            return false;
    }
    return writer.commit();
}

tq::NodeID clipNode(tq::ENodeType type, const QString& path)
{
    tq::NodeDB* store = tq::NodeDB::getDB();
    const tq::NodeHintPtr hint = store->createNodeHint(type);
    *hint << tqgen::StringProperty(tq::NodeHint::locationKey(type), path);
    store->newNodeHint(hint);
    return store->lookupHint(hint);
}

} // namespace orvanetest
