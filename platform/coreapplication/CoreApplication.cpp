#include "coreapplication/CoreApplication.h"

#include "LogQt.h"
#include "sessionwindow/MetaTypes.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "devicestore/NodeDB.h"
#include "guitools/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QThread>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

VersionNumber CoreApplication::sApplicationVersion;

namespace {

int s_environmentOverride = -1;

// The data folder's lock belongs to the process: the program takes it
// before it builds the application object, whose end gives it back.
std::unique_ptr<QLockFile> s_dataLock;
QString s_dataLockPath;
CoreApplication::EDataFolder s_dataFolder = CoreApplication::eDataFolderUnchecked;

enum ELockHolder { eHolderRuns, eNoHolder, eNoLockFile, eHolderUnknown };

// Who holds the lock file that could not be taken. A QLockFile holds a
// file lock (flock) on its file for as long as it is locked, so a lock
// that can be shared now has no living holder, whatever process number the
// file names (a number of a dead process may belong to another by now).
ELockHolder lockHolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return eNoLockFile;
        if (errno == ENOENT)
            return eNoHolder;
        return eHolderUnknown;
    }
    struct stat status;
    ELockHolder holder = eHolderUnknown;
    if (::fstat(fd, &status) != 0) {
        holder = eHolderUnknown;
    } else if (!S_ISREG(status.st_mode)) {
        holder = eNoLockFile;
    } else if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        holder = eNoHolder;
    } else if (errno == EWOULDBLOCK) {
        holder = eHolderRuns;
    }
    ::close(fd);
    return holder;
}

// Where file locks cannot be asked: the process the lock names, when it
// lives on this machine.
bool namedHolderRuns(QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

CoreApplication::CoreApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_language(new Language(QLocale::system(), this))
    , m_cleanedUp(false)
{
    registerMetaTypes();
    connect(this, SIGNAL(aboutToQuit()), this, SLOT(runCleanupOnce()));
}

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
    return s_dataFolder == eDataFolderHeld;
}

CoreApplication::EDataFolder CoreApplication::dataFolderState()
{
    return s_dataFolder;
}

CoreApplication::EDataFolder CoreApplication::lockDataFolder()
{
    const QString path = dataLockFile();
    if (s_dataLock && s_dataLockPath == path)
        return s_dataFolder;
    s_dataLock.reset();
    s_dataLockPath = path;
    if (!QDir().mkpath(dataPath()))
        return s_dataFolder = eDataFolderUnusable;
    // A kill between making the lock and writing its holder into it leaves
    // it empty; Qt would take that for stale only after 30 s.
    Settings::removeStaleEmptyLock(path.left(path.size() - int(qstrlen(".lock"))));
    // An instance that made its lock just now holds it a moment later: a
    // lock that nobody holds is asked once more after that moment.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto lock = std::make_unique<QLockFile>(path);
        // Taken over when its process is gone.
        if (lock->tryLock(0)) {
            s_dataLock = std::move(lock);
            return s_dataFolder = eDataFolderOwn;
        }
        // The lock could not even be made: the folder takes no files.
        if (lock->error() != QLockFile::LockFailedError)
            return s_dataFolder = eDataFolderUnusable;
        switch (lockHolder(path)) {
        case eHolderRuns:
            return s_dataFolder = eDataFolderHeld;
        case eNoLockFile:
            return s_dataFolder = eDataFolderLockStuck;
        case eHolderUnknown:
            return s_dataFolder = namedHolderRuns(*lock) ? eDataFolderHeld : eDataFolderLockStuck;
        case eNoHolder:
            if (attempt == 0)
                QThread::msleep(100);
            break;
        }
    }
    return s_dataFolder = eDataFolderLockStuck;
}

void CoreApplication::releaseDataFolder()
{
    s_dataLock.reset();
    s_dataLockPath.clear();
    s_dataFolder = eDataFolderUnchecked;
}

void CoreApplication::setEnvironmentCheckOverride(int result)
{
    s_environmentOverride = result;
}

void CoreApplication::setLanguage(const QString& localeCode)
{
    const QLocale locale(localeCode);
    TQ_LOG(1) << L"tq::CoreApplication::setLanguage " << locale.name();
    m_language->setLocale(locale);
}

bool CoreApplication::environmentOK()
{
    if (s_environmentOverride >= 0) {
        s_dataFolder = eDataFolderUnchecked;
        return s_environmentOverride == 1;
    }
    // Everything the program keeps lives in the data folder: it must exist
    // and take files, and no other instance may be writing there.
    const QString folder = dataPath();
    switch (lockDataFolder()) {
    case eDataFolderHeld: {
        qint64 pid = 0;
        QString host;
        QString application;
        QLockFile(dataLockFile()).getLockInfo(&pid, &host, &application);
        TQ_LOG(2) << L"tq::CoreApplication::environmentOK - the data folder " << folder
                  << L" is held by another instance (process " << pid << L" on " << host << L")";
        return true;
    }
    case eDataFolderLockStuck:
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot take the lock " << dataLockFile()
                  << L", which no running instance holds";
        return false;
    case eDataFolderUnusable:
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot create or write the data folder " << folder;
        return false;
    case eDataFolderOwn:
    case eDataFolderUnchecked:
        break;
    }
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    if (!probe.open()) {
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot write into the data folder " << folder;
        releaseDataFolder();
        s_dataFolder = eDataFolderUnusable;
        return false;
    }
    return true;
}

bool CoreApplication::initialize()
{
    return true;
}

void CoreApplication::initNodeDB()
{
}

QString CoreApplication::deviceStorePath()
{
    return dataPath() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".ndb");
}

bool CoreApplication::readNodeDB(const QString& path)
{
    Settings file(path, QSettings::IniFormat);
    return NodeDB::getDB()->load(&file);
}

bool CoreApplication::readNodeDB()
{
    return readNodeDB(deviceStorePath());
}

bool CoreApplication::saveNodeDB(const QString& path)
{
    Settings file(path, QSettings::IniFormat);
    NodeDB::getDB()->save(&file, false);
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
    if (m_nodesView)
        m_nodesView->removeNode(id, false);
    NodeDB::getDB()->removeNode(id);
}

void CoreApplication::runCleanupOnce()
{
    if (m_cleanedUp)
        return;
    m_cleanedUp = true;
    cleanup();
}

} // namespace tq
