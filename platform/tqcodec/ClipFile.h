#pragma once

#include "tqcodec/ClipRecording.h"

#include <QSize>
#include <QVector>

#include <memory>

class QIODevice;

namespace tq {

// Reads one clip file (".tvc", the layout of tq::ClipFormat). The file is
// outside input: open() checks the header, the trailer and the whole index
// against the file's size and the format's caps before it allocates or
// reads anything they declare, and refuses a corrupt, cut off, foreign or
// oversized file with error() (a message naming the file and the reason)
// and a level-2 log line. Frames are read on demand through the index;
// each frame record is checked against its index entry.
class ClipFile : public ClipRecording
{
public:
    ClipFile();
    ~ClipFile() override;

    bool open(const QString& path);
    // Reads the clip from a random-access device opened for reading; name
    // is what messages call it.
    bool open(std::unique_ptr<QIODevice> device, const QString& name);
    void close();
    bool isOpen() const;

    QString cameraName() const override;
    QSize frameSize() const override;
    qint64 frameCount() const override;
    TqPEGTime firstTime() const override;
    TqPEGTime lastTime() const override;
    TqPEGTime frameTime(qint64 index) override;
    bool readFrame(qint64 index, ClipFrame* frame) override;
    qint64 frameIndexAt(const TqPEGTime& time) override;
    ClipError error() const override;

private:
    struct Entry
    {
        quint64 offset;
        qint64 time;
        qint32 timeBase;
        quint32 size;
    };

    bool readHeader();
    bool readIndex();
    bool readEntries(const QByteArray& index, quint64 indexOffset);
    bool readAt(qint64 offset, qint64 length, QByteArray* data);
    bool fail(ClipError::Reason reason, const QString& detail = QString());

    std::unique_ptr<QIODevice> m_device;
    QString m_name;
    qint64 m_fileSize;
    qint64 m_dataStart;
    QString m_cameraName;
    QSize m_frameSize;
    QVector<Entry> m_entries;
    ClipError m_error;
};

} // namespace tq
