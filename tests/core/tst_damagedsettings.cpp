#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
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
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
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

// The files of the home that initTestCase made, as its last end left them.
QByteArray s_homeSettings;
QByteArray s_homeStore;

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

// A new file in the place, as a save leaves it: written into, the file
// could be its last whole version under a second name as well.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A home of an earlier build, which kept no whole version of its files.
void forgetWholeVersions()
{
    QFile::remove(tq::WholeVersion::keptPath(settingsPath()));
    QFile::remove(tq::WholeVersion::keptPath(TqApplication::deviceStoreFilePath()));
}

// The lines of a group as the bytes hold them, its head included.
QByteArray groupLines(const QByteArray& bytes, const QByteArray& group)
{
    const int head = bytes.indexOf("[" + group + "]\n");
    if (head < 0)
        return QByteArray();
    const int next = bytes.indexOf("\n[", head);
    return next < 0 ? bytes.mid(head) : bytes.mid(head, next + 1 - head);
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
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
}

// Logs the Guest on in the start's logon dialog, as a user would.
orvanetest::ModalAnswerer::Action logOnAsGuest()
{
    return [](QWidget* modal) {
        auto* logon = qobject_cast<tq::LogonWidget*>(modal);
        auto* password = logon ? logon->findChild<QLineEdit*>(QStringLiteral("passwordEdit")) : nullptr;
        auto* button = logon ? logon->findChild<QPushButton*>(QStringLiteral("logonButton")) : nullptr;
        if (!password || !button)
            return false;
        logon->selectUser(tq::eGuest);
        password->clear();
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

// What a start makes of the settings it finds.
enum Outcome {
    eReadWhole,       // read as they are: the Guest, the automatic user, is logged on
    eFirstStartsFile, // the first start's wizard comes (rejected here: the program ends)
    eNamedDamaged,    // set aside and named; the logon dialog decides
    eTakenBack        // the last whole version put back and named; the Guest, the automatic user, is logged on
};

// The home's settings with the volume of the stream engine, the group that
// stands last, set to a value no start writes: the last line shows whether
// it was read.
QByteArray homeWithMarkedLastLine()
{
    QByteArray bytes = s_homeSettings;
    const QByteArray last("Processor\\Output\\Volume=100\n");
    if (!bytes.endsWith(last))
        return QByteArray();
    bytes.chop(last.size());
    return bytes + "Processor\\Output\\Volume=37\n";
}

// The first lines of the bytes (count), or what follows them (from: the
// first line kept, counted from 1).
QByteArray firstLines(const QByteArray& bytes, int count)
{
    int end = 0;
    for (int i = 0; i < count; ++i)
        end = bytes.indexOf('\n', end) + 1;
    return bytes.left(end);
}

QByteArray linesFrom(const QByteArray& bytes, int from)
{
    return bytes.mid(firstLines(bytes, from - 1).size());
}

int lineCount(const QByteArray& bytes)
{
    return bytes.count('\n');
}

} // namespace

// A settings file that lost its end, or was lost, between two starts in a
// home whose users have passwords and whose automatic logon is the Guest:
// where the program kept its last whole version, that is put back and
// nothing is lost; elsewhere nobody is logged on automatically (the logon
// dialog decides, with the passwords that were kept) and the damaged bytes
// are kept beside it. The user is told once.
class TestDamagedSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void damagedSettingsOpenNoRight_data();
    void damagedSettingsOpenNoRight();
    void wholeSettingsWithoutAutomaticUserLogTheAdministratorOn_data();
    void wholeSettingsWithoutAutomaticUserLogTheAdministratorOn();
    void settingsAsAStartFindsThem_data();
    void settingsAsAStartFindsThem();
};

void TestDamagedSettings::initTestCase()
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
    s_homeSettings = readAll(settingsPath());
    s_homeStore = readAll(TqApplication::deviceStoreFilePath());
    QVERIFY(s_homeSettings.contains("OpenGLAvailable=") && s_homeStore.contains("cam-garden"));
}

// Each case starts from that home, its files their last whole versions.
void TestDamagedSettings::init()
{
    const QString folder = QFileInfo(settingsPath()).absolutePath() + QLatin1Char('/');
    for (const QString& copy : tq::FileUtils::copiesAside(settingsPath()))
        QVERIFY(QFile::remove(folder + copy));
    writeFile(settingsPath(), s_homeSettings);
    writeFile(tq::WholeVersion::keptPath(settingsPath()), s_homeSettings);
    writeFile(TqApplication::deviceStoreFilePath(), s_homeStore);
    writeFile(tq::WholeVersion::keptPath(TqApplication::deviceStoreFilePath()), s_homeStore);
}

void TestDamagedSettings::damagedSettingsOpenNoRight_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("passwordsKept");
    // The user logged on at the start after (-1: the logon dialog).
    QTest::addColumn<int>("later");
    QTest::newRow("cut after line 30") << int(eCutAfterALine) << 30 << true << -1;
    QTest::newRow("cut after its sixth line, every password lost") << int(eCutAfterALine) << 6 << false << -1;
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
            // No whole version to put back: the file is judged as it is.
            forgetWholeVersions();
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

// The settings as a start finds them, in a home whose users have passwords,
// whose automatic logon is the Guest and whose device store holds cameras
// (or none, where said), and which kept the last whole version of its
// settings (or none, a home of an earlier build, where said). Kept: a file
// empty, ending in NUL bytes or cut short gets that version back, is named
// once and loses nothing; what an editor, a script or an administrator
// wrote is read as written, also without the line feed after the last line
// (its last line read). None kept: a file that shows no start nor end is an
// administrator's preset and a file with no sign of an earlier run a first
// start's; one that lost lines, wherever it was cut or whatever head it
// lost, is set aside as the test wrote it and named, and the logon dialog
// decides.
void TestDamagedSettings::settingsAsAStartFindsThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("camerasStored");
    QTest::addColumn<bool>("linked"); // the settings file a symbolic link to a file elsewhere
    QTest::addColumn<int>("outcome");
    // Of a file read whole or taken back: the key of a line that must have
    // been read, and its value.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QByteArray home = homeWithMarkedLastLine();
    QVERIFY(!home.isEmpty());
    QByteArray windows = home;
    windows.replace("\n", "\r\n");
    const QString volume = QStringLiteral("SEAudio/Processor/Output/Volume");
    const QString volumeSet = QStringLiteral("37");
    const QString volumeKept = QStringLiteral("100");
    const QString automaticLogin = QStringLiteral("Preferences/General/AutomaticLogin");

    // By hand and by scripts.
    QTest::newRow("no line feed after the last line")
        << home.left(home.size() - 1) << true << true << false << int(eReadWhole) << volume << volumeSet;
    QTest::newRow("Windows line ends, none after the last line")
        << windows.left(windows.size() - 2) << true << true << false << int(eReadWhole) << volume << volumeSet;
    QTest::newRow("Windows line ends, the last line feed lost")
        << windows.left(windows.size() - 1) << true << true << false << int(eReadWhole) << volume << volumeSet;
    QTest::newRow("a comment last, without line feed")
        << home + "; the shop's volume" << true << true << false << int(eReadWhole) << volume << volumeSet;
    QTest::newRow("an encoding mark, no line feed after the last line")
        << "\xEF\xBB\xBF" + home.left(home.size() - 1) << true << true << false << int(eReadWhole) << volume
        << volumeSet;
    QTest::newRow("a key added by a script, without line feed")
        << home + "Processor\\Enabled=false" << true << true << false << int(eReadWhole)
        << QStringLiteral("SEAudio/Processor/Enabled") << QStringLiteral("false");
    QTest::newRow("a group added by a script, without line feed")
        << home + "[Shop]\nDesk=front" << true << true << false << int(eReadWhole) << QStringLiteral("Shop/Desk")
        << QStringLiteral("front");
    // What no cut leaves: a line taken out of the middle.
    QByteArray withoutStartsKey = s_homeSettings;
    withoutStartsKey.remove(withoutStartsKey.indexOf("General\\OpenGLAvailable="),
                            withoutStartsKey.indexOf('\n', withoutStartsKey.indexOf("General\\OpenGLAvailable=")) + 1
                                - withoutStartsKey.indexOf("General\\OpenGLAvailable="));
    QTest::newRow("the start's key taken out by a script")
        << withoutStartsKey << true << true << false << int(eReadWhole) << volume << volumeKept;
    // As an administrator presets a desk before its first start, with or
    // without the cameras.
    const QByteArray preset("[Preferences]\nGeneral\\AutomaticLogin=true\nGeneral\\AutomaticUser=ugmivdl\n"
                            "Notifications\\NotificationPort=0");
    QTest::newRow("the preset desk, no camera stored")
        << preset << false << false << false << int(eFirstStartsFile) << automaticLogin << QStringLiteral("true");
    QTest::newRow("the preset desk beside the cameras")
        << preset << false << true << false << int(eFirstStartsFile) << automaticLogin << QStringLiteral("true");

    // Cut where the last whole version is kept: in every line of the head
    // (the program's own keys and the users' passwords), after the
    // automatic logon, in the value of the start's key and of the last line
    // (a number that still reads as one), empty, ending in NUL bytes, and
    // in the file a symbolic link names.
    const int lines = lineCount(home);
    const int startsKey = lineCount(home.left(home.indexOf("General\\OpenGLAvailable="))) + 1;
    QVERIFY(startsKey > 1 && startsKey < lines);
    const int passwordsEnd = lineCount(s_homeSettings.left(s_homeSettings.indexOf("[Authentication]")))
        + lineCount(groupLines(s_homeSettings, "Authentication"));
    QVERIFY(passwordsEnd > 6 && passwordsEnd < startsKey);
    for (int line = 1; line <= passwordsEnd; ++line) {
        QTest::addRow("kept, cut after line %d of %d", line, lines)
            << firstLines(s_homeSettings, line) << true << true << false << int(eTakenBack) << volume << volumeKept;
    }
    QTest::addRow("kept, cut after line %d of %d", startsKey - 1, lines)
        << firstLines(s_homeSettings, startsKey - 1) << true << true << false << int(eTakenBack) << volume
        << volumeKept;
    QTest::newRow("kept, cut in the value of the start's key")
        << damaged(s_homeSettings, eCutInALine, 0) << true << true << false << int(eTakenBack) << volume
        << volumeKept;
    QVERIFY(s_homeSettings.endsWith("Volume=100\n"));
    QTest::newRow("kept, cut in the last line's value")
        << s_homeSettings.left(s_homeSettings.size() - 2) << true << true << false << int(eTakenBack) << volume
        << volumeKept;
    QTest::newRow("kept, empty") << QByteArray() << true << true << false << int(eTakenBack) << volume << volumeKept;
    QTest::newRow("kept, second half NUL bytes")
        << damaged(s_homeSettings, eSecondHalfNul, 0) << true << true << false << int(eTakenBack) << volume
        << volumeKept;
    QTest::newRow("kept, a link's file cut after line 6")
        << firstLines(s_homeSettings, 6) << true << true << true << int(eTakenBack) << volume << volumeKept;

    // Cut after every line where no whole version is kept. What stands
    // after the key every start writes (after the automatic logon) are
    // preferences read with their defaults; the group's head alone is no
    // key a start or an end writes.
    for (int line = 1; line < lines; ++line) {
        QTest::addRow("cut after line %d of %d", line, lines)
            << firstLines(home, line) << false << true << false
            << int(line == 1 ? eFirstStartsFile : line < startsKey ? eNamedDamaged : eReadWhole) << QString()
            << QString();
    }
    // The end's key kept is a sign of an earlier run, also where the store
    // is lost.
    for (int line : { 2, 6 }) {
        QTest::addRow("cut after line %d of %d, no store", line, lines)
            << firstLines(home, line) << false << false << false << int(eNamedDamaged) << QString() << QString();
    }
    // Heads lost: the users' passwords or the cameras' access password
    // kept, with their group's head or without it (only a run sets one),
    // the key every start writes lost with the end or kept.
    for (int from : { 2, 6 }) {
        QTest::addRow("lines %d to %d left", from, lines)
            << linesFrom(home, from) << false << true << false << int(eNamedDamaged) << QString() << QString();
    }
    QTest::addRow("lines %d to %d left", lines, lines)
        << linesFrom(home, lines) << false << true << false << int(eFirstStartsFile) << QString() << QString();
    for (int from : { 9, 12 }) {
        QTest::addRow("lines %d to %d left", from, startsKey - 1)
            << firstLines(linesFrom(home, from), startsKey - from) << false << true << false << int(eNamedDamaged)
            << QString() << QString();
    }
    // What a first start leaves that was killed after its wizard stored the
    // cameras: the start's key and nothing of an end. Its wizard comes again;
    // a head lost that kept the start's key and no sign of an earlier run
    // looks the same.
    QTest::addRow("group head and lines %d to %d left", startsKey, lines)
        << "[Preferences]\n" + linesFrom(home, startsKey) << false << true << false << int(eFirstStartsFile)
        << QString() << QString();
    // Without a camera in the store, a file that shows no earlier run is a
    // first start's (the cameras' access password, sealed with the user's
    // key, would show one: taken out).
    QByteArray noRunShown = firstLines(linesFrom(home, 18), startsKey - 18);
    const int sealed = noRunShown.indexOf("CameraAccesPassword=");
    QVERIFY(sealed >= 0);
    noRunShown.remove(sealed, noRunShown.indexOf('\n', sealed) + 1 - sealed);
    QTest::addRow("lines 18 to %d left but the access password, no camera stored", startsKey - 1)
        << noRunShown << false << false << false << int(eFirstStartsFile) << QString() << QString();
}

void TestDamagedSettings::settingsAsAStartFindsThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, kept);
    QFETCH(bool, camerasStored);
    QFETCH(bool, linked);
    QFETCH(int, outcome);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = settingsPath();
    const QString elsewhere = QFileInfo(path).absolutePath() + QStringLiteral("/elsewhere");

    // The first start's wizard ends the program when it is rejected: what
    // was asked is kept here.
    int wizardUser = -1;
    QStringList beforeWizard;
    const Start start = startProgram(
        [outcome, &wizardUser, &beforeWizard](orvanetest::ModalAnswerer& answerer) {
            if (outcome == eFirstStartsFile) {
                answerer.answer(
                    [&wizardUser, &beforeWizard](QWidget* modal) {
                        auto* app = dynamic_cast<TqApplication*>(QCoreApplication::instance());
                        wizardUser = app ? app->users()->authenticatedUserID() : -2;
                        beforeWizard = s_answerer->answered() + s_answerer->unexpected();
                        auto* wizard = qobject_cast<QDialog*>(modal);
                        if (wizard)
                            wizard->reject();
                        return wizard != nullptr;
                    },
                    QStringLiteral("Orvane Wizard"));
            } else if (outcome == eNamedDamaged) {
                answerer.pressButton(QMessageBox::Ok);
                answerer.answer(logOnAsGuest(), kLogOn);
            } else if (outcome == eTakenBack) {
                answerer.pressButton(QMessageBox::Ok);
            }
        },
        [&path, &bytes, kept, camerasStored, linked, &elsewhere] {
            if (!kept)
                forgetWholeVersions();
            if (linked) {
                // The link stays where the settings are; the file it names
                // is cut.
                QVERIFY(QDir().mkpath(elsewhere));
                QVERIFY(QFile::remove(path));
                QVERIFY(QFile::link(elsewhere + QStringLiteral("/Orvane.ini"), path));
                writeFile(elsewhere + QStringLiteral("/Orvane.ini"), bytes);
            } else {
                writeFile(path, bytes);
            }
            if (!camerasStored)
                QVERIFY(QFile::remove(TqApplication::deviceStoreFilePath()));
        });

    if (!key.isEmpty())
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(key).toString(), value);
    switch (outcome) {
    case eReadWhole:
        QCOMPARE(start.user, int(tq::eGuest));
        QCOMPARE(start.answered + start.unexpected, QStringList());
        QVERIFY(!QFile::exists(copyAside()));
        break;
    case eFirstStartsFile:
        QCOMPARE(wizardUser, int(tq::eAdministrator));
        // The wizard was the first thing the start asked: no box before it.
        QCOMPARE(beforeWizard, QStringList{ QStringLiteral("Orvane Wizard") });
        QVERIFY(!QFile::exists(copyAside()));
        break;
    case eNamedDamaged: {
        // Nobody was logged on automatically: the logon dialog decided.
        QCOMPARE(start.user, int(tq::eGuest));
        QCOMPARE(start.unexpected, QStringList());
        QCOMPARE(start.answered.size(), 2);
        const QString box = start.answered.first();
        QVERIFY2(box.contains(QDir::toNativeSeparators(path)), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("Orvane.ini.damaged")), qPrintable(box));
        // The Guest never had a password.
        QVERIFY2(!box.contains(QStringLiteral("Guest")), qPrintable(box));
        QCOMPARE(readAll(copyAside()), bytes);
        break;
    }
    case eTakenBack: {
        // Nothing withheld: the automatic logon, as on every day.
        QCOMPARE(start.user, int(tq::eGuest));
        QCOMPARE(start.unexpected, QStringList());
        QCOMPARE(start.answered.size(), 1);
        const QString box = start.answered.first();
        QVERIFY2(box.contains(QDir::toNativeSeparators(path)), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("was put back")), qPrintable(box));
        QVERIFY(!QFile::exists(copyAside()));
        // Every password kept.
        const QByteArray passwords = groupLines(s_homeSettings, "Authentication");
        QVERIFY(passwords.count('\n') > 4);
        QCOMPARE(groupLines(readAll(path), "Authentication"), passwords);
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        // Told once.
        const Start next = startProgram([](orvanetest::ModalAnswerer&) {});
        QCOMPARE(next.user, int(tq::eGuest));
        QCOMPARE(next.answered + next.unexpected, QStringList());
        break;
    }
    }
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
