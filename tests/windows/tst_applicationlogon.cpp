#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "app/TqApplication.h"
#include "appscreens/EventDBBrowser.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "core/TqPreferencesDialog.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NodeListWidget.h"
#include "guitools/UserManager.h"
#include "setuphub/TqConfigDialog.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestClips.h"
#include "support/WindowsUser.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqClipWindow.h"
#include "windows/TqMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// A window of the application that a user opens from the live-view
// window, under an action of a higher row than the user logging on next.
enum Item {
    eCameras,       // Cameras... (39)
    ePreferences,   // Preferences... (47), a page edited and not applied
    eConfigCenter,  // Configuration Center... (46)
    eEventStore,    // Event Database... (134)
    eClip           // a clip window (Open Clip File..., 18)
};

void startWithTheLiveView()
{
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

OrvaneWindow* liveView()
{
    for (TqMainWindow* window : TqMainWindow::sMainWindows) {
        if (auto* live = qobject_cast<OrvaneWindow*>(window))
            return live;
    }
    return nullptr;
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QVariant storedPreference(const char* key)
{
    tq::ApplSettings settings;
    return settings.value(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, key));
}

// The shown window of the kind (a closed one may wait for its deletion).
template <typename T>
T* topLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        T* found = qobject_cast<T*>(widget);
        if (found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

// A logon takes back the application's windows that the new user may not
// use: each closes as by its close box, its unapplied edits dropped, when
// a user logs on whom the row of the action that opened it does not admit;
// the lower user's tries open nothing and write nothing; the higher user,
// logged on again, opens it as before. And the automatic login inside the
// Preferences stays the Administrator's.
class TestApplicationLogon : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void windowsTheRowRefusesClose_data();
    void windowsTheRowRefusesClose();
    void automaticLoginStaysTheAdministrators();
    void automaticLoginAcrossLogonsStaysAsStored();
};

void TestApplicationLogon::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::NodeDB::setScanSpread(30);
    startWithTheLiveView();
}

void TestApplicationLogon::windowsTheRowRefusesClose_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("lower");
    QTest::newRow("cameras, to User") << int(eCameras) << int(tq::eAdministrator) << int(tq::eUser);
    QTest::newRow("cameras, to Guest") << int(eCameras) << int(tq::eOwner) << int(tq::eGuest);
    QTest::newRow("preferences, to User") << int(ePreferences) << int(tq::eAdministrator) << int(tq::eUser);
    QTest::newRow("preferences, to Guest") << int(ePreferences) << int(tq::eOwner) << int(tq::eGuest);
    QTest::newRow("configuration center, to User") << int(eConfigCenter) << int(tq::eOwner) << int(tq::eUser);
    QTest::newRow("event database, to Guest") << int(eEventStore) << int(tq::eUser) << int(tq::eGuest);
    QTest::newRow("clip window, to Guest") << int(eClip) << int(tq::eUser) << int(tq::eGuest);
}

void TestApplicationLogon::windowsTheRowRefusesClose()
{
    QFETCH(int, item);
    QFETCH(int, opener);
    QFETCH(int, lower);
    const QString clip = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/door.tvc");
    QVERIFY(orvanetest::writeClip(clip, QStringLiteral("Side Door"), QSize(320, 240), { 1000, 2000, 3000 }));
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/snapshots");
    QVERIFY(QDir().mkpath(folder));

    orvanetest::OrvaneRun run;
    QStringList failures;
    run.whileRunning = [&](TqApplication& app) {
        const auto fail = [&failures](const QString& what) { failures << what; };
        OrvaneWindow* live = liveView();
        if (!live) {
            fail(QStringLiteral("no live-view window"));
            app.exit();
            return;
        }
        // What the item's window is now.
        const auto opened = [&app, item]() -> QWidget* {
            switch (item) {
            case eCameras:
                return app.camerasWindow();
            case ePreferences:
                return app.preferencesDialog();
            case eConfigCenter:
                return app.configDialog();
            case eEventStore:
                return topLevel<tqgui::EventDBBrowser>();
            case eClip:
                return topLevel<tq::TqClipWindow>();
            }
            return nullptr;
        };
        // Opened as its user does: the entry of the live-view window (a
        // clip comes through the road every clip takes).
        const auto open = [&]() -> QWidget* {
            switch (item) {
            case eCameras:
                live->getAction(tq::kActionCameras)->trigger();
                break;
            case ePreferences:
                live->getAction(tq::kActionPreferences)->trigger();
                break;
            case eConfigCenter:
                live->getAction(tq::kActionConfigurationCenter)->trigger();
                break;
            case eEventStore:
                live->getAction(tq::kActionEventDatabase)->trigger();
                break;
            case eClip:
                app.openClip(tq::eNodeTypeClipFile, clip);
                break;
            }
            QCoreApplication::processEvents();
            return opened();
        };

        if (!orvanetest::logOnThroughTheWindow(*live, tq::EUserID(opener)))
            fail(QStringLiteral("no logon of the opener"));
        QPointer<QWidget> window = open();
        if (!window || !QTest::qWaitForWindowExposed(window))
            fail(QStringLiteral("not opened"));
        if (item == ePreferences && window) {
            // An edit left unapplied.
            QLineEdit* edit = window->findChild<QLineEdit*>(QStringLiteral("folderLineEdit"));
            if (!edit)
                fail(QStringLiteral("no snapshot folder"));
            else
                edit->setText(folder);
        }
        const QByteArray store = fileHash(TqApplication::deviceStoreFilePath());
        const QVariant snapshots = storedPreference(tq::kSnapShots);

        if (!orvanetest::logOnThroughTheWindow(*live, tq::EUserID(lower)))
            fail(QStringLiteral("no logon of the lower user"));
        if (!QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 5000))
            fail(QStringLiteral("still open for the lower user"));
        // The lower user's try: the entry opens nothing.
        if (QWidget* reopened = open()) {
            if (reopened->isVisible())
                fail(QStringLiteral("opened again by the lower user"));
        }
        orvanetest::settle();
        if (fileHash(TqApplication::deviceStoreFilePath()) != store)
            fail(QStringLiteral("device store written"));
        if (storedPreference(tq::kSnapShots) != snapshots)
            fail(QStringLiteral("the unapplied preference was stored"));

        // The higher user's road is there as before.
        if (!orvanetest::logOnThroughTheWindow(*live, tq::EUserID(opener)))
            fail(QStringLiteral("no logon of the opener again"));
        QPointer<QWidget> again = open();
        if (!again || !QTest::qWaitForWindowExposed(again))
            fail(QStringLiteral("not opened again by its user"));
        else if (auto* dialog = qobject_cast<QDialog*>(again.data()))
            dialog->reject();
        else
            again->close();
        orvanetest::settle();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// The Administrator leaves the Preferences open with the automatic login
// switched off and unapplied; the Owner who logs on next may keep the
// dialog, but its automatic login is greyed and shows what is stored, and
// the Owner's OK stores none of it. The Administrator, back, may change it.
void TestApplicationLogon::automaticLoginStaysTheAdministrators()
{
    orvanetest::OrvaneRun run;
    QStringList failures;
    bool enabledForTheOwner = true;
    bool shownForTheOwner = false;
    bool enabledForTheAdministrator = false;
    run.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* live = liveView();
        if (!live || live->authenticatedUser() != tq::eAdministrator) {
            failures << QStringLiteral("not the Administrator's live view");
            app.exit();
            return;
        }
        live->getAction(tq::kActionPreferences)->trigger();
        QPointer<TqPreferencesDialog> dialog = app.preferencesDialog();
        QGroupBox* login = dialog ? dialog->findChild<QGroupBox*>(QStringLiteral("loginGroupBox")) : nullptr;
        if (!login || !login->isEnabled() || !login->isChecked()) {
            failures << QStringLiteral("no automatic login to change");
            app.exit();
            return;
        }
        login->setChecked(false);

        if (!orvanetest::logOnThroughTheWindow(*live, tq::eOwner))
            failures << QStringLiteral("no logon of the Owner");
        if (!dialog || !dialog->isVisible())
            failures << QStringLiteral("the Owner's Preferences closed");
        enabledForTheOwner = login->isEnabled();
        shownForTheOwner = login->isChecked();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        orvanetest::settle();

        if (!orvanetest::logOnThroughTheWindow(*live, tq::eAdministrator))
            failures << QStringLiteral("no logon of the Administrator");
        live->getAction(tq::kActionPreferences)->trigger();
        login = app.preferencesDialog()
            ? app.preferencesDialog()->findChild<QGroupBox*>(QStringLiteral("loginGroupBox"))
            : nullptr;
        enabledForTheAdministrator = login && login->isEnabled();
        if (app.preferencesDialog())
            app.preferencesDialog()->reject();
        orvanetest::settle();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    QVERIFY(!enabledForTheOwner);
    QVERIFY(shownForTheOwner);
    QVERIFY(!storedPreference(tq::kAutomaticLogin).isValid() || storedPreference(tq::kAutomaticLogin).toBool());
    QVERIFY(enabledForTheAdministrator);
}

// Preferences left open by the Administrator while the Owner logs on and
// off again: the group shows whom the start logs on (nothing stored: the
// Administrator) to both, and the Administrator's OK after an edit
// elsewhere on the page stores no automatic user, so the next start is his
// again.
void TestApplicationLogon::automaticLoginAcrossLogonsStaysAsStored()
{
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/shots");
    QVERIFY(QDir().mkpath(folder));
    orvanetest::OrvaneRun run;
    QStringList failures;
    QString shownToTheOwner;
    QString shownToTheAdministrator;
    QString administrator;
    run.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* live = liveView();
        if (!live || live->authenticatedUser() != tq::eAdministrator) {
            failures << QStringLiteral("not the Administrator's live view");
            app.exit();
            return;
        }
        administrator = app.users()->getApplUsername(tq::eAdministrator);
        live->getAction(tq::kActionPreferences)->trigger();
        QPointer<TqPreferencesDialog> dialog = app.preferencesDialog();
        QComboBox* user = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("loginComboBox")) : nullptr;
        QLineEdit* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("folderLineEdit")) : nullptr;
        if (!user || !edit || !QTest::qWaitForWindowExposed(dialog)) {
            failures << QStringLiteral("no Preferences");
            app.exit();
            return;
        }

        if (!orvanetest::logOnThroughTheWindow(*live, tq::eOwner))
            failures << QStringLiteral("no logon of the Owner");
        shownToTheOwner = user->currentText();
        if (!orvanetest::logOnThroughTheWindow(*live, tq::eAdministrator))
            failures << QStringLiteral("no logon of the Administrator");
        shownToTheAdministrator = user->currentText();
        if (!dialog || !dialog->isVisible()) {
            failures << QStringLiteral("the Preferences closed");
            app.exit();
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, folder);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        orvanetest::settle();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    QCOMPARE(shownToTheOwner, administrator);
    QCOMPARE(shownToTheAdministrator, administrator);
    QCOMPARE(storedPreference(tq::kSnapShots).toString(), folder);
    QVERIFY(!storedPreference(tq::kAutomaticUser).isValid());

    orvanetest::OrvaneRun next;
    int startedAs = -1;
    next.whileRunning = [&startedAs](TqApplication& app) {
        if (OrvaneWindow* live = liveView())
            startedAs = live->authenticatedUser();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(next), 0);
    QCOMPARE(startedAs, int(tq::eAdministrator));
}

// The program makes its own application object: no test main around it.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestApplicationLogon test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_applicationlogon.moc"
