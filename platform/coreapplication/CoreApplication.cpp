/*
 * Runs the start and end of a Qt application around one process-wide lock on its data folder.
 * Lock, state and findings live in file statics, not in the object, so they can be set before the
 * application object is built. lockDataFolder() and takeOverDataFolder() both hand their result to
 * adoptDataLock(), which records it; environmentOK() then logs it and tests that the folder takes
 * files. At the end, aboutToQuit or endWithoutDisplay() leads to one cleanup(), and the destructor
 * gives the lock back. The device store is read from and written to an INI file in the same
 * folder.
 */
#include "coreapplication/CoreApplication.h"

#include "coreapplication/DataFolderLock.h"
#include "coreapplication/EndRequests.h"

#include "LogQt.h"
#include "sessionwindow/MetaTypes.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "devicestore/NodeDB.h"
#include "guitools/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryFile>

#include <memory>

namespace tq {

VersionNumber CoreApplication::sApplicationVersion;

namespace {

// Negative runs the real check, 1 passes it, and 0 or any other positive number fails it.
int s_environmentOverride = -1;

// The data folder's lock belongs to the process: the program takes it
// before it builds the application object, whose end gives it back.
std::unique_ptr<DataFolderLock> s_dataLock;
// Path of the last attempt, kept even when the lock was not got: takeOverDataFolder() compares it
// to be sure the finding still concerns the same file.
QString s_dataLockPath;
CoreApplication::EDataFolder s_dataFolder = CoreApplication::eDataFolderUnchecked;
// What the last start found at the lock's place, and what it removed or set
// aside on its way (logged by environmentOK).
CoreApplication::LockFound s_lockFound;
QList<QPair<int, QString>> s_lockNotes;
// What the program does as a start that found the lock held becomes the
// instance.
std::function<void()> s_becomingInstance;

// Keeps what taking the lock found, and the lock when it was taken.
CoreApplication::EDataFolder adoptDataLock(std::unique_ptr<DataFolderLock> lock, DataFolderLock::EResult result)
{
    // All findings are copied out first, because the lock object is moved away below when taken
    // and destroyed on return in the other cases.
    s_lockFound = CoreApplication::LockFound();
    s_lockNotes = lock->notes();
    s_lockFound.holderPid = lock->holderPid();
    s_lockFound.holderHost = lock->holderHost();
    s_lockFound.kind = lock->found();
    s_lockFound.error = lock->error();
    switch (result) {
    case DataFolderLock::eTaken: {
        // Lock and state are set before the start function runs, so a lockDataFolder() called from
        // inside it returns at once instead of locking again.
        s_dataLock = std::move(lock);
        s_dataFolder = CoreApplication::eDataFolderOwn;
        // Once: the program's start as the instance.
        const std::function<void()> start = std::move(s_becomingInstance);
        // A moved-from std::function has no guaranteed content, so it is emptied explicitly; this
        // also happens before the call, so a nested call finds nothing to run.
        s_becomingInstance = nullptr;
        if (start)
            start();
        return s_dataFolder;
    }
    // The reason stays eLockNone here; only the holder's process and host tell more about a held
    // lock.
    case DataFolderLock::eHeld:
        return s_dataFolder = CoreApplication::eDataFolderHeld;
    case DataFolderLock::eNotALock:
        s_lockFound.what = CoreApplication::eLockNotAFile;
        break;
    case DataFolderLock::eOtherUser:
        s_lockFound.what = CoreApplication::eLockOtherUser;
        break;
    case DataFolderLock::eOtherComputer:
        s_lockFound.what = CoreApplication::eLockOtherComputer;
        break;
    case DataFolderLock::eNoFileLocks:
        s_lockFound.what = CoreApplication::eLockNoFileLocks;
        break;
    case DataFolderLock::eCannotMake:
        return s_dataFolder = CoreApplication::eDataFolderUnusable;
    }
    // Reached by the four cases that set a reason and break; each of them is a stuck lock.
    return s_dataFolder = CoreApplication::eDataFolderLockStuck;
}

// For the log (the box of the program says it in the user's words).
QString lockFoundText(const CoreApplication::LockFound& found)
{
    switch (found.what) {
    case CoreApplication::eLockNotAFile:
        return QStringLiteral("it is %1").arg(found.kind);
    case CoreApplication::eLockOtherUser:
        return QStringLiteral("it cannot be opened (%1), a file of another user").arg(found.error);
    case CoreApplication::eLockOtherComputer:
        return QStringLiteral("it names process %1 on the computer %2, which may run the program on this data folder")
            .arg(found.holderPid)
            .arg(found.holderHost);
    case CoreApplication::eLockNoFileLocks:
        return QStringLiteral("the file system takes no file locks (%1)").arg(found.error);
    case CoreApplication::eLockNone:
        break;
    }
    return QString();
}

} // namespace

CoreApplication::CoreApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_language(new Language(QLocale::system(), this))
    , m_cleanedUp(false)
{
    registerMetaTypes();
    connect(this, SIGNAL(aboutToQuit()), this, SLOT(runCleanupOnce()));
    // A signal taken before (the start) waits for this to be read.
    auto* requests = new EndRequests(this);
    // The lambda makes a virtual call when the request arrives, so a subclass's endAsAsked() is
    // the one that runs.
    connect(requests, &EndRequests::endRequested, this, [this] { endAsAsked(); });
}

// The lock goes last, after language and view are gone. cleanup() is not called from here: a
// virtual call in this destructor would no longer reach the subclass.
CoreApplication::~CoreApplication()
{
    // Its catalogs are taken out of the application while it still exists.
    delete m_language;
    m_language = nullptr;
    m_nodesView.reset();
    releaseDataFolder();
}

QString CoreApplication::applicationVersion()
{
    return sApplicationVersion.toString();
}

Language* CoreApplication::language() const
{
    return m_language;
}

NodeViewPtr CoreApplication::nodesView() const
{
    return m_nodesView;
}

QString CoreApplication::dataPath()
{
    return FileUtils::programFolder(FileUtils::userDataDir());
}

QString CoreApplication::dataLockFile()
{
    return dataPath() + QStringLiteral("/instance.lock");
}

bool CoreApplication::dataLocked() const
{
    // False for a stuck or unusable folder as well; those make environmentOK() fail instead.
    return s_dataFolder == eDataFolderHeld;
}

CoreApplication::EDataFolder CoreApplication::dataFolderState()
{
    return s_dataFolder;
}

CoreApplication::EDataFolder CoreApplication::lockDataFolder()
{
    const QString path = dataLockFile();
    // Only a lock really held ends the call here. After a held or stuck result s_dataLock is
    // empty, so calling again makes a fresh attempt.
    if (s_dataLock && s_dataLockPath == path)
        return s_dataFolder;
    s_dataLock.reset();
    s_dataLockPath = path;
    s_lockFound = LockFound();
    s_lockNotes.clear();
    // On failure s_lockFound is still blank, so environmentOK() logs this case without a system
    // reason.
    if (!FileUtils::makeFolder(dataPath()))
        return s_dataFolder = eDataFolderUnusable;
    auto lock = std::make_unique<DataFolderLock>(path);
    const DataFolderLock::EResult result = lock->take();
    return adoptDataLock(std::move(lock), result);
}

CoreApplication::EDataFolder CoreApplication::takeOverDataFolder()
{
    const QString path = dataLockFile();
    if (s_dataLock && s_dataLockPath == path)
        return s_dataFolder;
    // The takeover needs all three: a stuck result, the same path, and another computer as the
    // reason. In any other state this is an ordinary attempt to lock.
    if (s_dataFolder != eDataFolderLockStuck || s_dataLockPath != path || s_lockFound.what != eLockOtherComputer)
        return lockDataFolder();
    auto lock = std::make_unique<DataFolderLock>(path);
    // Passes on the process and host that were found, so the user's consent covers that holder and
    // no other.
    const DataFolderLock::EResult result = lock->takeOver(s_lockFound.holderPid, s_lockFound.holderHost);
    return adoptDataLock(std::move(lock), result);
}

void CoreApplication::setBecomingInstance(std::function<void()> start)
{
    s_becomingInstance = std::move(start);
}

CoreApplication::LockFound CoreApplication::dataLockFound()
{
    return s_lockFound;
}

void CoreApplication::releaseDataFolder()
{
    s_dataLock.reset();
    s_dataLockPath.clear();
    s_dataFolder = eDataFolderUnchecked;
}

QList<CoreApplication::FolderNotOwn> CoreApplication::foldersNotOwn(const QStringList& more)
{
    // Paths are compared as cleaned text, so a given "/x/Org/App/" equals the data folder
    // "/x/Org/App" and is not checked twice. Links are not resolved.
    const QString data = QDir::cleanPath(dataPath());
    QStringList folders{ QFileInfo(data).absolutePath(), data };
    for (const QString& folder : more) {
        if (!folders.contains(QDir::cleanPath(folder)))
            folders.append(QDir::cleanPath(folder));
    }
    QList<FolderNotOwn> found;
    for (const QString& folder : folders) {
        const FileUtils::Ownership ownership = FileUtils::ownershipOf(folder, FileUtils::eHoldsFiles);
        if (ownership.others == FileUtils::eUsersAlone)
            continue;
        TQ_LOG(3) << L"tq::CoreApplication::foldersNotOwn - the folder " << folder << L" is not the user's alone: "
                  << FileUtils::ownershipText(ownership);
        found.append(FolderNotOwn{ folder, ownership });
    }
    return found;
}

void CoreApplication::setEnvironmentCheckOverride(int result)
{
    s_environmentOverride = result;
}

void CoreApplication::setLanguage(const QString& localeCode)
{
    // QLocale falls back to the C locale for a code it does not know; the log line shows the name
    // that resulted, not the code passed in.
    const QLocale locale(localeCode);
    TQ_LOG(1) << L"tq::CoreApplication::setLanguage " << locale.name();
    m_language->setLocale(locale);
}

bool CoreApplication::environmentOK()
{
    // Returns before any locking. A lock taken earlier stays held, though the state now reads
    // unchecked.
    if (s_environmentOverride >= 0) {
        s_dataFolder = eDataFolderUnchecked;
        return s_environmentOverride == 1;
    }
    // Everything the program keeps lives in the data folder: it must exist
    // and take files, and no other instance may be writing there.
    const QString folder = dataPath();
    const EDataFolder state = lockDataFolder();
    for (const QPair<int, QString>& note : s_lockNotes)
        TQ_LOG(note.first) << L"tq::CoreApplication::environmentOK - " << note.second;
    // Emptied once logged, since a later call that still holds the lock returns early and would
    // find the same notes again.
    s_lockNotes.clear();
    switch (state) {
    case eDataFolderHeld:
        if (s_lockFound.holderPid == 0)
            TQ_LOG(2) << L"tq::CoreApplication::environmentOK - the data folder " << folder
                      << L" is being taken by another start";
        else
            TQ_LOG(2) << L"tq::CoreApplication::environmentOK - the data folder " << folder
                      << L" is held by another instance (process " << s_lockFound.holderPid << L" on "
                      << s_lockFound.holderHost << L")";
        // Success here does not mean the folder may be written: the probe below is skipped, and
        // callers have to ask dataLocked().
        return true;
    case eDataFolderLockStuck:
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot take the lock " << dataLockFile()
                  << L", which no running instance of this computer holds: " << lockFoundText(s_lockFound);
        return false;
    case eDataFolderUnusable:
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot create or write the data folder " << folder
                  << (s_lockFound.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s_lockFound.error));
        return false;
    case eDataFolderOwn:
    // Occurs when an override run reset the state while the lock stayed held; it goes on to the
    // probe as an owned folder does.
    case eDataFolderUnchecked:
        break;
    }
    // The probes of earlier starts that a kill left: only the start that
    // holds the folder makes one.
    const QDir data(folder);
    // Six question marks match the six characters that QTemporaryFile puts in place of XXXXXX
    // below: "probe-aB3xYz" is removed, "probe-old" is left alone.
    for (const QString& name : data.entryList({ QStringLiteral("probe-??????") }, QDir::Files | QDir::Hidden)) {
        if (QFile::remove(data.filePath(name)))
            TQ_LOG(3) << L"tq::CoreApplication::environmentOK - removed the probe that an earlier start left: "
                      << data.filePath(name);
    }
    // Opening creates the file, which is the actual write test; the object deletes it again when
    // it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    if (!probe.open()) {
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot write into the data folder " << folder;
        // This resets the state to unchecked, so the unusable state has to be set after it.
        releaseDataFolder();
        s_dataFolder = eDataFolderUnusable;
        return false;
    }
    return true;
}

// Does nothing and reports success; a subclass puts its own start here.
bool CoreApplication::initialize()
{
    return true;
}

void CoreApplication::initNodeDB()
{
}

QString CoreApplication::deviceStorePath()
{
    // With the application name "App" and the data folder "/x/Org/App" this gives
    // "/x/Org/App/App.ndb".
    return dataPath() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".ndb");
}

bool CoreApplication::readNodeDB(const QString& path)
{
    Settings file(path, QSettings::IniFormat);
    return NodeDB::getDB()->load(&file);
}

bool CoreApplication::readNodeDB()
{
    // Goes through the virtual overload, so a subclass that overrides the version with a path also
    // changes this one.
    return readNodeDB(deviceStorePath());
}

bool CoreApplication::saveNodeDB(const QString& path)
{
    Settings file(path, QSettings::IniFormat);
    NodeDB::getDB()->save(&file, false);
    // QSettings writes lazily; without the sync, status() would be read before a write error could
    // show.
    file.sync();
    return file.status() == QSettings::NoError;
}

bool CoreApplication::saveNodeDB()
{
    return saveNodeDB(deviceStorePath());
}

void CoreApplication::browseServices()
{
    NodeDB::getDB()->startScanners("mDNS", 0x80000001, 0);
}

void CoreApplication::cleanup()
{
}

void CoreApplication::endAsAsked()
{
    // Leaving the event loop emits aboutToQuit, which brings runCleanupOnce().
    quit();
}

void CoreApplication::endWithoutDisplay()
{
    // Called directly, because no event loop will end here to emit aboutToQuit.
    runCleanupOnce();
}

void CoreApplication::about(bool showVersion, bool showCopyright)
{
    QString text = QStringLiteral("<b>%1</b>").arg(QCoreApplication::applicationName());
    if (showVersion)
        text += QStringLiteral("<br>") + tr("Version %1").arg(applicationVersion());
    if (showCopyright)
        text += QStringLiteral("<br>") + tr("by %1").arg(QCoreApplication::organizationName());
    QMessageBox::about(activeWindow(), tr("About %1").arg(QCoreApplication::applicationName()), text);
}

void CoreApplication::nodeInserted(const QString& id)
{
    if (m_nodesView)
        m_nodesView->addNode(id);
}

void CoreApplication::nodeLost(const QString& id)
{
    // The view drops the node while the store still has it; the store forgets it even when no view
    // exists.
    if (m_nodesView)
        m_nodesView->removeNode(id, false);
    NodeDB::getDB()->removeNode(id);
}

void CoreApplication::runCleanupOnce()
{
    if (m_cleanedUp)
        return;
    // Set before the call, so an end request that arrives while cleanup() is running cannot start
    // it a second time.
    m_cleanedUp = true;
    cleanup();
}

} // namespace tq
