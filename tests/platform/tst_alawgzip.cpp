/*
 * Tests the unpacking of gzip-packed A-law sound on data made in memory. someSamples builds a
 * signal, packed() compresses it, and the data rows hand the result to AlawGzip::unpack whole, cut
 * or altered. Each row sets a bound on the samples and expects either the samples back or a reason
 * containing a given text.
 */
#include "support/TestEnvironment.h"

#include "audiofiles/AlawGzip.h"

#include <QtTest>

namespace {

QByteArray packed(const QByteArray& samples)
{
    QByteArray gz;
    // qFatal ends the run, since QVERIFY returns without a value and cannot be used in a function
    // that has to return one.
    if (!tq::AlawGzip::pack(samples, &gz))
        qFatal("zlib could not pack");
    return gz;
}

// A-law bytes of a short varied signal.
QByteArray someSamples(int count)
{
    QByteArray samples(count, '\0');
    for (int i = 0; i < count; ++i)
        samples[i] = char((i * 37) ^ 0x55);
    return samples;
}

} // namespace

class TestAlawGzip : public QObject
{
    Q_OBJECT
private slots:
    void unpack_data();
    void unpack();
};

void TestAlawGzip::unpack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("maxSamples");
    QTest::addColumn<QByteArray>("samples"); // expected; ignored when refused
    QTest::addColumn<QString>("problem");    // empty: accepted

    const QByteArray samples = someSamples(20000);
    const QByteArray gz = packed(samples);
    QByteArray corrupt = gz;
    corrupt[gz.size() / 2] = char(corrupt[gz.size() / 2] ^ 0xFF);
    QByteArray badTrailer = gz;
    // A gzip stream ends with four bytes of CRC and four of length, so the sixth byte from the end
    // lies in the CRC.
    badTrailer[gz.size() - 6] = char(badTrailer[gz.size() - 6] ^ 0x01); // CRC

    QTest::newRow("round trip") << gz << qint64(20000) << samples << QString();
    QTest::newRow("empty sound") << packed(QByteArray()) << qint64(10) << QByteArray() << QString();
    // The bound is inclusive: 20000 samples pass with 20000 above and fail with 19999 here.
    QTest::newRow("one sample over the bound") << gz << qint64(19999) << QByteArray() << "more than 19999 samples";
    // 50 MiB of one repeated byte pack into a small file, so only the bound on the unpacked
    // samples can stop it.
    QTest::newRow("packed bomb") << packed(QByteArray(50 * 1024 * 1024, char(0xD5))) << qint64(1024 * 1024)
                                 << QByteArray() << "more than 1048576 samples";
    QTest::newRow("truncated") << gz.left(gz.size() - 20) << qint64(20000) << QByteArray() << "truncated";
    QTest::newRow("header only") << gz.left(10) << qint64(20000) << QByteArray() << "truncated";
    QTest::newRow("empty file") << QByteArray() << qint64(20000) << QByteArray() << "truncated";
    QTest::newRow("corrupt body") << corrupt << qint64(20000) << QByteArray() << "corrupt";
    QTest::newRow("wrong checksum") << badTrailer << qint64(20000) << QByteArray() << "corrupt";
    QTest::newRow("bytes after the stream") << gz + "xyz" << qint64(20000) << QByteArray()
                                            << "3 bytes after the end";
    // qCompress puts a four-byte length before the zlib stream; mid(4) takes it off.
    QTest::newRow("zlib without gzip header") << qCompress(samples).mid(4) << qint64(20000) << QByteArray()
                                              << "corrupt";
    QTest::newRow("not packed at all") << samples << qint64(20000) << QByteArray() << "corrupt";
    // The content is no gzip either, so the reason "too long" shows that the length is judged
    // first.
    QTest::newRow("packed file too long") << QByteArray(tq::AlawGzip::kMaxPackedBytes + 1, 'x') << qint64(1)
                                          << QByteArray() << "too long";
}

void TestAlawGzip::unpack()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, maxSamples);
    QFETCH(QByteArray, samples);
    QFETCH(QString, problem);

    // Filled beforehand, so that a refusal has to empty it and a success has to replace it.
    QByteArray unpacked("left over");
    QString reason;
    QCOMPARE(tq::AlawGzip::unpack(file, maxSamples, &unpacked, &reason), problem.isEmpty());
    if (problem.isEmpty()) {
        QCOMPARE(unpacked, samples);
        QVERIFY(reason.isEmpty());
    } else {
        QVERIFY2(reason.contains(problem), qPrintable(reason));
        QVERIFY(unpacked.isEmpty());
    }
}

ORVANE_TEST_MAIN(TestAlawGzip)
#include "tst_alawgzip.moc"
