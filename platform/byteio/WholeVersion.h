#pragma once

#include <QByteArray>
#include <QString>

namespace tq {

// The last whole version of a file that is replaced on each save (the
// settings file, the device store): it stays on disk under a name of the
// program's own, "<file>.whole", until the next version is on disk and
// whole. Where the file system makes hard links it is a second name of the
// file itself and costs no room; elsewhere a copy written whole. A start
// that finds the file empty, ending in NUL bytes (what a power loss leaves
// of a file whose data had not reached the disk) or cut short (its bytes
// the start of the last whole version) takes the last whole version back,
// which needs no new room either; a file that is none of these was written
// by someone else (an editor, a script, an administrator, a backup) and is
// read as written.
//
// A file kept as a symbolic link stays one: its whole version is that of
// the file the link names, and what is taken back is written there.
class WholeVersion
{
public:
    static const char kEnding[];

    // "<file>.whole", beside the file's name.
    static QString keptPath(const QString& file);

    // Keeps what the file holds now as its last whole version. False, with
    // the reason in *error, where neither a link nor a copy can be made:
    // the version kept before stays.
    static bool keep(const QString& file, QString* error = nullptr);

    // The bytes of the last whole version; false where none is kept.
    static bool kept(const QString& file, QByteArray* bytes);

    enum Finding {
        eNoneKept,     // no last whole version (a home of an earlier build)
        eSame,         // the file is its last whole version
        eCutShort,     // empty, NUL-tailed, or the start of the last whole version
        eWrittenElse,  // a whole file that someone else wrote
        eMissing       // removed (by hand: nothing cuts a file away)
    };
    // How the file stands against its last whole version.
    static Finding judge(const QString& file);
    // The same of bytes read.
    static Finding judge(const QByteArray& bytes, bool exists, const QByteArray& kept);

    // Puts the last whole version in the file's place, keeping it kept: a
    // new name of it renamed over the file where links can be made (no new
    // room), else written whole. False, with the reason in *error.
    static bool takeBack(const QString& file, QString* error = nullptr);

    // A second name (a hard link) of the file existing, beside name as the
    // program's own saves name their temporary files ("<name>" +
    // FileUtils::kUnfinishedSave + six letters or digits), which the next
    // start removes where a kill left one. Empty, with the system's error
    // in *error, where none can be made.
    static QString linkBeside(const QString& existing, const QString& name, int* error);

private:
    WholeVersion() = delete;
};

} // namespace tq
