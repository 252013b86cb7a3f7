#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModeProperties.h"
#include "sessionwindow/SessionConfigurator.h"
#include "deviceproperties/DoorStationProperties.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "deviceproperties/Properties.h"
#include "guidialogs/StringListChooser.h"
#include "guidialogs/AskOnceDialog.h"
#include "options/TqOptionsDialog.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewNotifications.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QActionGroup>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::ControlModeProperties;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";
const char kSecondCamera[] = "cam-02";
// The targets' sets, then the event sets.
const char kNotificationCommit[] = "sets=13,10,9,25,26,27,29,30;flag=1";

QString onCamera(quint32 id, const char* camera = kCamera)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
    const tq::Property* property = config ? config->properties().property(id) : nullptr;
    if (const auto* option = dynamic_cast<const tq::StringOptionsProperty*>(property))
        return option->value().getSelectedValue();
    if (const auto* text = dynamic_cast<const tq::StringProperty*>(property))
        return text->value();
    return QStringLiteral("<none>");
}

tq::StringProperty* sessionText(OrvaneWindow* window, quint32 id)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    return session ? session->property<tq::StringProperty>(id) : nullptr;
}

} // namespace

// The notification actions of the main camera on a simulated camera: the
// play-sound switch and its menu, and the questions when the camera lacks
// a mail server, VoIP settings or an event that triggers event recording.
class TestNotificationActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void playSoundTakesTheFirstSoundUntilOneIsChosen();
    void mailServerQuestion_data();
    void mailServerQuestion();
    void voipQuestion();
    void eventRecordingHintAsksOnce();
    void emailAddressGoesToEveryCamera();
    void emailStaysOffWithoutServer_data();
    void emailStaysOffWithoutServer();
    void callWithoutAccountsOrAddressesAsksForThemFirst();
    void callTargetChosenAmongTheProfiles();
    void profileDialogOpensTheAccounts();

private:
    OrvaneWindow* windowWith(const char* demoId, const char* secondDemoId = nullptr);

    LiveWindowFixture m_fixture;
};

void TestNotificationActions::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestNotificationActions::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestNotificationActions::windowWith(const char* demoId, const char* secondDemoId)
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kCamera, demoId);
    if (secondDemoId)
        orvanetest::addCameraLike(kSecondCamera, secondDemoId);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    window->retrieveNode(kCamera, false);
    if (secondDemoId)
        window->retrieveNode(kSecondCamera, false);
    // Changes are made once the whole read is through (a read still running
    // would overwrite them).
    const auto allRead = [window](const char* camera) {
        const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(camera);
        if (!session || !session->hasPropertySet(tq::ePsEventConfig5) || !session->hasPropertySet(tq::ePsEmail))
            return false;
        for (const tq::EPropertySet set : session->propertySets()) {
            if (session->propertySetStatus(set) != tq::eArcReady)
                return false;
        }
        return true;
    };
    if (!QTest::qWaitFor([&] { return allRead(kCamera) && (!secondDemoId || allRead(kSecondCamera)); })
        || !QTest::qWaitFor([window] { return window->actionEnabled(tq::kActionPlaySound); }))
        return nullptr;
    SimJournal::instance().clear();
    return window;
}

// Switched on with no sound chosen, the first sound of the menu plays; a
// sound chosen from the menu replaces it; switched off, no sound.
void TestNotificationActions::playSoundTakesTheFirstSoundUntilOneIsChosen()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    // The menu is made anew whenever the camera reports a commit.
    const auto sounds = [window] { return window->getActionGroup(tq::kActionPlaySound); };
    const auto checkedSound = [window] {
        const QActionGroup* group = window->getActionGroup(tq::kActionPlaySound);
        const QAction* checked = group ? group->checkedAction() : nullptr;
        return checked ? checked->data().toString() : QString();
    };
    QVERIFY(sounds());
    QCOMPARE(sounds()->actions().size(), 4);
    QVERIFY(!sounds()->checkedAction());

    window->getAction(tq::kActionPlaySound)->trigger();
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Sound notification activated: Alarm")));
    QTRY_COMPARE(onCamera(ControlModeProperties::kPlaySound), QStringLiteral("on"));
    QCOMPARE(onCamera(ControlModeProperties::kSoundName), QStringLiteral("Alarm"));
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ kNotificationCommit });
    QVERIFY(window->actionChecked(tq::kActionPlaySound));

    QTRY_COMPARE(checkedSound(), QStringLiteral("Alarm"));
    sounds()->actions().at(3)->trigger(); // "Siren"
    QTRY_COMPARE(onCamera(ControlModeProperties::kSoundName), QStringLiteral("Siren"));
    QVERIFY(window->actionChecked(tq::kActionPlaySound));
    QTRY_COMPARE(checkedSound(), QStringLiteral("Siren"));

    window->getAction(tq::kActionPlaySound)->trigger();
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Sound notification deactivated!")));
    QTRY_COMPARE(onCamera(ControlModeProperties::kPlaySound), QStringLiteral("off"));
    QCOMPARE(onCamera(ControlModeProperties::kSoundName), QString());
    QVERIFY(!window->actionChecked(tq::kActionPlaySound));
}

// A server that is empty, still the cameras' factory name or only a port
// counts as missing: the user is asked (Cancel opens nothing).
void TestNotificationActions::mailServerQuestion_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("asked");
    QTest::newRow("none") << "" << true;
    QTest::newRow("factory name") << "mail.velmora.example" << true;
    QTest::newRow("only a port") << ":25" << true;
    QTest::newRow("the user's") << "smtp.example.org" << false;
    // Case-sensitive: not the factory name.
    QTest::newRow("other case") << "MAIL.velmora.example" << false;
}

void TestNotificationActions::mailServerQuestion()
{
    QFETCH(QString, server);
    QFETCH(bool, asked);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::StringProperty* property = sessionText(window, 0x3009000);
    QVERIFY(property);
    property->setValue(server);
    ModalAnswerer answerer;
    if (asked)
        answerer.pressButton(QMessageBox::Cancel);
    window->findChild<LiveViewNotifications*>()->checkMailServer();
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(answerer.answered().size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(answerer.answered().first().contains(QStringLiteral("configured an e-mail server")));
}

// VoIP counts as configured once the camera's own profile has a SIP
// account.
void TestNotificationActions::voipQuestion()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    {
        ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Cancel, QStringLiteral("VoIP Settings"));
        window->findChild<LiveViewNotifications*>()->checkVoipSettings();
        QVERIFY(answerer.waitDone(2000));
        QVERIFY(answerer.unexpected().isEmpty());
    }
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    tq::ProfilesProperty* profiles = session->property<tq::ProfilesProperty>(0x1500A001);
    QVERIFY(profiles);
    tq::Profile* own = profiles->value().createProfile(QStringLiteral("0"));
    QVERIFY(own);
    own->propertyMap().set(std::make_unique<tq::StringProperty>(0x301200C, QStringLiteral("sip:door@example.org")));
    ModalAnswerer answerer;
    window->findChild<LiveViewNotifications*>()->checkVoipSettings();
    QVERIFY(answerer.answered().isEmpty());
    QVERIFY(answerer.unexpected().isEmpty());
}

// Event recording without an event to trigger it: a hint the user may
// silence; with video motion armed there is none.
void TestNotificationActions::eventRecordingHintAsksOnce()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    {
        ModalAnswerer answerer;
        answerer.check(QStringLiteral("Don't ask me again"), true, QStringLiteral("Event Recording"));
        answerer.pressButton(QMessageBox::Ok, QStringLiteral("Event Recording"));
        window->findChild<LiveViewControlModes*>()->applyControlMode(75, true); // event recording, 1 frame per second
        QVERIFY(answerer.waitDone(2000));
        QVERIFY(answerer.unexpected().isEmpty());
    }
    tq::ApplSettings settings;
    QCOMPARE(tq::AskOnceDialog::value(settings, tq::kNoEventsConfigured), 1);
    {
        // Silenced: not asked again.
        ModalAnswerer answerer;
        window->findChild<LiveViewControlModes*>()->applyControlMode(76, true);
        QVERIFY(answerer.answered().isEmpty());
        QVERIFY(answerer.unexpected().isEmpty());
    }
    settings.remove(tq::kNoEventsConfigured);
    window->findChild<LiveViewControlModes*>()->applyControlMode(86, true); // video motion on
    ModalAnswerer answerer;
    window->findChild<LiveViewControlModes*>()->applyControlMode(77, true);
    QVERIFY(answerer.answered().isEmpty());
    QVERIFY(answerer.unexpected().isEmpty());
    // A continuous mode needs no trigger.
    window->findChild<LiveViewControlModes*>()->applyControlMode(84, true);
    window->findChild<LiveViewControlModes*>()->applyControlMode(70, true);
    QVERIFY(answerer.unexpected().isEmpty());
}

// A new e-mail address goes to every camera of the list (set 9 each),
// while only the main camera's e-mail action is switched on.
void TestNotificationActions::emailAddressGoesToEveryCamera()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, orvanetest::demo::kLobby);
    QVERIFY(window);
    sessionText(window, 0x3009000)->setValue(QStringLiteral("smtp.example.org"));
    ModalAnswerer answerer;
    answerer.typeText(QStringLiteral("guard@example.org"));
    window->getAction(tq::kActionEmail)->trigger();
    QVERIFY(answerer.waitDone(3000));
    QVERIFY(answerer.unexpected().isEmpty());
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("E-mail notification activated!")));
    QTRY_COMPARE(onCamera(ControlModeProperties::kEmailAction), QStringLiteral("on"));
    QVERIFY(window->actionChecked(tq::kActionEmail));
    QCOMPARE(onCamera(ControlModeProperties::kEmailAddress), QStringLiteral("guard@example.org"));
    QCOMPARE(onCamera(ControlModeProperties::kEmailAction, kSecondCamera), QStringLiteral("off"));
    for (const char* camera : { kCamera, kSecondCamera }) {
        QVERIFY(SimJournal::instance().details("commitNode", camera).contains(QStringLiteral("sets=9;flag=1")));
        const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
        QTRY_COMPARE(tq::DoorStationProperties::emailProfile(config->properties(), QStringLiteral("Orvane"), nullptr),
                     QStringList{ "guard@example.org" });
    }
    tq::ApplSettings settings;
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true),
             QStringList{ "guard@example.org" });
}

// Without a mail server the user is asked to configure one; declined, or
// the options closed without one, the e-mail action goes off again instead
// of looking armed while no mail can go out.
void TestNotificationActions::emailStaysOffWithoutServer_data()
{
    QTest::addColumn<bool>("openOptions");
    QTest::newRow("question declined") << false;
    QTest::newRow("options cancelled") << true;
}

void TestNotificationActions::emailStaysOffWithoutServer()
{
    QFETCH(bool, openOptions);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    sessionText(window, 0x3009000)->setValue(QString());
    ModalAnswerer answerer;
    answerer.typeText(QStringLiteral("guard@example.org"));
    answerer.pressButton(openOptions ? QMessageBox::Ok : QMessageBox::Cancel);
    if (openOptions)
        answerer.answer([](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog || !modal->windowTitle().startsWith(QStringLiteral("Camera Options")))
                return false;
            dialog->reject();
            return true;
        });
    window->getAction(tq::kActionEmail)->trigger();
    QVERIFY(answerer.waitDone(8000));
    QVERIFY(answerer.unexpected().isEmpty());
    QVERIFY(answerer.answered().at(1).contains(QStringLiteral("configured an e-mail server")));
    QVERIFY(!window->actionChecked(tq::kActionEmail));
    QVERIFY(window->onScreenDisplay()->texts().contains(
        QStringLiteral("No e-mail server configured: e-mail notification deactivated!")));
}

// A camera without SIP accounts opens its options first; with no call
// address stored, the address editor opens before the profiles; left
// without a profile, the call stays off.
void TestNotificationActions::callWithoutAccountsOrAddressesAsksForThemFirst()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    ModalAnswerer answerer;
    answerer.reject();
    answerer.reject(QStringLiteral("Edit VoIP Addresses"));
    answerer.reject(QStringLiteral("Edit VoIP Profiles"));
    window->getAction(tq::kActionCall)->trigger();
    QVERIFY(answerer.waitDone(3000));
    QVERIFY(answerer.unexpected().isEmpty());
    const QStringList answered = answerer.answered();
    QCOMPARE(answered.size(), 3);
    QVERIFY(answered.at(1).startsWith(QStringLiteral("Edit VoIP Addresses")));
    QVERIFY(answered.at(2).startsWith(QStringLiteral("Edit VoIP Profiles")));
    QTRY_COMPARE(onCamera(ControlModeProperties::kCallAction), QStringLiteral("off"));
    QVERIFY(!window->actionChecked(tq::kActionCall));
}

// The profile the user marks is the call's target, committed with the VoIP
// set before the event sets.
void TestNotificationActions::callTargetChosenAmongTheProfiles()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    {
        tq::ApplSettings settings;
        tq::StringListChooser::setStringList(settings, tq::kPhoneNumbers, { QStringLiteral("110") });
    }
    // The camera calls the porter already: its profile is the row offered.
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    const tq::SRemoteStation porter(-1, QString(), QStringLiteral("sipaudio"), QStringLiteral("110"), QString(),
                                    QString());
    QVERIFY(tq::SessionConfigurator::writeVoipProfile(session, QStringLiteral("Orvane"), porter, 30, QString(), 0));
    ModalAnswerer answerer;
    answerer.reject(); // the camera's options: no account made
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Edit VoIP Profiles"));
    window->getAction(tq::kActionCall)->trigger();
    QVERIFY(answerer.waitDone(3000));
    QVERIFY(answerer.unexpected().isEmpty());
    QTRY_COMPARE(onCamera(ControlModeProperties::kCallAction), QStringLiteral("on"));
    QCOMPARE(onCamera(ControlModeProperties::kCallTarget), QStringLiteral("110"));
    QVERIFY(SimJournal::instance().details("commitNode", kCamera)
                .contains(QStringLiteral("sets=10,25,26,27,29,30;flag=1")));
    QVERIFY(window->state().voipProfileDialog.isNull());
}

// "Edit Accounts..." of the profile dialog opens the camera's options at
// their VoIP page, over the profile dialog, which stays open.
void TestNotificationActions::profileDialogOpensTheAccounts()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    {
        tq::ApplSettings settings;
        tq::StringListChooser::setStringList(settings, tq::kPhoneNumbers, { QStringLiteral("110") });
    }
    const QString profiles = QStringLiteral("Edit VoIP Profiles");
    bool voipPage = false;
    ModalAnswerer answerer;
    answerer.reject(); // the camera's options: no account made
    answerer.pressButton(QStringLiteral("editAccountsButton"), profiles);
    answerer.answer(
        [&voipPage](QWidget* modal) {
            auto* options = qobject_cast<TqOptionsDialog*>(modal);
            if (!options)
                return false;
            voipPage = options->tabs()->currentIndex() == options->tabIndex(TqOptionsDialog::VoipPage);
            options->reject();
            return true;
        });
    answerer.reject(profiles);
    window->getAction(tq::kActionCall)->trigger();
    QVERIFY(answerer.waitDone(3000));
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(answerer.answered().size(), 4);
    QVERIFY(voipPage);
    QVERIFY(answerer.answered().at(3).startsWith(profiles));
}

ORVANE_TEST_MAIN(TestNotificationActions)
#include "tst_notificationactions.moc"
