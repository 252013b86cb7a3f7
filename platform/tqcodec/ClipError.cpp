/*
 * Turns a clip failure, held as an operation, a reason, a path and a detail, into one sentence for
 * the user or the log. Two tables give the English source texts; compose() takes the operation's
 * sentence and puts the path and the finished reason into it. The same path serves both outputs,
 * with a flag deciding whether the texts go through the translator. A reason of None means no
 * error and makes every text empty.
 */
#include "tqcodec/ClipError.h"

#include <QCoreApplication>
#include <QDir>

namespace tq {

namespace {

// Must equal the context written in the macros below; otherwise translate() finds no entry and
// falls back to the English text.
const char kContext[] = "tq::ClipError";

// Each sentence needs both markers: %1 takes the path and %2 the reason. The macro only marks the
// literal for translation and yields it unchanged.
const char* operationText(ClipError::Operation operation)
{
    switch (operation) {
    case ClipError::Read:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The clip file %1 cannot be played. %2");
    case ClipError::Write:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The clip file %1 could not be written. %2");
    case ClipError::ReadFolder:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The clip folder %1 cannot be played. %2");
    }
    return "";
}

// Texts with a %1 take the error's detail there, so whoever reports such a reason must supply it:
// a frame number for the damaged or cut-off frames, an explanation for the failures to open, write
// or read.
const char* reasonText(ClipError::Reason reason)
{
    switch (reason) {
    case ClipError::None:
        return "";
    case ClipError::CannotOpen:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file cannot be opened (%1).");
    case ClipError::NotAClip:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file is not a clip file.");
    case ClipError::NewerVersion:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file was written by a newer version of the program.");
    case ClipError::HeaderCutOff:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file ends within its header.");
    case ClipError::HeaderDamaged:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The header of the file is damaged.");
    case ClipError::FrameSizeOutOfRange:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The frame size is outside the supported range.");
    case ClipError::NameTooLong:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The camera name is longer than supported.");
    case ClipError::IndexMissing:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The index is missing: the file was cut off or never finished.");
    case ClipError::IndexOutsideFile:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The index lies outside the file.");
    case ClipError::IndexDamaged:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The index of the file is damaged.");
    case ClipError::NoFrames:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The clip holds no frames.");
    case ClipError::EmptyRange:
        return QT_TRANSLATE_NOOP("tq::ClipError", "There are no frames in the chosen time range.");
    case ClipError::TooManyFrames:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The clip holds more frames than supported.");
    case ClipError::FrameTooLarge:
        return QT_TRANSLATE_NOOP("tq::ClipError", "A frame is larger than supported.");
    case ClipError::FrameCutOff:
        return QT_TRANSLATE_NOOP("tq::ClipError", "Frame %1 runs past the end of the frame data.");
    case ClipError::FramesOutOfOrder:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The frames are not in time order.");
    case ClipError::FrameDamaged:
        return QT_TRANSLATE_NOOP("tq::ClipError", "Frame %1 is damaged.");
    case ClipError::ClipChanged:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file changed after its folder was opened.");
    case ClipError::FolderUnreadable:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The folder cannot be read.");
    case ClipError::NoReadableClip:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The folder holds no readable clip file.");
    case ClipError::WriteFailed:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The file cannot be written (%1).");
    case ClipError::NotJpeg:
        return QT_TRANSLATE_NOOP("tq::ClipError", "A frame is not a JPEG picture.");
    case ClipError::SourceFailed:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The recording could not be read (%1).");
    case ClipError::Aborted:
        return QT_TRANSLATE_NOOP("tq::ClipError", "The export was aborted.");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new reason has no text.
    return "";
}

} // namespace

// Read says nothing here: while the reason is None, compose() returns before it looks at the
// operation.
ClipError::ClipError()
    : m_operation(Read)
    , m_reason(None)
{
}

ClipError::ClipError(Operation operation, Reason reason, const QString& path, const QString& detail)
    : m_operation(operation)
    , m_reason(reason)
    , m_path(path)
    , m_detail(detail)
{
}

bool ClipError::isError() const
{
    // The reason alone decides; an error built with None counts as no error even if it has a path.
    return m_reason != None;
}

ClipError::Operation ClipError::operation() const
{
    return m_operation;
}

ClipError::Reason ClipError::reason() const
{
    return m_reason;
}

QString ClipError::path() const
{
    return m_path;
}

QString ClipError::message() const
{
    return compose(true);
}

QString ClipError::logText() const
{
    // Left untranslated, so that log lines read the same in every interface language.
    return compose(false);
}

QString ClipError::reasonMessage() const
{
    // Gives the reason without the file's name or the operation.
    return isError() ? composeReason(true) : QString();
}

QString ClipError::composeReason(bool translated) const
{
    const char* source = reasonText(m_reason);
    QString reason = translated ? QCoreApplication::translate(kContext, source) : QString::fromLatin1(source);
    // Checked first because arg() on a text without a marker prints a warning. With the detail
    // "12", "Frame %1 is damaged." becomes "Frame 12 is damaged."
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(m_detail);
    return reason;
}

QString ClipError::compose(bool translated) const
{
    if (!isError())
        return QString();
    const char* operation = operationText(m_operation);
    // The reason's own marker is filled before it is inserted here. Read, FrameDamaged, the detail
    // "12" and a file a.clip give "The clip file a.clip cannot be played. Frame 12 is damaged."
    const QString text = translated ? QCoreApplication::translate(kContext, operation) : QString::fromLatin1(operation);
    // Both at once, so that a "%" in the path is never taken for a marker.
    return text.arg(QDir::toNativeSeparators(m_path), composeReason(translated));
}

} // namespace tq
