#include "actiontable/ApplActionIds.h"
#include "app/FailedSavesTold.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "commontools/ReportingSettings.h"
#include "commontools/Settings.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NodeListWidget.h"
#include "sim/SimNetwork.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "support/CamerasInUse.h"
#include "support/CamerasWindow.h"
#include "support/DiskFull.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace {

const QString kUser = QStringLiteral("service");
const QString kPassword = QStringLiteral("0ld-Secret");

QString garden()
{
    return QString::fromLatin1(orvanetest::demo::kGarden);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value of an INI file as the file on disk holds it (read from a copy:
// a settings object on the file itself would share the running program's
// changes that are not written yet).
QVariant onDisk(const QString& path, const QString& key)
{
    QTemporaryFile copy;
    const QByteArray bytes = contentOf(path);
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return QVariant();
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key);
}

// The user name stored for the camera in the device store on disk.
QString storedUser(const QString& camera)
{
    QTemporaryFile copy;
    const QByteArray bytes = contentOf(TqApplication::deviceStoreFilePath());
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return QString();
    QSettings file(copy.fileName(), QSettings::IniFormat);
    const int count = file.beginReadArray(QStringLiteral("NodeDB/Nodes"));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        if (file.value(QStringLiteral("ID")).toString() == camera)
            return file.value(QStringLiteral("User")).toString();
    }
    return QString();
}

// Waits until the program reaches the camera.
bool gardenReachable()
{
    return QTest::qWaitFor(
        [] {
            const tq::NodePtr node = tq::NodeDB::getDB()->node(garden());
            return node && node->state() == tq::eNodeStateReachable;
        },
        20000);
}

QString hostNameOnDisk(const QString& camera)
{
    const QJsonObject cameras = QJsonDocument::fromJson(contentOf(tq::sim::SimCameraState::filePath("demo")))
                                    .object()
                                    .value("cameras")
                                    .toObject();
    return cameras.value(camera).toObject().value("configuration").toObject().value("ethernet/HOSTNAME").toString();
}

// Notes and closes with OK every box that tells of a save that failed,
// leaving every other dialog to the test.
class FailureBoxes : public QObject
{
public:
    FailureBoxes()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !(box->text().contains(QLatin1String("was not saved"))
                          || box->text().contains(QLatin1String("could still not be saved"))))
                return;
            m_texts.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        m_timer.start(20);
    }
    QStringList texts() const { return m_texts; }
    // How many boxes named the file.
    int naming(const QString& path) const
    {
        return m_texts.filter(QDir::toNativeSeparators(path)).size();
    }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// Cameras... > Edit... on the camera with a new user name, then OK.
bool editLogin(TqApplication& app, const QString& user)
{
    tq::NodeListWidget* cameras = orvanetest::openCamerasWindow(app);
    if (!cameras)
        return false;
    orvanetest::selectCameraRow(cameras, garden());
    orvanetest::ModalAnswerer answerer;
    answerer.typeInto(QStringLiteral("userLineEdit"), user);
    answerer.typeInto(QStringLiteral("passwordLineEdit"), kPassword);
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(cameras->findChild<QPushButton*>(QStringLiteral("editButton")), Qt::LeftButton);
    return answerer.waitDone(10000);
}

enum Road
{
    eSettings,
    eDeviceStore,
    eCameraState
};

QString fileOf(Road road)
{
    switch (road) {
    case eSettings:
        return tq::ApplSettings().fileName();
    case eDeviceStore:
        return TqApplication::deviceStoreFilePath();
    case eCameraState:
        return tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    }
    return QString();
}

// The change number n (1, 2, ...) made on the road, as a user makes it.
bool change(Road road, int n, TqApplication& app)
{
    switch (road) {
    case eSettings: {
        // Settings > Tool Tips, switched each time.
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        if (!window)
            return false;
        window->getAction(tq::kActionToolTips)->trigger();
        return true;
    }
    case eDeviceStore:
        // Longer than the login the store held: the new file needs more
        // room than the old one.
        return editLogin(app, QStringLiteral("gatekeeper%1").arg(n));
    case eCameraState: {
        QString problem;
        const bool applied = tq::sim::SimCameraConfig::of(garden())->applyPatch(
            QStringLiteral("ethernet/HOSTNAME=full-garden-%1\n").arg(n), nullptr, &problem);
        tq::sim::SimCameraState::flush();
        return applied;
    }
    }
    return false;
}

// What the file on disk (at path) holds of the road's changes: the number
// of the last change it holds, 0 for none. Read without a settings object
// on the file, which would write what the program could not.
int changeOnDisk(Road road, const QString& path, bool toolTipsAtStart)
{
    switch (road) {
    case eSettings: {
        const QVariant shown = onDisk(path, QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kToolTips));
        // Two switches bring it back to where it stood: told apart by the
        // key being written at all.
        if (!shown.isValid())
            return 0;
        return shown.toBool() == toolTipsAtStart ? 2 : 1;
    }
    case eDeviceStore: {
        const QString user = storedUser(garden());
        return user.startsWith(QLatin1String("gatekeeper")) ? user.mid(10).toInt() : 0;
    }
    case eCameraState: {
        const QString name = hostNameOnDisk(garden());
        return name.startsWith(QLatin1String("full-garden-")) ? name.mid(12).toInt() : 0;
    }
    }
    return -1;
}

} // namespace

// Every file the program keeps whose save fails on a full disk is named
// once, with what stands on disk, however many saves fail; the version
// saved last stays whole on disk, also where the disk had room for part of
// the new one; the save stays due, and the end makes it once there is room
// again, or names what could still not be saved.
class TestFailedSaves : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void failedSaveIsToldOnceAndMadeLater_data();
    void failedSaveIsToldOnceAndMadeLater();
    void folderInTheFilesPlace_data();
    void folderInTheFilesPlace();
    void endNamesOnlyWhatIsUnsaved();
    void cleanup();
};

void TestFailedSaves::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::FailedSaves::reset();
}

void TestFailedSaves::cleanup()
{
    // What a row left unsaved is kept by this process for the files' next
    // write: written now, before the next row starts without files.
    {
        tq::ApplSettings settings;
        settings.sync();
    }
    {
        tq::Settings store(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        store.sync();
    }
    tq::FailedSaves::reset();
}

void TestFailedSaves::failedSaveIsToldOnceAndMadeLater_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<bool>("partRoom");
    QTest::addColumn<bool>("roomAtTheEnd");
    const QList<QPair<const char*, Road>> roads{ { "settings: Settings > Tool Tips", eSettings },
                                                 { "device store: Cameras... > Edit...", eDeviceStore },
                                                 { "the cameras' state: a camera's new name", eCameraState } };
    for (const auto& road : roads) {
        for (const bool part : { false, true }) {
            const char* room = part ? "room for part of the new file" : "no room";
            QTest::addRow("%s, %s, room before the end", road.first, room) << int(road.second) << part << true;
            QTest::addRow("%s, %s, still full at the end", road.first, room) << int(road.second) << part << false;
        }
    }
}

void TestFailedSaves::failedSaveIsToldOnceAndMadeLater()
{
    QFETCH(int, road);
    QFETCH(bool, partRoom);
    QFETCH(bool, roomAtTheEnd);
    const Road on = Road(road);
    orvanetest::useCamerasWithAccessData({ garden() }, kUser, kPassword);
    const QString path = fileOf(on);
    bool toolTipsAtStart = true;
    {
        tq::ApplSettings settings;
        toolTipsAtStart = settings.value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kToolTips), true).toBool();
    }

    // The key is written by the changes alone.
    if (on == eSettings)
        QCOMPARE(changeOnDisk(on, path, toolTipsAtStart), 0);

    orvanetest::restartSimulation();
    std::unique_ptr<FailureBoxes> boxes;
    std::unique_ptr<orvanetest::DiskFull> full;
    int whileFull = -1;
    int namedWhileFull = -1;
    bool changed = false;
    QByteArray before;
    QByteArray bytesWhileFull;
    int keysBefore = 0;
    int keysWhileFull = -1;
    orvanetest::OrvaneRun run;
    run.prepare = [&boxes] { boxes = std::make_unique<FailureBoxes>(); };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(gardenReachable());
        // Whatever this start wrote is on disk before the disk fills up.
        QTRY_VERIFY(tq::FailedSaves::due().isEmpty());
        before = contentOf(path);
        keysBefore = tq::ApplSettings().allKeys().size();
        // Room for the lock a settings save takes and for the old file, not
        // for the new one, which is longer: its write is cut short.
        full = std::make_unique<orvanetest::DiskFull>(partRoom ? before.size()
                                                              : orvanetest::DiskFull::kNoRoomBytes);
        changed = change(on, 1, app) && change(on, 2, app);
        QTRY_COMPARE(boxes->naming(path), 1);
        whileFull = changeOnDisk(on, path, toolTipsAtStart);
        namedWhileFull = boxes->naming(path);
        bytesWhileFull = contentOf(path);
        // What the program holds does not follow the file it could not write.
        keysWhileFull = tq::ApplSettings().allKeys().size();
        // Room again before the end, or the end's saves fail as well.
        if (roomAtTheEnd)
            full->freeRoom();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    full.reset();
    QVERIFY(changed);
    QCOMPARE(whileFull, 0);
    QCOMPARE(namedWhileFull, 1);
    QVERIFY(!before.isEmpty());
    QCOMPARE(bytesWhileFull, before);
    QVERIFY2(keysWhileFull >= keysBefore + (on == eSettings ? 1 : 0),
             qPrintable(QStringLiteral("%1 keys before, %2 after").arg(keysBefore).arg(keysWhileFull)));
    const QString texts = boxes->texts().join(QStringLiteral("\n--\n"));
    for (const QString& text : boxes->texts())
        QVERIFY2(!text.contains(QLatin1String("was not saved")) || text.contains(QLatin1String("stays on disk")),
                 qPrintable(texts));
    if (roomAtTheEnd) {
        // Made by the end, and nothing left to name.
        QCOMPARE(changeOnDisk(on, path, toolTipsAtStart), 2);
        QVERIFY2(boxes->texts().filter(QLatin1String("could still not be saved")).isEmpty(), qPrintable(texts));
    } else {
        QCOMPARE(changeOnDisk(on, path, toolTipsAtStart), 0);
        QCOMPARE(contentOf(path), before);
        QVERIFY2(boxes->texts().filter(QLatin1String("could still not be saved")).filter(
                     QDir::toNativeSeparators(path)).size() == 1,
                 qPrintable(texts));
    }
}

void TestFailedSaves::folderInTheFilesPlace_data()
{
    QTest::addColumn<int>("road");
    QTest::newRow("settings: Settings > Tool Tips") << int(eSettings);
    QTest::newRow("device store: Cameras... > Edit...") << int(eDeviceStore);
}

// A folder put in the place of a settings file during a run: the file is
// named, without a word of a version on disk, and what the program holds
// of it stays, to be written whole once the folder is gone.
void TestFailedSaves::folderInTheFilesPlace()
{
    QFETCH(int, road);
    const Road on = Road(road);
    orvanetest::useCamerasWithAccessData({ garden() }, kUser, kPassword);
    const QString path = fileOf(on);
    const bool toolTipsAtStart =
        tq::ApplSettings().value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kToolTips), true).toBool();
    orvanetest::restartSimulation();
    std::unique_ptr<FailureBoxes> boxes;
    QStringList keysBefore;
    QStringList keysWithFolder;
    bool changed = false;
    orvanetest::OrvaneRun run;
    run.prepare = [&boxes] { boxes = std::make_unique<FailureBoxes>(); };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(gardenReachable());
        QTRY_VERIFY(tq::FailedSaves::due().isEmpty());
        keysBefore = tq::ReportingSettings(path, QSettings::IniFormat).allKeys();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        // Read, as every new settings object on the file reads it.
        keysWithFolder = tq::ReportingSettings(path, QSettings::IniFormat).allKeys();
        changed = change(on, 1, app);
        QTRY_COMPARE(boxes->naming(path), 1);
        QVERIFY(QDir().rmdir(path));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(changed);
    const QString texts = boxes->texts().join(QStringLiteral("\n--\n"));
    const QStringList told = boxes->texts().filter(QDir::toNativeSeparators(path));
    QCOMPARE(told.size(), 1);
    QVERIFY2(!told.first().contains(QLatin1String("stays on disk")), qPrintable(texts));
    QVERIFY2(told.first().contains(QLatin1String("something else stands in its place")), qPrintable(texts));
    for (const QString& key : keysBefore)
        QVERIFY2(keysWithFolder.contains(key), qPrintable(key));
    // The end wrote all of it, the change with it.
    const QStringList keysAfter = QSettings(path, QSettings::IniFormat).allKeys();
    for (const QString& key : keysBefore)
        QVERIFY2(keysAfter.contains(key), qPrintable(key));
    QCOMPARE(changeOnDisk(on, path, toolTipsAtStart), 1);
}

// On a disk that is full once the start is over, the end names the files
// whose changes are not on disk, and no file the run did not change.
void TestFailedSaves::endNamesOnlyWhatIsUnsaved()
{
    orvanetest::useCamerasWithAccessData({ garden() }, kUser, kPassword);
    const QString store = fileOf(eDeviceStore);
    // A home that has run before: its store holds what the cameras told.
    orvanetest::restartSimulation();
    orvanetest::OrvaneRun earlier;
    earlier.whileRunning = [](TqApplication& app) {
        QVERIFY(gardenReachable());
        // Every camera of the network found and in the store, or the next
        // run's search finds one more: a change.
        const QList<tq::sim::SimCamera> cameras = tq::sim::SimNetwork::instance()->cameras();
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(cameras.cbegin(), cameras.cend(),
                                             [](const tq::sim::SimCamera& camera) {
                                                 return bool(tq::NodeDB::getDB()->node(camera.id));
                                             }),
                                 20000);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(earlier), 0);
    orvanetest::restartSimulation();
    std::unique_ptr<FailureBoxes> boxes;
    std::unique_ptr<orvanetest::DiskFull> full;
    QByteArray before;
    orvanetest::OrvaneRun run;
    run.prepare = [&boxes] { boxes = std::make_unique<FailureBoxes>(); };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(gardenReachable());
        QTRY_VERIFY(tq::FailedSaves::due().isEmpty());
        before = contentOf(store);
        full = std::make_unique<orvanetest::DiskFull>();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    full.reset();
    QVERIFY(!before.isEmpty());
    QCOMPARE(contentOf(store), before);
    QVERIFY2(boxes->naming(store) == 0, qPrintable(boxes->texts().join(QStringLiteral("\n--\n"))));
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestFailedSaves test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_failedsaves.moc"
