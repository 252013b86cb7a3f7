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
    // cannot be written. Such a file system says so by refusing a mode
    // with an error that says nothing else (ENOSYS, EOPNOTSUPP, ENOTSUP),
    // or, where it answers EPERM (which also says that what stands there
    // is someone else's), by showing what the user has just made there as
    // its mount's: a folder the user can write is then the user's for this
    // write, whoever the mount shows as its owner (a stick mounted for
    // every user). A symbolic link at the path is replaced by the file,
    // never written through. False, with the reason in *error, when any
    // part fails. A finished write is reported to tq::DiskWrites.
    static bool writePrivately(const QString& path, const QByteArray& bytes, QString* error,
                               bool privateFolder = false);
    static const char kUnfinishedSave[];

    // Makes the folder with every folder above it that is missing, each
    // made its owner's alone (0700) whatever the umask, as the XDG rules
    // ask of a folder made for a file: every folder the program makes for
    // its files is made so. What is there already is left as it is. On a
    // file system that keeps no permissions (FAT, exFAT) a folder is made
    // as it allows (as writePrivately says). True when the folder is there
    // afterwards.
    static bool makeFolder(const QString& folder);

    // Whether a file or folder is the user's alone. On a file system that
    // keeps permissions, one that another user owns, or that others may
    // write into, is not: another user could replace what it holds, or put
    // there what the program would take for the user's. Others are every
    // other user: through the mode, through a group that another user is
    // in, and through an entry of its access control list (a user or group
    // named there, within the list's mask). A file that holds a secret is
    // not either where others may read it. Where the file system keeps no
    // permissions (keepsPermissions), everything the user can use there is
    // the user's: who else may use it is its mount's to say.
    enum EOthers {
        eUsersAlone,
        eAnotherUsers, // its owner is another user
        eOthersMayWrite, // the user's, but others may write into it
        eOthersMayRead // the user's, but others may read it (a secret)
    };
    enum EHolds { eHoldsFiles, eHoldsSecret };
    struct Ownership
    {
        EOthers others = eUsersAlone;
        unsigned owner = 0;
        // The owner's login name, else the number; where it is not the
        // user's alone.
        QString ownerName;
        // The permission bits as stat gives them.
        unsigned mode = 0;
        // Where others may write through its group (the user's own or
        // another the user is in), which other users are in: the group's
        // name.
        QString sharedGroup;
        // Where they may through entries of its access control list: the
        // entries, as the list shows them ("user:alice", "group:staff").
        QStringList accessEntries;
    };
    // Of what stands at the path (through a symbolic link); the user's
    // alone where nothing stands there. A folder's group, and a group named
    // in its access control list, may write where no other user is in it
    // (tq::FilePermissions::otherUsersIn), whether it is the user's own
    // group or another; a secret's group may neither read nor write it.
    static Ownership ownershipOf(const QString& path, EHolds holds);
    // The same of an open file (as it was opened: no other file can take
    // its place meanwhile) at the path, whose folder tells the file system.
    static Ownership ownershipOfOpen(int descriptor, const QString& path, EHolds holds);
    // What the ownership says, for a line: "it is the user nobody's
    // (65534)", "others may write into it (rwxrwxrwx)", "others may read it
    // (rw-r--r--)", "the group users, which other users are in, may write
    // into it (rwxrwxr-x)", "entries of its access control list let others
    // write into it (user:alice; rwxrwxr-x)"; empty for the user's alone.
    static QString ownershipText(const Ownership& ownership);
    // The permission bits as a listing shows them: "rwxr-x---".
    static QString permissionsText(unsigned mode);
    // Whether the file system of the folder keeps permissions: none where
    // it is of a card's kind (tq::FilePermissions::isCardFileSystem), or,
    // as a file made there for the moment shows, where a change of the
    // file's mode is refused with an error that says so (ENOSYS,
    // EOPNOTSUPP, ENOTSUP), or taken without showing, or where the file
    // shows another owner than the user who made it (the mount's). True
    // where no file can be made there (nothing tells otherwise).
    static bool keepsPermissions(const QString& folder);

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
