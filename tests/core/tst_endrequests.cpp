#include "actiontable/ApplActionIds.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "coreapplication/EndRequests.h"
#include "layoutengine/LayoutEditor.h"
#include "support/CamerasInUse.h"
#include "support/DiskFull.h"
#include "support/OrvaneRun.h"
#include "support/Said.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestPrograms.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"
#include "windows/TqMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QWizard>
#include <QtTest>

#include <cstdio>
#include <memory>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

// The system asks the program to end: a shutdown or a logout sends SIGTERM,
// a terminal that goes sends SIGHUP, Ctrl+C sends SIGINT, and a logout takes
// the display away. Each runs the program's end as File > Exit does, without
// its questions: the end's keys are written, a save left due is made, and
// what could still not be saved is named, in the end's box where a box can
// be shown, in the log where none can.

namespace {

// The argument that makes this program a start of its own that runs until
// it is ended, followed by what it does first (a What).
const char kRunUntilEnded[] = "--run-until-ended";

// The argument that makes this program a process of its own that watches
// the display as the program does and then writes to a connection whose
// other end went, as a repaint does once the X server ended.
const char kWriteAfterTheDisplayWent[] = "--write-after-the-display-went";

// What the start does before it says "running".
// Settings > Tool Tips on a full disk (its box answered), then room again:
// the save stays due for the end.
const char kDueWithRoom[] = "due-with-room";
// The same, the disk still full at the end.
const char kDueStillFull[] = "due-still-full";
// The same as kDueWithRoom, the box of the failed save left open: the end
// is asked while a dialog's loop runs.
const char kBoxOpen[] = "box-open";
// The same as kDueStillFull, nobody at the screen: the end's box is left
// open, as at a shutdown or a logout.
const char kNobodyAtTheEnd[] = "nobody-at-the-end";
// The same as kDueStillFull, with a camera in use, then Settings > Access
// Control... open: its dialog Change Camera Access.
const char kAccessDialog[] = "access-dialog";
// The same, new access data typed and OK pressed: its question Camera
// Access open, the dialog held on the stack behind it.
const char kAccessQuestion[] = "access-question";
// As kAccessDialog, room again before the dialog opens.
const char kAccessDialogWithRoom[] = "access-dialog-with-room";
// File > New Window with a new layout not saved.
const char kLayoutNotSaved[] = "layout-not-saved";
// Nothing: "running" is said while the camera wizard that the live view
// offers at its start (no camera in use) is open, in the midst of the start.
const char kStartWizard[] = "start-wizard";

// The camera the Access Control rows use, and the access data it has.
const char kAccessUser[] = "service";
const char kAccessPassword[] = "0ld-Secret";

bool withAccessControl(const QString& what)
{
    return what == QLatin1String(kAccessDialog) || what == QLatin1String(kAccessQuestion)
        || what == QLatin1String(kAccessDialogWithRoom);
}

bool stillFullAtTheEnd(const QString& what)
{
    return what == QLatin1String(kDueStillFull) || what == QLatin1String(kNobodyAtTheEnd)
        || what == QLatin1String(kAccessDialog) || what == QLatin1String(kAccessQuestion);
}

// A session that ends sends SIGTERM, waits a few seconds and kills: the end
// it asks for is over by then, whatever was left to tell.
const int kSessionWaitsMs = 10000;

void say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString settingsFile()
{
    return tq::ApplSettings().fileName();
}

QString toolTipsKey()
{
    return QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kToolTips);
}

QString showVideoSourcesKey()
{
    return QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kShowVideoSources);
}

// Written by the live view at its end.
QString geometryKey()
{
    return QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kGeometry);
}

// A value of the settings file as the disk holds it (read from a copy).
QVariant onDisk(const QString& key)
{
    QFile file(settingsFile());
    QTemporaryFile copy;
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return QVariant();
    const QByteArray bytes = file.readAll();
    if (copy.write(bytes) != bytes.size() || !copy.flush())
        return QVariant();
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key);
}

// Answers every box of the start in its own process as a user would (OK),
// and says each on the standard output: "box: <text>", or "question:
// <text>" for one without OK, which is closed as Escape closes it. A box
// whose text holds a part given to hold() is left open and said as "held:
// <text>".
class Boxes : public QObject
{
public:
    explicit Boxes(QObject* parent)
        : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_said)
                return;
            const QString text = box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
            m_failedSaveTold = m_failedSaveTold || text.contains(QLatin1String("was not saved"));
            for (const QString& part : qAsConst(m_holds)) {
                if (text.contains(part)) {
                    say(QStringLiteral("held: ") + text);
                    m_said = box;
                    return;
                }
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            say((ok ? QStringLiteral("box: ") : QStringLiteral("question: ")) + text);
            m_said = box;
            if (ok)
                ok->click();
            else
                box->close();
        });
        m_timer.start(20);
    }
    void hold(const QString& part) { m_holds.append(part); }
    // The box of a failed save came (and is held open, when it is held).
    bool failedSaveTold() const { return m_failedSaveTold; }

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_said;
    QStringList m_holds;
    bool m_failedSaveTold = false;
};

OrvaneWindow* liveView()
{
    for (TqMainWindow* window : TqMainWindow::sMainWindows) {
        if (auto* live = qobject_cast<OrvaneWindow*>(window))
            return live;
    }
    return nullptr;
}

// Settings > Access Control... as the user chooses it, from the program's
// own loop; "running" is said once its dialog is open or, with question,
// once new access data is typed, OK pressed and its question is open.
void openAccessControl(OrvaneWindow* live, bool question)
{
    QAction* entry = live->getAction(tq::kActionAccessControl);
    if (!entry || !entry->isEnabled()) {
        say(QStringLiteral("Access Control not offered"));
        return;
    }
    QTimer::singleShot(0, entry, &QAction::trigger);
    auto* step = new QTimer(qApp);
    QObject::connect(step, &QTimer::timeout, [step, question] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->windowTitle() == QLatin1String("Change Camera Access")) {
            if (!question) {
                step->stop();
                say(QStringLiteral("running"));
                return;
            }
            const auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (!buttons || !buttons->button(QDialogButtonBox::Ok)) {
                step->stop();
                say(QStringLiteral("no OK in Change Camera Access"));
                return;
            }
            const QStringList fields{ QStringLiteral("lineEditUsername"), QStringLiteral("lineEditPassword"),
                                      QStringLiteral("lineEditVerify") };
            const QStringList typed{ QStringLiteral("viewer"), QStringLiteral("abc12"), QStringLiteral("abc12") };
            for (int i = 0; i < fields.size(); ++i) {
                if (auto* field = modal->findChild<QLineEdit*>(fields.at(i))) {
                    field->selectAll();
                    QTest::keyClicks(field, typed.at(i));
                }
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (question && qobject_cast<QMessageBox*>(modal) && modal->windowTitle() == QLatin1String("Camera Access")) {
            step->stop();
            say(QStringLiteral("running"));
        }
    });
    step->start(20);
}

// A start of its own that does what says and then runs until it is ended;
// it says "running", and "ended <code>" at its end.
int runUntilEnded(const QString& what)
{
    QPointer<Boxes> boxes;
    std::unique_ptr<orvanetest::DiskFull> full;
    orvanetest::OrvaneRun run;
    run.timeoutMs = 600000;
    const bool inTheStart = what == QLatin1String(kStartWizard);
    run.cancelStartWizard = !inTheStart;
    // The cameras take the access data the test stored for them.
    if (withAccessControl(what))
        orvanetest::restartSimulation();
    run.prepare = [&boxes, inTheStart] {
        boxes = new Boxes(qApp);
        if (!inTheStart)
            return;
        auto* wizard = new QTimer(qApp);
        QObject::connect(wizard, &QTimer::timeout, [wizard] {
            if (!qobject_cast<QWizard*>(QApplication::activeModalWidget()))
                return;
            wizard->stop();
            say(QStringLiteral("running"));
        });
        wizard->start(20);
    };
    run.whileRunning = [&](TqApplication& app) {
        if (inTheStart)
            return;
        OrvaneWindow* live = liveView();
        if (!live) {
            say(QStringLiteral("no live view"));
            return;
        }
        if (what == QLatin1String(kLayoutNotSaved)) {
            auto* layouts = qobject_cast<TqLayoutWindow*>(app.newMainWindow());
            if (layouts && layouts->layoutEditor()) {
                layouts->layoutEditor()->newLayout(QStringLiteral("Hall"));
                if (layouts->isDirty())
                    say(QStringLiteral("running"));
            }
            return;
        }
        // Everything of the start is on disk before the disk fills.
        if (!QTest::qWaitFor([] { return tq::FailedSaves::due().isEmpty(); }, 20000)) {
            say(QStringLiteral("saves due at the start"));
            return;
        }
        const bool hold = what == QLatin1String(kBoxOpen);
        if (hold)
            boxes->hold(QStringLiteral("was not saved"));
        if (what == QLatin1String(kNobodyAtTheEnd))
            boxes->hold(QStringLiteral("could still not be saved"));
        if (withAccessControl(what))
            boxes->hold(QStringLiteral("Do you really want to change the access information"));
        full = std::make_unique<orvanetest::DiskFull>();
        live->getAction(tq::kActionToolTips)->trigger();
        if (!QTest::qWaitFor([] { return tq::FailedSaves::isDue(settingsFile()); }, 20000)) {
            say(QStringLiteral("the save did not fail"));
            return;
        }
        // Said once the box of the failed save is answered, or held open.
        auto* ready = new QTimer(qApp);
        QObject::connect(ready, &QTimer::timeout, [ready, &boxes, &full, hold, what, live] {
            if (!boxes || !boxes->failedSaveTold() || (!hold && QApplication::activeModalWidget()))
                return;
            ready->stop();
            if (!stillFullAtTheEnd(what))
                full->freeRoom();
            if (withAccessControl(what))
                openAccessControl(live, what == QLatin1String(kAccessQuestion));
            else
                say(QStringLiteral("running"));
        });
        ready->start(20);
    };
    const int code = orvanetest::runOrvane(run);
    full.reset();
    say(QStringLiteral("ended %1").arg(code));
    return code;
}

// Says "refused" when the write failed as on a broken connection; a
// process ended by the write says nothing.
int writeAfterTheDisplayWent()
{
    tq::EndRequests::watchDisplay([] {});
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return 2;
    ::close(ends[1]);
    const char byte = 0;
    const bool refused = ::write(ends[0], &byte, 1) < 0 && errno == EPIPE;
    ::close(ends[0]);
    tq::EndRequests::stop();
    say(refused ? QStringLiteral("refused") : QStringLiteral("written"));
    return 0;
}

using orvanetest::Said;

QString thisProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

class TestEndRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endRunsWhenTheSystemAsks_data();
    void endRunsWhenTheSystemAsks();
    void endRunsWhenTheDisplayIsLost_data();
    void endRunsWhenTheDisplayIsLost();
    void writeToTheLostDisplayEndsNothing();

private:
    // Starts the program in a process of its own, doing what first; false
    // when it did not come to say "running".
    bool startRunning(const QString& what, const QProcessEnvironment& environment = QProcessEnvironment());

    QProcess* m_program = nullptr;
    QProcess* m_display = nullptr;
    std::unique_ptr<Said> m_said;
};

void TestEndRequests::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    // A start without the wizard, at the live view; any free port.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
    settings.setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications, tq::kNotificationPort), 0);
}

void TestEndRequests::cleanup()
{
    m_said.reset();
    for (QProcess** process : { &m_program, &m_display }) {
        if (*process) {
            (*process)->kill();
            (*process)->waitForFinished(10000);
            delete *process;
            *process = nullptr;
        }
    }
}

bool TestEndRequests::startRunning(const QString& what, const QProcessEnvironment& environment)
{
    m_program = new QProcess;
    if (!environment.isEmpty())
        m_program->setProcessEnvironment(environment);
    m_program->start(thisProgram(), { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                                      QString::fromLatin1(kRunUntilEnded), what });
    if (!m_program->waitForStarted(10000))
        return false;
    m_said = std::make_unique<Said>(m_program);
    return m_said->until(QStringLiteral("running"));
}

void TestEndRequests::endRunsWhenTheSystemAsks_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("saved");

    QTest::newRow("SIGTERM, a save due, room again") << int(SIGTERM) << QString::fromLatin1(kDueWithRoom) << true;
    QTest::newRow("SIGHUP, a save due, room again") << int(SIGHUP) << QString::fromLatin1(kDueWithRoom) << true;
    QTest::newRow("SIGINT, a save due, room again") << int(SIGINT) << QString::fromLatin1(kDueWithRoom) << true;
    QTest::newRow("SIGTERM, the disk still full") << int(SIGTERM) << QString::fromLatin1(kDueStillFull) << false;
    QTest::newRow("SIGHUP, the disk still full") << int(SIGHUP) << QString::fromLatin1(kDueStillFull) << false;
    for (const int signal : { SIGTERM, SIGHUP, SIGINT }) {
        QTest::addRow("%s, the disk still full, nobody at the screen",
                      qPrintable(tq::EndRequests::signalName(signal)))
            << signal << QString::fromLatin1(kNobodyAtTheEnd) << false;
    }
    QTest::newRow("SIGTERM, a box open") << int(SIGTERM) << QString::fromLatin1(kBoxOpen) << true;
    QTest::newRow("SIGTERM, a layout not saved") << int(SIGTERM) << QString::fromLatin1(kLayoutNotSaved) << false;
    QTest::newRow("SIGTERM in the start's wizard") << int(SIGTERM) << QString::fromLatin1(kStartWizard) << false;
}

void TestEndRequests::endRunsWhenTheSystemAsks()
{
    QFETCH(int, signal);
    QFETCH(QString, what);
    QFETCH(bool, saved);
    const QVariant toolTipsBefore = onDisk(toolTipsKey());
    QVERIFY(!onDisk(showVideoSourcesKey()).isValid());

    QVERIFY2(startRunning(what), qPrintable(m_said ? m_said->lines().join(QLatin1Char('\n')) : QString()));
    QCOMPARE(::kill(pid_t(m_program->processId()), signal), 0);
    // Nobody at the screen answers the end's box: the program ends by
    // itself before the session's patience is over.
    QVERIFY(m_program->waitForFinished(what == QLatin1String(kNobodyAtTheEnd) ? kSessionWaitsMs : 60000));
    const QStringList lines = m_said->lines();
    const QString said = lines.join(QLatin1Char('\n'));
    const QString log = QString::fromLocal8Bit(m_program->readAllStandardError());

    // Through the program's end, and not by the signal.
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QVERIFY2(lines.contains(QStringLiteral("ended 0")), qPrintable(said));
    // The end's keys, which only the end writes (where there is room).
    if (!stillFullAtTheEnd(what))
        QCOMPARE(onDisk(showVideoSourcesKey()), QVariant(QStringLiteral("false")));
    // No question: neither the layout's nor any other.
    QVERIFY2(lines.filter(QStringLiteral("question:")).isEmpty(), qPrintable(said));
    const QStringList endBox = lines.filter(QStringLiteral("could still not be saved"));
    if (what == QLatin1String(kLayoutNotSaved)) {
        // As after Discard: the layouts file stays as it was.
        QVERIFY(!QFile::exists(TqLayoutsFile::path()));
        QVERIFY2(endBox.isEmpty(), qPrintable(said));
    } else if (what == QLatin1String(kStartWizard)) {
        // The wizard closed as by Cancel, the start went on to its end.
        QVERIFY2(endBox.isEmpty(), qPrintable(said));
    } else if (saved) {
        // The save left due was made by the end.
        QVERIFY(onDisk(toolTipsKey()).isValid());
        QVERIFY(onDisk(toolTipsKey()) != toolTipsBefore);
        QVERIFY2(endBox.isEmpty(), qPrintable(said));
    } else {
        // Named in the log and in the end's box, and not on disk; nor are
        // the end's keys.
        QCOMPARE(onDisk(toolTipsKey()), toolTipsBefore);
        QVERIFY(!onDisk(showVideoSourcesKey()).isValid());
        QVERIFY2(log.contains(QStringLiteral("could still not be saved: ") + settingsFile()), qPrintable(log));
        QCOMPARE(endBox.size(), 1);
        QVERIFY2(endBox.first().contains(QDir::toNativeSeparators(settingsFile())), qPrintable(said));
    }
}

void TestEndRequests::endRunsWhenTheDisplayIsLost_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a save due, room again") << QString::fromLatin1(kDueWithRoom);
    QTest::newRow("the disk still full") << QString::fromLatin1(kDueStillFull);
    // A dialog's loop holds the dialog, parented to the live view, on the
    // stack of the code that opened it; the question holds the dialog
    // answered before it as well.
    QTest::newRow("Change Camera Access open, the disk still full") << QString::fromLatin1(kAccessDialog);
    QTest::newRow("its question Camera Access open, the disk still full") << QString::fromLatin1(kAccessQuestion);
    QTest::newRow("Change Camera Access open, room again") << QString::fromLatin1(kAccessDialogWithRoom);
}

void TestEndRequests::endRunsWhenTheDisplayIsLost()
{
    QFETCH(QString, what);
    const bool roomAtTheEnd = !stillFullAtTheEnd(what);
    if (withAccessControl(what))
        orvanetest::useCamerasWithAccessData({ QString::fromLatin1(orvanetest::demo::kGarden) },
                                             QString::fromLatin1(kAccessUser), QString::fromLatin1(kAccessPassword));
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("no X server to take away here (Xvfb, the Debian package xvfb)");
    // A display of its own; the server says its number once it listens.
    m_display = new QProcess;
    m_display->start(server, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x800x24") });
    QVERIFY(m_display->waitForStarted(10000));
    while (!m_display->canReadLine() && m_display->waitForReadyRead(30000)) {
    }
    const QByteArray number = m_display->readLine().trimmed();
    QVERIFY2(!number.isEmpty(), "the X server did not start");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
    const QVariant toolTipsBefore = onDisk(toolTipsKey());
    QVERIFY2(startRunning(what, environment),
             qPrintable(m_said ? m_said->lines().join(QLatin1Char('\n')) : QString()));

    // The display goes, as at a logout.
    m_display->terminate();
    QVERIFY(m_display->waitForFinished(30000));
    QVERIFY(m_program->waitForFinished(60000));
    const QString said = m_said->lines().join(QLatin1Char('\n'));
    const QString log = QString::fromLocal8Bit(m_program->readAllStandardError());
    // Qt ends the process with its exit(1), not an abort; the end ran before.
    QVERIFY2(m_program->exitStatus() == QProcess::NormalExit, qPrintable(log));
    QCOMPARE(m_program->exitCode(), 1);
    QVERIFY2(log.contains(QLatin1String("the connection to the display is lost")), qPrintable(log));
    const QString notSaved = QStringLiteral("could still not be saved: ") + settingsFile();
    if (roomAtTheEnd) {
        // The end's keys, the live view's among them, and the save left due.
        QCOMPARE(onDisk(showVideoSourcesKey()), QVariant(QStringLiteral("false")));
        QVERIFY(onDisk(geometryKey()).isValid());
        QVERIFY(onDisk(toolTipsKey()).isValid());
        QVERIFY(onDisk(toolTipsKey()) != toolTipsBefore);
        QVERIFY2(!log.contains(notSaved), qPrintable(log));
    } else {
        // No box can be shown: the log names it (after the cameras' state
        // was stopped, the end's last step but one).
        QVERIFY(!onDisk(showVideoSourcesKey()).isValid());
        QCOMPARE(onDisk(toolTipsKey()), toolTipsBefore);
        QVERIFY2(log.contains(notSaved), qPrintable(log));
    }
    QVERIFY2(!said.contains(QLatin1String("question:")), qPrintable(said));
}

// The end without a display runs once Qt has read that the connection
// broke; a write to it before must not end the process first.
void TestEndRequests::writeToTheLostDisplayEndsNothing()
{
    m_program = new QProcess;
    m_program->start(thisProgram(), { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                                      QString::fromLatin1(kWriteAfterTheDisplayWent) });
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    m_said = std::make_unique<Said>(m_program);
    QCOMPARE(m_said->lines(), QStringList{ QStringLiteral("refused") });
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    // In the test's folders, which it inherits.
    if (argc > 2 && qstrcmp(argv[1], kRunUntilEnded) == 0)
        return runUntilEnded(QString::fromLatin1(argv[2]));
    if (argc > 1 && qstrcmp(argv[1], kWriteAfterTheDisplayWent) == 0)
        return writeAfterTheDisplayWent();
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestEndRequests test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_endrequests.moc"
