/*
 * Checks how the list of a camera's sound files is read, changed and transferred through
 * SoundListSession, and how its JSON answer is parsed. The parser is tested on bare bytes; the
 * other session tests prepare a simulated camera's files, let SimDispatcher or SimNetwork cause a
 * failure where wanted, call the session and let settle() deliver the answer. Results are judged
 * by the session's signals and lists, the camera's own files and the journal of what the camera
 * was asked. Deletions only collect in the session until a commit, while uploads and downloads are
 * requests of their own, matched by request id.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/NodeHelper.h"
#include "devicedriverkit/HttpResponse.h"
#include "devicedriverkit/MediaListAnswer.h"
#include "devicedriverkit/SoundListSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

using tq::sim::SimCameraConfig;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

namespace {

// The false marks a file that is not the camera's own, so it may be deleted or replaced. The
// content is just a run of the letter u, which the download test compares.
SimCameraConfig::MediaFile userFile(const QString& name, int bytes)
{
    return { name, QByteArray(bytes, 'u'), false };
}

// A system file gets a star, so one string list checks names, order and ownership together: the
// door station's ring sound reads "ring.al.gz*".
QStringList names(const tq::MediaFileInfoList& files)
{
    QStringList list;
    for (const tq::MediaFileInfo& file : files)
        list.append(file.fileName + (file.system ? QStringLiteral("*") : QString()));
    return list;
}

// True only if exactly one answer came and it reported success; a missing or doubled signal counts
// as failure. The spy is created before the request so that no answer is missed.
bool readOk(tq::SoundListSession& session)
{
    QSignalSpy read(&session, SIGNAL(configurationRetrieved(bool, tq::SessionStatusInfo)));
    session.retrieveConfiguration();
    settle();
    return read.count() == 1 && read.first().at(0).toBool();
}

// The response is the third argument of the signal. With no signal yet, a default response is
// returned instead of reading from an empty list.
tq::HttpResponse lastResponse(const QSignalSpy& spy)
{
    return spy.isEmpty() ? tq::HttpResponse() : spy.last().at(2).value<tq::HttpResponse>();
}

} // namespace

class TestSoundListSession : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row. Tests compare whole journal lists, such as exactly two reads, so
    // they need a simulation without traces of the row before.
    void init();

    void parseAnswer_data();
    void parseAnswer();

    void readGivesMediaListAndCapacity();
    void readFailures_data();
    void readFailures();
    void deletionTakesEffectAtCommit();
    void failedCommitKeepsTheDeletion();
    void downloadAnswers_data();
    void downloadAnswers();
    void uploadAnswers_data();
    void uploadAnswers();
    void nodeHelperKeepsOneSessionPerCamera();
};

void TestSoundListSession::init()
{
    resetSimulation();
}

void TestSoundListSession::parseAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<quint32>("capacity");

    // One character over the limit, so the row using it fails on the length and not on the syntax.
    const QByteArray longName = QByteArray(tq::MediaListAnswer::kMaxNameChars + 1, 'n');
    // The loop includes kMaxFiles itself and so writes one entry too many. Each entry is valid
    // alone; only their number makes the answer wrong.
    QByteArray manyFiles = "{\"capacity\":1,\"files\":[";
    for (int i = 0; i <= tq::MediaListAnswer::kMaxFiles; ++i)
        manyFiles += QByteArray(i ? "," : "") + "{\"name\":\"f\",\"size\":1}";
    manyFiles += "]}";

    // 4294967295 is the largest capacity a quint32 can hold and must pass unchanged.
    QTest::newRow("files and capacity")
        << QByteArray("{\"capacity\":4294967295,\"files\":[{\"name\":\"a.al.gz\",\"size\":10},"
                      "{\"name\":\"ring.al.gz\",\"size\":40,\"system\":true}]}")
        << true << QStringList{ "a.al.gz:10", "ring.al.gz:40*" } << quint32(4294967295u);
    // An empty list and a capacity of 0 are valid content, unlike a missing list or a missing
    // capacity.
    QTest::newRow("no files") << QByteArray("{\"capacity\":0,\"files\":[]}") << true << QStringList() << quint32(0);
    QTest::newRow("not json") << QByteArray("capacity=1") << false << QStringList() << quint32(0);
    QTest::newRow("array") << QByteArray("[]") << false << QStringList() << quint32(0);
    QTest::newRow("no capacity") << QByteArray("{\"files\":[]}") << false << QStringList() << quint32(0);
    // One more than fits into 32 bits: it has to be refused, not wrapped to 0.
    QTest::newRow("capacity 2^32") << QByteArray("{\"capacity\":4294967296,\"files\":[]}") << false
                                   << QStringList() << quint32(0);
    QTest::newRow("no file list") << QByteArray("{\"capacity\":1}") << false << QStringList() << quint32(0);
    QTest::newRow("negative size") << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"a\",\"size\":-1}]}")
                                   << false << QStringList() << quint32(0);
    QTest::newRow("fractional size") << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"a\",\"size\":1.5}]}")
                                     << false << QStringList() << quint32(0);
    QTest::newRow("size as text") << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"a\",\"size\":\"1\"}]}")
                                  << false << QStringList() << quint32(0);
    QTest::newRow("empty name") << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"\",\"size\":1}]}") << false
                                << QStringList() << quint32(0);
    QTest::newRow("name too long") << "{\"capacity\":1,\"files\":[{\"name\":\"" + longName + "\",\"size\":1}]}"
                                   << false << QStringList() << quint32(0);
    QTest::newRow("entry not an object") << QByteArray("{\"capacity\":1,\"files\":[3]}") << false << QStringList()
                                         << quint32(0);
    // The flag may be left out, but if it is there it must be a JSON boolean; one bad entry
    // refuses the whole answer.
    QTest::newRow("system flag as text")
        << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"a\",\"size\":1,\"system\":\"yes\"}]}") << false
        << QStringList() << quint32(0);
    // The key appears first as an object and then as a proper number. The answer is refused
    // instead of one of the two being picked.
    QTest::newRow("a file naming its size twice")
        << QByteArray("{\"capacity\":1,\"files\":[{\"name\":\"a\",\"size\":{\"c\":1},\"size\":1}]}") << false
        << QStringList() << quint32(0);
    QTest::newRow("too many files") << manyFiles << false << QStringList() << quint32(0);
    QTest::newRow("answer too long") << QByteArray(tq::MediaListAnswer::kMaxAnswerBytes + 1, ' ') << false
                                     << QStringList() << quint32(0);
}

void TestSoundListSession::parseAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(QStringList, files);
    QFETCH(quint32, capacity);

    // The outputs start with recognisable values, so that a refused answer can be shown to leave
    // both alone.
    tq::MediaFileInfoList parsed{ { QStringLiteral("untouched"), 1, false } };
    quint32 room = 7;
    QString problem;
    QCOMPARE(tq::MediaListAnswer::parse(answer, &parsed, &room, &problem), ok);
    // A problem text is given exactly when parsing fails.
    QCOMPARE(problem.isEmpty(), ok);
    if (!ok) {
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(room, quint32(7));
        return;
    }
    // Each file becomes name, colon, size and a star for a system file, as in "ring.al.gz:40*".
    // The full comparison also shows that the earlier entry was replaced, not added to.
    QStringList got;
    for (const tq::MediaFileInfo& file : parsed)
        got.append(file.fileName + ':' + QString::number(file.size) + (file.system ? "*" : ""));
    QCOMPARE(got, files);
    QCOMPARE(room, capacity);
}

void TestSoundListSession::readGivesMediaListAndCapacity()
{
    tq::SoundListSession door(kSideDoor);
    tq::SoundListSession garden(kGarden);
    SimCameraConfig::of(kGarden)->mediaFiles = { userFile("hello.al.gz", 10) };
    SimCameraConfig::of(kGarden)->soundCapacity = 1000;
    // Until the first successful read the session knows no capacity and reports 0.
    QCOMPARE(door.soundCapacity(), quint32(0));

    QVERIFY(readOk(door));
    QVERIFY(readOk(garden));
    QCOMPARE(names(door.mediaFiles()), QStringList{ "ring.al.gz*" });
    QVERIFY(door.soundCapacity() > 0);
    QCOMPARE(names(garden.mediaFiles()), QStringList{ "hello.al.gz" });
    QCOMPARE(garden.mediaFiles().first().size, quint32(10));
    QCOMPARE(garden.soundCapacity(), quint32(1000));
    // One read per session, counted over both cameras.
    QCOMPARE(SimJournal::instance().entries(QStringLiteral("soundListRead")).size(), 2);
}

void TestSoundListSession::readFailures_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("answer fails") << 0;
    QTest::newRow("camera offline") << 1;
    QTest::newRow("malformed media list") << 2;
}

void TestSoundListSession::readFailures()
{
    QFETCH(int, failure);
    tq::SoundListSession session(kGarden);
    SimCameraConfig::of(kGarden)->mediaFiles = { userFile("a.al.gz", 3) };
    QVERIFY(readOk(session));

    // The camera's list now differs from the one already read, so a failed read that took it over
    // would be noticed. In the third case nothing else goes wrong: the 2000-character name alone
    // makes the list malformed.
    SimCameraConfig::of(kGarden)->mediaFiles.append(userFile(QString(2000, 'x'), 1));
    if (failure == 0)
        SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eSessionRead);
    else if (failure == 1)
        tq::sim::SimNetwork::instance()->loseCamera(kGarden);
    // Started after the good read, so only what the failing one logs is looked at.
    orvanetest::LogCapture log(3);
    QSignalSpy read(&session, SIGNAL(configurationRetrieved(bool, tq::SessionStatusInfo)));
    session.retrieveConfiguration();
    settle();
    // A failure is answered too, with exactly one signal, even when the camera is offline.
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().at(0).toBool(), false);
    QCOMPARE(read.first().at(1).value<tq::SessionStatusInfo>().nodeID, tq::NodeID(kGarden));
    // A failed read keeps what the last one gave.
    QCOMPARE(names(session.mediaFiles()), QStringList{ "a.al.gz" });
    // Only a list that arrived but could not be parsed is logged as malformed; a failed answer or
    // a lost camera is not.
    QCOMPARE(log.contains(QStringLiteral("malformed media list of cam-garden")), failure == 2);
}

void TestSoundListSession::deletionTakesEffectAtCommit()
{
    tq::SoundListSession session(kSideDoor);
    SimCameraConfig::of(kSideDoor)->mediaFiles.append(userFile("bye.al.gz", 5));
    QVERIFY(readOk(session));

    QVERIFY(!session.deleteMediaFile(QStringLiteral("ring.al.gz"))); // the camera's own
    QVERIFY(!session.deleteMediaFile(QStringLiteral("unknown.al.gz")));
    QVERIFY(session.deleteMediaFile(QStringLiteral("bye.al.gz")));
    // The two refused names are not kept; only the accepted one waits for the commit.
    QCOMPARE(session.pendingDeletions(), QStringList{ "bye.al.gz" });
    // The camera still lists the file, and reading again does not drop the pending deletion, since
    // the commit below carries it out.
    QVERIFY(readOk(session));
    QCOMPARE(names(session.mediaFiles()), QStringList({ "ring.al.gz*", "bye.al.gz" }));

    QSignalSpy committed(&session, SIGNAL(configurationCommitted(bool, tq::SessionStatusInfo)));
    session.commitConfiguration(true);
    settle();
    QCOMPARE(committed.count(), 1);
    QVERIFY(committed.first().at(0).toBool());
    QVERIFY(session.pendingDeletions().isEmpty());
    QVERIFY(readOk(session));
    QCOMPARE(names(session.mediaFiles()), QStringList{ "ring.al.gz*" });
    // The journal holds every attempt, including the two that were refused.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("soundDelete"), kSideDoor),
             QStringList({ "ring.al.gz", "unknown.al.gz", "bye.al.gz" }));
    QCOMPARE(SimJournal::instance().details(QStringLiteral("soundListCommit"), kSideDoor), QStringList{ "flag=1" });
}

void TestSoundListSession::failedCommitKeepsTheDeletion()
{
    tq::SoundListSession session(kGarden);
    SimCameraConfig::of(kGarden)->mediaFiles = { userFile("a.al.gz", 5) };
    QVERIFY(readOk(session));
    QVERIFY(session.deleteMediaFile(QStringLiteral("a.al.gz")));

    // Fails one commit only, so the second one below goes through.
    SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eSessionCommit);
    QSignalSpy committed(&session, SIGNAL(configurationCommitted(bool, tq::SessionStatusInfo)));
    session.commitConfiguration(true);
    settle();
    QCOMPARE(committed.count(), 1);
    QVERIFY(!committed.first().at(0).toBool());
    QCOMPARE(SimCameraConfig::of(kGarden)->mediaFiles.size(), 1);
    // The deletion stays pending, so committing again is enough and the file need not be marked a
    // second time.
    QCOMPARE(session.pendingDeletions(), QStringList{ "a.al.gz" });

    session.commitConfiguration(true);
    settle();
    QVERIFY(committed.last().at(0).toBool());
    QVERIFY(SimCameraConfig::of(kGarden)->mediaFiles.isEmpty());
}

void TestSoundListSession::downloadAnswers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("knob"); // 0 none, 1 fail, 2 drop, 3 offline
    // The number of answers to the first request alone; the test always sends a second one.
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("user file") << "a.al.gz" << 0 << 1 << 200 << QByteArray(6, 'u');
    QTest::newRow("missing file") << "b.al.gz" << 0 << 1 << 404 << QByteArray();
    QTest::newRow("HTTP error") << "a.al.gz" << 1 << 1 << 503 << QByteArray();
    // A dropped request gives no signal at all, while the offline camera in the next row does
    // answer, with an error and status 0.
    QTest::newRow("never answers") << "a.al.gz" << 2 << 0 << 0 << QByteArray();
    QTest::newRow("camera offline") << "a.al.gz" << 3 << 1 << 0 << QByteArray();
}

void TestSoundListSession::downloadAnswers()
{
    QFETCH(QString, file);
    QFETCH(int, knob);
    QFETCH(int, answers);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);

    tq::SoundListSession session(kGarden);
    SimCameraConfig::of(kGarden)->mediaFiles = { userFile("a.al.gz", 6) };
    if (knob == 1)
        SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eRequest);
    else if (knob == 2)
        SimDispatcher::instance()->dropNext(kGarden, SimDispatcher::eRequest);
    else if (knob == 3)
        tq::sim::SimNetwork::instance()->loseCamera(kGarden);
    QSignalSpy downloaded(&session, SIGNAL(fileDownloaded(tq::RequestID, tq::NodeID, tq::HttpResponse, QByteArray)));
    const tq::RequestID first = session.downloadMediaFile(file);
    // The same file again: each call gets an id of its own, and the failure set above hits only
    // the first request when it is a failed or dropped one.
    const tq::RequestID second = session.downloadMediaFile(file);
    QVERIFY(first != 0 && second != first);
    settle();
    // For the dropped request this is 0 + 1: the only signal belongs to the second request, so the
    // checks on the first one are skipped.
    QCOMPARE(downloaded.count(), answers + 1); // the second request is answered normally
    if (answers == 0)
        return;
    // Answers arrive in the order of the requests, so the first signal must carry the first id.
    QCOMPARE(downloaded.first().at(0).value<tq::RequestID>(), first);
    QCOMPARE(downloaded.first().at(1).value<tq::NodeID>(), tq::NodeID(kGarden));
    const tq::HttpResponse response = downloaded.first().at(2).value<tq::HttpResponse>();
    // Anything but 200 counts as an error, including status 0, where no HTTP answer came from the
    // camera.
    QCOMPARE(response.isError(), status != 200);
    QCOMPARE(response.statusCode(), status);
    QCOMPARE(downloaded.first().at(3).toByteArray(), bytes);
    // Both requests are in the journal, whatever became of them.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("soundDownload"), kGarden), QStringList({ file, file }));
}

void TestSoundListSession::uploadAnswers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("onCamera");

    // The door station has its 4096-byte ring sound; capacity 5000.
    QTest::newRow("new file") << "new.al.gz" << 100 << false << 200
                              << QStringList({ "ring.al.gz*", "old.al.gz", "new.al.gz" });
    // The old file's 100 bytes are given back first: 4096 + 900 = 4996 fits into 5000, although
    // only 804 bytes were free. The file keeps its place in the list.
    QTest::newRow("replaces a user file") << "old.al.gz" << 900 << false << 200
                                          << QStringList({ "ring.al.gz*", "old.al.gz" });
    // The camera's own sounds cannot be replaced, even where the new content would fit.
    QTest::newRow("name of a system file") << "ring.al.gz" << 10 << false << 409
                                           << QStringList({ "ring.al.gz*", "old.al.gz" });
    // 4096 + 100 bytes are taken, which leaves 804; 805 is one too many.
    QTest::newRow("no room") << "new.al.gz" << 805 << false << 507 << QStringList({ "ring.al.gz*", "old.al.gz" });
    // Ten bytes would fit, so the error comes from the dispatcher alone, and nothing may have been
    // stored.
    QTest::newRow("HTTP error") << "new.al.gz" << 10 << true << 503 << QStringList({ "ring.al.gz*", "old.al.gz" });
}

void TestSoundListSession::uploadAnswers()
{
    QFETCH(QString, file);
    QFETCH(int, bytes);
    QFETCH(bool, fail);
    QFETCH(int, status);
    QFETCH(QStringList, onCamera);

    const tq::sim::SimCameraConfigPtr camera = SimCameraConfig::of(kSideDoor);
    // Set before the upload because the free room in the rows is worked out from this capacity.
    camera->soundCapacity = 5000;
    camera->mediaFiles.append(userFile("old.al.gz", 100));
    if (fail)
        SimDispatcher::instance()->failNext(kSideDoor, SimDispatcher::eRequest);
    tq::SoundListSession session(kSideDoor);
    QSignalSpy uploaded(&session, SIGNAL(fileUploaded(tq::RequestID, tq::NodeID, tq::HttpResponse)));
    const tq::RequestID request = session.uploadMediaFile(file, QByteArray(bytes, 'n'));
    settle();
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(uploaded.first().at(0).value<tq::RequestID>(), request);
    QCOMPARE(lastResponse(uploaded).statusCode(), status);
    QCOMPARE(lastResponse(uploaded).isError(), status != 200);
    // The list is read afresh from the camera, since the upload's answer carries no file list.
    QVERIFY(readOk(session));
    QCOMPARE(names(session.mediaFiles()), onCamera);
    // The list shows names only, so the stored size tells a replaced file, 900 bytes, from the old
    // one of 100.
    if (status == 200) {
        QByteArray stored;
        QVERIFY(camera->mediaFile(file, &stored));
        QCOMPARE(stored.size(), bytes);
    }
    // A refused upload is recorded as well, once.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("soundUpload"), kSideDoor), QStringList{ file });
}

void TestSoundListSession::nodeHelperKeepsOneSessionPerCamera()
{
    tq::NodeHelper helper;
    const boost::shared_ptr<tq::ISoundListSession> session = helper.getSoundListSession(kLobby);
    QVERIFY(session);
    // Asking again gives the same object, so pending deletions are not split between two sessions
    // of one camera.
    QCOMPARE(helper.getSoundListSession(kLobby), session);
    QCOMPARE(helper.soundListSessions().value(kLobby), session);
    // An unknown camera gives a null pointer. The empty map at the end also shows that no entry
    // was left for it.
    QVERIFY(!helper.getSoundListSession(tq::NodeID("no-such-camera")));
    // Closing removes the helper's entry; the session itself lives on through the shared pointer
    // held here.
    helper.closeNode(kLobby);
    QVERIFY(helper.soundListSessions().isEmpty());
}

ORVANE_TEST_MAIN(TestSoundListSession)
#include "tst_soundlistsession.moc"
