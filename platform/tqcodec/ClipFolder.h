#pragma once

#include "tqcodec/ClipFile.h"

#include <QStringList>
#include <QVector>

namespace tq {

// Plays a clip folder as one recording: the clip files (".tvc") in the
// folder and in its direct subfolders, at most kMaxFiles of them, one after
// another in the order of their first frame's time. open() reads every
// file's index once and keeps only a summary per file; one file at a time
// stays open for its frames. A file that cannot be read is skipped (its
// own level-2 line says why); a folder without a readable file is refused.
class ClipFolder : public ClipRecording
{
public:
    static constexpr int kMaxFiles = 10000;

    ClipFolder();
    ~ClipFolder() override;

    bool open(const QString& path);
    void close();

    // Of the first file in playing order.
    QString cameraName() const override;
    QSize frameSize() const override;
    qint64 frameCount() const override;
    TqPEGTime firstTime() const override;
    // The latest frame time of any file.
    TqPEGTime lastTime() const override;
    TqPEGTime frameTime(qint64 index) override;
    bool readFrame(qint64 index, ClipFrame* frame) override;
    qint64 frameIndexAt(const TqPEGTime& time) override;
    ClipError error() const override;

private:
    struct Part
    {
        QString path;
        qint64 firstIndex;
        qint64 count;
        TqPEGTime first;
        TqPEGTime last;
        QString cameraName;
        QSize frameSize;
    };

    QStringList listClipFiles() const;
    void addPart(const QString& path);
    int partOf(qint64 index) const;
    bool selectPart(int part);
    bool fail(ClipError::Reason reason, const QString& path, ClipError::Operation operation);

    QString m_path;
    QVector<Part> m_parts;
    qint64 m_frameCount;
    ClipFile m_current;
    int m_currentPart;
    ClipError m_error;
};

} // namespace tq
