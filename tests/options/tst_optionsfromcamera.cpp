/*
 * Drives the options dialog with synthesised mouse clicks and key strokes over simulated cameras
 * and checks what it shows, what it sends and what the cameras hold afterwards. Sessions are first
 * opened into maps keyed by camera, the dialog is built from those maps, a page is edited, and
 * Apply runs until no commit is pending. Results are read from three places: the dialog's own
 * session, a new session that reads the camera again, and the simulator's journal of received
 * requests. Tests of late answers hold the simulator's dispatcher before the step under test and
 * release it afterwards. The maps and the one open dialog are shared by the helpers and rebuilt
 * for each test row.
 */
#include "support/TestEnvironment.h"

#include "ui_SIPWidget.h"
#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/NodeHelper.h"
#include "sessionwindow/SessionConfigurator.h"
#include "guiwidgets/TimeZonesWidget.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/FormattingSession.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/RecordingDiskSession.h"
#include "devicedriverkit/SoundListSession.h"
#include "devicestore/NodeDB.h"
#include "doorstation/TqDoorBellWidget.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"
#include "options/TqOptionsDialog.h"
#include "options/TqProfiles.h"
#include "options/TqSIPWidget.h"
#include "setupdialogs/FormattingProgress.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "support/DoorStationSessions.h"
#include "support/FilesAtRest.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>

#include <boost/make_shared.hpp>

#include <memory>

using namespace orvanetest::demo;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;

// The options dialog over the simulated cameras' own sessions, as the live
// view hands them over: every page shows the camera's values, Apply writes
// the edited ones back into the camera's session (and the commits of
// their own), and a session that answers late fills its page by itself.

namespace {

// What a user sees of an editor, as text.
QString shown(QWidget* editor)
{
    // The casts go by widget class, and the classes tested here do not derive from one another, so
    // their order is free. A null editor fails every cast and ends at "?" as well.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    // Takes check boxes, radio buttons and push buttons alike, since they share this base class. A
    // button that is not checkable reads as "unchecked".
    if (auto* box = qobject_cast<QAbstractButton*>(editor))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        return QString::number(spin->value());
    if (auto* slider = qobject_cast<QSlider*>(editor))
        return QString::number(slider->value());
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    // Any other widget ends here, a QDoubleSpinBox included, because it is no QSpinBox. A test
    // that compares an editor of a new kind needs a branch above first.
    return QStringLiteral("?");
}

// A property's value as text, whatever its type.
QString valueOf(const tq::HasProperties& holder, quint32 id)
{
    // An absent property becomes the text "(none)", so a failed comparison tells it apart from a
    // text property that is present but empty.
    const tq::Property* property = holder.findProperty(id);
    if (!property)
        return QStringLiteral("(none)");
    if (auto* flag = dynamic_cast<const tq::BoolProperty*>(property))
        return flag->value() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto* number = dynamic_cast<const tq::LongProperty*>(property))
        return QString::number(number->value());
    // QString::number writes a double with up to six significant digits and no trailing zeros, so
    // an age of three and a half days compares as "3.5" and a whole number has no decimal point.
    if (auto* real = dynamic_cast<const tq::DoubleProperty*>(property))
        return QString::number(real->value());
    if (auto* text = dynamic_cast<const tq::StringProperty*>(property))
        return text->value();
    // The options types hold a list of choices together with the selection. Only the selected
    // value counts here, so a camera that offers other choices with the same selection gives the
    // same text.
    if (auto* numbers = dynamic_cast<const tq::LongOptionsProperty*>(property))
        return QString::number(numbers->value().getSelectedValue());
    if (auto* texts = dynamic_cast<const tq::StringOptionsProperty*>(property))
        return texts->value().getSelectedValue();
    // Several selected values are joined by commas in the order the property returns them, for
    // example "edge,histo". Expected values in the tests have to keep that order.
    if (auto* multi = dynamic_cast<const tq::StringMultiOptionsProperty*>(property))
        return QStringList(multi->value().getSelectedValues().toList()).join(QLatin1Char(','));
    return QStringLiteral("?");
}

// The SIP accounts a camera or session holds, one "<entry> <user> <SIP ID>"
// each.
QStringList sipAccounts(const tq::HasProperties& holder)
{
    QStringList found;
    // An absent property and one of another type both give a null pointer here, so the result is
    // an empty list, the same as for a camera with no accounts. A field absent from one account
    // shows up as "(none)" within its entry, for example "1 entrance (none)".
    if (const auto* entries = dynamic_cast<const tq::ProfilesProperty*>(holder.findProperty(0x1500A001))) {
        for (const tq::Profile* profile : entries->value())
            found << QStringList{ profile->name(), valueOf(*profile, 0x301200B), valueOf(*profile, 0x301200E) }
                         .join(QLatin1Char(' '));
    }
    return found;
}

// A plain door station's rules of its camera bell, one "<station>
// <chaining>/<delay>" each.
QString bellRules(const tq::SessionConfigurator::ConfigSession& session)
{
    // The rules come back grouped, and value(0) takes the group of bell 0 or an empty one when
    // there is none, which gives an empty text. Side Door's two rules read "Hall phone 3/20,
    // Orvane 1/30", so a change of order, chaining or delay shows in one comparison.
    QStringList found;
    for (const tq::SBellRule& rule :
         tq::SessionConfigurator::getBellsRules(session, 0, QLatin1String(tq::kOrvaneProfile)).value(0))
        found << QStringLiteral("%1 %2/%3").arg(rule.station.name).arg(int(rule.chaining)).arg(rule.delay);
    return found.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared, except init and cleanup, which
// it calls around each row, and slots ending in _data, which supply the rows of the test they are
// named after. The helpers further down are plain private functions, so they are not run as tests;
// one moved into the slots section would be.
class TestOptionsFromCamera : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pagesShowTheCamera_data();
    void pagesShowTheCamera();
    void reportProfilesOfTheCamera();
    void audioLinesShowOnTheAudioPage_data();
    void audioLinesShowOnTheAudioPage();
    void nothingChangedWritesNothing();
    void editorsNotTouchedKeepTheCamerasValues_data();
    void editorsNotTouchedKeepTheCamerasValues();
    void switchesGovernTheirEditorsAfterARead_data();
    void switchesGovernTheirEditorsAfterARead();
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
    void applyRefusedWithoutTheCamerasLogin_data();
    void applyRefusedWithoutTheCamerasLogin();
    void pagesNotShownKeepTheirValues();
    void applyToAllReachesEveryCamera();
    void timePageAfterReopening_data();
    void timePageAfterReopening();
    void editsWhileTheCameraAnswersAreSent_data();
    void editsWhileTheCameraAnswersAreSent();
    void passwordsMaskedWhileTyped_data();
    void passwordsMaskedWhileTyped();
    void typedPasswordsRestSealed();
    void unreadSetsFillThePagesWhenRead();
    void lateAnswerOfAnotherCameraIsIgnored();
    void lateRecordingSessionFillsThePage();
    void lateConciergeSessionFillsTheDoorBells();
    void doorBellsFollowTheSetsRead();
    void sipAccountsWritten_data();
    void sipAccountsWritten();
    void singleAccountCameraKeepsItsAddress();
    void sipAccountEditKeepsTheOthers();
    void sipTelephonySwitchReadBack_data();
    void sipTelephonySwitchReadBack();
    void applyToAllKeepsOtherCamerasAccounts_data();
    void applyToAllKeepsOtherCamerasAccounts();
    void doorStationRulesNotEditedStay_data();
    void doorStationRulesNotEditedStay();
    void conciergeCommitFollowsItsSets();
    void failedSetsCommitNoConciergeData();
    void soundListSynchronisesOncePerApply();
    void recordingOffCommitsTheOffTarget();
    void formatButtonFormatsTheCard();
    void shots();

private:
    // Passing false leaves the recording or concierge session in its map without starting it,
    // which is how the late-answer tests get a session they can activate once the dialog is
    // already open. The configuration session is read in either case.
    void openSessions(const QStringList& cameras, bool activateRecording = true, bool activateConcierge = true);
    // The returned dialog belongs to m_dialog, so the pointer is void after the next open() or
    // reset. With no camera list given, the dialog gets a list of the one camera.
    TqOptionsDialog* open(bool doorStation, const char* camera, const QStringList& cameras = {});
    // Looks through all descendants of the dialog for the object name and the type together, so a
    // right name with a wrong type gives null too. The warning names the editor, because most
    // callers use the pointer without a check and would otherwise stop with no hint.
    template <typename T>
    T* editor(const char* name) const
    {
        T* widget = m_dialog->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no editor %s", name);
        return widget;
    }
    void showPage(int page);
    void apply();
    // The VoIP page as the user reads it: "on" or "off" for "Activate SIP
    // telephony", then each tab's title and the SIP ID it holds.
    QString voipPage() const;
    void editSipId(int tab, const QString& id);
    void clickSipSwitch();
    // What the dialog shows on the VoIP page of camera when opened again,
    // on the window's session and on one that reads the camera anew (the
    // same, or the first that differs).
    QString voipPageReopened(const char* camera, const QStringList& cameras);
    // The reference is into the session that m_config holds, so the camera must have been opened
    // before. Inserting another session for the same camera drops the map's share of the old one,
    // and a reference taken earlier must not be used after that.
    tq::HasProperties& session(const char* camera);
    // A session of its own that reads the camera now: what the camera holds,
    // not what the dialog's session was told.
    boost::shared_ptr<tq::ConfigSession> readAfresh(const char* camera);

    // All the maps are keyed by camera ID and hold shared pointers, so a test that activates a
    // session taken from a map activates the very one the dialog was given. openSessions() fills
    // all of them but m_sounds, which the sound list test fills itself.
    tq::NodeHelper::ConfigSessionMap m_config;
    tq::NodeHelper::RecordingDiskSessionMap m_recording;
    tq::NodeHelper::ConciergeSessionMap m_concierge;
    tq::NodeHelper::SoundListSessionMap m_sounds;
    tq::NodeHelper::FormattingSessionMap m_formatting;
    // The dialog's constructor receives the address of this list, so it has to live as long as the
    // dialog and cannot be a local of open().
    QStringList m_cameras;
    // Declared last and therefore destroyed first, before the camera list it points to and the
    // sessions it works on.
    std::unique_ptr<TqOptionsDialog> m_dialog;
};

// Runs before each row, so a row may change passwords, capabilities or values of a camera without
// a thought for the next one. The stored options are removed as well, because settings written by
// one test, such as the LED switch, would otherwise still be there when the next dialog opens.
void TestOptionsFromCamera::init()
{
    orvanetest::resetSimulation();
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    tq::ApplSettings().remove(QLatin1String(tq::kGroupOptions));
}

// Runs even when a check failed and left the test halfway, so it has to cope with any state a test
// can stop in, such as a dispatcher that still holds its answers. The dialog goes first, while the
// sessions it uses are still in the maps.
void TestOptionsFromCamera::cleanup()
{
    m_dialog.reset();
    m_config.clear();
    m_recording.clear();
    m_concierge.clear();
    m_sounds.clear();
    m_formatting.clear();
    SimDispatcher::instance()->reset();
}

// Adds to the maps and does not clear them, so a test can call it twice with different switches
// for different cameras, as the test of another camera's late answer does. Everything a dialog
// should find has to be in the maps before open() passes them on.
void TestOptionsFromCamera::openSessions(const QStringList& cameras, bool activateRecording, bool activateConcierge)
{
    for (const QString& camera : cameras) {
        // An entry already there for the camera is replaced. Tests that need a session which has
        // not read the camera yet use this by inserting their own one after this helper has run.
        m_config.insert(camera, orvanetest::readConfigSession(camera));
        auto disk = boost::make_shared<tq::RecordingDiskSession>(camera);
        if (activateRecording)
            disk->startActivation();
        m_recording.insert(camera, disk);
        auto formatting = boost::make_shared<tq::FormattingSession>(camera);
        formatting->startActivation();
        m_formatting.insert(camera, formatting);
        // Only a camera that conciergeNode() knows gets an entry. For the others
        // m_concierge.value() gives a null pointer, so a test may take a concierge session only
        // for a camera such as Main Entrance.
        if (tq::CoreManager::conciergeNode(camera)) {
            if (activateConcierge)
                m_concierge.insert(camera, orvanetest::readConciergeSession(camera));
            else
                m_concierge.insert(camera, boost::make_shared<tq::ConciergeSession>(camera));
        }
    }
    orvanetest::settle();
}

TqOptionsDialog* TestOptionsFromCamera::open(bool doorStation, const char* camera, const QStringList& cameras)
{
    m_cameras = cameras.isEmpty() ? QStringList{ QString::fromLatin1(camera) } : cameras;
    // reset() deletes the old dialog only after the new one has been built, so on a second open()
    // both exist for a moment, and the old one already sees the new camera list. Tests that
    // replace a session first call m_dialog.reset() themselves to have the old dialog gone.
    m_dialog.reset(new TqOptionsDialog(doorStation, QString::fromLatin1(camera), &m_cameras, m_config, m_recording,
                                       m_concierge, m_sounds, m_formatting));
    m_dialog->show();
    // Focus, key strokes and visibility checks need a window that is really on screen. This is a
    // warning and not a QVERIFY, because that macro returns without a value and cannot be used in
    // a function that returns a pointer.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qWarning("the options dialog was not shown");
    return m_dialog.get();
}

void TestOptionsFromCamera::showPage(int page)
{
    // The page constants are not tab positions; tabIndex() translates them for the dialog at hand.
    // Comparisons with currentIndex() have to go through it too.
    m_dialog->tabs()->setCurrentIndex(m_dialog->tabIndex(page));
}

// Apply; a reboot the cameras ask for (a new name server) is declined.
void TestOptionsFromCamera::apply()
{
    // The answerer is set up before the click, because a modal box runs its own event loop inside
    // the click and nothing after it would run until the box is closed. Cancel is taken where the
    // box has it, otherwise OK, so each box met here needs one of the two. Windows that are no
    // message box are left alone by returning false.
    orvanetest::ModalAnswerer answerer;
    answerer.answer([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        (cancel ? cancel : box->button(QMessageBox::Ok))->click();
        return true;
    });
    QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
    // Polls while events are processed, since the commits end asynchronously. When it times out it
    // returns from this helper only: the failure is recorded, but the calling test goes on with
    // its next statement. settle() then runs so that whatever the reports set off is done before
    // the test looks at the result.
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    orvanetest::settle();
}

tq::HasProperties& TestOptionsFromCamera::session(const char* camera)
{
    // value() gives a null pointer for a camera that was never opened, and it is dereferenced here
    // without a check.
    return *m_config.value(QString::fromLatin1(camera));
}

boost::shared_ptr<tq::ConfigSession> TestOptionsFromCamera::readAfresh(const char* camera)
{
    // The session is not put into m_config, so reading the camera this way changes nothing for the
    // open dialog. A caller that wants a dialog on it inserts it first.
    return orvanetest::readConfigSession(QString::fromLatin1(camera));
}

QString TestOptionsFromCamera::voipPage() const
{
    auto* tabs = editor<QTabWidget>("sipTabWidget");
    // Despite the object name, a ticked box means that SIP telephony is on.
    QStringList page{ editor<QCheckBox>("voipOffCheckBox")->isChecked() ? QStringLiteral("on")
                                                                         : QStringLiteral("off") };
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto* account = qobject_cast<tq::TqSIPWidget*>(tabs->widget(tab));
        page << tabs->tabText(tab) + QLatin1Char('/') + (account ? account->ui()->sipID->text() : QStringLiteral("?"));
    }
    return page.join(QLatin1Char(' '));
}

void TestOptionsFromCamera::editSipId(int tab, const QString& id)
{
    // Goes through the tab bar as a user would, so the tab widget must be enabled, which it is
    // only with SIP telephony on. The index check that follows catches a click that did not land,
    // before text is typed into the wrong account. A failed check returns from this helper only,
    // not from the test.
    auto* tabs = editor<QTabWidget>("sipTabWidget");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    auto* account = qobject_cast<tq::TqSIPWidget*>(tabs->currentWidget());
    QVERIFY(account);
    QLineEdit* field = account->ui()->sipID;
    field->setFocus();
    // Selects the whole text, so the typed ID replaces the old one and is not inserted into it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, id);
}

void TestOptionsFromCamera::clickSipSwitch()
{
    // Clicks near the left edge, where the tick mark is. A check box reacts only on its mark and
    // label, so a click in the middle, which mouseClick() takes by default, can miss when the
    // layout makes the box wider than its text. The other tests click their check boxes the same
    // way.
    auto* on = editor<QCheckBox>("voipOffCheckBox");
    QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
}

// Opens the dialog twice: first on the session the window already has, then on one that has just
// read the camera. When the two texts differ, both are returned, so the failed comparison shows
// whether the session or the camera is off. Afterwards m_config holds the new session and the
// second dialog is still open on the VoIP page, which callers use for further checks.
QString TestOptionsFromCamera::voipPageReopened(const char* camera, const QStringList& cameras)
{
    m_dialog.reset();
    open(false, camera, cameras);
    showPage(TqOptionsDialog::VoipPage);
    const QString onSession = voipPage();
    m_dialog.reset();
    m_config.insert(QString::fromLatin1(camera), readAfresh(camera));
    open(false, camera, cameras);
    showPage(TqOptionsDialog::VoipPage);
    const QString fresh = voipPage();
    return onSession == fresh ? fresh : onSession + QStringLiteral(" | read anew: ") + fresh;
}

// ---- Reading ---------------------------------------------------------------------------

void TestOptionsFromCamera::pagesShowTheCamera_data()
{
    // Each row names an editor by its object name and the text that shown() gives for it, so check
    // boxes expect "checked" or "unchecked" and numbers are written as text. Editors from several
    // pages are mixed, which checks that opening the dialog fills them all and not only the page
    // in front.
    QTest::addColumn<bool>("doorStation");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("value");
    // An analytics camera.
    QTest::newRow("garden time zone") << false << kGarden << "timeZoneWidget" << "Europe/Berlin";
    QTest::newRow("garden name server") << false << kGarden << "dnsLineEdit" << "192.168.1.1";
    QTest::newRow("lobby size limit") << false << kLobby << "spinMaxSize" << "4000";
    QTest::newRow("lobby reserve") << false << kLobby << "spinReservedSize" << "1000";
    // Days and hours are two editors for one stored age: 7 days and 12 hours here. The write test
    // relies on it, where changing the days to 3 leaves the 12 hours and gives 3.5.
    QTest::newRow("lobby age days") << false << kLobby << "spinMaxAgeDays" << "7";
    QTest::newRow("lobby age hours") << false << kLobby << "spinMaxAgeHours" << "12";
    QTest::newRow("lobby sequences") << false << kLobby << "spinMaxSequences" << "200";
    QTest::newRow("garden volume 15 shows 5") << false << kGarden << "volumeSlider" << "5";
    QTest::newRow("garden recording target") << false << kGarden << "recordingTargetComboBox" << "SD card";
    QTest::newRow("garden analytics on") << false << kGarden << "analysisCheckBox" << "checked";
    QTest::newRow("garden counting mode") << false << kGarden << "modeComboBox" << "Custom";
    QTest::newRow("garden shadow level") << false << kGarden << "shadowHstLevelComboBox" << "High";
    QTest::newRow("garden halo colour") << false << kGarden << "haloColorComboBox" << "Blue";
    // A plain camera.
    QTest::newRow("parking LEDs show access") << false << kParking << "ledComboBox" << "Show camera access ";
    QTest::newRow("parking echo off") << false << kParking << "echoCancellerCheckBox" << "unchecked";
    QTest::newRow("parking mail host") << false << kParking << "smtpComboBox" << "smtp.example.net";
    QTest::newRow("parking mail port") << false << kParking << "smtpSpinBox" << "587";
    QTest::newRow("parking mail login") << false << kParking << "userNameLineEdit" << "parking";
    QTest::newRow("parking POP host") << false << kParking << "pop3LineEdit" << "pop.example.net";
    QTest::newRow("parking POP before SMTP") << false << kParking << "identificationComboBox" << "POP before SMTP";
    QTest::newRow("parking age unlimited") << false << kParking << "checkMaxAge" << "unchecked";
    QTest::newRow("lobby quoted name server") << false << kLobby << "dnsLineEdit" << "10.0.0.53";
    QTest::newRow("lobby line input") << false << kLobby << "micComboBox" << "Line input";
    // A door station with a concierge.
    QTest::newRow("entrance door input") << true << kEntrance << "doorContactComboBox" << "Module contact 18";
    QTest::newRow("entrance lock input") << true << kEntrance << "boltContactComboBox" << "Module contact 17";
    // A door station without.
    QTest::newRow("side door bells") << true << kSideDoor << "numBellsComboBox" << "No additional doorbell";
}

void TestOptionsFromCamera::pagesShowTheCamera()
{
    QFETCH(bool, doorStation);
    QFETCH(QString, camera);
    QFETCH(QString, editor);
    QFETCH(QString, value);
    openSessions({ camera });
    open(doorStation, qPrintable(camera));
    QWidget* widget = m_dialog->findChild<QWidget*>(editor);
    QVERIFY(widget);
    // The time zone widget is asked through its own accessor, which gives the zone's identifier,
    // such as "Europe/Berlin".
    if (auto* zones = qobject_cast<tq::TimeZonesWidget*>(widget))
        QCOMPARE(zones->timeZone(), value);
    else
        QCOMPARE(shown(widget), value);
}

void TestOptionsFromCamera::reportProfilesOfTheCamera()
{
    openSessions({ kGarden });
    // Two counting lines drawn on the camera, one of them named.
    auto* drawn = session(kGarden).property<tq::VideoMotionAnalysisLineListProperty>(0xF014000);
    QVERIFY(drawn);
    drawn->setAnalysisLines({ tq::VideoMotionAnalysisLine(0, 10, 10, 200, 10, 1, 0, 1, 1, QStringLiteral("Entrance"),
                                                          QString(), QString()),
                              tq::VideoMotionAnalysisLine(0, 10, 50, 200, 50, 2, 0, 1, 1, QString(), QString(),
                                                          QString()) });
    open(false, kGarden);
    // One profile of each kind is expected, and the cast that follows checks that it is the widget
    // of the right kind before its fields are read.
    const QList<tq::TqProfileWidget*> counting = m_dialog->exportProfiles()->profiles();
    QCOMPARE(counting.size(), 1);
    auto* count = qobject_cast<tq::TqExportProfileWidget*>(counting.first());
    QVERIFY(count);
    QCOMPARE(count->name(), QStringLiteral("Entrance count"));
    QCOMPARE(count->id(), QStringLiteral("entrance"));
    QCOMPARE(count->exportSelection(), 1); // week, last
    QCOMPARE(count->exportFormat(), 1);    // html
    QCOMPARE(count->dayList(), (QStringList{ "1", "2", "3", "4", "5" }));
    QCOMPARE(count->startHour(), 7);
    // The camera's counting lines, a line without a name by its number.
    auto* lines = count->findChild<QListWidget*>(QStringLiteral("lineListWidget"));
    QVERIFY(lines);
    QCOMPARE(lines->count(), 2);
    QCOMPARE(lines->item(0)->text(), QStringLiteral("Entrance"));
    QCOMPARE(lines->item(1)->text(), QStringLiteral("Line 2"));
    QCOMPARE(lines->item(1)->data(Qt::UserRole).toInt(), 2);
    const QList<tq::TqProfileWidget*> heat = m_dialog->heatmapProfiles()->profiles();
    QCOMPARE(heat.size(), 1);
    auto* floor = qobject_cast<tq::TqHeatmapProfileWidget*>(heat.first());
    QVERIFY(floor);
    QCOMPARE(floor->name(), QStringLiteral("Shop floor"));
    QCOMPARE(floor->end(), 1800);
    QCOMPARE(floor->max(), 250);
    QVERIFY(floor->legend());
    // Reading is no edit.
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
}

// ---- Writing ---------------------------------------------------------------------------

// The microphone and speaker lines of a patch land in the properties the
// audio page reads, each in its own.
void TestOptionsFromCamera::audioLinesShowOnTheAudioPage_data()
{
    // The rows that switch off just one of the two are the ones that matter: if the microphone and
    // speaker properties were swapped, the rows with both on or both off would still pass.
    QTest::addColumn<QString>("patch");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<bool>("speaker");
    QTest::newRow("microphone off") << "audio/MICRO=0\n" << false << true;
    QTest::newRow("speaker off") << "audio/SPEAKER=0\n" << true << false;
    QTest::newRow("both off") << "audio/MICRO=0\naudio/SPEAKER=0\n" << false << false;
    QTest::newRow("both on") << "audio/MICRO=1\naudio/SPEAKER=1\n" << true << true;
}

void TestOptionsFromCamera::audioLinesShowOnTheAudioPage()
{
    QFETCH(QString, patch);
    QFETCH(bool, mic);
    QFETCH(bool, speaker);
    // The patch goes straight to the simulated camera before any session is opened, so the value
    // takes the normal way from the camera through the read to the page. When the camera rejects
    // the patch, its reason becomes the failure text.
    QString problem;
    QVERIFY2(tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->applyPatch(patch, nullptr, &problem),
             qPrintable(problem));
    openSessions({ kGarden });
    open(false, kGarden);
    showPage(TqOptionsDialog::AudioPage);
    QCOMPARE(editor<QCheckBox>("micCheckBox")->isChecked(), mic);
    QCOMPARE(editor<QCheckBox>("speakerCheckBox")->isChecked(), speaker);
}

void TestOptionsFromCamera::nothingChangedWritesNothing()
{
    openSessions({ kGarden });
    open(false, kGarden);
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
    // The button state is checked as well as the flags, since the user only sees the button. OK is
    // then clicked because it stays available and has to leave the camera alone too.
    QVERIFY(!editor<QPushButton>("Apply")->isEnabled());
    QTest::mouseClick(editor<QPushButton>("OK"), Qt::LeftButton);
    orvanetest::settle();
    // Looks at both ends: no property of the session may be marked as changed, and the journal may
    // hold neither a patch nor a recording commit. A value marked but not sent would be carried
    // along by a later write, which the journal alone would not show.
    for (const tq::PropertyID id : session(kGarden).propertyMap().ids())
        QVERIFY2(!session(kGarden).findProperty(id)->isChanged(), qPrintable(id.toString()));
    QVERIFY(SimJournal::instance().entries(QStringLiteral("patch"), kGarden).isEmpty());
    QVERIFY(SimJournal::instance().entries(QStringLiteral("recordingCommit"), kGarden).isEmpty());
}

void TestOptionsFromCamera::editorsNotTouchedKeepTheCamerasValues_data()
{
    // Each row gives one check box to click and the properties that must come out of Apply as they
    // went in. A new row has to pick a box that does not govern the listed properties, and one
    // that is enabled once the page is filled.
    QTest::addColumn<bool>("doorStation");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QList<quint32>>("kept");
    // The casing illumination stays what the camera holds when only the
    // button light is switched.
    QTest::newRow("door station: button light")
        << false << kSideDoor << int(TqOptionsDialog::LEDsPage) << "buttonOnCheckBox" << QList<quint32>{ 0x200E002 };
    // The recording target stays where it is when only a quota is set.
    QTest::newRow("recording: number of sequences") << false << kGarden << int(TqOptionsDialog::RecordingPage)
                                                    << "checkMaxSequences" << QList<quint32>{ 0x7007000, 0x3007004 };
}

// Apply writes what the user edited and leaves every other value of the
// camera as it was read.
void TestOptionsFromCamera::editorsNotTouchedKeepTheCamerasValues()
{
    QFETCH(bool, doorStation);
    QFETCH(QString, camera);
    QFETCH(int, page);
    QFETCH(QString, edited);
    QFETCH(QList<quint32>, kept);
    // Keeps the bytes alive for the whole test, because the helpers take a plain character pointer
    // into them.
    const QByteArray id = camera.toLatin1();
    // The values are taken from the camera by sessions of their own, before the dialog exists and
    // again after Apply. Comparing the dialog's session with itself would not show what was really
    // written.
    QStringList before;
    for (const quint32 property : kept)
        before << valueOf(*readAfresh(id.constData()), property);
    openSessions({ camera });
    open(doorStation, id.constData());
    showPage(page);
    auto* box = editor<QCheckBox>(qPrintable(edited));
    QVERIFY(box && box->isEnabled());
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // Makes sure the click took effect. Had it missed the box, nothing would be written and the
    // comparison of the kept values would pass without testing anything.
    QCOMPARE(box->isChecked(), !was);
    QVERIFY(editor<QPushButton>("Apply")->isEnabled());
    apply();
    QStringList after;
    for (const quint32 property : kept)
        after << valueOf(*readAfresh(id.constData()), property);
    QCOMPARE(after, before);
    // The disk keeps its target: nothing is committed to it.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("recordingCommit"), camera), QStringList());
}

void TestOptionsFromCamera::switchesGovernTheirEditorsAfterARead_data()
{
    // Each row pairs a switch the camera reports as off with an editor it governs. Side Door has
    // its two switches off already, so the patch is empty there; Garden's audio switches are
    // turned off by a patch first.
    QTest::addColumn<QString>("patch");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("dependant");
    QTest::newRow("storage size") << QString() << kSideDoor << int(TqOptionsDialog::RecordingPage) << "checkMaxSize"
                                  << "spinReservedSize";
    QTest::newRow("age") << QString() << kSideDoor << int(TqOptionsDialog::RecordingPage) << "checkMaxAge"
                         << "spinMaxAgeHours";
    QTest::newRow("speaker") << "audio/SPEAKER=0\n" << kGarden << int(TqOptionsDialog::AudioPage) << "speakerCheckBox"
                             << "volumeSlider";
    QTest::newRow("microphone") << "audio/MICRO=0\n" << kGarden << int(TqOptionsDialog::AudioPage) << "micCheckBox"
                                << "sensitivityComboBox";
}

// A switch read unticked from the camera greys out what it governs, and the
// user's ticks enable and grey it again.
void TestOptionsFromCamera::switchesGovernTheirEditorsAfterARead()
{
    QFETCH(QString, patch);
    QFETCH(QString, camera);
    QFETCH(int, page);
    QFETCH(QString, switchName);
    QFETCH(QString, dependant);
    QString problem;
    // Has to come before openSessions(), whose read is what brings the unticked switch to the
    // page.
    if (!patch.isEmpty())
        QVERIFY2(tq::sim::SimCameraConfig::of(camera)->applyPatch(patch, nullptr, &problem), qPrintable(problem));
    const QByteArray id = camera.toLatin1();
    openSessions({ camera });
    open(false, id.constData());
    showPage(page);
    auto* box = editor<QCheckBox>(qPrintable(switchName));
    QWidget* governed = editor<QWidget>(qPrintable(dependant));
    QVERIFY(box && governed);
    // These three checks fix the starting point: the switch itself can be used, is off, and has
    // greyed out its editor without any click. The two clicks then go through on and back to off,
    // so each direction is tested once.
    QVERIFY(box->isEnabled());
    QVERIFY(!box->isChecked());
    QVERIFY(!governed->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(governed->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!governed->isEnabled());
}

// One editor per kind of property: what the user leaves there is on the
// camera after Apply and shows again in a dialog opened afresh on it.
void TestOptionsFromCamera::writtenValuesReadBack_data()
{
    // The expected value is the text valueOf() gives for the property, not what the editor shows:
    // a speaker switched off is "0" and analytics switched off is "disable". Rows with an empty
    // "typed" click the widget, so their expected value depends on how Lobby starts out.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed"); // empty: a click
    QTest::addColumn<uint>("property");
    QTest::addColumn<QString>("value");
    QTest::newRow("bool: echo canceller") << int(TqOptionsDialog::AudioPage) << "echoCancellerCheckBox" << ""
                                          << 0xC000u << "false";
    QTest::newRow("long options: speaker") << int(TqOptionsDialog::AudioPage) << "speakerCheckBox" << ""
                                           << 0x600C000u << "0";
    QTest::newRow("long: size limit") << int(TqOptionsDialog::RecordingPage) << "spinMaxSize" << "2500"
                                      << 0x2007000u << "2500";
    QTest::newRow("long: sequences") << int(TqOptionsDialog::RecordingPage) << "spinMaxSequences" << "50"
                                     << 0x2007001u << "50";
    // Only the days are typed; the 12 hours Lobby already has stay. Both editors make up one
    // stored number: 3 + 12/24 = 3.5.
    QTest::newRow("double: age days") << int(TqOptionsDialog::RecordingPage) << "spinMaxAgeDays" << "3"
                                      << 0x1007000u << "3.5";
    QTest::newRow("string: name server") << int(TqOptionsDialog::ConnectionPage) << "dnsLineEdit" << "10.1.2.3"
                                         << 0x3020001u << "10.1.2.3";
    QTest::newRow("string: mail user") << int(TqOptionsDialog::MailPage) << "userNameLineEdit" << "keeper"
                                       << 0x3009003u << "keeper";
    QTest::newRow("string options: analytics off") << int(TqOptionsDialog::AnalyticsPage) << "analysisCheckBox"
                                                   << "" << 0x7014000u << "disable";
    // The click changes one member of a set, and the expected text lists the whole set, so it also
    // shows that the other member was kept.
    QTest::newRow("multi options: edge shadows") << int(TqOptionsDialog::AnalyticsPage) << "shadowLbpCheckBox" << ""
                                                 << 0x8014000u << "edge,histo";
    QTest::newRow("long with range: camera height") << int(TqOptionsDialog::AnalyticsPage) << "cameraHeightSpinBox"
                                                    << "450" << 0x2014000u << "450";
}

void TestOptionsFromCamera::writtenValuesReadBack()
{
    QFETCH(int, page);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(uint, property);
    QFETCH(QString, value);
    openSessions({ kLobby });
    open(false, kLobby);
    showPage(page);
    QWidget* widget = m_dialog->findChild<QWidget*>(editor);
    QVERIFY(widget);
    // Typing first selects the old text so that it is replaced, and ends with Tab, because a line
    // edit or spin box reports the end of editing when it loses the focus. Without it an editor
    // that waits for that signal would not have taken the value yet.
    if (typed.isEmpty()) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    } else {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, typed);
        QTest::keyClick(widget, Qt::Key_Tab);
    }
    // The text is taken before Apply, in the form the editor gave it, so the last part of the test
    // compares two dialogs with each other and needs no second expected value.
    const QString before = shown(widget);
    apply();
    m_dialog.reset();
    // The dialog is already gone, so what is read here can only come from the camera. The same
    // session then goes into m_config, and the second dialog shows the camera's values and not
    // what the first session was told.
    const auto camera = readAfresh(kLobby);
    QCOMPARE(valueOf(*camera, property), value);

    m_config.insert(kLobby, camera);
    open(false, kLobby);
    QCOMPARE(shown(m_dialog->findChild<QWidget*>(editor)), before);
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
}

void TestOptionsFromCamera::applyRefusedWithoutTheCamerasLogin_data()
{
    // The two rows take different ways to the camera, as their names say: a patch and a property
    // set. Both have to be refused and both have to be reported.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // empty: a click
    QTest::addColumn<uint>("property");
    QTest::newRow("patch: name server") << int(TqOptionsDialog::ConnectionPage) << "dnsLineEdit" << "10.1.2.3"
                                        << 0x3020001u;
    QTest::newRow("property set: size limit") << int(TqOptionsDialog::RecordingPage) << "spinMaxSize" << "2500"
                                              << 0x2007000u;
}

// The camera's password was changed behind the program's back after the
// dialog read it: the camera takes nothing the dialog applies and keeps its
// values, and the user hears which camera could not be configured.
void TestOptionsFromCamera::applyRefusedWithoutTheCamerasLogin()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(uint, property);
    openSessions({ kLobby });
    open(false, kLobby);
    showPage(page);
    tq::HasProperties before;
    // The values come straight from the simulated camera's configuration and not from a session,
    // since a session would have to log in and the password is about to change. The same way is
    // used again at the end.
    before.propertyMap() = tq::sim::SimCameraConfig::of(kLobby)->properties();
    // Changed only after the dialog has been opened and filled; done earlier, the reading itself
    // would be refused and there would be nothing to edit.
    tq::sim::SimNetwork::instance()->camera(kLobby)->password = QStringLiteral("changed behind");
    QWidget* widget = m_dialog->findChild<QWidget*>(field);
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, typed);
    QTest::keyClick(widget, Qt::Key_Tab);

    // Declared before the answerer, whose handler holds a reference to the list, so the list is
    // destroyed after it. All message texts are collected because more than one box may appear; it
    // is enough that one of them names the camera.
    QStringList boxes;
    orvanetest::ModalAnswerer answerer;
    answerer.answer([&boxes](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        boxes.append(box->text());
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        (cancel ? cancel : box->button(QMessageBox::Ok))->click();
        return true;
    });
    QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    orvanetest::settle();
    QVERIFY2(!boxes.filter(tq::CoreManager::nodeNames({ kLobby })).isEmpty(), qPrintable(boxes.join(" | ")));
    tq::HasProperties after;
    after.propertyMap() = tq::sim::SimCameraConfig::of(kLobby)->properties();
    QCOMPARE(valueOf(after, property), valueOf(before, property));
    QCOMPARE(tq::sim::SimCameraConfig::of(kLobby)->receivedPatches(), QStringList());
    // Shows that the camera was really asked and refused the login. Without it the test would also
    // pass if the dialog had sent nothing at all.
    QVERIFY(!SimJournal::instance().entries("loginRefused", kLobby).isEmpty());
}

// What a page writes does not depend on the page the user looks at.
void TestOptionsFromCamera::pagesNotShownKeepTheirValues()
{
    openSessions({ kLobby });
    open(false, kLobby);
    showPage(TqOptionsDialog::AudioPage);
    QCOMPARE(editor<QComboBox>("micComboBox")->currentText(), QStringLiteral("Line input"));
    // One step up from "High", which is what Lobby holds; the stored value is expected to be 1
    // afterwards.
    auto* sensitivity = editor<QComboBox>("sensitivityComboBox");
    sensitivity->setFocus();
    QTest::keyClick(sensitivity, Qt::Key_Up);
    showPage(TqOptionsDialog::TimePage);
    auto* zones = editor<tq::TimeZonesWidget>("timeZoneWidget");
    zones->comboBox()->setFocus();
    QTest::keyClick(zones->comboBox(), Qt::Key_Down);
    const QString zone = zones->timeZone();
    // The key stroke must have moved the zone away from the one Lobby was read with, otherwise the
    // last comparison would find the old value and prove nothing.
    QVERIFY(zone != QStringLiteral("Europe/Paris"));
    showPage(TqOptionsDialog::MailPage);
    apply();
    // Neither edited page is in front when Apply is pressed. The first of these properties was not
    // edited and must still be 2; the other two carry the new sensitivity and the new zone.
    QCOMPARE(valueOf(session(kLobby), 0x600C001), QStringLiteral("2"));
    QCOMPARE(valueOf(session(kLobby), 0x600C003), QStringLiteral("1"));
    QCOMPARE(valueOf(session(kLobby), 0x3003000), zone);
}

void TestOptionsFromCamera::applyToAllReachesEveryCamera()
{
    // Parking is shown while the other two are never looked at, so their values can only come from
    // "Apply To All Cameras". Each camera's session must hold the new server, and the journal must
    // show exactly one patch for each, so a camera that is written twice fails as well.
    const QStringList cameras{ kGarden, kParking, kLobby };
    openSessions(cameras);
    open(false, kParking, cameras);
    QTest::mouseClick(editor<QCheckBox>("toAllCheckBox"), Qt::LeftButton, {}, QPoint(6, 6));
    showPage(TqOptionsDialog::ConnectionPage);
    auto* dns = editor<QLineEdit>("dnsLineEdit");
    dns->setFocus();
    dns->selectAll();
    QTest::keyClicks(dns, QStringLiteral("10.9.8.7"));
    apply();
    for (const QString& camera : cameras) {
        QCOMPARE(valueOf(*m_config.value(camera), 0x3020001), QStringLiteral("10.9.8.7"));
        QCOMPARE(SimJournal::instance().entries(QStringLiteral("patch"), camera).size(), 1);
    }
}

// ---- Time page ---------------------------------------------------------------------------

// What the Time page shows after Apply, in a dialog opened afresh on the
// camera, is what the camera holds: a time server that is ticked without
// a server named is refused (nothing is sent), a camera that follows a
// master listed after it in the master list keeps following that one when
// another time setting changes, a named server is the camera's server.
void TestOptionsFromCamera::timePageAfterReopening_data()
{
    // "edit" names the action the test carries out, and "boxes" is the text it puts together from
    // the three time editors. A camera's address is known only at run time, so the table writes
    // "@garden" and the test puts the address in.
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("edit");    // "clear server", "type server", "next zone"
    QTest::addColumn<QString>("refusal"); // the message; empty: applied
    QTest::addColumn<QString>("servers"); // on the camera afterwards; "@garden": Garden's address
    QTest::addColumn<QString>("boxes");   // after reopening: time server, master camera, be the master

    // The refused row expects the camera's old server in both places: nothing was sent, and the
    // dialog opened again shows pool.ntp.org and not the emptied field.
    QTest::newRow("time server ticked, none named")
        << kGarden << "clear server"
        << "Please enter a time server address when synchronizing with a time server (NTP)!"
        << "pool.ntp.org" << "checked pool.ntp.org / unchecked / unchecked";
    QTest::newRow("time server named") << kGarden << "type server" << "" << "10.0.0.123"
                                       << "checked 10.0.0.123 / unchecked / unchecked";
    QTest::newRow("master listed after the camera")
        << kLobby << "next zone" << "" << "@garden" << "unchecked / checked Garden / unchecked";
}

void TestOptionsFromCamera::timePageAfterReopening()
{
    QFETCH(QString, camera);
    QFETCH(QString, edit);
    QFETCH(QString, refusal);
    QFETCH(QString, servers);
    QFETCH(QString, boxes);
    const QByteArray id = camera.toLatin1();
    const QString gardenAddress = tq::NodeDB::getDB()->node(kGarden)->hostAddress();
    // Changes the fetched copy of the column, so the table itself stays as it is. Rows without the
    // marker pass through unchanged.
    servers.replace(QStringLiteral("@garden"), gardenAddress);
    if (camera == QLatin1String(kLobby)) {
        // The camera takes its time from Garden, which the master list shows
        // after the dialog's own camera.
        QString problem;
        QVERIFY2(tq::sim::SimCameraConfig::of(camera)->applyPatch(
                     QStringLiteral("time/TSAUTOADJUST=1\ntime/TIMESERVER=%1\n").arg(gardenAddress), nullptr,
                     &problem),
                 qPrintable(problem));
    }
    // A second camera is needed for the master list to have something to offer: Garden for Lobby,
    // which follows it, and Lobby for the Garden rows.
    const QStringList cameras{ camera, camera == QLatin1String(kLobby) ? kGarden : kLobby };
    openSessions(cameras);
    open(false, id.constData(), cameras);
    showPage(TqOptionsDialog::TimePage);
    Ui_TqOptionsDialog* form = m_dialog->form();
    // The server is an editable combo box, so the text is typed into its inner line edit.
    QLineEdit* server = form->timeServerComboBox->lineEdit();
    if (edit == QLatin1String("next zone")) {
        QComboBox* zones = form->timeZoneWidget->comboBox();
        zones->setFocus();
        QTest::keyClick(zones, Qt::Key_Down);
    } else {
        QVERIFY(form->useTimeServerCheckBox->isChecked());
        server->setFocus();
        QTest::keyClick(server, Qt::Key_A, Qt::ControlModifier);
        // Leaves the field empty, which is the whole edit of the "clear server" row. The other row
        // goes on to type an address into it.
        QTest::keyClick(server, Qt::Key_Delete);
        if (edit == QLatin1String("type server"))
            QTest::keyClicks(server, QStringLiteral("10.0.0.123"));
    }
    // Bit 0x10 is raised by an edit of this page. The check makes sure there is something to apply
    // before the result is judged.
    QVERIFY(m_dialog->dirtyFlags() & 0x10);
    // A refusal cannot go through apply(), whose answerer closes the box without keeping its text.
    // This branch has its own answerer, which records the message, and waitDone() makes sure the
    // box did appear.
    if (refusal.isEmpty()) {
        apply();
    } else {
        orvanetest::ModalAnswerer answerer;
        QString said;
        answerer.answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            said = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
        QVERIFY(answerer.waitDone());
        QCOMPARE(said, refusal);
        // The user has to be taken back to the field at fault, on the same tab. An editable combo
        // box is the focus proxy of its line edit, so the box and not the line edit is the widget
        // expected here.
        QCOMPARE(m_dialog->focusWidget(), static_cast<QWidget*>(form->timeServerComboBox));
        QCOMPARE(m_dialog->tabs()->currentIndex(), m_dialog->tabIndex(TqOptionsDialog::TimePage));
        QVERIFY(SimJournal::instance().entries(QStringLiteral("patch"), camera).isEmpty());
    }
    m_dialog.reset();

    const auto fresh = readAfresh(id.constData());
    QCOMPARE(valueOf(*fresh, 0x3003002), servers);
    m_config.insert(camera, fresh);
    open(false, id.constData(), cameras);
    showPage(TqOptionsDialog::TimePage);
    const auto box = [](QAbstractButton* check, QComboBox* combo) {
        return check->isChecked() ? QStringLiteral("checked ") + combo->currentText() : QStringLiteral("unchecked");
    };
    // The form fetched earlier belonged to the dialog that has been destroyed, so it is fetched
    // again from the new one.
    form = m_dialog->form();
    QCOMPARE(box(form->useTimeServerCheckBox, form->timeServerComboBox) + QStringLiteral(" / ")
                 + box(form->useMasterCameraCheckBox, form->masterCameraComboBox) + QStringLiteral(" / ")
                 + shown(form->beMasterCameraCheckBox),
             boxes);
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
    orvanetest::saveShot(m_dialog.get(), QStringLiteral("options-time-reopened-%1.png")
                                             .arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-')));
}

// ---- Edits while the camera answers ------------------------------------------------------

// The user applies, and while the camera has not answered yet unticks
// "Activate LEDs" and presses Apply or OK again: that edit is not dropped
// with the answer of the first apply but sent after it, and reaches the
// camera.
void TestOptionsFromCamera::editsWhileTheCameraAnswersAreSent_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Apply") << "Apply";
    QTest::newRow("OK") << "OK";
}

void TestOptionsFromCamera::editsWhileTheCameraAnswersAreSent()
{
    QFETCH(QString, button);
    // Together with the camera's value 2, checked two lines below, this makes the LED box start
    // ticked. The test needs that, as its second edit is to untick it.
    tq::ApplSettings().setValue(QStringLiteral("Options/LEDs/LEDSwitch"), true);
    openSessions({ kGarden });
    QCOMPARE(valueOf(*readAfresh(kGarden), 0x600E000), QStringLiteral("2"));
    open(false, kGarden);
    showPage(TqOptionsDialog::AudioPage);
    auto* sensitivity = editor<QComboBox>("sensitivityComboBox");
    // Picks the neighbouring entry so that one key stroke is a real change: from index 0 down to
    // 1, from index 1 up to 0. Garden must therefore start at one of these two; from index 2 the
    // stroke would end at 1 and the check of the index would fail.
    const int level = sensitivity->currentIndex() == 0 ? 1 : 0;
    sensitivity->setFocus();
    QTest::keyClick(sensitivity, level == 1 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(sensitivity->currentIndex(), level);

    // From here on the camera's answers are held back, so the first apply stays at one pending
    // commit while the second edit is made. Without this the answer could arrive first and the
    // overlap would not be tested.
    SimDispatcher::instance()->setHolding(true);
    QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
    QCOMPARE(m_dialog->pendingCommits(), 1);
    showPage(TqOptionsDialog::LEDsPage);
    auto* leds = editor<QCheckBox>("ledCheckBox");
    QVERIFY(leds->isChecked());
    QTest::mouseClick(leds, Qt::LeftButton, {}, QPoint(6, leds->height() / 2));
    QVERIFY(!leds->isChecked());
    QTest::mouseClick(editor<QPushButton>(qPrintable(button)), Qt::LeftButton);
    // Even after OK the dialog must still be open, because the first answer is outstanding and the
    // second edit has yet to be sent.
    QVERIFY(m_dialog->isVisible());

    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    // The two buttons end differently: OK closes the dialog once everything is through, while
    // Apply leaves it open with nothing left to write and its button greyed out.
    if (button == QLatin1String("OK")) {
        QTRY_VERIFY(!m_dialog->isVisible());
    } else {
        QTRY_COMPARE(m_dialog->dirtyFlags(), 0u);
        QVERIFY(!editor<QPushButton>("Apply")->isEnabled());
    }
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    orvanetest::settle();
    const auto camera = readAfresh(kGarden);
    // Both edits are read from the camera itself: the sensitivity sent first and the LED switch
    // made while that was under way. The stored sensitivity equals the index of the chosen entry.
    QCOMPARE(valueOf(*camera, 0x600C003), QString::number(level));
    QCOMPARE(valueOf(*camera, 0x600E000), QStringLiteral("0"));
}

// ---- Passwords ---------------------------------------------------------------------------

// A password is never shown, not even while it is typed.
void TestOptionsFromCamera::passwordsMaskedWhileTyped_data()
{
    // One password field on each of the three pages that have one. The field must become visible
    // through the steps of the test, so a new row may need its own preparation there.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::newRow("mail") << "passWordLineEdit" << int(TqOptionsDialog::MailPage);
    QTest::newRow("file server") << "serverPassWord" << int(TqOptionsDialog::RecordingPage);
    QTest::newRow("SIP account") << "sipPassword" << int(TqOptionsDialog::VoipPage);
}

void TestOptionsFromCamera::passwordsMaskedWhileTyped()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    openSessions({ kParking });
    open(false, kParking);
    showPage(page);
    // Home selects the first target in the list. The check of its text guards against another
    // order, in which the password field would belong to a target that is not chosen.
    if (page == TqOptionsDialog::RecordingPage) {
        // The file server's fields are those of a network share.
        auto* targets = editor<QComboBox>("recordingTargetComboBox");
        targets->setFocus();
        QTest::keyClick(targets, Qt::Key_Home);
        QCOMPARE(targets->currentText(), QStringLiteral("NFS File Server"));
    }
    // The accounts are editable with SIP telephony on.
    if (page == TqOptionsDialog::VoipPage && !editor<QCheckBox>("voipOffCheckBox")->isChecked())
        clickSipSwitch();
    auto* field = editor<QLineEdit>(qPrintable(name));
    QVERIFY(field);
    // A field on a tab that is not shown could be filled just as well, so its visibility is
    // checked to be sure the test types into what the user would see.
    QVERIFY(field->isVisible());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Secret-4711"));
    // text() is the real content and proves that the key strokes arrived; displayText() is what
    // gets painted. An echo mode that shows the characters during editing would pass after the
    // focus is lost but fails here, while the field still has it.
    QCOMPARE(field->text(), QStringLiteral("Secret-4711"));
    QVERIFY2(!field->displayText().contains(QStringLiteral("Secret")), qPrintable(field->displayText()));
    orvanetest::saveShot(m_dialog.get(), QStringLiteral("options-password-%1.png").arg(name));
}

// The passwords typed into the dialog reach the camera and rest nowhere in a
// form a reader of the user's files could undo: not in the option template,
// not in what the camera keeps across restarts; and every file written is
// the user's alone.
void TestOptionsFromCamera::typedPasswordsRestSealed()
{
    // Three different passwords, so that a failure names the one that was found in a file or that
    // did not arrive.
    const QString mail = QStringLiteral("Mail-Pw-4711");
    const QString sip = QStringLiteral("Sip-Pw-0815");
    const QString share = QStringLiteral("Share-Pw-1234");
    // From here the cameras' state is kept on disk. That makes it one of the places to search,
    // next to what the dialog stores itself.
    QVERIFY(tq::sim::SimCameraState::start());
    openSessions({ kGarden });
    open(false, kGarden);
    const auto type = [](QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    showPage(TqOptionsDialog::MailPage);
    auto* login = editor<QComboBox>("identificationComboBox");
    login->setFocus();
    // End picks the last kind of mail login and, further down, Home the first recording target, so
    // that the password fields of both pages can be filled in.
    QTest::keyClick(login, Qt::Key_End);
    type(editor<QLineEdit>("userNameLineEdit"), QStringLiteral("mailer"));
    type(editor<QLineEdit>("passWordLineEdit"), mail);
    showPage(TqOptionsDialog::RecordingPage);
    auto* targets = editor<QComboBox>("recordingTargetComboBox");
    targets->setFocus();
    QTest::keyClick(targets, Qt::Key_Home);
    type(editor<QLineEdit>("serverPassWord"), share);
    showPage(TqOptionsDialog::VoipPage);
    auto* on = editor<QCheckBox>("voipOffCheckBox");
    if (!on->isChecked())
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
    QTest::mouseClick(editor<QPushButton>("addSipAccount"), Qt::LeftButton);
    // The account just added is the last one in the list, and its tab is brought to the front so
    // that its fields can take the focus.
    tq::TqSIPWidget* account = m_dialog->sipWidgets().last();
    editor<QTabWidget>("sipTabWidget")->setCurrentWidget(account);
    type(account->ui()->sipUserName, QStringLiteral("anna"));
    type(account->ui()->sipRegistrar, QStringLiteral("sip.example.org"));
    type(account->ui()->sipID, QStringLiteral("4711"));
    type(account->ui()->sipPassword, sip);
    apply();
    // Writes the state out now. A search before that could miss a password simply because the file
    // was not written yet.
    QVERIFY(tq::sim::SimCameraState::flush());
    // They reached the camera.
    const QString sent = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->receivedPatches().join('\n');
    // That the passwords arrived is checked first: if they had never been sent, finding none of
    // them on disk would prove nothing.
    for (const QString& password : { mail, sip, share })
        QVERIFY2(sent.contains(password), qPrintable(password));

    // The search covers everything below the root of the test environment, so a file that a later
    // change adds there is included without naming it. The lists are compared with an empty one so
    // that a failure prints the files concerned.
    const QString home = orvanetest::TestEnvironment::current()->root();
    for (const QString& password : { mail, sip, share })
        QCOMPARE(orvanetest::filesatrest::holding(home, password), QStringList());
    QCOMPARE(orvanetest::filesatrest::notPrivate(home), QStringList());
    tq::sim::SimCameraState::discard();
}

// ---- Sessions that answer late ---------------------------------------------------------

// A session that is usable but has not read the camera yet: the pages
// that cannot do without wait, the dialog has the camera read, and the
// pages fill themselves when the read is reported.
void TestOptionsFromCamera::unreadSetsFillThePagesWhenRead()
{
    // Opens everything as usual and then puts another configuration session in the place of the
    // one that was read. This one is activated and reaches the ready state but has not been told
    // to read its properties.
    openSessions({ kLobby });
    auto fresh = boost::make_shared<tq::ConfigSession>(QString::fromLatin1(kLobby));
    fresh->startActivation();
    QTRY_COMPARE(fresh->status(), tq::eSsReady);
    m_config.insert(kLobby, fresh);
    // Held before the dialog is opened, so the read the dialog asks for stays unanswered and the
    // greyed-out state can be looked at. The microphone switch stands for the waiting pages here.
    SimDispatcher::instance()->setHolding(true);
    open(false, kLobby);
    auto* mic = editor<QCheckBox>("micCheckBox");
    QVERIFY(!mic->isEnabled());
    QCOMPARE(SimJournal::instance().entries(QStringLiteral("retrieve"), kLobby).size(), 2);
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    QTRY_VERIFY(mic->isEnabled());
    QCOMPARE(editor<QComboBox>("micComboBox")->currentText(), QStringLiteral("Line input"));
    QCOMPARE(editor<QComboBox>("sensitivityComboBox")->currentText(), QStringLiteral("High"));
    QCOMPARE(editor<tq::TimeZonesWidget>("timeZoneWidget")->timeZone(), QStringLiteral("Europe/Paris"));
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
}

// The user moved on to the next camera before the first one's read (its
// properties, its recording storages) was reported, and edits it: those
// late reports neither read the shown camera again nor undo the edits.
void TestOptionsFromCamera::lateAnswerOfAnotherCameraIsIgnored()
{
    // Lobby's recording session is left unstarted and Garden's is started, hence two calls.
    // Lobby's configuration session is then replaced by one that has not read the camera, so that
    // both kinds of report are outstanding for the first camera.
    openSessions({ kLobby }, false);
    openSessions({ kGarden });
    auto fresh = boost::make_shared<tq::ConfigSession>(QString::fromLatin1(kLobby));
    fresh->startActivation();
    QTRY_COMPARE(fresh->status(), tq::eSsReady);
    m_config.insert(kLobby, fresh);
    SimDispatcher::instance()->setHolding(true);
    open(false, kLobby, { kLobby, kGarden });
    QVERIFY(!editor<QCheckBox>("micCheckBox")->isEnabled());
    // Garden's sessions have been read already, so its pages can be filled and edited although the
    // dispatcher is still holding.
    QTest::mouseClick(editor<QPushButton>("Next"), Qt::LeftButton);
    QCOMPARE(m_dialog->node(), QString::fromLatin1(kGarden));

    showPage(TqOptionsDialog::AudioPage);
    auto* sensitivity = editor<QComboBox>("sensitivityComboBox");
    const int stored = sensitivity->currentIndex();
    sensitivity->setFocus();
    QTest::keyClick(sensitivity, Qt::Key_Down);
    // The key stroke must have moved the entry by one, so the stored one may not be the last in
    // the list. The same sum is checked again at the end.
    QCOMPARE(sensitivity->currentIndex(), stored + 1);
    showPage(TqOptionsDialog::RecordingPage);
    auto* recording = editor<QCheckBox>("recordingCheckBox");
    QVERIFY(recording->isChecked());
    QTest::mouseClick(recording, Qt::LeftButton, {}, QPoint(6, recording->height() / 2));
    QVERIFY(!recording->isChecked());

    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    // Waits until Lobby's properties have been read and then starts its recording session and
    // waits for that as well. Only when both late reports have really come in does it mean
    // something that Garden's edits are still there.
    QTRY_COMPARE(fresh->propertySetStatus(tq::ePsRetrieveComplete), tq::eArcReady);
    const auto disk = m_recording.value(kLobby);
    disk->startActivation();
    QTRY_COMPARE(disk->status(), tq::eSsReady);
    orvanetest::settle();
    QCOMPARE(sensitivity->currentIndex(), stored + 1);
    QVERIFY(!recording->isChecked());
}

void TestOptionsFromCamera::lateRecordingSessionFillsThePage()
{
    openSessions({ kGarden }, false);
    open(false, kGarden);
    const int tab = m_dialog->tabIndex(TqOptionsDialog::RecordingPage);
    auto* targets = editor<QComboBox>("recordingTargetComboBox");
    // The camera's file-server types come at once; its storages wait.
    QCOMPARE(targets->count(), 2);
    QVERIFY(!m_dialog->tabs()->isTabEnabled(tab));
    // The dialog was given this same session object, so starting it now is enough; nothing has to
    // be passed to the dialog again. The page is expected to unlock by the session's own report.
    m_recording.value(kGarden)->startActivation();
    QTRY_VERIFY(m_dialog->tabs()->isTabEnabled(tab));
    QCOMPARE(targets->count(), 4); // NFS, CIFS, a separator, the SD card
    QCOMPARE(targets->currentText(), QStringLiteral("SD card"));
    QVERIFY(editor<QCheckBox>("recordingCheckBox")->isChecked());
    // Filling the page late changes the combo box and the check box by program, and that must not
    // count as an edit, or Apply would write values the user never touched.
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
}

void TestOptionsFromCamera::lateConciergeSessionFillsTheDoorBells()
{
    openSessions({ kEntrance }, true, false);
    open(true, kEntrance);
    auto* bells = editor<TqDoorBellWidget>("doorBellWidget");
    QVERIFY(!editor<QWidget>("doorBellTab")->isEnabled());
    // The map holds the base type, so the cast is needed to start the session. Main Entrance has a
    // concierge node, which is why an entry is there to cast.
    const auto concierge = boost::dynamic_pointer_cast<tq::ConciergeSession>(m_concierge.value(kEntrance));
    concierge->startActivation();
    QTRY_VERIFY(editor<QWidget>("doorBellTab")->isEnabled());
    QCOMPARE(bells->numBells(), 1);
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
}

// The concierge session is ready, the configuration session has not read
// sets 10 and 17 yet: the door bells come with that read.
void TestOptionsFromCamera::doorBellsFollowTheSetsRead()
{
    openSessions({ kEntrance });
    auto fresh = boost::make_shared<tq::ConfigSession>(QString::fromLatin1(kEntrance));
    fresh->startActivation();
    QTRY_COMPARE(fresh->status(), tq::eSsReady);
    m_config.insert(kEntrance, fresh);
    // Concierge data is at hand and only the configuration read is held, which is the reverse of
    // the test before. Together they show that the door bells need both and appear with whichever
    // comes last.
    SimDispatcher::instance()->setHolding(true);
    open(true, kEntrance);
    QVERIFY(!editor<QWidget>("doorBellTab")->isEnabled());
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    QTRY_VERIFY(editor<QWidget>("doorBellTab")->isEnabled());
    QCOMPARE(editor<TqDoorBellWidget>("doorBellWidget")->numBells(), 1);
}

// ---- SIP accounts ----------------------------------------------------------------------

void TestOptionsFromCamera::sipAccountsWritten_data()
{
    // The expected list is what the camera should hold, one text per account, and each row starts
    // with the tab the dialog shows by itself. With two more clicks and only the last tab filled,
    // the empty tabs are dropped and one account is left.
    QTest::addColumn<int>("plusClicks");
    QTest::addColumn<bool>("fillLast");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("profiles"); // user|registrar|id per profile
    QTest::newRow("an empty tab is not written") << 0 << false << false << QStringList{};
    QTest::newRow("two + clicks write no empty account") << 2 << false << false << QStringList{};
    QTest::newRow("two + clicks, the last one filled") << 2 << true << false
                                                       << QStringList{ "anna|sip.example.org|4711" };
    QTest::newRow("a local account has no registrar") << 0 << true << true << QStringList{ "anna||" };
}

void TestOptionsFromCamera::sipAccountsWritten()
{
    QFETCH(int, plusClicks);
    QFETCH(bool, fillLast);
    QFETCH(bool, local);
    QFETCH(QStringList, profiles);
    openSessions({ kGarden });
    open(false, kGarden);
    showPage(TqOptionsDialog::VoipPage);
    auto* on = editor<QCheckBox>("voipOffCheckBox");
    if (!on->isChecked())
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
    for (int click = 0; click < plusClicks; ++click)
        QTest::mouseClick(editor<QPushButton>("addSipAccount"), Qt::LeftButton);
    const QList<tq::TqSIPWidget*> tabs = m_dialog->sipWidgets();
    QVERIFY(!tabs.isEmpty());
    if (fillLast) {
        tq::TqSIPWidget* last = tabs.last();
        auto* tabWidget = editor<QTabWidget>("sipTabWidget");
        tabWidget->setCurrentWidget(last);
        Ui_SIPWidget* form = last->ui();
        if (local)
            QTest::mouseClick(form->localAccountCheckBox, Qt::LeftButton, {}, QPoint(6, 6));
        // A local account is named after the camera until the user names it.
        form->sipUserName->setFocus();
        // The name is selected before typing, since ticking the local box may have filled it.
        // Registrar, ID and password are typed without that, so they rely on being empty in a new
        // tab.
        QTest::keyClick(form->sipUserName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->sipUserName, QStringLiteral("anna"));
        if (!local) {
            form->sipRegistrar->setFocus();
            QTest::keyClicks(form->sipRegistrar, QStringLiteral("sip.example.org"));
            QTest::keyClicks(form->sipID, QStringLiteral("4711"));
            QTest::keyClicks(form->sipPassword, QStringLiteral("pw"));
        }
    }
    // Marks the page as edited whatever the row did, so that Apply writes the accounts even when
    // no field was filled. The rows about empty tabs test what is written, not whether anything
    // is.
    m_dialog->setVOIPDirty();
    apply();
    const auto camera = readAfresh(kGarden);
    const auto* written = camera->property(tq::EProfilesProperty(0x1500A001));
    // The property has to exist even when it holds no account; an empty list and an absent
    // property are different results here.
    QVERIFY(written);
    QStringList found;
    for (const tq::Profile* profile : written->value())
        found << QStringList{ valueOf(*profile, 0x301200B), valueOf(*profile, 0x301200D), valueOf(*profile, 0x301200E) }
                     .join(QLatin1Char('|'));
    QCOMPARE(found, profiles);
}

// A camera with one SIP account and no account profiles: reading it
// changes nothing, switching SIP off writes the switch and leaves the
// account as the camera had it.
void TestOptionsFromCamera::singleAccountCameraKeepsItsAddress()
{
    openSessions({ kGarden });
    tq::HasProperties& properties = session(kGarden);
    // Turns the session into that of a camera with a single account by removing the profiles and
    // filling the single fields. This happens on the session only and not on the camera, so the
    // results are checked on the same session at the end.
    QVERIFY(properties.unset(0x1500A001));
    properties.property(tq::EBoolProperty(0xA000))->setValue(true);
    properties.property(tq::EStringProperty(0x300A002))->setValue(QStringLiteral("sip:anna@sip.example.org"));
    // The address parts carry a "sip:" in front, once plain and once with its colon
    // percent-encoded as %3a. The page has to find the user name "anna" in spite of it.
    properties.property(tq::EStringProperty(0x300A003))->setValue(QStringLiteral("sip%3asip.example.org"));
    properties.property(tq::EStringProperty(0x300A004))->setValue(QStringLiteral("4711"));
    open(false, kGarden);
    // Reading the account is no edit.
    QCOMPARE(m_dialog->dirtyFlags(), 0u);
    QVERIFY(!editor<QPushButton>("Apply")->isEnabled());
    showPage(TqOptionsDialog::VoipPage);
    QVERIFY(!editor<QPushButton>("addSipAccount")->isVisible());
    QCOMPARE(m_dialog->sipWidgets().size(), 1);
    QCOMPARE(m_dialog->sipWidgets().first()->ui()->sipUserName->text(), QStringLiteral("anna"));
    auto* on = editor<QCheckBox>("voipOffCheckBox");
    QVERIFY(on->isChecked());
    QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
    apply();
    QCOMPARE(valueOf(properties, 0xA000), QStringLiteral("false"));
    QCOMPARE(valueOf(properties, 0x300A002), QStringLiteral("anna@sip.example.org"));
    QCOMPARE(valueOf(properties, 0x300A003), QStringLiteral("sip.example.org"));
    QCOMPARE(valueOf(properties, 0x300A004), QStringLiteral("4711"));
}

// Main Entrance as the demonstration has it: two SIP accounts, SIP
// telephony switched off. Reached with "Next Camera...", one account's SIP
// ID changed and applied: the dialog opened again shows both accounts, the
// edited one with its new ID, and the switch as it was; so does the camera.
void TestOptionsFromCamera::sipAccountEditKeepsTheOthers()
{
    const QStringList cameras{ kGarden, kLobby, kParking, kSideDoor, kEntrance, kWarehouse };
    openSessions(cameras);
    open(false, kGarden, cameras);
    // Bounded by the number of cameras, so the test ends with a failed comparison and does not
    // click for ever if "Next" never gets to Main Entrance.
    for (int next = 0; next < cameras.size() && m_dialog->node() != QLatin1String(kEntrance); ++next)
        QTest::mouseClick(editor<QPushButton>("Next"), Qt::LeftButton);
    QCOMPARE(m_dialog->node(), QString::fromLatin1(kEntrance));
    showPage(TqOptionsDialog::VoipPage);
    QCOMPARE(voipPage(), QStringLiteral("off reception@sip.example.com/reception entrance@sip.example.com/entrance"));
    // The accounts are greyed out while SIP telephony is off.
    QVERIFY(!editor<QTabWidget>("sipTabWidget")->isEnabled());
    // Needed before the edit, because the disabled tabs would take neither click nor key. The
    // switch is therefore part of what is applied, and the page opened again and the camera both
    // show it as on.
    clickSipSwitch();
    QVERIFY(editor<QTabWidget>("sipTabWidget")->isEnabled());
    editSipId(1, QStringLiteral("entrance-2"));
    apply();
    // Both accounts are compared in full, entry name and user included, so a lost, reordered or
    // renamed account fails here as well as a wrong ID.
    QCOMPARE(sipAccounts(session(kEntrance)), (QStringList{ "0 reception reception", "1 entrance entrance-2" }));
    QCOMPARE(voipPageReopened(kEntrance, cameras),
             QStringLiteral("on reception@sip.example.com/reception entrance@sip.example.com/entrance-2"));
    QCOMPARE(valueOf(*readAfresh(kEntrance), 0xA000), QStringLiteral("true"));
}

// What the user makes of "Activate SIP telephony" is written and read back;
// the accounts go only when the user switches SIP telephony off.
void TestOptionsFromCamera::sipTelephonySwitchReadBack_data()
{
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("page");
    // Off comes out in two ways. Going from on to off removes the accounts and leaves one empty
    // tab, "New Account/". Going from off to on and back ends where it began, so both accounts
    // must still be there although the switch reads off.
    const QString both = QStringLiteral("reception@sip.example.com/reception entrance@sip.example.com/entrance");
    QTest::newRow("switched on") << false << 1 << "on " + both;
    QTest::newRow("switched off") << true << 1 << "off New Account/";
    QTest::newRow("switched off and on again") << true << 2 << "on " + both;
    QTest::newRow("switched on and off again") << false << 2 << "off " + both;
}

void TestOptionsFromCamera::sipTelephonySwitchReadBack()
{
    QFETCH(bool, wasOn);
    QFETCH(int, clicks);
    QFETCH(QString, page);
    // Main Entrance starts with SIP telephony off, so the rows that need it on set it on the
    // camera before the sessions read it. The check after opening confirms the starting point for
    // both kinds of row.
    if (wasOn) {
        QString problem;
        QVERIFY2(tq::sim::SimCameraConfig::of(QString::fromLatin1(kEntrance))
                     ->applyPatch(QStringLiteral("audionotify/VOIPVOIP=on\n"), nullptr, &problem),
                 qPrintable(problem));
    }
    const QStringList cameras{ kSideDoor, kEntrance };
    openSessions(cameras);
    open(false, kEntrance, cameras);
    showPage(TqOptionsDialog::VoipPage);
    QCOMPARE(editor<QCheckBox>("voipOffCheckBox")->isChecked(), wasOn);
    for (int click = 0; click < clicks; ++click)
        clickSipSwitch();
    apply();
    QCOMPARE(voipPageReopened(kEntrance, cameras), page);
    // The dialog looked at here is the second one that voipPageReopened() left open, on a session
    // that has just read the camera.
    QCOMPARE(editor<QTabWidget>("sipTabWidget")->isEnabled(), page.startsWith(QLatin1String("on")));
    QCOMPARE(valueOf(*readAfresh(kEntrance), 0xA000),
             page.startsWith(QLatin1String("on")) ? QStringLiteral("true") : QStringLiteral("false"));
}

// "Apply To All Cameras" on the VoIP page, applied from Main Entrance:
// the switch reaches every camera; the accounts shown are Main Entrance's
// and stay its own: Side Door keeps its account, Garden gets none.
void TestOptionsFromCamera::applyToAllKeepsOtherCamerasAccounts_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("page"); // Main Entrance's, opened again
    // Ends right after the last slash, so each row adds the second account's ID itself:
    // "entrance-2" where it is edited and "entrance" where it is not.
    const QString both = QStringLiteral("reception@sip.example.com/reception entrance@sip.example.com/");
    QTest::newRow("an account edited") << "account" << "on " + both + "entrance-2";
    QTest::newRow("switched on") << "on" << "on " + both + "entrance";
    QTest::newRow("switched off") << "off" << "off New Account/";
}

void TestOptionsFromCamera::applyToAllKeepsOtherCamerasAccounts()
{
    QFETCH(QString, edit);
    QFETCH(QString, page);
    const QStringList cameras{ kGarden, kSideDoor, kEntrance };
    // For the "off" row all three cameras start with SIP telephony on, so that the single click
    // further down switches it off and each camera has something to change. In the other rows the
    // same click switches it on.
    if (edit == QLatin1String("off")) {
        for (const QString& camera : cameras) {
            QString problem;
            QVERIFY2(tq::sim::SimCameraConfig::of(camera)->applyPatch(QStringLiteral("audionotify/VOIPVOIP=on\n"),
                                                                      nullptr, &problem),
                     qPrintable(problem));
        }
    }
    openSessions(cameras);
    open(false, kEntrance, cameras);
    QTest::mouseClick(editor<QCheckBox>("toAllCheckBox"), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(editor<QCheckBox>("toAllCheckBox")->isChecked());
    showPage(TqOptionsDialog::VoipPage);
    // The accounts are edited with SIP telephony on.
    clickSipSwitch();
    if (edit == QLatin1String("account"))
        editSipId(1, QStringLiteral("entrance-2"));
    apply();
    const QString on = page.startsWith(QLatin1String("on")) ? QStringLiteral("true") : QStringLiteral("false");
    const QStringList sideDoor{ "0 sidedoor sidedoor" };
    // Side Door is checked on the window's session and on the camera, because its account could be
    // overwritten in either one. Garden, which has no account, must not be given Main Entrance's.
    QCOMPARE(sipAccounts(session(kSideDoor)), sideDoor);
    QCOMPARE(sipAccounts(*readAfresh(kSideDoor)), sideDoor);
    QCOMPARE(valueOf(*readAfresh(kSideDoor), 0xA000), on);
    QCOMPARE(sipAccounts(*readAfresh(kGarden)), QStringList());
    QCOMPARE(valueOf(*readAfresh(kGarden), 0xA000), on);
    // Reopened with a list of just this camera, since only Main Entrance's own page is of interest
    // and its accounts must match what was edited there.
    QCOMPARE(voipPageReopened(kEntrance, { kEntrance }), page);
}

// Side Door calls its hall phone and, 20 seconds later, this program,
// which the camera keeps with its own chaining and delay (1/30). An edit
// of the equipment page leaves the bell rules as they were.
void TestOptionsFromCamera::doorStationRulesNotEditedStay_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("door contact") << "door contact";
    QTest::newRow("bell count") << "bell count";
}

void TestOptionsFromCamera::doorStationRulesNotEditedStay()
{
    QFETCH(QString, edit);
    // Set before the sessions are opened, so that they find the capability and the dialog offers
    // the bell count at all.
    if (edit == QLatin1String("bell count")) {
        // An additional bell needs the bell module.
        tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(kSideDoor))
            ->setCapability(tq::sim::SimCamera::eCapVantry, true);
    }
    openSessions({ kSideDoor });
    const QString rules = QStringLiteral("Hall phone 3/20, Orvane 1/30");
    // Confirms the starting rules on the camera, so that the comparison after Apply cannot succeed
    // merely because both sides are empty.
    QCOMPARE(bellRules(readAfresh(kSideDoor)), rules);
    open(true, kSideDoor);
    showPage(TqOptionsDialog::EquipmentPage);
    if (edit == QLatin1String("door contact")) {
        auto* contact = editor<QCheckBox>("doorContactCheckBox");
        QVERIFY(contact->isChecked());
        QTest::mouseClick(contact, Qt::LeftButton, {}, QPoint(6, contact->height() / 2));
    } else {
        auto* bells = editor<QComboBox>("numBellsComboBox");
        QVERIFY(bells->isVisible());
        bells->setFocus();
        QTest::keyClick(bells, Qt::Key_Down);
        QCOMPARE(bells->currentIndex(), 1);
    }
    apply();
    const tq::SessionConfigurator::ConfigSession camera = readAfresh(kSideDoor);
    QCOMPARE(bellRules(camera), rules);
    // The rules have to survive on the camera and on the session the window keeps, as a later
    // apply would start from the latter. The branch after it makes sure the edit itself arrived,
    // so unchanged rules are not just the result of nothing being written.
    QCOMPARE(bellRules(m_config.value(kSideDoor)), rules);
    if (edit == QLatin1String("door contact"))
        QVERIFY(!tq::SessionConfigurator::getBellConfig(camera).doorSensor);
    else
        QCOMPARE(tq::SessionConfigurator::getBellConfig(camera).numberOfBells, 1L);
}

// ---- Concierge door station ------------------------------------------------------------

void TestOptionsFromCamera::conciergeCommitFollowsItsSets()
{
    // A camera name from the store is shown in rich text only escaped.
    const tq::NodePtr entry = tq::NodeDB::getDB()->beginUpdateNode(kEntrance, -1);
    // The entry is null when the node cannot be updated. The rename is finished before the
    // sessions and the dialog are opened, so they all see the new name.
    QVERIFY(entry);
    entry->setName(QStringLiteral("<b>Front</b>"));
    tq::NodeDB::getDB()->endUpdateNode(entry);
    openSessions({ kEntrance });
    open(true, kEntrance);
    // Marks the bell rules as edited without touching an editor, because this test is about the
    // order of the commits and not about their content. Holding the dispatcher next makes it
    // possible to look at the state between the two.
    m_dialog->setBellRulesDirty();
    SimDispatcher::instance()->setHolding(true);
    QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
    auto* progress = qApp->findChild<QProgressDialog*>(QStringLiteral("coreManagerProgressDialog"));
    // A parentless window is not found as a child of the application object, so the top-level
    // windows are searched as a second way.
    if (!progress) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<QProgressDialog*>(top))
                progress = found;
        }
    }
    QVERIFY(progress);
    QVERIFY2(progress->labelText().contains(QStringLiteral("&lt;b&gt;Front&lt;/b&gt;")),
             qPrintable(progress->labelText()));
    // Sets 10 and 17 are sent; the concierge data waits for their report.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("commit"), kEntrance),
             QStringList{ "sets=10,17;flag=1;notify=1" });
    QVERIFY(SimJournal::instance().entries(QStringLiteral("conciergeCommit"), kEntrance).isEmpty());
    // Lets just the one held commit of the sets through. The concierge commit may appear in the
    // journal only after that, and its own answer is still held, which is why one commit stays
    // pending.
    QVERIFY(SimDispatcher::instance()->releaseOne(kEntrance, SimDispatcher::eCommit));
    QTRY_COMPARE(SimJournal::instance().entries(QStringLiteral("conciergeCommit"), kEntrance).size(), 1);
    // The apply ends with the concierge's own report, not before.
    QTest::qWait(20);
    QCOMPARE(m_dialog->pendingCommits(), 1);
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    // Bit 0x100 stands for the bell rules marked above and is cleared only by a complete apply. In
    // the test of failing sets it has to stay.
    QVERIFY(!(m_dialog->dirtyFlags() & 0x100));
}

void TestOptionsFromCamera::failedSetsCommitNoConciergeData()
{
    openSessions({ kEntrance });
    open(true, kEntrance);
    m_dialog->setBellRulesDirty();
    // Makes the commit of the sets fail, which is the first of the two steps. It is set after the
    // dialog has been filled, so the reading is not affected.
    SimDispatcher::instance()->failNext(kEntrance, SimDispatcher::eCommit);
    orvanetest::ModalAnswerer answerer;
    QString said;
    answerer.answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        said = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    QTest::mouseClick(editor<QPushButton>("Apply"), Qt::LeftButton);
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    // The message may come a little after the last commit is counted off, so it is waited for. Its
    // text is kept by a handler of its own, since apply() would close the box unread.
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY(said.contains(QStringLiteral("door station settings")));
    orvanetest::settle();
    QVERIFY(SimJournal::instance().entries(QStringLiteral("conciergeCommit"), kEntrance).isEmpty());
    // The edit must still count as unsaved, so that the user can press Apply again after the
    // failure.
    QVERIFY(m_dialog->dirtyFlags() & 0x100);
}

// ---- Commits of their own --------------------------------------------------------------

void TestOptionsFromCamera::soundListSynchronisesOncePerApply()
{
    const QStringList cameras{ kGarden, kParking, kLobby };
    openSessions(cameras);
    // Nothing else in these tests needs sound list sessions, so they are made here, before open()
    // passes the map to the dialog.
    for (const QString& camera : cameras)
        m_sounds.insert(camera, boost::make_shared<tq::SoundListSession>(camera));
    open(false, kGarden, cameras);
    QTest::mouseClick(editor<QCheckBox>("toAllCheckBox"), Qt::LeftButton, {}, QPoint(6, 6));
    orvanetest::settle();
    // Reads that happened before the apply are counted first and subtracted, so only those caused
    // by the apply are judged.
    const int before = SimJournal::instance().entries(QStringLiteral("soundListRead"), kParking).size();
    m_dialog->setAudioFilesDirty();
    apply();
    QTRY_COMPARE(m_dialog->pendingCommits(), 0);
    // No commit is pending any more, but a second run would start by itself a little later. The
    // pause gives it time to show up in the journal, where it would make the difference 2.
    QTest::qWait(50);
    orvanetest::settle();
    // One run reads every camera once.
    QCOMPARE(SimJournal::instance().entries(QStringLiteral("soundListRead"), kParking).size() - before, 1);
}

void TestOptionsFromCamera::recordingOffCommitsTheOffTarget()
{
    openSessions({ kGarden });
    open(false, kGarden);
    showPage(TqOptionsDialog::RecordingPage);
    auto* recording = editor<QCheckBox>("recordingCheckBox");
    QVERIFY(recording->isChecked());
    QTest::mouseClick(recording, Qt::LeftButton, {}, QPoint(6, recording->height() / 2));
    apply();
    // The target has to be "OFF" in three places: the configuration session, the active storage of
    // the recording session, and one single commit in the journal. A switch that changed only the
    // property would leave the disk session on the card.
    QCOMPARE(valueOf(session(kGarden), 0x7007000), QStringLiteral("OFF"));
    QCOMPARE(m_recording.value(kGarden)->activeStorage(), QStringLiteral("OFF"));
    QCOMPARE(SimJournal::instance().entries(QStringLiteral("recordingCommit"), kGarden).size(), 1);
}

void TestOptionsFromCamera::formatButtonFormatsTheCard()
{
    openSessions({ kGarden });
    open(false, kGarden);
    showPage(TqOptionsDialog::RecordingPage);
    auto* format = editor<QPushButton>("formatPushButton2");
    QVERIFY(format->isEnabled());
    // Listens before the click, since the signal is sent while the click is being handled.
    QSignalSpy formatting(m_dialog.get(), &TqOptionsDialog::nodeFormatting);
    orvanetest::ModalAnswerer answerer;
    QString title;
    // Accepts whichever modal window appears and presses the button with the object name "Format"
    // in it. The title is recorded so that the check after the click can tell whether it was the
    // right window.
    answerer.answer([&](QWidget* modal) {
        title = modal->windowTitle();
        orvanetest::saveShot(modal, QStringLiteral("options-format.png"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Format")), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(format, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(title, QStringLiteral("SD Card Formatting"));
    QCOMPARE(formatting.size(), 1);
    QCOMPARE(formatting.first().first().toString(), QString::fromLatin1(kGarden));
    QVERIFY(m_formatting.value(kGarden)->isFormatting());
    tqgui::FormattingProgress* progress = tqgui::FormattingProgress::currentInstance();
    QVERIFY(progress);
    QVERIFY(progress->progressBar(kGarden));
    // Stops the formatting and closes its progress window here, because the window is reached
    // through a static function and cleanup() knows nothing about it.
    m_formatting.value(kGarden)->cancelFormatting();
    progress->close();
}

// Pictures of the pages filled from cameras, for looking at by eye
// (ORVANE_SHOTS names the folder).
void TestOptionsFromCamera::shots()
{
    openSessions({ kLobby, kEntrance });
    open(false, kLobby);
    for (int page : { TqOptionsDialog::AudioPage, TqOptionsDialog::LEDsPage, TqOptionsDialog::ConnectionPage,
                      TqOptionsDialog::TimePage, TqOptionsDialog::VoipPage, TqOptionsDialog::MailPage,
                      TqOptionsDialog::RecordingPage, TqOptionsDialog::AnalyticsPage }) {
        showPage(page);
        orvanetest::saveShot(m_dialog.get(), QStringLiteral("options-camera-%1.png").arg(page));
    }
    // Takes the place of the first dialog, since the door station pages belong to a dialog opened
    // with the door station switch on.
    open(true, kEntrance);
    for (int page : { TqOptionsDialog::DoorBellPage, TqOptionsDialog::EquipmentPage }) {
        showPage(page);
        orvanetest::saveShot(m_dialog.get(), QStringLiteral("options-doorstation-%1.png").arg(page));
    }
    // The only check of this test. The pictures are not compared with anything, so a change in how
    // a page looks does not make it fail.
    QVERIFY(m_dialog->isVisible());
}

// The include that follows brings in the meta-object code generated for the class above. It is
// needed because a class with Q_OBJECT is defined in a source file here and not in a header.
ORVANE_TEST_MAIN(TestOptionsFromCamera)
#include "tst_optionsfromcamera.moc"
