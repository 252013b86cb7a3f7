/*
 * Exercises SoundFileWriter::write on real files in a temporary folder that each run creates and
 * removes. It covers replacing a file, replacing a symbolic link without touching its target, and
 * refusing a folder or a missing parent. Results are read back from disk, and the problem text is
 * checked alongside the return value.
 */
#include "support/TestEnvironment.h"

#include "doorstation/SoundFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The Qt Test macros return from the enclosing function on failure, so this helper must be void.
// The file closes on return, which flushes the bytes before the writer runs.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestSoundFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesNewAndReplacesOld();
    void linkIsReplacedNotFollowed_data();
    void linkIsReplacedNotFollowed();
    void refusals();
};

void TestSoundFileWriter::writesNewAndReplacesOld()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("a.al.gz"));
    QString problem;
    QVERIFY(tq::SoundFileWriter::write(path, "first", &problem));
    // The second text is shorter on purpose: overwriting without truncation would leave "2ndst".
    QVERIFY(tq::SoundFileWriter::write(path, "2nd", &problem));
    QCOMPARE(contentOf(path), QByteArray("2nd"));
    QVERIFY(problem.isEmpty());
    // Hidden files are listed too, so a leftover temporary file would fail the test.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "a.al.gz" });
}

void TestSoundFileWriter::linkIsReplacedNotFollowed_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link to a file outside") << false;
    QTest::newRow("link to a missing file outside") << true;
}

void TestSoundFileWriter::linkIsReplacedNotFollowed()
{
    QFETCH(bool, dangling);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("sounds/cam")));
    const QString outside = home.filePath(QStringLiteral("bashrc"));
    if (!dangling)
        put(outside, "keep me");
    const QString path = home.filePath(QStringLiteral("sounds/cam/x.al.gz"));
    // The link sits at the path to be written and points to the outside file, which need not
    // exist.
    QVERIFY(QFile::link(outside, path));

    QString problem;
    QVERIFY2(tq::SoundFileWriter::write(path, "sound", &problem), qPrintable(problem));
    // In the dangling case, writing through the link would have created the outside file.
    QCOMPARE(QFileInfo(outside).exists(), !dangling);
    if (!dangling)
        QCOMPARE(contentOf(outside), QByteArray("keep me"));
    // Reading the content alone cannot tell a new file from a followed link.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(contentOf(path), QByteArray("sound"));
}

void TestSoundFileWriter::refusals()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("folder.al.gz")));
    QString problem;
    QVERIFY(!tq::SoundFileWriter::write(home.filePath(QStringLiteral("folder.al.gz")), "x", &problem));
    QVERIFY2(problem.contains(QStringLiteral("not a regular file")), qPrintable(problem));
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("folder.al.gz"))).isDir());

    // Cleared so that the first refusal's message cannot satisfy the check below.
    problem.clear();
    QVERIFY(!tq::SoundFileWriter::write(home.filePath(QStringLiteral("missing/x.al.gz")), "x", &problem));
    QVERIFY(!problem.isEmpty());
    // The refusal must not create the parent folder as a side effect.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("missing"))));
}

ORVANE_TEST_MAIN(TestSoundFileWriter)
#include "tst_soundfilewriter.moc"
