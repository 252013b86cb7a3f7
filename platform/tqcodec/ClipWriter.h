#pragma once

#include "tqcodec/ClipError.h"
#include "tqcodec/ClipFrame.h"

#include <QByteArray>
#include <QSize>

#include <memory>

class QSaveFile;

namespace tq {

// Writes a clip file (".tvc", the layout of tq::ClipFormat): open(), the
// frames in time order with append(), then commit(), which writes the
// index and only then puts the file in place. Until then, and after any
// failure, nothing is left at the path (an older file there stays as it
// was). The first failure ends the clip: error() says why and a level-2
// line is logged; later calls do nothing and return false.
class ClipWriter
{
public:
    ClipWriter();
    ~ClipWriter();

    bool open(const QString& path, const QString& cameraName, const QSize& frameSize);
    // The frame's data must be JPEG, its time not before the previous one.
    bool append(const ClipFrame& frame);
    bool commit();
    // Drops the clip; nothing is written.
    void cancel();

    qint64 frameCount() const;
    ClipError error() const;

private:
    bool write(const QByteArray& bytes);
    bool fail(ClipError::Reason reason, const QString& detail = QString());

    std::unique_ptr<QSaveFile> m_file;
    QString m_path;
    QByteArray m_index;
    qint64 m_frameCount;
    qint64 m_lastTime;
    quint64 m_offset;
    ClipError m_error;
};

} // namespace tq
