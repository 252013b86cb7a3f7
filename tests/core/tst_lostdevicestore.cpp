#include "app/TqApplication.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "netzeroconf/BonjourResponder.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "support/CamerasInUse.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

namespace {

const QStringList kCameras{ QString::fromLatin1(orvanetest::demo::kGarden),   QString::fromLatin1(orvanetest::demo::kLobby),
                            QString::fromLatin1(orvanetest::demo::kParking),  QString::fromLatin1(orvanetest::demo::kSideDoor),
                            QString::fromLatin1(orvanetest::demo::kEntrance), QString::fromLatin1(orvanetest::demo::kWarehouse) };
const QString kUser = QStringLiteral("keeper");
const QString kPassword = QStringLiteral("Kept-4-good");

QPointer<orvanetest::ModalAnswerer> s_answerer;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A camera list of the window as the settings file holds it.
QStringList storedList(const char* arrayKey)
{
    QStringList ids;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(arrayKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    settings.endGroup();
    return ids;
}

boost::shared_ptr<tq::IPDeviceNode> camera(const QString& id)
{
    return boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
}

// Found, with the access data as its valid login, which the camera takes.
bool takesAccessData(const QString& id)
{
    const auto device = camera(id);
    return device && device->isPresent() && device->userName() == kUser && device->password() == kPassword
        && device->loginValid() && device->state() == tq::eNodeStateReachable;
}

// Found and left without a login, as a search gives a camera.
bool foundWithoutLogin(const QString& id)
{
    const auto device = camera(id);
    return device && device->isPresent() && device->userName().isEmpty() && device->password().isEmpty()
        && !device->loginValid();
}

OrvaneWindow* liveWindow()
{
    return qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
}

struct Start
{
    QStringList mainCameras;
    QStringList overviewCameras;
    QStringList takingAccessData;
    QStringList withoutLogin;
    QStringList boxes;
    // The cameras of each network environment, by its name.
    QMap<QString, QStringList> environments;
};

// A start of the program from the files on disk. The boxes are answered
// with OK as they come (boxes many: one answer for each); the start ends
// once every camera awaited has been found and decided (refusing: left
// without a login, the others: taking the access data). The wizard that an
// empty window offers at its start is cancelled only when asked for.
Start startProgram(int boxes, const QStringList& refusing = QStringList(), const QStringList& awaited = kCameras,
                   bool cancelStartWizard = false)
{
    Start start;
    orvanetest::OrvaneRun run;
    run.cancelStartWizard = cancelStartWizard;
    run.prepare = [boxes] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        for (int i = 0; i < boxes; ++i)
            s_answerer->pressButton(QMessageBox::Ok);
    };
    run.whileRunning = [&start, refusing, awaited](TqApplication& app) {
        const auto decided = [&refusing, &awaited] {
            for (const QString& id : awaited) {
                if (refusing.contains(id) ? !foundWithoutLogin(id) : !takesAccessData(id))
                    return false;
            }
            return true;
        };
        (void)QTest::qWaitFor(decided, 20000);
        (void)s_answerer->waitDone(10000);
        orvanetest::settle();
        if (OrvaneWindow* window = liveWindow()) {
            start.mainCameras = window->state().views[OrvaneWindow::eDefaultView].nodes;
            start.overviewCameras = window->state().views[OrvaneWindow::eCameraOverview].nodes;
        }
        for (const QString& id : kCameras) {
            if (takesAccessData(id))
                start.takingAccessData.append(id);
            if (foundWithoutLogin(id))
                start.withoutLogin.append(id);
        }
        start.boxes = s_answerer->answered() + s_answerer->unexpected();
        for (const auto& environment : tq::NodeDB::getDB()->environments().getList()) {
            const tq::NodeViewPtr view = app.environmentViews().value(environment.first);
            start.environments.insert(environment.second, view ? view->nodeIdList() : QStringList{ "no view" });
        }
        app.exit();
    };
    orvanetest::runOrvane(run);
    return start;
}

// The start's box that asks for the login of the cameras left without
// one; the only other boxes are the one that says the store was missing
// and the start's backup failing for them.
QString loginBox(const QStringList& boxes)
{
    const QStringList asking = boxes.filter(QStringLiteral("enter their user name and password again"));
    const QStringList backups = boxes.filter(QStringLiteral("Unable to create a backup"));
    const QStringList missing = boxes.filter(QStringLiteral("was missing"));
    if (asking.size() != 1 || missing.size() != 1 || backups.size() + 2 != boxes.size())
        return boxes.join(QStringLiteral(" | "));
    return asking.first();
}

QString storeFolder()
{
    return QFileInfo(TqApplication::deviceStoreFilePath()).path();
}

const QString kHolidayHome = QStringLiteral("Holiday home");

// A second network environment made as its user makes it, holding four of
// the cameras; the default one stays active. Its key.
QString addHolidayHome()
{
    QString key;
    orvanetest::OrvaneRun run;
    run.whileRunning = [&key](TqApplication& app) {
        key = tq::NodeDB::getDB()->addEnvironment(kHolidayHome);
        (void)QTest::qWaitFor([&app, &key] { return app.environmentViews().contains(key); }, 10000);
        if (app.environmentViews().contains(key))
            app.environmentViews().value(key)->setNodeIdList(kCameras.mid(1, 4));
        app.exit();
    };
    orvanetest::runOrvane(run);
    return key;
}

// A home of an earlier build, which kept no whole version of its store: a
// store cut there is lost.
void forgetWholeVersion()
{
    QVERIFY(QFile::remove(tq::WholeVersion::keptPath(TqApplication::deviceStoreFilePath())));
}

} // namespace

// The device store's file lost or damaged between two starts: cut short
// where its last whole version is kept, it gets that back; else the cameras
// in use stay in use, and take the cameras' access data again.
class TestLostDeviceStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lostStoreKeepsTheCamerasInUse_data();
    void lostStoreKeepsTheCamerasInUse();
    void cutStoreGetsItsLastWholeVersionBack_data();
    void cutStoreGetsItsLastWholeVersionBack();
    void camerasRefusingTheAccessDataAreNamed();
    void withoutAccessDataTheFactoryLoginIsTried();
    void cameraRemovedFromAReadableStoreStaysSkipped();
    void cutCameraListsNameTheirEnvironments_data();
    void cutCameraListsNameTheirEnvironments();
    void storeAndCameraListsOfTheSettingsLost();
    void storeNamingNoEnvironmentLostNoList_data();
    void storeNamingNoEnvironmentLostNoList();
    void anotherHomesStoreNamesItsCamerasOnce();
    void homesFromTwoBackupsAreToldOneThing_data();
    void homesFromTwoBackupsAreToldOneThing();
};

void TestLostDeviceStore::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    tq::NodeDB::setScanSpread(30);
    orvanetest::useCamerasWithAccessData(kCameras, kUser, kPassword);
    // A first start as usual: the program writes the store and the lists.
    orvanetest::restartSimulation();
    const Start first = startProgram(0);
    QCOMPARE(first.takingAccessData, kCameras);
    QCOMPARE(first.boxes, QStringList());
    QCOMPARE(storedList(tq::kArrayUsedNodes), kCameras);
    QCOMPARE(storedList(tq::kArrayMainNodes), kCameras);
}

namespace {

enum Damage { eMissing, eReplaced, eCutInTheCameras, eSecondHalfNul, eCamerasGone, eSetAsideThenKilled };

// The store's bytes after the damage; empty: the file is removed.
QByteArray damaged(const QByteArray& store, Damage damage, const QByteArray& replacement)
{
    QByteArray result;
    switch (damage) {
    case eMissing:
        break;
    case eReplaced:
        result = replacement;
        break;
    case eCutInTheCameras:
    case eSetAsideThenKilled: {
        // In the middle of the camera array, as a file system that lost the
        // file's tail after a crash leaves it.
        const int first = store.indexOf("Nodes\\");
        const int last = store.lastIndexOf("Nodes\\size");
        result = store.left((first + last) / 2);
        break;
    }
    case eSecondHalfNul:
        result = store.left(store.size() / 2) + QByteArray(store.size() - store.size() / 2, '\0');
        break;
    case eCamerasGone:
        for (const QByteArray& line : store.split('\n')) {
            if (!line.startsWith("Nodes\\"))
                result += line + '\n';
        }
        break;
    }
    return result;
}

} // namespace

void TestLostDeviceStore::lostStoreKeepsTheCamerasInUse_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QByteArray>("replacement");
    QByteArray random(8192, '\0');
    QRandomGenerator generator(20261217);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("missing") << int(eMissing) << QByteArray();
    QTest::newRow("random bytes") << int(eReplaced) << random;
    QTest::newRow("cut off in a group name") << int(eReplaced) << QByteArray("[NodeDB\nVersion=1\n");
    QTest::newRow("settings of another kind") << int(eReplaced) << QByteArray("[General]\nlanguage=de\n");
    QTest::newRow("cut in the camera array") << int(eCutInTheCameras) << QByteArray();
    QTest::newRow("second half NUL bytes") << int(eSecondHalfNul) << QByteArray();
    QTest::newRow("camera array gone, version kept") << int(eCamerasGone) << QByteArray();
    // Cut in the camera array and set aside by a start that was killed
    // before it wrote the store anew.
    QTest::newRow("set aside, then killed") << int(eSetAsideThenKilled) << QByteArray();
}

void TestLostDeviceStore::lostStoreKeepsTheCamerasInUse()
{
    QFETCH(int, damage);
    QFETCH(QByteArray, replacement);
    const QString path = TqApplication::deviceStoreFilePath();
    const QString aside = storeFolder() + QStringLiteral("/Orvane.ndb.damaged");
    const QByteArray content = damaged(readAll(path), Damage(damage), replacement);
    if (damage == eCutInTheCameras || damage == eSecondHalfNul)
        forgetWholeVersion();
    QVERIFY(QFile::remove(path));
    if (damage == eSetAsideThenKilled)
        writeFile(aside, content);
    else if (damage != eMissing)
        writeFile(path, content);

    orvanetest::restartSimulation();
    orvanetest::LogCapture log(3);
    const Start second = startProgram(1);

    QCOMPARE(second.mainCameras, kCameras);
    QCOMPARE(second.overviewCameras, kCameras);
    QCOMPARE(second.takingAccessData, kCameras);
    for (const QString& id : kCameras)
        QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin(kUser, kPassword));
    QCOMPARE(storedList(tq::kArrayUsedNodes), kCameras);
    QCOMPARE(storedList(tq::kArrayMainNodes), kCameras);
    // The store written anew holds the cameras.
    const QByteArray store = readAll(path);
    for (const QString& id : kCameras)
        QVERIFY2(store.contains(id.toLatin1()), qPrintable(id));

    QCOMPARE(second.boxes.size(), 1);
    if (damage == eMissing) {
        // What went with the store is said once.
        QVERIFY2(second.boxes.first().contains(QStringLiteral("was missing")), qPrintable(second.boxes.first()));
        QVERIFY2(second.boxes.first().contains(QStringLiteral("network environments")),
                 qPrintable(second.boxes.first()));
        QVERIFY(!QFile::exists(aside));
        return;
    }
    QCOMPARE(readAll(aside), content);
    if (damage == eSetAsideThenKilled) {
        // The copy that holds what was lost is named beside the store.
        QVERIFY2(second.boxes.first().contains(QStringLiteral("was missing")), qPrintable(second.boxes.first()));
        QVERIFY2(second.boxes.first().contains(QStringLiteral("Orvane.ndb.damaged")),
                 qPrintable(second.boxes.first()));
        QVERIFY(!QFile::exists(aside + QStringLiteral("-2")));
        return;
    }
    QVERIFY2(log.contains(QStringLiteral("cannot be read; set aside as Orvane.ndb.damaged")),
             qPrintable(log.lines().join('\n')));
    QVERIFY2(second.boxes.first().contains(QStringLiteral("Orvane.ndb.damaged")), qPrintable(second.boxes.first()));
    QVERIFY2(second.boxes.first().contains(QDir::toNativeSeparators(path)), qPrintable(second.boxes.first()));
}

void TestLostDeviceStore::cutStoreGetsItsLastWholeVersionBack_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("linked"); // the store a symbolic link to a file elsewhere
    QTest::newRow("empty") << int(eReplaced) << false;
    QTest::newRow("cut in the camera array") << int(eCutInTheCameras) << false;
    QTest::newRow("second half NUL bytes") << int(eSecondHalfNul) << false;
    QTest::newRow("cut in the camera array of the file a link names") << int(eCutInTheCameras) << true;
}

// A store cut short, empty or ending in NUL bytes where the program kept its
// last whole version: that is put back, with the cameras, their logins, the
// network environments and their lists, and the user is told once.
void TestLostDeviceStore::cutStoreGetsItsLastWholeVersionBack()
{
    QFETCH(int, damage);
    QFETCH(bool, linked);
    const QString key = addHolidayHome();
    QVERIFY(!key.isEmpty());
    const QString path = TqApplication::deviceStoreFilePath();
    const QByteArray whole = readAll(path);
    QCOMPARE(readAll(tq::WholeVersion::keptPath(path)), whole);
    const QByteArray content = damaged(whole, Damage(damage), QByteArray());
    QVERIFY(whole.startsWith(content.left(content.indexOf('\0'))));
    QVERIFY(QFile::remove(path));
    const QString elsewhere = storeFolder() + QStringLiteral("/elsewhere/Orvane.ndb");
    if (linked) {
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        QVERIFY(QFile::link(elsewhere, path));
    }
    writeFile(linked ? elsewhere : path, content);

    orvanetest::restartSimulation();
    const Start second = startProgram(1);
    QCOMPARE(second.boxes.size(), 1);
    const QString box = second.boxes.first();
    QVERIFY2(box.contains(QDir::toNativeSeparators(path)), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("was put back")), qPrintable(box));
    // Nothing was taken in again: the environments and their lists are the
    // store's.
    QCOMPARE(second.environments.value(kHolidayHome), QStringList(kCameras.mid(1, 4)));
    QCOMPARE(second.environments.value(QStringLiteral("Default")), kCameras);
    QCOMPARE(second.mainCameras, kCameras);
    QCOMPARE(second.takingAccessData, kCameras);
    QVERIFY(!QFile::exists(storeFolder() + QStringLiteral("/Orvane.ndb.damaged")));
    QCOMPARE(QFileInfo(path).isSymLink(), linked);

    // Told once.
    orvanetest::restartSimulation();
    const Start third = startProgram(0);
    QCOMPARE(third.boxes, QStringList());
    QCOMPARE(third.environments, second.environments);
}

// Cameras that hold another login than the access data are left without
// one, and the start names them.
void TestLostDeviceStore::camerasRefusingTheAccessDataAreNamed()
{
    QVERIFY(QFile::remove(TqApplication::deviceStoreFilePath()));
    orvanetest::restartSimulation();
    const QStringList refusing{ kCameras.at(1), kCameras.at(4) };
    // Their login was changed on the cameras themselves, and they keep it.
    QVERIFY(tq::sim::SimCameraState::start());
    for (const QString& id : refusing)
        tq::sim::SimNetwork::instance()->camera(id)->password = QStringLiteral("Changed-by-hand-9");
    tq::sim::SimCameraState::changed();
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();

    // Besides the start's question for their login, the start says that
    // the store was missing, and its backup that it could not reach them.
    const Start second = startProgram(3, refusing);

    QCOMPARE(second.mainCameras, kCameras);
    QCOMPARE(second.withoutLogin, refusing);
    QCOMPARE(second.takingAccessData.size(), kCameras.size() - refusing.size());
    const QString box = loginBox(second.boxes);
    QVERIFY2(box.contains(QStringLiteral("enter their user name and password again")), qPrintable(box));
    for (const QString& id : kCameras) {
        const QString name = tq::sim::SimNetwork::instance()->camera(id)->name;
        QVERIFY2(box.contains(name) == refusing.contains(id), qPrintable(name + QStringLiteral(": ") + box));
    }
}

// Settings without the cameras' access data (never set, or its password
// cannot be opened): a camera comes back with the login the search gives
// it, the factory login, where it takes that; the start names the others,
// whose login must be typed again.
void TestLostDeviceStore::withoutAccessDataTheFactoryLoginIsTried()
{
    QVERIFY(QFile::remove(TqApplication::deviceStoreFilePath()));
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.remove(tq::kCameraAccessUserName);
        settings.remove(tq::kCameraAccesPassword);
    }
    orvanetest::restartSimulation();
    const QStringList atFactory{ kCameras.at(0), kCameras.at(3) };
    QVERIFY(tq::sim::SimCameraState::start());
    for (const QString& id : atFactory) {
        tq::sim::SimNetwork::instance()->camera(id)->user = tq::ApplDefaults::factoryUserName();
        tq::sim::SimNetwork::instance()->camera(id)->password = tq::ApplDefaults::factoryPassword();
    }
    tq::sim::SimCameraState::changed();
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();
    QStringList refusing = kCameras;
    for (const QString& id : atFactory)
        refusing.removeOne(id);

    const Start second = startProgram(3, refusing, refusing);

    QCOMPARE(second.mainCameras, kCameras);
    QCOMPARE(second.withoutLogin, refusing);
    for (const QString& id : atFactory) {
        const auto device = camera(id);
        QVERIFY(device && device->isPresent());
        QCOMPARE(device->userName(), tq::ApplDefaults::factoryUserName());
        QCOMPARE(device->password(), tq::ApplDefaults::factoryPassword());
        QCOMPARE(device->state(), int(tq::eNodeStateReachable));
    }
    const QString box = loginBox(second.boxes);
    QVERIFY2(box.contains(QStringLiteral("enter their user name and password again")), qPrintable(box));
    for (const QString& id : kCameras) {
        const QString name = tq::sim::SimNetwork::instance()->camera(id)->name;
        QVERIFY2(box.contains(name) == refusing.contains(id), qPrintable(name + QStringLiteral(": ") + box));
    }
}

// A store that was read and no longer holds a camera (the user removed it)
// drops it from the window's lists, as always.
void TestLostDeviceStore::cameraRemovedFromAReadableStoreStaysSkipped()
{
    const QString path = TqApplication::deviceStoreFilePath();
    const QString removed = kCameras.last();
    {
        tq::NodeDB* db = tq::NodeDB::getDB();
        tq::Settings file(path, QSettings::IniFormat);
        QVERIFY(db->load(&file));
        QVERIFY(db->removeNode(removed));
        db->save(&file, false);
        file.sync();
        db->clear();
    }
    orvanetest::restartSimulation();
    const QStringList kept = kCameras.mid(0, kCameras.size() - 1);
    const Start second = startProgram(0, QStringList(), kept);

    QCOMPARE(second.mainCameras, kept);
    QCOMPARE(second.overviewCameras, kept);
    QCOMPARE(second.boxes, QStringList());
    QCOMPARE(storedList(tq::kArrayMainNodes), kept);
    QVERIFY(!QFile::exists(storeFolder() + QStringLiteral("/Orvane.ndb.damaged")));
}

namespace {

// The store cut in the entry after the first kept ones of a view's list
// (its group, "View-" and the view's name), into bytes past the group's
// array ("1\\NodeID=cam" is 12), as a file system that lost the file's tail
// leaves it.
QByteArray cutInList(const QByteArray& store, const QByteArray& group, int kept, int into)
{
    const QByteArray entry = group + "\\Nodes\\";
    int at = -1;
    for (int i = 0; i <= kept; ++i) {
        at = store.indexOf("\n" + entry, at + 1);
        if (at < 0)
            return QByteArray();
    }
    return store.left(at + 1 + entry.size() + into);
}

} // namespace

void TestLostDeviceStore::cutCameraListsNameTheirEnvironments_data()
{
    QTest::addColumn<QString>("list");  // the view whose list is cut: "UsedNodes", "default" or "holiday"
    QTest::addColumn<int>("kept");      // its entries before the cut
    QTest::addColumn<int>("into");      // bytes of the next entry's line past its array
    QTest::addColumn<QStringList>("holiday"); // the Holiday home's cameras afterwards
    QTest::newRow("the second environment's list, two of four kept, cut in an id")
        << "holiday" << 2 << 12 << QStringList(kCameras.mid(1, 2));
    QTest::newRow("the second environment's list, none kept") << "holiday" << 0 << 6 << QStringList();
    // The lists after it are lost with it; the active one comes back from
    // the window's settings.
    QTest::newRow("the active environment's list") << "default" << 3 << 6 << QStringList();
    QTest::newRow("the list of the cameras in use") << "UsedNodes" << 1 << 14 << QStringList();
}

// A store cut in its camera lists keeps its cameras, names and
// environments, and what is whole of each list; each environment whose list
// came up short is named once, so that its user picks its cameras again.
void TestLostDeviceStore::cutCameraListsNameTheirEnvironments()
{
    QFETCH(QString, list);
    QFETCH(int, kept);
    QFETCH(int, into);
    QFETCH(QStringList, holiday);
    const QString key = addHolidayHome();
    QVERIFY(!key.isEmpty());
    const QString path = TqApplication::deviceStoreFilePath();
    const QByteArray whole = readAll(path);
    const QByteArray view = list == QLatin1String("holiday") ? key.toLatin1() : list.toLatin1();
    const QByteArray cut = cutInList(whole, "View-" + view, kept, into);
    QVERIFY2(!cut.isEmpty(), whole.constData());
    // The store's own part stands whole before its lists.
    QVERIFY(cut.contains("\nVersion=1\n"));
    QVERIFY(whole.indexOf("[NodeViews]") > whole.indexOf("\nVersion=1\n"));
    forgetWholeVersion();
    QVERIFY(QFile::remove(path));
    writeFile(path, cut);

    orvanetest::restartSimulation();
    const Start second = startProgram(1);
    QCOMPARE(second.boxes.size(), 1);
    const QString box = second.boxes.first();
    QVERIFY2(box.contains(kHolidayHome), qPrintable(box));
    QVERIFY2(!box.contains(QStringLiteral("Default")), qPrintable(box));
    QCOMPARE(second.environments.value(kHolidayHome), holiday);
    QCOMPARE(second.environments.value(QStringLiteral("Default")), kCameras);
    QCOMPARE(second.mainCameras, kCameras);
    QCOMPARE(second.overviewCameras, kCameras);
    QCOMPARE(second.takingAccessData, kCameras);
    QVERIFY(!QFile::exists(storeFolder() + QStringLiteral("/Orvane.ndb.damaged")));

    // Named once: the list kept is whole from then on.
    orvanetest::restartSimulation();
    const Start third = startProgram(0);
    QCOMPARE(third.boxes, QStringList());
    QCOMPARE(third.environments, second.environments);
}

// The store damaged and the settings without the window's camera lists:
// nothing names a camera in use, so none is taken in again, and the box
// says so and names the copy that holds the cameras.
void TestLostDeviceStore::storeAndCameraListsOfTheSettingsLost()
{
    const QString path = TqApplication::deviceStoreFilePath();
    const QByteArray content = damaged(readAll(path), eCutInTheCameras, QByteArray());
    forgetWholeVersion();
    QVERIFY(QFile::remove(path));
    writeFile(path, content);
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.remove(tq::kArrayUsedNodes);
        settings.remove(tq::kArrayMainNodes);
        settings.remove(tq::kMainNodesEnvironment);
    }
    orvanetest::restartSimulation();
    const Start second = startProgram(1, kCameras, kCameras, true);

    QCOMPARE(second.boxes.size(), 1);
    const QString box = second.boxes.first();
    QVERIFY2(box.contains(QStringLiteral("Orvane.ndb.damaged")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("none is taken in again")), qPrintable(box));
    QVERIFY2(!box.contains(QStringLiteral("taken in again as they are found")), qPrintable(box));
    QCOMPARE(readAll(storeFolder() + QStringLiteral("/Orvane.ndb.damaged")), content);
    QCOMPARE(second.mainCameras, QStringList());
    QCOMPARE(second.withoutLogin, kCameras);
}

namespace {

// The store as a script or an older tool writes it: its cameras, and no
// network environment (the program makes its default one) nor any list.
QByteArray withoutEnvironments(const QByteArray& store)
{
    QByteArray result;
    bool inViews = false;
    for (const QByteArray& line : store.split('\n')) {
        if (line.startsWith('['))
            inViews = line == "[NodeViews]";
        if (inViews || line.startsWith("Environments\\") || line.startsWith("ActiveEnvironment="))
            continue;
        result += line + '\n';
        if (line == "[NodeDB]")
            result += "Environments\\size=0\n";
    }
    return result;
}

} // namespace

void TestLostDeviceStore::storeNamingNoEnvironmentLostNoList_data()
{
    // What the settings give the window: no camera in use, or the main
    // cameras of an environment the store does not name.
    QTest::addColumn<bool>("camerasInUse");
    QTest::newRow("the settings name no camera in use") << false;
    QTest::newRow("the settings' main cameras are another environment's") << true;
}

// A store that names no network environment: the default one the program
// makes never had a camera list in it, so no box says that part of one was
// lost; the store's cameras are all there.
void TestLostDeviceStore::storeNamingNoEnvironmentLostNoList()
{
    QFETCH(bool, camerasInUse);
    const QString path = TqApplication::deviceStoreFilePath();
    const QByteArray store = withoutEnvironments(readAll(path));
    QVERIFY2(store.contains("[NodeDB]\nEnvironments\\size=0\n") && !store.contains("View-"), store.constData());
    writeFile(path, store);
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        if (camerasInUse) {
            settings.setValue(tq::kMainNodesEnvironment, QStringLiteral("elsewhere"));
        } else {
            settings.remove(tq::kArrayUsedNodes);
            settings.remove(tq::kArrayMainNodes);
            settings.remove(tq::kMainNodesEnvironment);
        }
    }
    orvanetest::restartSimulation();
    const Start second = startProgram(0, QStringList(), camerasInUse ? kCameras : QStringList(), !camerasInUse);

    QCOMPARE(second.boxes, QStringList());
    QCOMPARE(second.environments.keys(), QStringList{ QStringLiteral("Default") });
    QVERIFY(!QFile::exists(storeFolder() + QStringLiteral("/Orvane.ndb.damaged")));
    const QByteArray saved = readAll(path);
    for (const QString& id : kCameras)
        QVERIFY2(saved.contains("\\ID=" + id.toLatin1() + '\n'), qPrintable(id));
}

// Another home's store in the place of this one's, while the user's key
// opens this home's settings: the cameras whose stored login the key does
// not open are named, in one box.
void TestLostDeviceStore::anotherHomesStoreNamesItsCamerasOnce()
{
    const QString path = TqApplication::deviceStoreFilePath();
    const QByteArray anotherHomes = readAll(path);
    // This home: a key of its own, the same cameras with their login.
    init();
    writeFile(path, anotherHomes);

    orvanetest::restartSimulation();
    orvanetest::LogCapture log(3);
    // Besides the start's backup, which cannot reach them either.
    const Start second = startProgram(2, QStringList(), QStringList());
    const QStringList named = second.boxes.filter(QStringLiteral("cannot be opened"));
    const QStringList backups = second.boxes.filter(QStringLiteral("Unable to create a backup"));
    QVERIFY2(named.size() == 1 && backups.size() + 1 == second.boxes.size(),
             qPrintable(second.boxes.join(QStringLiteral(" | "))));
    const QString box = named.first();
    for (const QString& id : kCameras) {
        const QString name = tq::sim::SimNetwork::instance()->camera(id)->name;
        QVERIFY2(box.contains(name), qPrintable(name + QStringLiteral(": ") + box));
    }
    QVERIFY2(log.contains(QStringLiteral("cameras cannot be opened with the user's key")),
             qPrintable(log.lines().join('\n')));
    // What the store holds of them is kept as it stands.
    const QByteArray after = readAll(path);
    for (const QByteArray& line : anotherHomes.split('\n')) {
        if (line.contains("\\Password="))
            QVERIFY2(after.contains(line), line.constData());
    }
}

namespace {

// The parts of a home that backups bring back one by one.
enum HomePart { eKeyPart = 1, eSettingsPart = 2, eStorePart = 4, eCamerasStatePart = 8 };

QStringList filesOf(int parts)
{
    QStringList files;
    if (parts & eKeyPart)
        files.append(tq::SecretStore::keyFilePath());
    if (parts & eSettingsPart)
        files.append(tq::ApplSettings().fileName());
    if (parts & eStorePart)
        files.append(TqApplication::deviceStoreFilePath());
    if (parts & eCamerasStatePart) {
        for (const QString& state : tq::NodeDB::cameraStateFiles()) {
            if (state.endsWith(QLatin1String(".json")) && QFile::exists(state))
                files.append(state);
        }
    }
    return files;
}

// What a start told, box by box: each box's text, answered as a user who
// wants to go on answers it (the key's question: start without the stored
// passwords).
class EveryBox : public QObject
{
public:
    EveryBox()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                if (modal) {
                    m_texts.append(modal->windowTitle());
                    modal->close();
                }
                return;
            }
            m_texts.append(box->text());
            if (auto* start = box->findChild<QAbstractButton*>(QStringLiteral("startWithoutButton")))
                start->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_timer.start(20);
    }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

QPointer<EveryBox> s_boxes;

} // namespace

void TestLostDeviceStore::homesFromTwoBackupsAreToldOneThing_data()
{
    // The parts that come from the other home; what the start tells.
    QTest::addColumn<int>("anothers");
    QTest::addColumn<QString>("told");
    const QString logins = QStringLiteral("logins");
    const QString key = QStringLiteral("key");
    const QString nothing;
    QTest::newRow("the store") << int(eStorePart) << logins;
    QTest::newRow("the store with its settings") << int(eStorePart | eSettingsPart) << logins;
    QTest::newRow("the store with its cameras' state") << int(eStorePart | eCamerasStatePart) << logins;
    QTest::newRow("the key") << int(eKeyPart) << key;
    QTest::newRow("the key with its cameras' state") << int(eKeyPart | eCamerasStatePart) << logins;
    QTest::newRow("the key with its settings") << int(eKeyPart | eSettingsPart) << logins;
    QTest::newRow("the key with its store") << int(eKeyPart | eStorePart) << nothing;
    QTest::newRow("the settings") << int(eSettingsPart) << nothing;
    QTest::newRow("the cameras' state") << int(eCamerasStatePart) << nothing;
}

// A home put together from the backups of two homes: where the stored
// logins of the cameras cannot be opened, the start tells either that the
// key is not the one they were sealed with or which cameras' logins cannot
// be opened: one of the two, never both and never neither.
void TestLostDeviceStore::homesFromTwoBackupsAreToldOneThing()
{
    QFETCH(int, anothers);
    QFETCH(QString, told);
    // The other home, as init made it, with a key of its own.
    QMap<QString, QByteArray> anotherHome;
    QVERIFY(!(anothers & eCamerasStatePart) || !filesOf(eCamerasStatePart).isEmpty());
    for (const QString& file : filesOf(anothers))
        anotherHome.insert(file, readAll(file));
    QCOMPARE(anotherHome.size(), filesOf(anothers).size());
    init();
    for (auto it = anotherHome.constBegin(); it != anotherHome.constEnd(); ++it)
        writeFile(it.key(), it.value());

    orvanetest::restartSimulation();
    orvanetest::OrvaneRun run;
    run.prepare = [] { s_boxes = new EveryBox; };
    QStringList texts;
    run.whileRunning = [&texts](TqApplication& app) {
        // What the start tells is told before the window runs.
        texts = s_boxes->texts();
        app.exit();
    };
    orvanetest::runOrvane(run);
    delete s_boxes;

    const QString keyFile = QDir::toNativeSeparators(tq::SecretStore::keyFilePath());
    const int keyBoxes = texts.filter(keyFile).size();
    const int loginBoxes = texts.filter(QStringLiteral("stored logins of these cameras cannot be opened")).size();
    const QString all = texts.join(QStringLiteral(" | "));
    QVERIFY2(keyBoxes == (told == QLatin1String("key") ? 1 : 0), qPrintable(all));
    QVERIFY2(loginBoxes == (told == QLatin1String("logins") ? 1 : 0), qPrintable(all));
}

static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestLostDeviceStore test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_lostdevicestore.moc"
