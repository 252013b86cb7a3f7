#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "app/TqApplication.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NodeListWidget.h"
#include "eventstore/EventDispatcher.h"
#include "nethttp/HTTPConnectionQt.h"
#include "sim/SimNetwork.h"
#include "support/CamerasInUse.h"
#include "support/CamerasWindow.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"
#include "wizard/TqSelectWidget.h"
#include "wizard/TqWizardWidget.h"

#include <QAction>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTreeWidget>

namespace {

void notFirstRun()
{
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// One run of the program in which the cameras in use are set.
void runWithUsedCameras(const QStringList& ids)
{
    orvanetest::OrvaneRun run;
    run.whileRunning = [ids](TqApplication& app) {
        app.usedNodesView()->setNodeIdList(ids);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
}

QStringList usedCamerasOfNextRun()
{
    QStringList used;
    orvanetest::OrvaneRun run;
    run.whileRunning = [&used](TqApplication& app) {
        used = app.usedNodesView()->nodeIdList();
        app.exit();
    };
    orvanetest::runOrvane(run);
    return used;
}

// A login as the store file holds it: the user and the stored password.
struct StoredLogin
{
    QString user;
    QString password;
};

// The login that the store file on disk holds for a camera (its id) or for
// the proxy of the one environment ("proxy"). Read from a copy of the
// file's bytes: a settings object on the file itself would share the
// running program's changes that are not written yet.
StoredLogin loginOnDisk(const QString& holder)
{
    QTemporaryFile copy;
    const QByteArray bytes = readAll(TqApplication::deviceStoreFilePath());
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return StoredLogin();
    QSettings file(copy.fileName(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("NodeDB"));
    if (holder == QLatin1String("proxy")) {
        file.beginReadArray(QStringLiteral("Environments"));
        file.setArrayIndex(0);
        return StoredLogin{ file.value(QStringLiteral("ProxyUser")).toString(),
                            file.value(QStringLiteral("ProxyPassword")).toString() };
    }
    const int count = file.beginReadArray(QStringLiteral("Nodes"));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        if (file.value(QStringLiteral("ID")).toString() == holder)
            return StoredLogin{ file.value(QStringLiteral("User")).toString(),
                                file.value(QStringLiteral("Password")).toString() };
    }
    return StoredLogin();
}

// Whether the stored login is the one typed: the password sealed.
bool holdsSealed(const StoredLogin& stored, const QString& user, const QString& password)
{
    QString opened;
    return stored.user == user && tq::SecretStore::isProtected(stored.password)
        && tq::SecretStore::unprotect(stored.password, &opened) && opened == password;
}

// Clicks the button and types the login (and the address, when one is
// given) into the dialog it opens, as its user does, then OK. The proxy is
// switched on first. True when that dialog was answered and no other came.
bool typeLogin(QPushButton* button, const QString& address, const QString& user, const QString& password)
{
    orvanetest::ModalAnswerer answerer;
    if (button->objectName() == QLatin1String("proxyButton"))
        answerer.check(QStringLiteral("useProxyCheckBox"));
    if (!address.isEmpty())
        answerer.typeInto(QStringLiteral("addressLineEdit"), address);
    answerer.typeInto(QStringLiteral("userLineEdit"), user);
    answerer.typeInto(QStringLiteral("passwordLineEdit"), password);
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    return answerer.waitDone() && answerer.unexpected().isEmpty();
}

// The same with a button of the Cameras window.
void typeLogin(tq::NodeListWidget* cameras, const QString& button, const QString& address, const QString& user,
               const QString& password)
{
    (void)typeLogin(cameras->findChild<QPushButton*>(button), address, user, password);
}

// Whether the store file on disk holds the password in clear or in the
// older plain form.
bool storeHoldsInClear(const QString& password)
{
    const QByteArray file = readAll(TqApplication::deviceStoreFilePath());
    return file.contains(password.toUtf8()) || file.contains(password.toUtf8().toBase64());
}

} // namespace

class TestDeviceStoreApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void legacyFileMovedAndLoaded();
    void bothFilesLeaveLegacyUntouched();
    void failedMoveKeepsLegacyFile();
    void unreadableStoreIsKeptAside();
    void foundAndLostCameras();
    void typedLoginIsSavedAtOnce_data();
    void typedLoginIsSavedAtOnce();
    void addOfAFoundCameraKeepsTheLoginTyped_data();
    void addOfAFoundCameraKeepsTheLoginTyped();
    void failedSaveIsNotToldAsDone();
    void accessChangeEndsWithTheStoreOnDisk();
    void newEnvironmentViewTakesCamerasInUse();
    void proxyReachesNetworkManager();
    void eventStoreOpenedAndClosedInOrder();
    void failingEventStoreShutdownIsLogged();
};

void TestDeviceStoreApp::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    orvanetest::enableDebugLog();
    tq::NodeDB::setScanSpread(30);
    orvanetest::resetSimulation();
    notFirstRun();
}

void TestDeviceStoreApp::legacyFileMovedAndLoaded()
{
    runWithUsedCameras({ "cam-garden", "cam-parking" });
    const QString path = TqApplication::deviceStoreFilePath();
    const QString legacy = TqApplication::legacyDeviceStoreFilePath();
    QVERIFY(QFile::rename(path, legacy));

    orvanetest::LogCapture log(1);
    QCOMPARE(usedCamerasOfNextRun(), (QStringList{ "cam-garden", "cam-parking" }));
    QVERIFY(log.lines().contains("[D] TqApplication::init NodeDB path: " + path));
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(legacy));
}

void TestDeviceStoreApp::bothFilesLeaveLegacyUntouched()
{
    runWithUsedCameras({ "cam-lobby" });
    const QString legacy = TqApplication::legacyDeviceStoreFilePath();
    QFile file(legacy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[NodeDB]\nversion=1\n");
    file.close();
    const QByteArray before = readAll(legacy);

    QCOMPARE(usedCamerasOfNextRun(), QStringList{ "cam-lobby" });
    QCOMPARE(readAll(legacy), before);
}

void TestDeviceStoreApp::failedMoveKeepsLegacyFile()
{
    runWithUsedCameras({ "cam-lobby" });
    const QString path = TqApplication::deviceStoreFilePath();
    const QString legacy = TqApplication::legacyDeviceStoreFilePath();
    QVERIFY(QFile::rename(path, legacy));
    // A link in the new store's place that leads nowhere: no store file is
    // there, yet nothing can be moved there, whoever runs the program
    // (withdrawn permissions would not bind the superuser).
    QVERIFY(QFile::link(orvanetest::TestEnvironment::current()->root() + "/nowhere/Orvane.ndb", path));
    QVERIFY(!QFile::exists(path));

    orvanetest::LogCapture log(1);
    const QStringList used = usedCamerasOfNextRun();
    QVERIFY(QFile::remove(path));
    QVERIFY(log.lines().contains(QStringLiteral("[E] TqApplication::openNodeDB move failed!")));
    QVERIFY(log.lines().contains("[D] TqApplication::init NodeDB path: " + legacy));
    QCOMPARE(used, QStringList{ "cam-lobby" });
    // The legacy file is kept and stays the store the program works with.
    QVERIFY(QFileInfo(legacy).isFile());
    QVERIFY(readAll(legacy).contains("cam-lobby"));
}

void TestDeviceStoreApp::unreadableStoreIsKeptAside()
{
    const QString path = TqApplication::deviceStoreFilePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[NodeDB\nversion=1\n");
    file.close();

    orvanetest::LogCapture log(3);
    QStringList told;
    orvanetest::OrvaneRun run;
    static QPointer<orvanetest::ModalAnswerer> answerer;
    run.prepare = [] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->pressButton(QMessageBox::Ok);
    };
    run.whileRunning = [&told](TqApplication& app) {
        told = answerer->answered() + answerer->unexpected();
        app.usedNodesView()->setNodeIdList({ "cam-garden" });
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    const QString aside = QFileInfo(path).path() + QStringLiteral("/Orvane.ndb.damaged");
    QCOMPARE(readAll(aside), QByteArray("[NodeDB\nversion=1\n"));
    QVERIFY(log.contains(QStringLiteral("cannot be read; set aside as Orvane.ndb.damaged")));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("Orvane.ndb.damaged")), qPrintable(told.first()));
    // The new store works as usual.
    QCOMPARE(usedCamerasOfNextRun(), QStringList{ "cam-garden" });
}

void TestDeviceStoreApp::foundAndLostCameras()
{
    orvanetest::OrvaneRun run;
    QStringList afterLosses;
    bool scannerDelivered = false;
    run.whileRunning = [&](TqApplication& app) {
        // The scanner's cameras arrive on the event loop and join "Nodes".
        scannerDelivered = QTest::qWaitFor([&app] { return app.nodesView()->nodeCount() == 6; }, 20000);
        app.usedNodesView()->setNodeIdList({ "cam-garden" });
        tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
        network->loseCamera(QStringLiteral("cam-garden"));
        network->loseCamera(QStringLiteral("cam-lobby"));
        (void)QTest::qWaitFor([&app] { return !app.nodesView()->containsNode(QStringLiteral("cam-lobby")); }, 20000);
        {
            // While a wizard is open no lost camera is handed on.
            TqWizardWidget wizard(false, app.nodesView(), app.usedNodesView(), 16, QStringList(), QStringList(),
                                  QStringLiteral("Orvane"));
            network->loseCamera(QStringLiteral("cam-parking"));
            QTest::qWait(300);
        }
        afterLosses = app.nodesView()->nodeIdList();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(scannerDelivered);
    QVERIFY(afterLosses.contains(QStringLiteral("cam-garden")));
    QVERIFY(!afterLosses.contains(QStringLiteral("cam-lobby")));
    QVERIFY(afterLosses.contains(QStringLiteral("cam-parking")));
}

void TestDeviceStoreApp::typedLoginIsSavedAtOnce_data()
{
    QTest::addColumn<QString>("button");  // of the Cameras window
    QTest::addColumn<QString>("address"); // typed as well, when the dialog asks for one
    QTest::addColumn<QString>("holder");  // whose login the store file holds: a camera's id, or "proxy"

    QTest::newRow("Edit...") << "editButton" << QString() << QString::fromLatin1(orvanetest::demo::kGarden);
    QTest::newRow("Add...") << "addButton" << "192.168.77.7" << "ip-192.168.77.7-80";
    QTest::newRow("Proxy...") << "proxyButton" << "proxy.example" << "proxy";
}

// A login typed in a dialog of Cameras... is in the store file on disk as
// soon as the user has pressed OK, its password sealed: a crash or a kill
// just after OK keeps it.
void TestDeviceStoreApp::typedLoginIsSavedAtOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, address);
    QFETCH(QString, holder);
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    orvanetest::useCamerasWithAccessData({ garden }, QStringLiteral("service"), QStringLiteral("0ld-Secret"));
    const QString user = QStringLiteral("keeper");
    const QString password = QStringLiteral("abc12xyz");

    orvanetest::OrvaneRun run;
    bool opened = false;
    bool savedInTime = false;
    StoredLogin stored;
    run.whileRunning = [&](TqApplication& app) {
        tq::NodeListWidget* cameras = orvanetest::openCamerasWindow(app);
        opened = cameras != nullptr;
        if (opened) {
            orvanetest::selectCameraRow(cameras, garden);
            typeLogin(cameras, button, address, user, password);
            // Well before a kill 400 ms after OK.
            savedInTime =
                QTest::qWaitFor([&] { return holdsSealed(loginOnDisk(holder), user, password); }, 400);
            stored = loginOnDisk(holder);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(opened);
    QVERIFY2(savedInTime, qPrintable(QStringLiteral("the file holds %1 / %2").arg(stored.user, stored.password)));
    QVERIFY(!storeHoldsInClear(password));
}

void TestDeviceStoreApp::addOfAFoundCameraKeepsTheLoginTyped_data()
{
    QTest::addColumn<bool>("wizard"); // the wizard's camera list, else Cameras...
    QTest::newRow("Cameras..., Add...") << false;
    QTest::newRow("the wizard's Add Camera...") << true;
}

// Add... with a login for a camera that the search found already (not in
// use): the camera keeps its entry and takes the login typed, which is in
// the store file on disk as soon as the user pressed OK, sealed.
void TestDeviceStoreApp::addOfAFoundCameraKeepsTheLoginTyped()
{
    QFETCH(bool, wizard);
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    const QString lobby = QString::fromLatin1(orvanetest::demo::kLobby);
    orvanetest::useCamerasWithAccessData({ garden }, QStringLiteral("service"), QStringLiteral("0ld-Secret"));
    const QString user = QStringLiteral("keeper");
    const QString password = QStringLiteral("abc12xyz");

    orvanetest::OrvaneRun run;
    bool found = false;
    bool answered = false;
    bool savedInTime = false;
    int state = -1;
    StoredLogin stored;
    run.whileRunning = [&](TqApplication& app) {
        tq::NodeDB* db = tq::NodeDB::getDB();
        found = QTest::qWaitFor([&] { return db->node(lobby) && db->node(lobby)->isPresent(); }, 20000);
        // The camera's login, as its owner set it on the camera.
        tq::sim::SimNetwork::instance()->camera(lobby)->user = user;
        tq::sim::SimNetwork::instance()->camera(lobby)->password = password;
        std::unique_ptr<TqWizardWidget> shown;
        QPushButton* add = nullptr;
        if (wizard) {
            shown.reset(new TqWizardWidget(false, app.nodesView(), app.usedNodesView(), 15, QStringList(),
                                           QStringList(), QStringLiteral("Orvane")));
            shown->show();
            auto* list = shown->findChild<TqSelectWidget*>();
            if (list && QTest::qWaitForWindowExposed(shown.get()))
                add = list->findChild<QPushButton*>(QStringLiteral("addButton"));
        } else if (tq::NodeListWidget* cameras = orvanetest::openCamerasWindow(app)) {
            add = cameras->findChild<QPushButton*>(QStringLiteral("addButton"));
        }
        if (found && add) {
            answered = typeLogin(add, tq::sim::SimNetwork::instance()->camera(lobby)->address, user, password);
            // Well before a kill 400 ms after OK.
            savedInTime = QTest::qWaitFor([&] { return holdsSealed(loginOnDisk(lobby), user, password); }, 400);
            stored = loginOnDisk(lobby);
            state = db->node(lobby)->state();
        }
        shown.reset();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(found);
    QVERIFY(answered);
    QVERIFY2(savedInTime, qPrintable(QStringLiteral("the file holds %1 / %2").arg(stored.user, stored.password)));
    QCOMPARE(state, int(tq::eNodeStateReachable));
    QVERIFY(!storeHoldsInClear(password));
    QVERIFY(!readAll(TqApplication::deviceStoreFilePath()).contains("ip-192.168.0.22"));
}

// A save of the device store that cannot write its file says so in the log
// and to the user, never that it saved; the next save, once the file can be written again,
// writes it and says so.
void TestDeviceStoreApp::failedSaveIsNotToldAsDone()
{
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    orvanetest::useCamerasWithAccessData({ garden }, QStringLiteral("service"), QStringLiteral("0ld-Secret"));
    const QString path = TqApplication::deviceStoreFilePath();
    const QString failed = QStringLiteral("[E] TqApplication::saveNodes, the device store could not be written: ")
        + path;
    const QString saved = QStringLiteral("[D] TqApplication::saveNodes, NodeDB saved");

    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    QStringList whenBlocked;
    QString toldText;
    QStringList whenFree;
    StoredLogin stored;
    run.whileRunning = [&](TqApplication& app) {
        tq::NodeListWidget* cameras = orvanetest::openCamerasWindow(app);
        if (cameras) {
            orvanetest::selectCameraRow(cameras, garden);
            // A folder where the file is: nothing can be written there.
            QFile::remove(path);
            QDir().mkpath(path);
            log.clear();
            typeLogin(cameras, QStringLiteral("editButton"), QString(), QStringLiteral("first"),
                      QStringLiteral("F1rst-Secret"));
            whenBlocked = log.lines();
            // The user is told, once, on a turn of its own.
            orvanetest::ModalAnswerer told;
            told.pressButton(QMessageBox::Ok);
            told.waitDone(10000);
            toldText = told.answered().join(QLatin1Char('\n'));
            QDir(path).removeRecursively();
            log.clear();
            typeLogin(cameras, QStringLiteral("editButton"), QString(), QStringLiteral("second"),
                      QStringLiteral("S3cond-Secret"));
            whenFree = log.lines();
            stored = loginOnDisk(garden);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(whenBlocked.contains(failed), qPrintable(whenBlocked.join(QLatin1Char('\n'))));
    QVERIFY(!whenBlocked.contains(saved));
    QVERIFY2(toldText.contains(QDir::toNativeSeparators(path) + QStringLiteral(" was not saved")), qPrintable(toldText));
    QVERIFY2(whenFree.contains(saved), qPrintable(whenFree.join(QLatin1Char('\n'))));
    QVERIFY(!whenFree.contains(failed));
    QVERIFY(holdsSealed(stored, QStringLiteral("second"), QStringLiteral("S3cond-Secret")));
}

// Settings > Access Control... while the device store cannot be written
// (told): the cameras take the new login, the store on disk keeps the one
// of before, so the change stays due. The next start, with the store
// writable again, finishes it: the store holds every camera's new login,
// and nothing is due any more.
void TestDeviceStoreApp::accessChangeEndsWithTheStoreOnDisk()
{
    const QStringList cameras{ QString::fromLatin1(orvanetest::demo::kGarden),
                               QString::fromLatin1(orvanetest::demo::kLobby) };
    orvanetest::useCamerasWithAccessData(cameras, QStringLiteral("service"), QStringLiteral("0ld-Secret"));
    const QString path = TqApplication::deviceStoreFilePath();
    const auto reachable = [&cameras] {
        for (const QString& id : cameras) {
            const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
            if (!node || node->state() != tq::eNodeStateReachable)
                return false;
        }
        return true;
    };
    const auto dueOnDisk = [] {
        QTemporaryFile copy;
        const QByteArray bytes = readAll(tq::ApplSettings().fileName());
        if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
            return false;
        return QSettings(copy.fileName(), QSettings::IniFormat)
            .value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessDue), false)
            .toBool();
    };

    QByteArray storeBefore;
    QStringList took;
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    QPointer<orvanetest::ModalAnswerer> answerer;
    run.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(QTest::qWaitFor(reachable, 20000));
        orvanetest::settle();
        storeBefore = readAll(path);
        // A folder where the file is: nothing can be written there.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        answerer->typeInto("lineEditUsername", "viewer", "Change Camera Access");
        answerer->typeInto("lineEditPassword", "abc12xyz", "Change Camera Access");
        answerer->typeInto("lineEditVerify", "abc12xyz", "Change Camera Access");
        answerer->pressButton(QMessageBox::Ok, "Change Camera Access");
        answerer->pressButton(QMessageBox::Ok, "Camera Access");
        // The store's failed save, told once.
        answerer->pressButton(QMessageBox::Ok);
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        QVERIFY(window);
        QAction* entry = window->getAction(tq::kActionAccessControl);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(answerer->waitDone(20000));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("OrvaneWindow::accessCommitted - taken by every camera: 1")),
                                 20000);
        for (const QString& id : cameras) {
            if (tq::sim::SimNetwork::instance()->camera(id)->checkLogin(QStringLiteral("viewer"),
                                                                         QStringLiteral("abc12xyz")))
                took.append(id);
        }
        // The end's box names the store it could still not save.
        answerer->pressButton(QMessageBox::Ok);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(took, cameras);
    // The store on disk is the one of before, as a full disk keeps it.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(!storeBefore.isEmpty());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(storeBefore), qint64(storeBefore.size()));
    }
    for (const QString& id : cameras)
        QCOMPARE(loginOnDisk(id).user, QStringLiteral("service"));
    QVERIFY(dueOnDisk());

    orvanetest::restartSimulation();
    bool finished = false;
    QStringList boxes;
    orvanetest::OrvaneRun next;
    next.prepare = [&answerer] { answerer = new orvanetest::ModalAnswerer(qApp); };
    next.whileRunning = [&](TqApplication& app) {
        finished = QTest::qWaitFor(
            [&cameras] {
                for (const QString& id : cameras) {
                    if (!holdsSealed(loginOnDisk(id), QStringLiteral("viewer"), QStringLiteral("abc12xyz")))
                        return false;
                }
                return true;
            },
            20000);
        orvanetest::settle();
        boxes = answerer->unexpected();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(next), 0);
    QVERIFY(finished);
    QVERIFY(!dueOnDisk());
    // No camera refused the login the store gave it.
    QCOMPARE(boxes, QStringList());
}

// A new environment's view takes the cameras the live view shows (not every
// camera in use), and the live view follows the environment's view.
void TestDeviceStoreApp::newEnvironmentViewTakesCamerasInUse()
{
    orvanetest::OrvaneRun run;
    QString key;
    QStringList shownBefore;
    QStringList viewCameras;
    QStringList shownAfter;
    bool windowFollows = false;
    QByteArray fileAfterSwitch;
    run.whileRunning = [&](TqApplication& app) {
        auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
        QVERIFY(window);
        app.usedNodesView()->setNodeIdList({ "cam-garden", "door-side", "cam-lobby" });
        tq::NodeDB* db = tq::NodeDB::getDB();
        // The live view shows two of the three, from its environment's view.
        app.environmentViews().value(db->activeEnvironment())->setNodeIdList({ "cam-garden", "door-side" });
        shownBefore = window->layoutNodeIds();
        key = db->addEnvironment(QStringLiteral("Holiday home"));
        db->setActiveEnvironment(key);
        const auto follows = [&] {
            const tq::NodeViewPtr view = app.environmentViews().value(key);
            return view && window->views().environmentNodesView() == view;
        };
        (void)QTest::qWaitFor(follows, 20000);
        windowFollows = follows();
        if (app.environmentViews().contains(key))
            viewCameras = app.environmentViews().value(key)->nodeIdList();
        shownAfter = window->layoutNodeIds();
        fileAfterSwitch = readAll(TqApplication::deviceStoreFilePath());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(!key.isEmpty());
    QCOMPARE(shownBefore.size(), 2);
    QCOMPARE(viewCameras, shownBefore);
    QVERIFY(windowFollows);
    QCOMPARE(shownAfter, shownBefore);
    // Saved at once, before the program ended.
    QVERIFY(fileAfterSwitch.contains("door-side"));
    QVERIFY(fileAfterSwitch.contains("Holiday home"));
}

void TestDeviceStoreApp::proxyReachesNetworkManager()
{
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    QNetworkProxy withProxy;
    QNetworkProxy withoutProxy;
    run.whileRunning = [&](TqApplication& app) {
        const QNetworkProxyQuery query(QUrl(QStringLiteral("http://camera.example/")));
        tq::NodeDB* db = tq::NodeDB::getDB();
        tq::GlobalNetworkProxy proxy = db->globalProxy();
        proxy.setUseProxy(true);
        proxy.setAddress(QStringLiteral("proxy.example"));
        proxy.setPort(3128);
        proxy.setUser(QStringLiteral("proxyuser"));
        proxy.setPassword(QStringLiteral("proxy-secret"));
        db->setGlobalProxy(proxy);
        QNetworkAccessManager* net = tq::HTTPConnectionQt::getNet(false, QString(), 64000000);
        (void)QTest::qWaitFor([&] { return net->proxyFactory()->queryProxy(query).first().hostName() == "proxy.example"; },
                        3000);
        withProxy = net->proxyFactory()->queryProxy(query).first();
        proxy.setUseProxy(false);
        db->setGlobalProxy(proxy);
        (void)QTest::qWaitFor([&] { return net->proxyFactory()->queryProxy(query).first().type() != QNetworkProxy::HttpProxy; },
                        3000);
        withoutProxy = net->proxyFactory()->queryProxy(query).first();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(withProxy.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(withProxy.port(), quint16(3128));
    QCOMPARE(withProxy.user(), QStringLiteral("proxyuser"));
    QVERIFY(withoutProxy.type() != QNetworkProxy::HttpProxy);
    QVERIFY(log.lines().contains(QStringLiteral("[D] HTTP-Proxy: proxy.example:3128")));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("proxy-secret")) && !line.contains(QStringLiteral("proxyuser")),
                 qPrintable(line));
}

void TestDeviceStoreApp::eventStoreOpenedAndClosedInOrder()
{
    const QString legacyCache = tq::FileUtils::userDataDir() + QStringLiteral("/Velmora/EventCache");
    QVERIFY(QDir().mkpath(legacyCache + QStringLiteral("/old")));
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    run.whileRunning = [](TqApplication& app) { app.exit(); };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(!QDir(legacyCache).exists());
    QVERIFY(QDir(tq::CoreApplication::dataPath() + QStringLiteral("/EventCache")).exists());

    const QStringList lines = log.lines();
    const auto at = [&lines](const char* text) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(QLatin1String(text)))
                return i;
        }
        return -1;
    };
    QVERIFY(at("tq::EventDB::instance - opened") >= 0);
    QVERIFY(at("tq::EventDB::instance - opened") < at("tq::EventDispatcher::start"));
    QVERIFY(at("tq::EventDispatcher::start") < at("tq::AlarmController::createInstance"));
    QVERIFY(at("Velmora says Good Bye!") < at("tq::EventDB::instance - released"));
}

void TestDeviceStoreApp::failingEventStoreShutdownIsLogged()
{
    orvanetest::LogCapture log(1);
    orvanetest::OrvaneRun run;
    run.whileRunning = [](TqApplication& app) {
        tq::EventDispatcher::failNextStop(true);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(log.lines().contains(
        QStringLiteral("[E] TqApplication::closeEventDB: something went wrong when shutting down EventDB")));
    QVERIFY(log.contains(QStringLiteral("[D] Velmora says Good Bye!")));
}

static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestDeviceStoreApp test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_devicestoreapp.moc"
