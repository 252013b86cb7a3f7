#pragma once

#include <QByteArray>
#include <QString>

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
    // the program's own, made or not). A symbolic link at the path is
    // replaced by the file, never written through. False, with the reason
    // in *error, when any part fails. A finished write is reported to
    // tq::DiskWrites.
    static bool writePrivately(const QString& path, const QByteArray& bytes, QString* error,
                               bool privateFolder = false);
    static const char kUnfinishedSave[];

private:
    FileUtils() = delete;
};

} // namespace tq
