#include "support/TestEnvironment.h"

#include "planner/TqAlarmPlanner.h"
#include "sim/SimJournal.h"
#include "support/DoorStationSessions.h"
#include "support/FindChild.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include "appblocks/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/PropertyValues.h"
#include "devicedriverkit/TimeTable.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarView.h"
#include "planner/TqCalendarWeeklyGrid.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace orvanetest::demo;

// The alarm planner's first form: a dialog that is not modal, names the
// camera, is switched by a further opening, reports its closing and never
// commits.
class TestAlarmPlanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opensSwitchesAndCloses_data();
    void opensSwitchesAndCloses();
    void ownerDeletesItWhenFinished();
    void showsThePlanReadFromTheCamera();
};

void TestAlarmPlanner::initTestCase()
{
    orvanetest::resetSimulation();
}

void TestAlarmPlanner::opensSwitchesAndCloses_data()
{
    QTest::addColumn<int>("closeKey"); // 0: the Close button
    QTest::newRow("close button") << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void TestAlarmPlanner::opensSwitchesAndCloses()
{
    QFETCH(int, closeKey);
    tq::NodeHelper::ConfigSessionMap sessions;
    sessions.insert(kGarden, orvanetest::readConfigSession(kGarden));
    sessions.insert(kLobby, orvanetest::readConfigSession(kLobby));
    tq::sim::SimJournal::instance().clear();
    QWidget window;
    window.show();
    TqAlarmPlanner planner(sessions, { kGarden, kLobby }, &window, &window, Qt::Dialog);
    QSignalSpy finished(&planner, &TqAlarmPlanner::finished);
    QSignalSpy commits(&planner, &TqAlarmPlanner::commitForNodes);
    QVERIFY(!planner.dialog());

    planner.openForNode(kGarden);
    QDialog* dialog = planner.dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Alarm Planner"));
    QVERIFY(!dialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto* label = orvanetest::child<QLabel>(dialog, "plannerCameraLabel");
    QCOMPARE(label->text(), QStringLiteral("Alarm plan of Garden"));

    // A further opening switches the same dialog to the other camera.
    planner.openForNode(kLobby);
    QCOMPARE(planner.dialog(), dialog);
    QCOMPARE(label->text(), QStringLiteral("Alarm plan of Lobby"));
    QCOMPARE(planner.node(), QString(kLobby));

    if (closeKey)
        QTest::keyClick(dialog, Qt::Key(closeKey));
    else
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(commits.count(), 0);
    QVERIFY(tq::sim::SimJournal::instance().entries("commit").isEmpty());
    QVERIFY(tq::sim::SimJournal::instance().entries("commitNode").isEmpty());
}

void TestAlarmPlanner::ownerDeletesItWhenFinished()
{
    QWidget window;
    auto* planner = new TqAlarmPlanner({}, { kGarden }, &window, &window, Qt::Dialog);
    QPointer<TqAlarmPlanner> alive(planner);
    // The owner deletes the planner straight from its finished signal.
    QObject::connect(planner, &TqAlarmPlanner::finished, &window, [planner] { delete planner; });
    planner->openForNode(kGarden);
    QPointer<QDialog> dialog = planner->dialog();
    dialog->close();
    QVERIFY(!alive);
    QVERIFY(dialog && !dialog->isVisible());
    // The dialog goes on a later turn.
    QTRY_VERIFY(!dialog);
}

// A plan written to a simulated camera (the rest of the week recording on
// events, Tuesday 08:00 to Thursday 10:00 continuously) comes back on the
// week sheet when the planner opens for the camera.
void TestAlarmPlanner::showsThePlanReadFromTheCamera()
{
    using namespace tq;
    auto writer = orvanetest::readConfigSession(kGarden);
    const QString rest = SessionConfigurator::k_complementRangeName;
    const QString range = QString::fromLatin1(kOrvaneTimeTable) + QLatin1Char('1');
    TimeTable week(rest);
    week.addEntry(TimeTableRange(QString(), false, { Qt::Monday, Qt::Sunday }, { QTime(0, 0), QTime(23, 59, 59) }));
    TimeTable mornings(range);
    mornings.addEntry(TimeTableRange(QString(), false, { Qt::Tuesday, Qt::Wednesday, Qt::Thursday },
                                     { QTime(8, 0), QTime(10, 0) }));
    ConfigSet restSet(rest);
    ConfigSet rangeSet(range);
    QVERIFY(SessionConfigurator::setRecordingMode(restSet, writer, 76, {}));
    QVERIFY(SessionConfigurator::setRecordingMode(rangeSet, writer, 71, {}));
    writer->property<TimeTableProperty>(0x11004000)->setValue({ week, mornings });
    writer->property<ConfigSetsProperty>(0x13005000)->setValue({ restSet, rangeSet });
    writer->commitPropertySets({ ePsTimeTables, ePsConfigSets }, false, true);
    orvanetest::settle();

    tq::NodeHelper::ConfigSessionMap sessions;
    sessions.insert(kGarden, orvanetest::readConfigSession(kGarden));
    QWidget window;
    TqAlarmPlanner planner(sessions, { kGarden }, &window, &window, Qt::Dialog);
    planner.openForNode(kGarden);
    QVERIFY(QTest::qWaitForWindowExposed(planner.dialog()));

    TqCalendarModel* model = planner.calendarModel();
    QCOMPARE(model->rowCount(), 2);
    TqCalendarView* view = planner.calendarView();
    TqCalendarWeeklyGrid* grid = view->calendarScene()->grid();
    QCOMPARE(grid->background(), QColor(255, 255, 0, 225));
    QList<TqCalendarTimeRangeItem*> items;
    for (QGraphicsItem* item : view->calendarScene()->items()) {
        if (item->type() == TqCalendarTimeRangeItem::Type && item != grid->candidate())
            items << static_cast<TqCalendarTimeRangeItem*>(item);
    }
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->colour(), QColor(255, 50, 50, 225));
    TqCalendarTime tuesday(eCalendarTimeWeekly);
    tuesday.weekday = 2;
    tuesday.setTime(QTime(8, 0));
    TqCalendarTime thursday(eCalendarTimeWeekly);
    thursday.weekday = 4;
    thursday.setTime(QTime(10, 0));
    QCOMPARE(items.first()->rect(), grid->rangeToRect(tuesday, thursday, 5));
    orvanetest::saveShot(planner.dialog(), QStringLiteral("planner-garden.png"));
}

ORVANE_TEST_MAIN(TestAlarmPlanner)

#include "tst_alarmplanner.moc"
