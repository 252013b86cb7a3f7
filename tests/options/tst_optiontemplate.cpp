/*
 * Checks how option values get into and out of the settings store: the defaults of each reader,
 * the stored form of passwords, the DNS and time servers found in configuration files, the preset
 * tables and the ids of report profiles. The cases share the store behind tq::ApplSettings and the
 * root folder of the server readers; cleanup() resets both between cases. Server cases write a
 * small file tree with fixtureRoot() and must point tq::setLocalServersRoot() at it before they
 * call a reader. Values are often written through one ApplSettings object and read through
 * another, so both have to reach the same store.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "cameramanagers/LocalServers.h"
#include "basis/SecretStore.h"
#include "options/OptionPresets.h"
#include "options/OptionTemplate.h"
#include "options/ReportProfileIds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

// The option template's defaults, passwords and seeding, its presets and
// the ids of its report profiles.

namespace {

const char kMailGroup[] = "Options/Mail";

// Files by their path below the fixture root, and their content.
typedef QList<QPair<QString, QByteArray>> Files;

// Writes the files below a fresh fixture root that the local server
// readers look at instead of "/".
QString fixtureRoot(const QString& name, const Files& files)
{
    // The name keeps the trees of different cases apart; a file left by another case under the
    // same root would be read along with the new ones.
    const QString root = orvanetest::TestEnvironment::current()->root() + "/" + name;
    for (const auto& file : files) {
        const QString path = root + file.first;
        // QFile does not create folders, so the parent path must exist before open().
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // A short write counts as a failure too, because a truncated fixture would make the
        // readers look wrong. qFatal() ends the whole run.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // With an empty file list the loop makes no folder, so the root itself is created here;
    // otherwise the call finds it present and changes nothing.
    QDir().mkpath(root);
    return root;
}

// Returns the raw text on disk, so that a test can search what is really stored and not what
// value() decodes.
QString settingsFileText()
{
    tq::ApplSettings settings;
    // Writes pending changes out first; without it the file could still hold the state before the
    // last setValue().
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestOptionTemplate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readersKeepTheirOwnDefaults();
    void passwords_data();
    void passwords();
    void olderPasswordFormIsRead();
    void unreadablePasswordIsNotEmpty();
    void localServers_data();
    void localServers();
    void initOptionDefaultsSeedsTheTemplate();
    void presets();
    void reportProfileGroups_data();
    void reportProfileGroups();
    void newReportProfileIds();
};

// Runs after each test function and each data row, failed ones included, so that neither a fixture
// root nor a stored value reaches the next case.
void TestOptionTemplate::cleanup()
{
    tq::setLocalServersRoot(QString());
    tq::ApplSettings().clear();
}

void TestOptionTemplate::readersKeepTheirOwnDefaults()
{
    // The patch turns the echo canceller on where the user never chose;
    // the dialog shows it off.
    tq::ApplSettings settings;
    settings.beginGroup("Options/Audio");
    // Nothing is stored yet, so the same key gives two answers: each set of defaults supplies its
    // own fallback.
    QCOMPARE(OptionTemplate::patchDefaults(OptionTemplate::eAudio).value(settings, tq::kEchoCanceller), QVariant(true));
    QCOMPARE(OptionTemplate::dialogDefaults(OptionTemplate::eAudio).value(settings, tq::kEchoCanceller),
             QVariant(false));
    // A stored value wins over the patch default of true, so a user who turned the canceller off
    // keeps it off.
    settings.setValue(tq::kEchoCanceller, false);
    QCOMPARE(OptionTemplate::patchDefaults(OptionTemplate::eAudio).value(settings, tq::kEchoCanceller).toBool(), false);
}

void TestOptionTemplate::passwords_data()
{
    QTest::addColumn<QString>("clear");
    // Whether storePassword() accepts the text. It must fit into Latin-1: ü and ß have a code
    // there, the euro sign has none.
    QTest::addColumn<bool>("kept");
    QTest::newRow("ascii") << "secret" << true;
    QTest::newRow("latin-1") << QString::fromUtf8("Grüße") << true;
    // An empty password is a valid value: it replaces the old one, and reading must give the empty
    // text back.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("beyond latin-1") << QString::fromUtf8("€uro") << false;
}

// Starts from an existing password so that a refusal can be told from a success: "secret" is
// accepted and read back, while "€uro" is refused and the read still gives "old".
void TestOptionTemplate::passwords()
{
    QFETCH(QString, clear);
    QFETCH(bool, kept);
    tq::ApplSettings settings;
    settings.beginGroup(kMailGroup);
    settings.setValue(tq::kPassWord, "b2xk"); // "old" in the older form
    QCOMPARE(OptionTemplate::storePassword(settings, tq::kPassWord, clear), kept);
    QString read = QStringLiteral("untouched");
    QVERIFY(OptionTemplate::readPassword(settings, tq::kPassWord, &read));
    QCOMPARE(read, kept ? clear : QStringLiteral("old")); // a refused password writes nothing
    settings.endGroup();
    // An empty password is left out because every text contains the empty string.
    if (kept && !clear.isEmpty()) {
        const QString file = settingsFileText();
        QVERIFY(!file.contains(clear));
        // Base64 is only an encoding, so the password must not appear in that form either. Both
        // byte forms are tried because they differ for "Grüße": 5 bytes in Latin-1, 7 in UTF-8.
        QVERIFY(!file.contains(QString::fromLatin1(clear.toLatin1().toBase64())));
        QVERIFY(!file.contains(QString::fromLatin1(clear.toUtf8().toBase64())));
    }
}

void TestOptionTemplate::olderPasswordFormIsRead()
{
    tq::ApplSettings settings;
    settings.beginGroup(kMailGroup);
    // Writes the older form, Base64 of the Latin-1 bytes, past storePassword(). Reading decodes
    // it, and storing the result again replaces it with the protected form.
    settings.setValue(tq::kPassWord, QString::fromLatin1(QString::fromUtf8("Grüße").toLatin1().toBase64()));
    QString read;
    QVERIFY(OptionTemplate::readPassword(settings, tq::kPassWord, &read));
    QCOMPARE(read, QString::fromUtf8("Grüße"));
    QVERIFY(OptionTemplate::storePassword(settings, tq::kPassWord, read));
    QVERIFY(tq::SecretStore::isProtected(settings.value(tq::kPassWord).toString()));
}

// A failed read must report false and leave the caller's variable alone, so that damaged data is
// not taken for an empty password.
void TestOptionTemplate::unreadablePasswordIsNotEmpty()
{
    tq::ApplSettings settings;
    settings.beginGroup(kMailGroup);
    QString sealed;
    QVERIFY(tq::SecretStore::protect("secret", &sealed));
    // Gives a truncated protected value. The other bad value contains an asterisk, which is not in
    // the Base64 alphabet.
    sealed.chop(4);
    for (const QString& stored : { QStringLiteral("not*base64"), sealed }) {
        settings.setValue(tq::kPassWord, stored);
        QString read = QStringLiteral("untouched");
        QVERIFY(!OptionTemplate::readPassword(settings, tq::kPassWord, &read));
        QCOMPARE(read, QStringLiteral("untouched"));
    }
}

void TestOptionTemplate::localServers_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QStringList>("time");

    QTest::newRow("nothing") << Files{} << QString() << QStringList();
    QTest::newRow("plain resolver, chrony")
        << Files{
               { "/etc/resolv.conf", "# generated\nsearch lan\nnameserver fd00::1\nnameserver 192.168.0.1\n"
                                     "nameserver 192.168.0.2\n" },
               { "/etc/chrony/chrony.conf", "pool pool.ntp.example iburst\n# server old.example\n"
                                            "server 127.127.1.0\nserver time.example iburst ; near\n" } }
        << "192.168.0.1" << QStringList{ "pool.ntp.example", "time.example" };
    QTest::newRow("resolved stub, timesyncd")
        << Files{
               { "/etc/resolv.conf", "nameserver 127.0.0.53\noptions edns0\n" },
               { "/run/systemd/resolve/resolv.conf", "nameserver 2001:db8::53\nnameserver 10.0.0.53\n" },
               { "/etc/systemd/timesyncd.conf", "[Time]\nNTP=first.example\n#NTP=commented.example\n" },
               { "/etc/systemd/timesyncd.conf.d/50-site.conf", "[Time]\nNTP=site-a.example site-b.example\n" },
               { "/etc/ntp.conf", "server site-a.example\nserver bad_name\n" } }
        << "10.0.0.53" << QStringList{ "site-a.example", "site-b.example" };
    // Without a file naming the real servers the result is empty; the stub address itself is not
    // returned.
    QTest::newRow("stub only") << Files{ { "/etc/resolv.conf", "nameserver 127.0.0.53\n" } }
                               << QString() << QStringList();
}

void TestOptionTemplate::localServers()
{
    QFETCH(Files, files);
    QFETCH(QString, dns);
    QFETCH(QStringList, time);
    // The row's tag names the folder, and the root must be set before the readers run.
    tq::setLocalServersRoot(fixtureRoot(QTest::currentDataTag(), files));
    QCOMPARE(tq::localDNSServer(), dns);
    QCOMPARE(tq::localNTPServer(), time);
}

void TestOptionTemplate::initOptionDefaultsSeedsTheTemplate()
{
    {
        // Has its own scope, so that no settings object of the test is alive while
        // initOptionDefaults() runs.
        tq::ApplSettings settings;
        settings.setValue("Options/Connections/DNS", "9.9.9.9");
        settings.setValue("Options/Time/TimeServer", "kept.example");
    }
    tq::setLocalServersRoot(fixtureRoot("empty", {}));
    initOptionDefaults();
    {
        tq::ApplSettings settings;
        // Tells a stored empty value from a missing key; value().toString() is empty for both.
        QVERIFY(settings.contains("Options/Connections/DNS"));
        QCOMPARE(settings.value("Options/Connections/DNS").toString(), QString()); // written even when empty
        QCOMPARE(settings.value("Options/Time/TimeServer").toString(), QStringLiteral("kept.example"));
    }
    tq::setLocalServersRoot(fixtureRoot("configured", { { "/etc/resolv.conf", "nameserver 192.168.7.1\n" },
                                                        { "/etc/ntp.conf", "server ntp.example\n" } }));
    initOptionDefaults();
    tq::ApplSettings settings;
    QCOMPARE(settings.value("Options/Connections/DNS").toString(), QStringLiteral("192.168.7.1"));
    QCOMPARE(settings.value("Options/Time/TimeServer").toString(), QStringLiteral("ntp.example"));
}

void TestOptionTemplate::presets()
{
    const auto& dns = OptionPresets::dnsPresets();
    const auto& sip = OptionPresets::sipProviderPresets();
    const auto& smtp = OptionPresets::smtpPresets();
    // The counts are compared with the constants and these with plain numbers, so adding or
    // dropping a preset has to be matched here.
    QCOMPARE(dns.size(), OptionPresets::kDnsPresetCount);
    QCOMPARE(OptionPresets::kDnsPresetCount, 8);
    QCOMPARE(sip.size(), OptionPresets::kSipProviderPresetCount);
    QCOMPARE(OptionPresets::kSipProviderPresetCount, 6);
    QCOMPARE(smtp.size(), OptionPresets::kSmtpPresetCount);
    QCOMPARE(OptionPresets::kSmtpPresetCount, 10);
    // The maker's own server first, from the program defaults.
    QCOMPARE(dns.first().address, QStringLiteral("192.0.2.53"));
    QCOMPARE(dns.first().text, QStringLiteral("Velmora (192.0.2.53)"));
    // The text repeats the address held in its own field, so a change to one without the other
    // fails here.
    for (const auto& row : dns)
        QVERIFY2(row.text.endsWith(" (" + row.address + ")"), qPrintable(row.text));
    for (const auto& row : sip)
        QVERIFY2(row.text.endsWith(" (" + row.domain + ")"), qPrintable(row.text));
    QVERIFY(std::all_of(smtp.begin(), smtp.end(), [](const OptionPresets::Smtp& row) {
        return row.port == 25 && row.text.endsWith(" (" + row.host + ")");
    }));
    // Counts the rows with the given value. 8 with 1 and 2 with 0 make up all 10 rows, so no row
    // holds another value.
    const auto identified = [&](int identification) {
        return int(std::count_if(smtp.begin(), smtp.end(), [identification](const OptionPresets::Smtp& row) {
            return row.identification == identification;
        }));
    };
    QCOMPARE(identified(1), 8);
    QCOMPARE(identified(0), 2);
}

void TestOptionTemplate::reportProfileGroups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("ours");
    // The group name has to be the prefix of the kind, "profile_" or "heatmap_", followed by
    // exactly this id.
    QTest::newRow("counting line") << int(ReportProfileIds::eCountingLine) << "profile_sep_ABCDEFGH" << "sep_ABCDEFGH"
                                   << true;
    // Dots, digits and hyphens pass, so an id need not have the eight-letter form that newId()
    // makes.
    QTest::newRow("heatmap") << int(ReportProfileIds::eHeatmap) << "heatmap_hep_X.1-2" << "hep_X.1-2" << true;
    QTest::newRow("other kind") << int(ReportProfileIds::eHeatmap) << "profile_sep_A" << "sep_A" << false;
    QTest::newRow("id of another group") << int(ReportProfileIds::eCountingLine) << "profile_sep_A" << "sep_B"
                                         << false;
    // A slash separates groups in a settings key and a colon separates the fields of a profile in
    // the patch, so both are refused even where group and id agree.
    QTest::newRow("path in the id") << int(ReportProfileIds::eCountingLine) << "profile_a/b" << "a/b" << false;
    QTest::newRow("colon in the id") << int(ReportProfileIds::eCountingLine) << "profile_a:b" << "a:b" << false;
    QTest::newRow("empty id") << int(ReportProfileIds::eCountingLine) << "profile_" << "" << false;
}

void TestOptionTemplate::reportProfileGroups()
{
    QFETCH(int, kind);
    QFETCH(QString, group);
    QFETCH(QString, id);
    QFETCH(bool, ours);
    QCOMPARE(ReportProfileIds::isProfileGroup(ReportProfileIds::EKind(kind), group, id), ours);
}

void TestOptionTemplate::newReportProfileIds()
{
    const QRegularExpression counting("^sep_[A-Z]{8}$");
    const QRegularExpression heatmap("^hep_[A-Z]{8}$");
    QStringList taken;
    for (int i = 0; i < 50; ++i) {
        // The ids handed out so far are passed in, and the new one must not be among them.
        const QString id = ReportProfileIds::newId(ReportProfileIds::eCountingLine, taken);
        QVERIFY2(counting.match(id).hasMatch(), qPrintable(id));
        QVERIFY(!taken.contains(id));
        taken.append(id);
    }
    QVERIFY(heatmap.match(ReportProfileIds::newId(ReportProfileIds::eHeatmap)).hasMatch());
    {
        tq::ApplSettings settings;
        // The profile's id stands both in the group name and in the group's VMAProfileId entry,
        // and the two agree here.
        settings.setValue("Options/VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileId", "sep_ABCDEFGH");
    }
    QCOMPARE(ReportProfileIds::storedIds(ReportProfileIds::eCountingLine), QStringList{ "sep_ABCDEFGH" });
}

ORVANE_TEST_MAIN(TestOptionTemplate)
#include "tst_optiontemplate.moc"
