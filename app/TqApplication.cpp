#include "app/TqApplication.h"

#include "app/ClipHandover.h"
#include "app/DeviceStoreFile.h"
#include "app/FailedSavesTold.h"
#include "app/SettingsFile.h"

#include "BuildConfig.h"
#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "appscreens/AlarmController.h"
#include "appscreens/AlarmListBrowser.h"
#include "appscreens/EventDBBrowser.h"
#include "appscreens/ExportContainer.h"
#include "basis/Connect.h"
#include "basis/Exception.h"
#include "basis/SecretStore.h"
#include "basis/ExceptionQt.h"
#include "LogQt.h"
#include "basis/tqmException.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "control/LiveViewShared.h"
#include "control/WindowSlotOwner.h"
#include "core/OrvaneUsers.h"
#include "core/TqGeneralPage.h"
#include "core/TqHelpProvider.h"
#include "core/TqMessageBox.h"
#include "core/TqWindowPlacement.h"
#include "core/TqPreferencesDialog.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/EnvironmentDialog.h"
#include "devicestoreui/NetworkProxyWidget.h"
#include "devicestoreui/NodeListWidget.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "guidialogs/LogonWidget.h"
#include "guitools/FontUtils.h"
#include "guitools/Language.h"
#include "guitools/WindowFlags.h"
#include "nethttp/HTTPConnectionQt.h"
#include "os/ProcessStarter.h"
#include "printkit/AbstractPrintContext.h"
#include "setuphub/TqConfigDialog.h"
#include "nethttp/NetworkProxyFactoryQt.h"
#include "netzeroconf/BonjourResponder.h"
#include "tqm/tqmQtSignalThreadPool.h"
#include "tqm/tqmQtThreadPool.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSettings.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqClipWindow.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"
#include "wizard/TqWizardWidget.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QGLFormat>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <exception>
#include <sstream>

namespace {

// The fifteen translation catalogs, in the order they are loaded.
const char* const kCatalogs[] = { "qt",         "BasisQt",     "GuiDialogs",   "GuiTools",   "GuiWidgets",
                                  "ViewWidgets", "AppScreens",  "DeviceStoreUi", "PrintKit",   "AppBlocks",
                                  "UpdateAgent", "SetupHub",    "SetupDialogs", "TqHubSuite", "Orvane" };

const char* const kWindowIcons[] = { ":/core/icon16.ico", ":/core/icon32.ico",  ":/core/icon48.ico",
                                     ":/core/icon64.ico", ":/core/icon128.ico", ":/core/icon256.ico" };

// The logon dialog's extra button code as the program passes it.
const int kLogonExtraCode = 42;

tq::EUserID leastUserOf(EApplAction action)
{
    const tq::SApplAction* row = tq::applAction(action);
    return row ? row->leastUser : tq::eAdministrator;
}

QString userDataFolder()
{
    return tq::FileUtils::userDataDir() + QLatin1Char('/') + QCoreApplication::organizationName();
}

// Reads the layouts file into the document. False when it is missing,
// cannot be opened or parsed. A missing file is no fault (no window has
// been saved yet, as at the first start) and only noted at level 1; the
// others are logged at level 3 in the caller's name ("<caller>: can't open
// <fileWord> file!" or "<caller> <message> line <l> column <c>"); for a file
// that is there but refused (damaged, or beyond the bounds of what the
// program keeps), the reason in *refused.
bool readLayoutsFile(QDomDocument& document, const wchar_t* caller, const wchar_t* fileWord,
                     QString* refused = nullptr)
{
    QString message;
    int line = 0;
    int column = 0;
    const TqLayoutsFile::ReadStatus status =
        TqLayoutsFile::read(TqLayoutsFile::path(), document, true, &message, &line, &column);
    if (status == TqLayoutsFile::eMissing && message.isEmpty()) {
        TQ_LOG(1) << caller << L": no " << fileWord << L" file yet";
        return false;
    }
    if (status == TqLayoutsFile::eMissing || status == TqLayoutsFile::eNotOpened) {
        if (message.isEmpty())
            TQ_LOG(3) << caller << L": can't open " << fileWord << L" file!";
        else
            TQ_LOG(3) << caller << L": can't open " << fileWord << L" file! " << message;
        if (refused)
            *refused = message;
        return false;
    }
    if (status != TqLayoutsFile::eRead) {
        TQ_LOG(3) << caller << L" " << message << L" line " << line << L" column " << column;
        if (refused)
            *refused = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return false;
    }
    return true;
}

// Where the clip dialogs start: the clip or clip folder opened last, or
// its folder when it has gone; without one, the folder of demonstration
// clips that scripts/run writes into the data folder; else the home
// folder (never the working folder, which is where the program was started).
QString clipDialogStart(const QString& recent)
{
    if (!recent.isEmpty()) {
        const QFileInfo last(recent);
        if (last.exists())
            return last.absoluteFilePath();
        if (last.absoluteDir().exists())
            return last.absolutePath();
    }
    const QString demonstration = TqApplication::demonstrationClipsFolder();
    return QFileInfo(demonstration).isDir() ? demonstration : QDir::homePath();
}

// The window entries of a layouts document, in file order.
QList<QDomElement> layoutEntries(const QDomDocument& document)
{
    const QString tag = QLatin1String(TqLayoutsFile::kLayoutsTag);
    QList<QDomElement> entries;
    for (QDomElement element = document.documentElement().firstChildElement(tag); !element.isNull();
         element = element.nextSiblingElement(tag))
        entries.append(element);
    return entries;
}

// Dates, times and numbers of a language: the system's own when the system
// speaks it (one without a language speaks English, the program's own), so
// that a language chosen again looks as at a start in it; the language's
// usual form otherwise.
QLocale formatLocale(const QLocale& language)
{
    const QLocale system = QLocale::system();
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    return language.language() == spoken ? system : language;
}

// A warning the user can only take note of, shown as plain text: the
// problem it quotes comes from a file and may hold anything.
void warnInPlainText(const QString& text)
{
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}

// Where a window of the given size opens beside the owner: right of it
// where the screen has room, else left of it, else at the screen's right
// edge; level with its top. The gap keeps the two frames apart.
QPoint besideWindow(const QWidget* owner, const QSize& size)
{
    const int gap = 10;
    const QRect frame = owner->frameGeometry();
    const QRect area = TqWindowPlacement::availableArea(owner);
    int x = frame.right() + 1 + gap;
    if (x + size.width() > area.right() + 1) {
        x = frame.left() - gap - size.width();
        if (x < area.left())
            x = area.right() + 1 - size.width();
    }
    return QPoint(x, frame.top());
}

} // namespace

TqApplication::TqApplication(int& argc, char** argv)
    : tq::CoreApplication(argc, argv)
    , tq::MenuHandler(this, nullptr, new QMenuBar, new OrvaneUsers(this))
    , clipManager(this, nullptr, nullptr)
    , m_autoLogin(false)
    , m_autoUserId(tq::eAdministrator)
    , m_autoUserUnknown(false)
    , m_migratedBandwidth(-1)
    , deviceStoreFile(nullptr)
    , m_updateAgent(QStringLiteral("Orvane"), tq::CoreApplication::sApplicationVersion,
                    QStringLiteral(ORVANE_UPDATE_SERVER), nullptr)
    , firstTime(true)
    , showVideoSources(false)
    , zeroconfScan(true)
    , arpScan(false)
    , m_initialized(false)
{
    setObjectName(QStringLiteral("application"));
    // File > Save and Customize Toolbar of the application's menus belong
    // to the layout windows, which save and arrange their own.
    setAnsweredBy(&TqLayoutWindow::staticMetaObject);
    TQ_LOG(1) << L"Orvane Version: " << tq::CoreApplication::applicationVersion();
    tq::FontUtils::initApplicationFonts(QLocale::system());
    for (const char* catalog : kCatalogs)
        *language() << QString::fromLatin1(catalog);
    // The users were made before the catalogs were loaded.
    userManager()->readUsers();

    QIcon icon;
    for (const char* file : kWindowIcons)
        icon.addFile(QString::fromLatin1(file));
    setWindowIcon(icon);
}

TqApplication::~TqApplication()
{
    m_clipHandover.reset();
    closeEventDB();
    m_failedSavesTold.reset();
    delete deviceStoreFile;
    deviceStoreFile = nullptr;
    m_environmentViews.clear();
    m_usedNodesView.reset();
}

// ---- Start-up ----------------------------------------------------------

bool TqApplication::environmentOK()
{
    bool usable = tq::CoreApplication::environmentOK();
    // What another computer may hold is taken over only when the user says
    // that the program does not run there.
    while (!usable && dataFolderState() == eDataFolderLockStuck && dataLockFound().what == eLockOtherComputer) {
        if (!askToTakeOverLock()) {
            TQ_LOG(2) << L"TqApplication::environmentOK - the lock of the computer " << dataLockFound().holderHost
                      << L" is not taken over";
            return false;
        }
        takeOverDataFolder();
        usable = tq::CoreApplication::environmentOK();
    }
    if (!usable) {
        showDataFolderProblem();
        return false;
    }
    if (dataLocked()) {
        // Two instances would each keep their own event history, settings
        // and cameras' state in the same files and lose what the other
        // wrote: this one ends before it opens any of them. The clips it
        // was to open (the desktop starts the program for each clip the
        // user opens) go to the instance that runs.
        const QStringList clips = ClipHandover::clipsAmong(QCoreApplication::arguments().mid(1));
        const QStringList notTaken = clips.isEmpty() ? QStringList() : ClipHandover::handOver(clips);
        if (!clips.isEmpty() && notTaken.isEmpty())
            return false;
        applyStoredLanguage();
        showAlreadyRunning(notTaken);
        return false;
    }
    // Judged before this first write: settings that are not whole open no right.
    SettingsFile::open(userManager());
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupGeneral);
    settings.setValue(tq::kOpenGLAvailable, QGLFormat::hasOpenGL());
    settings.endGroup();
    settings.endGroup();
    return true;
}

void TqApplication::showAlreadyRunning(const QStringList& clipsNotTaken)
{
    const QString name = QCoreApplication::applicationName();
    if (clipsNotTaken.isEmpty()) {
        TqMessageBox box(QMessageBox::Warning,
                         tr("%1 is already running for this user.\nOnly one instance can run at a time: use its "
                            "window, or end it before starting %1 again.")
                             .arg(name),
                         QMessageBox::Ok, nullptr);
        box.setTextFormat(Qt::PlainText);
        box.ask();
        return;
    }
    // A file manager's whole selection may be left: the box names a few so
    // that it stays on the screen, its details all of them.
    const int kNamed = 10;
    QStringList paths;
    for (const QString& clip : clipsNotTaken)
        paths << QDir::toNativeSeparators(clip);
    QString named = paths.mid(0, kNamed).join(QLatin1Char('\n'));
    const int more = paths.size() - kNamed;
    if (more > 0)
        named += QLatin1Char('\n') + tr("and %n more (see the details)", nullptr, more);
    TqMessageBox box(QMessageBox::Warning,
                     tr("%1 is already running for this user, and it did not take these clips:\n%2\nOpen them in "
                        "its window, or end it before opening them again.")
                         .arg(name, named),
                     QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    if (more > 0)
        box.setDetailedText(paths.join(QLatin1Char('\n')));
    box.ask();
}

void TqApplication::showDataFolderProblem()
{
    const QString name = QCoreApplication::applicationName();
    QString text;
    switch (dataFolderState()) {
    case eDataFolderLockStuck: {
        const LockFound found = dataLockFound();
        const QString lock = QDir::toNativeSeparators(dataLockFile());
        if (found.what == eLockNoFileLocks) {
            text = tr("%1 cannot take its lock file\n%2\nThe file system of the data folder does not lock files, "
                      "so %1 cannot make sure that it runs only once for this user.\nKeep the data folder on a "
                      "disk of this computer, then start %1 again.")
                       .arg(name, lock);
        } else {
            QString what;
            if (found.what == eLockOtherUser)
                what = tr("It is a file of another user (a start as that user, for instance with sudo, leaves one).");
            else if (found.kind == QLatin1String("a folder"))
                what = tr("It is a folder.");
            else if (found.kind == QLatin1String("a symbolic link"))
                what = tr("It is a symbolic link.");
            else if (found.kind == QLatin1String("a named pipe"))
                what = tr("It is a named pipe.");
            else
                what = tr("It is a socket or a device, not a file.");
            text = tr("%1 cannot take its lock file\n%2\nNo running %1 of this user holds it, but it cannot be "
                      "replaced. %3\nIf %1 does not run, remove that file, then start %1 again.")
                       .arg(name, lock, what);
        }
        break;
    }
    case eDataFolderUnusable:
        text = tr("%1 cannot create or write its data folder\n%2\nwhere it keeps the cameras, the layouts and "
                  "the event history. Make the folder writable for this user (and see that its disk has room), "
                  "then start %1 again.")
                   .arg(name, QDir::toNativeSeparators(dataPath()));
        break;
    default:
        return;
    }
    applyStoredLanguage();
    TqMessageBox box(QMessageBox::Critical, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}

bool TqApplication::askToTakeOverLock()
{
    const QString name = QCoreApplication::applicationName();
    const LockFound found = dataLockFound();
    applyStoredLanguage();
    TqMessageBox box(QMessageBox::Warning,
                     tr("The lock file of %1\n%2\nnames %1 on the computer \"%3\", which may use this data folder "
                        "too.\nIf %1 does not run on %3, it is right to take the lock over (%3 may be this "
                        "computer under an earlier name). If it runs there, two %1 would overwrite each other's "
                        "cameras, layouts and events: answer No and end it there first.\nTake the lock over and "
                        "start %1?")
                         .arg(name, QDir::toNativeSeparators(dataLockFile()), found.holderHost),
                     QMessageBox::Yes | QMessageBox::No, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.ask() == QMessageBox::Yes;
}

void TqApplication::readSettings()
{
    tq::ApplSettings settings;

    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupConnections);
    if (settings.contains(tq::kBandwidth)) {
        // Handed to the device store once it is loaded: loading replaces
        // whatever the store held before.
        m_migratedBandwidth = settings.value(tq::kBandwidth, 1).toInt();
        settings.remove(tq::kBandwidth);
    }
    settings.endGroup();
    settings.endGroup();

    settings.beginGroup(tq::kGroupApplication);
    tq::MenuHandler::sUserLevel = settings.value(tq::kUserLevel, 1).toInt();
    firstTime = settings.value(tq::kFirstTime, true).toBool() && !SettingsFile::withholdsAutomaticLogon();
    showVideoSources = settings.value(tq::kShowVideoSources, false).toBool();
    settings.endGroup();

    applyStoredLanguage();
    const TqPrefsTable general = TqGeneralPage::defaults();
    settings.beginGroup(general.group());
    m_autoLogin = general.value(settings, tq::kAutomaticLogin).toBool();
    m_autoUserUnknown = false;
    if (m_autoLogin) {
        const QString key = TqGeneralPage::automaticUserKey(userManager()->getUserInfos());
        for (const tq::UserInfo& info : userManager()->getUserInfos()) {
            if (info.userKey == key)
                m_autoUserId = tq::EUserID(info.level);
        }
        // A stored user that no longer exists must not turn into the
        // Administrator: the logon dialog decides instead.
        m_autoUserUnknown = key.isEmpty();
    }
    settings.endGroup();

    settings.beginGroup(tq::kGroupVideoSources);
    zeroconfScan = settings.value(tq::kBonjour, true).toBool();
    arpScan = settings.value(tq::kARPScan, true).toBool();
    settings.endGroup();
}

void TqApplication::applyStoredLanguage()
{
    tq::ApplSettings settings;
    settings.beginGroup(TqGeneralPage::defaults().group());
    if (settings.contains(tq::kLanguage))
        setLanguage(settings.value(tq::kLanguage).toString());
    settings.endGroup();
}

void TqApplication::writeSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    settings.setValue(tq::kFirstTime, false);
    settings.setValue(tq::kShowVideoSources, showVideoSources);
    settings.endGroup();
}

bool TqApplication::login()
{
    tq::UserManager* users = userManager();
    SettingsFile::tell(users);
    if (firstTime) {
        users->setUserID(tq::eAdministrator);
        return true;
    }
    if (m_autoLogin && !m_autoUserUnknown && !SettingsFile::withholdsAutomaticLogon()) {
        users->setUserID(m_autoUserId);
        return true;
    }
    tq::LogonWidget logon(false, tr("Quit"), users, nullptr, Qt::WindowFlags(), kLogonExtraCode);
    return logon.exec() != 0;
}

bool TqApplication::initialize()
{
    if (!tq::CoreApplication::initialize())
        return false;
    // Every save from here on that fails is told (once a file).
    if (!m_failedSavesTold)
        m_failedSavesTold = std::make_unique<FailedSavesTold>();
    // Before anything asks a camera: the cameras answer as they were left.
    tq::NodeDB::getDB()->keepCameraState();
    readSettings();
    if (!login())
        return false;
    // Whoever logged on decides which actions every menu handler admits.
    tq::MenuHandler::admitActionsOfEveryHandler();
    init();
    openEventDB();
    tq::NetworkProxyWidget::setApplicationProxy();

    if (tq::BonjourResponder::startResponderService()) {
        TQ_LOG(1) << L"Bonjour responder service running.";
    } else if (tq::BonjourResponder::startResponderThread()) {
        TQ_LOG(1) << L"Bonjour responder thread started.";
    } else {
        TQ_LOG(2) << L"Bonjour is not available!";
    }
    if (zeroconfScan)
        tq::NodeDB::getDB()->startScanners("mDNS", 0x80000001, 0);
    showNetworkProblem();

    addMenuBar(EUserLevel(tq::MenuHandler::sUserLevel));
    connectActions();
    enableActions();
    updateEnvironmentMenu();

    if (firstTime) {
        if (!showWizardWidget(true)) {
            tq::NodeDB::getDB()->stopScanners(QSet<QString>());
            tq::BonjourResponder::stopResponderThread();
            return false;
        }
    } else {
        if (tq::MenuHandler::sUserLevel == eEasy) {
            easyWindow = newEasyWindow();
            if (easyWindow)
                addWindowToMenu(easyWindow);
        } else {
            // The camera list adds, edits and removes cameras: it opens
            // by itself only for a user that Cameras... admits.
            if (showVideoSources && admitsRoad(tq::kActionCameras))
                showNodesWidget();
            openMainWindows();
        }
        m_updateAgent.setParent(QApplication::activeWindow());
        startUpdateCheck();
    }

    clipManager.setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), this, "1openClip (tq::ENodeType, const QString&)");
    m_initialized = true;
    postClipArguments();
    takeHandedOverClips();
    return true;
}

void TqApplication::postClipArguments()
{
    // A Linux desktop hands the files to open on the command line, where
    // other desktops send file-open events: they become those events.
    postClips(ClipHandover::clipsAmong(QCoreApplication::arguments().mid(1)));
}

void TqApplication::postClips(const QStringList& clips)
{
    // A clip window takes a while to open; a file manager's selection
    // opened all at once would keep the event loop from the next start
    // that hands clips over, and that start gives up on an instance that
    // does not answer. Events posted while posted events are delivered wait
    // for the next turn, when the sockets have had theirs.
    const bool posting = !m_clipsToOpen.isEmpty();
    m_clipsToOpen += clips;
    if (!posting && !m_clipsToOpen.isEmpty())
        QMetaObject::invokeMethod(this, &TqApplication::postNextClip, Qt::QueuedConnection);
}

void TqApplication::postNextClip()
{
    if (m_clipsToOpen.isEmpty())
        return;
    QCoreApplication::postEvent(this, new QFileOpenEvent(m_clipsToOpen.takeFirst()));
    if (!m_clipsToOpen.isEmpty())
        QMetaObject::invokeMethod(this, &TqApplication::postNextClip, Qt::QueuedConnection);
}

void TqApplication::takeHandedOverClips()
{
    // Opened as those named at the start: the desktop starts the program
    // again for each clip the user opens while it runs.
    m_clipHandover = std::make_unique<ClipHandover>();
    connect(m_clipHandover.get(), &ClipHandover::clipsHandedOver, this, &TqApplication::postClips);
    m_clipHandover->listen();
}

void TqApplication::showNetworkProblem()
{
    const QString problem = tq::NodeDB::getDB()->networkProblem();
    if (!problem.isEmpty()) {
        // Said before the set-up or the windows, which would otherwise wait
        // for cameras that cannot come.
        TqMessageBox box(QMessageBox::Critical,
                         tr("The simulation file of the camera network was refused, so no cameras will be found:\n%1")
                             .arg(problem),
                         QMessageBox::Ok, nullptr);
        box.setTextFormat(Qt::PlainText);
        box.ask();
    }
    const QString state = tq::NodeDB::getDB()->cameraStateProblem();
    if (!state.isEmpty()) {
        // Said before the set-up, which may otherwise be refused logins the
        // user gave the cameras in an earlier session.
        warnInPlainText(tr("The saved state of the simulated cameras was refused, so they start as they left "
                           "the factory:\n%1")
                            .arg(state));
    }
}

void TqApplication::startUpdateCheck()
{
    if (userManager()->authenticatedUserID() >= leastUserOf(tq::kActionSoftwareUpdate))
        m_updateAgent.doInitialCheck(30000);
}

void TqApplication::setupMenus(EUserLevel level)
{
    tq::MenuHandler::setupMenus(level);
    appendMenu(SApplMenu(4, 0, 1, 39));
    appendMenu(SApplMenu(7, 0, 5, 1, 45, 46, 1, 47));
    appendMenu(SApplMenu(2, 0, 0));
}

// ---- Event guard -------------------------------------------------------

bool TqApplication::notify(QObject* receiver, QEvent* event)
{
    static const wchar_t kPrefix[] = L"TqApplication::notify - Unexpected error: ";
    try {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            tq::MenuHandler* handler = nullptr;
            for (QObject* object = receiver ? receiver->parent() : nullptr; object && !handler;
                 object = object->parent())
                handler = dynamic_cast<tq::MenuHandler*>(object);
            if (!handler)
                handler = this;
            handler->checkActiveEdit(receiver, event);
            break;
        }
        case QEvent::FileOpen:
            if (auto* open = dynamic_cast<QFileOpenEvent*>(event)) {
                TQ_LOG(1) << L"TqApplication::notify - open file: " << open->file();
                // A folder given on the command line plays as a clip folder.
                openClip(QFileInfo(open->file()).isDir() ? tq::eNodeTypeClipFolder : tq::eNodeTypeClipFile,
                         open->file());
            }
            break;
        case QEvent::ApplicationActivate:
            return true;
        default:
            break;
        }
        return tq::CoreApplication::notify(receiver, event);
    } catch (tq::ExceptionQt& e) {
        std::wostringstream text;
        e.writeTo(text);
        TQ_LOG(3) << kPrefix << text.str();
    } catch (const char* text) {
        TQ_LOG(3) << kPrefix << (text ? text : "");
    } catch (tqmException& e) {
        TQ_LOG(3) << kPrefix << e.description();
    } catch (const tq::Exception& e) {
        std::wostringstream text;
        e.writeTo(text);
        TQ_LOG(4) << kPrefix << text.str();
    } catch (std::exception& e) {
        TQ_LOG(3) << kPrefix << e.what();
    } catch (QObject& object) {
        TQ_LOG(3) << kPrefix << object.metaObject()->className();
    } catch (...) {
        TQ_LOG(3) << L"TqApplication::notify - Unexpected error!";
    }
    return false;
}

// ---- Device store, views, event store ----------------------------------

QString TqApplication::deviceStoreFilePath()
{
    return tq::FileUtils::programFolder(tq::FileUtils::userDataDir()) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".ndb");
}

QString TqApplication::legacyDeviceStoreFilePath()
{
    return userDataFolder() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".ndb");
}

void TqApplication::init()
{
    const QString legacyPath = legacyDeviceStoreFilePath();
    const QString folder = tq::FileUtils::programFolder(tq::FileUtils::userDataDir());
    QString path = deviceStoreFilePath();
    if (QFile::exists(legacyPath) && !QFile::exists(path)) {
        tq::FileUtils::makeFolder(folder);
        if (!QFile::rename(legacyPath, path)) {
            TQ_LOG(3) << L"TqApplication::openNodeDB move failed!";
            path = legacyPath;
        }
    }
    TQ_LOG(1) << L"TqApplication::init NodeDB path: " << path;

    bool storeLost = false;
    QString aside;
    deviceStoreFile = DeviceStoreFile::open(path, &storeLost, &aside);
    const bool leftAsItIs = storeLost && !deviceStoreFile;

    tq::NodeDB* db = tq::NodeDB::getDB();
    connect(db, SIGNAL(nodeInserted(tq::NodeID)), this, SLOT(nodeInserted(QString)), Qt::QueuedConnection);
    connect(db, SIGNAL(nodeLost(tq::NodeID)), this, SLOT(nodeLost(QString)), Qt::QueuedConnection);
    connect(db, SIGNAL(activeEnvironmentChanged()), this, SLOT(activeEnvironmentChanged()));
    connect(db, SIGNAL(environmentsChanged()), this, SLOT(environmentsChanged()));

    TQ_LOG(1) << L"TqApplication::init loading nodeDB...";
    db->load(deviceStoreFile);
    if (m_migratedBandwidth >= 0) {
        db->setBandwidth(m_migratedBandwidth);
        m_migratedBandwidth = -1;
    }
    tq::NodeIDList inUse;
    tq::NodeIDList mainInUse;
    if (storeLost) {
        connect(db, &tq::NodeDB::awaitedLoginsChecked, this, &DeviceStoreFile::askForLogins, Qt::QueuedConnection);
        inUse = DeviceStoreFile::awaitCamerasInUse(&mainInUse);
    }

    m_nodesView.reset(new tq::NodeView(QStringLiteral("Nodes")));
    for (const tq::NodeID& id : db->nodeIdList())
        m_nodesView->addNode(id);
    m_usedNodesView.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    // Views of the environments are named by the environment's key, which
    // never changes, so a renamed environment keeps its cameras.
    const QList<QPair<QString, QString>> environments = db->environments().getList();
    for (const auto& environment : environments)
        m_environmentViews.insert(environment.first, tq::NodeViewPtr(new tq::NodeView(environment.first)));
    m_usedNodesView->load(deviceStoreFile);
    for (const auto& environment : environments)
        m_environmentViews.value(environment.first)->load(deviceStoreFile);
    if (!inUse.isEmpty()) {
        // The lost views as the window's lists say (the active environment
        // shows the main cameras).
        m_usedNodesView->setNodeIdList(inUse);
        m_environmentViews.value(db->activeEnvironment())->setNodeIdList(mainInUse);
    }

    tq::MenuHandler::setEnvironmentSource([]() { return tq::NodeDB::getDB()->environments().getList(); },
                                          []() { return tq::NodeDB::getDB()->activeEnvironment(); });

    updateProxy();
    tq::connect(db, SIGNAL(globalProxyDataChanged()), this, SLOT(updateProxy()));
    // Only the user changes the proxy (its login among it): saved at once,
    // as a change of the environments is.
    connect(db, &tq::NodeDB::globalProxyDataChanged, this, &TqApplication::saveNodes);
    TQ_LOG(1) << L"TqApplication::init NodeDB loaded!!!";

    DeviceStoreFile::tell(path, leftAsItIs, aside, !inUse.isEmpty());
}

void TqApplication::saveNodes()
{
    saveNodeDB();
}

bool TqApplication::saveNodeDB()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    if (!deviceStoreFile) {
        db->noteSaveOnDisk(false);
        return false;
    }
    deviceStoreFile = DeviceStoreFile::freshAfterError(deviceStoreFile);
    TQ_LOG(1) << L"TqApplication::saveNodes, saving nodeDB...";
    m_usedNodesView->save(deviceStoreFile);
    for (auto it = m_environmentViews.constBegin(); it != m_environmentViews.constEnd(); ++it)
        it.value()->save(deviceStoreFile);
    db->save(deviceStoreFile, false);
    deviceStoreFile->sync();
    // Only a save that reached the disk counts: one cut short may leave
    // the status as it was, but never the file due.
    const bool onDisk = deviceStoreFile->status() == QSettings::NoError
        && !tq::FailedSaves::isDue(deviceStoreFile->fileName());
    db->noteSaveOnDisk(onDisk);
    if (!onDisk) {
        TQ_LOG(3) << L"TqApplication::saveNodes, the device store could not be written: "
                  << deviceStoreFile->fileName();
        return false;
    }
    TQ_LOG(1) << L"TqApplication::saveNodes, NodeDB saved";
    return true;
}

bool TqApplication::openEventDB()
{
    try {
        const QString legacyCache = userDataFolder() + QStringLiteral("/EventCache");
        if (QDir(legacyCache).exists() && !tq::FileUtils::erase(legacyCache))
            TQ_LOG(3) << L"TqApplication::openEventDB erase failed!";
        tq::EventDB::instance(dataLocked() ? 1 : 2, dataPath() + QStringLiteral("/EventCache"));
        tq::EventDispatcher::instance()->start(nullptr, nullptr);
        tq::AlarmController::createInstance();
        return true;
    } catch (tq::ExceptionQt& e) {
        std::wostringstream text;
        e.writeTo(text);
        TQ_LOG(3) << text.str();
    } catch (...) {
    }
    return false;
}

void TqApplication::closeEventDB()
{
    try {
        if (tq::EventDispatcher::hasInstance())
            tq::EventDispatcher::instance()->stop();
        tq::tqmQtSignalThreadPool::deleteGlobalInstance();
        tq::tqmQtThreadPool::deleteGlobalInstance();
        tq::AlarmController::releaseInstance();
        tq::EventDispatcher::releaseInstance();
        tq::EventDB::instance(4, QString());
    } catch (...) {
        TQ_LOG(3) << L"TqApplication::closeEventDB: something went wrong when shutting down EventDB";
    }
}

void TqApplication::updateProxy()
{
    QNetworkAccessManager* net = tq::HTTPConnectionQt::getNet(false, QString(), qint64(64000000));
    if (!net)
        return;
    auto* factory = new tq::NetworkProxyFactoryQt;
    const tq::GlobalNetworkProxy proxy = tq::NodeDB::getDB()->globalProxy();
    if (proxy.useProxy()) {
        TQ_LOG(1) << L"HTTP-Proxy: " << proxy.address() << L":" << proxy.port();
        factory->addProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.address(), proxy.port(), proxy.user(),
                                        proxy.password()));
        factory->setExceptions(proxy.exceptions());
    }
    net->setProxyFactory(factory);
}

void TqApplication::nodeLost(const QString& id)
{
    if (TqWizardWidget::instanceCount == 0 && !(m_usedNodesView && m_usedNodesView->containsNode(id, true)))
        tq::CoreApplication::nodeLost(id);
}

tq::NodeViewPtr TqApplication::environmentView(const QString& key, bool fillWhenNew)
{
    tq::NodeViewPtr view = m_environmentViews.value(key);
    if (view)
        return view;
    view.reset(new tq::NodeView(key));
    m_environmentViews.insert(key, view);
    if (!fillWhenNew)
        return view;
    // The cameras in use: those the live view shows now, else the used
    // cameras.
    if (m_liveView)
        view->setNodeIdList(m_liveView->layoutNodeIds());
    else if (m_usedNodesView)
        view->setNodeIdList(m_usedNodesView->nodeIdList().mid(0, 16));
    return view;
}

void TqApplication::activeEnvironmentChanged()
{
    tq::MenuHandler::updateEnvironmentMenus();
    const tq::NodeViewPtr view = environmentView(tq::NodeDB::getDB()->activeEnvironment(), true);
    if (m_camerasWindow)
        m_camerasWindow->setActiveNodesView(view);
    if (m_liveView) {
        m_liveView->findChild<LiveViewNodes*>()->setNodeView(view);
        // The window's main cameras are now the environment's, and stored
        // so at once: the settings must not keep the last environment's.
        m_liveView->writeSettings();
    }
    saveNodes();
}

void TqApplication::environmentsChanged()
{
    tq::MenuHandler::updateEnvironmentMenus();
    const tq::Environments environments = tq::NodeDB::getDB()->environments();
    for (const auto& environment : environments.getList())
        environmentView(environment.first, true);
    for (auto it = m_environmentViews.begin(); it != m_environmentViews.end();) {
        if (environments.exists(it.key()))
            ++it;
        else
            it = m_environmentViews.erase(it);
    }
    saveNodes();
}

void TqApplication::setEnvironment()
{
    if (auto* action = qobject_cast<QAction*>(sender())) {
        tq::NodeDB::getDB()->setActiveEnvironment(action->data().toString());
        tq::MenuHandler::updateEnvironmentMenus();
    }
}

void TqApplication::editEnvironments()
{
    tq::EnvironmentDialog dialog(QApplication::activeWindow(), Qt::WindowFlags());
    if (dialog.exec() == QDialog::Accepted && dialog.changed)
        tq::MenuHandler::updateEnvironmentMenus();
}

// ---- Language and manual -------------------------------------------------

void TqApplication::setLanguage(const QString& localeCode)
{
    tq::CoreApplication::setLanguage(localeCode);
    // Dates, times and day names follow the chosen language: every QLocale()
    // made from now on is the language's.
    QLocale::setDefault(formatLocale(language()->locale()));
    // The user names are texts of the catalogs: built again in the new
    // language (the stored passwords are read with them).
    userManager()->readUsers();
    tq::TqHelpProvider::instance()->setLanguage();
}

void TqApplication::openManual()
{
    tq::TqHelpProvider::instance()->openManual(sender());
}

// ---- Windows -----------------------------------------------------------

void TqApplication::showNodesWidget()
{
    if (m_camerasWindow) {
        m_camerasWindow->show();
        m_camerasWindow->activateWindow();
        return;
    }
    const tq::NodeViewPtr active = environmentView(tq::NodeDB::getDB()->activeEnvironment(), false);
    m_camerasWindow = new tq::NodeListWidget(m_nodesView, m_usedNodesView, active, 509, 147, 110, nullptr,
                                             tq::windowFlags(true));
    m_camerasWindow->setWindowTitle(tr("Cameras"));
    if (firstTime) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_camerasWindow->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
    }
    TqWindowPlacement::show(m_camerasWindow);
    connect(m_camerasWindow.data(), SIGNAL(rejected()), this, SLOT(nodesWidgetDone()));
    connect(m_camerasWindow.data(), SIGNAL(removeNodes(tq::NodeIDList)), this, SLOT(removeNodes(tq::NodeIDList)));
    connect(m_camerasWindow.data(), SIGNAL(showConfigDialog(tq::NodeIDList)), this,
            SLOT(showConfigDialog(tq::NodeIDList)));
    // What the user typed there (a login among it) is saved at once, as
    // taking cameras into or out of use is.
    connect(m_camerasWindow.data(), &tq::NodeListWidget::nodesEdited, this, &TqApplication::saveNodes);
    // Closed, as by its close box, when a user logs on whom the row of
    // Cameras... does not admit; an edit dialog it opens is modal and
    // holds the logon off while it is open.
    tq::NodeListWidget* cameras = m_camerasWindow.data();
    tieToRow(tq::kActionCameras, cameras, [cameras] { cameras->reject(); });
}

void TqApplication::nodesWidgetDone()
{
    // Released after its own rejected() has returned.
    if (m_camerasWindow)
        m_camerasWindow->deleteLater();
    m_camerasWindow = nullptr;
}

QWidget* TqApplication::newEasyWindow()
{
    const tq::NodeViewPtr active = environmentView(tq::NodeDB::getDB()->activeEnvironment(), false);
    auto* window = new OrvaneWindow(userManager(), m_nodesView, m_usedNodesView, active, &m_environmentViews,
                                    &m_updateAgent, nullptr, tq::windowFlags(true) | Qt::MacWindowToolBarButtonHint);
    m_liveView = window;
    // Before the window's start: a step that an earlier run left unfinished
    // and the start finishes saves the device store at once.
    connect(window, SIGNAL(saveNodes()), this, SLOT(saveNodes()));
    if (window->initWindow(firstTime))
        window->show();
    // Taking a camera into or out of use saves the device store and the
    // settings one after the other; the window shows the settings' lists,
    // what the user saw. The used-cameras view holds the same cameras from
    // every start on.
    const tq::NodeIDList shown = window->state().views[OrvaneWindow::eCameraOverview].nodes;
    const tq::NodeIDList held = m_usedNodesView->nodeIdList();
    if (held.size() != shown.size()
        || QSet<tq::NodeID>(held.cbegin(), held.cend()) != QSet<tq::NodeID>(shown.cbegin(), shown.cend())) {
        TQ_LOG(1) << L"TqApplication - the used-cameras view takes the live view's " << shown.size() << L" cameras";
        m_usedNodesView->setNodeIdList(shown);
        saveNodes();
    }
    connect(window, SIGNAL(destroyed()), this, SLOT(quit()));
    connect(window, SIGNAL(destroyed()), this, SLOT(mainWindowClosed()));
    connect(window, SIGNAL(showPreferences(EPreferencesPage)), this, SLOT(showPreferences(EPreferencesPage)));
    return window;
}

void TqApplication::showMainWindow(TqLayoutWindow* window)
{
    window->rebuildMenus();
    // With its bars and menus in place, a window without a stored size
    // takes the size of its layout.
    if (!window->hasStoredSize())
        TqWindowPlacement::sizeToContent(window, window->layoutWindowSize());
    connect(window, SIGNAL(destroyed()), this, SLOT(mainWindowClosed()));
}

QWidget* TqApplication::newMainWindow()
{
    auto* window = new TqLayoutWindow(m_nodesView, m_usedNodesView, nullptr, Qt::WindowFlags());
    if (TqMainWindow::sMainWindows.size() == 1) {
        if (m_camerasWindow && m_camerasWindow->isVisible()) {
            window->move(m_camerasWindow->pos().x() + m_camerasWindow->width() + 10, m_camerasWindow->pos().y());
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            window->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        }
    }
    showMainWindow(window);
    TqWindowPlacement::show(window);
    return window;
}

QWidget* TqApplication::openMainWindow()
{
    const QString path =
        QFileDialog::getOpenFileName(nullptr, tr("Open Layout..."), QString(), tr("TqHub files (*.tlc)"));
    if (path.isEmpty())
        return nullptr;
    auto* window = new TqLayoutWindow(path, m_nodesView, m_usedNodesView, nullptr, Qt::WindowFlags());
    showMainWindow(window);
    TqWindowPlacement::show(window);
    return window;
}

void TqApplication::openMainWindows()
{
    QDomDocument document = TqLayoutsFile::newDocument();
    QString refused;
    if (!readLayoutsFile(document, L"TqApplication::openMainWindows", L"tlc", &refused)) {
        // A refused file kept in its place would refuse every later save:
        // it is set aside, where the user finds the windows it held.
        const QString aside = refused.isEmpty() ? QString() : TqLayoutsFile::setAside(TqLayoutsFile::path(), refused);
        newMainWindow();
        // Once, at the start, so that the user can act on the copy.
        if (!aside.isEmpty()) {
            warnInPlainText(tr("The layouts file %1 was refused, so one new window opens instead of the saved "
                               "ones. The file was set aside as %2:\n%3")
                                .arg(QDir::toNativeSeparators(TqLayoutsFile::path()),
                                     QDir::toNativeSeparators(aside), refused));
        } else if (!refused.isEmpty()) {
            warnInPlainText(tr("The layouts file %1 was refused, so one new window opens instead of the saved "
                               "ones. The file was left as it is:\n%2")
                                .arg(QDir::toNativeSeparators(TqLayoutsFile::path()), refused));
        }
        return;
    }
    for (const QDomElement& element : TqLayoutsFile::windowsToOpen(document)) {
        const QString visibility = element.attribute(QLatin1String(tq::kVisibility));
        if (visibility == QLatin1String(tq::kHidden))
            continue;
        auto* window = new TqLayoutWindow(element, m_nodesView, m_usedNodesView, nullptr, Qt::WindowFlags());
        showMainWindow(window);
        if (visibility == QLatin1String(tq::kFullScreen))
            window->showFullScreen();
        else if (visibility == QLatin1String(tq::kMaximized))
            window->showMaximized();
        else if (visibility == QLatin1String(tq::kMinimized))
            window->showMinimized();
        else
            TqWindowPlacement::show(window);
    }
}

void TqApplication::openMainWindow(const QString& name)
{
    QDomDocument document = TqLayoutsFile::newDocument();
    if (!readLayoutsFile(document, L"TqApplication::openMainWindow", L"ini"))
        return;
    for (const QDomElement& element : layoutEntries(document)) {
        if (element.attribute(QStringLiteral("name")) != name)
            continue;
        for (TqMainWindow* open : TqMainWindow::sMainWindows) {
            if (open->windowName() == name) {
                open->reloadLayouts(element, true);
                return;
            }
        }
        auto* window = new TqLayoutWindow(element, m_nodesView, m_usedNodesView, nullptr, Qt::WindowFlags());
        showMainWindow(window);
        TqWindowPlacement::show(window);
        return;
    }
}

void TqApplication::mainWindowClosed()
{
    if (!TqMainWindow::sMainWindows.isEmpty())
        return;
    showVideoSources = !m_camerasWindow.isNull();
    QApplication::closeAllWindows();
}

void TqApplication::close()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return;
    if (active == m_wizard.data())
        m_wizard->reject();
    else if (active == m_configDialog.data())
        configDialogDone();
    else if (active == m_preferencesDialog.data())
        m_preferencesDialog->reject();
    else if (active == m_camerasWindow.data())
        m_camerasWindow->reject();
    else
        active->close();
}

void TqApplication::showAlarmListBrowser()
{
    if (m_alarmList) {
        TqWindowPlacement::showAgain(m_alarmList);
        return;
    }
    // Opened with the event store when there is one, as a dialog-type
    // window of the live-view window (without one, of the main window it
    // was asked from, else of the first). Every alarm brings the live-view
    // window to the front; a desktop keeps a dialog above its parent window
    // (it is marked transient for it), which a plain window with a parent
    // is not.
    QWidget* owner = easyWindow.data();
    if (!owner)
        owner = qobject_cast<TqMainWindow*>(QApplication::activeWindow());
    if (!owner)
        owner = TqMainWindow::sMainWindows.value(0);
    auto* browser = new tqgui::AlarmListBrowser(tq::EventDB::instance(0, QString()), owner, Qt::Dialog);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->execute();
    m_alarmList = browser;
    if (owner && owner->isVisible())
        browser->move(besideWindow(owner, browser->size()));
    TqWindowPlacement::show(browser);
}

void TqApplication::showEventDBBrowser()
{
    auto* browser = new tqgui::EventDBBrowser(nullptr, Qt::WindowFlags());
    browser->setAttribute(Qt::WA_DeleteOnClose);
    tieToRow(tq::kActionEventDatabase, browser, [browser] { browser->close(); });
    TqWindowPlacement::show(browser);
    browser->openDatabase(tq::EventDB::instance(0, QString()));
}

void TqApplication::removeNodes(const tq::NodeIDList& ids)
{
    // The live-view window's camera list asks and removes.
    LiveViewCameraList* cameras =
        easyWindow ? easyWindow->findChild<LiveViewCameraList*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (cameras)
        cameras->askRemoveNodes(ids);
}

void TqApplication::showConfigDialog()
{
    if (m_configDialog) {
        m_configDialog->activateWindow();
        return;
    }
    m_configDialog = new TqConfigDialog(m_usedNodesView, QApplication::activeWindow());
    m_configDialog->show();
    connect(m_configDialog.data(), SIGNAL(finished(int)), this, SLOT(configDialogDone()), Qt::QueuedConnection);
    TqConfigDialog* dialog = m_configDialog.data();
    tieToRow(tq::kActionConfigurationCenter, dialog, [dialog] { dialog->reject(); });
}

void TqApplication::showConfigDialog(const tq::NodeIDList& ids)
{
    showConfigDialog();
    if (!ids.isEmpty() && m_configDialog)
        m_configDialog->selectNodes(ids, false);
}

void TqApplication::configDialogDone()
{
    if (m_configDialog)
        m_configDialog->deleteLater();
    m_configDialog = nullptr;
}

void TqApplication::showPreferences()
{
    showPreferences(ePreferencesUnchanged);
}

void TqApplication::showPreferences(EPreferencesPage page)
{
    if (actionAdmission(tq::kActionPreferences) != 0) {
        TqMessageBox::critical(easyWindow.data(), tr("You are not <b>authenticated</b> for this operation!"),
                               tr("Preferences"));
        return;
    }
    if (m_preferencesDialog) {
        m_preferencesDialog->activateWindow();
    } else {
        const tq::NodeIDList ids = m_usedNodesView ? m_usedNodesView->nodeIdList() : tq::NodeIDList();
        // The live-view window knows the cameras' intercoms; without it the
        // door stations stand for them.
        const OrvaneWindow* live = qobject_cast<const OrvaneWindow*>(easyWindow.data());
        const bool intercom = live ? live->hasIntercomNodes(ids) : tq::CoreManager::hasDoorstationNodes(ids);
        m_preferencesDialog = new TqPreferencesDialog(userManager(), language(), intercom,
                                                      this, QApplication::activeWindow(), tq::dialogFlags(false));
        m_preferencesDialog->show();
        connect(m_preferencesDialog.data(), SIGNAL(finished(int)), this, SLOT(preferencesDone()), Qt::QueuedConnection);
        // Cancelled when a user logs on whom its row does not admit (the
        // pages' unapplied edits dropped); the automatic login inside it
        // follows every logon.
        TqPreferencesDialog* dialog = m_preferencesDialog.data();
        tieToRow(tq::kActionPreferences, dialog, [dialog] { dialog->reject(); });
        followLogons(dialog, [dialog] { dialog->followUser(); });
        tq::connect(m_preferencesDialog.data(), SIGNAL(localeDirty(QString)), this, SLOT(localeDirty(QString)),
                    Qt::QueuedConnection);
        if (easyWindow) {
            // The live-view window reads the new values through the pages'
            // readers; a receiver the window does not have stays unconnected.
            const char* const relays[][2] = { { SIGNAL(sequencerTimeDirty()), SLOT(setSequencerTime()) },
                                              { SIGNAL(alarmBehaviourDirty()), SLOT(setAlarmBehaviour()) },
                                              { SIGNAL(hwAccelerationDirty()), SLOT(setChannelDisplays()) },
                                              { SIGNAL(intercomModeDirty()), SLOT(setIntercomMode()) } };
            for (const auto& relay : relays) {
                if (QObject* receiver = windowSlotOwner(easyWindow.data(), relay[1]))
                    tq::connect(m_preferencesDialog.data(), relay[0], receiver, relay[1], Qt::QueuedConnection);
            }
        }
    }
    if (page != ePreferencesUnchanged)
        m_preferencesDialog->setCurrentRow(page);
}

void TqApplication::preferencesDone()
{
    // Released after the dialog's own signals have returned.
    if (m_preferencesDialog)
        m_preferencesDialog->deleteLater();
    m_preferencesDialog = nullptr;
}

void TqApplication::localeDirty(const QString& locale)
{
    setLanguage(locale);
    if (m_preferencesDialog)
        m_preferencesDialog->retranslateUi();
    if (m_camerasWindow)
        m_camerasWindow->retranslateUi();
    if (auto* window = qobject_cast<TqMainWindow*>(easyWindow.data()))
        window->retranslate();
}

void TqApplication::print()
{
}

void TqApplication::printPreview()
{
}

void TqApplication::printToPdf()
{
}

void TqApplication::pageSetup()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    const QString setup = tq::AbstractPrintContext::pageSetup(settings.value(tq::kPrintSetup, QString()).toString());
    settings.setValue(tq::kPrintSetup, setup);
    settings.endGroup();
}

void TqApplication::openTqPEGClip()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QString start = clipDialogStart(settings.value(tq::kRecentClipPath, QString()).toString());
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("Open TqPEG Clip..."), start,
                                                      tr("TqPEG Clips (*.tvc)"));
    if (path.isEmpty() || !QFile::exists(path))
        return;
    TQ_LOG(1) << L"TqApplication::openTqPEGClip: " << path;
    settings.setValue(tq::kRecentClipPath, path);
    settings.endGroup();
    openClip(tq::eNodeTypeClipFile, path);
}

void TqApplication::openFileServerStructure()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QString start = clipDialogStart(settings.value(tq::kRecentClipPath, QString()).toString());
    const QString path = QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                           tr("Open File-Server Structure..."), start,
                                                           QFileDialog::ShowDirsOnly);
    if (path.isEmpty() || QDir::isRelativePath(path))
        return;
    TQ_LOG(1) << L"TqApplication::openFileServerStructure:" << path;
    settings.setValue(tq::kRecentClipPath, path);
    settings.endGroup();
    openClip(tq::eNodeTypeClipFolder, path);
}

void TqApplication::softwareUpdate()
{
    m_updateAgent.setParent(QApplication::activeWindow());
    m_updateAgent.queryForUpdate(tq::dialogFlags(false), true);
}

QString TqApplication::demonstrationClipsFolder()
{
    return dataPath() + QStringLiteral("/Demonstration Clips");
}

QString TqApplication::pairingToolPath()
{
    return tq::FileUtils::applicationDir() + QStringLiteral("/Tq2wirePairingTool");
}

void TqApplication::startTq2WireConfigTool()
{
    const QString path = pairingToolPath();
    if (!QFile::exists(path)) {
        TqMessageBox::critical(easyWindow.data(),
                               tr("Please make sure that at least one of the following files is present: %1").arg(path),
                               tr("Tq2wire+ Pairing Tool not found"));
        return;
    }
    const QString argument = QStringLiteral("local=") + language()->locale().name().section(QLatin1Char('_'), 0, 0);
    TQ_LOG(1) << L"Trying to open " << path << L" " << argument;
    // Started by its path with one argument and no shell.
    if (!tq::ProcessStarter::instance()->startDetached(path, QStringList{ argument }))
        TQ_LOG(3) << L"startTq2WireConfigTool()Error starting Tq2wire+ Pairing Tool from " << path;
}

bool TqApplication::showWizardWidget()
{
    return showWizardWidget(true);
}

bool TqApplication::showWizardWidget(bool modal)
{
    if (m_wizard) {
        m_wizard->activateWindow();
        return true;
    }
    QString layoutName = QCoreApplication::applicationName();
    if (auto* window = qobject_cast<TqMainWindow*>(QApplication::activeWindow()))
        layoutName = window->windowName();
    m_wizard = new TqWizardWidget(true, m_nodesView, m_usedNodesView, 16, QStringList(), QStringList(), layoutName,
                                  QApplication::activeWindow());
    if (modal) {
        m_wizard->exec();
        return wizardWidgetDone();
    }
    connect(m_wizard.data(), SIGNAL(accepted()), this, SLOT(wizardWidgetDone()));
    connect(m_wizard.data(), SIGNAL(rejected()), this, SLOT(wizardWidgetDone()));
    m_wizard->show();
    return true;
}

bool TqApplication::wizardWidgetDone()
{
    if (!m_wizard)
        return false;
    const int result = m_wizard->result();
    const QString layoutName = m_wizard->layoutName();
    m_wizard->deleteLater();
    m_wizard = nullptr;
    if (result != QDialog::Accepted)
        return false;

    TQ_LOG(1) << L"TqApplication::wizardWidgetDone!";
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        tq::MenuHandler::sUserLevel = settings.value(tq::kUserLevel, 1).toInt();
        settings.endGroup();
    }
    writeSettings();
    saveNodes();
    if (tq::MenuHandler::sUserLevel != eEasy) {
        openMainWindow(layoutName);
        if (TqMainWindow::sMainWindows.isEmpty())
            newMainWindow();
    } else {
        easyWindow = newEasyWindow();
        m_updateAgent.setParent(QApplication::activeWindow());
        if (easyWindow)
            addWindowToMenu(easyWindow);
    }
    startUpdateCheck();
    return true;
}

void TqApplication::openClip(tq::ENodeType type, const QString& path)
{
    // Every clip comes here (the open dialogs, the recent clips, the files
    // the desktop hands over): each a road of Open Clip File.
    if (!admitsRoad(tq::kActionOpenClip))
        return;
    auto* window = new tq::TqClipWindow(userManager(), nullptr, tq::windowFlags(true));
    tieToRow(tq::kActionOpenClip, window, [window] { window->close(); });
    window->playClip(type, path);
    window->addWindowToMenu(window);
    window->show();
    window->activateWindow();
    // Kept even when the clip cannot be played: the user may mend it.
    clipManager.addRecentClip(path, type);
}

void TqApplication::updateEditMenu()
{
    tq::MenuHandler::updateEditMenu();
}

// ---- Accessors ---------------------------------------------------------

tq::UserManager* TqApplication::users() const
{
    return userManager();
}

tq::NodeViewPtr TqApplication::usedNodesView() const
{
    return m_usedNodesView;
}

QMap<QString, tq::NodeViewPtr> TqApplication::environmentViews() const
{
    return m_environmentViews;
}

tq::NodeListWidget* TqApplication::camerasWindow() const
{
    return m_camerasWindow.data();
}

TqPreferencesDialog* TqApplication::preferencesDialog() const
{
    return m_preferencesDialog.data();
}

TqConfigDialog* TqApplication::configDialog() const
{
    return m_configDialog.data();
}

TqWizardWidget* TqApplication::wizardWidget() const
{
    return m_wizard.data();
}

tq::UpdateAgent& TqApplication::updateAgent()
{
    return m_updateAgent;
}

bool TqApplication::isInitialized() const
{
    return m_initialized;
}

bool TqApplication::isFirstTime() const
{
    return firstTime;
}

bool TqApplication::autoLogin() const
{
    return m_autoLogin;
}

tq::EUserID TqApplication::autoUserId() const
{
    return m_autoUserId;
}

bool TqApplication::autoUserUnknown() const
{
    return m_autoUserUnknown;
}
