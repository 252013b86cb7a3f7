#include "support/TestEnvironment.h"

#include "planner/TqAlarmPlanner.h"
#include "sim/SimJournal.h"
#include "support/DoorStationSessions.h"
#include "support/FindChild.h"
#include "support/SimFixture.h"

#include "devicedriverkit/ConfigSession.h"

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

ORVANE_TEST_MAIN(TestAlarmPlanner)

#include "tst_alarmplanner.moc"
