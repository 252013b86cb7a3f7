#include "support/TestEnvironment.h"

#include "basis/SecretStore.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimDoorStation.h"
#include "sim/SimFactorySecret.h"
#include "sim/SimNetwork.h"
#include "sim/SimPropertyJson.h"
#include "sim/SimPropertySets.h"
#include "support/FilesAtRest.h"
#include "support/KeyFileChange.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace demo = orvanetest::demo;
using tq::sim::SimCameraConfig;
using tq::sim::SimCameraState;
using tq::sim::SimNetwork;

namespace {

// What the failed saves tell, the file first, while one lives.
struct ToldNotSaved
{
    ToldNotSaved()
    {
        tq::FailedSaves::reset();
        tq::FailedSaves::setTeller([this](const QString& path, const QString& cause) {
            told.append(QDir::toNativeSeparators(path) + QStringLiteral(": ") + cause);
        });
    }
    ~ToldNotSaved() { tq::FailedSaves::reset(); }
    QStringList told;
};


QString demoStateFile()
{
    return SimCameraState::filePath(QStringLiteral("demo"));
}

// What a new start of the program does: the factory network, then the
// state the cameras kept.
bool restart(QString* problem = nullptr)
{
    orvanetest::restartSimulation();
    return SimCameraState::start(problem);
}

// The first boolean property of the camera, switched over and committed
// with its set as a session commits it.
tq::PropertyID commitFlippedFlag(SimCameraConfig& config)
{
    tq::PropertyMap sent = config.properties();
    for (tq::PropertyID id : sent.ids()) {
        if (auto* flag = dynamic_cast<tq::BoolProperty*>(sent.property(id))) {
            flag->setValue(!flag->value());
            if (config.takePropertySet(id.propertySet(), sent, false))
                return id;
        }
    }
    return tq::PropertyID();
}

// The door station was set up by the automatic door-station configuration.
bool autoConfigured(const char* id)
{
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(QString::fromLatin1(id));
    return tq::DoorStationProperties::bellConfig(config->properties()).autoConfiguration;
}

// The state file as the program writes it after a change of the garden
// camera, its entry passed through change before it is written back.
void writeGardenState(const std::function<void(QJsonObject*)>& change)
{
    QVERIFY(SimCameraState::start());
    QString problem;
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))
                ->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject cameras = json.value(QLatin1String("cameras")).toObject();
    QJsonObject garden = cameras.value(QLatin1String(demo::kGarden)).toObject();
    change(&garden);
    cameras.insert(QLatin1String(demo::kGarden), garden);
    json.insert(QStringLiteral("cameras"), cameras);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The value with every range of a time table in it (a text of the form
// "<start> <end> <flag><days> <name>") as an object, the form the format
// before wrote.
QJsonValue withRangeObjects(const QJsonValue& value, bool inEntries = false)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(withRangeObjects(item, inEntries));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withRangeObjects(it.value(), it.key() == QLatin1String("entries"));
        return object;
    }
    if (!inEntries || !value.isString())
        return value;
    const QString text = value.toString();
    const int nameAt = text.indexOf(QLatin1Char(' '), 19) + 1;
    QJsonArray days;
    for (const QChar day : text.mid(19, nameAt - 20))
        days.append(day.digitValue());
    return QJsonObject{ { QStringLiteral("name"), text.mid(nameAt) },
                        { QStringLiteral("flag"), text.at(18) == QLatin1Char('1') },
                        { QStringLiteral("days"), days },
                        { QStringLiteral("start"), text.left(8) },
                        { QStringLiteral("end"), text.mid(9, 8) } };
}

qint64 peakMemoryKb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The processor time the program has used so far (user and system), in
// milliseconds: what reading a file costs, however busy the machine is
// with other programs.
qint64 processorMs()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + qint64(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

bool flagOf(const SimCameraConfig& config, tq::PropertyID id)
{
    return dynamic_cast<const tq::BoolProperty*>(config.properties().property(id))->value();
}

void commitTimeTables(int tables, int ranges, int nameLength)
{
    QVERIFY(orvanetest::commitTimeTables(demo::kGarden, tables, ranges, nameLength));
}

tq::TimeTables gardenTimeTables(int context)
{
    return orvanetest::timeTablesOf(demo::kGarden, context);
}

QByteArray demoStateText()
{
    QFile file(demoStateFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The simulated cameras keep what was done to them across the program's
// restarts, in a file of the network in the user's data folder.
class TestCameraState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void propertiesSurviveTheirJsonForm_data();
    void propertiesSurviveTheirJsonForm();
    void drawnAreasSurviveTheirJsonForm();
    void analyticsObjectsSurviveTheirJsonForm();
    void changesSurviveARestart();
    void nothingIsKeptUntilTheProgramKeeps();
    void deletedFileGivesTheFactoryCameras();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void stateComesBackWithTheKey_data();
    void stateComesBackWithTheKey();
    void stateThatCannotBeSealedIsNotWritten();
    void keyIsJudgedByRegularFilesOnly();
    void valuesBeyondWhatACameraHoldsAreRefused_data();
    void valuesBeyondWhatACameraHoldsAreRefused();
    void largeFilesAreReadOrRefusedAtOnce_data();
    void largeFilesAreReadOrRefusedAtOnce();
    void fileAndFolderAreTheUsersAlone();
    void eachNetworkHasItsOwnFile();
    void stateAtItsBoundsIsWrittenAndReadBack();
    void stateBeyondTheBoundsIsNotWritten_data();
    void stateBeyondTheBoundsIsNotWritten();
    void backupsGiveBackTheCameraAsItWas();
    void backupsOfAnOlderFileAreReadAgainstTheFactoryValues();
    void fileOfTheFormatBeforeIsRead();
    void largePlansAndTheirBackupsAreKept_data();
    void largePlansAndTheirBackupsAreKept();
    void backupsNamingNoEarlierBaseAreRefused_data();
    void backupsNamingNoEarlierBaseAreRefused();
    void sipPasswordsAreTheSameAtEveryStart();
    void startWritesTheFileOnlyToSealAPassword_data();
    void startWritesTheFileOnlyToSealAPassword();
};

void TestCameraState::init()
{
    orvanetest::resetSimulation();
    // Each case counts the copies of the refused files it makes.
    for (const QString& copy : tq::FileUtils::copiesAside(demoStateFile()))
        QFile::remove(QFileInfo(demoStateFile()).absolutePath() + QLatin1Char('/') + copy);
}

void TestCameraState::cleanup()
{
    SimCameraState::discard();
}

void TestCameraState::propertiesSurviveTheirJsonForm_data()
{
    QTest::addColumn<QString>("camera");
    for (const tq::sim::SimCamera& camera : SimNetwork::demoCameras())
        QTest::newRow(qPrintable(camera.id)) << camera.id;
}

void TestCameraState::propertiesSurviveTheirJsonForm()
{
    QFETCH(QString, camera);
    const tq::PropertyMap factory = tq::sim::SimPropertySets::defaults(*SimNetwork::instance()->camera(camera));
    const QJsonObject written = tq::sim::SimPropertyJson::write(factory);
    tq::PropertyMap read;
    QString problem;
    QVERIFY2(tq::sim::SimPropertyJson::read(written, &read, &problem), qPrintable(problem));
    QCOMPARE(read.ids(), factory.ids());
    QCOMPARE(tq::sim::SimPropertyJson::write(read), written);
    // Unchanged values are not written as changes, and read back to the factory values.
    const QJsonObject changes = tq::sim::SimPropertyJson::writeChanges(factory, factory);
    QVERIFY(changes.value(QLatin1String("set")).toObject().isEmpty());
    QVERIFY(tq::sim::SimPropertyJson::readChanges(changes, factory, &read, &problem));
    QCOMPARE(tq::sim::SimPropertyJson::write(read), written);
}

// Obscured areas (a polygon, a rectangle drawn as such), a flagged
// exposure window and a video-motion window come back as they were.
void TestCameraState::drawnAreasSurviveTheirJsonForm()
{
    tq::PropertyMap areas;
    tq::BaseDefWindow polygon;
    polygon.setPolygon(QPolygon({ QPoint(10, 20), QPoint(300, 25), QPoint(120, 400) }));
    tq::BaseDefWindow rectangle(40, 50, 639, 479);
    rectangle.attributes = { 2 };
    areas.set(std::make_unique<tq::WindowListProperty>(0xc000000, tq::WindowList{ polygon, rectangle }), 1);
    tq::ExposureWindow flagged(5, 6, 70, 80, true);
    areas.set(std::make_unique<tq::ExposureWindowListProperty>(0xd001002, tq::ExposureWindowList{ flagged }), 0);
    tq::VideoMotionWindow motion;
    motion.setPolygon(QPolygon({ QPoint(0, 300), QPoint(2047, 300), QPoint(2047, 500), QPoint(0, 500) }));
    // Drawn with Alt held: the camera keeps the flag.
    motion.setFlag(true);
    areas.set(std::make_unique<tq::VideoMotionWindowListProperty>(0xe002001, tq::VideoMotionWindowList{ motion }), 0);

    tq::PropertyMap read;
    QString problem;
    QVERIFY2(tq::sim::SimPropertyJson::read(tq::sim::SimPropertyJson::write(areas), &read, &problem),
             qPrintable(problem));
    const auto* obscured = dynamic_cast<const tq::WindowListProperty*>(read.property(0xc000000, 1));
    QVERIFY(obscured);
    QCOMPARE(obscured->value(), (tq::WindowList{ polygon, rectangle }));
    const auto* exposure = dynamic_cast<const tq::ExposureWindowListProperty*>(read.property(0xd001002, 0));
    QVERIFY(exposure);
    QCOMPARE(exposure->value().size(), 1);
    QVERIFY(exposure->value().first().flag());
    QCOMPARE(exposure->value().first(), flagged);
    const auto* windows = dynamic_cast<const tq::VideoMotionWindowListProperty*>(read.property(0xe002001, 0));
    QVERIFY(windows);
    QCOMPARE(windows->value(), tq::VideoMotionWindowList{ motion });
    QVERIFY(windows->value().first().flag());
}

// The analytics' detection areas keep their lens and flag, the counting
// lines their geometry, id, direction, visibilities and names.
void TestCameraState::analyticsObjectsSurviveTheirJsonForm()
{
    tq::PropertyMap analytics;
    tq::VideoMotionAnalysisWindow area(tq::VideoMotionAnalysisWindow::eLeftEye, 0, 0, 0, 0, true);
    area.setPolygon(QPolygon({ QPoint(10, 20), QPoint(300, 25), QPoint(120, 400) }));
    const tq::VideoMotionAnalysisWindow plain(tq::VideoMotionAnalysisWindow::eRightEye, 4, 5, 60, 70, false);
    analytics.set(std::make_unique<tq::VideoMotionAnalysisWindowListProperty>(
        0x10014000, tq::VideoMotionAnalysisWindowList{ area, plain }));
    const tq::VideoMotionAnalysisLine line(1, 100, 200, 300, 400, 3, 2, 0, 1, "Gate", "In", "Out");
    analytics.set(std::make_unique<tq::VideoMotionAnalysisLineListProperty>(
        0xf014000, tq::VideoMotionAnalysisLineList{ line }));

    tq::PropertyMap read;
    QString problem;
    QVERIFY2(tq::sim::SimPropertyJson::read(tq::sim::SimPropertyJson::write(analytics), &read, &problem),
             qPrintable(problem));
    const auto* areas = dynamic_cast<const tq::VideoMotionAnalysisWindowListProperty*>(read.property(0x10014000));
    QVERIFY(areas);
    QCOMPARE(areas->value().size(), 2);
    QCOMPARE(areas->value().at(0).lens(), tq::VideoMotionAnalysisWindow::eLeftEye);
    QVERIFY(areas->value().at(0).flag());
    QCOMPARE(areas->value().at(0).getPolygon(false), area.getPolygon(false));
    QCOMPARE(areas->value().at(1).lens(), tq::VideoMotionAnalysisWindow::eRightEye);
    QVERIFY(!areas->value().at(1).flag());
    QCOMPARE(areas->value().at(1).corners(), plain.corners());
    const auto* lines = dynamic_cast<const tq::VideoMotionAnalysisLineListProperty*>(read.property(0xf014000));
    QVERIFY(lines);
    QCOMPARE(lines->value().size(), 1);
    const tq::VideoMotionAnalysisLine back = lines->value().first();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    back.getCoords(&x1, &y1, &x2, &y2);
    QCOMPARE(QLine(x1, y1, x2, y2), QLine(100, 200, 300, 400));
    QCOMPARE(back.lens(), 1);
    QCOMPARE(back.id(), 3);
    QCOMPARE(back.direction(), 2);
    QCOMPARE(back.leftVisibility(), 0);
    QCOMPARE(back.rightVisibility(), 1);
    QCOMPARE(QStringList({ back.name(), back.leftName(), back.rightName() }), QStringList({ "Gate", "In", "Out" }));
}

void TestCameraState::changesSurviveARestart()
{
    QVERIFY(SimCameraState::start());
    const tq::sim::SimCameraConfigPtr garden = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    QString problem;
    // A new login and a new network name (what a rename sends), a committed
    // property, the permanent memory and an audio message.
    QVERIFY(garden->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept pw\n"
                                              "ethernet/HOSTNAME=Front-Garden\nhttpd/ENABLE_SSL=1\n"),
                               nullptr, &problem));
    garden->noteReboot();
    const tq::PropertyID flag = commitFlippedFlag(*garden);
    QVERIFY(flag.value() != 0);
    const bool flipped = flagOf(*garden, flag);
    garden->storePermanently();
    QCOMPARE(garden->storeMediaFile(QStringLiteral("hello.al"), QByteArray("\x01\x02\x03", 3)), 200);
    // A door station's concierge data.
    const tq::sim::SimDoorStationPtr entrance = tq::sim::SimDoorStation::of(QString::fromLatin1(demo::kEntrance));
    const QJsonArray users{ QJsonObject{ { QStringLiteral("name"), QStringLiteral("Kept") } } };
    entrance->setConciergePart(QStringLiteral("data"), QJsonObject{ { QStringLiteral("keypad"), users } });
    // The automatic configuration: ring devices and the bell configuration.
    tq::sim::SimDoorStation::learnRingDevices(QString::fromLatin1(demo::kEntrance),
                                              { QString::fromLatin1(demo::kGarden) });
    QVERIFY(autoConfigured(demo::kEntrance));
    const QJsonObject concierge = entrance->conciergeData();
    QVERIFY(!QFile::exists(demoStateFile()));
    QTRY_VERIFY(QFile::exists(demoStateFile()));
    // The password is not written in the clear.
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("kept pw"));
    file.close();

    QVERIFY(restart(&problem));
    const tq::sim::SimCameraPtr camera = SimNetwork::instance()->camera(QString::fromLatin1(demo::kGarden));
    QVERIFY(camera->checkLogin(QStringLiteral("keeper"), QStringLiteral("kept pw")));
    QCOMPARE(camera->hostName, QStringLiteral("Front-Garden"));
    QVERIFY(camera->ssl);
    const tq::sim::SimCameraConfigPtr again = SimCameraConfig::of(camera->id);
    QVERIFY(again != garden);
    QCOMPARE(again->configurationValue(QStringLiteral("ethernet/HOSTNAME")), QStringLiteral("Front-Garden"));
    QCOMPARE(flagOf(*again, flag), flipped);
    QByteArray bytes;
    QVERIFY(again->mediaFile(QStringLiteral("hello.al"), &bytes));
    QCOMPARE(bytes, QByteArray("\x01\x02\x03", 3));
    // The permanent memory holds what it held: the new login.
    QVERIFY(again->applyPatch(QStringLiteral("access/FACTORY=1\n"), nullptr, &problem));
    QVERIFY(again->restorePermanent());
    QVERIFY(camera->checkLogin(QStringLiteral("keeper"), QStringLiteral("kept pw")));
    QCOMPARE(tq::sim::SimDoorStation::of(QString::fromLatin1(demo::kEntrance))->conciergeData(), concierge);
    QVERIFY(autoConfigured(demo::kEntrance));
    // The others are as they left the factory.
    QVERIFY(SimNetwork::instance()
                ->camera(QString::fromLatin1(demo::kLobby))
                ->checkLogin(SimNetwork::factoryUser(), SimNetwork::factoryPassword()));
}

void TestCameraState::nothingIsKeptUntilTheProgramKeeps()
{
    QVERIFY(!SimCameraState::isKeeping());
    QString problem;
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))
                ->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    QTest::qWait(20);
    QVERIFY(!QFile::exists(demoStateFile()));
}

void TestCameraState::deletedFileGivesTheFactoryCameras()
{
    QVERIFY(SimCameraState::start());
    QString problem;
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))
                ->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    QVERIFY(QFile::remove(demoStateFile()));
    QVERIFY(restart());
    QVERIFY(SimNetwork::instance()
                ->camera(QString::fromLatin1(demo::kGarden))
                ->checkLogin(SimNetwork::factoryUser(), SimNetwork::factoryPassword()));
}

void TestCameraState::damagedFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{ \"format\": 1, \"cameras\": ");
    QTest::newRow("other format") << QByteArray("{ \"format\": 7, \"cameras\": {} }");
    QTest::newRow("password not sealed")
        << QByteArray("{ \"format\": 1, \"cameras\": { \"cam-garden\": { \"name\": \"Garden\", \"user\": \"admin\","
                      " \"password\": \"plain\", \"configuration\": {} } } }");
}

void TestCameraState::damagedFileIsRefused()
{
    QFETCH(QByteArray, content);
    // A good camera before the damaged one is not taken either.
    QVERIFY(SimCameraState::start());
    QString problem;
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kLobby))
                ->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    const QJsonObject damaged = QJsonDocument::fromJson(content).object();
    if (damaged.value(QLatin1String("format")).toInt() == 1 && damaged.contains(QLatin1String("cameras"))) {
        QJsonObject cameras = json.value(QLatin1String("cameras")).toObject();
        const QJsonObject garden = damaged.value(QLatin1String("cameras")).toObject();
        cameras.insert(QStringLiteral("cam-garden"), garden.value(QLatin1String("cam-garden")));
        json.insert(QStringLiteral("cameras"), cameras);
        content = QJsonDocument(json).toJson();
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    orvanetest::LogCapture log(3);
    problem.clear();
    QVERIFY(!restart(&problem));
    QVERIFY2(problem.startsWith(demoStateFile() + QStringLiteral(": ")), qPrintable(problem));
    QCOMPARE(log.messages(3).size(), 1);
    for (const char* id : { demo::kGarden, demo::kLobby }) {
        QVERIFY(SimNetwork::instance()
                    ->camera(QString::fromLatin1(id))
                    ->checkLogin(SimNetwork::factoryUser(), SimNetwork::factoryPassword()));
    }
    // Set aside, not lost under the next change: its own bytes (a key put
    // back opens what it sealed), the user's alone.
    QVERIFY(!QFile::exists(demoStateFile()));
    QFile aside(demoStateFile() + QStringLiteral(".damaged"));
    QCOMPARE(aside.permissions() & orvanetest::filesatrest::kNotOwner, QFileDevice::Permissions());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    aside.close();

    // Refused again and again: the earlier copies stay beside it, the
    // oldest of many make room.
    for (int again = 2; again <= tq::FileUtils::kMaxSetAside + 2; ++again) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content + QByteArray(again, ' '));
        file.close();
        QVERIFY(!restart());
    }
    const QMap<int, QString> copies = tq::FileUtils::copiesAside(demoStateFile());
    QCOMPARE(copies.size(), tq::FileUtils::kMaxSetAside);
    QCOMPARE(copies.lastKey(), tq::FileUtils::kMaxSetAside + 2);
    QFile newest(QFileInfo(demoStateFile()).absolutePath() + QLatin1Char('/') + copies.last());
    QVERIFY(newest.open(QIODevice::ReadOnly));
    QCOMPARE(newest.readAll(), content + QByteArray(tq::FileUtils::kMaxSetAside + 2, ' '));
}

namespace {

bool takesLogin(const char* camera, const QString& user, const QString& password)
{
    return SimNetwork::instance()->camera(QString::fromLatin1(camera))->checkLogin(user, password);
}

} // namespace

void TestCameraState::stateComesBackWithTheKey_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("taken away") << int(orvanetest::KeyFileChange::eTakenAway);
    QTest::newRow("damaged") << int(orvanetest::KeyFileChange::eDamaged);
    QTest::newRow("another computer's") << int(orvanetest::KeyFileChange::eAnotherComputers);
}

// A start without the key that sealed the state's passwords (and the
// settings' values, by which the key is judged) leaves the file as it is
// (not set aside, not written over by the changes of that run, not sealed
// again with a key made then): the key put back gives the whole state back.
void TestCameraState::stateComesBackWithTheKey()
{
    QFETCH(int, change);
    orvanetest::KeyFileChange key;
    QVERIFY(SimCameraState::start());
    QString problem;
    const auto lobby = [] { return SimCameraConfig::of(QString::fromLatin1(demo::kLobby)); };
    QVERIFY(lobby()->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    lobby()->captureBackup(0, QStringLiteral("before the key was lost"));
    QVERIFY(SimCameraState::flush());
    const QByteArray kept = demoStateText();
    QVERIFY(!kept.isEmpty());

    orvanetest::judgeKeyByASealedSetting();
    key.make(orvanetest::KeyFileChange::EChange(change));
    orvanetest::LogCapture log(3);
    QVERIFY(!restart(&problem));
    QVERIFY2(problem.startsWith(demoStateFile() + QStringLiteral(": ")), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("kept as it is")), qPrintable(problem));
    // As a real camera, each keeps the login no one here knows now: the
    // factory login is not taken in its place.
    QVERIFY(!takesLogin(demo::kLobby, SimNetwork::factoryUser(), SimNetwork::factoryPassword()));
    QVERIFY(!takesLogin(demo::kLobby, QStringLiteral("keeper"), QStringLiteral("kept")));
    QVERIFY(!SimCameraState::isKeeping());
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))
                ->applyPatch(QStringLiteral("access/USER=other\naccess/PASSWORD=other\n"), nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    SimCameraState::finish();
    QCOMPARE(demoStateText(), kept);
    QVERIFY(tq::FileUtils::copiesAside(demoStateFile()).isEmpty());

    QVERIFY(key.putBack());
    QVERIFY(restart());
    QVERIFY(takesLogin(demo::kLobby, QStringLiteral("keeper"), QStringLiteral("kept")));
    QCOMPARE(lobby()->backupCount(), 1);
}

// A damaged key seals nothing: a state is then not written at all (an
// empty seal would read as an empty password that the camera takes), and
// the program is told once, with the key file.
void TestCameraState::stateThatCannotBeSealedIsNotWritten()
{
    orvanetest::KeyFileChange key;
    ToldNotSaved notSaved;
    const QStringList& told = notSaved.told;
    QVERIFY(SimCameraState::start());
    QString problem;
    const auto lobby = [] { return SimCameraConfig::of(QString::fromLatin1(demo::kLobby)); };
    QVERIFY(lobby()->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept\n"), nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    const QByteArray kept = demoStateText();

    key.make(orvanetest::KeyFileChange::eDamaged);
    for (const QString& password : { QStringLiteral("second"), QStringLiteral("third") }) {
        QVERIFY(lobby()->applyPatch(QStringLiteral("access/PASSWORD=%1\n").arg(password), nullptr, &problem));
        QVERIFY(!SimCameraState::flush());
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(tq::SecretStore::keyFilePath()), qPrintable(told.first()));
    QCOMPARE(demoStateText(), kept);

    QVERIFY(key.putBack());
    QVERIFY(restart());
    QVERIFY(takesLogin(demo::kLobby, QStringLiteral("keeper"), QStringLiteral("kept")));
}

void TestCameraState::valuesBeyondWhatACameraHoldsAreRefused_data()
{
    // A property changed to the value given (a number as JSON text).
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("value");
    const QByteArray range = R"({"name": "r", "flag": true, "days": [1], "start": "08:00:00", "end": "09:00:00"})";
    const QByteArray ranges = "[" + (range + ",").repeated(256) + range + "]";
    QTest::newRow("number past a whole number's range") << "0x2007000" << QByteArray("1e50");
    QTest::newRow("number not whole") << "0x2007000" << QByteArray("2.5");
    QTest::newRow("expiry past its range")
        << "0x13005000" << QByteArray(R"([{"name": "s", "expiry": 1e300, "properties": {}}])");
    QTest::newRow("day of no week") << "0x11004000"
                                    << QByteArray(R"([{"name": "t", "entries": [{"name": "r", "days": [9],)"
                                                  R"( "start": "08:00:00", "end": "09:00:00"}]}])");
    QTest::newRow("range text of a day of no week")
        << "0x11004000" << QByteArray(R"([{"name": "t", "entries": ["08:00:00 09:00:00 19 r"]}])");
    QTest::newRow("range text of an hour of no day")
        << "0x11004000" << QByteArray(R"([{"name": "t", "entries": ["24:00:00 09:00:00 11 r"]}])");
    QTest::newRow("range text of eight days")
        << "0x11004000" << QByteArray(R"([{"name": "t", "entries": ["08:00:00 09:00:00 112345671 r"]}])");
    QTest::newRow("range text without its name")
        << "0x11004000" << QByteArray(R"([{"name": "t", "entries": ["08:00:00 09:00:00 11"]}])");
    QTest::newRow("257 ranges in a table")
        << "0x11004000" << QByteArray(R"([{"name": "t", "entries": )" + ranges + "}]");
    QTest::newRow("65 tables") << "0x11004000"
                               << "[" + QByteArray(R"({"name": "t", "entries": []},)").repeated(64)
                                      + R"({"name": "t", "entries": []})" + "]";
}

// Every value is checked against what a camera can hold before it is
// converted or kept: the file is refused whole, as a damaged one.
void TestCameraState::valuesBeyondWhatACameraHoldsAreRefused()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, value);
    const QJsonValue parsed = QJsonDocument::fromJson("[" + value + "]").array().at(0);
    QVERIFY(!parsed.isUndefined());
    writeGardenState([&](QJsonObject* garden) {
        QJsonObject properties = garden->value(QLatin1String("properties")).toObject();
        QJsonObject set = properties.value(QLatin1String("set")).toObject();
        set.insert(id, QJsonObject{ { QStringLiteral("0"), QJsonObject{ { QStringLiteral("on"), true },
                                                                         { QStringLiteral("value"), parsed } } } });
        properties.insert(QStringLiteral("set"), set);
        garden->insert(QStringLiteral("properties"), properties);
    });
    orvanetest::LogCapture log(3);
    QString problem;
    QVERIFY(!restart(&problem));
    QVERIFY2(problem.contains(QLatin1String(demo::kGarden)), qPrintable(problem));
    QVERIFY(QFile::exists(demoStateFile() + QStringLiteral(".damaged")));
}

void TestCameraState::largeFilesAreReadOrRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");
    // Small objects filling the file: each costs Qt's reader far more than its bytes.
    const QByteArray small = R"({"name":"s","flag":true},)";
    const auto filled = [&small](int bytes) {
        QByteArray text = R"({"format": 1, "cameras": {}, "fill": [)";
        text += small.repeated((bytes - text.size()) / small.size());
        text += "0]}";
        return text;
    };
    QTest::newRow("64 MB of small objects") << filled(64 * 1024 * 1024) << false;
    QTest::newRow("15 MB of small objects") << filled(15 * 1024 * 1024) << false;
    QTest::newRow("15 MB in one text") << QByteArray(R"({"format": 1, "cameras": {}, "fill": ")")
            + QByteArray(15 * 1024 * 1024, 'a') + "\"}"
                                       << true;
}

// However it is filled, a state file up to the largest size read is read
// or refused in a few seconds of processor time at most, with memory
// bounded (such files took 20 s and 1.2 GB). The bound keeps that apart
// on a busy machine too, where a second of work can count for more; the
// time itself is the benchmark's to measure.
void TestCameraState::largeFilesAreReadOrRefusedAtOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QDir().mkpath(QFileInfo(demoStateFile()).path());
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    content.clear();
    const qint64 memoryBefore = peakMemoryKb();
    orvanetest::LogCapture log(3);
    const qint64 processorBefore = processorMs();
    QCOMPARE(restart(), read);
    const qint64 spent = processorMs() - processorBefore;
    QVERIFY2(spent < 5000, qPrintable(QString::number(spent)));
    QVERIFY2(peakMemoryKb() - memoryBefore < 200 * 1024, qPrintable(QString::number(peakMemoryKb() - memoryBefore)));
}

// The file holds the cameras' passwords, sealed: it and its folder are
// the user's alone, also when they were not before.
void TestCameraState::fileAndFolderAreTheUsersAlone()
{
    const QString folder = QFileInfo(demoStateFile()).path();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    QVERIFY(SimCameraState::start());
    QString problem;
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))
                ->applyPatch(QStringLiteral("mail/pass=Mail-Pw-4711\naudionotify/VOIPREGPWD=Reg-Pw-4711\n"),
                             nullptr, &problem));
    QVERIFY(SimCameraState::flush());
    QCOMPARE(int(QFileInfo(demoStateFile()).permissions() & 0x0FFF), 0x600);
    QCOMPARE(int(QFileInfo(folder).permissions() & 0x0FFF), 0x700);
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("Mail-Pw-4711"));
    QVERIFY(!text.contains("Reg-Pw-4711"));
    // Sealed, not lost.
    QVERIFY(restart(&problem));
    const tq::sim::SimCameraConfigPtr garden = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    QCOMPARE(garden->configurationValue(QStringLiteral("mail/pass")), QStringLiteral("Mail-Pw-4711"));
    QCOMPARE(garden->configurationValue(QStringLiteral("audionotify/VOIPREGPWD")), QStringLiteral("Reg-Pw-4711"));
}

void TestCameraState::eachNetworkHasItsOwnFile()
{
    const QString demoFile = demoStateFile();
    const QString first = SimCameraState::filePath(QStringLiteral("/a/site.ini"));
    const QString second = SimCameraState::filePath(QStringLiteral("/b/site.ini"));
    QVERIFY(demoFile.endsWith(QLatin1String("/SimulatedCameras/demo.json")));
    QVERIFY(first.contains(QLatin1String("/SimulatedCameras/site-")));
    QVERIFY(first != second);
    QVERIFY(first != demoFile);
    QCOMPARE(SimCameraState::filePath(QString()), QString());
}

// The issue's state: 64 time tables of 215 ranges in two contexts, over
// 7 MB with long range names. It is written compact, so that each start,
// which writes it again, reads it back (written indented it was 17.4 MB,
// refused at the next start).
void TestCameraState::stateAtItsBoundsIsWrittenAndReadBack()
{
    QVERIFY(SimCameraState::start());
    commitTimeTables(64, 215, 250);
    const tq::TimeTables committed = gardenTimeTables(1);
    QVERIFY(SimCameraState::flush());
    for (int start = 0; start < 2; ++start) {
        const qint64 size = QFileInfo(demoStateFile()).size();
        QVERIFY2(size > 7 * 1024 * 1024 && size <= 16 * 1024 * 1024, qPrintable(QString::number(size)));
        QString problem;
        QVERIFY2(restart(&problem), qPrintable(problem));
        QVERIFY(SimCameraState::flush());
        QCOMPARE(gardenTimeTables(0), committed);
        QCOMPARE(gardenTimeTables(1), committed);
    }
}

void TestCameraState::stateBeyondTheBoundsIsNotWritten_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("ranges");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("plans");
    // Seven different largest plans, six of them in backups: each is
    // written, about 33,000 values.
    QTest::newRow("more values than read") << 64 << 256 << 1 << 7;
    QTest::newRow("more ranges than a table holds") << 1 << 257 << 1 << 1;
    QTest::newRow("larger than read") << 64 << 215 << 600 << 1;
}

// A state the next start would refuse is not written over the last good
// file, and whoever keeps the state is told once, however often it is not
// written.
void TestCameraState::stateBeyondTheBoundsIsNotWritten()
{
    QFETCH(int, tables);
    QFETCH(int, ranges);
    QFETCH(int, nameLength);
    QFETCH(int, plans);
    ToldNotSaved notSaved;
    const QStringList& told = notSaved.told;
    QVERIFY(SimCameraState::start());
    commitTimeTables(2, 3, 5);
    const tq::TimeTables good = gardenTimeTables(0);
    QVERIFY(SimCameraState::flush());
    const QByteArray written = demoStateText();
    QVERIFY(!written.isEmpty());

    orvanetest::LogCapture log(3);
    for (int plan = 1; plan < plans; ++plan) {
        commitTimeTables(tables, ranges, nameLength + plan);
        SimCameraConfig::of(QString::fromLatin1(demo::kGarden))->captureBackup(1, QStringLiteral("plan %1").arg(plan));
    }
    commitTimeTables(tables, ranges, nameLength);
    QVERIFY(!SimCameraState::flush());
    commitTimeTables(tables, ranges, nameLength);
    QVERIFY(!SimCameraState::flush());
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("would refuse")), qPrintable(told.first()));
    QCOMPARE(log.messages(3).size(), 2);
    QVERIFY(demoStateText() == written);
    QVERIFY(restart());
    QCOMPARE(gardenTimeTables(0), good);
}

// A backup is kept as what differs from the camera as it is now: taken of
// the camera as it is (the live view takes one at every start), it costs
// next to nothing in the file, and after later changes each still gives
// back the camera as it was when taken.
void TestCameraState::backupsGiveBackTheCameraAsItWas()
{
    QVERIFY(SimCameraState::start());
    const tq::sim::SimCameraConfigPtr garden = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    commitTimeTables(4, 5, 3);
    const tq::TimeTables first = gardenTimeTables(0);
    garden->captureBackup(0, QStringLiteral("first"));
    QVERIFY(SimCameraState::flush());
    const qint64 withoutChange = QFileInfo(demoStateFile()).size();
    commitTimeTables(64, 40, 4);
    garden->captureBackup(1, QStringLiteral("second"));
    garden->captureBackup(1, QStringLiteral("third"));
    QVERIFY(SimCameraState::flush());
    // The two backups of the large plans as they are hold nothing of them:
    // the ranges named "aaaa" (two a table) are there once in each lens's plan.
    const qint64 largePlans = QFileInfo(demoStateFile()).size() - withoutChange;
    QCOMPARE(demoStateText().count(" aaaa\""), 64 * 2 * 2);
    commitTimeTables(2, 3, 5);
    const tq::TimeTables last = gardenTimeTables(0);
    QVERIFY(SimCameraState::flush());
    QVERIFY2(QFileInfo(demoStateFile()).size() > largePlans, "the backups hold the large plans now");

    QString problem;
    QVERIFY2(restart(&problem), qPrintable(problem));
    const tq::sim::SimCameraConfigPtr again = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    QCOMPARE(gardenTimeTables(0), last);
    QCOMPARE(again->backups().size(), 3);
    QCOMPARE(again->backups().at(1).name, QStringLiteral("second"));
    const auto* plans = dynamic_cast<const tq::TimeTableProperty*>(
        again->backups().at(2).properties.property(tq::PropertyID(0x11004000), 1));
    QVERIFY(plans);
    QCOMPARE(plans->value().size(), 64);
    QVERIFY(again->restoreOldestBackup());
    QCOMPARE(gardenTimeTables(0), first);
}

// A file of the format before (its backups as changes to the factory
// values) is read as it was written.
void TestCameraState::backupsOfAnOlderFileAreReadAgainstTheFactoryValues()
{
    QVERIFY(SimCameraState::start());
    const tq::sim::SimCameraConfigPtr garden = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    garden->captureBackup(0, QStringLiteral("factory"));
    const tq::PropertyID flag = commitFlippedFlag(*garden);
    QVERIFY(flag.value() != 0);
    const bool flipped = flagOf(*garden, flag);
    QVERIFY(SimCameraState::flush());
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // As the format before wrote it: the backup of the factory camera
    // changes nothing of the factory values.
    json.insert(QStringLiteral("format"), 1);
    QJsonObject cameras = json.value(QLatin1String("cameras")).toObject();
    QJsonObject entry = cameras.value(QLatin1String(demo::kGarden)).toObject();
    QJsonArray backups = entry.value(QLatin1String("backups")).toArray();
    QCOMPARE(backups.size(), 1);
    QJsonObject backup = backups.at(0).toObject();
    QVERIFY(!backup.value(QLatin1String("properties")).toObject().value(QLatin1String("set")).toObject().isEmpty());
    backup.insert(QStringLiteral("properties"),
                  QJsonObject{ { QStringLiteral("set"), QJsonObject() }, { QStringLiteral("gone"), QJsonArray() } });
    backups.replace(0, backup);
    entry.insert(QStringLiteral("backups"), backups);
    cameras.insert(QLatin1String(demo::kGarden), entry);
    json.insert(QStringLiteral("cameras"), cameras);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
    file.close();

    QString problem;
    QVERIFY2(restart(&problem), qPrintable(problem));
    const tq::sim::SimCameraConfigPtr again = SimCameraConfig::of(QString::fromLatin1(demo::kGarden));
    QCOMPARE(flagOf(*again, flag), flipped);
    QVERIFY(again->restoreOldestBackup());
    QCOMPARE(flagOf(*again, flag), !flipped);
}

// A file of the format before (a range of a time table as an object, each
// backup as changes to the camera's properties) is read as it was written.
void TestCameraState::fileOfTheFormatBeforeIsRead()
{
    QVERIFY(SimCameraState::start());
    commitTimeTables(3, 4, 5);
    const tq::TimeTables earlier = gardenTimeTables(0);
    SimCameraConfig::of(QString::fromLatin1(demo::kGarden))->captureBackup(1, QStringLiteral("earlier"));
    commitTimeTables(2, 3, 4);
    const tq::TimeTables later = gardenTimeTables(0);
    QVERIFY(SimCameraState::flush());
    QFile file(demoStateFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QCOMPARE(json.value(QLatin1String("format")).toInt(), 3);
    json.insert(QStringLiteral("format"), 2);
    json = withRangeObjects(json).toObject();
    const QByteArray before = QJsonDocument(json).toJson(QJsonDocument::Compact);
    QVERIFY(!before.contains("\"base\""));
    QVERIFY(before.contains(R"("start":"00:00:00")"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(before);
    file.close();

    QString problem;
    QVERIFY2(restart(&problem), qPrintable(problem));
    QCOMPARE(gardenTimeTables(0), later);
    QCOMPARE(gardenTimeTables(1), later);
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kGarden))->restoreOldestBackup());
    QCOMPARE(gardenTimeTables(0), earlier);
}

void TestCameraState::largePlansAndTheirBackupsAreKept_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("ranges");
    QTest::addColumn<int>("backups");
    QTest::newRow("16 plans of 44 ranges, 15 backups") << 16 << 44 << 15;
    QTest::newRow("the largest plans, 16 backups") << 64 << 256 << 16;
}

// Large plans in both lenses' contexts, kept in backups alike (the live view
// takes one at every start), a later change of the plans and a restore of
// the camera as it was before this program: every start finds the camera
// as the user left it (before, the file grew past its bound with the first
// change and was no longer written).
void TestCameraState::largePlansAndTheirBackupsAreKept()
{
    QFETCH(int, tables);
    QFETCH(int, ranges);
    QFETCH(int, backups);
    const auto garden = [] { return SimCameraConfig::of(QString::fromLatin1(demo::kGarden)); };
    ToldNotSaved notSaved;
    const QStringList& told = notSaved.told;
    QVERIFY(SimCameraState::start());
    const tq::TimeTables factory = gardenTimeTables(0);
    garden()->captureBackup(0, QStringLiteral("before"));
    commitTimeTables(tables, ranges, 1);
    const tq::TimeTables first = gardenTimeTables(0);
    for (int backup = 1; backup < backups; ++backup)
        garden()->captureBackup(1, QStringLiteral("start %1").arg(backup));
    QVERIFY(SimCameraState::flush());

    // The next start: the user changes the plans.
    QString problem;
    QVERIFY2(restart(&problem), qPrintable(problem));
    QCOMPARE(gardenTimeTables(1), first);
    QCOMPARE(garden()->backups().size(), backups);
    commitTimeTables(tables, ranges, 2);
    const tq::TimeTables changed = gardenTimeTables(0);
    QVERIFY(changed != first);
    QVERIFY(SimCameraState::flush());

    // The one after: the changed plans, and every backup as it was taken;
    // the user restores the camera as it was before this program.
    QVERIFY2(restart(&problem), qPrintable(problem));
    QCOMPARE(gardenTimeTables(0), changed);
    QCOMPARE(gardenTimeTables(1), changed);
    QCOMPARE(garden()->backups().size(), backups);
    for (int backup = 1; backup < backups; ++backup) {
        const auto* plans = dynamic_cast<const tq::TimeTableProperty*>(
            garden()->backups().at(backup).properties.property(tq::PropertyID(0x11004000), 1));
        QVERIFY(plans);
        QVERIFY(plans->value() == first);
    }
    QVERIFY(garden()->restoreOldestBackup());
    QVERIFY(SimCameraState::flush());

    QVERIFY2(restart(&problem), qPrintable(problem));
    QCOMPARE(gardenTimeTables(0), factory);
    QCOMPARE(garden()->backups().size(), backups);
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
}

void TestCameraState::backupsNamingNoEarlierBaseAreRefused_data()
{
    QTest::addColumn<QJsonValue>("base");
    QTest::newRow("itself") << QJsonValue(1);
    QTest::newRow("a later one") << QJsonValue(2);
    QTest::newRow("negative") << QJsonValue(-1);
    QTest::newRow("a fraction") << QJsonValue(0.5);
    QTest::newRow("text") << QJsonValue(QStringLiteral("0"));
}

// A backup is read against the earlier backup it names; one that names
// itself, a later one or no backup is a damaged file, refused whole.
void TestCameraState::backupsNamingNoEarlierBaseAreRefused()
{
    QFETCH(QJsonValue, base);
    writeGardenState([&base](QJsonObject* garden) {
        const QJsonObject backup{ { QStringLiteral("properties"), QJsonObject() },
                                  { QStringLiteral("configuration"), QJsonObject() },
                                  { QStringLiteral("password"), QString() },
                                  { QStringLiteral("user"), QStringLiteral("admin") } };
        QJsonObject named = backup;
        named.insert(QStringLiteral("base"), base);
        garden->insert(QStringLiteral("backups"), QJsonArray{ backup, named, backup });
    });
    QString problem;
    QVERIFY(!restart(&problem));
    QVERIFY2(problem.contains(QLatin1String("base")), qPrintable(problem));
    QVERIFY(QFile::exists(demoStateFile() + QStringLiteral(".damaged")));
}

// The SIP passwords of the demonstration door stations are factory values
// the same at every start (not written into the program, derived from this
// installation's secret): a camera that kept them as they left the factory,
// and its backup, still open its accounts at the next start.
void TestCameraState::sipPasswordsAreTheSameAtEveryStart()
{
    const tq::PropertyID accounts(tq::DoorStationProperties::kSipAccounts);
    // The passwords of the camera's SIP accounts, in the accounts' order.
    const auto sipPasswords = [&accounts](const char* camera) {
        QStringList passwords;
        const auto* entries = dynamic_cast<const tq::ProfilesProperty*>(
            SimCameraConfig::of(QString::fromLatin1(camera))->properties().property(accounts));
        for (int i = 0; entries && i < entries->value().count(); ++i) {
            const auto* password = dynamic_cast<const tq::StringProperty*>(
                entries->value().at(i)->propertyMap().property(tq::DoorStationProperties::kSipPassword));
            passwords.append(password ? password->value() : QString());
        }
        return passwords;
    };
    QVERIFY(SimCameraState::start());
    const QStringList side = sipPasswords(demo::kSideDoor);
    const QStringList entrance = sipPasswords(demo::kEntrance);
    QCOMPARE(side.size(), 1);
    QCOMPARE(entrance.size(), 2);
    QVERIFY(!side.first().isEmpty() && !entrance.contains(side.first()) && entrance.at(0) != entrance.at(1));
    SimCameraConfig::of(QString::fromLatin1(demo::kSideDoor))->captureBackup(0, QStringLiteral("factory"));
    QVERIFY(SimCameraState::flush());
    for (int start = 0; start < 2; ++start) {
        orvanetest::LogCapture log(1);
        QString problem;
        QVERIFY2(restart(&problem), qPrintable(problem));
        QCOMPARE(sipPasswords(demo::kSideDoor), side);
        QCOMPARE(sipPasswords(demo::kEntrance), entrance);
        for (const QString& password : side + entrance)
            QVERIFY(!log.contains(password));
    }

    // Changed, then given back by the backup of the factory camera.
    const tq::sim::SimCameraConfigPtr station = SimCameraConfig::of(QString::fromLatin1(demo::kSideDoor));
    tq::PropertyMap sent = station->properties();
    auto* entries = dynamic_cast<tq::ProfilesProperty*>(sent.property(accounts));
    QVERIFY(entries && entries->value().count() == 1);
    entries->value().at(0)->propertyMap().set(
        std::make_unique<tq::StringProperty>(tq::DoorStationProperties::kSipPassword, QStringLiteral("changed-pw")));
    QVERIFY(station->takePropertySet(accounts.propertySet(), sent, false));
    QCOMPARE(sipPasswords(demo::kSideDoor), QStringList{ QStringLiteral("changed-pw") });
    QVERIFY(SimCameraState::flush());
    QVERIFY(restart());
    QCOMPARE(sipPasswords(demo::kSideDoor), QStringList{ QStringLiteral("changed-pw") });
    QVERIFY(SimCameraConfig::of(QString::fromLatin1(demo::kSideDoor))->restoreOldestBackup());
    QCOMPARE(sipPasswords(demo::kSideDoor), side);
    // Neither they nor the secret are in the clear in a file.
    QVERIFY(SimCameraState::flush());
    QVERIFY(!demoStateText().contains("changed-pw"));
    for (const QString& password : side + entrance)
        QVERIFY(!demoStateText().contains(password.toUtf8()));
    QFile secret(tq::sim::SimFactorySecret::filePath());
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QCOMPARE(secret.permissions() & orvanetest::filesatrest::kNotOwner, QFileDevice::Permissions());
    secret.close();

    // The installation's secret is what holds them: another one, other
    // factory values.
    QVERIFY(secret.remove());
    SimCameraState::discard();
    QVERIFY(restart());
    const QStringList other = sipPasswords(demo::kEntrance);
    QCOMPARE(other.size(), 2);
    QVERIFY(other.at(0) != entrance.at(0) && other.at(1) != entrance.at(1));
}

void TestCameraState::startWritesTheFileOnlyToSealAPassword_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("written");
    QTest::newRow("all sealed") << QString() << QString() << QJsonValue() << false;
    QTest::newRow("configuration password in the clear")
        << "configuration" << "mail/pass" << QJsonValue(QStringLiteral("clear-pw-1")) << true;
    QTest::newRow("property password in the clear")
        << "properties" << "0x3009004"
        << QJsonValue(QJsonObject{ { QStringLiteral("0"), QJsonObject{ { QStringLiteral("on"), true },
                                                                       { QStringLiteral("value"), QStringLiteral("clear-pw-2") } } } })
        << true;
}

// A start leaves a file in this version's form as it is (writing it costs
// as much as reading it, before the window shows); one that holds a
// password in the clear, as an older version wrote it, is written again at
// once, sealed.
void TestCameraState::startWritesTheFileOnlyToSealAPassword()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, written);
    writeGardenState([&](QJsonObject* garden) {
        if (section.isEmpty())
            return;
        QJsonObject part = garden->value(section).toObject();
        if (section == QLatin1String("properties")) {
            QJsonObject set = part.value(QLatin1String("set")).toObject();
            set.insert(key, value);
            part.insert(QStringLiteral("set"), set);
        } else {
            part.insert(key, value);
        }
        garden->insert(section, part);
    });
    const QByteArray before = demoStateText();
    QString problem;
    QVERIFY2(restart(&problem), qPrintable(problem));
    QVERIFY(SimCameraState::flush());
    const QByteArray after = demoStateText();
    QCOMPARE(after != before, written);
    QVERIFY(!after.contains("clear-pw"));
}

// Whether the key is why a state file cannot be read is asked of what
// stands at the file's place; a named pipe there, which nothing writes
// into, is no state file and is not opened (that would wait for ever).
void TestCameraState::keyIsJudgedByRegularFilesOnly()
{
    orvanetest::KeyFileChange key;
    key.make(orvanetest::KeyFileChange::eTakenAway);
    const QString pipe = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/state-pipe.json");
    QFile::remove(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!SimCameraState::keyIsAtFault(pipe));
    QVERIFY(QFile::remove(pipe));
}

ORVANE_TEST_MAIN(TestCameraState)
#include "tst_camerastate.moc"
