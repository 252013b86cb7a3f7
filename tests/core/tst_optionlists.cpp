/*
 * Checks an option list that keeps a selected index, along with the log output of its fallback,
 * the wide-stream operator for QString and the menu record. Selecting a value searches the list
 * and appends the value if it isn't there, so the index then points at it. Reading with an index
 * outside the list gives the empty value passed to the constructor and logs a message at level 1.
 * The log tests create their LogCapture before the read whose output they examine.
 */
#include "LogStream.h"
#include "SApplMenu.h"
#include "TOptions.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <sstream>

class TestOptionLists : public QObject
{
    Q_OBJECT

private slots:
    void selectInt_data();
    void selectInt();
    void selectString_data();
    void selectString();
    void emptySelectionLogsAtDebugLevel_data();
    void emptySelectionLogsAtDebugLevel();
    void emptySelectionSilentAtErrorLevel();
    void logOperatorWritesTextOnly();
    void menuRecordTakesItemsInOrder();
};

void TestOptionLists::selectInt_data()
{
    // The column type here and the type in QFETCH must be the same, as must the name, or the fetch
    // aborts the test.
    QTest::addColumn<QVector<int>>("options");
    QTest::addColumn<int>("value");
    QTest::addColumn<QVector<int>>("expectedOptions");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("offered") << QVector<int>{ 10, 20, 30 } << 20 << QVector<int>{ 10, 20, 30 } << 1;
    // 25 is missing from the three options, so it goes to the end and gets the old size, 3, as its
    // index.
    QTest::newRow("not offered is appended") << QVector<int>{ 10, 20, 30 } << 25 << QVector<int>{ 10, 20, 30, 25 } << 3;
    // 7 stands at 1 and 2. The lower index is expected and the list must not grow.
    QTest::newRow("first of equal options") << QVector<int>{ 5, 7, 7 } << 7 << QVector<int>{ 5, 7, 7 } << 1;
    QTest::newRow("empty list") << QVector<int>{} << 4 << QVector<int>{ 4 } << 0;
}

void TestOptionLists::selectInt()
{
    QFETCH(QVector<int>, options);
    QFETCH(int, value);
    QFETCH(QVector<int>, expectedOptions);
    QFETCH(int, expectedIndex);

    tq::TOptions<int> list(options);
    list.setSelectedValue(value);
    QCOMPARE(list.options(), expectedOptions);
    QCOMPARE(list.selectedIndex(), expectedIndex);
    // Holds for every row, because a value that was not offered has been added by now.
    QCOMPARE(list.getSelectedValue(), value);
}

void TestOptionLists::selectString_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expectedOptions");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("first of equal options") << QStringList{ "off", "on", "on" } << "on" << QStringList{ "off", "on", "on" } << 1;
    // Strings are compared exactly, so "On" doesn't match "on" and is appended at index 1.
    QTest::newRow("case matters") << QStringList{ "on" } << "On" << QStringList{ "on", "On" } << 1;
}

void TestOptionLists::selectString()
{
    QFETCH(QStringList, options);
    QFETCH(QString, value);
    QFETCH(QStringList, expectedOptions);
    QFETCH(int, expectedIndex);

    tq::TOptions<QString> list(options.toVector());
    list.setSelectedValue(value);
    QCOMPARE(list.options(), expectedOptions.toVector());
    QCOMPARE(list.selectedIndex(), expectedIndex);
}

// One index lies past the end of both lists used in the test, the other below zero.
void TestOptionLists::emptySelectionLogsAtDebugLevel_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("beyond the end") << 5;
    QTest::newRow("nothing selected") << -1;
}

void TestOptionLists::emptySelectionLogsAtDebugLevel()
{
    QFETCH(int, index);
    orvanetest::LogCapture log(1);

    // The third argument is the empty value. As -99 is not among the options, it can only come
    // from the fallback.
    tq::TOptions<int> numbers(QVector<int>{ 1, 2, 3 }, index, -99);
    QCOMPARE(numbers.getSelectedValue(), -99);
    tq::TOptions<QString> texts(QVector<QString>{ "a" }, index, QStringLiteral("none"));
    QCOMPARE(texts.getSelectedValue(), QStringLiteral("none"));

    // The whole list is compared, so each read must log exactly one message, in call order and
    // with the trailing blank. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    QCOMPARE(log.messages(1), (QStringList{ "tq::TOptions<int>::getSelectedValue -> returning empty value ",
                                            "tq::TOptions<class QString>::getSelectedValue -> returning empty value " }));
}

void TestOptionLists::emptySelectionSilentAtErrorLevel()
{
    // The same kind of out-of-range read as above, but with the capture at level 3 the message
    // must not appear at all.
    orvanetest::LogCapture log(3);
    tq::TOptions<int> numbers(QVector<int>{ 1, 2, 3 }, 5, 0);
    QCOMPARE(numbers.getSelectedValue(), 0);
    QVERIFY(log.lines().isEmpty());
}

void TestOptionLists::logOperatorWritesTextOnly()
{
    std::wostringstream stream;
    // Quotation marks inside the text come out unescaped, none are added around it, and a null
    // QString writes nothing between its neighbours.
    stream << L"<" << QStringLiteral("Grüße \"x\"") << QString() << L">";
    QCOMPARE(QString::fromStdWString(stream.str()), QStringLiteral("<Grüße \"x\">"));
}

void TestOptionLists::menuRecordTakesItemsInOrder()
{
    // The third argument is the number of items that follow: 5 here, for 1, 45, 46, 1 and 47. It
    // must match them. The repeated 1 is kept, so the items are a sequence and not a set.
    const SApplMenu preferences(7, 0, 5, 1, 45, 46, 1, 47);
    QCOMPARE(preferences.menu, 7);
    QCOMPARE(preferences.subEntry, 0);
    QCOMPARE(preferences.items, (QList<int>{ 1, 45, 46, 1, 47 }));

    // A count of 0 with nothing after it gives an empty item list.
    const SApplMenu empty(2, 0, 0);
    QVERIFY(empty.items.isEmpty());
}

ORVANE_TEST_MAIN(TestOptionLists)
#include "tst_optionlists.moc"
