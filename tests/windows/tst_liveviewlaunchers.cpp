/*
 * Runs the launchers of the live view against fake window roles, so no real window is needed. A
 * test puts cameras, sessions and actions into the fakes, calls one launcher, and then reads what
 * reached the journal, the widgets, the settings or the simulated camera. Wishes the launchers
 * send as signals are written to the same journal as the calls on the roles, so both can be
 * compared as one ordered list. init() lays down the starting state, and tests change parts of it
 * before the launcher call that reads them. Modal boxes block the launcher, so their answers are
 * queued before the call.
 */
#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "support/DoorStationSessions.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicedriverkit/HttpResponse.h"
#include "deviceproperties/SActiveProfile.h"
#include "deviceproperties/SVoipProfileEntry.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "guidialogs/StringListChooser.h"
#include "options/TqNodeInfoDialog.h"
#include "sim/SimCameraConfig.h"
#include "support/CameraLogins.h"
#include "support/FakeDesktopLauncher.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "windows/LiveViewLaunchers.h"
#include "wizard/CorrectionControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

using namespace orvanetest;

namespace {

// A privacy switch's manager that names the cameras that failed.
class FailingManager : public tq::ConfigurationManager
{
public:
    // privacyModesResult() gets only the manager and two flags, so the failed cameras have to be
    // in the manager before it is called.
    explicit FailingManager(const tq::NodeIDList& cameras) { setBadNodes(cameras); }
};

using Roles = orvanetest::FakeLiveViewRoles;

// The launchers over the roles; what they ask of the other families (the
// window connects them) goes to the journal under the work's name.
class RecordedLaunchers : public LiveViewLaunchers
{
public:
    // The one shell and the one sessions object each fill two parameters, so whatever one of the
    // paired roles changes is seen through the other as well.
    explicit RecordedLaunchers(Roles& roles)
        : LiveViewLaunchers(roles.shared, roles.shell, roles.shell, roles.views, roles.sessions, roles.sessions,
                            roles.actions, roles.onScreen)
    {
        // The lambdas keep a reference to this journal, so the roles must outlive the launchers.
        // The tests meet this with a member for the roles and a local variable for the launchers.
        CallJournal& journal = roles.journal;
        // The flag is turned into text, so a signal sent with false is stored as
        // showPrivacyState(false), the form the expected lists use.
        connect(this, &LiveViewLaunchers::privacyStateWanted,
                [&journal](bool on) { journal.record("showPrivacyState", { CallJournal::flag(on) }); });
        connect(this, &LiveViewLaunchers::busyStateDone,
                [&journal](const tq::NodeID& camera) { journal.record("hideBusyState", { camera }); });
        // The reloadWanted signal is not recorded here. singleCameraPrivacyResult() connects it
        // itself, because that test needs its place in the journal.
        connect(this, &LiveViewLaunchers::activeEyeFrameWanted,
                [&journal] { journal.record("showActiveEyeFrame", {}); });
    }
};

} // namespace
using tq::sim::SimCameraConfig;

// The live view's launchers over fakes of the window's roles: web pages, the heat-map
// reference image, the privacy and bell-profile results, the overlays, the
// mounting modes, the format context, and the panorama and correction pads
// they build on a video element.
class TestLiveViewLaunchers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void optionsCallers_data();
    void optionsCallers();
    void voipAccountsReachTheOpenProfileDialog();
    void nodeInfo_data();
    void nodeInfo();
    void inspectorSavesWhatItsOkTook_data();
    void inspectorSavesWhatItsOkTook();
    void webPageAddress_data();
    void webPageAddress();
    void browserOpensTheMainOrFocusedCamera();
    void missingBrowserIsToldToTheUser();
    void referenceImage_data();
    void referenceImage();
    void privacyResults_data();
    void privacyResults();
    void singleCameraPrivacyResult();
    void bellProfileMenu();
    void videoMotionWindowAndExposure();
    void videoMotionWindowModesExcludeEachOther();
    void profileUpdatesPerDefaultViewCamera_data();
    void profileUpdatesPerDefaultViewCamera();
    void mountingModes_data();
    void mountingModes();
    void formatButtonInThePlayer();
    void panoramaPad_data();
    void panoramaPad();
    void correctionPanels();

private:
    // One object serves all tests of the run. init() directly clears only its journal and shared
    // state, so nodeInfo() overwrites the camera sessions with null pointers for its row without a
    // session instead of relying on there being none.
    Roles m_roles;
};

// Qt Test calls this before each test function and, in data-driven tests, before each row. A row
// therefore finds neither the journal entries nor the settings of the row before it.
void TestLiveViewLaunchers::init()
{
    resetSimulation();
    m_roles.journal.clear();
    // The whole state is replaced before the main camera and the view's cameras are set. In the
    // other order the new State would wipe out both.
    m_roles.shared.state() = LiveViewShared::State();
    m_roles.shared.state().mainNode = demo::kGarden;
    // The main camera is also the first of two cameras here, so tests can compare a result for the
    // main camera with one for another camera of the same view.
    m_roles.shared.state().views[LiveViewShared::eDefaultView].nodes = tq::NodeIDList{ demo::kGarden, demo::kLobby };
    // Phone numbers, e-mail addresses and the privacy login are kept in these settings, and a
    // later test would read them again if they stayed.
    tq::ApplSettings().clear();
}

// Who opens the options dialog, and how: door-station mode, camera, the
// cameras it may switch to, page and preset change flags.
void TestLiveViewLaunchers::optionsCallers_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QStringList>("defaultView");
    QTest::addColumn<QString>("call");
    // Cameras and door stations alternate, so a filtered list shows both that the right ones were
    // picked and that the order of the view was kept.
    const QStringList mixed{ demo::kGarden, demo::kSideDoor, demo::kParking, demo::kEntrance };
    QTest::newRow("camera options") << "showNodeOptions" << mixed
                                    << "showOptionsDialog(false,cam-garden,"
                                       "cam-garden door-side cam-parking door-entrance,-1,0)";
    // Only the two door stations are left to switch to, yet the dialog still starts on the main
    // camera cam-garden, which is not in that list.
    QTest::newRow("door-station options") << "showIntercomOptions" << mixed
                                          << "showOptionsDialog(true,cam-garden,door-side door-entrance,-1,0)";
    // With no door station in the view the dialog opens all the same. The empty list shows as
    // nothing between two commas.
    QTest::newRow("door-station options without door stations")
        << "showIntercomOptions" << QStringList{ demo::kGarden, demo::kParking }
        << "showOptionsDialog(true,cam-garden,,-1,0)";
    // The list is not filtered here. What differs from the plain camera options is the last pair:
    // page 4 and flags 32 in place of -1 and 0.
    QTest::newRow("VoIP accounts") << "editVoipProfiles" << mixed
                                   << "showOptionsDialog(false,cam-garden,"
                                      "cam-garden door-side cam-parking door-entrance,4,32)";
}

void TestLiveViewLaunchers::optionsCallers()
{
    QFETCH(QString, caller);
    QFETCH(QStringList, defaultView);
    QFETCH(QString, call);
    // Replaces the two cameras from init(), while the main camera stays the garden one that each
    // expected call names.
    m_roles.shared.state().views[LiveViewShared::eDefaultView].nodes = defaultView;
    RecordedLaunchers launchers(m_roles);
    // The first two callers go through the same method and differ only in its flag, which is the
    // first argument in the journal.
    if (caller == "showNodeOptions")
        launchers.showNodeOptions(false);
    else if (caller == "showIntercomOptions")
        launchers.showNodeOptions(true);
    else
        launchers.editVoipProfiles();
    // Comparing with a list of one entry also proves that the dialog was asked for exactly once.
    // Other journal entries are filtered out.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "showOptionsDialog" }), QStringList{ call });
}

// After the accounts were edited, an open VoIP profile dialog offers the
// camera's new account and the new call addresses; a closed one is not
// touched.
void TestLiveViewLaunchers::voipAccountsReachTheOpenProfileDialog()
{
    tq::ApplSettings settings;
    // The number must be stored before the row is added, since the new row fills its address box
    // from this list: one number, one entry.
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kPhoneNumbers), { "110" });
    auto* dialog = new tq::TqVoipProfileDialog(readConfigSession(QLatin1String(demo::kSideDoor)));
    m_roles.shared.state().voipProfileDialog = dialog;
    // A new row (a row of the camera's own profile adds the camera's address).
    dialog->addWidget();
    // The added row is the last one, so its box holds the stored numbers and nothing from the
    // camera.
    QComboBox* addresses = dialog->rows().last()->findChild<QComboBox*>(QStringLiteral("addressComboBox"));
    QCOMPARE(addresses->count(), 1);

    // The second number is stored before the launcher runs, in place of an edit in the options
    // dialog. The open box can show it only if it is filled again after it was built.
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kPhoneNumbers), { "110", "112" });
    RecordedLaunchers launchers(m_roles);
    launchers.editVoipProfiles();
    // The same box is read again through the old pointer, so the refresh has to update the row's
    // widget in place and not replace it.
    QCOMPARE(addresses->count(), 2);
    QCOMPARE(addresses->itemText(1), QStringLiteral("112"));

    delete dialog;
    // Nobody resets the pointer by hand: the shared state holds it in a form that turns null when
    // the dialog is destroyed. The next launcher call relies on this to leave the dialog out.
    QVERIFY(!m_roles.shared.state().voipProfileDialog);
    launchers.editVoipProfiles();
    // One call for each editVoipProfiles(), with the profile dialog open and with it gone.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "showOptionsDialog" }).size(), 2);
}

// The information dialog: the main camera, in the Camera Overview the
// focused element's camera; nothing without a camera or its session. The
// camera is read again, and the dialog's Reload reads it once more, also
// after the dialog was raised a second time.
void TestLiveViewLaunchers::nodeInfo_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("session");
    QTest::addColumn<QString>("shown");
    QTest::newRow("main camera") << int(LiveViewShared::eDefaultView) << false << true << demo::kGarden;
    // The main camera is still the garden one in this row, so the side door can only come from the
    // focused element.
    QTest::newRow("focused element") << int(LiveViewShared::eCameraOverview) << true << true << demo::kSideDoor;
    // An empty name means that no dialog may appear. The main camera exists and has its session
    // here, but the Camera Overview does not fall back to it.
    QTest::newRow("overview, nothing focused") << int(LiveViewShared::eCameraOverview) << false << true << "";
    QTest::newRow("no session") << int(LiveViewShared::eDefaultView) << false << false << "";
}

void TestLiveViewLaunchers::nodeInfo()
{
    QFETCH(int, view);
    QFETCH(bool, focused);
    QFETCH(bool, session);
    QFETCH(QString, shown);
    m_roles.shared.state().currentView = view;
    // Both cameras get a session or both get a null pointer, so in the row without one the
    // launcher cannot find a session through either of them.
    for (const char* camera : { demo::kGarden, demo::kSideDoor })
        m_roles.sessions.setConfigSession(camera, session ? readConfigSession(QLatin1String(camera))
                                                   : boost::shared_ptr<tq::ConfigSession>());
    tq::VideoElement element;
    element.setVideoService(QLatin1String(demo::kSideDoor), 0);
    m_roles.views.setFocusedVideoElement(focused ? &element : nullptr);
    // Entries made while the sessions and the focus were set up must not count below.
    m_roles.journal.clear();
    // The guard also runs when a failed check leaves the function early, so the next row starts
    // with no dialog. It is declared before the launchers and therefore runs after they are
    // destroyed.
    const auto closeAll = qScopeGuard([] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TqNodeInfoDialog*>(widget))
                delete widget;
    });

    RecordedLaunchers launchers(m_roles);
    // Called twice on purpose: the second call has to raise the dialog of the first, which the
    // count of one further down checks.
    launchers.showNodeInfo();
    launchers.showNodeInfo();
    QList<TqNodeInfoDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TqNodeInfoDialog*>(widget))
            dialogs.append(dialog);
    if (shown.isEmpty()) {
        QVERIFY(dialogs.isEmpty());
        // Besides showing no dialog, the launcher must not read a camera either.
        QVERIFY(callsNamed(m_roles.journal.calls(), { "retrieveNode" }).isEmpty());
        return;
    }
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->node(), shown);
    QVERIFY(dialogs.first()->isVisible());
    const QString retrieve = QStringLiteral("retrieveNode(%1,true)").arg(shown);
    // Two entries, because raising the open dialog reads the camera again just as opening it did.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "retrieveNode" }), QStringList({ retrieve, retrieve }));
    m_roles.journal.clear();
    QTest::mouseClick(dialogs.first()->findChild<QPushButton*>(QStringLiteral("reloadButton")), Qt::LeftButton);
    // One click gives one read even though the dialog was shown twice. If each showing connected
    // the button anew, two entries would stand here.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "retrieveNode" }), QStringList{ retrieve });
}

void TestLiveViewLaunchers::inspectorSavesWhatItsOkTook_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Escape") << false;
}

// A login typed into the camera inspector: its OK saves the device store at
// once, as taking cameras into use does; Escape leaves the store alone.
void TestLiveViewLaunchers::inspectorSavesWhatItsOkTook()
{
    QFETCH(bool, ok);
    // A known login is stored first, so that after Escape the old name "service" can be told from
    // the typed "keeper".
    orvanetest::storeLogin(QLatin1String(demo::kGarden), QStringLiteral("service"), QStringLiteral("0ld-Secret"));
    m_roles.journal.clear();
    // showNodeInspector() does not return while its dialog is open, so the typing and the closing
    // key are queued before the call.
    orvanetest::ModalAnswerer answerer;
    answerer.typeInto(QStringLiteral("userLineEdit"), QStringLiteral("keeper"));
    answerer.typeInto(QStringLiteral("passwordLineEdit"), QStringLiteral("N3w-Secret"));
    if (ok)
        answerer.pressButton(QMessageBox::Ok);
    else
        answerer.pressKey(Qt::Key_Escape);

    RecordedLaunchers launchers(m_roles);
    launchers.showNodeInspector();
    // Waits until the queued answers are used up. Without this check a dialog that never opened
    // could pass the Escape row, where nothing is expected to change.
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    // The name is read from the device store and not from the dialog, so the test sees what was
    // really taken over.
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(demo::kGarden));
    QCOMPARE(entry->userName(), QLatin1String(ok ? "keeper" : "service"));
    // The login change alone is not enough: OK must lead to exactly one save, Escape to none.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "saveNodes" }).size(), ok ? 1 : 0);
}

void TestLiveViewLaunchers::webPageAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    // Port 80 is the default of http, so it is left out of the address.
    QTest::newRow("address, port 80") << "127.0.0.1" << 80 << false << "/admin/" << "http://127.0.0.1/admin/";
    QTest::newRow("SSL on 8080") << "127.0.0.1" << 8080 << true << "/admin/" << "https://127.0.0.1:8080/admin/";
    // Port 80 is the default only for http. With https it has to be written, or the browser would
    // go to 443.
    QTest::newRow("SSL on 80 keeps the port") << "10.0.0.5" << 80 << true << "/" << "https://10.0.0.5:80/";
    // Port 443 is dropped as the default of https, and an empty path adds no slash.
    QTest::newRow("SSL on 443") << "10.0.0.5" << 443 << true << "" << "https://10.0.0.5";
    // An IPv6 address needs brackets in a URL, since its colons would otherwise read as the start
    // of a port.
    QTest::newRow("IPv6") << "::1" << 80 << false << "/control/" << "http://[::1]/control/";
    QTest::newRow("host name") << "cam-1.local" << 8080 << false << "/admin/v7cam.conf"
                               << "http://cam-1.local:8080/admin/v7cam.conf";
    // The question mark has to remain the start of the query. Encoded as part of the path, it
    // would ask the camera for another page.
    QTest::newRow("path with query") << "cam-1" << 80 << false << "/srvc/report.html?--index"
                                     << "http://cam-1/srvc/report.html?--index";
    // This host and the next four give no address at all. In a URL, the text before an @ is a user
    // name, so "x@evil" would lead to the host "evil"; a slash would end the host, making "a/b"
    // the host "a" with a path.
    QTest::newRow("user part") << "x@evil" << 80 << false << "/" << "";
    QTest::newRow("slash") << "a/b" << 80 << false << "/" << "";
    QTest::newRow("empty") << "" << 80 << false << "/" << "";
    QTest::newRow("line break") << "cam-1\n" << 80 << false << "/" << "";
    QTest::newRow("space") << "cam 1" << 80 << false << "/" << "";
}

void TestLiveViewLaunchers::webPageAddress()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, ssl);
    QFETCH(QString, path);
    QFETCH(QString, address);
    // The table holds the port as an int because Qt Test columns are read back by their exact
    // type; it is narrowed only here. The method is static, so no launchers object is needed.
    const QUrl url = LiveViewLaunchers::webPageAddress(host, quint16(port), ssl, path);
    // An invalid URL and an empty one both become an empty string, which is what the rows with
    // refused hosts expect.
    QCOMPARE(url.isValid() && !url.isEmpty() ? url.toString() : QString(), address);
}

void TestLiveViewLaunchers::browserOpensTheMainOrFocusedCamera()
{
    tq::FakeDesktopLauncher desktop;
    tq::DesktopLauncher::setInstance(&desktop);
    // The fake is a local variable, so the global pointer must be reset before it goes. The guard
    // is declared after the fake and for that reason runs before its destruction.
    const auto restore = qScopeGuard([] { tq::DesktopLauncher::setInstance(nullptr); });
    const tq::NodeID camera = tq::NodeDB::getDB()->addDevice("10.0.0.7", 8080, true, "Yard", "admin", "meinsm");
    QVERIFY(!camera.isEmpty());
    m_roles.shared.state().mainNode = camera;
    RecordedLaunchers launchers(m_roles);

    launchers.openBrowserLink("/admin/");
    QCOMPARE(desktop.urls(), QList<QUrl>{ QUrl("https://10.0.0.7:8080/admin/") });

    // The Camera Overview without one focused element opens nothing; an
    // unknown camera neither.
    m_roles.shared.state().currentView = LiveViewShared::eCameraOverview;
    // The main camera is still valid at this point, so only the view and the lack of a focused
    // element keep the page from opening.
    launchers.openBrowserLink("/admin/");
    m_roles.shared.state().currentView = LiveViewShared::eDefaultView;
    // The Default View is set again first, so the unknown camera is the only reason left for
    // opening nothing.
    m_roles.shared.state().mainNode = "no-such-camera";
    launchers.openBrowserLink("/admin/");
    // Still the one page of the first call; the two later calls added nothing.
    QCOMPARE(desktop.urls().size(), 1);
}

// The desktop finds no browser: the user is told which page could not be
// shown, not only the log.
void TestLiveViewLaunchers::missingBrowserIsToldToTheUser()
{
    tq::FakeDesktopLauncher desktop;
    // Makes each request to open a page report failure, as on a desktop without a browser.
    desktop.setResult(false);
    tq::DesktopLauncher::setInstance(&desktop);
    const auto restore = qScopeGuard([] { tq::DesktopLauncher::setInstance(nullptr); });
    const tq::NodeID camera = tq::NodeDB::getDB()->addDevice("10.0.0.7", 80, false, "Yard", "admin", "meinsm");
    m_roles.shared.state().mainNode = camera;
    RecordedLaunchers launchers(m_roles);

    ModalAnswerer answerer;
    answerer.pressKey(Qt::Key_Return);
    launchers.openBrowserLink("/control/");
    QVERIFY(answerer.waitDone());
    // One message and no second one, as the launcher is called once.
    QCOMPARE(answerer.answered().size(), 1);
    const QString message = answerer.answered().first();
    // The message has to carry the full address, so the user can type it in elsewhere. The
    // camera's port 80 does not show in it, as in the first row of webPageAddress_data().
    QVERIFY2(message.contains("No web browser was found") && message.contains("http://10.0.0.7/control/"),
             qPrintable(message));
}

void TestLiveViewLaunchers::referenceImage_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("foreign"); // the failing request is not the launcher's
    // The status is 200, so only the cancelled question explains why no request is sent and no
    // error is shown.
    QTest::newRow("cancel") << true << false << 200 << "" << "" << false;
    QTest::newRow("generated") << true << true << 200
                               << "/admin/rcontrol?action=generate_reference_image" << "" << false;
    QTest::newRow("generate fails") << true << true << 500
                                    << "/admin/rcontrol?action=generate_reference_image"
                                    << "Error occurred while saving the reference image!" << false;
    // With generate set to false the same launcher asks to delete the image, and both the request
    // and the error text change with it.
    QTest::newRow("delete fails") << false << true << 500
                                  << "/admin/rcontrol?action=delete_reference_image"
                                  << "Error occurred while deleting the reference image!" << false;
    // The launcher's image is made; a request of someone else on the same
    // camera (the options dialog's own) fails: not the launcher's error.
    QTest::newRow("another's request fails") << true << true << 500
                                             << "/admin/rcontrol?action=delete_reference_image" << "" << true;
}

void TestLiveViewLaunchers::referenceImage()
{
    QFETCH(bool, generate);
    QFETCH(bool, confirm);
    QFETCH(int, status);
    QFETCH(QString, request);
    QFETCH(QString, error);
    QFETCH(bool, foreign);
    // In the foreign case the launcher's own request has to succeed first, so the failing status
    // is set later, between the two requests.
    SimCameraConfig::of(demo::kGarden)->requestStatus = foreign ? 200 : status;
    RecordedLaunchers launchers(m_roles);
    ModalAnswerer answerer;
    // The first answer goes to the question before the request. A second one is queued only if an
    // error box is due, so an error box in any other row counts as unexpected.
    answerer.pressButton(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
    if (!error.isEmpty())
        answerer.pressButton(QMessageBox::Ok);
    const auto device =
        boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(QString::fromLatin1(demo::kGarden)));
    QVERIFY(device);
    // The spy is connected before the launcher runs, so no answer is lost. It keeps the arguments
    // of each one, and the request ID and the response are taken from it further down.
    QSignalSpy answers(device.get(), &tq::HttpNodeDevice::requestFinished);
    if (foreign) {
        // The image is made; then a request of someone else fails.
        launchers.requestReferenceImage(generate);
        // The first answer must be in before the status changes. Otherwise the launcher's own
        // request could be the one that fails.
        QTRY_COMPARE(answers.size(), 1);
        SimCameraConfig::of(demo::kGarden)->requestStatus = status;
        // Sent through the same device, so both answers come with the same signal and only the
        // request ID tells the launcher which one is its own.
        device->sendCustomRequest(tq::NodeUrl(request, 0, QByteArray()));
        QTRY_COMPARE(answers.size(), 2);
    } else {
        launchers.requestReferenceImage(generate);
        // Lets pending events run before the requests are compared, so that a request sent in
        // spite of Cancel would be seen.
        settle();
        QCOMPARE(SimCameraConfig::of(demo::kGarden)->requests(),
                 request.isEmpty() ? QStringList() : QStringList { request });
        // After Cancel there is no answer to wait for or to forward.
        if (request.isEmpty())
            return;
        QTRY_COMPARE(answers.size(), 1);
    }
    // Every answer on the device, as the window's slot forwards it.
    for (const QList<QVariant>& answer : answers)
        launchers.refImageResult(answer.at(1).value<tq::RequestID>(), answer.at(2).value<tq::HttpResponse>());
    QVERIFY(answerer.waitDone());
    // In the foreign case this is the real check: a launcher that ignored the request ID would
    // show an error box nobody queued an answer for.
    QCOMPARE(answerer.unexpected(), QStringList());
    // The question before the request was answered first, so the error is the last text. Only its
    // end is compared.
    if (!error.isEmpty())
        QVERIFY2(answerer.answered().last().endsWith(error), qPrintable(answerer.answered().join('\n')));
}

void TestLiveViewLaunchers::privacyResults_data()
{
    // "locked" is the state that was asked for. If it was reached, the switch stays there; if not,
    // it goes back: a failed lock turns checked into unchecked, a failed unlock the reverse.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<bool>("accessKept");
    QTest::addColumn<QString>("box");
    QTest::newRow("locked") << true << true << true << true << "";
    QTest::newRow("lock failed") << true << false << false << true
                                 << "The following Velmora IP cameras could not be set to Privacy Mode.";
    // The only row in which the stored login goes away. After a failed unlock it must stay, since
    // another try needs it.
    QTest::newRow("unlocked") << false << true << false << false << "";
    QTest::newRow("unlock failed") << false << false << true << true
                                   << "The Privacy Mode could not be unlocked for the following Velmora IP cameras.";
}

void TestLiveViewLaunchers::privacyResults()
{
    QFETCH(bool, locked);
    QFETCH(bool, ok);
    QFETCH(bool, checkedAfter);
    QFETCH(bool, accessKept);
    QFETCH(QString, box);
    QAction* privacy = m_roles.actions.addAction(tq::kActionPrivacy, true);
    privacy->setChecked(locked);
    // The switch starts disabled, as while its cameras are being set, so the check at the end
    // shows that the result enables it again in each case, failure included.
    privacy->setEnabled(false);
    tq::ApplSettings settings;
    settings.setValue(QString("%1/%2").arg(tq::kGroupOrvane, tq::kPrivacyUserName), "guard");
    settings.setValue(QString("%1/%2").arg(tq::kGroupOrvane, tq::kPrivacyPassWord), "sealed");
    // The cameras are listed in an order other than that of the view. The message is compared with
    // the names made from this same list.
    const tq::NodeIDList failed = ok ? tq::NodeIDList() : tq::NodeIDList{ demo::kLobby, demo::kGarden };
    // The guarded pointer turns null if the launcher deletes the manager, and the end of the test
    // looks at exactly that.
    QPointer<tq::ConfigurationManager> manager = new FailingManager(failed);
    RecordedLaunchers launchers(m_roles);

    ModalAnswerer answerer;
    // A box is expected only for a failure, and it must have this title. After a success any box
    // would be unexpected.
    if (!box.isEmpty())
        answerer.pressButton(QMessageBox::Ok, "Privacy Mode");
    launchers.privacyModesResult(manager, ok, locked);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    if (!box.isEmpty()) {
        QVERIFY2(answerer.answered().value(0).contains(box), qPrintable(answerer.answered().join('\n')));
        // The last name and the request to try again stand on lines of
        // their own.
        const QString names = tq::CoreManager::nodeNames(failed);
        // The text of the box is HTML, where a plain line break would show as a space, so the line
        // has to end in a br tag.
        QVERIFY2(answerer.answered().value(0).contains(names + "<br>Please try again."),
                 qPrintable(answerer.answered().join('\n')));
    }
    QVERIFY(privacy->isEnabled());
    QCOMPARE(privacy->isChecked(), checkedAfter);
    // The login was stored before the call, so it can only be missing here because the launcher
    // removed it.
    QCOMPARE(settings.contains(QString("%1/%2").arg(tq::kGroupOrvane, tq::kPrivacyUserName)), accessKept);
    // The display of the privacy state is changed only on success. After a failure the cameras did
    // not all reach the new state, so nothing is announced.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "showPrivacyState" }),
             ok ? QStringList{ QString("showPrivacyState(%1)").arg(locked ? "true" : "false") } : QStringList());
    // The switch keeps its manager for the next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions have just been carried out, so a deleteLater() on the manager would have
    // made this pointer null and not only a direct delete.
    QVERIFY(manager);
    // The launcher does not take the manager over, so the test has to delete it.
    delete manager.data();
}

void TestLiveViewLaunchers::singleCameraPrivacyResult()
{
    RecordedLaunchers launchers(m_roles);
    // The reload the launchers ask for, in the journal's order with the
    // roles' calls.
    QSignalSpy reloads(&launchers, &LiveViewLaunchers::reloadWanted);
    // The connection ends with the launchers, which are local, so nothing is recorded into the
    // journal by this lambda after the test.
    connect(&launchers, &LiveViewLaunchers::reloadWanted, this, [this](const tq::NodeID& camera, bool restart) {
        m_roles.journal.record("reloadNode", { camera, CallJournal::flag(restart) });
    });
    // The arguments are the camera, whether it worked, and whether locking was asked for. A failed
    // lock changes the camera's state but causes no reload and no other call.
    launchers.privacyModeResult(demo::kLobby, false, true);
    QCOMPARE(m_roles.sessions.nodeState(demo::kLobby), 3);
    QCOMPARE(m_roles.journal.calls(), QStringList());

    launchers.privacyModeResult(demo::kLobby, true, true);
    QCOMPARE(m_roles.sessions.nodeState(demo::kLobby), 7);
    // The lobby camera is in the view but is not the main one. Its locked stream is reloaded
    // without a restart, and nothing of the window is touched.
    QCOMPARE(m_roles.journal.calls(), QStringList{ "reloadNode(cam-lobby,false)" });

    m_roles.journal.clear();
    launchers.privacyModeResult(demo::kGarden, true, false);
    QCOMPARE(m_roles.sessions.nodeState(demo::kGarden), 1);
    // For the main camera, now unlocked, the reload is followed by the privacy display and the end
    // of the busy state. The list is compared as a whole, so this order is part of the check.
    QCOMPARE(m_roles.journal.calls(), (QStringList{ "reloadNode(cam-garden,false)", "showPrivacyState(false)",
                                              QString("hideBusyState(%1)").arg(demo::kGarden) }));
    // Three results but two reloads, since the failed one asked for none.
    QCOMPARE(reloads.count(), 2);
}

void TestLiveViewLaunchers::bellProfileMenu()
{
    const EApplAction action = 134;
    m_roles.actions.addAction(action, false);
    // Key 2 is inserted before key 1, so the order found in the menu can only come from the sorted
    // map and not from the order of insertion.
    QMap<long, tq::SBellAddressee> addressees;
    addressees.insert(2, tq::SBellAddressee());
    addressees.insert(1, tq::SBellAddressee());
    addressees[1].name = "Reception";
    addressees[2].name = "Smith";
    tq::SBellProfiles profiles;
    // An index into the list below and not a number counted from one: 1 means "Night", the second
    // profile.
    profiles.activeProfile = 1;
    profiles.profiles.append(tq::SBellProfile());
    profiles.profiles.append(tq::SBellProfile());
    profiles.profiles[0].name = "Day";
    profiles.profiles[1].name = "Night";
    RecordedLaunchers launchers(m_roles);
    // Profiles are handed over for key 2 only. "Reception" under key 1 has none but must still get
    // its entry.
    launchers.fillBellProfileMenu(action, addressees, { { 2, profiles } });

    QMenu* menu = m_roles.actions.menuHandler().toolButtonMenu(action);
    QVERIFY(menu);
    QList<QMenu*> subMenus;
    // Only entries with a sub-menu count, so separators or plain entries would not disturb the
    // numbering.
    for (QAction* entry : menu->actions())
        if (entry->menu())
            subMenus.append(entry->menu());
    QCOMPARE(subMenus.size(), 2);
    // Key order: the addressee without profiles first, with an empty menu.
    QVERIFY(subMenus.at(0)->actions().isEmpty());
    const QList<QAction*> entries = subMenus.at(1)->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QString("Day"));
    QVERIFY(!entries.at(0)->isChecked());
    QVERIFY(entries.at(1)->isChecked());
    // The exclusive group makes choosing "Day" uncheck "Night", as one profile is active per
    // addressee.
    QVERIFY(entries.at(1)->actionGroup() && entries.at(1)->actionGroup()->isExclusive());
    // Each entry carries all that is needed to switch: the addressee's map key and the index of
    // the profile. For "Night" these are 2 and 1.
    const tq::SActiveProfile data = entries.at(1)->data().value<tq::SActiveProfile>();
    QCOMPARE(data.addressee, 2L);
    QCOMPARE(data.profile, 1);
    QCOMPARE(menu->actions().at(1)->text(), QString("Smith"));

    // ORVANE_SHOTS: a folder for a picture of the menu and its sub-menu.
    const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        menu->popup(QPoint(20, 20));
        menu->setActiveAction(menu->actions().at(1));
        // Places the sub-menu at the right edge of the menu, level with its entry. With a menu 120
        // wide and an entry 25 down it opens at 140, 45.
        subMenus.at(1)->popup(QPoint(20 + menu->width(), 20 + menu->actionGeometry(menu->actions().at(1)).top()));
        // Runs the event loop for a moment, so that both menus are shown and laid out before their
        // pictures are taken.
        QTest::qWait(50);
        QVERIFY(menu->grab().save(shots + "/bell-profile-menu.png"));
        QVERIFY(subMenus.at(1)->grab().save(shots + "/bell-profile-submenu.png"));
        subMenus.at(1)->hide();
        menu->hide();
    }

    // Filled again, the menu holds the new state only.
    launchers.fillBellProfileMenu(action, addressees, {});
    // Both addressees are passed again, now without profiles. Two sub-menus mean the old entries
    // were removed; four would mean the new ones were added to them.
    int withMenus = 0;
    for (QAction* entry : menu->actions())
        withMenus += entry->menu() ? 1 : 0;
    QCOMPARE(withMenus, 2);
}

void TestLiveViewLaunchers::videoMotionWindowAndExposure()
{
    RecordedLaunchers launchers(m_roles);
    // The mode is taken from the data of the action and not from its text: 96 gives "highlight"
    // and 97 gives "passive", and either one gives "off" when it is turned off.
    QAction highlight;
    highlight.setData(96);
    QAction passive;
    passive.setData(97);
    QAction other;
    other.setData(5);
    launchers.setShowVideoMotionWindow(&highlight, true);
    launchers.setShowVideoMotionWindow(&passive, true);
    launchers.setShowVideoMotionWindow(&passive, false);
    // This call and the next one, with no action at all, leave a single journal line between them,
    // the one with an empty mode.
    launchers.setShowVideoMotionWindow(&other, true);
    launchers.setShowVideoMotionWindow(nullptr, true);
    launchers.setShowExposureWindow(true);
    // Turning the exposure window off commits "auto" and not "off", unlike the motion window.
    launchers.setShowExposureWindow(false);
    const QString garden = demo::kGarden;
    QCOMPARE(m_roles.journal.calls(), (QStringList{ "commitShowVideoMotionWindow(" + garden + ",highlight)",
                                              "commitShowVideoMotionWindow(" + garden + ",passive)",
                                              "commitShowVideoMotionWindow(" + garden + ",off)",
                                              "commitShowVideoMotionWindow(" + garden + ",)",
                                              "commitShowExposureWindow(" + garden + ",on)",
                                              "commitShowExposureWindow(" + garden + ",auto)" }));
}

// The two window modes of button 163: turning one on unchecks the other;
// turning one off leaves the other as it is.
void TestLiveViewLaunchers::videoMotionWindowModesExcludeEachOther()
{
    RecordedLaunchers launchers(m_roles);
    tq::MenuHandler& menus = m_roles.actions.menuHandler();
    QObject receiver;
    // Creates the two menu actions the test looks up next. The text is the form SLOT() produces,
    // where Qt puts a 1 before the signature of a slot.
    menus.setToolButtonMenu(tq::kActionVideoMotion, QList<EControlMode>{ 96, 97 }, &receiver, "1deleteLater()", false, false, true);
    QAction* highlight = menus.menuAction(96);
    QAction* passive = menus.menuAction(97);
    QVERIFY(highlight && passive);

    // Both modes are checked by hand first, a state in which they contradict each other. The menu
    // does not resolve it, so the launcher has to uncheck the other one.
    menus.setMenuActionChecked(96, true, true);
    menus.setMenuActionChecked(97, true, true);
    launchers.setShowVideoMotionWindow(highlight, true);
    QVERIFY(highlight->isChecked());
    QVERIFY(!passive->isChecked());

    // Passive was just unchecked, so it is checked again to start the opposite direction from both
    // modes on.
    menus.setMenuActionChecked(97, true, true);
    launchers.setShowVideoMotionWindow(passive, true);
    QVERIFY(passive->isChecked());
    QVERIFY(!highlight->isChecked());

    // Highlight is on again before passive is turned off. If switching off cleared the other mode
    // as well, the last check would fail.
    menus.setMenuActionChecked(96, true, true);
    launchers.setShowVideoMotionWindow(passive, false);
    QVERIFY(highlight->isChecked());
}

// The alarm planner's address lists changed: each camera of the Default
// View gets the program's profiles written and their set committed; other
// cameras are left alone.
void TestLiveViewLaunchers::profileUpdatesPerDefaultViewCamera_data()
{
    QTest::addColumn<bool>("phone");
    QTest::addColumn<QString>("set");
    // The set is the second argument of the commit. It differs between the two address kinds, so a
    // commit of the wrong kind is noticed.
    QTest::newRow("call addresses") << true << "10";
    QTest::newRow("e-mail addresses") << false << "9";
}

void TestLiveViewLaunchers::profileUpdatesPerDefaultViewCamera()
{
    QFETCH(bool, phone);
    QFETCH(QString, set);
    tq::ApplSettings settings;
    // Both lists are filled in both rows, so the flag alone decides which one is used.
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kPhoneNumbers), { "110@x.org" });
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kEmailAddresses), { "me@x.org" });
    // The garden camera also gets a session below but is not in this view, so an update that went
    // by sessions would show up as a third commit.
    m_roles.shared.state().views[LiveViewShared::eDefaultView].nodes = tq::NodeIDList{ demo::kSideDoor, demo::kLobby };
    for (const char* camera : { demo::kSideDoor, demo::kLobby, demo::kGarden })
        m_roles.sessions.setConfigSession(camera, readConfigSession(QLatin1String(camera)));
    m_roles.journal.clear();

    RecordedLaunchers launchers(m_roles);
    launchers.updateProfiles(phone);
    // One commit per camera in the order of the view. For call addresses the side door gives
    // commitNode(door-side,10,1).
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "commitNode" }),
             (QStringList{ QString("commitNode(%1,%2,1)").arg(demo::kSideDoor, set),
                           QString("commitNode(%1,%2,1)").arg(demo::kLobby, set) }));
    if (phone) {
        // A commit alone does not prove that anything was written, so the profiles are read back
        // from the camera's session.
        const auto session = m_roles.sessions.getConfigSession(demo::kSideDoor);
        QVERIFY(session);
        QStringList addresses;
        for (const SVoipProfileEntry& entry : tq::SessionConfigurator::getVoipProfiles(session, true))
            addresses << entry.address();
        // Only the stored call address may appear. The e-mail address from the other list must not
        // get in.
        QCOMPARE(addresses, QStringList{ "110@x.org" });
    }
}

void TestLiveViewLaunchers::mountingModes_data()
{
    // The last column lists the numbers of the actions that must end up unchecked. An empty list
    // means that nothing may change.
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("unchecked");
    QTest::newRow("ceiling 39") << 0 << 39 << QList<int>{ 195, 196 };
    QTest::newRow("ceiling 47") << 0 << 47 << QList<int>{ 195, 196 };
    QTest::newRow("wall 41") << 0 << 41 << QList<int>{ 191 };
    QTest::newRow("floor 44") << 0 << 44 << QList<int>{ 191 };
    QTest::newRow("other mode") << 0 << 42 << QList<int>{};
    // The same mode 39 as in the first row, so the view alone is what makes the launcher leave the
    // actions as they are.
    QTest::newRow("Camera Overview") << 2 << 39 << QList<int>{};
}

void TestLiveViewLaunchers::mountingModes()
{
    QFETCH(int, view);
    QFETCH(int, mode);
    QFETCH(QList<int>, unchecked);
    // All three actions start checked, so one that should be kept and one that should be cleared
    // can be told apart afterwards.
    for (EApplAction action : { tq::kActionNorthInstallation, tq::kActionHorizon, tq::kActionTrapezoid })
        m_roles.actions.addAction(action, true)->setChecked(true);
    m_roles.shared.state().currentView = view;
    RecordedLaunchers launchers(m_roles);
    launchers.applyMountingMode(mode);
    // Checks both directions: an action in the list must be off and one outside it must still be
    // on. With mode 39, the actions numbered 195 and 196 must be off.
    for (EApplAction action : { tq::kActionNorthInstallation, tq::kActionHorizon, tq::kActionTrapezoid })
        QCOMPARE(m_roles.actions.actionChecked(action), !unchecked.contains(action));
    // The display is cleared only together with an action being unchecked. For mode 42 and in the
    // Camera Overview the pads stay.
    QCOMPARE(m_roles.journal.calls().contains("clearOnScreenDisplay(true,true)"), !unchecked.isEmpty());
}

// While the player is shown, the Format button opens the player's
// image-mode menu instead of the Format context. (Leaving the Format
// context with an editor on: TestAreaEditors::leavingAContextEndsItsEditors.)
void TestLiveViewLaunchers::formatButtonInThePlayer()
{
    // Starts out checked, so that the unchecking by the launcher can be seen.
    m_roles.actions.addAction(tq::kActionImageMode, true)->setChecked(true);
    RecordedLaunchers launchers(m_roles);
    // Set after the launchers were made, so they have to read the state at the time of the call
    // and not keep a copy from construction.
    m_roles.shared.state().playerShown = true;
    launchers.setFormatContext(true);
    QVERIFY(!m_roles.actions.actionChecked(tq::kActionImageMode));
    // The tool bar must not change its context, although true asks for the Format context.
    QCOMPARE(callsNamed(m_roles.journal.calls(), { "setToolBarContext" }), QStringList());
}

void TestLiveViewLaunchers::panoramaPad_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("upTip");
    QTest::newRow("both") << -1 << "OSC_screen_dual_03" << "Move both windows up.";
    QTest::newRow("left") << 0 << "OSC_screen_left_03" << "Move left window up.";
    QTest::newRow("right") << 1 << "OSC_screen_right_03" << "Move right window up.";
    // A window number that does not exist marks no selection button and leaves the movement tips
    // empty, but the pad is still built in full.
    QTest::newRow("other") << 5 << "" << "";
}

void TestLiveViewLaunchers::panoramaPad()
{
    QFETCH(int, window);
    QFETCH(QString, marked);
    QFETCH(QString, upTip);
    tq::VideoElement element;
    element.resize(640, 480);
    // The controls on the element are filed under this object, which is how they are found,
    // counted and cleared again.
    QObject owner;
    createPanoramaControls(&owner, &element, window);

    const QList<tq::OnScreenControl*> controls = element.onScreenDisplay()->controls(&owner);
    // Panel, three lines, three selection and eleven movement buttons.
    QCOMPARE(controls.size(), 18);
    // The list keeps the order in which the pad adds its controls. Leaving out the panel and the
    // lines moves the selection buttons to 0 to 2 and the movement buttons to 3 to 13.
    QList<tq::OnScreenPushControl*> buttons;
    for (tq::OnScreenControl* control : controls)
        if (auto* button = qobject_cast<tq::OnScreenPushControl*>(control))
            buttons.append(button);
    QCOMPARE(buttons.size(), 14);
    QStringList markedImages;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons.at(i)->toolTip.isEmpty(), false);
        // A picture name ending in _03 is the marked form of a selection button. Collecting all of
        // them also catches two buttons being marked at once.
        if (buttons.at(i)->imagePath().endsWith("_03.png"))
            markedImages.append(buttons.at(i)->imagePath());
    }
    QCOMPARE(markedImages, marked.isEmpty() ? QStringList() : QStringList{ ":/orvane/" + marked + ".png" });
    // Index 3 is the first movement button, the one that moves up.
    QCOMPARE(buttons.at(3)->toolTip, upTip);
    // Every picture the pad names is one of the program's resources.
    for (tq::OnScreenPushControl* button : buttons) {
        // Paths that begin with a colon are looked up in the resources built into the program, so
        // a misspelled picture name fails here instead of showing an empty button.
        QVERIFY2(QFile::exists(button->imagePath()), qPrintable(button->imagePath()));
        QVERIFY2(QFile::exists(button->pressedImagePath()), qPrintable(button->pressedImagePath()));
    }
    orvanetest::saveShot(&element, QStringLiteral("panorama-pad-%1.png").arg(window));
    // A push on the centre button reaches the widget's slot.
    QSignalSpy spy(buttons.at(5), SIGNAL(clicked()));
    buttons.at(5)->click();
    QCOMPARE(spy.count(), 1);
}

void TestLiveViewLaunchers::correctionPanels()
{
    tq::VideoElement element;
    element.resize(640, 480);
    QObject owner;
    // Built without a launcher: the function needs only the owner and the element.
    showNorthOrientationControls(&owner, &element);
    // Panel, picture, two buttons, title and hint.
    QCOMPARE(element.onScreenDisplay()->controls(&owner).size(), 6);
    orvanetest::saveShot(&element, QStringLiteral("north-orientation.png"));
    // The same owner is used again below, so its six controls have to go first or they would be
    // part of the next count.
    element.onScreenDisplay()->clear(&owner);
    showPanoramaCorrectionControls(&owner, &element);
    showMountingCorrectionControls(&owner, &element);
    // Both panels are filed under the one owner. The second has to add to the first without
    // clearing it, and together they make ten controls.
    QCOMPARE(element.onScreenDisplay()->controls(&owner).size(), 10);
    for (tq::OnScreenControl* control : element.onScreenDisplay()->controls(&owner))
        if (auto* button = qobject_cast<tq::OnScreenPushControl*>(control))
            QVERIFY2(QFile::exists(button->imagePath()), qPrintable(button->imagePath()));
    // The loop above looks only at the normal pictures of the buttons. These names cover the
    // compass picture and some pictures of pressed buttons.
    for (const char* picture : { ":/orvane/ico_compass.png", ":/orvane/ico_compass_left_pr.png",
                                 ":/orvane/ico_trapez_bottom_pr.png", ":/orvane/ico_horizont_right_pr.png" })
        QVERIFY2(QFile::exists(picture), picture);
}

// The test class is declared in this source file, so the moc output has to be included after it to
// supply the signals, slots and list of tests.
ORVANE_TEST_MAIN(TestLiveViewLaunchers)
#include "tst_liveviewlaunchers.moc"
