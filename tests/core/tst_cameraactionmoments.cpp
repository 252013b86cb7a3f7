#include "actiontable/ApplActionIds.h"
#include "app/TqApplication.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "cameramanagers/ConfigurationManager.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "netzeroconf/BonjourResponder.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "support/DiskMoments.h"
#include "support/KeyFileChange.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestPrograms.h"
#include "support/WizardSteps.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/OrvaneWindow.h"
#include "wizard/TqWizardWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <functional>
#include <memory>

// A user's camera action killed at each moment at which the program or a
// camera has just written a file: the files are those of before the action
// or those of after it, or they say that the step is to be finished and a
// start from them finishes it. What the user sees after such a start is
// the state before or after the action, never one in between.

namespace {

using orvanetest::DiskMoment;
using orvanetest::DiskMoments;

// How long a wait for a camera's answer or a finished step may last at
// most: each wait ends as soon as what it waits for is there, so the
// ceiling only has to outlast a machine that is busy with other work.
constexpr int kPatienceMs = 60000;

const QString kGarden = QString::fromLatin1(orvanetest::demo::kGarden);
const QString kLobby = QString::fromLatin1(orvanetest::demo::kLobby);
const QString kParking = QString::fromLatin1(orvanetest::demo::kParking);
const QString kWarehouse = QString::fromLatin1(orvanetest::demo::kWarehouse);
const QString kKeeper = QStringLiteral("keeper");
const QString kKeeperPassword = QStringLiteral("kept2pw");

QPointer<orvanetest::ModalAnswerer> s_answerer;

// The settings that say a step between a camera and the files is to be
// finished by the next start.
const char* const kDueKeys[] = { tq::kCameraAccessDue, tq::kProxyConfigurationDue, tq::kCameraRenameDue,
                                 tq::kCameraRestoreDue, tq::kCameraForgetDue };

// A login by its user name and password.
struct Login
{
    QString user;
    QString password;
};

Login factoryLogin()
{
    return { tq::ApplDefaults::factoryUserName(), tq::ApplDefaults::factoryPassword() };
}

// What the files of a moment hold, as a start reads them.
struct Found
{
    // The cameras in use and the main cameras a start shows: the settings'
    // lists, completed by the used-cameras view of the device store, of the
    // cameras the device store knows.
    QStringList inUse;
    QStringList main;
    // Per camera the device store knows: its name and login user.
    QMap<QString, QString> names;
    QMap<QString, QString> storedUsers;
    // Per camera: the user of the given logins it lets in (empty: none),
    // and its network name.
    QMap<QString, QString> takes;
    QMap<QString, QString> hosts;
    // Per camera: it holds the proxy configuration of the cameras in use.
    QMap<QString, bool> proxied;
    QString accessUser;
    bool accessDue = false;
    bool proxyDue = false;
    // A step between a camera and the files is due (the start finishes it).
    bool anyDue = false;
    bool firstTime = true;
    // The device store's used-cameras view.
    QStringList usedView;
    // The new login of a configuration run of the wizard, noted as due,
    // and the cameras given it.
    QString loginDueUser;
    QStringList loginDueCameras;
};

QString text(const QStringList& list)
{
    return list.join(QLatin1Char(','));
}

// One file of a moment as a file of its own (a settings file read from its
// place could come from Qt's cache of it).
QString copyOf(const DiskMoment& moment, const QString& relative, QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(moment.file(relative));
    return path;
}

QString relativeTo(const DiskMoment& moment, const QString& path)
{
    return QDir(moment.base).relativeFilePath(path);
}

QStringList readArray(QSettings& settings, const char* key)
{
    QStringList ids;
    const int count = settings.beginReadArray(QLatin1String(key));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    return ids;
}

bool holdsPatch(const QMap<QString, QString>& configuration, const QString& patch)
{
    for (const QString& line : patch.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || configuration.value(line.left(equals)) != line.mid(equals + 1))
            return false;
    }
    return true;
}

// The cameras a moment's files have in use, read without the device store
// (the program may be running): the settings' lists and the used-cameras
// view.
QStringList programFilesInUse(const DiskMoment& moment)
{
    QTemporaryDir folder;
    const QString ini = copyOf(moment, relativeTo(moment, tq::ApplSettings().fileName()), folder, "settings.ini");
    const QString store =
        copyOf(moment, relativeTo(moment, TqApplication::deviceStoreFilePath()), folder, "store.ndb");
    QStringList inUse;
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.beginGroup(tq::kGroupOrvane);
        inUse = readArray(settings, tq::kArrayUsedNodes) + readArray(settings, tq::kArrayMainNodes);
        settings.endGroup();
    }
    tq::NodeView usedView(QStringLiteral("UsedNodes"));
    tq::Settings file(store, QSettings::IniFormat);
    usedView.load(&file);
    return inUse + usedView.nodeIdList();
}

// Reads a moment: the program's files from the moment itself, the cameras
// as a start after a kill at that moment finds them (the moment is put on
// disk and the cameras read what they kept). Not while the program runs.
Found read(const DiskMoment& moment, const QStringList& cameras, const QList<Login>& logins)
{
    Found found;
    QTemporaryDir folder;
    const QString ini = copyOf(moment, relativeTo(moment, tq::ApplSettings().fileName()), folder, "settings.ini");
    const QString store =
        copyOf(moment, relativeTo(moment, TqApplication::deviceStoreFilePath()), folder, "store.ndb");

    tq::NodeDB* db = tq::NodeDB::getDB();
    db->clear();
    tq::NodeView usedView(QStringLiteral("UsedNodes"));
    {
        tq::Settings file(store, QSettings::IniFormat);
        db->load(&file);
        usedView.load(&file);
    }
    for (const QString& id : db->nodeIdList()) {
        const auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(id));
        found.names.insert(id, node ? node->name() : QString());
        found.storedUsers.insert(id, node ? node->userName() : QString());
    }
    QStringList used;
    QStringList main;
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.beginGroup(tq::kGroupApplication);
        found.firstTime = settings.value(tq::kFirstTime, true).toBool();
        settings.endGroup();
        settings.beginGroup(tq::kGroupOrvane);
        used = readArray(settings, tq::kArrayUsedNodes);
        main = readArray(settings, tq::kArrayMainNodes);
        found.accessUser = settings.value(tq::kCameraAccessUserName).toString();
        found.accessDue = settings.value(tq::kCameraAccessDue, false).toBool();
        found.proxyDue = settings.value(tq::kProxyConfigurationDue, false).toBool();
        for (const char* key : kDueKeys)
            found.anyDue = found.anyDue || settings.contains(QLatin1String(key));
        const QStringList loginDue = settings.value(tq::kWizardLoginDue).toStringList();
        found.loginDueUser = loginDue.value(0);
        found.loginDueCameras = loginDue.mid(2);
        settings.endGroup();
    }
    found.usedView = usedView.nodeIdList();
    // As a start completes the lists (the window's restoreNodeLists).
    for (const QString& id : used) {
        if (db->node(id) && !found.inUse.contains(id))
            found.inUse.append(id);
    }
    for (const QString& id : main) {
        if (db->node(id) && !found.main.contains(id))
            found.main.append(id);
    }
    if (!found.inUse.isEmpty()) {
        for (const QString& id : found.main + usedView.nodeIdList()) {
            if (db->node(id) && !found.inUse.contains(id))
                found.inUse.append(id);
        }
    }
    db->clear();

    orvanetest::restartSimulation();
    DiskMoments::restore(moment);
    tq::sim::SimCameraState::start();
    for (const QString& id : cameras) {
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id);
        const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(id);
        for (const Login& login : logins) {
            if (camera && camera->checkLogin(login.user, login.password)) {
                found.takes.insert(id, login.user);
                break;
            }
        }
        if (config) {
            found.hosts.insert(id, config->configuration().value(QStringLiteral("ethernet/HOSTNAME")));
            found.proxied.insert(id, holdsPatch(config->configuration(),
                                                tq::ConfigurationManager::getProxyConfiguration(found.main, id)));
        }
    }
    tq::sim::SimCameraState::finish();
    return found;
}

QString describe(const Found& found)
{
    QStringList parts;
    parts << QStringLiteral("in use [%1]").arg(text(found.inUse)) << QStringLiteral("main [%1]").arg(text(found.main))
          << QStringLiteral("used view [%1]").arg(text(found.usedView));
    for (auto it = found.takes.constBegin(); it != found.takes.constEnd(); ++it)
        parts << QStringLiteral("%1 takes %2, stored %3, name %4, host %5").arg(it.key(), it.value(),
                                                                                  found.storedUsers.value(it.key()),
                                                                                  found.names.value(it.key()),
                                                                                  found.hosts.value(it.key()));
    QStringList proxied;
    for (auto it = found.proxied.constBegin(); it != found.proxied.constEnd(); ++it) {
        if (it.value())
            proxied << it.key();
    }
    parts << QStringLiteral("proxy configuration on [%1]").arg(text(proxied));
    parts << QStringLiteral("access %1").arg(found.accessUser);
    if (found.anyDue)
        parts << QStringLiteral("a step due");
    if (!found.loginDueUser.isEmpty())
        parts << QStringLiteral("login %1 due for [%2]").arg(found.loginDueUser, text(found.loginDueCameras));
    return parts.join(QStringLiteral("; "));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The device store's used-cameras view as a moment's file holds it.
QStringList usedViewOf(const DiskMoment& moment)
{
    QTemporaryDir folder;
    const QString store =
        copyOf(moment, relativeTo(moment, TqApplication::deviceStoreFilePath()), folder, "store.ndb");
    tq::NodeView usedView(QStringLiteral("UsedNodes"));
    tq::Settings file(store, QSettings::IniFormat);
    usedView.load(&file);
    return usedView.nodeIdList();
}

// The files as they are now.
DiskMoment filesNow()
{
    DiskMoments probe;
    return probe.now();
}

OrvaneWindow* liveWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<OrvaneWindow*>(widget))
            return window;
    }
    return nullptr;
}

bool reachable(const QStringList& cameras)
{
    for (const QString& id : cameras) {
        const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
        if (!node || node->state() != tq::eNodeStateReachable)
            return false;
    }
    return true;
}

// The program past its first run, in the live view, with the cameras in
// use (the first is the main camera), the device store holding their entries
// with the login, the cameras keeping that login and the access data
// stored. The demonstration cameras not named stay as they left the
// factory and unknown to the device store.
void useCameras(const QStringList& cameras, const Login& login)
{
    orvanetest::resetSimulation();
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    for (const QString& id : cameras) {
        const auto node = boost::make_shared<tq::IPDeviceNode>(id);
        node->setName(tq::sim::SimNetwork::instance()->camera(id)->name);
        node->setLogin(login.user, login.password);
        db->insertNode(node);
    }
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        tq::NodeView used(QStringLiteral("UsedNodes"));
        used.setNodeIdList(cameras);
        used.save(&file);
        file.sync();
    }
    db->clear();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
    QString sealed;
    QVERIFY(tq::SecretStore::protect(login.password, &sealed));
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName), login.user);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword), sealed);

    // The cameras keep the login (and a backup of their factory state,
    // which a restore puts back).
    QVERIFY(tq::sim::SimCameraState::start());
    for (const QString& id : cameras) {
        tq::sim::SimCameraConfig::of(id)->captureBackup(0, QStringLiteral("factory"));
        tq::sim::SimNetwork::instance()->camera(id)->user = login.user;
        tq::sim::SimNetwork::instance()->camera(id)->password = login.password;
    }
    tq::sim::SimCameraState::changed();
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();
}

bool nothingDue()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    for (const char* key : kDueKeys) {
        if (settings.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

// Starts the program from the files on disk (a restart after a kill), waits
// until the cameras in use answer, runs the step (when given; otherwise
// waits until the start has finished what was due), and ends the program.
// beforeStart runs once the cameras are back on the network, before the
// program starts.
void runProgram(const std::function<void(OrvaneWindow*)>& step,
                const std::function<void()>& beforeStart = nullptr)
{
    orvanetest::restartSimulation();
    if (beforeStart)
        beforeStart();
    orvanetest::OrvaneRun run;
    run.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
    run.whileRunning = [&](TqApplication& app) {
        // The program ends however the run ends, a failed one at once.
        const auto end = qScopeGuard([&app] { app.exit(); });
        OrvaneWindow* window = liveWindow();
        QVERIFY(window);
        const QStringList main = window->state().views[OrvaneWindow::eDefaultView].nodes;
        QVERIFY(QTest::qWaitFor([&main] { return reachable(main); }, kPatienceMs));
        if (step)
            step(window);
        else
            QVERIFY(QTest::qWaitFor(nothingDue, kPatienceMs));
        orvanetest::settle();
        QVERIFY2(s_answerer->unexpected().isEmpty(), qPrintable(s_answerer->unexpected().join("; ")));
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
}

using Action = std::function<void(OrvaneWindow*, const DiskMoments&)>;

// What a test does around a recorded action: the user's steps before it in
// the running program (not recorded), and what is done before the program
// starts.
struct Around
{
    std::function<void(OrvaneWindow*)> setup;
    std::function<void()> beforeStart;
};

// Runs the action in a started program and records the moments around it,
// from before its first question to its end (done()). False when the run
// failed: the recording has stopped all the same, so that the next
// recording of the program may start.
bool recordAction(const Action& action, const std::function<bool()>& done, std::unique_ptr<DiskMoments>* moments,
                  const Around& around = Around())
{
    runProgram(
        [&](OrvaneWindow* window) {
            if (around.setup)
                around.setup(window);
            if (QTest::currentTestFailed())
                return;
            moments->reset(new DiskMoments);
            action(window, **moments);
            QVERIFY(s_answerer->waitDone(kPatienceMs));
            QVERIFY(QTest::qWaitFor(done, kPatienceMs));
            orvanetest::settle();
            (*moments)->stop();
        },
        around.beforeStart);
    if (*moments)
        (*moments)->stop();
    return *moments && !QTest::currentTestFailed();
}

enum EVerdict { eBefore, eAfter, eDue, eBetween };

// Each moment is the state before or after, or a state a start finishes
// (due); a start from each due moment ends in the state before or after.
void checkMoments(const DiskMoments& moments, const QStringList& cameras, const QList<Login>& logins,
                  const std::function<EVerdict(const Found&)>& judge, QList<EVerdict>* verdicts)
{
    QList<const DiskMoment*> all{ &moments.before() };
    for (int i = 0; i < moments.count(); ++i)
        all.append(&moments.at(i));
    QList<int> due;
    for (int i = 0; i < all.size(); ++i) {
        const Found found = read(*all.at(i), cameras, logins);
        const EVerdict verdict = judge(found);
        verdicts->append(verdict);
        const QString where = QStringLiteral("moment %1 of %2 (after %3): %4")
                                  .arg(i)
                                  .arg(all.size() - 1)
                                  .arg(all.at(i)->written.isEmpty() ? QStringLiteral("nothing") : all.at(i)->written,
                                       describe(found));
        QVERIFY2(verdict != eBetween, qPrintable(where));
        if (verdict == eDue)
            due.append(i);
    }
    QCOMPARE(verdicts->first(), eBefore);
    QCOMPARE(verdicts->last(), eAfter);
    for (int i : due) {
        DiskMoments::restore(*all.at(i));
        // Once the start has finished the step, the files are whole as they
        // stand, before the program ends and saves again: a kill there
        // leaves them so.
        DiskMoment started;
        runProgram([&started](OrvaneWindow*) {
            QVERIFY(QTest::qWaitFor(nothingDue, kPatienceMs));
            started = filesNow();
        });
        const Found atStart = read(started, cameras, logins);
        const EVerdict startVerdict = judge(atStart);
        QVERIFY2(startVerdict == eBefore || startVerdict == eAfter,
                 qPrintable(QStringLiteral("a start from moment %1 leaves %2").arg(i).arg(describe(atStart))));
        const Found found = read(filesNow(), cameras, logins);
        const EVerdict verdict = judge(found);
        QVERIFY2(verdict == eBefore || verdict == eAfter,
                 qPrintable(QStringLiteral("a start from moment %1 ends in %2").arg(i).arg(describe(found))));
    }
}

// The cameras in use and the main cameras.
struct Lists
{
    QStringList used;
    QStringList main;
};

// Starts the program from every moment: it shows the cameras in use of
// before or of after the action, and the device store's used-cameras view
// holds those very cameras, in memory and saved, as soon as the window is
// there.
void checkStarts(const DiskMoments& moments, const Lists& before, const Lists& after)
{
    QVERIFY(moments.count() > 0);
    for (int i = 0; i < moments.count(); ++i) {
        orvanetest::restartSimulation();
        DiskMoments::restore(moments.at(i));
        Lists shown;
        QStringList viewHeld;
        QStringList viewSaved;
        bool started = false;
        orvanetest::OrvaneRun run;
        run.prepare = [] { s_answerer = new orvanetest::ModalAnswerer(qApp); };
        run.whileRunning = [&](TqApplication& app) {
            if (OrvaneWindow* window = liveWindow()) {
                started = true;
                shown.used = window->state().views[OrvaneWindow::eCameraOverview].nodes;
                shown.main = window->state().views[OrvaneWindow::eDefaultView].nodes;
                viewHeld = app.usedNodesView()->nodeIdList();
                viewSaved = usedViewOf(filesNow());
            }
            app.exit();
        };
        QCOMPARE(orvanetest::runOrvane(run), 0);
        const QString where = QStringLiteral("a start from moment %1 (after %2): in use [%3], main [%4], used view "
                                             "[%5], saved [%6]")
                                  .arg(i)
                                  .arg(moments.at(i).written, text(shown.used), text(shown.main), text(viewHeld),
                                       text(viewSaved));
        QVERIFY2(started, qPrintable(where));
        QVERIFY2((shown.used == before.used && shown.main == before.main)
                     || (shown.used == after.used && shown.main == after.main),
                 qPrintable(where));
        QVERIFY2(sorted(viewHeld) == sorted(shown.used), qPrintable(where));
        QVERIFY2(sorted(viewSaved) == sorted(shown.used), qPrintable(where));
    }
}

// The login the device store gives a camera (the factory's for none) is
// one the camera takes.
bool storeReaches(const QStringList& cameras)
{
    for (const QString& id : cameras) {
        const auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
        const bool stored = node && !node->userName().isEmpty();
        const Login login = stored ? Login{ node->userName(), node->password() } : factoryLogin();
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id);
        if (!camera || !camera->checkLogin(login.user, login.password))
            return false;
    }
    return true;
}

// Runs the step once on the first start's wizard while it is open, from
// the event loop of its exec, as a user at the wizard. No answerer watches
// the wizard meanwhile: its work may take longer than an answerer waits at
// a dialog nobody answers.
void atWizard(const std::function<void(QWizard*)>& step)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        auto* wizard = qobject_cast<QWizard*>(QApplication::activeModalWidget());
        if (!wizard || !wizard->isVisible())
            return;
        timer->stop();
        step(wizard);
        timer->deleteLater();
    });
    timer->start();
}

// The cameras chosen on the selection page (listed as the search finds
// them) and the page passed.
bool chooseCameras(QWizard* wizard, const QStringList& cameras)
{
    return QTest::qWaitFor([&] { return orvanetest::selectCameras(wizard, cameras) == cameras.size(); }, kPatienceMs)
        && orvanetest::passSelectionPage(*wizard);
}

// The first start's wizard as a user goes through it: the cameras chosen,
// the complete integration, the login typed on the access page, Next into
// the configuration page (atConfiguration runs just before), which moves on
// by itself once the cameras are configured. False when it does not get
// past it.
// The first start's wizard up to its configuration page, the new login typed.
bool fillFirstWizard(QWizard* wizard, const QStringList& cameras, const Login& login)
{
    if (!chooseCameras(wizard, cameras))
        return false;
    orvanetest::chooseIntegration(*wizard, "completeButton");
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    const QList<QPair<QString, QString>> fields{ { QStringLiteral("userNameEdit"), login.user },
                                                 { QStringLiteral("passwordEdit"), login.password },
                                                 { QStringLiteral("verifyEdit"), login.password } };
    for (const auto& field : fields) {
        auto* line = wizard->currentPage()->findChild<QLineEdit*>(field.first);
        if (!line)
            return false;
        QTest::keyClicks(line, field.second);
    }
    return true;
}

bool walkFirstWizard(QWizard* wizard, const QStringList& cameras, const Login& login,
                     const std::function<void()>& atConfiguration)
{
    if (!fillFirstWizard(wizard, cameras, login))
        return false;
    if (atConfiguration)
        atConfiguration();
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    return QTest::qWaitFor([wizard] { return wizard->currentId() > TqWizardWidget::eLayoutPage; }, kPatienceMs);
}

// The first start's wizard at Quick Start with the cameras chosen, finished.
void quickStart(QWizard* wizard, const QStringList& cameras, bool* finished)
{
    if (!chooseCameras(wizard, cameras))
        return;
    orvanetest::chooseIntegration(*wizard, "quickStartButton");
    orvanetest::pressWizardButton(*wizard, QWizard::FinishButton);
    *finished = wizard->result() == QDialog::Accepted;
}

// A folder in the device store's place: no save of it reaches the disk.
// Returns what the file held (empty: there was none).
QByteArray putFolderInStoresPlace()
{
    const QString path = TqApplication::deviceStoreFilePath();
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    QFile::remove(path);
    if (!QDir().mkpath(path))
        QTest::qFail("no folder in the device store's place", __FILE__, __LINE__);
    return bytes;
}

// The folder gone and the file as it was before, as a full disk keeps it;
// the next start is a process of its own, which knows of no failed save.
void giveTheStoreBack(const QByteArray& before)
{
    tq::FailedSaves::reset();
    const QString path = TqApplication::deviceStoreFilePath();
    QVERIFY(QDir(path).removeRecursively());
    if (before.isEmpty())
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), qint64(before.size()));
}

// Oks each box that names the device store (its failed save, told once,
// and the end's box), whenever it comes among the step's own questions.
void answerStoreBoxes()
{
    const QString name = QFileInfo(TqApplication::deviceStoreFilePath()).fileName();
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [name] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && box->text().contains(name) && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start();
}

// The new login of the wizard noted as due, as the settings on disk hold
// it (read from a copy while the program runs).
QStringList loginDueOnDisk()
{
    const DiskMoment now = filesNow();
    QTemporaryDir folder;
    QSettings settings(copyOf(now, relativeTo(now, tq::ApplSettings().fileName()), folder, "settings.ini"),
                       QSettings::IniFormat);
    return settings.value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kWizardLoginDue)).toStringList();
}

} // namespace

class TestCameraActionMoments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cameraAccess();
    void removeCameras_data();
    void removeCameras();
    void restoreAndRemove();
    void renameCamera();
    void addCamera_data();
    void addCamera();
    void firstWizardFinish();
    void firstWizardConfiguration();
    void firstWizardAgainReplacesTheChoice();
    void firstWizardLoginThatCannotBeNoted();
    void dueStepEndsWithTheStoreOnDisk_data();
    void dueStepEndsWithTheStoreOnDisk();
};

void TestCameraActionMoments::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    tq::NodeDB::setScanSpread(50);
}

void TestCameraActionMoments::cleanup()
{
    tq::NodeDB::getDB()->clear();
    orvanetest::resetSimulation();
}

// The Administrator gives every camera in use a new login: at no moment does
// the device store hold a login the camera refuses, and a start after a kill
// while the cameras take it finishes the change.
void TestCameraActionMoments::cameraAccess()
{
    const QStringList cameras{ kGarden, kLobby, kParking };
    const Login old{ kKeeper, kKeeperPassword };
    const Login renewed{ QStringLiteral("viewer"), QStringLiteral("abc12xyz") };
    useCameras(cameras, old);

    const auto action = [&renewed](OrvaneWindow* window, const DiskMoments&) {
        s_answerer->pressButton("extraButton", "Log On");
        s_answerer->typeInto("lineEditUsername", renewed.user, "Change Camera Access");
        s_answerer->typeInto("lineEditPassword", renewed.password, "Change Camera Access");
        s_answerer->typeInto("lineEditVerify", renewed.password, "Change Camera Access");
        s_answerer->pressButton(QMessageBox::Ok, "Change Camera Access");
        s_answerer->pressButton(QMessageBox::Ok, "Camera Access");
        window->findChild<LiveViewAccess*>()->authenticateUser();
    };
    const auto done = [&cameras, &renewed] {
        for (const QString& id : cameras) {
            const auto node = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
            if (!node || node->userName() != renewed.user)
                return false;
        }
        return true;
    };
    std::unique_ptr<DiskMoments> moments;
    QVERIFY(recordAction(action, done, &moments));

    const auto judge = [&cameras, &old, &renewed](const Found& found) {
        const auto all = [&](const QMap<QString, QString>& map, const QString& user) {
            for (const QString& id : cameras) {
                if (map.value(id) != user)
                    return false;
            }
            return true;
        };
        // Every camera is reached with the login the device store holds
        // for it, or the start finishes the change.
        if (found.accessDue && found.accessUser == renewed.user)
            return eDue;
        if (all(found.takes, old.user) && all(found.storedUsers, old.user) && found.accessUser == old.user)
            return eBefore;
        if (all(found.takes, renewed.user) && all(found.storedUsers, renewed.user)
            && found.accessUser == renewed.user)
            return eAfter;
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, cameras, { old, renewed }, judge, &verdicts);
    QVERIFY(verdicts.contains(eDue));
}

void TestCameraActionMoments::removeCameras_data()
{
    QTest::addColumn<QStringList>("removed");
    // 0: Remove on the main camera; 1: the Cameras window's removal; 2:
    // Remove in the Camera Overview of Organisation Mode, the cameras
    // unticked first.
    QTest::addColumn<int>("road");
    QTest::newRow("main camera, Remove") << QStringList{ kGarden } << 0;
    QTest::newRow("two cameras of the Cameras window") << QStringList{ kLobby, kWarehouse } << 1;
    QTest::newRow("two unticked cameras of the overview") << QStringList{ kLobby, kWarehouse } << 2;
}

// Remove Camera: the cameras leave use (and the device store, from the
// Cameras window) all at once; no moment brings one back or moves one, and
// a start from any moment leaves the device store's used-cameras view with
// the cameras it shows.
void TestCameraActionMoments::removeCameras()
{
    QFETCH(QStringList, removed);
    QFETCH(int, road);
    const QStringList cameras{ kGarden, kLobby, kParking, kWarehouse };
    QStringList kept = cameras;
    for (const QString& id : removed)
        kept.removeAll(id);
    // Unticked, the cameras are no main cameras before the removal.
    const Lists before{ cameras, road == 2 ? kept : cameras };
    useCameras(cameras, factoryLogin());

    const auto untick = [&](OrvaneWindow* window) {
        window->getAction(tq::kActionOrgaMode)->trigger();
        const auto& overview = window->viewRecord(OrvaneWindow::eCameraOverview);
        for (const QString& id : removed) {
            auto* box = qobject_cast<QCheckBox*>(overview.secondList.value(overview.nodes.indexOf(id)));
            QVERIFY(box && box->isChecked());
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(!box->isChecked());
        }
        QTRY_COMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, kept);
    };
    const auto action = [&](OrvaneWindow* window, const DiskMoments&) {
        auto* list = window->findChild<LiveViewCameraList*>();
        s_answerer->pressButton(QMessageBox::Ok, "Remove Camera");
        if (road == 1)
            list->askRemoveNodes(removed);
        else
            list->removeNode();
    };
    const auto done = [&] {
        OrvaneWindow* window = liveWindow();
        return window && window->state().views[OrvaneWindow::eCameraOverview].nodes == kept;
    };
    std::unique_ptr<DiskMoments> moments;
    Around around;
    if (road == 2)
        around.setup = untick;
    QVERIFY(recordAction(action, done, &moments, around));

    const auto judge = [&](const Found& found) {
        if (found.inUse == before.used && found.main == before.main)
            return eBefore;
        if (found.inUse == kept && found.main == kept) {
            for (const QString& id : removed) {
                if (road == 1 && found.names.contains(id))
                    return eBetween;
            }
            return eAfter;
        }
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, cameras, { factoryLogin() }, judge, &verdicts);
    checkStarts(*moments, before, { kept, kept });
}

// Restore and Remove: while the user is asked whether to reboot the reset
// camera, it is out of use on disk already; the camera's factory login and
// the files never disagree at a start.
void TestCameraActionMoments::restoreAndRemove()
{
    const QStringList cameras{ kGarden, kLobby };
    const Login old{ kKeeper, kKeeperPassword };
    useCameras(cameras, old);
    bool askedWhileOnDisk = false;

    const auto action = [&askedWhileOnDisk](OrvaneWindow* window, const DiskMoments& moments) {
        s_answerer->pressButton(QMessageBox::Reset, "Remove Camera");
        s_answerer->answer(
            [&askedWhileOnDisk, &moments](QWidget* modal) {
                // What a kill while the question is open leaves: the last
                // moment recorded.
                askedWhileOnDisk = moments.count() > 0
                    && !programFilesInUse(moments.at(moments.count() - 1)).contains(kGarden);
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
                return true;
            },
            "Camera Reset");
        window->findChild<LiveViewCameraList*>()->removeNode();
    };
    const auto done = [] {
        OrvaneWindow* window = liveWindow();
        return window && !window->state().views[OrvaneWindow::eCameraOverview].nodes.contains(kGarden);
    };
    std::unique_ptr<DiskMoments> moments;
    QVERIFY(recordAction(action, done, &moments));
    QVERIFY(askedWhileOnDisk);

    const auto judge = [&](const Found& found) {
        const bool inUse = found.inUse.contains(kGarden);
        if (found.anyDue)
            return eDue;
        if (inUse && found.takes.value(kGarden) == old.user && found.storedUsers.value(kGarden) == old.user)
            return eBefore;
        if (!inUse && found.takes.value(kGarden) == factoryLogin().user)
            return eAfter;
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, { kGarden }, { old, factoryLogin() }, judge, &verdicts);
}

// Renaming the main camera: the device store has the name the user gave
// once the camera has its network name, and never before.
void TestCameraActionMoments::renameCamera()
{
    const QStringList cameras{ kGarden, kLobby };
    useCameras(cameras, factoryLogin());
    QString oldName;
    QString oldHost;

    const auto action = [](OrvaneWindow* window, const DiskMoments&) {
        s_answerer->typeText("Front Door", QMessageBox::Ok, "Camera name");
        s_answerer->pressButton(QMessageBox::Ok, "Camera Name");
        s_answerer->pressButton(QMessageBox::Cancel, "Camera Reboot");
        QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewMaintenance*>(), "renameNode"));
    };
    const auto done = [] {
        return tq::sim::SimCameraConfig::of(kGarden)->configuration().value(QStringLiteral("ethernet/HOSTNAME"))
            == QLatin1String("Front-Door");
    };
    std::unique_ptr<DiskMoments> moments;
    QVERIFY(recordAction(action, done, &moments));
    const Found before = read(moments->before(), { kGarden }, {});
    oldName = before.names.value(kGarden);
    oldHost = before.hosts.value(kGarden);
    QVERIFY(oldName != QLatin1String("Front Door"));

    const auto judge = [&](const Found& found) {
        const QString name = found.names.value(kGarden);
        const QString host = found.hosts.value(kGarden);
        if (found.anyDue)
            return eDue;
        if (name == oldName && host == oldHost)
            return eBefore;
        if (name == QLatin1String("Front Door") && host == QLatin1String("Front-Door"))
            return eAfter;
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, { kGarden }, {}, judge, &verdicts);
}

void TestCameraActionMoments::addCamera_data()
{
    // The added camera answered through the program's start, or it answers
    // again just as it is added, before the search has announced it (as on
    // a computer too busy to have come to it).
    QTest::addColumn<bool>("announced");
    QTest::newRow("announced by the search") << true;
    QTest::newRow("answering, not yet announced") << false;
}

// Add Cameras: the camera added is a main camera at once, every camera
// takes the proxy configuration with the others' addresses, and a start
// after a kill before every camera took it commits it again.
void TestCameraActionMoments::addCamera()
{
    QFETCH(bool, announced);
    const QStringList cameras{ kGarden, kLobby };
    const QStringList after{ kParking, kGarden, kLobby };
    useCameras(cameras, factoryLogin());
    // The added camera is one the network has and the device store knows
    // (by its id only: where it is, the search tells).
    {
        tq::NodeDB* db = tq::NodeDB::getDB();
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->load(&file);
        db->insertNode(boost::make_shared<tq::IPDeviceNode>(kParking));
        db->save(&file, false);
        file.sync();
        db->clear();
    }
    const auto present = [] {
        const tq::NodePtr node = tq::NodeDB::getDB()->node(kParking);
        return node && node->isPresent();
    };
    Around around;
    if (announced) {
        around.setup = [&present](OrvaneWindow*) { QVERIFY(QTest::qWaitFor(present, kPatienceMs)); };
    } else {
        around.beforeStart = [] { QVERIFY(tq::sim::SimNetwork::instance()->loseCamera(kParking)); };
        around.setup = [&present](OrvaneWindow*) { QVERIFY(!present()); };
    }

    const auto action = [announced](OrvaneWindow* window, const DiskMoments&) {
        // The search announces a camera that answers again a moment later,
        // through the event loop: after the addition.
        if (!announced)
            QVERIFY(tq::sim::SimNetwork::instance()->restoreCamera(kParking));
        window->findChild<LiveViewCameraList*>()->addNewNodes({ kParking });
    };
    const auto done = [&after] {
        for (const QString& id : after) {
            if (!holdsPatch(tq::sim::SimCameraConfig::of(id)->configuration(),
                            tq::ConfigurationManager::getProxyConfiguration(after, id)))
                return false;
        }
        return true;
    };
    std::unique_ptr<DiskMoments> moments;
    QVERIFY(recordAction(action, done, &moments, around));

    const auto judge = [&](const Found& found) {
        if (found.inUse == cameras && found.main == cameras)
            return found.proxyDue ? eDue : eBefore;
        if (found.inUse == after && found.main == after) {
            bool proxied = true;
            for (const QString& id : after)
                proxied = proxied && found.proxied.value(id);
            if (proxied && !found.proxyDue)
                return eAfter;
            if (found.proxyDue)
                return eDue;
        }
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, after, {}, judge, &verdicts);
    QVERIFY(verdicts.contains(eDue));
    checkStarts(*moments, { cameras, cameras }, { after, after });
}

// The first start's wizard: the camera took the new login on the
// configuration page and the device store holds it from then on; Finish
// puts the cameras in use and ends the first start in one write of the
// settings after the device store. A kill at any moment around Finish
// leaves the wizard to run again with logins that reach the cameras, or
// the cameras in use.
void TestCameraActionMoments::firstWizardFinish()
{
    orvanetest::resetSimulation();
    const QStringList cameras{ kGarden };
    const Login renewed{ QStringLiteral("keeper"), QStringLiteral("kept2pw") };
    std::unique_ptr<DiskMoments> moments;
    bool finished = false;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        atWizard([&](QWizard* wizard) {
            finished = walkFirstWizard(wizard, cameras, renewed, nullptr)
                && wizard->currentId() == TqWizardWidget::eConclusionPage;
            moments.reset(new DiskMoments);
            // From the end of the wizard on, every dialog is to be answered.
            s_answerer = new orvanetest::ModalAnswerer(qApp);
            wizard->button(QWizard::FinishButton)->click();
        });
    };
    run.whileRunning = [&](TqApplication& app) {
        QVERIFY(liveWindow());
        QVERIFY(moments);
        QVERIFY(s_answerer);
        orvanetest::settle();
        moments->stop();
        QVERIFY2(s_answerer->unexpected().isEmpty(), qPrintable(s_answerer->unexpected().join("; ")));
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(finished);
    QVERIFY(moments);

    const QString factory = factoryLogin().user;
    const auto judge = [&](const Found& found) {
        // The login a start tries: the device store's, the factory's for
        // none.
        bool reached = true;
        for (const QString& id : cameras) {
            const QString stored = found.storedUsers.value(id);
            reached = reached && found.takes.value(id) == (stored.isEmpty() ? factory : stored);
        }
        if (found.firstTime && found.inUse.isEmpty() && reached)
            return eBefore;
        if (!found.firstTime && found.inUse == cameras && reached && found.takes.value(kGarden) == renewed.user)
            return eAfter;
        return eBetween;
    };
    QList<EVerdict> verdicts;
    checkMoments(*moments, cameras, { renewed, factoryLogin() }, judge, &verdicts);
}

// The first start's configuration page gives the cameras a new login: at
// no moment does a camera hold a login that the files do not know (the
// device store's, the factory's for none, or the login noted as due for
// it), and the wizard of a start from any moment reaches every camera.
void TestCameraActionMoments::firstWizardConfiguration()
{
    orvanetest::resetSimulation();
    const QStringList cameras{ kGarden, kParking };
    const Login renewed{ kKeeper, kKeeperPassword };
    std::unique_ptr<DiskMoments> moments;
    bool configured = false;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        atWizard([&](QWizard* wizard) {
            configured = walkFirstWizard(wizard, cameras, renewed, [&moments] { moments.reset(new DiskMoments); });
            orvanetest::settle();
            if (moments)
                moments->stop();
            // Cancelled, the cameras keep what they were given.
            s_answerer = new orvanetest::ModalAnswerer(qApp);
            s_answerer->pressButton(QMessageBox::No);
            wizard->button(QWizard::CancelButton)->click();
            QVERIFY(s_answerer->waitDone());
        });
    };
    orvanetest::runOrvane(run);
    QVERIFY(configured);
    QVERIFY(moments);

    const QString factory = factoryLogin().user;
    bool noted = false;
    for (int i = 0; i < moments->count(); ++i) {
        const Found found = read(moments->at(i), cameras, { renewed, factoryLogin() });
        noted = noted || found.loginDueUser == renewed.user;
        for (const QString& id : cameras) {
            const QString stored = found.storedUsers.value(id);
            const QString takes = found.takes.value(id);
            const bool known = takes == (stored.isEmpty() ? factory : stored)
                || (found.loginDueCameras.contains(id) && takes == found.loginDueUser);
            QVERIFY2(known, qPrintable(QStringLiteral("moment %1 of %2 (after %3): %4")
                                           .arg(i)
                                           .arg(moments->count())
                                           .arg(moments->at(i).written, describe(found))));
        }
    }
    QVERIFY(noted);
    // Both cameras took the login, and the device store holds it.
    const Found last = read(moments->at(moments->count() - 1), cameras, { renewed, factoryLogin() });
    QCOMPARE(last.takes.value(kGarden), renewed.user);
    QCOMPARE(last.takes.value(kParking), renewed.user);
    QCOMPARE(last.storedUsers.value(kParking), renewed.user);
    QVERIFY(last.loginDueUser.isEmpty());

    for (int i = 0; i < moments->count(); ++i) {
        orvanetest::restartSimulation();
        DiskMoments::restore(moments->at(i));
        bool reached = false;
        orvanetest::OrvaneRun again;
        again.prepare = [&] {
            atWizard([&](QWizard* wizard) {
                reached = QTest::qWaitFor([&cameras] { return storeReaches(cameras); }, kPatienceMs);
                wizard->button(QWizard::CancelButton)->click();
            });
        };
        orvanetest::runOrvane(again);
        QVERIFY2(reached, qPrintable(QStringLiteral("the wizard of a start from moment %1 (after %2)")
                                         .arg(i)
                                         .arg(moments->at(i).written)));
    }
}

// A kill after the first start's wizard saved the device store and before
// the settings ended the first start: the wizard runs again, and the
// cameras chosen then are the cameras in use, not those of the first run
// as well.
void TestCameraActionMoments::firstWizardAgainReplacesTheChoice()
{
    orvanetest::resetSimulation();
    const QStringList first{ kGarden, kLobby, kParking };
    const QStringList again{ kLobby };
    std::unique_ptr<DiskMoments> moments;
    bool finished = false;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        atWizard([&](QWizard* wizard) {
            moments.reset(new DiskMoments);
            quickStart(wizard, first, &finished);
        });
    };
    run.whileRunning = [&](TqApplication& app) {
        orvanetest::settle();
        if (moments)
            moments->stop();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(finished);
    QVERIFY(moments);

    // The moments of the wizard's Finish at which the store has the first
    // choice in use and the first start is not over.
    QList<int> between;
    for (int i = 0; i < moments->count(); ++i) {
        const Found found = read(moments->at(i), first, {});
        if (found.firstTime && sorted(found.usedView) == sorted(first))
            between.append(i);
    }
    QVERIFY(!between.isEmpty());

    for (int i : between) {
        orvanetest::restartSimulation();
        DiskMoments::restore(moments->at(i));
        bool chosen = false;
        Lists shown;
        QStringList viewHeld;
        orvanetest::OrvaneRun next;
        next.prepare = [&] { atWizard([&](QWizard* wizard) { quickStart(wizard, again, &chosen); }); };
        next.whileRunning = [&](TqApplication& app) {
            if (OrvaneWindow* window = liveWindow()) {
                shown.used = window->state().views[OrvaneWindow::eCameraOverview].nodes;
                shown.main = window->state().views[OrvaneWindow::eDefaultView].nodes;
                viewHeld = app.usedNodesView()->nodeIdList();
            }
            app.exit();
        };
        QCOMPARE(orvanetest::runOrvane(next), 0);
        QVERIFY(chosen);
        QCOMPARE(shown.used, again);
        QCOMPARE(shown.main, again);
        QCOMPARE(viewHeld, again);
        QCOMPARE(usedViewOf(filesNow()), again);
    }
}

enum EDueStep { eRenameStep, eRestoreStep, eWizardLoginStep };
Q_DECLARE_METATYPE(EDueStep)

void TestCameraActionMoments::dueStepEndsWithTheStoreOnDisk_data()
{
    QTest::addColumn<EDueStep>("step");
    QTest::newRow("rename of the main camera") << eRenameStep;
    QTest::newRow("restore and remove") << eRestoreStep;
    QTest::newRow("new login of the first start's wizard") << eWizardLoginStep;
}

// A step between a camera and the device store, run while no save of the
// store reaches the disk (a folder in its place; told): the camera takes
// the change, the store on disk keeps what it held before, so the step
// stays due. The next start, with the store writable again, finishes it:
// the store on disk holds the change and nothing is due any more.
void TestCameraActionMoments::dueStepEndsWithTheStoreOnDisk()
{
    QFETCH(EDueStep, step);
    const Login old{ kKeeper, kKeeperPassword };
    const Login renewed{ QStringLiteral("viewer"), QStringLiteral("abc12xyz") };
    QByteArray storeBefore;
    bool storeFailed = false;
    const auto fail = [&storeBefore, &storeFailed] {
        storeBefore = putFolderInStoresPlace();
        storeFailed = true;
    };

    if (step == eWizardLoginStep) {
        orvanetest::resetSimulation();
        const QStringList cameras{ kGarden, kParking };
        bool configured = false;
        orvanetest::OrvaneRun run;
        run.prepare = [&] {
            answerStoreBoxes();
            atWizard([&](QWizard* wizard) {
                configured = walkFirstWizard(wizard, cameras, renewed, fail);
                orvanetest::settle();
                s_answerer = new orvanetest::ModalAnswerer(qApp);
                s_answerer->pressButton(QMessageBox::No);
                wizard->button(QWizard::CancelButton)->click();
                QVERIFY(s_answerer->waitDone());
            });
        };
        run.whileRunning = [](TqApplication& app) { app.exit(); };
        orvanetest::runOrvane(run);
        QVERIFY(configured);
        QVERIFY(storeFailed);
        giveTheStoreBack(storeBefore);
        const Found kept = read(filesNow(), cameras, { renewed, factoryLogin() });
        for (const QString& id : cameras) {
            QCOMPARE(kept.takes.value(id), renewed.user);
            QVERIFY(kept.storedUsers.value(id) != renewed.user);
        }
        QCOMPARE(kept.loginDueUser, renewed.user);
        QCOMPARE(sorted(kept.loginDueCameras), sorted(cameras));

        orvanetest::restartSimulation();
        bool finished = false;
        orvanetest::OrvaneRun next;
        next.prepare = [&] {
            atWizard([&](QWizard* wizard) {
                finished = QTest::qWaitFor(
                    [] { return loginDueOnDisk().isEmpty(); }, kPatienceMs);
                wizard->button(QWizard::CancelButton)->click();
            });
        };
        next.whileRunning = [](TqApplication& app) { app.exit(); };
        orvanetest::runOrvane(next);
        QVERIFY(finished);
        const Found done = read(filesNow(), cameras, { renewed, factoryLogin() });
        for (const QString& id : cameras)
            QCOMPARE(done.storedUsers.value(id), renewed.user);
        QVERIFY(done.loginDueUser.isEmpty());
        return;
    }

    const QStringList cameras{ kGarden, kLobby };
    useCameras(cameras, old);
    runProgram([&](OrvaneWindow* window) {
        answerStoreBoxes();
        fail();
        if (step == eRenameStep) {
            s_answerer->typeText("Front Door", QMessageBox::Ok, "Camera name");
            s_answerer->pressButton(QMessageBox::Ok, "Camera Name");
            s_answerer->pressButton(QMessageBox::Cancel, "Camera Reboot");
            QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewMaintenance*>(), "renameNode"));
        } else {
            s_answerer->pressButton(QMessageBox::Reset, "Remove Camera");
            s_answerer->pressButton(QMessageBox::No, "Camera Reset");
            window->findChild<LiveViewCameraList*>()->removeNode();
        }
        QVERIFY(s_answerer->waitDone(kPatienceMs));
        orvanetest::settle();
    });
    QVERIFY(storeFailed);
    giveTheStoreBack(storeBefore);
    const QList<Login> logins{ old, factoryLogin() };
    const Found kept = read(filesNow(), { kGarden }, logins);
    if (step == eRenameStep) {
        QCOMPARE(kept.hosts.value(kGarden), QStringLiteral("Front-Door"));
        QVERIFY(kept.names.value(kGarden) != QLatin1String("Front Door"));
    } else {
        QCOMPARE(kept.takes.value(kGarden), factoryLogin().user);
        QVERIFY(kept.usedView.contains(kGarden));
    }
    QVERIFY(kept.anyDue);

    runProgram(nullptr);
    const Found done = read(filesNow(), { kGarden }, logins);
    QVERIFY2(!done.anyDue, qPrintable(describe(done)));
    if (step == eRenameStep) {
        QCOMPARE(done.names.value(kGarden), QStringLiteral("Front Door"));
        QCOMPARE(done.hosts.value(kGarden), QStringLiteral("Front-Door"));
    } else {
        QVERIFY2(!done.inUse.contains(kGarden) && !done.usedView.contains(kGarden), qPrintable(describe(done)));
        QCOMPARE(done.takes.value(kGarden), factoryLogin().user);
    }
}

// The program makes its own application object.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestCameraActionMoments test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
// A new login that the settings cannot hold (the key that seals it is
// damaged) is sent to no camera: each still takes the login the device
// store knows.
void TestCameraActionMoments::firstWizardLoginThatCannotBeNoted()
{
    orvanetest::resetSimulation();
    const QStringList cameras{ kGarden, kParking };
    const Login renewed{ kKeeper, kKeeperPassword };
    bool filled = false;
    bool stayed = false;
    std::unique_ptr<orvanetest::KeyFileChange> key;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        atWizard([&](QWizard* wizard) {
            filled = fillFirstWizard(wizard, cameras, renewed);
            key = std::make_unique<orvanetest::KeyFileChange>();
            key->make(orvanetest::KeyFileChange::eDamaged);
            orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
            orvanetest::settle();
            stayed = wizard->currentId() == TqWizardWidget::eLayoutPage;
            // Nothing was configured: the wizard ends without a question
            // (one that comes all the same is turned down).
            s_answerer = new orvanetest::ModalAnswerer(qApp);
            wizard->button(QWizard::CancelButton)->click();
        });
    };
    orvanetest::runOrvane(run);
    QVERIFY(filled);
    QVERIFY(stayed);
    // The key mended: a start reads what the cameras kept (with the damaged
    // key the cameras' state is left for it, and they take no login known
    // here).
    QVERIFY(key && key->putBack());
    const Found found = read(filesNow(), cameras, { renewed, factoryLogin() });
    for (const QString& id : cameras)
        QCOMPARE(found.takes.value(id), factoryLogin().user);
    QVERIFY(found.loginDueUser.isEmpty());
}

#include "tst_cameraactionmoments.moc"
