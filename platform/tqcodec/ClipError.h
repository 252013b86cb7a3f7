#pragma once

#include <QString>

namespace tq {

// Why a clip file or folder could not be read or written. message() is the
// translated text a window shows (it names the file and the reason);
// logText() is the same in English for the log.
class ClipError
{
public:
    enum Operation { Read, Write, ReadFolder };

    enum Reason {
        None,
        CannotOpen,          // detail: the system's reason
        NotAClip,            // foreign file, directory or device
        NewerVersion,
        HeaderCutOff,
        HeaderDamaged,
        FrameSizeOutOfRange,
        NameTooLong,
        IndexMissing,        // no trailer: cut off or never finished
        IndexOutsideFile,
        IndexDamaged,
        NoFrames,
        EmptyRange,          // an export found no frames to write
        TooManyFrames,
        FrameTooLarge,
        FrameCutOff,         // detail: the frame's number
        FramesOutOfOrder,
        FrameDamaged,        // detail: the frame's number
        ClipChanged,         // a folder's file changed after the folder was opened
        FolderUnreadable,
        NoReadableClip,
        WriteFailed,         // detail: the system's reason
        NotJpeg,
        SourceFailed,        // detail: the source's reason
        Aborted
    };

    ClipError();
    ClipError(Operation operation, Reason reason, const QString& path, const QString& detail = QString());

    bool isError() const;
    Operation operation() const;
    Reason reason() const;
    QString path() const;

    QString message() const;
    QString logText() const;
    // The translated reason alone, for a text that names the clip itself.
    QString reasonMessage() const;

private:
    QString compose(bool translated) const;
    QString composeReason(bool translated) const;

    Operation m_operation;
    Reason m_reason;
    QString m_path;
    QString m_detail;
};

} // namespace tq
