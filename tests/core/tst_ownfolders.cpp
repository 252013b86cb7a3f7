#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "coreapplication/CoreApplication.h"
#include "nethttp/HTTPConnectionQt.h"
#include "support/AccessListEntry.h"
#include "support/FakeFilePermissions.h"
#include "support/FatImageMount.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

#include <cerrno>
#include <functional>
#include <memory>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace {

const unsigned kAnotherUser = 65534;
const unsigned kAnotherGroup = 65534;

// What a start met: whether it got past its start, the boxes it showed.
struct Start
{
    int exitCode = -1;
    bool started = false;
    QStringList boxes;
    QStringList unexpected;
};

// Runs the whole program; each box is noted and answered with the button
// of that text (Ok where none is given); whileStarted runs once the start
// is over, before the program ends.
Start startHere(const QString& answer = QString(), const std::function<void()>& whileStarted = nullptr)
{
    Start start;
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->answer([&start, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            start.boxes << box->text();
            QAbstractButton* pressed = answer.isEmpty() ? box->button(QMessageBox::Ok) : nullptr;
            for (QAbstractButton* button : box->buttons()) {
                if (!answer.isEmpty() && button->text().remove(QLatin1Char('&')) == answer)
                    pressed = button;
            }
            if (pressed) {
                pressed->click();
            } else {
                start.unexpected << QStringLiteral("no button ") + answer + QStringLiteral(": ") + box->text();
                box->reject();
            }
            return true;
        });
    };
    run.whileRunning = [&](TqApplication& app) {
        start.started = true;
        if (answerer)
            start.unexpected += answerer->unexpected();
        if (whileStarted)
            whileStarted();
        app.exit();
    };
    start.exitCode = orvanetest::runOrvane(run);
    return start;
}

QString settingsFolder()
{
    return QFileInfo(tq::ApplSettings().fileName()).absolutePath();
}

QString folderOf(const QString& which)
{
    if (which == QLatin1String("data"))
        return tq::CoreApplication::dataPath();
    if (which == QLatin1String("organisation"))
        return QFileInfo(tq::CoreApplication::dataPath()).absolutePath();
    return settingsFolder();
}

// The files below the folder that hold a sealed value.
QStringList filesWithSealedValues(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("$orv1$"))
            found << file.fileName();
    }
    return found;
}

// As the program names a user.
QString userName(unsigned id)
{
    const struct passwd* entry = ::getpwuid(uid_t(id));
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString::number(id);
}

QString groupName(unsigned id)
{
    const struct group* entry = ::getgrgid(gid_t(id));
    return entry && entry->gr_name ? QString::fromLocal8Bit(entry->gr_name) : QString::number(id);
}

// The folders whose mode is not 0700, each with its mode.
QStringList notPrivate(const QStringList& folders)
{
    QStringList found;
    for (const QString& path : folders) {
        struct stat seen;
        if (::stat(QFile::encodeName(path).constData(), &seen) != 0 || (seen.st_mode & 07777) != 0700)
            found << QStringLiteral("%1 (%2)").arg(path).arg(seen.st_mode & 07777, 0, 8);
    }
    return found;
}

// The folders below the folder, itself among them, whose mode is not
// 0700, each with its mode.
QStringList foldersNotPrivate(const QString& folder)
{
    QStringList folders{ folder };
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    return notPrivate(folders);
}

} // namespace

class TestOwnFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void foldersNotTheUsersAloneAreNamed_data();
    void foldersNotTheUsersAloneAreNamed();
    void keyNotTheUsersAloneSealsNothing_data();
    void keyNotTheUsersAloneSealsNothing();
    void dataFolderOnAStickMountedForEveryUser();
    void firstStartUnderAnOpenUmask();

private:
    std::unique_ptr<tq::FakeFilePermissions> m_permissions;
};

void TestOwnFolders::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    // A normal start (no wizard); any free port, as the test programs run
    // side by side.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
    settings.setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications, tq::kNotificationPort), 0);
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
}

void TestOwnFolders::cleanup()
{
    tq::FilePermissions::setInstance(nullptr);
    m_permissions.reset();
}

void TestOwnFolders::foldersNotTheUsersAloneAreNamed_data()
{
    // The data folder, the organisation's folder above it, the settings
    // folder.
    QTest::addColumn<QString>("folder");
    // Its mode on the disk.
    QTest::addColumn<int>("mode");
    // Shown by the seam as another user's: the folder alone, or everything
    // below the data and settings folders' base (a stick mounted for every
    // user, whose file system has no call for a mode).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("named");
    QTest::newRow("the data folder, another user's and everyone's") << "data" << 0777 << "folder" << true;
    QTest::newRow("the data folder, another user's") << "data" << 0755 << "folder" << true;
    QTest::newRow("the data folder, writable by others") << "data" << 0777 << "" << true;
    QTest::newRow("the organisation's folder, writable by others") << "organisation" << 0777 << "" << true;
    QTest::newRow("the settings folder, another user's") << "settings" << 0755 << "folder" << true;
    QTest::newRow("the settings folder, writable by others") << "settings" << 0777 << "" << true;
    QTest::newRow("the user's alone") << "data" << 0700 << "" << false;
    QTest::newRow("a stick mounted for every user") << "data" << 0777 << "stick" << false;
    // Another user in the user's own group (umask 002 in a group such as
    // users), or none; shown so by the seam.
    QTest::newRow("the settings folder, its group shared with another user") << "settings" << 0775 << "shared group"
                                                                             << true;
    QTest::newRow("the data folder, its group the user's alone") << "data" << 0775 << "own group" << false;
    // A group the user is in besides the own one (65534, shown so by the
    // seam): the user's alone, or shared with another user.
    QTest::newRow("the data folder, another group, the user alone in it") << "data" << 0775 << "other group" << false;
    QTest::newRow("the settings folder, another group shared with another user")
        << "settings" << 0775 << "other group shared" << true;
    // An entry of the access control list that lets another user write:
    // shown by the seam, or added with setfacl.
    QTest::newRow("the settings folder, an access list entry lets another user write")
        << "settings" << 0770 << "access list" << true;
    QTest::newRow("the settings folder, setfacl lets another user write") << "settings" << 0700 << "setfacl" << true;
    QTest::newRow("the organisation's folder, setfacl lets another user write")
        << "organisation" << 0700 << "setfacl" << true;
}

// A folder of the program's files that another user owns, or that others
// may write into, is named at the start with its owner, and the start ends
// before the key is judged or made; on a stick mounted for every user, what
// its file system shows tells nothing.
void TestOwnFolders::foldersNotTheUsersAloneAreNamed()
{
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(bool, named);
    const QString path = folderOf(folder);
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    m_permissions = std::make_unique<tq::FakeFilePermissions>(shown == QLatin1String("stick") ? ENOSYS : 0);
    if (shown == QLatin1String("folder")) {
        m_permissions->showOwner(path, kAnotherUser);
    } else if (shown == QLatin1String("stick")) {
        m_permissions->showOwner(tq::FileUtils::userDataDir(), kAnotherUser, true);
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0777), 0);
    } else if (shown == QLatin1String("access list")) {
        using Entry = tq::FilePermissions::AccessEntry;
        m_permissions->showAccessList(path, { Entry{ tq::FilePermissions::eOwnerEntry, 0, 7 },
                                              Entry{ tq::FilePermissions::eUserEntry, kAnotherUser, 7 },
                                              Entry{ tq::FilePermissions::eGroupEntry, 0, 5 },
                                              Entry{ tq::FilePermissions::eMaskEntry, 0, 7 },
                                              Entry{ tq::FilePermissions::eOthersEntry, 0, 0 } });
    } else if (shown == QLatin1String("setfacl")) {
        const QString whyNot = orvanetest::addAccessListEntry(path, QStringLiteral("u:%1:rwx").arg(kAnotherUser));
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }
    const QStringList someone{ QStringLiteral("someone") };
    m_permissions->showOtherUsersIn(tq::FilePermissions::usersGroup(),
                                    shown == QLatin1String("shared group") ? someone : QStringList());
    if (shown.startsWith(QLatin1String("other group")))
        m_permissions->showGroup(path, kAnotherGroup);
    m_permissions->showOtherUsersIn(kAnotherGroup,
                                    shown == QLatin1String("other group shared") ? someone : QStringList());
    tq::FilePermissions::setInstance(m_permissions.get());

    const Start start = startHere();
    tq::FilePermissions::setInstance(nullptr);
    QCOMPARE(start.unexpected, QStringList());
    if (!named) {
        QCOMPARE(start.boxes, QStringList());
        QVERIFY(start.started);
        QCOMPARE(start.exitCode, 0);
        return;
    }
    QVERIFY(!start.started);
    QCOMPARE(start.exitCode, 1);
    QCOMPARE(start.boxes.size(), 1);
    const QString box = start.boxes.first();
    QString why = QStringLiteral("is yours, but others may write into it (its permissions are rwxrwxrwx).");
    if (shown == QLatin1String("folder"))
        why = QStringLiteral("belongs to the user %1.").arg(userName(kAnotherUser));
    else if (shown == QLatin1String("shared group") || shown == QLatin1String("other group shared"))
        why = QStringLiteral("is yours, but its group %1 may write into it, and other users are in that group (its "
                             "permissions are rwxrwxr-x).")
                  .arg(groupName(shown == QLatin1String("shared group") ? tq::FilePermissions::usersGroup()
                                                                        : kAnotherGroup));
    else if (shown == QLatin1String("access list") || shown == QLatin1String("setfacl"))
        why = QStringLiteral("is yours, but entries of its access control list let others write into it (user:%1).")
                  .arg(userName(kAnotherUser));
    QVERIFY2(box.contains(QDir::toNativeSeparators(path) + QLatin1Char('\n') + why), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("folders that are yours alone")), qPrintable(box));
    // Nothing was made there for the user's key.
    QVERIFY(!QFileInfo::exists(tq::SecretStore::keyFilePath()));
}

void TestOwnFolders::keyNotTheUsersAloneSealsNothing_data()
{
    // The key another user's (shown so by the seam), or the user's and
    // readable by others; put there before the first start.
    QTest::addColumn<bool>("anothers");
    QTest::addColumn<int>("mode");
    // The button pressed in the key's box.
    QTest::addColumn<QString>("answer");
    const QString startWithout = QStringLiteral("Start Without the Stored Passwords");
    QTest::newRow("another user's, Quit") << true << 0644 << "Quit";
    QTest::newRow("another user's, start without") << true << 0644 << startWithout;
    QTest::newRow("the user's, readable by others, Quit") << false << 0644 << "Quit";
    QTest::newRow("the user's, writable by the group, start without") << false << 0660 << startWithout;
}

// A key file in the user's data folder that is not the user's alone, at a
// first start: one box names it and why, the start goes on only when the
// user says so, and then nothing is sealed with it: the key stays as it
// was, and no file holds a value sealed with it.
void TestOwnFolders::keyNotTheUsersAloneSealsNothing()
{
    QFETCH(bool, anothers);
    QFETCH(int, mode);
    QFETCH(QString, answer);
    const QString keyPath = tq::SecretStore::keyFilePath();
    QVERIFY(tq::FileUtils::writePrivately(keyPath, QByteArray(32, 'o'), nullptr));
    QCOMPARE(::chmod(QFile::encodeName(keyPath).constData(), mode_t(mode)), 0);
    m_permissions = std::make_unique<tq::FakeFilePermissions>(anothers ? EPERM : 0);
    if (anothers)
        m_permissions->showOwner(keyPath, kAnotherUser);
    tq::FilePermissions::setInstance(m_permissions.get());

    bool sealedWhileRunning = true;
    const Start start = startHere(answer, [&sealedWhileRunning] {
        QString sealed;
        sealedWhileRunning = tq::SecretStore::protect(QStringLiteral("a camera's password"), &sealed);
    });
    tq::FilePermissions::setInstance(nullptr);
    QCOMPARE(start.unexpected, QStringList());
    QCOMPARE(start.exitCode, 0);
    QCOMPARE(start.started, answer != QLatin1String("Quit"));
    QCOMPARE(start.boxes.size(), 1);
    const QString box = start.boxes.first();
    const QString why = anothers ? QStringLiteral("belongs to the user %1, not to you").arg(userName(kAnotherUser))
                                 : QStringLiteral("(its permissions are %1)").arg(tq::FileUtils::permissionsText(mode));
    QVERIFY2(box.contains(why) && box.contains(QDir::toNativeSeparators(keyPath)), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("never used")), qPrintable(box));
    if (start.started)
        QVERIFY(!sealedWhileRunning);
    // The key as it was put there, and nothing sealed with it.
    QFile key(keyPath);
    QVERIFY(key.open(QIODevice::ReadOnly));
    QCOMPARE(key.readAll(), QByteArray(32, 'o'));
    struct stat seen;
    QCOMPARE(::stat(QFile::encodeName(keyPath).constData(), &seen), 0);
    QCOMPARE(int(seen.st_mode & 0777), mode);
    QCOMPARE(filesWithSealedValues(tq::FileUtils::userDataDir()), QStringList());
    QCOMPARE(filesWithSealedValues(tq::FileUtils::userConfigDir()), QStringList());
}

// The data folder on a FAT image mounted for every user (every file the
// user nobody's, everyone's to write; no call for a mode), the program run
// as the user: no folder or key is named, the key is made there and seals,
// the next start opens with it what was sealed, and the program's files
// are written there.
void TestOwnFolders::dataFolderOnAStickMountedForEveryUser()
{
    orvanetest::FatImageMount stick(orvanetest::TestEnvironment::current()->root(),
                                    orvanetest::FatImageMount::eFatForEveryUser);
    if (!stick.isMounted())
        QSKIP(qPrintable(QStringLiteral("no FAT image can be mounted for every user here: ") + stick.whyNot()));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(stick.path()));
    auto back = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    QVERIFY(tq::CoreApplication::dataPath().startsWith(stick.path()));

    bool sealed = false;
    const Start first = startHere(QString(), [&sealed] {
        QString value;
        sealed = tq::SecretStore::protect(QStringLiteral("a camera's password"), &value);
        tq::ApplSettings().setValue(QStringLiteral("Test/Sealed"), value);
    });
    QCOMPARE(first.unexpected, QStringList());
    QCOMPARE(first.boxes, QStringList());
    QCOMPARE(first.exitCode, 0);
    QVERIFY(sealed);
    QCOMPARE(QFileInfo(tq::SecretStore::keyFilePath()).ownerId(), orvanetest::FatImageMount::kMountOwner);

    QString opened;
    const Start second = startHere(QString(), [&opened] {
        tq::SecretStore::unprotect(tq::ApplSettings().value(QStringLiteral("Test/Sealed")).toString(), &opened);
    });
    QCOMPARE(second.unexpected, QStringList());
    QCOMPARE(second.boxes, QStringList());
    QCOMPARE(opened, QStringLiteral("a camera's password"));
    tq::ApplSettings().remove(QStringLiteral("Test"));
    QVERIFY(tq::FileUtils::erase(stick.path() + QStringLiteral("/Velmora")));
}

// A first start where the umask lets everyone write: the folders the
// program makes for its files (the settings folder, made by the settings'
// first write before the start, the data folder and the organisation's
// folder above it, and the folders made below them; the network cache's
// folder and those above it in the user's cache folder) are the user's
// alone, and the start goes on.
void TestOwnFolders::firstStartUnderAnOpenUmask()
{
    const QString dataBase = QFileInfo(tq::CoreApplication::dataPath()).absolutePath();
    const QString settingsBase = settingsFolder();
    const QString cacheBase = tq::FileUtils::userCacheDir() + QStringLiteral("/Velmora");
    QVERIFY(tq::FileUtils::erase(dataBase));
    QVERIFY(tq::FileUtils::erase(settingsBase));
    QVERIFY(tq::FileUtils::erase(cacheBase));
    const mode_t umaskBefore = ::umask(0);
    auto back = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
    // As init() writes them, now made anew.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications, tq::kNotificationPort), 0);
    settings.sync();

    const Start start = startHere();
    QCOMPARE(start.unexpected, QStringList());
    QCOMPARE(start.boxes, QStringList());
    QVERIFY(start.started);
    QCOMPARE(start.exitCode, 0);
    QVERIFY(QFileInfo::exists(tq::CoreApplication::dataPath()));
    QCOMPARE(foldersNotPrivate(dataBase), QStringList());
    QCOMPARE(foldersNotPrivate(settingsBase), QStringList());
    // What the cache keeps inside is behind its folder.
    const QString cache = tq::HTTPConnectionQt::cacheDirectory();
    QCOMPARE(notPrivate({ cacheBase, QFileInfo(cache).absolutePath(), cache }), QStringList());
}

static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestOwnFolders test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_ownfolders.moc"
