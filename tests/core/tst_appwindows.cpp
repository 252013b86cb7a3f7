/*
 * Starts the whole program again and again inside a test process and checks which windows and
 * dialogs it opens, what they show, and what is left in the settings and layouts files. A typical
 * test prepares stored settings with normalStart(), hands callbacks to an OrvaneRun, and lets
 * runOrvane() run the program until app.exit(). Values seen while it runs are carried out in
 * locals and compared afterwards, because a failed check inside a callback returns from the
 * callback only. State passes between runs through the files on disk, which init() erases before a
 * test begins.
 */
#include "appsettings/ApplSettings.h"
#include "actiontable/ApplActionIds.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "core/TqBehaviourPage.h"
#include "core/TqIntercomPage.h"
#include "core/TqPreferencesDialog.h"
#include "core/TqWindowPlacement.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NodeListWidget.h"
#include "guitools/UserManager.h"
#include "support/DiskMoments.h"
#include "support/FakeProcessStarter.h"
#include "os/ProcessStarter.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/OrvaneRun.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"
#include "support/WindowStacking.h"
#include "setuphub/TqConfigDialog.h"
#include "planner/TqCalendarTime.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqClipWindow.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"

#include "BuildConfig.h"
#include "appsettings/ClipManager.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "windows/TqScrollArea.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>

#include <memory>

namespace {

// Call this before runOrvane(), as the start goes by what is stored here. The level decides which
// window opens: with 0 the tests find an OrvaneWindow, the live view, while 1 and above give
// layout windows.
void normalStart(int level)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), level);
}

// The Behaviour page's "show alarm" and the Intercom page's mode as a
// settings file's bytes hold them.
QString behaviourAndIntercom(const QByteArray& ini)
{
    // Declared before the QSettings object, so it is destroyed after it: the temporary file is
    // removed only when nothing reads it any more.
    QTemporaryFile file;
    // QSettings opens the file by its name, so the bytes must have left this object's buffer
    // first; without flush() it could read an empty file. A failure gives a text of its own, which
    // cannot be taken for a stored pair.
    if (!file.open() || file.write(ini) != ini.size() || !file.flush())
        return QStringLiteral("(unreadable)");
    // The result joins both values with a bar, for example "true|false". A key that is not in the
    // file gives an empty half, so a file with neither key gives just "|".
    QSettings settings(file.fileName(), QSettings::IniFormat);
    const QString behaviour = TqBehaviourPage::defaults().group();
    const QString intercom = TqIntercomPage::defaults().group();
    return settings.value(behaviour + QLatin1Char('/') + QLatin1String(tq::kShowAlarm)).toString() + QLatin1Char('|')
        + settings.value(intercom + QLatin1Char('/') + QLatin1String(tq::kHandsFreeMode)).toString();
}

// The names come in the order of sMainWindows. A caller that expects several windows sorts the
// result first, or it would depend on the order of opening. It has to be called while the program
// runs, since the windows are gone afterwards.
QStringList openWindowNames()
{
    QStringList names;
    for (TqMainWindow* window : TqMainWindow::sMainWindows)
        names.append(window->windowName());
    return names;
}

} // namespace

// Qt Test runs the private slots one by one and calls init() before each test, and before each row
// of a test that has a table. A slot ending in _data fills the table for the slot of the same name
// without that ending.
class TestAppWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedLayoutWindowsOpenAtHigherLevels();
    void storedWindowsOpenedAreBoundedAndAllKept();
    void malformedLayoutsFileGivesOneEmptyWindow_data();
    void malformedLayoutsFileGivesOneEmptyWindow();
    void unopenableLayoutsFileIsAnError();
    void namedLayoutWindowOpensOnce();
    void newWindowPlacedBesideCameraList();
    void newWindowTakesANameNoWindowHas();
    void windowsOpenWithinTheScreen_data();
    void windowsOpenWithinTheScreen();
    void firstWindowTakesTheSizeOfItsLayout();
    void aboutBoxShowsTheVersion();
    void clipArgumentsOpenAsClips();
    void clipFolderArgumentPlays();
    void clipDialogsStartWhereTheClipsAre_data();
    void clipDialogsStartWhereTheClipsAre();
    void userNamesFollowTheLanguage();
    void preferencesAdmissionAndSingleDialog();
    void preferencesIntercomPage_data();
    void preferencesIntercomPage();
    void preferencesPagesAreStoredAsOne();
    void pairingTool();
    void easyLevelOpensLiveViewAndEndsWithIt();
    void normalStartWarnsOfNoMissingSlot_data();
    void normalStartWarnsOfNoMissingSlot();
    void alarmListOpensOnceAndStaysInFront();
    void liveViewFollowsTheLanguage_data();
    void liveViewFollowsTheLanguage();
    void languageChosenBackLooksAsAFreshStart();
    void configurationCentreOpensOnce();
};

// The two folders bear the organization name set in runTestProgram(). Erasing them takes away the
// settings and layouts of the test before, so each test and each table row begins as on a first
// start and must store what it needs itself.
void TestAppWindows::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    orvanetest::enableDebugLog();
    tq::NodeDB::setScanSpread(30);
}

// Two runs with an edit of the layouts file between them. The first saves three windows, the one
// opened at the start and two new ones; the second entry is then marked hidden, so the next start
// has to open the other two by name.
void TestAppWindows::storedLayoutWindowsOpenAtHigherLevels()
{
    normalStart(2);
    // First start: no layouts file yet, so one empty window opens; three
    // windows are saved.
    orvanetest::LogCapture log(1);
    // The log capture above must exist before the run, as the lines looked for are written while
    // the program starts.
    orvanetest::OrvaneRun first;
    int windowsAtStart = -1;
    QStringList saved;
    first.whileRunning = [&](TqApplication& app) {
        // Taken before the new windows are made: 1 here and two calls of newMainWindow() give the
        // 3 names expected in saved.
        windowsAtStart = TqMainWindow::sMainWindows.size();
        app.newMainWindow();
        app.newMainWindow();
        for (TqMainWindow* window : TqMainWindow::sMainWindows) {
            QVERIFY(window->save());
            saved.append(window->windowName());
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QCOMPARE(windowsAtStart, 1);
    QCOMPARE(saved.size(), 3);
    // No file yet is no fault: nothing at the error level.
    QVERIFY(log.lines().contains(QStringLiteral("[D] TqApplication::openMainWindows: no tlc file yet")));
    for (const QString& line : log.lines())
        QVERIFY2(!line.startsWith(QStringLiteral("[E]")), qPrintable(line));

    // The second entry is marked hidden.
    QDomDocument document = TqLayoutsFile::newDocument();
    QCOMPARE(TqLayoutsFile::read(TqLayoutsFile::path(), document, true, nullptr, nullptr, nullptr), TqLayoutsFile::eRead);
    QDomElement second = document.documentElement().firstChildElement(QLatin1String(TqLayoutsFile::kLayoutsTag))
                             .nextSiblingElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
    second.setAttribute(QLatin1String(tq::kVisibility), QLatin1String(tq::kHidden));
    // The hidden name is read from the file and not taken as saved[1], so the test does not rely
    // on the entries standing in the order in which the windows were saved.
    const QString hidden = second.attribute(QStringLiteral("name"));
    // Written between the runs, when no program is running that could save its own windows over
    // the change.
    QVERIFY(TqLayoutsFile::write(TqLayoutsFile::path(), document, nullptr));

    orvanetest::OrvaneRun next;
    QStringList names;
    next.whileRunning = [&names](TqApplication& app) {
        names = openWindowNames();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(next), 0);
    QStringList expected = saved;
    expected.removeAll(hidden);
    // Both lists are sorted because the order in which stored windows open is not part of what is
    // checked.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(names, expected);
}

void TestAppWindows::storedWindowsOpenedAreBoundedAndAllKept()
{
    normalStart(2);
    // A layouts file with more windows to open than the program opens, and
    // a hidden one first, which does not count.
    QDomDocument document = TqLayoutsFile::newDocument();
    QDomElement root = document.createElement(QLatin1String(TqLayoutsFile::kRootTag));
    document.appendChild(root);
    QStringList stored;
    QStringList opened;
    // Makes kMaxOpenedWindows + 4 entries. If the bound were 20, there would be 24: number 000 is
    // hidden, 001 to 020 are expected to open, and 021 to 023 are too many.
    for (int i = 0; i <= TqLayoutsFile::kMaxOpenedWindows + 3; ++i) {
        QDomElement entry = document.createElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
        // Three digits with leading zeros make the order of the texts that of the numbers: "Stored
        // 002" sorts before "Stored 010", while "Stored 2" would sort after "Stored 10". The lists
        // stored and opened are thus built in sorted order already. This holds for numbers up to
        // 999.
        const QString name = QStringLiteral("Stored %1").arg(i, 3, 10, QLatin1Char('0'));
        entry.setAttribute(QStringLiteral("name"), name);
        entry.setAttribute(QLatin1String(tq::kVisibility), QLatin1String(i == 0 ? tq::kHidden : tq::kNormal));
        root.appendChild(entry);
        stored << name;
        if (i > 0 && i <= TqLayoutsFile::kMaxOpenedWindows)
            opened << name;
    }
    QVERIFY(TqLayoutsFile::write(TqLayoutsFile::path(), document, nullptr));

    orvanetest::LogCapture log(2);
    orvanetest::OrvaneRun run;
    QStringList names;
    run.whileRunning = [&names](TqApplication& app) {
        names = openWindowNames();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    std::sort(names.begin(), names.end());
    // An exact match covers both rules at once: the hidden entry does not open, and it does not
    // use up a place either, or the last expected name would be missing.
    QCOMPARE(names, opened);
    // One line for all the skipped windows is wanted, not one for each of the three.
    int skippedLines = 0;
    for (const QString& line : log.lines())
        skippedLines += line.contains(QStringLiteral("stay in the file")) ? 1 : 0;
    QCOMPARE(skippedLines, 1);

    // The windows not opened are still in the file after the program ended.
    QDomDocument after = TqLayoutsFile::newDocument();
    // Read only after the run has ended, so that anything the program writes to the file at its
    // end is seen here too.
    QCOMPARE(TqLayoutsFile::read(TqLayoutsFile::path(), after, true, nullptr, nullptr, nullptr), TqLayoutsFile::eRead);
    QStringList kept;
    for (QDomElement entry = after.documentElement().firstChildElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
         !entry.isNull(); entry = entry.nextSiblingElement(QLatin1String(TqLayoutsFile::kLayoutsTag)))
        kept << entry.attribute(QStringLiteral("name"));
    // Compared with the full list: the hidden entry, the opened ones and the three beyond the
    // bound must all be there, with none added or doubled.
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, stored);
}

// Each row is the full content of a layouts file that the start has to refuse. The rows differ in
// what is wrong with it, while the test expects the same outcome of them all.
void TestAppWindows::malformedLayoutsFileGivesOneEmptyWindow_data()
{
    QTest::addColumn<QByteArray>("text");
    // None of the elements is closed, as when writing stopped half way.
    QTest::newRow("cut off") << QByteArray("<!DOCTYPE tqhub-layout>\n<tqhub-layout>\n<layouts name=\"x\">\n");
    // Nested deep enough to exhaust the stack of a recursive parser.
    QByteArray deep("<!DOCTYPE tqhub-layout>\n<tqhub-layout>\n<layouts name=\"x\">\n");
    // The opening and closing tags balance, so it is not a missing tag that makes this row special
    // but its depth. The nested part alone takes 30000 x 8 + 30000 x 9 = 510000 bytes.
    deep += QByteArray("<window>").repeated(30000) + QByteArray("</window>").repeated(30000);
    deep += "\n</layouts>\n</tqhub-layout>\n";
    QTest::newRow("30000 elements deep") << deep;
    // Damaged beyond recognition: bytes of every value.
    QByteArray noise;
    // A fixed start value gives the same bytes in each run, so a failure can be repeated. The
    // first step wraps around 32 bits to 3554416254.
    quint32 state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after few steps;
        // the lowest one merely alternates. The first byte is 3554416254 >> 24 = 211. Zero bytes
        // are appended like others, as QByteArray keeps its length apart from the content.
        noise.append(char(state >> 24));
    }
    QTest::newRow("random bytes") << noise;
}

// A layouts file the start refuses is set aside beside it, as it was, and
// named in one warning with its copy; one new window opens, and File >
// Save writes a new file that the next start opens.
void TestAppWindows::malformedLayoutsFileGivesOneEmptyWindow()
{
    QFETCH(QByteArray, text);
    normalStart(1);
    const QString path = TqLayoutsFile::path();
    const QString aside = path + QStringLiteral(".damaged");
    // init() has erased the folder, and QFile::open() creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing writes out what is still buffered, so the start reads the whole text.
    file.close();

    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    int windows = -1;
    // The answerer is a child of qApp and is deleted with it, and the QPointer then turns null
    // instead of dangling. It is made in prepare, where there is a qApp to own it and the box
    // shown during the start can still be answered.
    QPointer<orvanetest::ModalAnswerer> answerer;
    QStringList told;
    QString saved;
    run.prepare = [&answerer] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->pressButton(QMessageBox::Ok);
    };
    run.whileRunning = [&](TqApplication& app) {
        windows = TqMainWindow::sMainWindows.size();
        // Boxes nobody planned for are added to the answered ones, so a second warning makes the
        // size 2 and fails the check below.
        told = answerer->answered() + answerer->unexpected();
        if (windows == 1) {
            // Level 1 opens a layout window; the cast is needed to reach it as one and to change
            // something in its editor.
            auto* window = qobject_cast<TqLayoutWindow*>(TqMainWindow::sMainWindows.first());
            QVERIFY(window);
            // A change to keep: a new layout.
            window->layoutEditor()->newLayout(QStringLiteral("Hall"));
            // Goes through the action of the menu and not through save(), so that it is also
            // checked that the change has made File > Save available.
            QAction* save = window->getAction(tq::kActionSave);
            QVERIFY(save && save->isEnabled());
            save->trigger();
            saved = window->windowName();
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(windows, 1);
    // The user is told once, with the file and where its copy is.
    QCOMPARE(told.size(), 1);
    // The message is expected to show paths as the platform writes them, hence
    // toNativeSeparators() on both the file and its copy.
    QVERIFY2(told.first().contains(QStringLiteral("The layouts file %1 was refused")
                                       .arg(QDir::toNativeSeparators(path))),
             qPrintable(told.first()));
    QVERIFY2(told.first().contains(QStringLiteral("set aside as %1").arg(QDir::toNativeSeparators(aside))),
             qPrintable(told.first()));
    QFile copy(aside);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), text); // kept as it was
    // The mask covers the permission bits of the group and of others, so the copy must be closed
    // to both. Mode 0600 reads as 0x6600 and gives 0 under the mask; mode 0644 reads as 0x6644 and
    // would leave 0x0044.
    QCOMPARE(copy.permissions() & 0x0077, QFileDevice::Permissions());
    bool logged = false;
    bool setAside = false;
    // The flags are only ever raised, so the two lines may come in either order and among others.
    // The first must name the place of the error by line and column, the second the copy by its
    // bare file name.
    for (const QString& line : log.lines()) {
        logged = logged
            || (line.startsWith(QStringLiteral("[E] TqApplication::openMainWindows ")) && line.contains(" line ")
                && line.contains(" column "));
        setAside = setAside
            || (line.startsWith(QStringLiteral("[E] TqLayoutsFile::setAside - the layouts file "))
                && line.contains(QStringLiteral("set aside as Orvane.tlc.damaged")));
    }
    QVERIFY(logged);
    QVERIFY(setAside);

    // Saved into a new file, which the next start opens without a word.
    QDomDocument document = TqLayoutsFile::newDocument();
    QCOMPARE(TqLayoutsFile::read(path, document, true, nullptr, nullptr, nullptr), TqLayoutsFile::eRead);
    // Exactly one name: nothing of the refused content, such as its entry "x", has found its way
    // into the new file.
    QCOMPARE(TqLayoutsFile::windowNames(document), QStringList{ saved });
    orvanetest::OrvaneRun next;
    QStringList names;
    // This run needs an answerer of its own under its own qApp. It is given no button to press,
    // since no box is expected.
    next.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    next.whileRunning = [&](TqApplication& app) {
        names = openWindowNames();
        told = answerer->answered() + answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(next), 0);
    QCOMPARE(names, QStringList{ saved });
    QCOMPARE(told, QStringList());
    // The first readAll() left the position at the end of the file. Without going back, the second
    // one would return nothing and the comparison would fail.
    QVERIFY(copy.seek(0));
    QCOMPARE(copy.readAll(), text);
}

// Something other than a file in the layouts file's place (here a folder)
// is an error, unlike a file that does not exist yet; it is set aside as a
// damaged file is.
void TestAppWindows::unopenableLayoutsFileIsAnError()
{
    normalStart(1);
    // mkpath() with the full path of the file makes a folder of that very name, together with the
    // folders above it.
    QVERIFY(QDir().mkpath(TqLayoutsFile::path()));
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    int windows = -1;
    QPointer<orvanetest::ModalAnswerer> answerer;
    QStringList told;
    run.prepare = [&answerer] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->pressButton(QMessageBox::Ok);
    };
    run.whileRunning = [&](TqApplication& app) {
        windows = TqMainWindow::sMainWindows.size();
        told = answerer->answered() + answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(windows, 1);
    QVERIFY(log.lines().contains(QStringLiteral("[E] TqApplication::openMainWindows: can't open tlc file! it is a folder")));
    QCOMPARE(told.size(), 1);
    // The folder has been moved and not copied: it now stands under the new name, and the old path
    // is free. As nothing is saved in this run, the last check also shows that the end of the
    // program puts no new file there.
    QVERIFY(QFileInfo(TqLayoutsFile::path() + QStringLiteral(".damaged")).isDir());
    QVERIFY(!QFileInfo::exists(TqLayoutsFile::path()));
}

// Follows openMainWindow() through four states within a single run: no layouts file, an entry
// whose window is closed, an entry whose window is open, and a file that cannot be parsed. Only
// the second may add a window. Each count is a difference in the size of sMainWindows around the
// call.
void TestAppWindows::namedLayoutWindowOpensOnce()
{
    normalStart(1);
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    int openedWithoutFile = -1;
    QStringList openedByName;
    int openedAgain = -1;
    int openedFromBrokenFile = -1;
    run.whileRunning = [&](TqApplication& app) {
        // No layouts file yet: nothing opens.
        const int atStart = TqMainWindow::sMainWindows.size();
        app.openMainWindow(QStringLiteral("Hall"));
        openedWithoutFile = TqMainWindow::sMainWindows.size() - atStart;

        // An entry "Hall" in the file, its window closed: it opens by name,
        // and a second call reloads the open window.
        TqMainWindow* hall = TqMainWindow::sMainWindows.first();
        // The window gets its name from this path: "/layouts/Hall.tlc" makes it "Hall", which is
        // the name its entry is then looked up by.
        hall->setFileName(QStringLiteral("/layouts/Hall.tlc"));
        QVERIFY(hall->save());
        // The deleted window leaves sMainWindows, and it was the only one. The list after the next
        // call therefore holds just the window opened by name.
        delete hall;
        app.openMainWindow(QStringLiteral("Hall"));
        openedByName = openWindowNames();
        app.openMainWindow(QStringLiteral("Hall"));
        openedAgain = TqMainWindow::sMainWindows.size() - openedByName.size();

        // The file is replaced while the program runs. The parse error expected in the log shows
        // that openMainWindow() reads the file anew at the call, even though "Hall" is still open.
        QFile file(TqLayoutsFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<tqhub-layout><layouts name=\"Hall\">");
        file.close();
        const int beforeBroken = TqMainWindow::sMainWindows.size();
        app.openMainWindow(QStringLiteral("Hall"));
        openedFromBrokenFile = TqMainWindow::sMainWindows.size() - beforeBroken;
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(openedWithoutFile, 0);
    QVERIFY(log.lines().contains(QStringLiteral("[D] TqApplication::openMainWindow: no ini file yet")));
    // A file that does not exist yet may be reported at the debug level only, not as an error.
    QVERIFY(!log.lines().contains(QStringLiteral("[E] TqApplication::openMainWindow: can't open ini file!")));
    QCOMPARE(openedByName, QStringList{ "Hall" });
    QCOMPARE(openedAgain, 0);
    QCOMPARE(openedFromBrokenFile, 0);
    bool logged = false;
    for (const QString& line : log.lines()) {
        logged = logged
            || (line.startsWith(QStringLiteral("[E] TqApplication::openMainWindow ")) && line.contains(" line ")
                && line.contains(" column "));
    }
    QVERIFY(logged);
}

// File > New Window names the window after the program and a
// number that no window has, neither one open nor one of the layouts file
// (shown or hidden): saving the new window leaves the other windows'
// entries as they were.
void TestAppWindows::newWindowTakesANameNoWindowHas()
{
    normalStart(2);
    // The name the next new window would take, and a saved window.
    QString probe;
    orvanetest::OrvaneRun first;
    first.whileRunning = [&](TqApplication& app) {
        // value(0) gives null when no window is open, where first() would not be allowed; probe
        // then stays empty and the check of its beginning fails.
        if (TqMainWindow* window = TqMainWindow::sMainWindows.value(0)) {
            QVERIFY(window->save());
            probe = static_cast<TqMainWindow*>(app.newMainWindow())->windowName();
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    const QString program = QCoreApplication::applicationName() + QLatin1Char(' ');
    QVERIFY2(probe.startsWith(program), qPrintable(probe));
    // If the probe window was called "Orvane 2", the text after "Orvane " is 2 and next becomes 3.
    // The file is then given "Orvane 3" as a shown window and "Orvane 4" as a hidden one, the
    // names a plain count would reach next.
    const int next = probe.mid(program.size()).toInt() + 1;

    // The file's windows bear the next two names: one opens at the start,
    // the other is hidden.
    QDomDocument document = TqLayoutsFile::newDocument();
    QCOMPARE(TqLayoutsFile::read(TqLayoutsFile::path(), document, false, nullptr, nullptr, nullptr),
             TqLayoutsFile::eRead);
    QDomElement shown = document.documentElement().firstChildElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
    shown.setAttribute(QStringLiteral("name"), program + QString::number(next));
    // cloneNode() copies the entry with all its children, and the copy belongs to no parent until
    // it is appended. The two entries thus differ in name and visibility only.
    QDomElement hidden = shown.cloneNode().toElement();
    hidden.setAttribute(QStringLiteral("name"), program + QString::number(next + 1));
    hidden.setAttribute(QLatin1String(tq::kVisibility), QLatin1String(tq::kHidden));
    document.documentElement().appendChild(hidden);
    QVERIFY(TqLayoutsFile::write(TqLayoutsFile::path(), document, nullptr));
    // The text of the document as written, kept to be compared byte for byte after the second run.
    const QByteArray entries = document.toByteArray();

    QStringList openAtStart;
    QString created;
    bool saved = false;
    orvanetest::OrvaneRun second;
    second.whileRunning = [&](TqApplication& app) {
        openAtStart = openWindowNames();
        TqMainWindow* window = TqMainWindow::sMainWindows.value(0);
        if (window) {
            const int before = TqMainWindow::sMainWindows.size();
            // File > New Window.
            window->getAction(tq::kActionNewWindow)->trigger();
            // Waits for the list to grow, because the window need not be there as soon as
            // trigger() returns. After five seconds without one, created stays empty and the
            // checks below fail.
            if (QTest::qWaitFor([before] { return TqMainWindow::sMainWindows.size() > before; }, 5000)) {
                // A new window is appended to the list, so the last one is the one just made.
                TqMainWindow* made = TqMainWindow::sMainWindows.last();
                created = made->windowName();
                saved = made->save();
            }
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(openAtStart, QStringList{ program + QString::number(next) });
    QVERIFY(created.startsWith(program));
    QVERIFY2(created != program + QString::number(next) && created != program + QString::number(next + 1),
             qPrintable(created));
    QVERIFY(saved);
    // The other windows' entries are there as they were, the new one after them.
    QDomDocument after = TqLayoutsFile::newDocument();
    QCOMPARE(TqLayoutsFile::read(TqLayoutsFile::path(), after, false, nullptr, nullptr, nullptr), TqLayoutsFile::eRead);
    QDomElement root = after.documentElement();
    QCOMPARE(TqLayoutsFile::windowNames(after),
             (QStringList{ program + QString::number(next), program + QString::number(next + 1), created }));
    // The names compared above prove that the last entry is the new one. With it removed, the rest
    // must equal the stored text. QDom nodes share their data, so removing a child through root
    // changes the document after as well.
    root.removeChild(root.lastChildElement(QLatin1String(TqLayoutsFile::kLayoutsTag)));
    QCOMPARE(after.toByteArray(), entries);
}

// The new window should stand 10 pixels to the right of the camera list, at the same height. With
// the list at (40, 50) and 300 wide, that is x = 40 + 300 + 10 = 350 and y = 50, unless the screen
// is too narrow for it.
void TestAppWindows::newWindowPlacedBesideCameraList()
{
    normalStart(1);
    orvanetest::OrvaneRun run;
    QPoint beside;
    QPoint expected;
    run.whileRunning = [&](TqApplication& app) {
        // Only the new window may be open for the placement rule.
        for (TqMainWindow* window : TqMainWindow::sMainWindows)
            delete window;
        app.showNodesWidget();
        QWidget* list = app.camerasWindow();
        // Moved before the new window is made, as its place is worked out from where the list
        // stands at that moment.
        list->move(40, 50);
        expected = QPoint(list->pos().x() + list->width() + 10, list->pos().y());
        QWidget* window = app.newMainWindow();
        beside = window->pos();
        // Beside it as far as the screen lets it: never past the right edge.
        const QRect available = window->screen()->availableGeometry();
        // right() is the last column inside the area, so 1 is added to get its edge. On a screen
        // 800 wide starting at 0 this is 799 + 1 = 800; a window 500 wide with its frame may begin
        // at 300 at most, and an expected 350 becomes 300.
        expected.setX(qMin(expected.x(), available.right() + 1 - window->frameGeometry().width()));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(beside, expected);
}

// An empty rectangle is not valid, which tells the test to write no layouts file. The text in the
// first column chooses the window to be looked at.
void TestAppWindows::windowsOpenWithinTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("stored"); // the stored geometry of a layout window

    // The offscreen screen is 800 x 600.
    QTest::newRow("stored partly below and right of the screen") << "layout" << QRect(600, 450, 400, 300);
    // No position can make this one fit, so it must become smaller. The test leaves out its check
    // of the size for this row.
    QTest::newRow("stored larger than the screen") << "layout" << QRect(100, 100, 1600, 1000);
    QTest::newRow("stored left of and above the screen") << "layout" << QRect(-300, -200, 400, 300);
    QTest::newRow("new window beside a camera list at the right edge") << "new" << QRect();
    QTest::newRow("alarm list") << "alarms" << QRect();
}

// Checks that a window, frame included, lies inside the usable area of its screen, whether its
// place comes from the file or is chosen by the program. A window that fits by its size must also
// have kept that size.
void TestAppWindows::windowsOpenWithinTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QRect, stored);

    normalStart(1);
    if (stored.isValid()) {
        QDomDocument document = TqLayoutsFile::newDocument();
        QDomElement root = document.createElement(QLatin1String(TqLayoutsFile::kRootTag));
        document.appendChild(root);
        QDomElement entry = document.createElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
        entry.setAttribute(QStringLiteral("name"), QStringLiteral("Stored"));
        root.appendChild(entry);
        // The stored geometry is an element "window" below the entry, with a child "pos" for x and
        // y and a child "size" for w and h.
        QDomElement geometry = document.createElement(QStringLiteral("window"));
        QDomElement position = document.createElement(QStringLiteral("pos"));
        position.setAttribute(QStringLiteral("x"), stored.x());
        position.setAttribute(QStringLiteral("y"), stored.y());
        QDomElement size = document.createElement(QStringLiteral("size"));
        size.setAttribute(QStringLiteral("w"), stored.width());
        size.setAttribute(QStringLiteral("h"), stored.height());
        geometry.appendChild(position);
        geometry.appendChild(size);
        entry.appendChild(geometry);
        QVERIFY(TqLayoutsFile::write(TqLayoutsFile::path(), document, nullptr));
    }

    orvanetest::OrvaneRun run;
    QRect placed;
    QSize size;
    QRect available;
    run.whileRunning = [&](TqApplication& app) {
        // For the "layout" rows this is the window opened from the file at the start; the other
        // rows replace it below.
        QWidget* shown = TqMainWindow::sMainWindows.value(0);
        if (window == "new") {
            app.showNodesWidget();
            // With its left edge at 500 on a screen 800 wide, the list leaves fewer than 300
            // pixels beside it, so a wider window cannot simply be put to its right.
            app.camerasWindow()->move(500, 300);
            shown = app.newMainWindow();
        } else if (window == "alarms") {
            app.showAlarmListBrowser();
            shown = QApplication::topLevelWidgets().last();
            // The list is found by the name of its class in the meta object, so its type need not
            // be known here.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("tqgui::AlarmListBrowser"))
                    shown = widget;
            }
        }
        // The place is judged with the frame, since that is what the user sees on the screen. The
        // size is taken without it, as the stored width and height are compared with size().
        placed = shown->frameGeometry();
        size = shown->size();
        available = shown->screen()->availableGeometry();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(placed.x()).arg(placed.y())
                                                        .arg(placed.width()).arg(placed.height())));
    // Applies to the two rows of 400 x 300. The one of 1600 x 1000 is larger than the screen and
    // had to be cut.
    if (stored.isValid() && stored.width() <= available.width() && stored.height() <= available.height())
        QCOMPARE(size, stored.size()); // moved, not cut
}

// Run one saves a window with a known layout, run two opens it from an entry without geometry. The
// window then has no stored size to follow and must be made to fit the layout: the viewport is as
// high as the layout, at least as wide, and needs no scroll bars.
void TestAppWindows::firstWindowTakesTheSizeOfItsLayout()
{
    // A saved layout of two cameras side by side, 640 x 240 together; then
    // the window's stored geometry is taken out of the file.
    normalStart(1);
    orvanetest::OrvaneRun first;
    first.whileRunning = [&](TqApplication& app) {
        TqMainWindow* window = TqMainWindow::sMainWindows.value(0);
        tq::LayoutEditor* editor = window->layoutEditor();
        editor->newLayout(QStringLiteral("Yard"));
        // The first camera covers x from 0 to 319 and the second from 320 to 639, both 240 high,
        // which gives the 640 x 240 that the viewer is asked for later.
        editor->addNodeElement(QStringLiteral("cam-garden"))->setSizeRect(QRect(0, 0, 320, 240));
        editor->addNodeElement(QStringLiteral("cam-lobby"))->setSizeRect(QRect(320, 0, 320, 240));
        QVERIFY(window->save());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QDomDocument document = TqLayoutsFile::newDocument();
    QCOMPARE(TqLayoutsFile::read(TqLayoutsFile::path(), document, true, nullptr, nullptr, nullptr), TqLayoutsFile::eRead);
    QDomElement entry = document.documentElement().firstChildElement(QLatin1String(TqLayoutsFile::kLayoutsTag));
    // Makes sure there is a stored geometry to remove. Without it the second run would prove
    // nothing about an entry that has lost its own.
    QVERIFY(!entry.firstChildElement(QStringLiteral("window")).isNull());
    entry.removeChild(entry.firstChildElement(QStringLiteral("window")));
    QVERIFY(TqLayoutsFile::write(TqLayoutsFile::path(), document, nullptr));

    orvanetest::OrvaneRun second;
    QSize viewport;
    QSize layout;
    QSize window;
    // Starts as true, the failing value, so the last check can only pass if the callback has
    // really looked at the scroll bars.
    bool scrollBars = true;
    second.whileRunning = [&](TqApplication& app) {
        TqMainWindow* shown = TqMainWindow::sMainWindows.value(0);
        window = shown->size();
        viewport = shown->scrollArea()->viewport()->size();
        layout = shown->layoutViewer()->sizeHint(QString(), false);
        scrollBars = shown->scrollArea()->horizontalScrollBar()->isVisible()
            || shown->scrollArea()->verticalScrollBar()->isVisible();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(layout, QSize(640, 240));
    QVERIFY2(window != QSize(800, 480), "the window keeps the size of its form");
    QCOMPARE(viewport.height(), layout.height());
    QVERIFY(viewport.width() >= layout.width());
    QVERIFY(!scrollBars);
}

// Opens the box by its menu action and compares its text with the numbers of the build, then looks
// for the same version in the debug log that init() has switched on.
void TestAppWindows::aboutBoxShowsTheVersion()
{
    normalStart(1);
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    QStringList answered;
    run.whileRunning = [&](TqApplication& app) {
        // Set up before the action is triggered, because a modal box can keep trigger() from
        // returning until it is closed. The function returns false for a widget that is not a
        // message box and true once it has dealt with the box.
        answerer->answer(
            [&answered](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box)
                    return false;
                // Text and picture are taken before accept(), while the box is still open. A
                // picture is saved only when ORVANE_SHOTS names a folder.
                answered.append(box->text());
                const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
                if (!shots.isEmpty())
                    box->grab().save(shots + QStringLiteral("/about-box.png"));
                box->accept();
                return true;
            },
            QStringLiteral("About Orvane"));
        TqMainWindow::sMainWindows.value(0)->getAction(tq::kActionAbout)->trigger();
        answerer->waitDone();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(ORVANE_VERSION_MAJOR)
                                .arg(ORVANE_VERSION_MINOR)
                                .arg(ORVANE_VERSION_PATCH)
                                .arg(ORVANE_VERSION_BUILD);
    QCOMPARE(answered.size(), 1);
    QVERIFY2(answered.first().contains(QStringLiteral("Version ") + version), qPrintable(answered.first()));
    QVERIFY(orvanetest::debugLogLines().filter(QStringLiteral("Version: ") + version).size() >= 1);
}

// The users are named in the catalogs' language: at start in the stored
// language, and again after each change of language.
void TestAppWindows::clipDialogsStartWhereTheClipsAre_data()
{
    // The action is carried as a plain int through the table and cast back to EApplAction where it
    // is triggered.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("recent"); // below the test's root; empty: none
    QTest::addColumn<bool>("demonstrationClips");
    QTest::addColumn<QString>("expected"); // "demo", "home" or below the root

    QTest::newRow("first time: the demonstration clips") << int(tq::kActionOpenClip) << "" << true << "demo";
    QTest::newRow("first time, folder dialog: the demonstration clips")
        << int(tq::kActionOpenClipFolder) << "" << true << "demo";
    QTest::newRow("first time, no demonstration clips: home") << int(tq::kActionOpenClip) << "" << false << "home";
    QTest::newRow("the last clip's folder") << int(tq::kActionOpenClip) << "clips/door.tvc" << true << "clips";
    // This clip is not written by the test, but its folder is made for each row. The dialog is
    // expected to fall back to the folder although the file is missing.
    QTest::newRow("the last clip gone: its folder") << int(tq::kActionOpenClip) << "clips/gone.tvc" << true << "clips";
    QTest::newRow("the last clip folder") << int(tq::kActionOpenClipFolder) << "clips" << true << "clips";
}

// File > Open starts where the user's clips are, never in the folder the
// program was started from.
void TestAppWindows::clipDialogsStartWhereTheClipsAre()
{
    QFETCH(int, action);
    QFETCH(QString, recent);
    QFETCH(bool, demonstrationClips);
    QFETCH(QString, expected);
    normalStart(0);
    const QString root = orvanetest::TestEnvironment::current()->root();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/clips")));
    orvanetest::TestEnvironment::current()->writeFile(QStringLiteral("clips/door.tvc"), QByteArrayLiteral("TVC"));
    if (demonstrationClips)
        QVERIFY(QDir().mkpath(TqApplication::demonstrationClipsFolder()));
    if (!recent.isEmpty()) {
        // The inner scope ends the settings object, and with it the writing of the value, before
        // the program is started.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.setValue(tq::kRecentClipPath, root + QLatin1Char('/') + recent);
    }
    // A precondition of the "home" row: if the process had been started in the home folder, a
    // dialog that opened in the current folder would look right as well.
    QVERIFY(QDir::currentPath() != QDir::homePath());

    orvanetest::OrvaneRun run;
    QString shown;
    run.whileRunning = [&](TqApplication& app) {
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        QVERIFY(window);
        orvanetest::ModalAnswerer answerer;
        // Answers whichever dialog the action opens, provided it is a QFileDialog. The folder is
        // read first, and reject() then closes the dialog without opening a clip.
        answerer.answer([&shown](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            shown = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        });
        window->getAction(EApplAction(action))->trigger();
        QVERIFY(answerer.waitDone());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Turns the word from the table into a folder: "demo" and "home" stand for the two fixed
    // places, and other texts are taken as a path below the root, so "clips" becomes the root
    // followed by "/clips".
    const QString folder = expected == QLatin1String("demo")   ? TqApplication::demonstrationClipsFolder()
                           : expected == QLatin1String("home") ? QDir::homePath()
                                                               : root + QLatin1Char('/') + expected;
    // absolutePath() is applied to both sides, so a different way of writing the same folder does
    // not count as a difference.
    QCOMPARE(shown, QDir(folder).absolutePath());
}

// French is stored before the start and seen in the list for the automatic login; German is chosen
// while the program runs and seen in the user list itself. Both ways of setting a language thus
// have to reach the names.
void TestAppWindows::userNamesFollowTheLanguage()
{
    normalStart(1);
    tq::ApplSettings settings;
    settings.setValue(QStringList({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kLanguage }).join('/'), "fr_FR");
    orvanetest::OrvaneRun run;
    QStringList automaticLogin;
    QStringList german;
    run.whileRunning = [&](TqApplication& app) {
        app.showPreferences(EPreferencesPage(0));
        auto* list = app.preferencesDialog()->findChild<QComboBox*>(QStringLiteral("loginComboBox"));
        // A combo box that is not found leaves the list empty, and the checks for the French names
        // then fail without a null pointer being used.
        for (int row = 0; list && row < list->count(); ++row)
            automaticLogin.append(list->itemText(row));
        // The dialog is closed before the language changes, so the German names are read from the
        // user manager alone and not from an open page.
        app.preferencesDialog()->reject();
        app.localeDirty(QStringLiteral("de_DE"));
        for (const tq::UserInfo& user : app.users()->getUserInfos())
            german.append(user.applUsername);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(automaticLogin.contains(QStringLiteral("Administrateur")), qPrintable(automaticLogin.join(", ")));
    QVERIFY2(automaticLogin.contains(QStringLiteral("Invit\u00e9")), qPrintable(automaticLogin.join(", ")));
    QVERIFY2(german.contains(QStringLiteral("Gast")), qPrintable(german.join(", ")));
}

// Four arguments, of which two are accepted: the clip, although its content is no playable
// recording, and the empty folder. The text file and the path that does not exist are each refused
// with a line in the log and open no window.
void TestAppWindows::clipArgumentsOpenAsClips()
{
    normalStart(1);
    const orvanetest::TestEnvironment* environment = orvanetest::TestEnvironment::current();
    const QString clip = environment->writeFile(QStringLiteral("door.tvc"), QByteArrayLiteral("TVC"));
    const QString folder = environment->root() + QStringLiteral("/clips");
    QVERIFY(QDir().mkpath(folder));
    const QString other = environment->writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("notes"));
    const QString missing = environment->root() + QStringLiteral("/gone.tvc");

    orvanetest::LogCapture log(2);
    orvanetest::OrvaneRun run;
    run.arguments = QStringList{ clip, other, folder, missing };
    // Neither the damaged clip nor the empty folder plays: each window says
    // so in a box.
    QPointer<orvanetest::ModalAnswerer> answerer;
    run.prepare = [&answerer] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        // One press for each of the two boxes. waitDone() in the callback then waits for both, so
        // the list of answers is complete when it is read.
        answerer->pressButton(QMessageBox::Ok);
        answerer->pressButton(QMessageBox::Ok);
    };
    QList<QPair<QString, tq::ENodeType>> opened;
    QStringList windows;
    QStringList told;
    run.whileRunning = [&](TqApplication& app) {
        QCoreApplication::processEvents();
        QVERIFY(answerer && answerer->waitDone());
        told = answerer->answered();
        opened = tq::ClipManager::recentClips();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<tq::TqClipWindow*>(widget))
                windows.append(window->getClipPath());
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Qt promises no order for topLevelWidgets(), so the paths are sorted. Below the same root,
    // "clips" comes before "door.tvc", which is the order expected.
    windows.sort();
    QCOMPARE(windows, (QStringList{ folder, clip }));
    QCOMPARE(told.size(), 2);
    for (const QString& box : told)
        QVERIFY2(box.contains(QStringLiteral(" cannot be played: ")), qPrintable(box));
    QStringList paths;
    for (const auto& entry : opened)
        paths.append(entry.first);
    // This list is not sorted, because its order matters: the clip opened last stands first. The
    // arguments name the clip before the folder, so the folder leads.
    QCOMPARE(paths, (QStringList{ folder, clip }));
    const QStringList refused = log.messages(2).filter(QStringLiteral("not a clip file or folder, ignored: "));
    // The refusals come in the order of the arguments, first the file that is no clip and then the
    // missing one. Each line ends with the path it is about.
    QCOMPARE(refused.size(), 2);
    QVERIFY(refused.at(0).endsWith(other));
    QVERIFY(refused.at(1).endsWith(missing));
}

// Passes a folder on the command line and waits for the first picture. The blank in its name shows
// that the argument is kept whole; one clip lies in a folder below it and has its suffix in
// capitals.
void TestAppWindows::clipFolderArgumentPlays()
{
    normalStart(1);
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/door clips");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/morning")));
    QVERIFY(orvanetest::writeClip(folder + QStringLiteral("/a.tvc"), QStringLiteral("Door"), QSize(64, 48),
                                  { 1700000000000, 1700000000100 }));
    QVERIFY(orvanetest::writeClip(folder + QStringLiteral("/morning/b.TVC"), QStringLiteral("Door"), QSize(64, 48),
                                  { 1700000100000 }));

    orvanetest::OrvaneRun run;
    run.arguments = QStringList{ folder };
    QPointer<orvanetest::ModalAnswerer> answerer;
    run.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    QStringList windows;
    QSize frameSize;
    QStringList boxes;
    run.whileRunning = [&](TqApplication& app) {
        // Stays null until a clip window is found. The wait looks again until the window exists
        // and its picture has a size, or until ten seconds are over; the checks after the run then
        // tell the two apart.
        tq::TqClipWindow* window = nullptr;
        (void)QTest::qWaitFor([&window] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* clipWindow = qobject_cast<tq::TqClipWindow*>(widget))
                    window = clipWindow;
            }
            return window && window->videoElement()->frameSize().isValid();
        }, 10000);
        if (window) {
            windows.append(window->getClipPath());
            frameSize = window->videoElement()->frameSize();
        }
        // No button was given to the answerer, so a box saying that something cannot be played
        // would be listed as unexpected.
        if (answerer)
            boxes = answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(windows, QStringList{ folder });
    QCOMPARE(frameSize, QSize(64, 48));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("; ")));
    // value(0) gives a default pair if nothing was recorded, where at(0) would not be allowed. The
    // entry must be marked as a folder, not as a single clip.
    QCOMPARE(tq::ClipManager::recentClips().value(0).second, tq::eNodeTypeClipFolder);
}

// Asks for the dialog three times and expects one object throughout, then asks as a Guest and
// expects a refusal instead of a dialog.
void TestAppWindows::preferencesAdmissionAndSingleDialog()
{
    normalStart(1);
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    int dialogs = 0;
    int row = -1;
    QStringList refused;
    run.whileRunning = [&](TqApplication& app) {
        app.showPreferences(EPreferencesPage(2));
        TqPreferencesDialog* first = app.preferencesDialog();
        app.showPreferences(EPreferencesPage(2));
        // Compares the pointers: 1 means that the second call has found the open dialog again, 2
        // that there was none or that another one was made.
        dialogs = first && app.preferencesDialog() == first ? 1 : 2;
        row = first->findChild<QListWidget*>(QStringLiteral("prefsListView"))->currentRow();
        app.showPreferences();
        // A call without a page must leave the chosen one alone. If the row has moved, -2 is
        // stored, which no list returns, so the check for 2 fails.
        row = app.preferencesDialog()->findChild<QListWidget*>(QStringLiteral("prefsListView"))->currentRow() == row
            ? row
            : -2;

        // A Guest may not open the preferences.
        app.preferencesDialog()->reject();
        app.users()->setUserID(tq::eGuest);
        answerer->pressButton(QMessageBox::Ok, QStringLiteral("Preferences"));
        app.showPreferences(EPreferencesPage(1));
        refused = answerer->answered();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(dialogs, 1);
    QCOMPARE(row, 2);
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first().contains(QStringLiteral("You are not <b>authenticated</b> for this operation!")));
}

// The Intercom page is there when a camera in use has an intercom, as the
// live-view window knows it; without that window a door station stands for
// it.
void TestAppWindows::preferencesIntercomPage_data()
{
    // The level decides which window opens, and the used cameras decide whether an intercom is
    // known.
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<bool>("intercomPage");
    QTest::newRow("live view, intercom that is no door station")
        << 0 << QStringList{ "cam-garden", "cam-lobby" } << true;
    QTest::newRow("live view, door station") << 0 << QStringList{ "door-side" } << true;
    QTest::newRow("live view, no intercom") << 0 << QStringList{ "cam-garden", "cam-parking" } << false;
    // The same two cameras as in the first row, but the expected result turns from true to false:
    // without the live view only a door station counts, and neither of them is one.
    QTest::newRow("layout window, no door station") << 1 << QStringList{ "cam-garden", "cam-lobby" } << false;
    QTest::newRow("layout window, door station") << 1 << QStringList{ "cam-garden", "door-side" } << true;
}

void TestAppWindows::preferencesIntercomPage()
{
    QFETCH(int, level);
    QFETCH(QStringList, used);
    QFETCH(bool, intercomPage);
    normalStart(level);
    orvanetest::OrvaneRun run;
    int pages = -1;
    run.whileRunning = [&](TqApplication& app) {
        // Set before the dialog is opened, as its pages are chosen by the cameras in use at that
        // time.
        app.usedNodesView()->setNodeIdList(used);
        app.showPreferences(ePreferencesUnchanged);
        if (TqPreferencesDialog* dialog = app.preferencesDialog())
            pages = dialog->findChild<QListWidget*>(QStringLiteral("prefsListView"))->count();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Three pages are there in both cases and the Intercom page is the fourth. If no dialog
    // opened, pages is still -1 and fits neither.
    QCOMPARE(pages, intercomPage ? 4 : 3);
}

// Preferences' OK with two pages changed (Behaviour and Intercom) stores
// both in one write: every moment at which the program could have been
// killed holds both pages as before or both as after, and a start from it
// keeps that.
void TestAppWindows::preferencesPagesAreStoredAsOne()
{
    normalStart(0);
    // Held by pointer because the recording must begin inside the callback, once the dialog is
    // open, and yet be read after the run.
    std::unique_ptr<orvanetest::DiskMoments> moments;
    QString ini;
    bool accepted = false;
    orvanetest::OrvaneRun run;
    run.whileRunning = [&](TqApplication& app) {
        // "cam-lobby" brings in the Intercom page at this level, without which there would be only
        // one of the two pages to change.
        app.usedNodesView()->setNodeIdList({ "cam-garden", "cam-lobby" });
        app.showPreferences(ePreferencesUnchanged);
        TqPreferencesDialog* dialog = app.preferencesDialog();
        auto* list = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("prefsListView")) : nullptr;
        auto* showAlarm = dialog ? dialog->findChild<QCheckBox*>(QStringLiteral("showAlarmCheckBox")) : nullptr;
        auto* handsFree = dialog ? dialog->findChild<QRadioButton*>(QStringLiteral("handsfreeRadioButton")) : nullptr;
        auto* headset = dialog ? dialog->findChild<QRadioButton*>(QStringLiteral("headsetRadioButton")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (list && showAlarm && handsFree && headset && buttons) {
            moments = std::make_unique<orvanetest::DiskMoments>();
            // The moments know files by their path below the recorded folder, so the name of the
            // settings file is converted once and used for each of them.
            ini = moments->relative(tq::ApplSettings().fileName());
            // Walks through the pages as a user would, so that a control is on the visible page
            // when it gets its key. Which page holds which control is found by asking the page,
            // not by a fixed row number.
            for (int row = 0; row < list->count(); ++row) {
                list->setCurrentRow(row);
                QWidget* page = dialog->findChild<QStackedWidget*>()->currentWidget();
                // Space flips the check box whatever its state. Pressing the radio button that is
                // already chosen would change nothing, so of the two the one not chosen gets the
                // key.
                if (page->isAncestorOf(showAlarm))
                    QTest::keyClick(showAlarm, Qt::Key_Space);
                else if (page->isAncestorOf(handsFree))
                    QTest::keyClick(handsFree->isChecked() ? headset : handsFree, Qt::Key_Space);
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            accepted = !dialog->isVisible();
            // Stopped before the program is ended, so that what is written at the end does not mix
            // with what OK has written.
            moments->stop();
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Also guards the pointer: when a control is missing, moments stays null and accepted stays
    // false, so the test ends here before it is used.
    QVERIFY(accepted);
    QVERIFY(moments->count() > 0);
    const QString before = behaviourAndIntercom(moments->before().file(ini));
    const QString after = behaviourAndIntercom(moments->at(moments->count() - 1).file(ini));
    // Both halves must differ between the start and the end. If one of them stayed the same, a
    // file with only one page stored could pass for one of the two allowed states.
    QCOMPARE(before.section('|', 0, 0) == after.section('|', 0, 0), false);
    QCOMPARE(before.section('|', 1, 1) == after.section('|', 1, 1), false);
    // Only the two whole states are allowed. If "true|false" were to become "false|true", then
    // "false|false" or "true|true" would be a half-stored state and fail, as would an unreadable
    // file.
    for (int i = 0; i < moments->count(); ++i) {
        const QString stored = behaviourAndIntercom(moments->at(i).file(ini));
        QVERIFY2(stored == before || stored == after,
                 qPrintable(QStringLiteral("moment %1 (%2 written): %3").arg(i).arg(moments->at(i).written, stored)));
    }
    for (int i = 0; i < moments->count(); ++i) {
        // Puts the disk back to that moment and starts the program on it. The file is read again
        // after the run, so a start that repairs or rewrites the settings must also end with one
        // of the two whole states.
        orvanetest::DiskMoments::restore(moments->at(i));
        orvanetest::OrvaneRun again;
        again.whileRunning = [](TqApplication& app) { app.exit(); };
        QCOMPARE(orvanetest::runOrvane(again), 0);
        QFile file(tq::ApplSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString stored = behaviourAndIntercom(file.readAll());
        QVERIFY2(stored == before || stored == after, qPrintable(QStringLiteral("start from moment %1: %2").arg(i).arg(stored)));
    }
}

// Two calls in one run: without the tool a box names the missing path, and with it the program is
// started with the language as argument. The fake starter records the start, so no real process is
// launched.
void TestAppWindows::pairingTool()
{
    normalStart(1);
    const QString appDir = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/appdir");
    QDir().mkpath(appDir);
    // Points the program at a folder of the test, where the tool can be missing at first and then
    // appear.
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(appDir));
    const QString tool = TqApplication::pairingToolPath();
    QCOMPARE(tool, appDir + QStringLiteral("/Tq2wirePairingTool"));
    tq::FakeProcessStarter fake;
    // setInstance() returns the starter in use until now. It has to be put back, because the fake
    // lives only as long as this function.
    tq::ProcessStarter* previous = tq::ProcessStarter::setInstance(&fake);

    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    QStringList missing;
    run.whileRunning = [&](TqApplication& app) {
        answerer->pressButton(QMessageBox::Ok, QStringLiteral("Tq2wire+ Pairing Tool not found"));
        app.startTq2WireConfigTool();
        missing = answerer->answered();
        QFile tool(TqApplication::pairingToolPath());
        // An empty file is enough, since the fake starter never executes it. It is made between
        // the two calls so that only the second finds it.
        tool.open(QIODevice::WriteOnly);
        tool.close();
        app.setLanguage(QStringLiteral("de_DE"));
        app.startTq2WireConfigTool();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Put back before the checks below, so that a failure of one of them does not leave the fake
    // or the variable in place for the next test.
    tq::ProcessStarter::setInstance(previous);
    qunsetenv("ORVANE_APPLICATION_DIR");

    QCOMPARE(missing.size(), 1);
    QVERIFY(missing.first().contains(tool));
    // One start in total, so the call without the tool has started nothing.
    QCOMPARE(fake.starts().size(), 1);
    QCOMPARE(fake.starts().first().program, tool);
    // Only the language part is handed over: "de_DE" becomes "local=de".
    QCOMPARE(fake.starts().first().arguments, QStringList{ "local=de" });
}

// At this level the program lives as long as its only window. The callback does not call exit(),
// so runOrvane() returns only if deleting the window ends the program, and the log must show that
// the cleanup was still carried out.
void TestAppWindows::easyLevelOpensLiveViewAndEndsWithIt()
{
    normalStart(0);
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    QString windowName;
    run.whileRunning = [&windowName](TqApplication&) {
        QCOMPARE(TqMainWindow::sMainWindows.size(), 1);
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.first());
        QVERIFY(window && window->isVisible());
        windowName = window->objectName();
        // Destroying the live-view window ends the program (no exit() call).
        delete window;
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(windowName, QStringLiteral("Orvane"));
    QVERIFY(log.lines().contains(QStringLiteral("[D] TqApplication::cleanup done!")));
    QVERIFY(TqMainWindow::sMainWindows.isEmpty());
}

// The application's File > Save and Customize Toolbar are the layout
// windows' to answer: no start, at any level, warns of their slots.
void TestAppWindows::normalStartWarnsOfNoMissingSlot_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("live view") << 0;
    QTest::newRow("layout window") << 1;
    QTest::newRow("expert") << 3;
}

void TestAppWindows::normalStartWarnsOfNoMissingSlot()
{
    QFETCH(int, level);
    normalStart(level);
    orvanetest::LogCapture log(2);
    orvanetest::OrvaneRun run;
    run.whileRunning = [](TqApplication& app) { app.exit(); };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    // Compared with an empty list and not by its size, so that a failure shows a line that should
    // not be there.
    QCOMPARE(log.lines().filter(QStringLiteral("no slot")), QStringList());
}

// The Alarm List asked for twice is one window, brought to the front the
// second time; the live view brought to the front (as an alarm does) keeps
// it in front of itself.
void TestAppWindows::alarmListOpensOnceAndStaysInFront()
{
    normalStart(0);
    orvanetest::OrvaneRun run;
    int lists = -1;
    bool frontAgain = false;
    bool aboveRaisedWindow = false;
    run.whileRunning = [&](TqApplication& app) {
        QWidget* window = TqMainWindow::sMainWindows.value(0);
        // Collects the visible lists anew at each call, so a second window would be counted.
        // Hidden ones are left out.
        const auto alarmLists = [] {
            QList<QWidget*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("tqgui::AlarmListBrowser") && widget->isVisible())
                    found << widget;
            }
            return found;
        };
        app.showAlarmListBrowser();
        orvanetest::WindowStacking stacking;
        // The first of two cases: the live view is brought forward by the program's own function,
        // which must leave the list above it.
        TqWindowPlacement::bringToFront(window);
        aboveRaisedWindow = alarmLists().size() == 1 && stacking.above(alarmLists().first(), window);
        // A plain raise() puts the window over the list. The next call has to bring the list
        // forward again, and without this line it would have nothing to do.
        window->raise();
        app.showAlarmListBrowser();
        lists = alarmLists().size();
        // The count is tested first, so first() is not called on an empty list.
        frontAgain = lists == 1 && stacking.above(alarmLists().first(), window);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(lists, 1);
    QVERIFY(frontAgain);
    QVERIFY(aboveRaisedWindow);
}

void TestAppWindows::liveViewFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("noSource");
    QTest::addColumn<QString>("datePattern"); // the header's camera time
    QTest::addColumn<QString>("monday");      // the planner's day row
    QTest::addColumn<QString>("hoverTime");   // a range's start, Monday 14:30
    // The patterns check the form and not the value, since the clock moves on. "05.02.24 14:30"
    // fits the German one, with a year of two digits; the French one wants strokes and four
    // digits, as in "05/02/2024 14:30".
    QTest::newRow("German") << QStringLiteral("de_DE")
                            << QStringLiteral("Aktivieren Sie die Kameras, die im Hauptfenster angezeigt werden sollen:")
                            << QStringLiteral("Keine Quelle") << QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")
                            << QStringLiteral("Montag") << QStringLiteral("Mo. 14:30");
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringLiteral("Activez les cam\u00e9ras \u00e0 surveiller dans la fen\u00eatre principale :")
                            << QStringLiteral("Aucune source") << QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")
                            << QStringLiteral("lundi") << QStringLiteral("lun. 14:30");
}

// A language chosen while the program runs reaches the live view at once:
// the overview's heading and the captions in it (the window's size with it:
// windows.liveviewlayouts). Pictures with ORVANE_SHOTS.
void TestAppWindows::liveViewFollowsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    QFETCH(QString, noSource);
    QFETCH(QString, datePattern);
    QFETCH(QString, monday);
    QFETCH(QString, hoverTime);
    normalStart(0);
    orvanetest::OrvaneRun run;
    QString overviewHeading;
    QString caption;
    QString cameraTime;
    QString days;
    QString hover;
    run.whileRunning = [&](TqApplication& app) {
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        orvanetest::saveShot(window, QStringLiteral("app-language-before-%1.png").arg(locale));
        app.localeDirty(locale);
        // Waited for in the text itself: on a busy machine the captions
        // and the header's clock (which ticks every half second) may take
        // their time; what they show is compared below.
        const tq::TextElement* captionText = window->state().displays.captions[0];
        (void)QTest::qWaitFor([&] { return captionText->text() == noSource; }, 10000);
        caption = captionText->text();
        const tq::TextElement* clock = window->state().displays.cameraTime;
        (void)QTest::qWaitFor([&] { return QRegularExpression(datePattern).match(clock->text()).hasMatch(); },
                              10000);
        cameraTime = clock->text();
        days = tq::weekdayLongNames().join(QLatin1Char(','));
        // Weekday 1 is Monday, so with 14:30 the result should read "Mo. 14:30" in German and
        // "lun. 14:30" in French.
        tq::TqCalendarTime start;
        start.setTime(QTime(14, 30));
        start.weekday = 1;
        hover = start.toString();
        orvanetest::saveShot(window, QStringLiteral("app-language-after-%1.png").arg(locale));
        // Opens the overview, whose heading is then read in the new language although it was not
        // on show when the language changed.
        window->findChild<LiveViewLayouts*>()->orgaLayout(true);
        const tq::TextElement* title = window->state().displays.overviewTitle;
        (void)QTest::qWaitFor([&] { return title->text() == heading; }, 10000);
        overviewHeading = title->text();
        orvanetest::saveShot(window, QStringLiteral("app-language-overview-%1.png").arg(locale));
        app.localeDirty(QStringLiteral("en_US"));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(overviewHeading, heading);
    QCOMPARE(caption, noSource);
    // Dates, day names and times in the chosen language's form.
    QVERIFY2(QRegularExpression(datePattern).match(cameraTime).hasMatch(), qPrintable(cameraTime));
    // The names are joined with commas and start with Monday, so the first section is the one to
    // compare.
    QCOMPARE(days.section(QLatin1Char(','), 0, 0), monday);
    QCOMPARE(hover, hoverTime);
}

namespace {

// The form of a date and time text: each run of digits stands as one "9".
QString shapeOf(const QString& text)
{
    // Only digits are replaced; separators and letters stay. "05.02.24 14:30" becomes "9.9.9 9:9",
    // and so would a date with a year of four digits. Two clock texts read at different times can
    // thus be compared by their form.
    return QString(text).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("9"));
}

// The header's camera time in the live view: as soon as it is shown, or,
// with a form given, once its clock (which ticks every half second) shows
// that form, for at most ten seconds (a busy machine may let a tick wait).
QString headerClock(const QString& shape = QString())
{
    // Returns an empty text if the first window is no live view or does not appear. If the wanted
    // form does not come in time, the text shown last is returned, and the caller's comparison has
    // to notice the difference.
    auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return QString();
    const tq::TextElement* clock = window->state().displays.cameraTime;
    (void)QTest::qWaitFor(
        [&] { return !clock->text().isEmpty() && (shape.isEmpty() || shapeOf(clock->text()) == shape); }, 10000);
    return clock->text();
}

// Chooses the language on the General page as a user does and presses OK.
void chooseLanguage(TqApplication& app, const QString& code)
{
    // Works only from a callback while the program runs. A failed check returns from this function
    // alone, so the caller goes on and has to see the result in its own checks.
    app.showPreferences(EPreferencesPage(0));
    TqPreferencesDialog* dialog = app.preferencesDialog();
    QVERIFY(dialog);
    auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("languageComboBox"));
    // findData() gives -1 for a code that is not offered, and choosing index -1 would clear the
    // box instead of choosing a language.
    QVERIFY(languages && languages->findData(code) >= 0);
    languages->setCurrentIndex(languages->findData(code));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Waits until the program has let go of the dialog, so the next showPreferences() makes a new
    // one instead of finding the one just closed.
    QTRY_VERIFY(!app.preferencesDialog());
}

QString intercomRow(TqApplication& app)
{
    TqPreferencesDialog* dialog = app.preferencesDialog();
    auto* rows = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("prefsListView")) : nullptr;
    // Row 3 is the fourth, which is the Intercom page when it is there. With three rows or fewer,
    // or without a dialog, the text is empty.
    return rows && rows->count() > 3 ? rows->item(3)->text() : QString();
}

} // namespace

// English, German and English again: the program looks as after a fresh
// start in English, also at the next start; in German the door station's
// page has one name, and the end logs no complaint of the catalogs.
void TestAppWindows::languageChosenBackLooksAsAFreshStart()
{
    // The form of the clock is compared with that of a start in English, so the system must be in
    // English too. The C locale, as in a bare environment, is accepted like it.
    const QLocale::Language system = QLocale::system().language();
    if (system != QLocale::C && system != QLocale::English)
        QSKIP("a fresh start is in English on a system in English only");
    // What a fresh process starts with.
    QLocale::setDefault(QLocale::system());
    normalStart(0);
    QString fresh;
    orvanetest::OrvaneRun first;
    first.whileRunning = [&](TqApplication& app) {
        fresh = headerClock();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    // An empty text has an empty form, which headerClock() takes as no form to wait for. The later
    // comparisons would then mean little.
    QVERIFY(!fresh.isEmpty());

    orvanetest::LogCapture log(1);
    QString switched;
    QString reopened;
    QString back;
    orvanetest::OrvaneRun round;
    round.whileRunning = [&](TqApplication& app) {
        // The door station in use makes the fourth page appear, which intercomRow() reads.
        app.usedNodesView()->setNodeIdList({ "door-side" });
        // The page list while the language changes under it, then afresh.
        app.showPreferences(EPreferencesPage(3));
        app.localeDirty(QStringLiteral("de_DE"));
        // Read while the dialog is still the one opened in English: its row must change in place.
        // The name read after reopening has to be the same.
        switched = intercomRow(app);
        app.preferencesDialog()->reject();
        QTRY_VERIFY(!app.preferencesDialog());
        app.showPreferences(EPreferencesPage(3));
        reopened = intercomRow(app);
        app.preferencesDialog()->reject();
        QTRY_VERIFY(!app.preferencesDialog());
        chooseLanguage(app, QStringLiteral("de_DE"));
        // Chosen in the dialog like the German before it, so the choice is stored and also holds
        // for the third run.
        chooseLanguage(app, QStringLiteral("en_EN"));
        back = headerClock(shapeOf(fresh));
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        orvanetest::saveShot(window, QStringLiteral("language-round-trip-header.png"));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(round), 0);
    QCOMPARE(switched, QStringLiteral("T\u00fcrstation"));
    QCOMPARE(reopened, switched);
    QCOMPARE(shapeOf(back), shapeOf(fresh));
    // A complaint with this word would mean that a catalog was taken away that was not installed.
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("removeTranslator")), qPrintable(line));

    QString restarted;
    orvanetest::OrvaneRun next;
    // A start that has only the stored choice to go by, with nothing switched while it runs.
    next.whileRunning = [&](TqApplication& app) {
        restarted = headerClock(shapeOf(fresh));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(next), 0);
    QCOMPARE(shapeOf(restarted), shapeOf(fresh));
}

// Opens the dialog for one camera and asks for it again without naming any. The same dialog must
// be kept, along with its selection, and it must be gone for good after it is closed.
void TestAppWindows::configurationCentreOpensOnce()
{
    normalStart(1);
    orvanetest::OrvaneRun run;
    bool single = false;
    tq::NodeIDList selected;
    bool released = false;
    run.whileRunning = [&](TqApplication& app) {
        app.usedNodesView()->setNodeIdList({ "cam-garden", "cam-lobby", "door-side" });
        app.showConfigDialog(tq::NodeIDList{ "cam-lobby" });
        // A QPointer, because the test waits for the object to be deleted: it turns null at that
        // moment.
        QPointer<TqConfigDialog> first = app.configDialog();
        app.showConfigDialog();
        single = first && app.configDialog() == first;
        selected = first ? first->selectedNodes() : tq::NodeIDList();
        first->reject();
        // Both must hold: the dialog is deleted within twenty seconds, and the program no longer
        // hands out a pointer to it.
        released = QTest::qWaitFor([&first] { return first.isNull(); }, 20000) && !app.configDialog();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(single);
    QCOMPARE(selected, tq::NodeIDList{ "cam-lobby" });
    QVERIFY(released);
}

static int runTestProgram(int argc, char** argv)
{
    // Made first, so it is in place before the tests run and is destroyed after the test object.
    // The tests reach it through TestEnvironment::current().
    orvanetest::TestEnvironment environment;
    // These names must fit what the tests expect: init() erases the folders called "Velmora", and
    // new windows are named "Orvane" followed by a number.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestAppWindows test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_appwindows.moc"
