#include "support/TestEnvironment.h"

#include "CameraPropertyIds.h"
#include "planner/TqAlarmPlanner.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/DoorStationSessions.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/PlannerSteps.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include "appsettings/ApplSettings.h"
#include "guitools/Language.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "devicedriverkit/StepPTZSession.h"
#include "deviceproperties/TimeTable.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarDialog.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>

#include <algorithm>

using namespace orvanetest::demo;
using namespace tq;
namespace steps = orvanetest::planner;

namespace {

QString planner(int number)
{
    return QString::fromLatin1(kOrvaneTimeTable) + QString::number(number);
}

TqCalendarTime weekly(int weekday, const QTime& time)
{
    TqCalendarTime result(eCalendarTimeWeekly);
    result.weekday = quint16(weekday);
    result.setTime(time);
    return result;
}

QString serviceOf(const boost::shared_ptr<INodeConfigSession>& session)
{
    return session->property<StringOptionsProperty>(0x7005000)->value().getSelectedValue();
}

void setService(const boost::shared_ptr<INodeConfigSession>& session, const char* value)
{
    session->property<StringOptionsProperty>(0x7005000)->value().setSelectedValue(QString::fromLatin1(value));
}

// The planner's tables of a session as "name: days start-end" (days as the
// camera keeps them, Sunday 0).
QStringList plannerTables(const boost::shared_ptr<INodeConfigSession>& session)
{
    QStringList found;
    for (const TimeTable& table : session->property<TimeTableProperty>(0x11004000)->value()) {
        if (!table.name().startsWith(QLatin1String(kOrvaneTimeTable)))
            continue;
        for (const TimeTableRange& range : table.entries()) {
            QStringList days;
            for (const Qt::DayOfWeek day : range.days())
                days << QString::number(int(day));
            found << table.name() + QStringLiteral(": ") + days.join(QLatin1Char(',')) + QLatin1Char(' ')
                    + range.startTime().toString(QStringLiteral("hh:mm")) + QLatin1Char('-')
                    + range.endTime().toString(QStringLiteral("hh:mm"));
        }
    }
    return found;
}

QStringList plannerSets(const boost::shared_ptr<INodeConfigSession>& session)
{
    QStringList found;
    for (const ConfigSet& set : session->property<ConfigSetsProperty>(0x13005000)->value()) {
        if (set.name().startsWith(QLatin1String(kOrvaneTimeTable)))
            found << set.name() + QStringLiteral(" <- ") + set.timeTable();
    }
    return found;
}

// Draws a video-motion window on the planner's live picture as a user
// does: press, drag to the corner, release.
void drawWindow(NodeWidget* live, QObject* owner, const QRect& drawn)
{
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    OnScreenDisplay* display = live->onScreenDisplay();
    QCOMPARE(display->rect_controls(owner).size(), 1);
    display->rect_controls(owner).first()->userDraw(drawn);
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
}

// A planner over the given cameras' freshly read sessions, under a window
// of its own.
struct PlannerFixture
{
    explicit PlannerFixture(const NodeIDList& cameras)
    {
        for (const NodeID& id : cameras)
            sessions.insert(id, orvanetest::readConfigSession(id));
        window.show();
        planner.reset(new TqAlarmPlanner(sessions, cameras, &window, &window, Qt::Dialog));
    }

    void open(const NodeID& camera)
    {
        planner->openForNode(camera);
        QVERIFY(QTest::qWaitForWindowExposed(planner->dialog()));
    }

    TqAlarmPlannerView* view() const { return planner->calendarView(); }
    TqCalendarModel* model() const { return planner->calendarModel(); }
    QDialogButtonBox* buttons() const { return planner->dialog()->findChild<QDialogButtonBox*>("buttonBox"); }
    QPushButton* button(QDialogButtonBox::StandardButton which) const { return buttons()->button(which); }
    QCheckBox* allBox() const { return planner->dialog()->findChild<QCheckBox*>("applyToAllCheckBox"); }
    QPushButton* nextButton() const { return planner->dialog()->findChild<QPushButton*>("nextCameraPushButton"); }
    void click(QAbstractButton* target) const { QTest::mouseClick(target, Qt::LeftButton); }

    // Draws Tuesday 08:00 to Thursday 10:00 and gives it continuous
    // recording from its context menu.
    void drawRecordedRange()
    {
        steps::drawRange(view(), 2, QTime(8, 0), 4, QTime(10, 0));
        const QList<TqCalendarTimeRangeItem*> items = steps::rangeItems(view());
        QCOMPARE(items.size(), 1);
        bool chosen = false;
        steps::contextMenu(view(), items.first(), [&chosen](QMenu* menu) {
            chosen = steps::trigger(menu, { QStringLiteral("Recording"),
                                            QStringLiteral("Continuous, 2 Frames per Second") });
        });
        QVERIFY(chosen);
    }

    NodeHelper::ConfigSessionMap sessions;
    QWidget window;
    QScopedPointer<TqAlarmPlanner> planner;
};

} // namespace

// The alarm planner: a window that is not modal, for one camera at a time;
// it loads the camera's plan once the camera's tables and sets are read,
// writes the plan into the sessions on Apply and OK and reports the cameras
// to commit, walks to the next camera and ends with finished().
class TestAlarmPlanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void opensSwitchesAndCloses_data();
    void opensSwitchesAndCloses();
    void ownerDeletesItWhenFinished();
    void showsThePlanReadFromTheCamera();
    void drawnRangeIsAppliedAndReadBack();
    void waitsForTheTablesAndSets();
    void reportsOfAnotherCameraAreIgnored();
    void unsavedEditSurvivesALateRead();
    void applyToAllCameras_data();
    void applyToAllCameras();
    void nextCamera_data();
    void nextCamera();
    void videoMotionWindowsOfARange();
    void olderFirmwareWindowThroughThePicturesCoordinates();
    void olderFirmwareWindowKeepsTheOtherLensWatching_data();
    void olderFirmwareWindowKeepsTheOtherLensWatching();
    void olderFirmwareRefusesAZoomedPicture_data();
    void olderFirmwareRefusesAZoomedPicture();
    void videoMotionRefusals_data();
    void pressOnTheOtherLensSwitchesToIt();
    void pictureShowsTheLensTheCameraIsSetTo();
    void weeksPlanInTheUsersLanguage_data();
    void weeksPlanInTheUsersLanguage();
    void videoMotionRefusals();
    void oneCameraHidesNextAndAll();
    void sizeAndDivisionAreKept();
};

void TestAlarmPlanner::initTestCase()
{
}

// Every test starts from cameras without planner tables and sets.
void TestAlarmPlanner::init()
{
    orvanetest::resetSimulation();
    orvanetest::addCameraLike("cam-yard", kGarden);
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    ApplSettings settings;
    settings.remove(QLatin1String(kGroupAlarmplanner));
}

void TestAlarmPlanner::opensSwitchesAndCloses_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 the close box
    QTest::newRow("cancel") << 0;
    QTest::newRow("escape") << 1;
    QTest::newRow("close box") << 2;
}

void TestAlarmPlanner::opensSwitchesAndCloses()
{
    QFETCH(int, how);
    PlannerFixture f({ kGarden, kLobby });
    tq::sim::SimJournal::instance().clear();
    QSignalSpy finished(f.planner.data(), &TqAlarmPlanner::finished);
    QSignalSpy commits(f.planner.data(), &TqAlarmPlanner::commitForNodes);
    QVERIFY(!f.planner->dialog());

    f.open(kGarden);
    TqCalendarDialog* dialog = f.planner->dialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Alarm Planner: Garden"));
    QVERIFY(!dialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(dialog->size(), QSize(680, 550));
    QVERIFY(f.nextButton()->isVisible());
    QVERIFY(f.allBox()->isVisible());
    QVERIFY(!f.button(QDialogButtonBox::Apply)->isEnabled());
    // The week sheet above the camera's picture.
    auto* splitter = dialog->findChild<QSplitter*>("horizontalSplitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), static_cast<QWidget*>(f.view()));
    QCOMPARE(splitter->widget(1), static_cast<QWidget*>(f.planner->liveWidget()));
    QCOMPARE(f.planner->liveWidget()->getNodeID(), QString(kGarden));

    // A further opening switches the same window to the other camera; the
    // check box names every camera in the title.
    f.open(kLobby);
    QCOMPARE(f.planner->dialog(), dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Alarm Planner: Lobby"));
    QCOMPARE(f.planner->node(), QString(kLobby));
    f.click(f.allBox());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Alarm Planner: Apply to all cameras"));

    steps::drawRange(f.view(), 1, QTime(9, 0), 1, QTime(11, 0));
    QVERIFY(f.button(QDialogButtonBox::Apply)->isEnabled());
    orvanetest::LogCapture log(1);
    if (how == 0)
        f.click(f.button(QDialogButtonBox::Cancel));
    else if (how == 1)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(log.contains(QStringLiteral("TqAlarmPlanner::dialogAction() -> closed without action")), how == 0);
    // Dropped: nothing written, nothing to commit.
    QCOMPARE(commits.count(), 0);
    QVERIFY(plannerTables(f.sessions.value(kLobby)).isEmpty());
    QVERIFY(tq::sim::SimJournal::instance().entries("commit").isEmpty());
}

void TestAlarmPlanner::ownerDeletesItWhenFinished()
{
    QWidget window;
    auto* planner = new TqAlarmPlanner({}, { kGarden }, &window, &window, Qt::Dialog);
    QPointer<TqAlarmPlanner> alive(planner);
    // The owner deletes the planner straight from its finished signal.
    QObject::connect(planner, &TqAlarmPlanner::finished, &window, [planner] { delete planner; });
    orvanetest::LogCapture log(1);
    planner->openForNode(kGarden);
    // No session: an empty sheet that cannot be edited.
    QVERIFY(log.contains(QStringLiteral("TqAlarmPlanner::setupDialogForNode() -> no config session available for "
                                        "node cam-garden")));
    QVERIFY(!planner->calendarView()->graphicsView()->isEnabled());
    QPointer<TqCalendarDialog> dialog = planner->dialog();
    dialog->close();
    QVERIFY(!alive);
    QVERIFY(dialog && !dialog->isVisible());
    // The window goes on a later turn.
    QTRY_VERIFY(!dialog);
}

// A plan written to a simulated camera (the rest of the week recording on
// events, Tuesday 08:00 to Thursday 10:00 continuously) comes back on the
// week sheet when the planner opens for the camera.
void TestAlarmPlanner::showsThePlanReadFromTheCamera()
{
    auto writer = orvanetest::readConfigSession(kGarden);
    const QString rest = SessionConfigurator::k_complementRangeName;
    const QString range = planner(1);
    TimeTable week(rest);
    week.addEntry(TimeTableRange(QString(), false, { Qt::Monday, Qt::Sunday }, { QTime(0, 0), QTime(23, 59, 59) }));
    TimeTable mornings(range);
    mornings.addEntry(TimeTableRange(QString(), false, { Qt::Tuesday, Qt::Wednesday, Qt::Thursday },
                                     { QTime(8, 0), QTime(10, 0) }));
    // Two more: Monday evening without recording, the weekend noon.
    TimeTable evening(planner(2));
    evening.addEntry(TimeTableRange(QString(), false, { Qt::Monday }, { QTime(18, 0), QTime(22, 30) }));
    TimeTable weekend(planner(3));
    weekend.addEntry(TimeTableRange(QString(), false, { Qt::Saturday, Qt::Sunday }, { QTime(11, 0), QTime(15, 0) }));
    ConfigSet restSet(rest);
    ConfigSet rangeSet(range);
    ConfigSet eveningSet(planner(2));
    ConfigSet weekendSet(planner(3));
    QVERIFY(SessionConfigurator::setRecordingMode(restSet, writer, 76, {}));
    QVERIFY(SessionConfigurator::setRecordingMode(rangeSet, writer, 71, {}));
    QVERIFY(SessionConfigurator::setRecordingMode(eveningSet, writer, 69, {}));
    QVERIFY(SessionConfigurator::setRecordingMode(weekendSet, writer, 74, {}));
    writer->property<TimeTableProperty>(0x11004000)->setValue({ week, mornings, evening, weekend });
    writer->property<ConfigSetsProperty>(0x13005000)->setValue({ restSet, rangeSet, eveningSet, weekendSet });
    writer->commitPropertySets({ ePsTimeTables, ePsConfigSets }, false, true);
    orvanetest::settle();

    PlannerFixture f({ kGarden });
    f.open(kGarden);
    QCOMPARE(f.model()->rowCount(), 4);
    TqCalendarWeeklyGrid* grid = f.view()->calendarScene()->grid();
    QCOMPARE(grid->background(), QColor(255, 255, 0, 225));
    const QList<TqCalendarTimeRangeItem*> items = steps::rangeItems(f.view());
    QCOMPARE(items.size(), 3);
    const QRectF drawn = grid->rangeToRect(weekly(2, QTime(8, 0)), weekly(4, QTime(10, 0)), 5);
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&drawn](TqCalendarTimeRangeItem* item) { return item->rect() == drawn; });
    QVERIFY(found != items.end());
    QCOMPARE((*found)->colour(), QColor(255, 50, 50, 225));
    QVERIFY(f.view()->graphicsView()->isEnabled());
    orvanetest::saveShot(f.planner->dialog(), QStringLiteral("planner-garden.png"));
}

// The user's first plan on a camera without planner sets: the drawn range
// becomes table and set 1, the rest of the week (the camera's present
// settings) 0, the service is switched on; committed and read again, the
// planner shows the same range.
void TestAlarmPlanner::drawnRangeIsAppliedAndReadBack()
{
    PlannerFixture f({ kGarden });
    const auto session = f.sessions.value(kGarden);
    QVERIFY(plannerTables(session).isEmpty());
    QCOMPARE(serviceOf(session), QString::fromLatin1(kPropertyDisable));
    QSignalSpy commits(f.planner.data(), &TqAlarmPlanner::commitForNodes);
    f.open(kGarden);
    f.drawRecordedRange();
    QVERIFY(f.planner->isDirty());
    QVERIFY(f.button(QDialogButtonBox::Apply)->isEnabled());

    f.click(f.button(QDialogButtonBox::Apply));
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().first().toStringList(), QStringList{ kGarden });
    QVERIFY(!f.button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(f.planner->dialog()->isVisible());
    const QStringList tables{ planner(0) + QStringLiteral(": 1,2,3,4,5,6,0 00:00-23:59"),
                              planner(1) + QStringLiteral(": 2,3,4 08:00-10:00") };
    QCOMPARE(plannerTables(session), tables);
    const QStringList sets{ planner(0) + QStringLiteral(" <- ") + planner(0),
                            planner(1) + QStringLiteral(" <- ") + planner(1) };
    QCOMPARE(plannerSets(session), sets);
    QCOMPARE(serviceOf(session), QString::fromLatin1(kPropertyEnable));

    // What the live window does with the report, then a planner anew.
    session->commitPropertySets({ ePsTimeTables, ePsConfigSets }, false, true);
    orvanetest::settle();
    PlannerFixture again({ kGarden });
    QCOMPARE(plannerTables(again.sessions.value(kGarden)), tables);
    again.open(kGarden);
    QCOMPARE(again.model()->rowCount(), 2);
    const QList<TqCalendarTimeRangeItem*> items = steps::rangeItems(again.view());
    QCOMPARE(items.size(), 1);
    const QModelIndex row = again.view()->indexForItem(items.first());
    QCOMPARE(again.model()->data(row, TqCalendarModel::eRoleStart).value<TqCalendarTime>(), weekly(2, QTime(8, 0)));
    QCOMPARE(again.model()->data(row, TqCalendarModel::eRoleEnd).value<TqCalendarTime>(), weekly(4, QTime(10, 0)));
    QCOMPARE(again.model()->data(row, TqCalendarModel::eRoleRecording).toList().value(0).toInt(), 71);
}

// A session that has not read the camera yet: the sheet waits, disabled,
// and fills once both the tables and the sets are read.
void TestAlarmPlanner::waitsForTheTablesAndSets()
{
    NodeHelper::ConfigSessionMap sessions;
    boost::shared_ptr<ConfigSession> session(new ConfigSession(kGarden));
    sessions.insert(kGarden, session);
    QWidget window;
    TqAlarmPlanner planner(sessions, { kGarden }, &window, &window, Qt::Dialog);
    planner.openForNode(kGarden);
    QVERIFY(!planner.calendarView()->graphicsView()->isEnabled());

    session->retrievePropertySets({ ePsTimeTables }, false);
    orvanetest::settle();
    QVERIFY(!planner.calendarView()->graphicsView()->isEnabled());
    session->retrievePropertySets({ ePsConfigSets }, false);
    orvanetest::settle();
    QTRY_VERIFY(planner.calendarView()->graphicsView()->isEnabled());
    // The rest of the week is there to be set from the start.
    QCOMPARE(planner.calendarModel()->rowCount(), 1);
    QVERIFY(planner.calendarModel()->complementIndex().isValid());
}

// A session that reports for another camera (here one session entered
// under the wrong id) does not load that camera's plan as this one's.
void TestAlarmPlanner::reportsOfAnotherCameraAreIgnored()
{
    NodeHelper::ConfigSessionMap sessions;
    boost::shared_ptr<ConfigSession> lobby(new ConfigSession(kLobby));
    sessions.insert(kGarden, lobby);
    QWidget window;
    TqAlarmPlanner planner(sessions, { kGarden }, &window, &window, Qt::Dialog);
    planner.openForNode(kGarden);
    lobby->retrievePropertySets({ ePsTimeTables, ePsConfigSets }, false);
    orvanetest::settle();
    QTest::qWait(50);
    QVERIFY(!planner.calendarView()->graphicsView()->isEnabled());
    QCOMPARE(planner.calendarModel()->rowCount(), 0);
}

// Once the plan is loaded, further reads of the session (by the live view,
// the options ...) leave the user's unsaved edits alone.
void TestAlarmPlanner::unsavedEditSurvivesALateRead()
{
    PlannerFixture f({ kGarden });
    const auto session = f.sessions.value(kGarden);
    f.open(kGarden);
    steps::drawRange(f.view(), 3, QTime(6, 0), 3, QTime(7, 0));
    QCOMPARE(f.model()->rowCount(), 2);
    QVERIFY(f.planner->isDirty());

    auto* reader = dynamic_cast<ConfigSession*>(session.get());
    QVERIFY(reader);
    QSignalSpy answers(reader, &ConfigSession::retrieved);
    session->retrievePropertySets({ ePsTimeTables, ePsConfigSets }, false);
    // The camera has answered the read, every set of it, before we look.
    QTRY_VERIFY(std::any_of(answers.cbegin(), answers.cend(), [](const QList<QVariant>& answer) {
        return answer.at(1).value<EPropertySet>() == ePsRetrieveComplete && answer.at(0).toBool();
    }));
    orvanetest::settle();
    QCOMPARE(f.model()->rowCount(), 2);
    QCOMPARE(steps::rangeItems(f.view()).size(), 1);
    QVERIFY(f.planner->isDirty());
    QVERIFY(f.button(QDialogButtonBox::Apply)->isEnabled());
}

void TestAlarmPlanner::applyToAllCameras_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmed") << int(QMessageBox::Ok);
    QTest::newRow("cancelled") << int(QMessageBox::Cancel);
    QTest::newRow("Return takes the default, Cancel") << orvanetest::ModalAnswerer::kReturnKey;
}

// Three cameras in three operation modes (service off, a plan of their
// own, not recording at all) get the same plan from one Apply.
void TestAlarmPlanner::applyToAllCameras()
{
    QFETCH(int, answer);
    PlannerFixture f({ kGarden, kLobby, "cam-yard" });
    const auto garden = f.sessions.value(kGarden);
    const auto lobby = f.sessions.value(kLobby);
    const auto yard = f.sessions.value("cam-yard");
    setService(garden, kPropertyDisable);
    TimeTable old(planner(3));
    old.addEntry(TimeTableRange(QString(), false, { Qt::Friday }, { QTime(1, 0), QTime(2, 0) }));
    lobby->property<TimeTableProperty>(0x11004000)->value().append(old);
    lobby->property<ConfigSetsProperty>(0x13005000)->value().append(ConfigSet(planner(3)));
    setService(lobby, kPropertyEnable);
    QVERIFY(SessionConfigurator::setRecordingMode(yard, 69, {}));

    QSignalSpy commits(f.planner.data(), &TqAlarmPlanner::commitForNodes);
    f.open(kGarden);
    f.drawRecordedRange();
    f.click(f.allBox());
    orvanetest::ModalAnswerer answerer;
    answerer.answerWith(answer);
    f.click(f.button(QDialogButtonBox::Apply));
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.answered().first().contains(QStringLiteral("You are planning to apply this configuration to all")));

    if (answer != int(QMessageBox::Ok)) {
        QCOMPARE(commits.count(), 0);
        QVERIFY(f.button(QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(plannerTables(garden).isEmpty());
        QCOMPARE(plannerTables(lobby), QStringList{ planner(3) + QStringLiteral(": 5 01:00-02:00") });
        // OK asks again and, cancelled, keeps the window and the plan.
        QSignalSpy finished(f.planner.data(), &TqAlarmPlanner::finished);
        answerer.answerWith(QMessageBox::Cancel);
        f.click(f.button(QDialogButtonBox::Ok));
        QVERIFY(answerer.waitDone());
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.planner->isDirty());
        return;
    }
    QCOMPARE(commits.count(), 1);
    NodeIDList all{ kGarden, kLobby, "cam-yard" };
    std::sort(all.begin(), all.end());
    QCOMPARE(commits.first().first().toStringList(), all);
    const QStringList tables{ planner(0) + QStringLiteral(": 1,2,3,4,5,6,0 00:00-23:59"),
                              planner(1) + QStringLiteral(": 2,3,4 08:00-10:00") };
    for (const auto& session : { garden, lobby, yard }) {
        QCOMPARE(plannerTables(session), tables);
        QCOMPARE(plannerSets(session).size(), 2);
        QCOMPARE(serviceOf(session), QString::fromLatin1(kPropertyEnable));
    }
    QVERIFY(!f.button(QDialogButtonBox::Apply)->isEnabled());
}

void TestAlarmPlanner::nextCamera_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // to "apply them now?"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rows");   // of the plan shown after
    QTest::addColumn<bool>("written");

    QTest::newRow("no edits") << false << 0 << QStringLiteral("cam-yard") << 1 << false;
    QTest::newRow("apply") << true << int(QMessageBox::Apply) << QStringLiteral("cam-yard") << 1 << true;
    QTest::newRow("ignore") << true << int(QMessageBox::Ignore) << QStringLiteral("cam-yard") << 1 << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << QString(kGarden) << 2 << false;
    QTest::newRow("Return: cancel") << true << orvanetest::ModalAnswerer::kReturnKey << QString(kGarden) << 2
                                    << false;
}

// "Next Camera" passes cameras whose configuration service is off and asks
// what becomes of unsaved edits.
void TestAlarmPlanner::nextCamera()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(int, rows);
    QFETCH(bool, written);
    PlannerFixture f({ kGarden, kLobby, "cam-yard" });
    setService(f.sessions.value(kLobby), kPropertyDisable);
    setService(f.sessions.value("cam-yard"), kPropertyEnable);
    f.open(kGarden);
    if (edited)
        steps::drawRange(f.view(), 5, QTime(12, 0), 5, QTime(13, 0));
    orvanetest::ModalAnswerer answerer;
    if (edited)
        answerer.answerWith(answer);
    f.click(f.nextButton());
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(f.planner->node(), shown);
    QCOMPARE(f.model()->rowCount(), rows);
    QCOMPARE(f.planner->isDirty(), shown == QString(kGarden));
    QCOMPARE(plannerTables(f.sessions.value(kGarden)).size(), written ? 2 : 0);
    if (shown != QString(kGarden)) {
        // Onwards from the last camera: the first again once its plan was
        // applied (which switched its service on), else the same one again.
        const QString then = written ? QString(kGarden) : QStringLiteral("cam-yard");
        f.click(f.nextButton());
        QCOMPARE(f.planner->node(), then);
        QCOMPARE(f.planner->liveWidget()->getNodeID(), then);
    }
}

// A range selected on the sheet shows its windows on the camera's
// picture; a window drawn there becomes the range's, in the custom mode,
// and reaches the camera with the plan.
void TestAlarmPlanner::videoMotionRefusals_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("multi-view") << QString(kGarden) << "pip"
                                << "Video motion windows cannot be edited!\nPlease switch to a single view display "
                                   "mode.";
    QTest::newRow("sub-view crop") << QString(kLobby) << "crop"
                                   << "Video motion windows cannot be edited!\nPlease switch 'Image Formats and Views "
                                      "> Application Subviews' to 'All'.";
    QTest::newRow("panorama not whole") << QString(kParking) << "panorama"
                                        << "Video motion windows cannot be edited!\nPlease switch the camera display "
                                           "mode to 'Full Image'.";
    QTest::newRow("active lens multi-view")
        << QString(kLobby) << "pip"
        << "Video motion windows of right lens cannot be edited!\nPlease switch the display mode of the right lens to "
           "a single view display mode.";
}

// A picture on which the windows cannot be placed says why on the picture,
// and a press there draws nothing.
void TestAlarmPlanner::videoMotionRefusals()
{
    QFETCH(QString, camera);
    QFETCH(QString, state);
    QFETCH(QString, text);
    if (state != QLatin1String("crop")) {
        // The camera shows lens 0 as a picture in the picture, or the
        // panorama's unrolled view.
        auto* mode = dynamic_cast<StringOptionsProperty*>(
            tq::sim::SimCameraConfig::of(camera)->properties().property(0x7000004, 0));
        QVERIFY(mode);
        mode->value().setSelectedValue(state);
    }
    PlannerFixture f({ camera });
    f.open(camera);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    if (state == QLatin1String("crop"))
        live->cropSubview(0);
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    OnScreenDisplay* display = live->onScreenDisplay();
    QTRY_VERIFY2(display->texts().contains(text), qPrintable(display->texts().join(QLatin1Char('|'))));
    QVERIFY(!display->texts().contains(QStringLiteral("Draw rectangles to define custom video motion windows!")));
    const QRect pane = live->getEyeLimitRect(live->getActiveEye(f.sessions.value(camera)));
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, pane.center());
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, pane.center() + QPoint(20, 20));
    for (OnScreenControl* control : display->rect_controls(f.view()))
        QVERIFY(control->userData(OnScreenControl::eSettingCover).toBool());
}

// On a two-lens picture the covered lens is chosen with a press: the
// camera switches to it, nothing is drawn, and its windows are then drawn.
void TestAlarmPlanner::pressOnTheOtherLensSwitchesToIt()
{
    PlannerFixture f({ kLobby });
    f.open(kLobby);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    OnScreenDisplay* display = live->onScreenDisplay();
    const auto session = f.sessions.value(kLobby);
    QCOMPARE(live->getActiveEye(session), 0);
    const auto drawnWindows = [display, &f] {
        int count = 0;
        for (OnScreenControl* control : display->rect_controls(f.view()))
            count += control->userData(OnScreenControl::eSettingCover).toBool() ? 0 : 1;
        return count;
    };
    QTRY_VERIFY(display->texts().contains(QStringLiteral("Draw rectangles to define custom video motion windows!")));

    const QRect other = live->getEyeLimitRect(1);
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, other.center());
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, other.center());
    QCOMPARE(drawnWindows(), 0);
    QTRY_COMPARE(live->getActiveEye(session), 1);

    const QRect drawn(other.center() - QPoint(20, 15), QSize(40, 30));
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    QCOMPARE(drawnWindows(), 1);
}

// A two-lens camera set to one lens: the planner's picture shows that lens
// alone, as the camera streams it, so its windows are drawn on one lens.
void TestAlarmPlanner::pictureShowsTheLensTheCameraIsSetTo()
{
    auto* lens = dynamic_cast<StringOptionsProperty*>(
        tq::sim::SimCameraConfig::of(kSideDoor)->properties().property(0x7000000, 0));
    QVERIFY(lens);
    lens->value().setSelectedValue(QStringLiteral("left"));
    PlannerFixture f({ kSideDoor });
    f.open(kSideDoor);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(live->getCamera(), int(NodeWidget::eCameraLens1), 5000);
    QCOMPARE(live->getActiveEye(f.sessions.value(kSideDoor)), 1);
    // One lens image: 4:3, not two side by side.
    QTRY_COMPARE(live->frameSize().width() * 3, live->frameSize().height() * 4);
}

void TestAlarmPlanner::weeksPlanInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en_GB" << "Alarm Planner: Garden";
    QTest::newRow("de") << "de_DE" << "Alarmplaner: Garden";
}

// A week's plan with the families' pictures on its ranges, and the windows
// of the range selected on the camera's picture, in the user's language
// (pictures of both when ORVANE_SHOTS names a folder).
void TestAlarmPlanner::weeksPlanInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    tq::Language language{ QLocale(locale) };
    language << QStringLiteral("Orvane");
    {
        PlannerFixture f({ kGarden });
        f.open(kGarden);
        NodeWidget* live = f.planner->liveWidget();
        QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
        QCOMPARE(f.planner->dialog()->windowTitle(), title);
        // The rest of the week watches the whole image; the mornings draw
        // their own windows, the evenings switch video motion off.
        TqCalendarModel* model = f.model();
        QVERIFY(model->setData(model->complementIndex(), QVariantList{ 86 }, TqCalendarModel::eRoleVideoMotion));
        steps::drawRange(f.view(), 1, QTime(6, 0), 5, QTime(8, 30));
        steps::drawRange(f.view(), 2, QTime(18, 0), 3, QTime(22, 0));
        steps::drawRange(f.view(), 6, QTime(10, 0), 7, QTime(16, 0));
        QCOMPARE(model->rowCount(), 4);
        QVERIFY(model->setData(model->index(3, 1), QVariantList{ 84 }, TqCalendarModel::eRoleVideoMotion));
        QVERIFY(model->setData(model->index(4, 1), QVariantList{ 71 }, TqCalendarModel::eRoleRecording));
        const QString vm = QStringLiteral(":/planner/ico_planVideoMotion.png");
        QVERIFY(model->getIconList(model->index(2, 1)).contains(vm));
        QVERIFY(!model->getIconList(model->index(3, 1)).contains(vm));

        TqCalendarTimeRangeItem* morning = nullptr;
        for (TqCalendarTimeRangeItem* item : steps::rangeItems(f.view())) {
            if (f.view()->indexForItem(item).row() == 2)
                morning = item;
        }
        QVERIFY(morning);
        QTest::mouseClick(f.view()->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.view()->graphicsView()->mapFromScene(morning->sceneBoundingRect().center()));
        const QRect pane = live->framePane();
        const QRect drawn(pane.center() - QPoint(60, 30), QSize(90, 55));
        QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
        OnScreenDisplay* display = live->onScreenDisplay();
        QCOMPARE(display->rect_controls(f.view()).size(), 1);
        display->rect_controls(f.view()).first()->userDraw(drawn);
        QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
        QTRY_COMPARE(model->data(model->index(2, 1), TqCalendarModel::eRoleVideoMotion).toList().value(0).toInt(), 85);
        orvanetest::saveShot(f.planner->dialog(), QStringLiteral("planner-week-%1.png").arg(locale));
    }
    QLocale::setDefault(previous);
}

void TestAlarmPlanner::videoMotionWindowsOfARange()
{
    const QString hint = QStringLiteral("Draw rectangles to define custom video motion windows!");
    PlannerFixture f({ kGarden });
    f.open(kGarden);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    const QPersistentModelIndex row = f.view()->indexForItem(item);
    QVERIFY(item->isSelected());
    OnScreenDisplay* display = live->onScreenDisplay();
    QTRY_VERIFY(display->texts().contains(hint));

    const QRect pane = live->framePane();
    const QRect drawn(pane.center() - QPoint(40, 30), QSize(80, 60));
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    const QList<OnScreenControl*> controls = display->rect_controls(f.view());
    QCOMPARE(controls.size(), 1);
    controls.first()->userDraw(drawn);
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
    QTRY_COMPARE(f.model()->data(row, TqCalendarModel::eRoleVideoMotion).toList().value(0).toInt(), 85);
    const VideoMotionWindowList windows =
        f.model()->data(row, TqCalendarModel::eRoleVideoMotionWindows).toList().value(0).value<VideoMotionWindowList>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(f.planner->isDirty());
    QVERIFY(!display->texts().contains(hint));
    orvanetest::saveShot(f.planner->dialog(), QStringLiteral("planner-video-motion-window.png"));

    f.click(f.button(QDialogButtonBox::Apply));
    const auto session = f.sessions.value(kGarden);
    const ConfigSets sets = session->property<ConfigSetsProperty>(0x13005000)->value();
    const auto written = std::find_if(sets.begin(), sets.end(), [](const ConfigSet& set) { return set.name() == planner(1); });
    QVERIFY(written != sets.end());
    const auto* stored = written->property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, 0);
    QVERIFY(stored);
    QCOMPARE(stored->value(), windows);

    // Selected again after another range, the range shows its window.
    steps::drawRange(f.view(), 6, QTime(8, 0), 6, QTime(9, 0));
    QTest::mouseClick(f.view()->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.view()->graphicsView()->mapFromScene(item->sceneBoundingRect().center()));
    QTRY_COMPARE(display->rect_controls(f.view()).size(), 1);
}

// Firmware older than the lens transformation: a window drawn on the
// picture reaches the camera through the picture's coordinate system, with
// a corner on the left edge of the image stored at x 1.
void TestAlarmPlanner::olderFirmwareWindowThroughThePicturesCoordinates()
{
    PlannerFixture f({ kWarehouse });
    f.open(kWarehouse);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    const QPersistentModelIndex row = f.view()->indexForItem(item);
    OnScreenDisplay* display = live->onScreenDisplay();
    QTRY_VERIFY(display->texts().contains(QStringLiteral("Draw rectangles to define custom video motion windows!")));

    // From the left edge of the picture to its middle.
    const QRect pane = live->framePane();
    const QRect drawn(pane.left(), pane.top() + pane.height() / 4, pane.width() / 2, pane.height() / 2);
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    QCOMPARE(display->rect_controls(f.view()).size(), 1);
    display->rect_controls(f.view()).first()->userDraw(drawn);
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
    QTRY_COMPARE(f.model()->data(row, TqCalendarModel::eRoleVideoMotion).toList().value(0).toInt(), 85);
    // The controls stay as drawn.
    QCOMPARE(display->rect_controls(f.view()).size(), 1);
    orvanetest::saveShot(f.planner->dialog(), QStringLiteral("planner-older-firmware-window.png"));

    f.click(f.button(QDialogButtonBox::Apply));
    f.sessions.value(kWarehouse)->commitPropertySets({ ePsTimeTables, ePsConfigSets }, false, true);
    orvanetest::settle();
    const auto afresh = orvanetest::readConfigSession(kWarehouse);
    const ConfigSets sets = afresh->property<ConfigSetsProperty>(0x13005000)->value();
    const auto written = std::find_if(sets.begin(), sets.end(), [](const ConfigSet& set) { return set.name() == planner(1); });
    QVERIFY(written != sets.end());
    const auto* stored = written->property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, 0);
    QVERIFY(stored);
    QCOMPARE(stored->value().size(), 1);

    // The picture's pane stretched onto the camera's coordinates.
    const QSize camera = NodeHelper().getCoordSystem(kWarehouse, true).size();
    const auto toCamera = [&pane, &camera](const QPoint& point) {
        return QPointF(double(point.x() - pane.left()) * camera.width() / pane.width(),
                       double(point.y() - pane.top()) * camera.height() / pane.height());
    };
    const QRectF expected(toCamera(drawn.topLeft()), toCamera(drawn.bottomRight()));
    const QRect window = stored->value().first().corners().boundingRect();
    const double pixel = double(camera.width()) / pane.width() + 1;
    QCOMPARE(window.left(), 1);
    QVERIFY2(qAbs(window.right() - expected.right()) <= pixel && qAbs(window.top() - expected.top()) <= pixel
                 && qAbs(window.bottom() - expected.bottom()) <= pixel,
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())
                            .arg(camera.width())
                            .arg(camera.height())));
}

void TestAlarmPlanner::olderFirmwareWindowKeepsTheOtherLensWatching_data()
{
    QTest::addColumn<int>("lens");
    QTest::newRow("left lens") << 1;
    QTest::newRow("right lens") << 0;
}

// A two-lens camera on older firmware whose picture shows one lens: a
// window drawn there becomes that lens's and is shown for it again; both
// lenses watch in the custom mode (neither goes off), the other lens with
// its own (empty) list, on the camera too.
void TestAlarmPlanner::olderFirmwareWindowKeepsTheOtherLensWatching()
{
    QFETCH(int, lens);
    const int other = 1 - lens;
    sim::SimNetwork::instance()->camera(kSideDoor)->firmware = VersionNumber(3, 9, 8, 5);
    // The camera streams the one lens alone.
    auto* setting = dynamic_cast<StringOptionsProperty*>(
        sim::SimCameraConfig::of(kSideDoor)->properties().property(0x7000000));
    QVERIFY(setting);
    setting->value().setSelectedValue(lens == 0 ? QStringLiteral("right") : QStringLiteral("left"));
    PlannerFixture f({ kSideDoor });
    f.open(kSideDoor);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    if (lens == 0)
        live->switchToRightWindow();
    else
        live->switchToLeftWindow();
    QTRY_COMPARE_WITH_TIMEOUT(live->getTOEParameters(-1).subWindows().size(), 1, 10000);
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    const QPersistentModelIndex row = f.view()->indexForItem(item);
    const QVariantList before = f.model()->data(row, TqCalendarModel::eRoleVideoMotion).toList();
    QCOMPARE(before.size(), 2);
    OnScreenDisplay* display = live->onScreenDisplay();
    QTRY_VERIFY(display->texts().contains(QStringLiteral("Draw rectangles to define custom video motion windows!")));

    const QRect pane = live->framePane();
    drawWindow(live, f.view(), QRect(pane.center() - QPoint(50, 40), QSize(100, 80)));
    QCOMPARE(before, (QVariantList{ 83, 83 }));
    QTRY_COMPARE(f.model()->data(row, TqCalendarModel::eRoleVideoMotion).toList(), (QVariantList{ 85, 85 }));
    const QVariantList lists = f.model()->data(row, TqCalendarModel::eRoleVideoMotionWindows).toList();
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.at(lens).value<VideoMotionWindowList>().size(), 1);
    QVERIFY(lists.at(other).value<VideoMotionWindowList>().isEmpty());
    orvanetest::saveShot(f.planner->dialog(), QStringLiteral("planner-door-side-lens-%1.png").arg(lens));

    // Selected again after another range, the range shows its window.
    steps::drawRange(f.view(), 6, QTime(8, 0), 6, QTime(9, 0));
    QTest::mouseClick(f.view()->graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.view()->graphicsView()->mapFromScene(item->sceneBoundingRect().center()));
    QTRY_COMPARE(display->rect_controls(f.view()).size(), 1);

    f.click(f.button(QDialogButtonBox::Apply));
    f.sessions.value(kSideDoor)->commitPropertySets({ ePsTimeTables, ePsConfigSets }, false, true);
    orvanetest::settle();
    const auto afresh = orvanetest::readConfigSession(kSideDoor);
    const ConfigSets sets = afresh->property<ConfigSetsProperty>(0x13005000)->value();
    const auto written = std::find_if(sets.begin(), sets.end(), [](const ConfigSet& set) { return set.name() == planner(1); });
    QVERIFY(written != sets.end());
    const auto* stored =
        written->property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, lens);
    QVERIFY(stored);
    QCOMPARE(stored->value().size(), 1);
    const auto modeOf = [&afresh, &written](int which) {
        return int(SessionConfigurator::getVideoMotionMode(afresh, *written, which, nullptr,
                                                           SessionConfigurator::k_vmProfileName, true));
    };
    QCOMPARE(modeOf(lens), 85);
    QCOMPARE(modeOf(other), 85);
    const auto* otherList =
        written->property<VideoMotionWindowListProperty>(CameraPropertyIds::kVideoMotionWindows, other);
    QVERIFY(!otherList || otherList->value().isEmpty());
}

void TestAlarmPlanner::olderFirmwareRefusesAZoomedPicture_data()
{
    QTest::addColumn<bool>("cameraZoomed");
    QTest::newRow("zoomed in the picture") << false;
    QTest::newRow("zoomed by the camera's PTZ") << true;
}

// On older firmware a zoomed picture is not zoomed out for the planner: it
// is refused, and a press draws nothing. The camera's own PTZ zooms its
// whole picture as well as the picture's soft zoom does.
void TestAlarmPlanner::olderFirmwareRefusesAZoomedPicture()
{
    QFETCH(bool, cameraZoomed);
    PlannerFixture f({ kWarehouse });
    f.open(kWarehouse);
    NodeWidget* live = f.planner->liveWidget();
    QTRY_VERIFY_WITH_TIMEOUT(live->frameSize().isValid(), 10000);
    if (cameraZoomed)
        QVERIFY(StepPTZSession(kWarehouse).gotoPTZ(0.2, 0.1, 3));
    else
        live->zoomIn();
    TqCalendarTimeRangeItem* item = steps::drawAndSelectRange(f.view());
    QVERIFY(item);
    OnScreenDisplay* display = live->onScreenDisplay();
    const QString text = QStringLiteral("Video motion windows cannot be edited!\nPlease Zoom to Fit (Ctrl-#) before "
                                        "entering Alarm Planner\nor update your firmware to a version greater than "
                                        "4.0.7.9.");
    QTRY_VERIFY2(display->texts().contains(text), qPrintable(display->texts().join(QLatin1Char('|'))));
    QVERIFY(live->pannedTiltedOrZoomed());
    QVERIFY(!display->progress());
    const QPoint inside = live->framePane().center();
    QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, inside + QPoint(20, 20));
    QVERIFY(display->rect_controls(f.view()).isEmpty());
}

void TestAlarmPlanner::oneCameraHidesNextAndAll()
{
    PlannerFixture f({ kGarden });
    f.open(kGarden);
    QVERIFY(!f.nextButton()->isVisible());
    QVERIFY(!f.allBox()->isVisible());
}

void TestAlarmPlanner::sizeAndDivisionAreKept()
{
    {
        PlannerFixture f({ kGarden });
        f.open(kGarden);
        f.planner->dialog()->resize(820, 640);
        auto* splitter = f.planner->dialog()->findChild<QSplitter*>("horizontalSplitter");
        splitter->setSizes({ 400, 150 });
        QApplication::processEvents();
        f.planner.reset();
        QTest::qWait(0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupAlarmplanner));
    QVERIFY(settings.contains(QLatin1String(kGeometry)));
    const QStringList stored = settings.value(QLatin1String(kAlarmplannerSplitterLayout)).toStringList();
    settings.endGroup();
    QCOMPARE(stored.size(), 2);

    PlannerFixture f({ kGarden });
    f.open(kGarden);
    QCOMPARE(f.planner->dialog()->size(), QSize(820, 640));
    auto* splitter = f.planner->dialog()->findChild<QSplitter*>("horizontalSplitter");
    QCOMPARE(QString::number(splitter->sizes().value(0)), stored.value(0));
}

ORVANE_TEST_MAIN(TestAlarmPlanner)

#include "tst_alarmplanner.moc"
