/*
 * Checks the string rules for sound names: cleaning a name, showing a size in kB, and judging and
 * escaping names. Qt Test runs each slot once per row of the table built by its _data twin. QFETCH
 * finds columns by name, so names and types must match in both slots. The tables pin the edges:
 * the 255 limit, half-kilobyte rounding, path separators and empty input.
 */
#include "support/TestEnvironment.h"

#include "doorstation/SoundFileNames.h"

#include <QtTest>

using tq::SoundFileNames;

class TestSoundFileNames : public QObject
{
    Q_OBJECT
private slots:
    void sanitizeFileName_data();
    void sanitizeFileName();
    void fileSizeText_data();
    void fileSizeText();
    void cameraNames_data();
    void cameraNames();
};

void TestSoundFileNames::sanitizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<bool>("hidden");

    const QString longBase(300, 'a');
    QTest::newRow("plain") << "Hello_1.al.gz" << "Hello_1.al.gz" << false;
    QTest::newRow("space") << "front door.al.gz" << "front_door.al.gz" << false;
    // Each slash and non-ASCII letter becomes one underscore, while dots stay. The result still
    // starts with a dot and so counts as hidden.
    QTest::newRow("path and umlaut") << "../Grüße/x.al.gz" << ".._Gr__e_x.al.gz" << true;
    // The base gives way, not the ending: 249 letters plus the 6 characters of .al.gz make exactly
    // 255.
    QTest::newRow("300 characters keep .al.gz") << longBase + ".al.gz" << QString(249, 'a') + ".al.gz" << false;
    QTest::newRow("255 characters stay") << QString(249, 'b') + ".al.gz" << QString(249, 'b') + ".al.gz" << false;
    QTest::newRow("long without suffix") << longBase << QString(255, 'a') << false;
    // Text after a dot gets no such protection here; the 302 characters are simply cut to the
    // first 255.
    QTest::newRow("long suffix only") << "a." + longBase << ("a." + longBase).left(255) << false;
    QTest::newRow("empty base") << ".al.gz" << ".al.gz" << true;
    QTest::newRow("blank base") << " .al.gz" << "_.al.gz" << false;
    QTest::newRow("empty") << "" << "" << true;
}

void TestSoundFileNames::sanitizeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    QFETCH(bool, hidden);
    const QString result = SoundFileNames::sanitizeFileName(name);
    QCOMPARE(result, cleaned);
    QVERIFY(result.size() <= SoundFileNames::kMaxNameLength);
    // Hidden is judged on the cleaned name: a leading blank has already become an underscore, so
    // that row is not hidden.
    QCOMPARE(SoundFileNames::isHiddenName(result), hidden);
}

void TestSoundFileNames::fileSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 kB";
    QTest::newRow("511") << qint64(511) << "0 kB";
    // Halves round up in units of 1024 bytes: 511 gives 0, 512 gives 1, and 1536 (1.5) gives 2.
    QTest::newRow("512") << qint64(512) << "1 kB";
    QTest::newRow("950") << qint64(950) << "1 kB";
    QTest::newRow("1536") << qint64(1536) << "2 kB";
    // Starting from qint64 keeps the product in 64 bits; 4 GiB would overflow a 32-bit int.
    QTest::newRow("4 GiB") << qint64(4) * 1024 * 1024 * 1024 << "4194304 kB";
}

void TestSoundFileNames::fileSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(SoundFileNames::fileSizeText(bytes), text);
}

void TestSoundFileNames::cameraNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("shown");

    QTest::newRow("factory address") << "10_17_3_21" << true << true << "10_17_3_21";
    QTest::newRow("sound") << "hello.al.gz" << true << true << "hello.al.gz";
    QTest::newRow("../..") << "../.." << false << false << "../..";
    QTest::newRow("a/b") << "a/b" << false << false << "a/b";
    QTest::newRow("..") << ".." << false << false << "..";
    QTest::newRow(".") << "." << false << false << ".";
    QTest::newRow("../x.al.gz") << "../x.al.gz" << false << false << "../x.al.gz";
    // The name holds one back slash, and escaping doubles it.
    QTest::newRow("back slash") << "..\\x.al.gz" << false << false << "..\\\\x.al.gz";
    QTest::newRow("absolute") << "/x.al.gz" << false << false << "/x.al.gz";
    QTest::newRow("line feed") << "a\nb.al.gz" << false << false << "a\\u000ab.al.gz";
    // The file limit of 255 does not apply to folders, which accept these 300 characters.
    QTest::newRow("300 characters") << QString(300, 'x') << true << false << QString(300, 'x');
    // File names are measured in UTF-8 bytes: 127 letters of 2 bytes plus 1 make 255, which still
    // fits. The next row has only 128 characters but 256 bytes and is refused.
    QTest::newRow("255 bytes of UTF-8") << QString(127, QChar(0xE4)) + "x" << false << true
                                        << QString("\\u00e4").repeated(127) + "x";
    QTest::newRow("256 bytes of UTF-8") << QString(128, QChar(0xE4)) << false << false
                                        << QString("\\u00e4").repeated(128);
    QTest::newRow("blank") << "a b" << false << true << "a b";
    QTest::newRow("empty") << "" << false << false << "";
}

void TestSoundFileNames::cameraNames()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, file);
    QFETCH(QString, shown);
    QCOMPARE(SoundFileNames::isFolderName(name), folder);
    QCOMPARE(SoundFileNames::isPlainFileName(name), file);
    // Refused names are escaped as well, so the expected text is set for every row.
    QCOMPARE(SoundFileNames::escaped(name), shown);
}

ORVANE_TEST_MAIN(TestSoundFileNames)
#include "tst_soundfilenames.moc"
