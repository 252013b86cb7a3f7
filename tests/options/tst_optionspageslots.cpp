#include "support/TestEnvironment.h"

#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/LocalServers.h"
#include "sessionwindow/NodeHelper.h"
#include "core/TqIntercomPage.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicedriverkit/NodeDevice.h"
#include "guitools/Language.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqOptionsDialog.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCustomRequests.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/DoorStationSessions.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>

#include <boost/pointer_cast.hpp>

#include <memory>

using namespace orvanetest::demo;

// The options dialog's page slots where a camera has a say: whether its
// clock may be set by hand (its own time servers, the master camera), what
// the user learns when a camera refuses the reference image, and why a door
// station in hands-free mode keeps its audio levels.

namespace {

const char kGenerate[] = "/admin/rcontrol?action=generate_reference_image";
const char kSaveFailed[] = "Error occurred while saving the reference image!";
const char kHandsFreeTip[] = "Please change the <b>Intercom Mode</b> (go to <b>Preferences > Intercom</b>) to "
                             "<b>Headset</b> or <b>Limited</b> in order to adjust the audio settings.";

QString addressOf(const char* camera)
{
    return tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(camera))->address;
}

void clickBox(QAbstractButton* box, bool on)
{
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(box->isChecked(), on);
}

} // namespace

class TestOptionsPageSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clockSetByHandOnlyWithoutTimeSource_data();
    void clockSetByHandOnlyWithoutTimeSource();
    void clockNotSetOnACameraOffTheNetwork();

    void refusedReferenceImage_data();
    void refusedReferenceImage();
    void failureNamesTheCameraThatFailed();
    void otherRequestsOfTheCameraAreNotReported();

    void handsFreeDoorStationKeepsItsLevels_data();
    void handsFreeDoorStationKeepsItsLevels();

private:
    TqOptionsDialog* open(const char* camera, const QStringList& cameras = {}, bool doorStation = false);
    void saveReferenceImage(orvanetest::ModalAnswerer& answerer, int boxes = 0);

    tq::NodeHelper::ConfigSessionMap m_config;
    tq::NodeHelper::RecordingDiskSessionMap m_recording;
    tq::NodeHelper::ConciergeSessionMap m_concierge;
    tq::NodeHelper::SoundListSessionMap m_sounds;
    tq::NodeHelper::FormattingSessionMap m_formatting;
    QStringList m_cameras;
    std::unique_ptr<TqOptionsDialog> m_dialog;
    QTemporaryDir m_root;
};

void TestOptionsPageSlots::init()
{
    // No time server of this computer in the lists.
    tq::setLocalServersRoot(m_root.path());
    orvanetest::resetSimulation();
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    tq::ApplSettings().remove(QLatin1String(tq::kGroupOptions));
    tq::ApplSettings().remove(QStringList({ tq::kGroupPreferences, tq::kGroupHandsFree }).join('/'));
    m_config.clear();
}

void TestOptionsPageSlots::cleanup()
{
    m_dialog.reset();
    m_config.clear();
    tq::setLocalServersRoot(QString());
}

TqOptionsDialog* TestOptionsPageSlots::open(const char* camera, const QStringList& cameras, bool doorStation)
{
    m_cameras = cameras.isEmpty() ? QStringList{ QString::fromLatin1(camera) } : cameras;
    m_dialog.reset(new TqOptionsDialog(doorStation, QString::fromLatin1(camera), &m_cameras, m_config, m_recording,
                                       m_concierge, m_sounds, m_formatting));
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qWarning("the options dialog was not shown");
    return m_dialog.get();
}

// Presses "Save reference image", confirms, and closes as many boxes as
// given after it; the answers of the cameras have come in when it returns.
void TestOptionsPageSlots::saveReferenceImage(orvanetest::ModalAnswerer& answerer, int boxes)
{
    m_dialog->tabs()->setCurrentIndex(m_dialog->tabIndex(TqOptionsDialog::AnalyticsPage));
    for (int box = 0; box <= boxes; ++box)
        answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(m_dialog->form()->referenceImagePushButton, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
}

// ---- Time page ---------------------------------------------------------------------------

// The camera clock may be set by hand ("Set Date and Time Now...") only
// while nothing else sets it. Once the camera has been read, its own time
// servers decide: its local clock or its own address leave the clock free,
// any other server takes it over, whatever the boxes say; older firmware
// cannot be set by hand while a synchronisation box is ticked. A camera
// that follows another shows that one as its master, wherever it stands in
// the list (the dialog's camera comes first there, the others by name).
void TestOptionsPageSlots::clockSetByHandOnlyWithoutTimeSource_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("servers"); // the camera's time servers; null: the camera is not read
    // "", "server", "master" (as read), "master itself", "master other" (chosen by the user)
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("master"); // the master the camera names, shown after reading
    QTest::addColumn<bool>("settable");

    const QString unread;
    const QString none;
    const QString garden = QString::fromLatin1(kGarden);
    const QString lobby = QString::fromLatin1(kLobby);
    const QString old = QString::fromLatin1(kWarehouse);
    QTest::newRow("unread, nothing ticked") << garden << unread << "" << none << true;
    QTest::newRow("unread, time server") << garden << unread << "server" << none << false;
    QTest::newRow("unread, the camera is its own master") << garden << unread << "master itself" << none << true;
    QTest::newRow("unread, another master") << garden << unread << "master other" << none << false;
    QTest::newRow("camera on a time server, nothing ticked") << garden << "pool.ntp.org" << "" << none << false;
    QTest::newRow("camera on its clock and a server") << garden << "127.127.1.0 pool.ntp.org" << "" << none << false;
    QTest::newRow("camera follows another camera") << garden << "@lobby" << "master" << lobby << false;
    QTest::newRow("camera follows one listed after it") << lobby << "@garden" << "master" << garden << false;
    QTest::newRow("camera on its local clock") << garden << "127.127.1.0" << "server" << none << true;
    QTest::newRow("camera names its own address") << garden << "@own" << "master" << garden << true;
    QTest::newRow("camera without servers") << garden << "" << "server" << none << true;
    QTest::newRow("old firmware, nothing ticked") << old << "" << "" << none << true;
    // Read from the camera: its own clock makes it the time master.
    QTest::newRow("old firmware, its own master") << old << "127.127.1.0" << "" << none << false;
    QTest::newRow("old firmware, time server") << old << "127.127.1.0" << "server" << none << false;
}

void TestOptionsPageSlots::clockSetByHandOnlyWithoutTimeSource()
{
    QFETCH(QString, camera);
    QFETCH(QString, servers);
    QFETCH(QString, ticked);
    QFETCH(QString, master);
    QFETCH(bool, settable);
    if (!servers.isNull()) {
        QString value = servers;
        value.replace(QStringLiteral("@lobby"), addressOf(kLobby));
        value.replace(QStringLiteral("@garden"), addressOf(kGarden));
        value.replace(QStringLiteral("@own"), addressOf(camera.toLatin1().constData()));
        QString problem;
        QVERIFY2(tq::sim::SimCameraConfig::of(camera)->applyPatch(
                     QStringLiteral("time/TIMESERVER=%1\n").arg(value), nullptr, &problem),
                 qPrintable(problem));
        m_config.insert(camera, orvanetest::readConfigSession(camera));
    }
    QStringList cameras{ camera };
    for (const char* other : { kGarden, kLobby }) {
        if (camera != QLatin1String(other))
            cameras << QString::fromLatin1(other);
    }
    const QByteArray id = camera.toLatin1();
    TqOptionsDialog* dialog = open(id.constData(), cameras);
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    if (!master.isEmpty()) {
        QVERIFY(form->useMasterCameraCheckBox->isChecked());
        QCOMPARE(form->masterCameraComboBox->currentData().toString(), master);
    }
    clickBox(form->useTimeServerCheckBox, ticked == QLatin1String("server"));
    clickBox(form->useMasterCameraCheckBox, ticked.startsWith(QLatin1String("master")));
    if (ticked == QLatin1String("master itself") || ticked == QLatin1String("master other")) {
        const QString chosen = ticked == QLatin1String("master itself") ? camera : QString::fromLatin1(kLobby);
        form->masterCameraComboBox->setCurrentIndex(form->masterCameraComboBox->findData(chosen));
        QCOMPARE(form->masterCameraComboBox->currentData().toString(), chosen);
    }
    QCOMPARE(form->syncButton->isEnabled(), settable);
    QCOMPARE(form->dateTimeEdit->isVisible(), settable);
    if (!settable)
        return;
    // The time the user confirms is what the camera's clock runs at.
    form->dateTimeEdit->setDateTime(QDateTime::currentDateTime().addSecs(7200));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QStringLiteral("Synchronize"), QStringLiteral("Synchronize Time"));
    QTest::mouseClick(form->syncButton, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(tq::sim::SimJournal::instance().details(QStringLiteral("syncTime"), camera).size(), 1);
    QVERIFY(tq::sim::SimNetwork::instance()->camera(camera)->clockOffset > 3600);
}

// "Apply To All Cameras": a camera off the network does not take the time;
// the user is told which, the others take it.
void TestOptionsPageSlots::clockNotSetOnACameraOffTheNetwork()
{
    const QString garden = QString::fromLatin1(kGarden);
    const QString lobby = QString::fromLatin1(kLobby);
    TqOptionsDialog* dialog = open(kGarden, { garden, lobby });
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    QVERIFY(form->syncButton->isEnabled());
    QTest::mouseClick(form->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(tq::sim::SimNetwork::instance()->loseCamera(lobby));
    const int lobbyOffset = tq::sim::SimNetwork::instance()->camera(lobby)->clockOffset;
    form->dateTimeEdit->setDateTime(QDateTime::currentDateTime().addSecs(7200));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QStringLiteral("Synchronize"), QStringLiteral("Synchronize Time"));
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Synchronize Time"));
    QTest::mouseClick(form->syncButton, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().value(1),
             QStringLiteral("Synchronize Time | The time could not be set on these cameras:\nLobby"));
    QVERIFY(tq::sim::SimNetwork::instance()->camera(garden)->clockOffset > 3600);
    QCOMPARE(tq::sim::SimNetwork::instance()->camera(lobby)->clockOffset, lobbyOffset);
}

// ---- Reference image ---------------------------------------------------------------------

// A camera that refuses the reference image, does not answer or cannot take
// a picture: the user is told, by the camera's name, and the camera keeps
// the reference image it had; the dialog and its edits stay.
void TestOptionsPageSlots::refusedReferenceImage_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("refused") << "refused";
    QTest::newRow("could not serve") << "could not serve";
    QTest::newRow("no answer") << "no answer";
    QTest::newRow("no picture") << "no picture";
}

void TestOptionsPageSlots::refusedReferenceImage()
{
    QFETCH(QString, failure);
    const QString garden = QString::fromLatin1(kGarden);
    tq::sim::SimCustomRequests::take(garden, QString::fromLatin1(kGenerate));
    const QImage before = tq::sim::SimCustomRequests::referenceImage(garden);
    QVERIFY(!before.isNull());

    TqOptionsDialog* dialog = open(kGarden);
    dialog->setDirty(AudioDirty);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(garden);
    if (failure == QLatin1String("refused"))
        config->requestStatus = 403;
    else if (failure == QLatin1String("could not serve"))
        tq::sim::SimDispatcher::instance()->failNext(garden, tq::sim::SimDispatcher::eRequest);
    else if (failure == QLatin1String("no answer"))
        tq::sim::SimNetwork::instance()->camera(garden)->online = false;
    else
        config->pictureFails = true;
    QTest::qWait(1100); // a new picture would differ from the one kept
    orvanetest::ModalAnswerer answerer;
    saveReferenceImage(answerer, 1);
    QCOMPARE(answerer.answered().value(1), QStringLiteral("Garden | ") + kSaveFailed);
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(" | ")));
    QVERIFY(tq::sim::SimCustomRequests::referenceImage(garden) == before);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->dirtyFlags(), unsigned(AudioDirty));
}

// With "Apply To All Cameras" each camera answers for itself: the one that
// fails is named, the others keep their new image, and a camera too old for
// reference images is named in its own box.
void TestOptionsPageSlots::failureNamesTheCameraThatFailed()
{
    const QString garden = QString::fromLatin1(kGarden);
    const QString lobby = QString::fromLatin1(kLobby);
    tq::sim::SimCameraConfig::of(lobby)->requestStatus = 500;
    TqOptionsDialog* dialog = open(kGarden, { garden, lobby, QString::fromLatin1(kWarehouse) });
    QTest::mouseClick(dialog->form()->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    orvanetest::ModalAnswerer answerer;
    saveReferenceImage(answerer, 2);
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(" | ")));
    QStringList boxes = answerer.answered().mid(1);
    boxes.sort();
    QCOMPARE(boxes.join(QStringLiteral(" / ")),
             QStringLiteral("Lobby | ") + kSaveFailed + " / Warehouse | Reference image not supported by camera!");
    QCOMPARE(tq::sim::SimCameraConfig::of(garden)->requests(), QStringList{ kGenerate });
    QVERIFY(!tq::sim::SimCustomRequests::referenceImage(garden).isNull());
    QVERIFY(tq::sim::SimCustomRequests::referenceImage(lobby).isNull());
    QVERIFY(tq::sim::SimCameraConfig::of(QString::fromLatin1(kWarehouse))->requests().isEmpty());
}

// The dialog listens to the camera's device for its own reference-image
// requests only: another request of the camera that fails afterwards (the
// volume test here, any other window's request alike) is no reference-image
// error.
void TestOptionsPageSlots::otherRequestsOfTheCameraAreNotReported()
{
    const QString garden = QString::fromLatin1(kGarden);
    TqOptionsDialog* dialog = open(kGarden);
    orvanetest::ModalAnswerer answerer;
    saveReferenceImage(answerer);
    QVERIFY(!tq::sim::SimCustomRequests::referenceImage(garden).isNull());
    tq::sim::SimCameraConfig::of(garden)->requestStatus = 404;
    const auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(garden));
    QVERIFY(device);
    device->sendCustomRequest(tq::NodeUrl(QStringLiteral("/admin/rcontrol?action=sound"), tq::NodeUrl::eGet));
    dialog->audioTest(garden);
    QTRY_COMPARE(tq::sim::SimCameraConfig::of(garden)->requests().size(), 3);
    QTest::qWait(2500); // an unexpected box is closed and listed after two seconds
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(" | ")));
}

// ---- Audio page --------------------------------------------------------------------------

// In hands-free mode a door station sets its own microphone sensitivity and
// speaker volume: the two stay disabled, also after the user switches the
// microphone and the speaker, and the intercom area says where to change the
// mode. In the other modes, and on a camera, they can be set.
void TestOptionsPageSlots::handsFreeDoorStationKeepsItsLevels_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("language");
    QTest::newRow("door station, hands-free") << QString::fromLatin1(kSideDoor) << 0 << true << QString();
    QTest::newRow("door station, headset") << QString::fromLatin1(kSideDoor) << 1 << false << QString();
    QTest::newRow("door station, limited") << QString::fromLatin1(kSideDoor) << 2 << false << QString();
    QTest::newRow("camera, hands-free") << QString::fromLatin1(kGarden) << 0 << false << QString();
    QTest::newRow("door station, hands-free, German") << QString::fromLatin1(kSideDoor) << 0 << true << "de_DE";
    QTest::newRow("door station, hands-free, French") << QString::fromLatin1(kSideDoor) << 0 << true << "fr_FR";
}

void TestOptionsPageSlots::handsFreeDoorStationKeepsItsLevels()
{
    QFETCH(QString, camera);
    QFETCH(int, mode);
    QFETCH(bool, locked);
    QFETCH(QString, language);
    std::unique_ptr<tq::Language> catalogs;
    if (!language.isEmpty()) {
        catalogs = std::make_unique<tq::Language>(QLocale(language));
        *catalogs << QStringLiteral("Orvane");
        QCOMPARE(catalogs->loadedFiles().size(), 1);
    }
    tq::ApplSettings().setValue(
        QStringList({ tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode }).join('/'), mode);
    QCOMPARE(TqIntercomPage::handsFreeMode(), mode);
    const QByteArray id = camera.toLatin1();
    TqOptionsDialog* dialog = open(id.constData(), {}, camera == QLatin1String(kSideDoor));
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AudioPage));
    clickBox(form->micCheckBox, false);
    clickBox(form->micCheckBox, true);
    clickBox(form->speakerCheckBox, false);
    clickBox(form->speakerCheckBox, true);
    for (QWidget* level : { static_cast<QWidget*>(form->sensitivityComboBox), static_cast<QWidget*>(form->volumeSlider) })
        QCOMPARE(level->isEnabled(), !locked);

    // Resting the mouse on the disabled volume slider shows why.
    QToolTip::hideText();
    const QPoint at = form->volumeSlider->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, form->volumeSlider->mapToGlobal(at));
    QApplication::sendEvent(form->volumeSlider, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    if (language.isEmpty())
        QCOMPARE(tip, locked ? QString::fromLatin1(kHandsFreeTip) : QString());
    // The way it names leads to the Preferences page as that page is named.
    if (locked) {
        const QString page = QStringLiteral("<b>%1 > %2</b>")
                                 .arg(QCoreApplication::translate("TqPreferencesDialog", "Preferences"),
                                      QCoreApplication::translate("TqPreferencesDialog", "Intercom"));
        QVERIFY2(tip.contains(page), qPrintable(tip));
    }
}

ORVANE_TEST_MAIN(TestOptionsPageSlots)

#include "tst_optionspageslots.moc"
