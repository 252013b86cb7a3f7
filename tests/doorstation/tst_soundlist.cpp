/*
 * Drives the sound list page TqSoundlist against simulated cameras, a fake audio output and a fake
 * desktop launcher, and checks what reaches the cameras, the local sound folders and the user.
 * init() registers two cameras with empty media lists; a test then fills camera lists and folders,
 * opens the page through startPage() and acts on widgets found by object name. SimDispatcher
 * holds, drops or fails the requests of a chosen camera, and SimJournal tells afterwards which
 * operations took place. Message boxes are modal, so a ModalAnswerer has to be armed before the
 * action that opens one.
 */
#include "support/TestEnvironment.h"

#include "audiofiles/AudioFileRecorder.h"
#include "devicedriverkit/SoundListSession.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/StringProperty.h"
#include "doorstation/TqSoundlist.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "support/FakeAudioDevices.h"
#include "support/FakeDesktopLauncher.h"
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestSounds.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

#include <boost/make_shared.hpp>

using orvanetest::child;
using orvanetest::ModalAnswerer;
using tq::TqSoundlist;
using tq::sim::SimCameraConfig;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;
using namespace orvanetest::demo;

namespace {

// Both are used twice: as the FactoryIP property of a camera and as the name of its folder below
// soundsRoot(). The two uses must agree, or the tests look into a folder the page does not use.
const char kGardenFolder[] = "10_17_3_21";
const char kLobbyFolder[] = "10_17_3_22";

// Lies below the root of the test environment, so the recursive removal in init() stays within the
// test's own data.
QString soundsRoot()
{
    return orvanetest::TestEnvironment::current()->root() + QStringLiteral("/data/Velmora/Orvane/sounds");
}

// Folders go by factory address, not by camera id: the garden's files lie in soundsRoot() +
// "/10_17_3_21".
QString folderOf(const QString& factoryAddress)
{
    return soundsRoot() + QLatin1Char('/') + factoryAddress;
}

// The page derives a camera's folder from the FactoryIP property, so a test has to add the camera
// before it hands a session for it to the page. A failed QVERIFY returns from this helper alone;
// the calling function goes on with the failure recorded.
void addCamera(const QString& id, const QString& factoryAddress)
{
    auto node = boost::make_shared<tq::IPDeviceNode>(id);
    node->properties().add(tqgen::StringProperty(QStringLiteral("FactoryIP"), factoryAddress));
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

// Each call makes new session objects, keyed by camera id. A test that must pass the same sessions
// twice has to keep the map, as setSessionsTwiceConnectsOnce() does.
TqSoundlist::SessionMap sessionsOf(const QStringList& cameras)
{
    TqSoundlist::SessionMap sessions;
    for (const QString& camera : cameras)
        sessions.insert(camera, boost::make_shared<tq::SoundListSession>(camera));
    return sessions;
}

// Creates the folder if needed and replaces a file of the same name, which some tests use to
// damage a file after the page has read it. The file closes on return, so its bytes are on disk
// before the page looks. A failed write aborts the whole program, because every later check would
// rest on a file that is not there.
void writeBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write a sound file");
}

// A sound file of the size; one smaller than the least sound file holds
// filler bytes (its tests never play or upload it).
void writeSound(const QString& folder, const QString& name, int bytes)
{
    writeBytes(folder, name,
               bytes >= orvanetest::kLeastSoundFileBytes ? orvanetest::soundFile(bytes) : QByteArray(bytes, 's'));
}

// The filler tells the origin of a file: 'u' for a user's file, 'y' for a system file. A test can
// thus recognise a download by content; a user file of 6 bytes arrives as "uuuuuu".
SimCameraConfig::MediaFile mediaFile(const QString& name, int bytes, bool system = false)
{
    return { name, QByteArray(bytes, system ? 'y' : 'u'), system };
}

// Joins the name from column 1 with the check box of column 0, so a checked hello.al.gz reads
// "hello [x]" and an unchecked one "hello". The list keeps the order of the table rows, which a
// test must sort if it does not want to depend on it.
QStringList rows(const TqSoundlist& page)
{
    const auto* table = child<QTableWidget>(&page, "soundlistView");
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names.append(table->item(row, 1)->text()
                     + (table->item(row, 0)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString()));
    return names;
}

// currentRow() is -1 without a current item, and item() would then return null; the empty string
// stands for that case and is what the data rows expect when nothing was added.
QString currentName(const TqSoundlist& page)
{
    const auto* table = child<QTableWidget>(&page, "soundlistView");
    return table->currentRow() < 0 ? QString() : table->item(table->currentRow(), 1)->text();
}

// Sorted by name, so the result can be compared with a literal list. QDir::System lets broken
// links appear as well, and a folder that does not exist gives an empty list, just as an empty one
// does.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

// Every file below the test's home with its content, links as their target.
QMap<QString, QByteArray> homeTree()
{
    QMap<QString, QByteArray> tree;
    const QString root = orvanetest::TestEnvironment::current()->root();
    // Hidden and system entries are included so that a dot file or a dangling link counts as a
    // change too. Links to directories are not followed, which keeps the walk below the root.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.fileName().startsWith(QLatin1String("log")) || entry.absoluteFilePath().contains("/state/"))
            continue; // the log grows while the test runs
        QFile file(entry.absoluteFilePath());
        // The link test comes first because isFile() looks through a link at its target.
        // Directories get a marker instead of content, so even a newly made empty folder makes two
        // trees differ.
        tree.insert(entry.absoluteFilePath(), entry.isSymLink() ? entry.symLinkTarget().toUtf8()
                                              : entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                               : QByteArray("<dir>"));
    }
    return tree;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of its _data()
// slot, so rows share no page and no fakes. The page lives in m_page, and tests work with the
// plain pointer that startPage() returns.
class TestSoundlist : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExampleReadsAndSynchronizes();
    void capacityIsTheSmallestCamera_data();
    void capacityIsTheSmallestCamera();
    void failuresReachTheHost_data();
    void failuresReachTheHost();
    void cleanRunAfterAFailureReportsNothing_data();
    void cleanRunAfterAFailureReportsNothing();
    void synchronizeWhileReadingIsQueued();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
    void setSessionsTwiceConnectsOnce();

    void statesShowTheirPageAndButtons_data();
    void statesShowTheirPageAndButtons();
    void playSelectionRules();
    void playingAMissingFile();
    void playingAFileThatIsNotSound();
    void fileThatIsNotSoundIsNotUploaded();

    void addingCopiesIntoEveryFolder_data();
    void addingCopiesIntoEveryFolder();
    void recordingsNumberPerFolder();
    void renamingRenamesEveryFolder_data();
    void renamingRenamesEveryFolder();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void checkingBeyondTheCapacityIsRefused();
    void sizesShownAtThePageSize_data();
    void sizesShownAtThePageSize();
    void revealOpensEveryFolder();

    void cameraDataNeverLeavesTheFolder();

private:
    // A page over the cameras, its first reading done.
    TqSoundlist* startPage(const QStringList& cameras);
    // The caller arms a ModalAnswerer first if the run is expected to open a box.
    void synchronizeAndWait(TqSoundlist* page);

    // Both fakes belong to this fixture: init() creates them, cleanup() deletes them. The global
    // instances merely point at them in between.
    tq::FakeAudioDevices* m_devices = nullptr;
    tq::FakeDesktopLauncher* m_launcher = nullptr;
    // Owns the page of the running test. A test builds the page itself, without startPage(), when
    // it has to interfere before the first reading ends.
    QScopedPointer<TqSoundlist> m_page;
};

void TestSoundlist::init()
{
    orvanetest::resetSimulation();
    // Files left by the test or data row before would otherwise show up as rows in the next
    // reading.
    QDir(soundsRoot()).removeRecursively();
    m_devices = new tq::FakeAudioDevices;
    m_launcher = new tq::FakeDesktopLauncher;
    // The fakes are installed before a test constructs its page, so the page meets them from its
    // constructor on.
    tq::AudioDevices::setInstance(m_devices);
    tq::DesktopLauncher::setInstance(m_launcher);
    addCamera(kGarden, kGardenFolder);
    addCamera(kLobby, kLobbyFolder);
    for (const char* camera : { kGarden, kLobby }) {
        // Every test begins without camera files and with room for the small files most tests use;
        // tests about space set a capacity of their own afterwards.
        SimCameraConfig::of(camera)->mediaFiles.clear();
        SimCameraConfig::of(camera)->soundCapacity = 100000;
    }
}

// The order matters: the page goes first, while the fakes it may still use exist. Then the global
// instances are cleared, and only after that are the fakes deleted, so no global pointer is left
// to a deleted object.
void TestSoundlist::cleanup()
{
    m_page.reset();
    tq::AudioDevices::setInstance(nullptr);
    tq::DesktopLauncher::setInstance(nullptr);
    delete m_devices;
    delete m_launcher;
}

// The first reading runs inside this call. Camera files, local files and failures meant for that
// reading must therefore be in place before it. The page stays owned by m_page, so the returned
// pointer is good until cleanup() or the next reset.
TqSoundlist* TestSoundlist::startPage(const QStringList& cameras)
{
    m_page.reset(new TqSoundlist);
    // A fixed size, set before show(), since sizesShownAtThePageSize() measures the columns at
    // just this width.
    m_page->resize(454, 212);
    m_page->show();
    m_page->setSessions(sessionsOf(cameras));
    // The QTRY macros contain a bare return and do not fit a function with a result, hence
    // qWaitFor() with an explicit failure. After five seconds without success the failure is
    // recorded, but the page is still returned and the test runs on.
    if (!QTest::qWaitFor([this] { return m_page->soundlistState() == TqSoundlist::essStopped; }, 5000))
        QTest::qFail("the first reading did not end", __FILE__, __LINE__);
    return m_page.data();
}

// The spy is attached before synchronize(), so a signal sent during the call is counted too. The
// finished signal marks the end of the whole run, its renewed reading included, and the page must
// be back in essStopped by then.
void TestSoundlist::synchronizeAndWait(TqSoundlist* page)
{
    QSignalSpy finished(page, &TqSoundlist::synchronizingfinished);
    page->synchronize();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(page->soundlistState(), TqSoundlist::essStopped);
}

// ---------------------------------------------------------------- cameras

void TestSoundlist::workedExampleReadsAndSynchronizes()
{
    // One user file and one system file: both take up space on the camera, but only the user's
    // file is downloaded and gets a row. It starts checked because the camera holds it.
    SimCameraConfig::of(kGarden)->mediaFiles = { mediaFile("hello.al.gz", 10), mediaFile("ring.al.gz", 40, true) };
    SimCameraConfig::of(kGarden)->soundCapacity = 1000;
    orvanetest::LogCapture log(1);
    TqSoundlist* page = startPage({ kGarden });
    QCOMPARE(filesIn(folderOf(kGardenFolder)), QStringList{ "hello.al.gz" }); // the system file stays there
    QCOMPARE(QFileInfo(folderOf(kGardenFolder) + "/hello.al.gz").size(), qint64(10));
    QCOMPARE(rows(*page), QStringList{ "hello [x]" });
    // That leaves 950 bytes, a little under 1024, shown as 1 kB.
    QCOMPARE(child<QLabel>(page, "spaceLeftLabel")->text(), QStringLiteral("1 kB")); // 1000 - 40 - 10
    QVERIFY(log.contains("TqSoundlist::fileDownloaded() -> 10 bytes written to file " + folderOf(kGardenFolder)
                         + "/hello.al.gz"));

    // Unchecked and synchronised: deleted on the camera, committed, read again.
    auto* table = child<QTableWidget>(page, "soundlistView");
    // The spies are attached after the first reading, so they count only what the user's change
    // and the synchronisation cause.
    QSignalSpy changed(page, &TqSoundlist::dataChanged);
    QSignalSpy dirty(page, &TqSoundlist::nodeDirty);
    table->item(0, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(changed.count(), 1);
    // Cleared so that the entries below belong to the synchronisation alone and not to the first
    // reading.
    SimJournal::instance().clear();
    synchronizeAndWait(page);
    QCOMPARE(SimJournal::instance().details("soundDelete", kGarden), QStringList{ "hello.al.gz" });
    QCOMPARE(SimJournal::instance().details("soundListCommit", kGarden), QStringList{ "flag=1" });
    // One camera was changed, so one signal comes, with that camera's id as its argument.
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.first().first().toString(), QString(kGarden));
    // The run ends by reading the camera once more. Nothing is downloaded, and the system file is
    // the only one left on the camera.
    QCOMPARE(SimJournal::instance().entries("soundListRead").size(), 1);
    QCOMPARE(SimJournal::instance().entries("soundDownload").size(), 0);
    QCOMPARE(SimCameraConfig::of(kGarden)->mediaFiles.size(), 1);
    // Unchecking removes the file from the camera but not from the local folder, so the row stays,
    // now unchecked.
    QCOMPARE(rows(*page), QStringList{ "hello" });
}

void TestSoundlist::capacityIsTheSmallestCamera_data()
{
    // The result must not depend on who answers first. A page that kept the first answer would
    // fail in the garden row, and one that kept the last answer would fail in the lobby row, each
    // with the garden's 5000 bytes.
    QTest::addColumn<QString>("first");
    QTest::newRow("garden answers first") << QString(kGarden);
    QTest::newRow("lobby answers first") << QString(kLobby);
}

void TestSoundlist::capacityIsTheSmallestCamera()
{
    QFETCH(QString, first);
    SimCameraConfig::of(kGarden)->soundCapacity = 5000;
    SimCameraConfig::of(kLobby)->soundCapacity = 3000;
    m_page.reset(new TqSoundlist);
    // Holding has to begin before setSessions(), or the answers could come back before the test
    // chooses their order.
    SimDispatcher::instance()->setHolding(true);
    m_page->setSessions(sessionsOf({ kGarden, kLobby }));
    // Both readings must be waiting before one is released; otherwise releaseOne() might find
    // nothing for the camera.
    QTRY_COMPARE(SimDispatcher::instance()->heldCount(), 2);
    const QString second = first == QLatin1String(kGarden) ? kLobby : kGarden;
    for (const QString& camera : { first, second }) {
        // Released one at a time with a pause after each, so the page handles the first answer
        // before the second arrives.
        QVERIFY(SimDispatcher::instance()->releaseOne(camera));
        orvanetest::settle();
    }
    QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
    QCOMPARE(child<QLabel>(m_page.data(), "spaceLeftLabel")->text(), QStringLiteral("3 kB")); // 3000 bytes
}

void TestSoundlist::failuresReachTheHost_data()
{
    // kind is the sort of request to disturb, held as an int so that QFETCH needs no registered
    // enum type. silent chooses between no answer at all and an error answer, and logged is a
    // piece of text that must occur in the log.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("logged");
    QTest::newRow("commit error") << int(SimDispatcher::eSessionCommit) << false
                                  << "TqSoundlist::configCommitted() -> error cam-lobby";
    QTest::newRow("http error of the upload") << int(SimDispatcher::eRequest) << false
                                              << "TqSoundlist::fileUploaded() -> http error";
    QTest::newRow("silent camera") << int(SimDispatcher::eRequest) << true << "timed out";
    // The first reading has succeeded by the time this is set, so it hits the reading that closes
    // the synchronisation.
    QTest::newRow("silent reading after the writing") << int(SimDispatcher::eSessionRead) << true
                                    << "TqSoundlist::configRetrieved() -> cam-lobby timed out";
}

// Only the lobby is disturbed while the garden answers, so the report has to name cam-lobby alone.
// The four rows cover an error or silence in different phases, and each must end with the same
// signals, box and state.
void TestSoundlist::failuresReachTheHost()
{
    QFETCH(int, kind);
    QFETCH(bool, silent);
    QFETCH(QString, logged);
    // The lobby holds a file nobody wants (a commit) and lacks the local one (an upload).
    SimCameraConfig::of(kLobby)->mediaFiles = { mediaFile("old.al.gz", 5) };
    writeSound(folderOf(kLobbyFolder), "new.al.gz", 40);
    TqSoundlist* page = startPage({ kGarden, kLobby });
    // Set after the first reading and kept short, since the silent rows wait this long for an
    // answer that does not come.
    page->setRequestTimeout(300);
    auto* table = child<QTableWidget>(page, "soundlistView");
    // Turns the initial state round: "new" becomes checked and "old" unchecked, which makes the
    // run both upload and delete on the lobby. Rows are told apart by name, not by position.
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 0)->setCheckState(table->item(row, 1)->text() == "new" ? Qt::Checked : Qt::Unchecked);

    // Armed only now, because the next matching request is the one affected; set earlier, a
    // reading failure would be used up by startPage().
    if (silent)
        SimDispatcher::instance()->dropNext(kLobby, kind);
    else
        SimDispatcher::instance()->failNext(kLobby, kind);
    // One list takes both signals, so the comparison also proves their order: the host learns of
    // the failed cameras before it hears that the run is over.
    QStringList order;
    connect(page, &TqSoundlist::synchronizationFailed, this,
            [&order](const tq::NodeIDList& cameras) { order.append("failed " + cameras.join(',')); });
    connect(page, &TqSoundlist::synchronizingfinished, this, [&order] { order.append("finished"); });
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::LogCapture log(1);
    // The answerer is armed above because the failure box opens before the run is over and would
    // otherwise block it.
    page->synchronize();
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 5000);
    QCOMPARE(order, QStringList({ "failed cam-lobby", "finished" }));
    QVERIFY(answerer.waitDone());
    QVERIFY2(answerer.answered().first().contains("Sound files could not be synchronized with:"),
             qPrintable(answerer.answered().join('\n')));
    QVERIFY2(!log.messages(3).filter(logged).isEmpty(), qPrintable(log.messages(3).join('\n')));
    QCOMPARE(page->soundlistState(), TqSoundlist::essStopped);
}

void TestSoundlist::cleanRunAfterAFailureReportsNothing_data()
{
    // duringSynchronization tells where the earlier failure happens: false for the first reading
    // inside startPage(), true for a whole synchronisation that comes before the one under test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("duringSynchronization");
    QTest::newRow("first reading refused") << int(SimDispatcher::eSessionRead) << false;
    QTest::newRow("commit refused by the run before") << int(SimDispatcher::eSessionCommit) << true;
}

// The list of failed cameras must belong to one run. If it were carried over, the clean run at the
// end would report the lobby again although it answered.
void TestSoundlist::cleanRunAfterAFailureReportsNothing()
{
    QFETCH(int, kind);
    QFETCH(bool, duringSynchronization);
    SimCameraConfig::of(kLobby)->mediaFiles = { mediaFile("old.al.gz", 5) };
    // startPage() already reads the cameras, so this failure has to be set before it, unlike the
    // commit failure further down.
    if (!duringSynchronization)
        SimDispatcher::instance()->failNext(kLobby, kind);
    TqSoundlist* page = startPage({ kGarden, kLobby });
    // Attached after the first reading, so the count covers the synchronisations only.
    QSignalSpy failed(page, &TqSoundlist::synchronizationFailed);
    ModalAnswerer answerer;
    if (duringSynchronization) {
        // The lobby's file unchecked: its removal needs a commit, which is refused.
        child<QTableWidget>(page, "soundlistView")->item(0, 0)->setCheckState(Qt::Unchecked);
        SimDispatcher::instance()->failNext(kLobby, kind);
        answerer.pressButton(QMessageBox::Ok);
        synchronizeAndWait(page);
        QVERIFY(answerer.waitDone());
        QCOMPARE(failed.count(), 1);
        // The expected report of the refused run is taken out, leaving the count for the clean run
        // alone.
        failed.clear();
    }

    // Every camera answers this run: nothing to report.
    synchronizeAndWait(page);
    // Gives a late signal or box time to appear before its absence is checked.
    orvanetest::settle();
    QCOMPARE(failed.count(), 0);
    // The single answer allowed is the box of the refused run; the clean run must not add one.
    QCOMPARE(answerer.answered().size(), duringSynchronization ? 1 : 0);
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));
}

void TestSoundlist::synchronizeWhileReadingIsQueued()
{
    // One file exists only locally and one only on the camera, so the table after reading has one
    // unchecked and one checked row.
    writeSound(folderOf(kGardenFolder), "mine.al.gz", 9);
    SimCameraConfig::of(kGarden)->mediaFiles = { mediaFile("camera.al.gz", 4) };
    m_page.reset(new TqSoundlist);
    QSignalSpy finished(m_page.data(), &TqSoundlist::synchronizingfinished);
    // Keeps the first reading open, so that synchronize() is sure to be called while the page is
    // still in essInitializing.
    SimDispatcher::instance()->setHolding(true);
    m_page->setSessions(sessionsOf({ kGarden }));
    QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essInitializing);
    m_page->synchronize(); // during the first reading
    // Holding ends before the release; otherwise the requests the page sends next would be held in
    // turn and the queued run would stand still.
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
    // The count has just reached 1; this pause would reveal a second signal coming later.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1); // only after the queued run
    // The queued run wrote the table as read: the downloaded file stays, the
    // local unchecked one was not uploaded.
    QCOMPARE(SimJournal::instance().entries("soundListRead").size(), 2);
    QCOMPARE(SimJournal::instance().entries("soundDelete").size(), 0);
    QCOMPARE(SimJournal::instance().entries("soundUpload").size(), 0);
    QStringList shown = rows(*m_page); // in the folder's order
    shown.sort();
    QCOMPARE(shown, QStringList({ "camera [x]", "mine" }));
}

void TestSoundlist::cancelAsksFirst_data()
{
    // answer is the text on the button of the question, and stateAfterAnswer is the state once it
    // is pressed. After "go on" the page stays in essCanceling while the commit is still
    // unanswered; after "cancel" it does not wait for the commit.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stateAfterAnswer");
    QTest::newRow("go on") << "No, please go on!" << int(TqSoundlist::essCanceling);
    QTest::newRow("cancel") << "Yes, cancel!" << int(TqSoundlist::essStopped);
}

void TestSoundlist::cancelAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, stateAfterAnswer);
    // The unchecked file needs a delete and a commit; with the commit dropped, the run stays open
    // long enough to be cancelled.
    SimCameraConfig::of(kGarden)->mediaFiles = { mediaFile("old.al.gz", 5) };
    TqSoundlist* page = startPage({ kGarden });
    page->setRequestTimeout(1500); // beyond the answer to the question
    child<QTableWidget>(page, "soundlistView")->item(0, 0)->setCheckState(Qt::Unchecked);
    SimDispatcher::instance()->dropNext(kGarden, SimDispatcher::eSessionCommit);
    page->synchronize();
    // Compared without waiting: the state has to change within synchronize() itself.
    QCOMPARE(page->soundlistState(), TqSoundlist::essSynchronizing);
    auto* button = child<QPushButton>(page, "synchronizePushButton");
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QSignalSpy finished(page, &TqSoundlist::synchronizingfinished);
    ModalAnswerer answerer;
    // Armed before the signal below, because the question is modal and clicked() may not return
    // until it is answered.
    answerer.pressButton(answer, "Cancel File Synchronization");
    emit button->clicked(); // hidden and disabled while writing: no user reaches it
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    QCOMPARE(int(page->soundlistState()), stateAfterAnswer);
    // Either way the wait ends: a cancel reads again at once; going on
    // waits for the silent commit's time limit, which is reported.
    if (stateAfterAnswer == TqSoundlist::essCanceling)
        answerer.pressButton(QMessageBox::Ok);
    // Long enough for the 1500 ms limit of the "go on" row, as QTRY_COMPARE waits up to five
    // seconds by default.
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    QTRY_VERIFY(finished.count() >= 1);
    // The first reading and one more after the cancel or after the time limit. Both ways end with
    // the table showing what the camera really holds.
    QTRY_COMPARE(SimJournal::instance().entries("soundListRead").size(), 2);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestSoundlist::setSessionsTwiceConnectsOnce()
{
    // The same session objects are passed both times. If the page connected to them again, each
    // answer of the second reading would be handled twice.
    const TqSoundlist::SessionMap sessions = sessionsOf({ kGarden, kLobby });
    m_page.reset(new TqSoundlist);
    m_page->setSessions(sessions);
    QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
    // Started after the first reading, so the lines counted below come from the second one only.
    orvanetest::LogCapture log(1);
    m_page->setSessions(sessions);
    // Compared at once, since the new reading must begin within setSessions(); the wait that
    // follows could otherwise end on the old essStopped.
    QCOMPARE(m_page->soundlistState(), TqSoundlist::essInitializing);
    QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
    orvanetest::settle();
    // One connection each: every answer is taken once, none comes twice.
    QCOMPARE(log.messages(1).filter("TqSoundlist::configRetrieved() -> successfully").size(), 2);
    QCOMPARE(log.messages(3).filter("unknown request").size(), 0);
}

// ---------------------------------------------------------------- machine

void TestSoundlist::statesShowTheirPageAndButtons_data()
{
    // course is a small script that the test searches for key words: "drop read" leaves the first
    // reading unanswered, "play" clicks Play, "play play" clicks it twice, and "synchronize"
    // starts a run whose commit is dropped. An empty course only waits for the first reading.
    QTest::addColumn<QString>("course");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("enabled"); // Play, Record, Add, Delete as 1/0
    QTest::addColumn<QString>("playText");

    QTest::newRow("reading") << "drop read" << int(TqSoundlist::essInitializing) << "progressPage" << "0000" << "Play";
    QTest::newRow("stopped") << "" << int(TqSoundlist::essStopped) << "soundlistPage" << "1111" << "Play";
    // While playing, the one usable button is Play, which then reads "Stop"; recording, adding and
    // deleting have to wait.
    QTest::newRow("playing") << "play" << int(TqSoundlist::essPlaying) << "soundlistPage" << "1000" << "Stop";
    QTest::newRow("stopping") << "play play" << int(TqSoundlist::essStopping) << "soundlistPage" << "0000"
                              << "Stop";
    QTest::newRow("synchronizing") << "drop commit; synchronize" << int(TqSoundlist::essSynchronizing)
                                   << "progressPage" << "0000" << "Play";
}

// Brings the page into one state per data row, compares page, buttons and text, and then restarts
// from that state.
void TestSoundlist::statesShowTheirPageAndButtons()
{
    QFETCH(QString, course);
    QFETCH(int, state);
    QFETCH(QString, page);
    QFETCH(QString, enabled);
    QFETCH(QString, playText);
    SimCameraConfig::of(kGarden)->mediaFiles = { mediaFile("one.al.gz", 3) };
    writeSound(folderOf(kGardenFolder), "one.al.gz", 3);
    // Without an answer the page stays in essInitializing, so this course skips the wait for
    // essStopped and the selection below.
    if (course.startsWith("drop read"))
        SimDispatcher::instance()->dropNext(kGarden, SimDispatcher::eSessionRead);
    m_page.reset(new TqSoundlist);
    m_page->show();
    m_page->setSessions(sessionsOf({ kGarden }));
    auto* play = child<QPushButton>(m_page.data(), "playPushButton");
    if (!course.startsWith("drop read")) {
        QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
        // Play and Delete depend on a selection; without this row the "1111" of the stopped state
        // would not come about.
        child<QTableWidget>(m_page.data(), "soundlistView")->selectRow(0);
    }
    if (course.contains("play")) {
        // A sound file the recorder can play: it lasts until the output ends it.
        QVERIFY(QFile::remove(folderOf(kGardenFolder) + "/one.al.gz"));
        // The 3 byte filler served to get a row. It is exchanged only after the reading, so the
        // row and its selection remain while the file becomes playable.
        tq::AudioFileRecorder writer;
        QFile file(folderOf(kGardenFolder) + "/one.al.gz");
        QVERIFY(writer.writeToFile(file));
        QTest::mouseClick(play, Qt::LeftButton);
        // The second click means "Stop" only once playback is under way, so it must not come
        // earlier.
        QTRY_VERIFY(m_devices->isPlaying());
        if (course == "play play")
            QTest::mouseClick(play, Qt::LeftButton);
    }
    if (course.contains("synchronize")) {
        child<QTableWidget>(m_page.data(), "soundlistView")->item(0, 0)->setCheckState(Qt::Unchecked);
        SimDispatcher::instance()->dropNext(kGarden, SimDispatcher::eSessionCommit);
        m_page->synchronize();
    }
    if (course != "play play") // there, stopped() on a later turn ends essStopping
        orvanetest::settle();
    QCOMPARE(int(m_page->soundlistState()), state);
    auto* stack = child<QStackedWidget>(m_page.data(), "stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), page);
    // The order matches the digits of the enabled column: "1000" means Play alone is enabled.
    const QList<const char*> buttons = { "playPushButton", "recordPushButton", "AddPushButton", "deletePushButton" };
    QString shown;
    for (const char* name : buttons)
        shown += child<QPushButton>(m_page.data(), name)->isEnabled() ? '1' : '0';
    QCOMPARE(shown, enabled);
    QCOMPARE(play->text(), playText);
    // Checked in every state of the table, which is why cancelAsksFirst() emits clicked() instead
    // of using the mouse.
    QVERIFY(!child<QPushButton>(m_page.data(), "synchronizePushButton")->isVisible());

    // restart() reads the cameras again from every state.
    m_page->setRequestTimeout(100);
    emit m_page->restart();
    // The progress page must be up as soon as the call returns, so this is compared at once, while
    // the end of the reading is waited for.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("progressPage"));
    QTRY_COMPARE(m_page->soundlistState(), TqSoundlist::essStopped);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("soundlistPage"));
}

void TestSoundlist::playSelectionRules()
{
    // Three rows are the least that allow both an adjacent pair and a pair with a gap.
    for (const char* name : { "a.al.gz", "b.al.gz", "c.al.gz" })
        writeSound(folderOf(kGardenFolder), name, 3);
    TqSoundlist* page = startPage({ kGarden });
    auto* table = child<QTableWidget>(page, "soundlistView");
    auto* play = child<QPushButton>(page, "playPushButton");
    auto* remove = child<QPushButton>(page, "deletePushButton");
    QCOMPARE(table->rowCount(), 3);
    // With nothing selected neither button has a file to act on.
    QVERIFY(!play->isEnabled() && !remove->isEnabled());

    // Real mouse clicks, so that the table's own selection rules for Shift and Control apply. They
    // go to the viewport, which receives the mouse events of an item view, and to the name column,
    // so they do not toggle a check box.
    auto click = [table](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                          table->visualItemRect(table->item(row, 1)).center());
    };
    // Two adjacent rows: one range of two.
    click(0, Qt::NoModifier);
    click(1, Qt::ShiftModifier);
    // Rows 0 and 1 form one range of two rows. Play stays off for it, while Delete accepts several
    // files.
    QCOMPARE(table->selectedRanges().size(), 1);
    QVERIFY(!play->isEnabled() && remove->isEnabled());
    // Two separate single rows: only the first range counts.
    click(0, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    // Rows 0 and 2 do not touch, so they are two ranges of one row each; the first holds a single
    // file, and that is enough for Play.
    QCOMPARE(table->selectedRanges().size(), 2);
    QVERIFY(play->isEnabled() && remove->isEnabled());
    table->clearSelection();
    QVERIFY(!play->isEnabled() && !remove->isEnabled());
}

void TestSoundlist::playingAMissingFile()
{
    writeSound(folderOf(kGardenFolder), "gone.al.gz", 3);
    TqSoundlist* page = startPage({ kGarden });
    child<QTableWidget>(page, "soundlistView")->selectRow(0);
    // Removed only after the reading, so the row is still there and can be played although its
    // file is gone.
    QVERIFY(QFile::remove(folderOf(kGardenFolder) + "/gone.al.gz"));
    auto* play = child<QPushButton>(page, "playPushButton");
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, "Playback Error");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // After this error the page does not stop by itself: it stays in essPlaying with "Stop" on the
    // button until the user clicks it. A file that exists but holds no sound behaves differently,
    // as the next test shows.
    QCOMPARE(page->soundlistState(), TqSoundlist::essPlaying);
    QCOMPARE(play->text(), QStringLiteral("Stop"));
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    QCOMPARE(play->text(), QStringLiteral("Play"));
}

void TestSoundlist::playingAFileThatIsNotSound()
{
    // Written with writeBytes() because writeSound() makes a proper sound file at this size; the
    // next test relies on that for its bell.
    writeBytes(folderOf(kGardenFolder), "noise.al.gz", QByteArray(40, 's'));
    TqSoundlist* page = startPage({ kGarden });
    child<QTableWidget>(page, "soundlistView")->selectRow(0);
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, "Playback Error");
    QTest::mouseClick(child<QPushButton>(page, "playPushButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // One failure must give one box, even though it ends the playback as well.
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.answered().first().contains("Could not play back file '" + folderOf(kGardenFolder)
                                                  + "/noise.al.gz'"),
             qPrintable(answerer.answered().first()));
    // No click is needed here, unlike for the missing file: the page leaves essPlaying on its own.
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    // Lets a second box, if one were on its way, appear before the check for unexpected ones.
    orvanetest::settle();
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestSoundlist::fileThatIsNotSoundIsNotUploaded()
{
    // Both files have 40 bytes, so only their content can decide which one is accepted.
    writeBytes(folderOf(kGardenFolder), "noise.al.gz", QByteArray(40, 's'));
    writeSound(folderOf(kGardenFolder), "bell.al.gz", 40);
    TqSoundlist* page = startPage({ kGarden });
    auto* table = child<QTableWidget>(page, "soundlistView");
    // findItems() finds the cell with the name; the check box sits in column 0 of the same row.
    QTableWidgetItem* noise = table->item(table->findItems("noise", Qt::MatchExactly).first()->row(), 0);
    QTableWidgetItem* bell = table->item(table->findItems("bell", Qt::MatchExactly).first()->row(), 0);

    // Checking is refused with one box.
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, "Not a Sound File");
    noise->setCheckState(Qt::Checked);
    QVERIFY(answerer.waitDone());
    // The page itself takes the tick back after the box is closed.
    QCOMPARE(noise->checkState(), Qt::Unchecked);
    QVERIFY2(answerer.answered().first().contains("is not a sound file that a camera can play"),
             qPrintable(answerer.answered().first()));

    // Adding one is refused before anything is copied.
    const QString source = orvanetest::TestEnvironment::current()->writeFile("hum.al.gz", QByteArray(50, 'h'));
    // The answers are given in the order the dialogs open: first the file dialog, then the error
    // box.
    answerer.chooseFile(source);
    answerer.pressButton(QMessageBox::Ok, "Not a Sound File");
    QTest::mouseClick(child<QPushButton>(page, "AddPushButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(filesIn(folderOf(kGardenFolder)), QStringList({ "bell.al.gz", "noise.al.gz" }));

    // A checked file damaged before the synchronisation is not sent.
    bell->setCheckState(Qt::Checked);
    QCOMPARE(bell->checkState(), Qt::Checked);
    // The tick was accepted while the file was good. The damage comes afterwards, so the content
    // has to be examined again when the run offers the file for upload.
    writeBytes(folderOf(kGardenFolder), "bell.al.gz", QByteArray(40, 'b'));
    SimJournal::instance().clear();
    orvanetest::LogCapture log(3);
    synchronizeAndWait(page);
    QCOMPARE(SimJournal::instance().entries("soundUpload").size(), 0);
    QVERIFY(log.contains("TqSoundlist - not offered for upload, " + folderOf(kGardenFolder) + "/bell.al.gz"));
    orvanetest::settle();
    QCOMPARE(answerer.answered().size(), 3); // the two boxes and the chosen file
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));

    // Made a sound file again, it is sent.
    writeSound(folderOf(kGardenFolder), "bell.al.gz", 40);
    // The run before has read the list anew, so the cell is looked up again instead of using the
    // bell pointer, whose item may no longer exist.
    table->item(table->findItems("bell", Qt::MatchExactly).first()->row(), 0)->setCheckState(Qt::Checked);
    synchronizeAndWait(page);
    QCOMPARE(SimJournal::instance().details("soundUpload", kGarden), QStringList{ "bell.al.gz" });
}

// ---------------------------------------------------------------- local files

void TestSoundlist::addingCopiesIntoEveryFolder_data()
{
    // boxes lists the titles in the order they appear, and an empty stored means that no folder
    // receives a file.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");     // name in both folders
    QTest::addColumn<QString>("lobbyHas");   // a file of that name already in the lobby's folder
    QTest::addColumn<QStringList>("boxes");  // titles of the boxes shown
    QTest::addColumn<QString>("current");

    QTest::newRow("space") << "my sound.al.gz" << "my_sound.al.gz" << "" << QStringList() << "my_sound";
    // Only the lobby already has the name, so one box appears and the garden still gets its copy.
    QTest::newRow("duplicate in one folder")
        << "twice.al.gz" << "twice.al.gz" << "twice.al.gz" << QStringList{ "Duplicate Name" } << "twice";
    // Each of the two folders refuses the name by itself, hence two boxes; nothing is stored and
    // no row becomes current.
    QTest::newRow("hidden name") << ".secret.al.gz" << "" << "" << QStringList({ "Copy Error", "Copy Error" })
                                 << "";
}

void TestSoundlist::addingCopiesIntoEveryFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QFETCH(QString, lobbyHas);
    QFETCH(QStringList, boxes);
    QFETCH(QString, current);
    // Two bytes against the 40 of the chosen file, so a later size check shows whether the lobby's
    // file was overwritten. It has to be written before the page reads the folder.
    if (!lobbyHas.isEmpty())
        writeSound(folderOf(kLobbyFolder), lobbyHas, 2);
    const QString source = orvanetest::TestEnvironment::current()->writeFile(chosen, orvanetest::soundFile(40));
    TqSoundlist* page = startPage({ kGarden, kLobby });
    QSignalSpy changed(page, &TqSoundlist::dataChanged);
    ModalAnswerer answerer;
    // The file dialog comes before the error boxes, and the answers have to be queued in that
    // order.
    answerer.chooseFile(source);
    for (const QString& title : boxes)
        answerer.pressButton(QMessageBox::Ok, title);
    QTest::mouseClick(child<QPushButton>(page, "AddPushButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    for (const QString& folder : { folderOf(kGardenFolder), folderOf(kLobbyFolder) }) {
        const QStringList files = filesIn(folder);
        QCOMPARE(files.size(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty())
            QCOMPARE(files.first(), stored);
    }
    if (!lobbyHas.isEmpty()) // the lobby's own file stays as it was
        QCOMPARE(QFileInfo(folderOf(kLobbyFolder) + '/' + lobbyHas).size(), qint64(2));
    // One signal per folder that received a copy: 2 for "space", 1 for the duplicate and 0 for the
    // hidden name.
    QCOMPARE(changed.count(), stored.isEmpty() ? 0 : (lobbyHas.isEmpty() ? 2 : 1));
    QCOMPARE(currentName(*page), current);
    // An added file becomes the current row and is checked at once, ready for the next
    // synchronisation. Files found by reading a folder start unchecked unless the camera has them.
    if (!current.isEmpty())
        QCOMPARE(rows(*page), QStringList{ current + " [x]" });
}

void TestSoundlist::recordingsNumberPerFolder()
{
    // The garden starts with NewSound1 and the lobby with nothing. The first take is therefore
    // NewSound2 in the garden and NewSound1 in the lobby, the second NewSound3 and NewSound2: each
    // folder counts for itself.
    tq::AudioFileRecorder writer;
    QFile first(folderOf(kGardenFolder) + "/NewSound1.al.gz");
    // The folder must exist before writeToFile() is called; constructing the QFile above does not
    // touch the disk.
    QDir().mkpath(folderOf(kGardenFolder));
    QVERIFY(writer.writeToFile(first));
    TqSoundlist* page = startPage({ kGarden, kLobby });
    auto* record = child<QPushButton>(page, "recordPushButton");
    for (int take = 0; take < 2; ++take) {
        ModalAnswerer answerer;
        // Acts only once the page has entered essRecording and returns false before that, so the
        // dialog is not operated too early.
        answerer.answer([this](QWidget* dialog) {
            if (m_page->soundlistState() != TqSoundlist::essRecording)
                return false;
            // The same button starts and ends the recording. The 1600 bytes are fed in between, so
            // the take has content when the dialog is accepted.
            QTest::mouseClick(child<QPushButton>(dialog, "recordButton"), Qt::LeftButton);
            m_devices->feed(QByteArray(1600, '\0'));
            QTest::mouseClick(child<QPushButton>(dialog, "recordButton"), Qt::LeftButton);
            static_cast<QDialog*>(dialog)->accept();
            return true;
        }, "Record Sound");
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(answerer.waitDone());
        QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    }
    QCOMPARE(filesIn(folderOf(kGardenFolder)),
             QStringList({ "NewSound1.al.gz", "NewSound2.al.gz", "NewSound3.al.gz" }));
    QCOMPARE(filesIn(folderOf(kLobbyFolder)), QStringList({ "NewSound1.al.gz", "NewSound2.al.gz" }));
    // Both files are the second take, stored under different numbers, so their sizes must agree.
    QCOMPARE(QFileInfo(folderOf(kLobbyFolder) + "/NewSound2.al.gz").size(),
             QFileInfo(folderOf(kGardenFolder) + "/NewSound3.al.gz").size());

    // A cancelled recording writes nothing and still ends the state.
    ModalAnswerer answerer;
    // Rejecting the dialog must not use up a number or leave an empty file, so the lobby still has
    // its two takes.
    answerer.reject("Record Sound");
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    QCOMPARE(filesIn(folderOf(kLobbyFolder)).size(), 2);
}

void TestSoundlist::renamingRenamesEveryFolder_data()
{
    // Both folders hold old.al.gz, the lobby's also other.al.gz.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("garden"); // files afterwards
    QTest::addColumn<QStringList>("lobby");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("current"); // empty: the row keeps its name

    // 249 characters plus the 6 of ".al.gz" make 255, the usual limit for a file name. The 300
    // typed characters are cut so that the suffix still fits, rather than cutting the whole name
    // at its end.
    const QString kept = QString(249, 'x') + ".al.gz";
    QTest::newRow("space") << "new name" << QStringList{ "new_name.al.gz" }
                           << QStringList({ "new_name.al.gz", "other.al.gz" }) << QStringList() << "new_name";
    QTest::newRow("300 characters keep the suffix") << QString(300, 'x') << QStringList{ kept }
                                                    << QStringList({ "other.al.gz", kept }) << QStringList()
                                                    << QString(249, 'x');
    // Each folder is renamed by itself: the garden's file becomes other.al.gz, while the lobby
    // keeps both of its files and one box reports it. The row takes the new name because one
    // folder did.
    QTest::newRow("taken in one folder") << "other" << QStringList{ "other.al.gz" }
                                         << QStringList({ "old.al.gz", "other.al.gz" })
                                         << QStringList{ "Rename Error" } << "other";
    // Refused once for both folders, so a single box appears, in contrast to adding a hidden name.
    QTest::newRow("hidden") << ".hidden" << QStringList{ "old.al.gz" } << QStringList({ "old.al.gz", "other.al.gz" })
                            << QStringList{ "Rename Error" } << "";
}

void TestSoundlist::renamingRenamesEveryFolder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, garden);
    QFETCH(QStringList, lobby);
    QFETCH(QStringList, boxes);
    QFETCH(QString, current);
    for (const QString& folder : { folderOf(kGardenFolder), folderOf(kLobbyFolder) })
        writeSound(folder, "old.al.gz", 4);
    writeSound(folderOf(kLobbyFolder), "other.al.gz", 4);
    TqSoundlist* page = startPage({ kGarden, kLobby });
    auto* table = child<QTableWidget>(page, "soundlistView");
    const QList<QTableWidgetItem*> old = table->findItems("old", Qt::MatchExactly);
    // Files of the same name in both folders share one row, so a single edit renames both.
    QCOMPARE(old.size(), 1);
    ModalAnswerer answerer;
    for (const QString& title : boxes)
        answerer.pressButton(QMessageBox::Ok, title);
    // Setting the text makes the table report a changed item, which is what starts the renaming.
    // The boxes open within this call, so their answers are queued above.
    old.first()->setText(typed); // as the table's editor does
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(filesIn(folderOf(kGardenFolder)), garden);
    QCOMPARE(filesIn(folderOf(kLobbyFolder)), lobby);
    if (current.isEmpty()) { // the row shows the file's real name again
        QCOMPARE(table->findItems("old", Qt::MatchExactly).size(), 1);
        return;
    }
    QCOMPARE(currentName(*page), current);
    // The renamed row is checked afterwards, although local files start unchecked.
    QVERIFY(rows(*page).contains(current + " [x]"));
}

void TestSoundlist::deleteAsksFirst_data()
{
    // The number of selected rows decides between the singular and plural wording of the question
    // and its button.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("one row") << 1 << "Delete Sound File" << "Delete File";
    QTest::newRow("two rows") << 2 << "Delete Sound Files" << "Delete Files";
}

void TestSoundlist::deleteAsksFirst()
{
    QFETCH(int, selected);
    QFETCH(QString, title);
    QFETCH(QString, button);
    for (const char* name : { "a.al.gz", "b.al.gz", "c.al.gz" })
        writeSound(folderOf(kGardenFolder), name, 3);
    TqSoundlist* page = startPage({ kGarden });
    auto* table = child<QTableWidget>(page, "soundlistView");
    // Selects columns 0 to 2 of the first rows as one range; with selected = 2 these are rows 0
    // and 1.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, selected - 1, 2), true);
    auto* remove = child<QPushButton>(page, "deletePushButton");
    {
        // The block ends this answerer before the next one is made, so the two do not compete for
        // the second question.
        ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Cancel, title);
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(answerer.waitDone());
        // Cancel must leave all three files on disk.
        QCOMPARE(filesIn(folderOf(kGardenFolder)).size(), 3);
    }
    ModalAnswerer answerer;
    answerer.pressButton(button, title);
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // File and row go together: deleting two of three leaves one of each.
    QCOMPARE(filesIn(folderOf(kGardenFolder)).size(), 3 - selected);
    QCOMPARE(table->rowCount(), 3 - selected);
}

void TestSoundlist::checkingBeyondTheCapacityIsRefused()
{
    // The system file fills the camera: no room to record, yet checking is
    // refused only once the checked files alone reach the capacity.
    SimCameraConfig::of(kGarden)->soundCapacity = 100;
    // With a capacity of 100 the system file leaves 0 bytes free. Checking counts the checked
    // files only: small alone gives 40, which is under 100 and accepted, but small and large
    // together give 120 and are refused.
    SimCameraConfig::of(kGarden)->mediaFiles = { mediaFile("ring.al.gz", 100, true) };
    writeSound(folderOf(kGardenFolder), "small.al.gz", 40);
    writeSound(folderOf(kGardenFolder), "large.al.gz", 80);
    TqSoundlist* page = startPage({ kGarden });
    QCOMPARE(child<QLabel>(page, "spaceLeftLabel")->text(), QStringLiteral("0 kB"));
    // Recording goes by the free space, so it is disabled although a small file can still be
    // checked.
    QVERIFY(!child<QPushButton>(page, "recordPushButton")->isEnabled());
    auto* table = child<QTableWidget>(page, "soundlistView");
    QTableWidgetItem* small = table->item(table->findItems("small", Qt::MatchExactly).first()->row(), 0);
    QTableWidgetItem* large = table->item(table->findItems("large", Qt::MatchExactly).first()->row(), 0);
    small->setCheckState(Qt::Checked);
    QCOMPARE(small->checkState(), Qt::Checked);
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, "Not Enough Space");
    large->setCheckState(Qt::Checked);
    QVERIFY(answerer.waitDone());
    // The page takes back the refused tick itself, so the checked files stay within the capacity.
    QCOMPARE(large->checkState(), Qt::Unchecked);
}

void TestSoundlist::sizesShownAtThePageSize_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("20 kB") << 20 * 1024 << "20 kB";
    // The largest sound file a camera takes also has the longest text, so it is the harder case
    // for the width of the column.
    QTest::newRow("the whole capacity") << int(tq::AudioFileRecorder::sTqCameraAudioFileSize) << "1024 kB";
}

void TestSoundlist::sizesShownAtThePageSize()
{
    QFETCH(int, bytes);
    QFETCH(QString, shown);
    writeSound(folderOf(kGardenFolder), "doorbell.al.gz", bytes);
    TqSoundlist* page = startPage({ kGarden }); // at the page's own size
    auto* table = child<QTableWidget>(page, "soundlistView");
    QCOMPARE(table->rowCount(), 1);
    const QTableWidgetItem* size = table->item(0, 2);
    QCOMPARE(size->text(), shown);
    // The whole size cell lies in view, as wide as the view needs to show
    // its text unshortened: nothing to scroll, nothing elided.
    const QAbstractItemView* view = table;
    // Captures by reference and measures anew on each call, so it can be used again after every
    // resize. The hint is asked through the base class, where sizeHintForColumn() is public, while
    // QTableView declares it protected.
    const auto sizeInView = [&] {
        const QRect cell = table->visualItemRect(size);
        return table->viewport()->rect().contains(cell) && cell.width() >= view->sizeHintForColumn(2)
               && !table->horizontalScrollBar()->isVisible();
    };
    // The message gives the edges of the cell and of the view, since a failure here depends on the
    // fonts and style of the machine.
    QVERIFY2(sizeInView(), qPrintable(QString("size cell %1..%2 in a view 0..%3 wide")
                                          .arg(table->visualItemRect(size).left())
                                          .arg(table->visualItemRect(size).right())
                                          .arg(table->viewport()->width() - 1)));
    QCOMPARE(table->columnWidth(0), 25);

    // With room to spare the name column has its full width; made narrow
    // again, the page keeps the size in view.
    page->resize(800, 212);
    // Waits because column widths may follow the resize only after further events.
    QTRY_COMPARE(table->columnWidth(1), 275);
    QVERIFY(sizeInView());
    page->resize(454, 212);
    // Going back to the small size matters: a name column left at its wide width would push the
    // size out of view.
    QTRY_VERIFY(sizeInView());
}

void TestSoundlist::revealOpensEveryFolder()
{
    TqSoundlist* page = startPage({ kGarden, kLobby });
    QTest::mouseClick(child<QPushButton>(page, "revealPushButton"), Qt::LeftButton);
    // Each camera's folder is opened once, the garden's before the lobby's.
    QCOMPARE(m_launcher->urls(), QList<QUrl>({ QUrl::fromLocalFile(folderOf(kGardenFolder)),
                                                QUrl::fromLocalFile(folderOf(kLobbyFolder)) }));
    ModalAnswerer answerer;
    // One box for each folder that cannot be opened, not one for both.
    answerer.pressButton(QMessageBox::Ok, "Opening Error");
    answerer.pressButton(QMessageBox::Ok, "Opening Error");
    m_launcher->setResult(false);
    QTest::mouseClick(child<QPushButton>(page, "revealPushButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
}

// ---------------------------------------------------------------- robustness

void TestSoundlist::cameraDataNeverLeavesTheFolder()
{
    // Used as factory addresses and thus as folder names, these would lead above the sounds folder
    // or nest below it.
    const QStringList addresses = { "../..", "a/b", ".." };
    const QStringList cameras = { "cam-parking", "door-side", "door-entrance" };
    for (int i = 0; i < cameras.size(); ++i)
        addCamera(cameras[i], addresses[i]);
    // The target of the link lies outside the sounds folder. If the download were written through
    // the link, this file's "keep" would be replaced, and the comparison of the two trees would
    // show it.
    const QString outside = orvanetest::TestEnvironment::current()->writeFile("outside.al.gz", "keep");
    QDir().mkpath(folderOf(kGardenFolder));
    QVERIFY(QFile::link(outside, folderOf(kGardenFolder) + "/linked.al.gz"));
    // Covers separators of both kinds, an absolute path, the two dot names, a line feed and a name
    // of 306 characters, beyond the usual 255.
    const QStringList names = { "../x.al.gz", "a/b.al.gz", "..\\x.al.gz", ".", "..", "line\nfeed.al.gz",
                                QString(300, 'n') + ".al.gz", "/x.al.gz" };
    // The garden is included because its address is valid: there the names themselves must be
    // refused, whereas the other three cameras already fail on their addresses.
    for (const QString& camera : cameras + QStringList{ kGarden }) {
        SimCameraConfig::of(camera)->mediaFiles.clear();
        for (const QString& name : names)
            SimCameraConfig::of(camera)->mediaFiles.append(mediaFile(name, 3));
        SimCameraConfig::of(camera)->soundCapacity = 100000;
    }
    // The one acceptable name on the garden's camera, which proves that refusing the others does
    // not stop the reading.
    SimCameraConfig::of(kGarden)->mediaFiles.append(mediaFile("linked.al.gz", 6));
    // Taken after all files of the test are in place, so any difference later comes from the page.
    QMap<QString, QByteArray> before = homeTree();
    orvanetest::LogCapture log(1);
    TqSoundlist* page = startPage(cameras + QStringList{ kGarden });
    QMap<QString, QByteArray> after = homeTree();

    // Only the garden's folder changed: the link was replaced by the download.
    const QString linked = folderOf(kGardenFolder) + "/linked.al.gz";
    // take() returns the content and removes the entry, so the intended change drops out of both
    // trees and the rest must match exactly. Were it still a link, homeTree() would give its
    // target's path instead of six 'u'.
    QCOMPARE(after.take(linked), QByteArray(6, 'u'));
    before.remove(linked);
    QCOMPARE(after, before);
    QVERIFY(!QFileInfo(linked).isSymLink());
    for (const QString& address : addresses)
        QVERIFY(log.contains("TqSoundlist::soundsDir() -> refusing factory address \"" + address + "\""));
    // One refusal per name, from the garden only; the cameras with a refused address must not get
    // as far as their names.
    QCOMPARE(log.messages(3).filter("TqSoundlist::addMediaFilesFromNode() -> refusing media name").size(),
             names.size());
    QCOMPARE(SimJournal::instance().details("soundDownload", kGarden), QStringList{ "linked.al.gz" });
    for (const QString& camera : cameras)
        QVERIFY(SimJournal::instance().details("soundDownload", camera).isEmpty());

    // A corrupt file ends playing without harm.
    writeBytes(folderOf(kGardenFolder), "corrupt.al.gz", QByteArray(40, 's'));
    emit page->restart();
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    auto* table = child<QTableWidget>(page, "soundlistView");
    table->selectRow(table->findItems("corrupt", Qt::MatchExactly).first()->row());
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, "Playback Error");
    QTest::mouseClick(child<QPushButton>(page, "playPushButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(page->soundlistState(), TqSoundlist::essStopped);
    QVERIFY(log.contains("tq::AudioFileRecorder::playFile - not playing"));
}

ORVANE_TEST_MAIN(TestSoundlist)
#include "tst_soundlist.moc"
