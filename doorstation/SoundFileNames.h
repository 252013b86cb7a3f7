#pragma once

#include <QString>

namespace tq {

// The names of the sound list's local files and folders. A file name the
// user types and every name a camera sends become paths in the user's
// sound folders, so they are cleaned or checked here before any path is
// built from them.
class SoundFileNames
{
public:
    static constexpr int kMaxNameLength = 255;

    // Every character but ASCII letters, digits, "_" and "." becomes "_";
    // a longer name keeps its complete suffix (".al.gz") and loses the end
    // of its base name, so that it stays within kMaxNameLength characters.
    static QString sanitizeFileName(const QString& name);
    // True when the listing would not show the file (hidden files are
    // skipped): a cleaned name whose base name is empty or starts with ".".
    static bool isHiddenName(const QString& cleanedName);
    // The byte count in kB, rounded to the nearest whole number (halves up).
    static QString fileSizeText(qint64 bytes);

    // A camera's factory address names a folder only when it is made of
    // letters, digits, "_", "." and "-" and is not "." or ".." (the empty
    // address is the caller's case: the sounds folder itself).
    static bool isFolderName(const QString& factoryAddress);
    // A media name of a camera is downloaded only when it is one plain file
    // name: no "/" or "\", no control character, not "." or "..", 1 to
    // kMaxNameLength bytes in UTF-8.
    static bool isPlainFileName(const QString& name);
    // The name as a log line shows it: control characters, "\" and
    // anything outside printable ASCII written as escapes.
    static QString escaped(const QString& name);
};

} // namespace tq
