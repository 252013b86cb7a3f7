#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "app/TqApplication.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "netzeroconf/BonjourResponder.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "basis/SecretStore.h"
#include "support/FakeFilePermissions.h"
#include "support/FatImageMount.h"
#include "support/FilesAtRest.h"
#include "support/KeyFileChange.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWizard>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <cerrno>
#include <memory>

namespace {

const QStringList kCameras{ QStringLiteral("cam-garden"), QStringLiteral("cam-yard") };
const QString kUser = QStringLiteral("keeper");
const QString kPassword = QStringLiteral("kept2pw");

QPointer<orvanetest::ModalAnswerer> s_answerer;

void typeInto(QWizard* wizard, const char* edit, const QString& text)
{
    auto* line = wizard->currentPage()->findChild<QLineEdit*>(QLatin1String(edit));
    QVERIFY(line);
    QTest::keyClicks(line, text);
}

// The wizard as a new user takes it: the cameras, Complete Integration, the
// start value of the bandwidth, a new login, the configuration page, Finish.
orvanetest::ModalAnswerer::Action giveNewLogin(bool* finished)
{
    return [finished](QWidget* modal) {
        auto* wizard = qobject_cast<QWizard*>(modal);
        if (!wizard || orvanetest::selectCameras(wizard, kCameras) < kCameras.size()
            || !orvanetest::passSelectionPage(*wizard))
            return false;
        orvanetest::chooseIntegration(*wizard, "completeButton");
        orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
        orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
        typeInto(wizard, "userNameEdit", kUser);
        typeInto(wizard, "passwordEdit", kPassword);
        typeInto(wizard, "verifyEdit", kPassword);
        orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
        *finished = QTest::qWaitFor([wizard] { return wizard->currentId() == 11; }, 10000);
        wizard->button(QWizard::FinishButton)->click();
        return true;
    };
}

bool allReachable()
{
    for (const QString& id : kCameras) {
        const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
        if (!node || node->state() != tq::eNodeStateReachable)
            return false;
    }
    return true;
}

// The garden camera in use in the live view, in the device store, and the
// program past its first run: each start takes the live view's backup of it.
void useGardenCamera()
{
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    db->insertNode(boost::make_shared<tq::IPDeviceNode>(garden));
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        file.sync();
    }
    db->clear();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { garden });
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { garden });
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

int gardenBackups()
{
    return tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kGarden))->backupCount();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The logins of the cameras as the device store file holds them.
QStringList storedPasswords()
{
    QSettings store(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
    QStringList passwords;
    const int count = store.beginReadArray(QStringLiteral("NodeDB/Nodes"));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        if (store.contains(QStringLiteral("User")))
            passwords.append(store.value(QStringLiteral("User")).toString() + QLatin1Char(' ')
                             + store.value(QStringLiteral("Password")).toString());
    }
    store.endArray();
    return passwords;
}

// Notes the text of the box open now and leaves it to the next answer
// (the answerer goes with the program's end).
orvanetest::ModalAnswerer::Action noteText(QStringList* told)
{
    return [told](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        told->append(box ? box->text() : orvanetest::ModalAnswerer::describe(modal));
        return true;
    };
}

// The first start: the wizard gives both cameras the new login.
void startWithTheWizard()
{
    orvanetest::restartSimulation();
    bool finished = false;
    orvanetest::OrvaneRun first;
    first.prepare = [&finished] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(giveNewLogin(&finished), QStringLiteral("Orvane Wizard"));
    };
    first.whileRunning = [](TqApplication& app) { app.exit(); };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QVERIFY(finished);
}

// A later start with every login and the cameras' state as the wizard left
// them: both cameras reachable with the new login, which the device store
// holds as valid.
void startWithEverythingBack()
{
    orvanetest::restartSimulation();
    orvanetest::OrvaneRun run;
    run.prepare = [] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
    };
    bool live = false;
    run.whileRunning = [&live](TqApplication& app) {
        live = QTest::qWaitFor(allReachable, 20000);
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(live);
    for (const QString& id : kCameras) {
        QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin(kUser, kPassword));
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        QVERIFY(device);
        QCOMPARE(device->userName(), kUser);
        QCOMPARE(device->password(), kPassword);
        QVERIFY(device->loginValid());
    }
}

// The network name the camera's state file holds for it, read afresh.
QString hostNameOnDisk(const QString& statePath, const QString& camera)
{
    const QJsonObject cameras = QJsonDocument::fromJson(contentOf(statePath)).object().value("cameras").toObject();
    return cameras.value(camera).toObject().value("configuration").toObject().value("ethernet/HOSTNAME").toString();
}

} // namespace

// The simulated cameras remember across the program's restarts what the
// user did to them, as real cameras do: the program starts again with the
// logins the wizard gave them.
class TestCameraStateRestart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newLoginOfTheWizardHoldsAfterARestart();
    void keyPutBackGivesEverythingBack_data();
    void keyPutBackGivesEverythingBack();
    void keyDamagedWhileRunningWritesNoEmptyPassword();
    void damagedStateIsShownAtStart();
    void anotherHomesStateIsSetAsideAtTheFirstStart_data();
    void anotherHomesStateIsSetAsideAtTheFirstStart();
    void stateAtItsBoundsIsReadAtEveryStart_data();
    void stateAtItsBoundsIsReadAtEveryStart();
    void newNameOnADataFolderWithoutPermissions_data();
    void newNameOnADataFolderWithoutPermissions();
    void cleanup();

private:
    std::unique_ptr<tq::FakeFilePermissions> m_permissions;
    std::unique_ptr<orvanetest::FatImageMount> m_fat;
    QByteArray m_dataHome;
};

void TestCameraStateRestart::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    tq::NodeDB::setScanSpread(50);
}

void TestCameraStateRestart::cleanup()
{
    tq::FilePermissions::setInstance(nullptr);
    m_permissions.reset();
    if (!m_dataHome.isEmpty()) {
        qputenv("XDG_DATA_HOME", m_dataHome);
        m_dataHome.clear();
    }
    m_fat.reset();
}

void TestCameraStateRestart::newLoginOfTheWizardHoldsAfterARestart()
{
    bool finished = false;
    orvanetest::OrvaneRun first;
    first.prepare = [&finished] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(giveNewLogin(&finished), QStringLiteral("Orvane Wizard"));
    };
    first.whileRunning = [](TqApplication& app) {
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QVERIFY(finished);
    for (const QString& id : kCameras)
        QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin(kUser, kPassword));
    // The login typed rests nowhere in a form a reader could undo, in no
    // file of the program or of the cameras, and every file is the user's alone.
    const QString home = orvanetest::TestEnvironment::current()->root();
    QCOMPARE(orvanetest::filesatrest::holding(home, kPassword), QStringList());
    QCOMPARE(orvanetest::filesatrest::notPrivate(home), QStringList());

    // A new start: the network as it left the factory until the program
    // reads what the cameras kept.
    orvanetest::restartSimulation();
    QVERIFY(!tq::sim::SimNetwork::instance()->camera(kCameras.first())->checkLogin(kUser, kPassword));

    orvanetest::OrvaneRun second;
    // The second camera is in the network again, as its simulation file
    // would give it.
    second.prepare = [] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
    };
    bool live = false;
    second.whileRunning = [&live](TqApplication& app) {
        live = QTest::qWaitFor(allReachable, 20000);
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QVERIFY(live);
    for (const QString& id : kCameras)
        QVERIFY(tq::sim::SimNetwork::instance()->camera(id)->checkLogin(kUser, kPassword));
}

void TestCameraStateRestart::keyPutBackGivesEverythingBack_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("answer");
    const int startWithout = 0;
    const int taken = orvanetest::KeyFileChange::eTakenAway;
    QTest::newRow("taken away, Return: Quit") << taken << int(Qt::Key_Return);
    QTest::newRow("taken away, Escape: Quit") << taken << int(Qt::Key_Escape);
    QTest::newRow("taken away, start without") << taken << startWithout;
    QTest::newRow("damaged, start without") << int(orvanetest::KeyFileChange::eDamaged) << startWithout;
    QTest::newRow("another computer's, start without")
        << int(orvanetest::KeyFileChange::eAnotherComputers) << startWithout;
}

// The key file missing, damaged or another computer's at one start and put
// back before the next: the start names the key file once and changes
// nothing until the user decides; quitting or starting without the stored
// passwords, every login and the cameras' state come back with the key.
void TestCameraStateRestart::keyPutBackGivesEverythingBack()
{
    QFETCH(int, change);
    QFETCH(int, answer);
    startWithTheWizard();
    const QString statePath = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    const QByteArray state = contentOf(statePath);
    const QStringList passwords = storedPasswords();
    QCOMPARE(passwords.filter(QRegularExpression(QStringLiteral("^%1 \\$orv1\\$").arg(kUser))).size(), kCameras.size());
    orvanetest::KeyFileChange key;
    key.make(orvanetest::KeyFileChange::EChange(change));

    orvanetest::restartSimulation();
    orvanetest::OrvaneRun keyless;
    QStringList told;
    keyless.prepare = [answer, &told] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(noteText(&told));
        if (answer != 0) {
            s_answerer->pressKey(Qt::Key(answer));
        } else {
            s_answerer->pressButton(QStringLiteral("Start Without the Stored Passwords"));
            // The cameras' state, left for the key, is not read.
            s_answerer->answer(noteText(&told));
            s_answerer->pressButton(QMessageBox::Ok);
        }
    };
    bool ran = false;
    keyless.whileRunning = [&ran](TqApplication& app) {
        ran = true;
        // Without their logins the cameras refuse a backup the start may
        // take of them meanwhile, and the user is told so; nothing else.
        QStringList others;
        for (const QString& box : s_answerer->unexpected()) {
            if (!box.startsWith(QLatin1String("Backup Failure |")))
                others.append(box);
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(keyless), 0);
    QCOMPARE(ran, answer == 0);
    QVERIFY2(told.value(0).contains(QDir::toNativeSeparators(tq::SecretStore::keyFilePath())),
             qPrintable(told.join(QLatin1Char('\n'))));
    QCOMPARE(told.filter(QStringLiteral("secret.key")).size(), 1);
    if (answer != 0)
        QCOMPARE(QFile::exists(tq::SecretStore::keyFilePath()), change != orvanetest::KeyFileChange::eTakenAway);
    QCOMPARE(contentOf(statePath), state);
    QCOMPARE(storedPasswords(), passwords);
    QVERIFY(tq::FileUtils::copiesAside(statePath).isEmpty());

    QVERIFY(key.putBack());
    startWithEverythingBack();
}

// The key damaged while the program runs: nothing can be sealed any more.
// The cameras' state is not written (not with empty passwords, which the
// cameras would take), the program says so naming the key file, and the
// device store keeps the logins as they were sealed.
void TestCameraStateRestart::keyDamagedWhileRunningWritesNoEmptyPassword()
{
    startWithTheWizard();
    const QString statePath = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    orvanetest::KeyFileChange key;

    orvanetest::restartSimulation();
    QByteArray state;
    QStringList passwords;
    QStringList told;
    orvanetest::OrvaneRun run;
    run.prepare = [] {
        orvanetest::addCameraLike("cam-yard", "cam-garden");
        s_answerer = new orvanetest::ModalAnswerer(qApp);
    };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(QTest::qWaitFor(allReachable, 20000));
        // What this start wrote (the live view's backups) is written.
        QTest::qWait(200);
        state = contentOf(statePath);
        passwords = storedPasswords();
        key.make(orvanetest::KeyFileChange::eDamaged);
        s_answerer->answer(noteText(&told));
        s_answerer->pressButton(QMessageBox::Ok);
        QString problem;
        QVERIFY(tq::sim::SimCameraConfig::of(kCameras.first())
                    ->applyPatch(QStringLiteral("access/PASSWORD=changed2pw\n"), nullptr, &problem));
        QVERIFY(s_answerer->waitDone(10000));
        QVERIFY(s_answerer->unexpected().isEmpty());
        // The end makes the save once more, and names the file it could
        // still not save.
        s_answerer->answer(noteText(&told));
        s_answerer->pressButton(QMessageBox::Ok);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(told.size(), 2);
    QVERIFY2(told.first().contains(QStringLiteral("was not saved")), qPrintable(told.first()));
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(tq::SecretStore::keyFilePath())), qPrintable(told.first()));
    QVERIFY2(told.last().contains(QStringLiteral("could still not be saved"))
                 && told.last().contains(QDir::toNativeSeparators(statePath)),
             qPrintable(told.last()));
    QCOMPARE(contentOf(statePath), state);
    QCOMPARE(storedPasswords(), passwords);
    for (const QString& login : passwords)
        QVERIFY2(tq::SecretStore::isProtected(login.section(QLatin1Char(' '), 1)), qPrintable(login));

    QVERIFY(key.putBack());
    orvanetest::restartSimulation();
    // The camera took the new password meanwhile; what it kept is the
    // state written last, with the login the wizard gave.
    startWithEverythingBack();
}

void TestCameraStateRestart::damagedStateIsShownAtStart()
{
    orvanetest::restartSimulation();
    const QString path = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ \"format\": 1, \"cameras\": { \"cam-garden\": 5");
    file.close();
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 1);

    QString text;
    orvanetest::OrvaneRun run;
    run.prepare = [&text] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer([&text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            text = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
    };
    run.whileRunning = [](TqApplication& app) {
        QVERIFY(s_answerer->unexpected().isEmpty());
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(text.contains(QDir::toNativeSeparators(path) + QStringLiteral(": ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("as they left the factory")), qPrintable(text));
}

void TestCameraStateRestart::anotherHomesStateIsSetAsideAtTheFirstStart_data()
{
    QTest::addColumn<bool>("sealedSettings");
    QTest::newRow("beside the settings sealed with the user's key") << true;
    QTest::newRow("nothing else sealed") << false;
}

// A home put together from two backups: the user's key, and the state the
// other home's cameras kept, sealed with that home's key. The key is the
// user's (it opens the settings' values, or nothing else is sealed to judge
// it by), so the state is another's: no question about the key, the state
// refused as a damaged one is, a copy of it set aside, and the cameras as
// they left the factory, taking the factory login.
void TestCameraStateRestart::anotherHomesStateIsSetAsideAtTheFirstStart()
{
    QFETCH(bool, sealedSettings);
    const QString statePath = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    orvanetest::KeyFileChange key;
    key.make(orvanetest::KeyFileChange::eAnotherComputers);
    orvanetest::resetSimulation();
    QVERIFY(tq::sim::SimCameraState::start());
    QString problem;
    QVERIFY(tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kLobby))
                ->applyPatch(QStringLiteral("access/USER=other\naccess/PASSWORD=others2pw\n"), nullptr, &problem));
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();
    const QByteArray anothers = contentOf(statePath);
    QVERIFY(anothers.contains("$orv1$"));
    QVERIFY(key.putBack());

    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 1);
    if (sealedSettings) {
        QString sealed;
        QVERIFY(tq::SecretStore::protect(kPassword, &sealed));
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName), kUser);
        settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword), sealed);
    }
    settings.sync();

    orvanetest::restartSimulation();
    QStringList told;
    orvanetest::OrvaneRun run;
    run.prepare = [&told] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(noteText(&told));
        s_answerer->pressButton(QMessageBox::Ok);
    };
    bool factoryLogin = false;
    run.whileRunning = [&factoryLogin](TqApplication& app) {
        QVERIFY(s_answerer->unexpected().isEmpty());
        factoryLogin = tq::sim::SimNetwork::instance()
                           ->camera(QString::fromLatin1(orvanetest::demo::kLobby))
                           ->checkLogin(tq::sim::SimNetwork::factoryUser(), tq::sim::SimNetwork::factoryPassword());
        app.exit();
    };
    orvanetest::LogCapture log(3);
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(statePath) + QStringLiteral(": "))
                 && told.first().contains(QStringLiteral("as they left the factory")),
             qPrintable(told.first()));
    QVERIFY2(!told.first().contains(QStringLiteral("secret.key")), qPrintable(told.first()));
    QVERIFY(factoryLogin);
    const QMap<int, QString> copies = tq::FileUtils::copiesAside(statePath);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(contentOf(QFileInfo(statePath).absolutePath() + QLatin1Char('/') + copies.first()), anothers);
    const QStringList refused = log.messages(3).filter(QStringLiteral("refused"));
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.first().contains(copies.first()), qPrintable(refused.first()));
}

void TestCameraStateRestart::stateAtItsBoundsIsReadAtEveryStart_data()
{
    QTest::addColumn<int>("ranges");
    QTest::addColumn<int>("earlier");
    QTest::newRow("64 tables of 215 ranges") << 215 << 0;
    // The largest plans a camera holds, sixteen backups (the camera as it
    // left the factory and fifteen of an earlier plan), then a change of
    // the plans: each start's backup pushes one of the earlier plan out.
    QTest::newRow("64 tables of 256 ranges, 16 backups") << 256 << 15;
}

// A large state file (the garden camera's two week plans of 64 tables of
// many ranges, and backups of an earlier plan), untouched by the user, is
// read at every start: what a start writes back (the live view's backup of
// the camera at start among it) stays within the bounds, and nobody is
// told of a state not saved.
void TestCameraStateRestart::stateAtItsBoundsIsReadAtEveryStart()
{
    QFETCH(int, ranges);
    QFETCH(int, earlier);
    const auto garden = [] { return tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kGarden)); };
    // The backups the live view took at its starts (it names none).
    const auto startBackups = [&garden] {
        int taken = 0;
        for (const tq::sim::SimCameraConfig::Snapshot& backup : garden()->backups())
            taken += backup.name.isEmpty() ? 1 : 0;
        return taken;
    };
    orvanetest::resetSimulation();
    QVERIFY(tq::sim::SimCameraState::start());
    if (earlier > 0) {
        garden()->captureBackup(0, QStringLiteral("factory"));
        QVERIFY(orvanetest::commitTimeTables(orvanetest::demo::kGarden, 64, ranges, 2));
        for (int backup = 1; backup <= earlier; ++backup)
            garden()->captureBackup(1, QStringLiteral("earlier plan %1").arg(backup));
    }
    QVERIFY(orvanetest::commitTimeTables(orvanetest::demo::kGarden, 64, ranges, 1));
    const tq::TimeTables committed = orvanetest::timeTablesOf(orvanetest::demo::kGarden, 1);
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();
    useGardenCamera();

    for (int start = 1; start <= 3; ++start) {
        orvanetest::restartSimulation();
        orvanetest::OrvaneRun run;
        run.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
        run.whileRunning = [start, &startBackups](TqApplication& app) {
            // The start's backup taken, and the state written after it.
            QVERIFY(QTest::qWaitFor([start, &startBackups] { return startBackups() == start; }, 10000));
            QTest::qWait(200);
            QVERIFY(s_answerer->unexpected().isEmpty());
            app.exit();
        };
        orvanetest::LogCapture log(2);
        QCOMPARE(orvanetest::runOrvane(run), 0);
        QVERIFY2(log.messages(3).isEmpty(), qPrintable(log.messages(3).join(QLatin1Char('\n'))));
        QCOMPARE(orvanetest::timeTablesOf(orvanetest::demo::kGarden, 0), committed);
    }
    // What the last start wrote, read as the next start reads it.
    orvanetest::restartSimulation();
    QString problem;
    QVERIFY2(tq::sim::SimCameraState::start(&problem), qPrintable(problem));
    QCOMPARE(orvanetest::timeTablesOf(orvanetest::demo::kGarden, 1), committed);
    QCOMPARE(startBackups(), 3);
    QCOMPARE(gardenBackups(), earlier > 0 ? int(tq::sim::SimCameraConfig::kMaxBackups) : 3);
    if (earlier > 0)
        QCOMPARE(garden()->backups().first().name, QStringLiteral("factory"));
    tq::sim::SimCameraState::finish();
}

void TestCameraStateRestart::newNameOnADataFolderWithoutPermissions_data()
{
    // What the file system answers to a change of a mode (the seam's
    // refusal), 0 for a real FAT image.
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("written");
    QTest::newRow("FAT refuses every mode (seam)") << EPERM << true;
    QTest::newRow("no call for a mode in user space (seam)") << ENOSYS << true;
    QTest::newRow("FAT image through FUSE") << 0 << true;
    QTest::newRow("the card fails to answer (seam)") << EIO << false;
}

// The data folder on a memory card or a stick (FAT), whose file system
// keeps no permissions and refuses to set them: the cameras' state is
// written all the same, a camera's new name reaches its file. A save that
// fails all the same is told once, naming the file, however many follow.
void TestCameraStateRestart::newNameOnADataFolderWithoutPermissions()
{
    QFETCH(int, refusal);
    QFETCH(bool, written);
    if (refusal == 0) {
        m_fat = std::make_unique<orvanetest::FatImageMount>(orvanetest::TestEnvironment::current()->root(),
                                                            orvanetest::FatImageMount::eFat);
        if (!m_fat->isMounted())
            QSKIP(qPrintable(QStringLiteral("no FAT image can be mounted here: ") + m_fat->whyNot()));
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_fat->path()));
    } else {
        // The user's key made before: what fails is the state's save alone.
        QString sealed;
        QVERIFY(tq::SecretStore::protect(QStringLiteral("made"), &sealed));
        m_permissions = std::make_unique<tq::FakeFilePermissions>(refusal);
        tq::FilePermissions::setInstance(m_permissions.get());
    }
    useGardenCamera();
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    const QString statePath = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));

    orvanetest::restartSimulation();
    QStringList told;
    QStringList unexpected;
    QStringList onDisk;
    orvanetest::OrvaneRun run;
    run.prepare = [&told] {
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        s_answerer->answer(noteText(&told));
        s_answerer->pressButton(QMessageBox::Ok);
    };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(QTest::qWaitFor(
            [&garden] {
                const tq::NodePtr node = tq::NodeDB::getDB()->node(garden);
                return node && node->state() == tq::eNodeStateReachable;
            },
            20000));
        // Renamed twice, each written at once.
        for (const QString& name : { QStringLiteral("fat-garden-1"), QStringLiteral("fat-garden-2") }) {
            QString problem;
            QVERIFY(tq::sim::SimCameraConfig::of(garden)->applyPatch(
                QStringLiteral("ethernet/HOSTNAME=%1\n").arg(name), nullptr, &problem));
            QCOMPARE(tq::sim::SimCameraState::flush(), written);
            onDisk.append(hostNameOnDisk(statePath, garden));
        }
        // Whatever the saves told is shown now (a box more than the one
        // answered stays unanswered and counts as unexpected).
        QCoreApplication::sendPostedEvents(&app, QEvent::MetaCall);
        if (!written)
            QVERIFY(s_answerer->waitDone(10000));
        unexpected = s_answerer->unexpected();
        if (!written) {
            // The end names the state it could still not save.
            s_answerer->answer(noteText(&told));
            s_answerer->pressButton(QMessageBox::Ok);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QCOMPARE(unexpected, QStringList());
    if (written) {
        QCOMPARE(onDisk, QStringList({ QStringLiteral("fat-garden-1"), QStringLiteral("fat-garden-2") }));
        QCOMPARE(told, QStringList());
        if (m_permissions)
            QVERIFY(m_permissions->asked() > 0);
    } else {
        QCOMPARE(onDisk, QStringList({ QString(), QString() }));
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.last().contains(QStringLiteral("could still not be saved")), qPrintable(told.last()));
        QVERIFY2(told.first().contains(QStringLiteral("was not saved")), qPrintable(told.first()));
        const QString named = QDir::toNativeSeparators(statePath) + QStringLiteral(" was not saved: cannot make the folder");
        QVERIFY2(told.first().contains(named), qPrintable(told.first()));
    }
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestCameraStateRestart test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_camerastaterestart.moc"
