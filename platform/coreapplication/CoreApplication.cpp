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
#include <QMessageBox>
#include <QTemporaryFile>

namespace tq {

VersionNumber CoreApplication::sApplicationVersion;

namespace {
int s_environmentOverride = -1;
}

CoreApplication::CoreApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_language(new Language(QLocale::system(), this))
    , m_cleanedUp(false)
    , m_dataLocked(false)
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
    return m_dataLocked;
}

void CoreApplication::lockDataFolder()
{
    const QString path = dataLockFile();
    if (m_dataLock && m_dataLockPath == path)
        return;
    m_dataLock.reset();
    // A kill between making the lock and writing its holder into it leaves
    // it empty; Qt would take that for stale only after 30 s.
    Settings::removeStaleEmptyLock(path.left(path.size() - int(qstrlen(".lock"))));
    auto lock = std::make_unique<QLockFile>(path);
    // Taken over when its process is gone.
    if (lock->tryLock(0)) {
        m_dataLock = std::move(lock);
        m_dataLockPath = path;
        m_dataLocked = false;
        return;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock->getLockInfo(&pid, &host, &application);
        TQ_LOG(2) << L"tq::CoreApplication::environmentOK - the data folder " << dataPath()
                  << L" is held by another instance (process " << pid << L" on " << host << L")";
        m_dataLocked = true;
        return;
    }
    // Nothing tells of another instance: this one goes on without the lock.
    TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot lock the data folder " << dataPath();
    m_dataLocked = false;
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
    if (s_environmentOverride >= 0)
        return s_environmentOverride == 1;
    // Everything the program keeps lives in the data folder: it must exist
    // and take files.
    const QString folder = dataPath();
    if (!QDir().mkpath(folder)) {
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot create the data folder " << folder;
        return false;
    }
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    if (!probe.open()) {
        TQ_LOG(3) << L"tq::CoreApplication::environmentOK - cannot write into the data folder " << folder;
        return false;
    }
    lockDataFolder();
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
