#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/LogonWidget.h"
#include "guitools/UserManager.h"
#include "netzeroconf/BonjourResponder.h"
#include "support/CamerasInUse.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList kCameras{ QString::fromLatin1(orvanetest::demo::kGarden),
                            QString::fromLatin1(orvanetest::demo::kLobby),
                            QString::fromLatin1(orvanetest::demo::kParking) };
const QString kUser = QStringLiteral("keeper");
const QString kPassword = QStringLiteral("Kept-4-good");
const QString kAdministratorPassword = QStringLiteral("Admin-7-secret");
const QString kOwnerPassword = QStringLiteral("Owner-7-secret");
const QString kUserPassword = QStringLiteral("User-7-secret");
const QString kLogOn = QStringLiteral("Log On");

QPointer<orvanetest::ModalAnswerer> s_answerer;

QString settingsPath()
{
    return tq::ApplSettings().fileName();
}

QString copyAside()
{
    return settingsPath() + QStringLiteral(".damaged");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

struct Start
{
    // The user logged on once the start is over.
    int user = -1;
    QStringList answered;
    QStringList unexpected;
    int pending = -1;
};

// A start of the program from the files on disk, its dialogs answered as
// answer queues them, after damage put the settings as the start is to find
// them; the run ends once the start is over (after what then does while it
// runs).
Start startProgram(const std::function<void(orvanetest::ModalAnswerer&)>& answer,
                   const std::function<void()>& damage = nullptr,
                   const std::function<void(TqApplication&)>& then = nullptr)
{
    Start start;
    orvanetest::restartSimulation();
    orvanetest::OrvaneRun run;
    run.prepare = [answer, damage] {
        // After the test runs' own write of the settings, before anything
        // of the program reads them.
        if (damage)
            damage();
        s_answerer = new orvanetest::ModalAnswerer(qApp);
        answer(*s_answerer);
    };
    run.whileRunning = [&start, then](TqApplication& app) {
        start.user = app.users()->authenticatedUserID();
        start.answered = s_answerer->answered();
        start.unexpected = s_answerer->unexpected();
        start.pending = s_answerer->pending();
        if (then)
            then(app);
        app.exit();
    };
    orvanetest::runOrvane(run);
    return start;
}

// The test programs run side by side: the listener of the window that
// opens takes any free port, as each run of them chose (the damage took
// that choice with it).
void anyNotificationPort()
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications,
                                                     tq::kNotificationPort),
                      0);
}

// Logs on in the start's logon dialog as a user would: where the users'
// passwords were kept, the Administrator without a password is tried first
// (*refused: the dialog refused), then the Owner with the password the
// settings kept (none where they were lost).
orvanetest::ModalAnswerer::Action logOnAsOwner(bool passwordsKept, bool* refused = nullptr)
{
    return [passwordsKept, refused](QWidget* modal) {
        auto* logon = qobject_cast<tq::LogonWidget*>(modal);
        auto* password = logon ? logon->findChild<QLineEdit*>(QStringLiteral("passwordEdit")) : nullptr;
        auto* button = logon ? logon->findChild<QPushButton*>(QStringLiteral("logonButton")) : nullptr;
        if (!password || !button)
            return false;
        if (passwordsKept) {
            logon->selectUser(tq::eAdministrator);
            password->clear();
            QTest::mouseClick(button, Qt::LeftButton);
            if (refused)
                *refused = logon->isVisible();
        }
        logon->selectUser(tq::eOwner);
        QTest::keyClicks(password, passwordsKept ? kOwnerPassword : QString());
        anyNotificationPort();
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
}

enum Damage { eCutAfterALine, eSecondHalfNul, eCutInALine, eMissing, eEmpty };

// The settings' bytes after the damage; line: the last line kept of a cut.
QByteArray damaged(const QByteArray& settings, Damage damage, int line)
{
    switch (damage) {
    case eCutAfterALine: {
        int end = 0;
        for (int i = 0; i < line && end >= 0; ++i)
            end = settings.indexOf('\n', end) + 1;
        return settings.left(end);
    }
    case eSecondHalfNul:
        return settings.left(settings.size() / 2) + QByteArray(settings.size() - settings.size() / 2, '\0');
    case eCutInALine: {
        // Inside the value of the key that every start writes, the last of
        // the keys of the automatic logon's group: both of them are kept.
        const QByteArray key("OpenGLAvailable=");
        return settings.left(settings.indexOf(key) + key.size() + 2);
    }
    case eMissing:
    case eEmpty:
        break;
    }
    return QByteArray();
}

} // namespace

// A settings file that lost its end, or was lost, between two starts in a
// home whose users have passwords and whose automatic logon is the Guest:
// nobody is logged on automatically (the logon dialog decides, with the
// passwords that were kept), the damaged bytes are kept beside it and the
// user is told once.
class TestDamagedSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void damagedSettingsOpenNoRight_data();
    void damagedSettingsOpenNoRight();
    void wholeSettingsWithoutAutomaticUserLogTheAdministratorOn_data();
    void wholeSettingsWithoutAutomaticUserLogTheAdministratorOn();
};

void TestDamagedSettings::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::BonjourResponder::setOutcome(false, true);
    tq::NodeDB::setScanSpread(30);
    orvanetest::useCamerasWithAccessData(kCameras, kUser, kPassword);
    // The Administrator, logged on at the first start, gives each user a
    // password and lets the Guest be logged on at each start.
    const Start first = startProgram([](orvanetest::ModalAnswerer&) {}, nullptr,
                                     [](TqApplication& app) {
                                         tq::UserManager* users = app.users();
                                         QVERIFY(users->setApplPassword(tq::eAdministrator, kAdministratorPassword));
                                         QVERIFY(users->setApplPassword(tq::eOwner, kOwnerPassword));
                                         QVERIFY(users->setApplPassword(tq::eUser, kUserPassword));
                                         tq::ApplSettings settings;
                                         settings.beginGroup(tq::kGroupPreferences);
                                         settings.beginGroup(tq::kGroupGeneral);
                                         settings.setValue(tq::kAutomaticLogin, true);
                                         settings.setValue(tq::kAutomaticUser, users->getUserKey(tq::eGuest));
                                     });
    QCOMPARE(first.user, int(tq::eAdministrator));
    // A start as every day's.
    const Start second = startProgram([](orvanetest::ModalAnswerer&) {});
    QCOMPARE(second.user, int(tq::eGuest));
    QCOMPARE(first.answered + first.unexpected + second.answered + second.unexpected, QStringList());
}

void TestDamagedSettings::damagedSettingsOpenNoRight_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("passwordsKept");
    // The user logged on at the start after (-1: the logon dialog).
    QTest::addColumn<int>("later");
    QTest::newRow("cut after line 30") << int(eCutAfterALine) << 30 << true << -1;
    QTest::newRow("cut after its first line") << int(eCutAfterALine) << 1 << false << -1;
    QTest::newRow("second half NUL bytes") << int(eSecondHalfNul) << 0 << true << -1;
    QTest::newRow("cut in a line, the automatic logon kept") << int(eCutInALine) << 0 << true << int(tq::eGuest);
    QTest::newRow("missing, cameras in the store") << int(eMissing) << 0 << false << -1;
    QTest::newRow("empty, cameras in the store") << int(eEmpty) << 0 << false << -1;
}

void TestDamagedSettings::damagedSettingsOpenNoRight()
{
    QFETCH(int, damage);
    QFETCH(int, line);
    QFETCH(bool, passwordsKept);
    QFETCH(int, later);
    const QString path = settingsPath();
    const QByteArray bytes = damaged(readAll(path), Damage(damage), line);

    bool refused = false;
    const Start start = startProgram(
        [passwordsKept, &refused](orvanetest::ModalAnswerer& answerer) {
            answerer.pressButton(QMessageBox::Ok);
            answerer.answer(logOnAsOwner(passwordsKept, &refused), kLogOn);
        },
        [&path, &bytes, damage] {
            QVERIFY(QFile::remove(path));
            if (damage != eMissing)
                writeFile(path, bytes);
        });

    // Nobody was logged on automatically: the logon dialog decided, with
    // the passwords kept.
    QCOMPARE(start.user, int(tq::eOwner));
    QCOMPARE(refused, passwordsKept);
    QCOMPARE(start.unexpected, QStringList());
    QCOMPARE(start.answered.size(), 2);
    const QString box = start.answered.first();
    QVERIFY2(box.contains(QDir::toNativeSeparators(path)), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("nobody is logged on automatically")), qPrintable(box));
    if (damage == eMissing || damage == eEmpty) {
        QVERIFY2(box.contains(QStringLiteral("missing or empty")), qPrintable(box));
        QVERIFY(!QFile::exists(copyAside()));
    } else {
        QVERIFY2(box.contains(QStringLiteral("Orvane.ini.damaged")), qPrintable(box));
        QCOMPARE(readAll(copyAside()), bytes);
    }

    // Named once; a later start follows the automatic logon that was kept,
    // and none that was lost.
    const Start next = startProgram([passwordsKept](orvanetest::ModalAnswerer& answerer) {
        answerer.answer(logOnAsOwner(passwordsKept), kLogOn);
    });
    QCOMPARE(next.user, later < 0 ? int(tq::eOwner) : later);
    QCOMPARE(next.unexpected, QStringList());
    QCOMPARE(next.answered.size(), later < 0 ? 1 : 0);
}

// A whole settings file that never named an automatic user: the
// Administrator, as in every home where nobody changed the automatic logon;
// also when a user edited it (an editor's marks, a comment, Windows line
// ends).
void TestDamagedSettings::wholeSettingsWithoutAutomaticUserLogTheAdministratorOn_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::newRow("as saved") << false;
    QTest::newRow("edited by hand") << true;
}

void TestDamagedSettings::wholeSettingsWithoutAutomaticUserLogTheAdministratorOn()
{
    QFETCH(bool, byHand);
    {
        tq::ApplSettings settings;
        settings.remove(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kAutomaticUser));
    }
    const QString path = settingsPath();
    QByteArray bytes = readAll(path);
    if (byHand)
        bytes = "\xEF\xBB\xBF; the cameras of the shop\r\n" + bytes.replace("\n", "\r\n");
    const Start start = startProgram([](orvanetest::ModalAnswerer&) {}, [&path, &bytes] { writeFile(path, bytes); });
    QCOMPARE(start.user, int(tq::eAdministrator));
    QCOMPARE(start.answered + start.unexpected, QStringList());
    QVERIFY(!QFile::exists(copyAside()));
}

static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestDamagedSettings test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_damagedsettings.moc"
