#pragma once

#include "appsettings/ClipManager.h"
#include "coreapplication/CoreApplication.h"
#include "menuhandler/MenuHandler.h"
#include "TqTypes.h"
#include "core/EPreferencesPage.h"
#include "NodeTypes.h"
#include "devicestore/NodeView.h"
#include "updateagent/UpdateAgent.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ClipHandover;
class FailedSavesTold;
class QDomElement;
class QMenuBar;
class OrvaneWindow;
class TqLayoutWindow;
class TqConfigDialog;
class TqPreferencesDialog;
class TqWizardWidget;

namespace tq {
class NodeListWidget;
class Settings;
} // namespace tq

// The application object: start-up and shutdown, the login, the device
// store with its views, the event store, camera discovery, the event guard
// and the application's menus and windows.
class TqApplication : public tq::CoreApplication, public tq::MenuHandler
{
    Q_OBJECT
public:
    TqApplication(int& argc, char** argv);
    ~TqApplication() override;

    bool environmentOK() override;
    bool initialize() override;
    bool notify(QObject* receiver, QEvent* event) override;
    void setupMenus(EUserLevel level) override;
    // The print slot below takes no kind; the handler's form stays callable.
    using tq::MenuHandler::print;
    // The library's save into another file stays callable beside the
    // override below.
    using tq::CoreApplication::saveNodeDB;

    // The device-store file: <user data folder>/Velmora/Orvane/Orvane.ndb.
    static QString deviceStoreFilePath();
    // Where older versions kept it: <user data folder>/Velmora/Orvane.ndb.
    static QString legacyDeviceStoreFilePath();

    // The application's users; windows and dialogs reach them here.
    tq::UserManager* users() const;

    // For tests and the windows: the views and the open windows.
    tq::NodeViewPtr usedNodesView() const;
    QMap<QString, tq::NodeViewPtr> environmentViews() const;
    tq::NodeListWidget* camerasWindow() const;
    TqWizardWidget* wizardWidget() const;
    tq::UpdateAgent& updateAgent();
    bool isFirstTime() const;
    // True once initialize() has finished successfully.
    bool isInitialized() const;
    bool autoLogin() const;
    tq::EUserID autoUserId() const;
    // True when kAutomaticUser names no user: the logon dialog decides.
    bool autoUserUnknown() const;

public slots:
    // Switches the catalogs and the manual to the language of the code.
    void setLanguage(const QString& localeCode) override;
    void openManual();
    void showNodesWidget();
    void nodesWidgetDone();
    QWidget* newMainWindow();
    QWidget* openMainWindow();
    void mainWindowClosed();
    void close();
    QWidget* newEasyWindow();
    void showAlarmListBrowser();
    void showEventDBBrowser();
    bool showWizardWidget(bool modal);
    bool showWizardWidget();
    bool wizardWidgetDone();
    void removeNodes(const tq::NodeIDList& ids);
    void showConfigDialog();
    void showConfigDialog(const tq::NodeIDList& ids);
    void configDialogDone();
    void showPreferences(EPreferencesPage page);
    void showPreferences();
    void preferencesDone();
    void print();
    void printPreview();
    void printToPdf();
    void pageSetup();
    void exit();
    void cleanup() override;
    // The system asks the program to end (a signal): what is open is closed
    // as Escape closes it, and from the program's own loop the end runs as
    // File > Exit runs it, without its questions (a layout not saved stays
    // as saved last). During the start, closing its dialog ends the start
    // as their Cancel does.
    void endAsAsked() override;
    // The display is lost (the process ends on return): the end runs
    // without windows as far as it can, and the files that could still not
    // be saved are named in the log, which is all that can still be told.
    // While a dialog's loop runs, no window is deleted: the code that waits
    // in it holds its dialogs on its stack.
    void endWithoutDisplay() override;
    // saveNodeDB for the signals that ask for the save.
    void saveNodes();
    // Writes the device store with the node views into its file at once
    // (the wizard saves the logins the cameras took through it); false,
    // with one level-3 line naming the file, when it was not written.
    bool saveNodeDB() override;
    void openTqPEGClip();
    void openFileServerStructure();
    void activeEnvironmentChanged();
    void environmentsChanged();
    void editEnvironments();
    void setEnvironment();
    void softwareUpdate();
    void openClip(tq::ENodeType type, const QString& path);
    void updateProxy();
    void startTq2WireConfigTool();
    void closeEventDB();
    void updateEditMenu() override;
    void nodeLost(const QString& id) override;
    void localeDirty(const QString& locale);

public:
    // Opens the layout window of that name from the layouts file, or
    // reloads it when it is open already.
    void openMainWindow(const QString& name);
    TqPreferencesDialog* preferencesDialog() const;
    TqConfigDialog* configDialog() const;
    // The external two-wire pairing tool beside the program.
    static QString pairingToolPath();
    // The folder of demonstration clips in the data folder (scripts/run
    // writes it); the clip dialogs start there when no clip was opened yet.
    static QString demonstrationClipsFolder();
    // The files whose last save failed, one level-3 line each (before the
    // end's box, and where no box can be shown).
    static void logFilesNotSaved();

private:
    // Closes the open menus and dialogs as Escape does.
    static void closeOpenDialogs();
    // The end asked by the system, once the program's own loop runs.
    void endWhenRunning();
    void init();
    bool openEventDB();
    void readSettings();
    // The language chosen in the preferences, when one was chosen.
    void applyStoredLanguage();
    void writeSettings();
    bool login();
    tq::NodeViewPtr environmentView(const QString& key, bool fillWhenNew);
    void openMainWindows();
    void showMainWindow(TqLayoutWindow* window);
    void startUpdateCheck();
    // A message box at start when the camera network could not be read.
    void showNetworkProblem();
    // Clip files and folders named on the command line, as file-open events.
    void postClipArguments();
    // The clips as file-open events (each is opened as Open Clip File opens
    // it), one a turn of the event loop.
    void postClips(const QStringList& clips);
    // Posts the file-open event of the next clip waiting in m_clipsToOpen.
    void postNextClip();
    // From now on clips that a second start hands over are opened here.
    void takeHandedOverClips();
    // The box of a start while another instance runs, naming the clips
    // given to this start that the running instance did not take.
    void showAlreadyRunning(const QStringList& clipsNotTaken);
    // A box when the data folder cannot be used (its folder or lock), in the
    // language of the preferences.
    void showDataFolderProblem();
    // The lock of the data folder names another computer, which no process
    // here holds: true when the user says to take it over (No is the
    // default), in the language of the preferences.
    bool askToTakeOverLock();

    tq::ClipManager clipManager;
    // Takes the clips of later starts while this instance runs.
    std::unique_ptr<ClipHandover> m_clipHandover;
    std::unique_ptr<FailedSavesTold> m_failedSavesTold;
    // Clips given or handed over and not yet posted as file-open events.
    QStringList m_clipsToOpen;
    bool m_autoLogin;
    tq::EUserID m_autoUserId;
    bool m_autoUserUnknown;
    // The system asked the program to end.
    bool m_endAsked = false;
    // cleanup() ran: the end is under way.
    bool m_endRan = false;
    // The bandwidth class of the older settings, handed to the device store
    // once it is loaded (-1: none).
    int m_migratedBandwidth;
    tq::Settings* deviceStoreFile;
    tq::NodeViewPtr m_usedNodesView;
    QMap<QString, tq::NodeViewPtr> m_environmentViews;
    QPointer<tq::NodeListWidget> m_camerasWindow;
    // The live-view window while it exists.
    QPointer<OrvaneWindow> m_liveView;
    QPointer<TqWizardWidget> m_wizard;
    QPointer<TqPreferencesDialog> m_preferencesDialog;
    QPointer<TqConfigDialog> m_configDialog;
    // The Alarm List while it is open (one at a time).
    QPointer<QWidget> m_alarmList;
    tq::UpdateAgent m_updateAgent;
    bool firstTime;
    bool showVideoSources;
    bool zeroconfScan;
    bool arpScan;
    bool m_initialized;
    QPointer<QWidget> easyWindow;
};
