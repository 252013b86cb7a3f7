#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tq {

// Per-user folders and file helpers. The folders follow the XDG base
// directory conventions and work before the QApplication exists.
class FileUtils
{
public:
    // $XDG_STATE_HOME (default ~/.local/state): where logs and their marker
    // files live, below <organisation>/<application>.
    static QString userLogDir();
    // $XDG_DATA_HOME (default ~/.local/share).
    static QString userDataDir();
    // The desktop folder of the user.
    static QString userDesktop();
    // The user's pictures folder as the desktop's conventions name it
    // (XDG user dirs; default ~/Pictures). It may not exist yet.
    static QString userPictures();
    // $XDG_CONFIG_HOME (default ~/.config).
    static QString userConfigDir();
    // $XDG_CACHE_HOME (default ~/.cache).
    static QString userCacheDir();
    // The folder of the program (manuals, sounds, style sheets). The
    // environment variable ORVANE_APPLICATION_DIR overrides it, for tests and
    // for running from a build tree.
    static QString applicationDir();

    // <base>/<organisation>/<application>, the program's own folder below
    // one of the folders above ("Velmora" and "Orvane" while the
    // application object has no names yet).
    static QString programFolder(const QString& base);

    // Removes a file or a folder with everything in it; true when nothing of
    // it is left afterwards (also when it did not exist).
    static bool erase(const QString& path);

    // Writes the bytes as the whole content of the file for its owner alone
    // (0600), atomically: a temporary file beside it, named
    // "<file>" + kUnfinishedSave + six letters or digits (which a kill
    // leaves behind for tq::Settings::removeInterruptedSaves; a name no
    // copy of the user's has), is made the owner's alone, written, flushed
    // to the disk and renamed over the file, so that a crash or a full disk
    // leaves the old content. The file's lock ("<file>.lock", as a settings
    // save holds it) is held meanwhile, so that the start of another
    // instance keeps this temporary file. A folder made for it is its
    // owner's alone (0700), as is a folder passed as privateFolder (one of
    // the program's own, made or not). On a file system that keeps no
    // permissions (FAT, exFAT: tq::FilePermissions) the file and the folder
    // are written as it allows, not when the folder is someone else's or
    // cannot be written. A symbolic link at the path is replaced by the
    // file, never written through. False, with the reason in *error, when
    // any part fails. A finished write is reported to tq::DiskWrites.
    static bool writePrivately(const QString& path, const QByteArray& bytes, QString* error,
                               bool privateFolder = false);
    static const char kUnfinishedSave[];

    // What stands at the path when it is no regular file, as a line names
    // it: "a named pipe", "a folder", "a symbolic link", "a socket", "a
    // device"; empty for a regular file and for nothing. A link is named,
    // not followed. Nothing is opened.
    static QString otherThanAFile(const QString& path);
    // The same for a file mode that stat gave (of what a link leads to).
    static QString kindOfMode(unsigned mode);

    // What the program cannot use at the place of one of its files is set
    // aside beside it rather than removed: "<file>.damaged", then
    // "<file>.damaged-2", "-3", ... (numbered after the newest); of these
    // copies the kMaxSetAside newest are kept, the oldest make room.
    static constexpr int kMaxSetAside = 5;
    // The copies set aside of the file, by number (1 for "<file>.damaged"),
    // as file names.
    static QMap<int, QString> copiesAside(const QString& path);
    // The path the next copy set aside of the file takes.
    static QString nextCopyAside(const QString& path);
    // Removes the oldest copies beyond the bound; the names removed.
    static QStringList removeOldestCopiesAside(const QString& path);
    // Renames what stands at the path (a file, a folder, a link, a named
    // pipe) aside as the next copy, as it is, and removes the oldest copies
    // beyond the bound (their names in *removed). The copy's file name;
    // empty when it cannot be renamed.
    static QString setAside(const QString& path, QStringList* removed = nullptr);

private:
    FileUtils() = delete;
};

} // namespace tq
