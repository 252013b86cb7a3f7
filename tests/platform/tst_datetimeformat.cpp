/*
 * Checks how points in time are shown as text and how they are converted between QDateTime, frame
 * times and plain 64-bit values. The table test compares finished strings, while the round-trip
 * test compares values and the flags of a frame time.
 */
#include "support/TestEnvironment.h"

#include "basis/DateTimeFormat.h"
#include "tqcodec/TqPEGTimeConversion.h"

// Frame times as the user reads them, and their way to and from the
// date-time values of the widgets.
class TestDateTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void frameTimesRoundTrip();
};

void TestDateTimeFormat::initTestCase()
{
    // The expected texts are German short formats, so the locale is fixed here. It must happen
    // before formats_data, because the rows call the formatter while the table is being built.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestDateTimeFormat::formats_data()
{
    const QDateTime when(QDate(2026, 12, 15), QTime(14, 5, 9));
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << tq::formatDateTime(when, QLocale::ShortFormat, QLocale::ShortFormat)
                           << "15.12.26 14:05";
    QTest::newRow("with seconds") << tq::formatDateTime(when, true, QLocale::ShortFormat, QLocale::ShortFormat)
                                  << "15.12.26 14:05:09";
    QTest::newRow("UTC shown in local time")
        << tq::formatDateTime(when.toUTC(), QLocale::ShortFormat, QLocale::ShortFormat) << "15.12.26 14:05";
    QTest::newRow("frame time") << tq::formatDateTime(tq::frameTime(when), true, QLocale::ShortFormat,
                                                      QLocale::ShortFormat)
                                << "15.12.26 14:05:09";
    // A point in time that is invalid, unset or the maximum frame time gives empty text, not some
    // date.
    QTest::newRow("invalid") << tq::formatDateTime(QDateTime(), QLocale::ShortFormat, QLocale::ShortFormat)
                             << QString();
    QTest::newRow("unset frame time")
        << tq::formatDateTime(tq::TqPEGTime(), true, QLocale::ShortFormat, QLocale::ShortFormat) << QString();
    QTest::newRow("no frame time")
        << tq::formatDateTime(tq::TqPEGTime::getMaxTime(), true, QLocale::ShortFormat, QLocale::ShortFormat)
        << QString();
    QTest::newRow("format string") << tq::getFormatString(QLocale::ShortFormat, QLocale::ShortFormat)
                                   << "dd.MM.yy HH:mm";
}

void TestDateTimeFormat::formats()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void TestDateTimeFormat::frameTimesRoundTrip()
{
    // The 250 milliseconds show that the frame time keeps fractions of a second, which none of the
    // text formats above would reveal.
    const QDateTime when(QDate(2026, 12, 15), QTime(14, 5, 9, 250));
    const tq::TqPEGTime time = tq::frameTime(when);
    QCOMPARE(time.timeBase(), 0);
    QVERIFY(time.flags() & tq::TqPEGTime::getSetFlag(0));
    QCOMPARE(tq::dateTime(time), when);
    QCOMPARE(tq::toQDateTime(tq::fromQDateTime(when)), when);
    QCOMPARE(tq::toQDateTime(0), QDateTime::fromSecsSinceEpoch(0));
    // An invalid date-time becomes 0, but 0 reads back as the valid start of 1970, so this one
    // value does not survive the round trip.
    QCOMPARE(tq::fromQDateTime(QDateTime()), qint64(0));
    QCOMPARE(tq::TqPEGTime().flags(), 0u);
    QVERIFY(!tq::dateTime(tq::TqPEGTime::getMaxTime()).isValid());
}

ORVANE_TEST_MAIN(TestDateTimeFormat)
#include "tst_datetimeformat.moc"
