#include "app/OrvaneMain.h"

#include "BuildConfig.h"
#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "basis/PluginLoader.h"
#include "basis/SecretStore.h"
#include "commontools/ReportingSettings.h"
#include "byteio/FileUtils.h"
#include "coreapplication/EndRequests.h"
#include "app/FailedSavesTold.h"
#include "app/OwnFoldersCheck.h"
#include "app/SecretKeyCheck.h"
#include "app/TqApplication.h"
#include "devicestore/NodeDB.h"
#include "guidevices/LinuxJoyStick.h"
#include "os/InstallerMutex.h"
#include "tqm/tqmApplication.h"
#include "tqm/tqmQtSynchronizationFactory.h"
#include "windows/TqLayoutsFile.h"

#include <QFileInfo>

namespace {

const tq::VersionNumber kVersion(ORVANE_VERSION_MAJOR, ORVANE_VERSION_MINOR, ORVANE_VERSION_PATCH,
                                 ORVANE_VERSION_BUILD);

// Logging is switched by marker files in the user's log folder: only when
// they exist are the standard streams redirected and the debug log written.
void setUpLogging()
{
    const QString base = tq::FileUtils::userLogDir() + QLatin1Char('/') + QCoreApplication::organizationName()
        + QLatin1Char('/') + QCoreApplication::applicationName();
    const QString out = base + QStringLiteral("_stdout.log");
    const QString err = base + QStringLiteral("_stderr.log");
    const QString log = base + QStringLiteral(".log");
    if (QFileInfo::exists(out))
        tq::LogQt::redirectStdOut(out, false, false);
    if (QFileInfo::exists(err))
        tq::LogQt::redirectStdErr(err, false, false);
    tq::LogQt& logger = tq::LogQt::instance();
    if (QFileInfo::exists(log)) {
        tq::LogQt::setDefaultLogFile(log, true);
        logger.setLogFile(log, true);
        logger.setDebugLogLevel();
    } else {
        logger.setErrorLogLevel();
    }
    tq::LogQt::installTqmHandler(10);
    tq::LogQt::installQtHandler();
}

// A start that does not hold the data folder writes into none of the log
// files: a running instance has them open (a redirection opens them anew,
// and the debug log would get lines that are not its own). What such a
// start has to say goes to the terminal, errors only.
void setUpLoggingWithoutFiles()
{
    tq::LogQt::instance().setErrorLogLevel();
    tq::LogQt::installTqmHandler(10);
    tq::LogQt::installQtHandler();
}

void greet()
{
    TQ_LOG(1) << L"Welcome to Orvane by Velmora! - " << L"Version: " << kVersion.toString();
}

// What the start of the instance, the start that holds the data folder,
// does first: its log files, then, before the first settings access (so
// that a kill during a save neither stalls this start nor leaves its
// temporary file behind for good), the clean-up of earlier runs.
void startAsInstance()
{
    setUpLogging();
    greet();
    tq::ApplSettings::cleanUpEarlierRuns(orvaneFilesClearedAtStart());
}

} // namespace

QStringList orvaneFilesClearedAtStart()
{
    return QStringList{ TqApplication::deviceStoreFilePath(), TqApplication::legacyDeviceStoreFilePath(),
                        TqLayoutsFile::path(), tq::SecretStore::keyFilePath() }
    + tq::NodeDB::cameraStateFiles();
}

int orvaneMain(int& argc, char** argv)
{
    // First: a shutdown or a logout during the start waits for the
    // application object, whose end then runs (tq::EndRequests).
    tq::EndRequests::start();
    // Held until the process ends, so that an installer sees that we run.
    tq::InstallerMutex::instance()->create(QStringLiteral("ExitOrvaneBeforeInstallation"));
    // No key is made before the start knows that none is missing for what
    // is stored (SecretKeyCheck::passes).
    SecretKeyCheck::holdKeyCreation();

    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ORVANE_ORGANISATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    // Qt's own version as well: the about box and the library objects read it.
    QCoreApplication::setApplicationVersion(kVersion.toString());

    // Before anything of the start writes: a second start while an
    // instance runs leaves that instance's files alone (environmentOK says
    // so, or hands the clips over). One that takes the lock later (the
    // instance ended meanwhile, or the user lets it take another
    // computer's lock over) starts as the instance then.
    if (tq::CoreApplication::lockDataFolder() == tq::CoreApplication::eDataFolderOwn) {
        startAsInstance();
    } else {
        setUpLoggingWithoutFiles();
        greet();
        tq::CoreApplication::setBecomingInstance(startAsInstance);
    }
    tq::CoreApplication::sApplicationVersion = kVersion;

    int exitCode = 0;
    {
        TqApplication application(argc, argv);
        if (!application.environmentOK()) {
            // Another instance runs (it was told or took the clips): no
            // fault. A data folder that cannot be used is one.
            const tq::CoreApplication::EDataFolder folder = tq::CoreApplication::dataFolderState();
            if (folder == tq::CoreApplication::eDataFolderLockStuck
                || folder == tq::CoreApplication::eDataFolderUnusable)
                exitCode = 1;
        } else if (!OwnFoldersCheck::passes()) {
            // A folder another user could write into is named before the
            // key is judged or anything is opened there.
            exitCode = 1;
        } else if (!SecretKeyCheck::passes()) {
            // The user puts the key back first: nothing of the start ran.
        } else {
            tqmQtSynchronizationFactory factory;
            tqmApplication lowLevel(argc, argv, &factory);
            tq::plugin::Loader::instance();
            tq::NodeDB::getDB();
            // The joystick's buttons and axes go to the active window (the
            // live view takes them); without a joystick nothing happens.
            tq::LinuxJoyStick joyStick;
            joyStick.open();
            // The display lost ends the process in the midst of a loop (a
            // dialog's of the start, or the program's own): the end runs
            // there as far as it can. After the log is set up, whose
            // message handler it keeps.
            tq::EndRequests::watchDisplay([&application] { application.endWithoutDisplay(); });
            if (application.initialize())
                exitCode = application.exec();
            // Also after a start that ended early (logon or wizard
            // cancelled): what the cameras took meanwhile is kept.
            tq::NodeDB::getDB()->stopKeepingCameraState();
            // A settings file whose save failed and that nothing changed
            // since is tried once more.
            tq::ReportingSettings::saveDue();
            // Each file whose save failed was made once more by the end;
            // told out of the event loop, which no longer runs a box. The
            // log has them first: a box may not be seen, nor answered.
            TqApplication::logFilesNotSaved();
            FailedSavesTold::tellAtEnd();
        }
        TQ_LOG(1) << L"Velmora says Good Bye!";
        // From here on a signal ends the process at once, as it did before
        // the start.
        tq::EndRequests::stop();
    }
    SecretKeyCheck::release();
    tq::CoreApplication::setBecomingInstance(nullptr);
    return exitCode;
}
