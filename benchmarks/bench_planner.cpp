// Measures the alarm planner's GUI time on a busy plan: a simulated camera
// holds the rest of the week and 50 ranges; the planner opens for it (the
// window made, the plan read into the model and drawn on the week sheet,
// the window shown) and the user draws one more range with the mouse (the
// range created, written into the model and drawn). Each run starts with a
// new planner. Printed: the median and the slowest run of both.
//
// The program runs in a temporary home folder (its settings and the user's
// are never touched) on the offscreen platform unless another is chosen.
//
// Usage: bench_planner [runs]   (default 20)

#include "BenchmarkRun.h"
#include "sessionwindow/SessionConfigurator.h"
#include "sessionwindow/MetaTypes.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/NodeDevice.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "planner/TqAlarmPlanner.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarDialog.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <boost/make_shared.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// main expects kRanges + 1 rows after loading, for the rest of the week, and one more after
// drawing. Up to 52 ranges leave Sunday from 12:00 free for drawOneMore: the 53rd (i = 52) would
// start there, and the 57th would get day 8.
const int kRanges = 50;

QString plannerName(int number)
{
    // A time table and the config set that goes with it carry the same name. Number 0 is the rest
    // of the week, and 1 to kRanges are the single ranges.
    return QString::fromLatin1(tq::kOrvaneTimeTable) + QString::number(number);
}

// The rest of the week and 50 ranges of two hours, eight places a day,
// written to the camera; false when the camera did not take them.
bool writePlan(const tq::NodeID& camera)
{
    boost::shared_ptr<tq::ConfigSession> session(new tq::ConfigSession(camera));
    bool read = false;
    // Connected before retrieve is called, so that the completion cannot be missed. The signal
    // comes with different property sets, and only the completion marker ends the wait.
    QObject::connect(session.get(), &tq::ConfigSession::retrieved, [&read](bool, tq::EPropertySet set,
                                                                           tq::ArcStatusInfo) {
        if (set == tq::ePsRetrieveComplete)
            read = true;
    });
    session->retrieve(true);
    if (!orvanebench::runUntil([&read] { return read; }, 5000))
        return false;
    tq::TimeTables tables;
    tq::ConfigSets sets;
    tq::TimeTable week(plannerName(0));
    // QTime has no 24:00, so the last second of the day ends the range.
    week.addEntry(tq::TimeTableRange(QString(), false, { Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                                         Qt::Friday, Qt::Saturday, Qt::Sunday },
                                     { QTime(0, 0), QTime(23, 59, 59) }));
    tables << week;
    tq::ConfigSet rest(plannerName(0));
    tq::SessionConfigurator::setRecordingMode(rest, session, 69, {});
    sets << rest;
    for (int i = 0; i < kRanges; ++i) {
        // Eight ranges fill a day, starting three hours apart and lasting two, so an hour stays
        // free after each and the last ends at 23:00. For example, i = 10 gives day 2 from 06:00
        // to 08:00, and i = 49 gives day 7 from 03:00 to 05:00.
        const int day = 1 + i / 8;
        const int hour = (i % 8) * 3;
        tq::TimeTable table(plannerName(i + 1));
        table.addEntry(tq::TimeTableRange(QString(), false, { Qt::DayOfWeek(day == 7 ? 0 : day) },
                                          { QTime(hour, 0), QTime(hour + 2, 0) }));
        tables << table;
        tq::ConfigSet set(plannerName(i + 1));
        // Eight a day is an even number, so the two modes alternate within each day in the same
        // way: 76 at 0, 6, 12 and 18 o'clock, 71 at the hours between.
        tq::SessionConfigurator::setRecordingMode(set, session, i % 2 ? 71 : 76, {});
        sets << set;
    }
    session->property<tq::TimeTableProperty>(0x11004000)->setValue(tables);
    session->property<tq::ConfigSetsProperty>(0x13005000)->setValue(sets);
    bool committed = false;
    QObject::connect(session.get(), &tq::ConfigSession::committed,
                     [&committed](bool, tq::EPropertySet set, tq::ArcStatusInfo) {
                         if (set == tq::ePsRetrieveComplete)
                             committed = true;
                     });
    // Only the two property sets changed above are committed. The end of the commit is reported
    // with the same marker as the end of a retrieve.
    session->commitPropertySets({ tq::ePsTimeTables, tq::ePsConfigSets }, false, true);
    return orvanebench::runUntil([&committed] { return committed; }, 5000);
}

// Gives each run a newly read session. The wait's result is not used: after five seconds the
// session is returned as it stands, and main's row count has to show whether the plan arrived.
boost::shared_ptr<tq::INodeConfigSession> readSession(const tq::NodeID& camera)
{
    boost::shared_ptr<tq::ConfigSession> session(new tq::ConfigSession(camera));
    bool read = false;
    QObject::connect(session.get(), &tq::ConfigSession::retrieved, [&read](bool, tq::EPropertySet set,
                                                                           tq::ArcStatusInfo) {
        if (set == tq::ePsRetrieveComplete)
            read = true;
    });
    session->retrieve(true);
    orvanebench::runUntil([&read] { return read; }, 5000);
    return session;
}

// Turns a day and time into viewport coordinates. The x lies 10 scene units past the day's left
// edge; the y is the share of the day's 1440 minutes, so 12:00 is 720 / 1440, half way down the
// data area.
QPoint pointOf(tq::TqCalendarView* view, int day, const QTime& time)
{
    tq::TqCalendarWeeklyGrid* grid = view->calendarScene()->grid();
    const QRectF data = grid->dataRect();
    const QPointF scene(grid->dayToX(day, 0) + 10,
                        data.top() + data.height() * (time.msecsSinceStartOfDay() / 60000.0) / 1440);
    return view->graphicsView()->mapFromScene(scene);
}

// Here button is the one that caused the event and held are those down once it has happened: a
// press names the left button in both, a move only in held, a release only in button. sendEvent
// returns after the event is handled, so the steps of a drag stay in order.
void mouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Sunday 12:00 to 16:00 lies between the week's ranges.
void drawOneMore(tq::TqCalendarView* view)
{
    QWidget* viewport = view->graphicsView()->viewport();
    // No real pointer enters the view, so the event is sent by hand. It goes to the view itself,
    // while the mouse events go to its viewport, whose coordinates pointOf returns.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view->graphicsView(), &enter);
    const QPoint from = pointOf(view, 7, QTime(12, 0));
    const QPoint to = pointOf(view, 7, QTime(16, 0));
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The process's CPU time so far (all threads), user and system, in ms.
std::pair<double, double> cpuMs()
{
    // The figures count from the start of the process, so a caller needs the difference of two
    // calls.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return { usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3,
             usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3 };
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values:
// for 20 runs, index 10, the eleventh smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values.at(values.size() / 2);
}

double slowest(const std::vector<double>& values)
{
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the folder outlives the application and all windows.
    // setHome comes before QApplication, so that paths looked up from then on lead there.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    orvanebench::setHome(home.path());
    orvanebench::quietOffscreenMessages();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tq::registerMetaTypes();
    // atoi gives 0 for text that is no number, which becomes one run.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 20;

    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    for (const tq::NodeID& camera : network->cameraIds())
        network->camera(camera)->answerDelay = 0;
    tq::sim::SimCameraConfig::resetAll();
    tq::NodeDevice::resetAll();
    const tq::NodeID garden = QStringLiteral("cam-garden");
    tq::NodeDB::getDB()->clear();
    tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(garden));
    QTextStream out(stdout);
    if (!writePlan(garden)) {
        out << "the camera did not take the plan\n";
        return 2;
    }

    std::vector<double> openings;
    std::vector<double> drawings;
    std::vector<double> openingUser;
    std::vector<double> openingSystem;
    // A failed run still adds its times to the figures; it is only counted here and changes the
    // exit code.
    int failed = 0;
    QWidget window;
    window.show();
    for (int run = 0; run < runs; ++run) {
        tq::NodeHelper::ConfigSessionMap sessions;
        sessions.insert(garden, readSession(garden));
        // Reading the session and constructing the planner come before the clock starts, so the
        // opening time begins with openForNode.
        tq::TqAlarmPlanner planner(sessions, { garden }, &window, &window, Qt::Dialog);
        QElapsedTimer clock;
        const std::pair<double, double> cpuBefore = cpuMs();
        clock.start();
        planner.openForNode(garden);
        // Handles the events that opening has queued, such as repaints, so that they count towards
        // this time.
        QCoreApplication::processEvents();
        const std::pair<double, double> cpuAfter = cpuMs();
        openingUser.push_back(cpuAfter.first - cpuBefore.first);
        openingSystem.push_back(cpuAfter.second - cpuBefore.second);
        // Must be checked before drawing, which adds a row: 51 rows are expected here and 52
        // afterwards.
        const bool loaded = planner.calendarModel()->rowCount() == kRanges + 1
            && planner.calendarView()->graphicsView()->isEnabled();
        openings.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        drawOneMore(planner.calendarView());
        QCoreApplication::processEvents();
        drawings.push_back(clock.nsecsElapsed() / 1e6);
        if (!loaded || planner.calendarModel()->rowCount() != kRanges + 2)
            ++failed;
    }
    out << "Alarm planner over a camera with " << kRanges << " ranges, " << runs << " runs"
        << (failed ? QStringLiteral(" (%1 did not load or draw)").arg(failed) : QString()) << "\n";
    out << QStringLiteral("opening the planner: median %1 ms, slowest %2 ms\n")
               .arg(median(openings), 0, 'f', 1)
               .arg(slowest(openings), 0, 'f', 1);
    // The two medians are taken separately and may come from different runs, so their sum need not
    // be the median of the total.
    out << QStringLiteral("CPU time per opening (process): median %1 ms user, %2 ms system\n")
               .arg(median(openingUser), 0, 'f', 1)
               .arg(median(openingSystem), 0, 'f', 1);
    out << QStringLiteral("drawing one more range: median %1 ms, slowest %2 ms\n")
               .arg(median(drawings), 0, 'f', 1)
               .arg(slowest(drawings), 0, 'f', 1);
    return failed ? 2 : 0;
}
