#pragma once

#include "TqTypes.h"
#include "VersionNumber.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeView.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <functional>

namespace tq {

class Language;

// The application base of the library: a QApplication with the language
// object into which the translation catalogs are loaded, the view "Nodes"
// of all cameras, and a start and end protocol for its subclass.
//
// The virtual cleanup() runs exactly once, when the event loop has been
// asked to quit and before the application object is destroyed.
//
// The system's requests to end the program (tq::EndRequests: SIGTERM,
// SIGHUP, SIGINT, once the program called EndRequests::start()) come to
// endAsAsked() on the GUI thread.
class CoreApplication : public QApplication
{
    Q_OBJECT
public:
    CoreApplication(int& argc, char** argv);
    ~CoreApplication() override;

    // Set by the program before the application object is built.
    static VersionNumber sApplicationVersion;
    static QString applicationVersion();

    Language* language() const;
    // The view of all cameras; empty until the subclass creates it.
    NodeViewPtr nodesView() const;

    // Folder of the program's own data (the event cache lives below it):
    // <user data folder>/<organisation>/<application>.
    static QString dataPath();
    // The lock of the data folder (dataPath() + "/instance.lock"): one
    // instance of the program at a time holds it, from the start (before
    // anything of the start writes) to the end of its application object.
    // A lock that no process holds (a crash, a kill left it) is taken over
    // (tq::DataFolderLock); one naming another computer only when the user
    // says so (takeOverDataFolder).
    static QString dataLockFile();
    // What a start found at the data folder's lock.
    enum EDataFolder {
        eDataFolderUnchecked,
        // This process holds the lock.
        eDataFolderOwn,
        // A running instance holds it (or a start that is just taking it):
        // this one must write nothing there.
        eDataFolderHeld,
        // No running instance of this computer holds it, yet it cannot be
        // taken: dataLockFound() says why.
        eDataFolderLockStuck,
        // The folder cannot be made, or takes no files.
        eDataFolderUnusable
    };
    // Takes the data folder's lock, making the folder when it is missing.
    // The program calls it first, before its logs are opened; later calls
    // keep the lock as long as the data folder stays the same. Writes no
    // log line (the log may not be set up yet): environmentOK() does, also
    // of what the taking removed or set aside on its way.
    static EDataFolder lockDataFolder();
    // Takes over the lock that dataLockFound() names as another computer's
    // (eLockOtherComputer), once the user has said that the program does
    // not run there: that lock is removed and the lock taken. Anything else
    // that stands there by now is found as lockDataFolder() finds it.
    static EDataFolder takeOverDataFolder();
    // What the program does to start as the instance (its log files, the
    // clean-up of earlier runs), for a start whose first lockDataFolder()
    // did not take the lock: called once, as a later lockDataFolder() (the
    // instance that held it ended meanwhile) or takeOverDataFolder() takes
    // it, before environmentOK() logs a line. An empty function ends it.
    static void setBecomingInstance(std::function<void()> start);
    // The result of the last lockDataFolder() or environmentOK().
    static EDataFolder dataFolderState();
    // What stands at the lock's place when it is stuck, and what a held
    // lock names.
    enum ELockFound {
        eLockNone,
        // No regular file: kind names it ("a named pipe", "a folder", "a
        // symbolic link", "a socket", "a device").
        eLockNotAFile,
        // A file this user cannot open (one that a start as another user
        // left behind).
        eLockOtherUser,
        // A lock that no process of this computer holds naming another
        // computer (holderHost), which may run the program on this data
        // folder.
        eLockOtherComputer,
        // The data folder's file system takes no file locks.
        eLockNoFileLocks
    };
    struct LockFound
    {
        ELockFound what = eLockNone;
        QString kind;
        qint64 holderPid = 0;
        QString holderHost;
        // The system's reason, where there is one.
        QString error;
    };
    static LockFound dataLockFound();
    // True when another instance holds the data folder: this one must
    // write nothing there (known after environmentOK()).
    virtual bool dataLocked() const;

    // A folder of the program's files that is not the user's alone.
    struct FolderNotOwn
    {
        QString folder;
        FileUtils::Ownership ownership;
    };
    // Of the data folder, the organisation's folder above it (which holds
    // the layouts file) and the folders given (the settings folder), those
    // that are not the user's alone (tq::FileUtils::ownershipOf): another
    // user's, or one that others may write into, on a file system that
    // keeps permissions. Another user could replace there what the program
    // keeps, or put a key of theirs in the place of the user's. One level-3
    // line each; nothing is changed.
    static QList<FolderNotOwn> foldersNotOwn(const QStringList& more);

    // Result of the environment check for tests: -1 (default) runs the real
    // check, 0 fails it, 1 passes it.
    static void setEnvironmentCheckOverride(int result);

public slots:
    // Switches the catalogs to the locale named by its code ("de_DE", "fr").
    virtual void setLanguage(const QString& localeCode);
    // The data folder must be usable; false ends the program
    // (dataFolderState() says why). Takes the data folder's lock, unless
    // another instance holds it (dataLocked(), still true).
    virtual bool environmentOK();
    virtual bool initialize();
    virtual void initNodeDB();
    virtual bool readNodeDB(const QString& path);
    virtual bool readNodeDB();
    virtual bool saveNodeDB(const QString& path);
    virtual bool saveNodeDB();
    virtual void browseServices();
    virtual void cleanup();
    // The system asks the program to end (a signal): the end runs as the
    // program's own end does, without its questions. This one quits the
    // event loop.
    virtual void endAsAsked();
    // The display is lost and the process ends on return: what of the end
    // needs no event loop and no window runs here (the GUI thread, called
    // from tq::EndRequests::watchDisplay's watch). This one runs cleanup()
    // once.
    virtual void endWithoutDisplay();
    virtual void about(bool showVersion, bool showCopyright);
    // A camera was found: it joins the view "Nodes".
    virtual void nodeInserted(const QString& id);
    // A camera was lost: the view "Nodes" and the store forget it.
    virtual void nodeLost(const QString& id);

protected:
    // The view "Nodes", created by the subclass when it opens the store.
    NodeViewPtr m_nodesView;

protected slots:
    void runCleanupOnce();

private:
    static QString deviceStorePath();
    // Gives the data folder's lock back (at the end of the application object).
    static void releaseDataFolder();

    Language* m_language;
    bool m_cleanedUp;
};

} // namespace tq
