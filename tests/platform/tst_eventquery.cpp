/*
 * Fills an event store with seven fixed alarms and checks which of them a query finds, how many it
 * counts and how it reads as text. Each alarm is stored at its own minute after noon, so a result
 * can be traced back to its row by trigger and minute. The store is opened and filled once; the
 * tests after that only read it, so they do not depend on each other's order. The data slots pair
 * queries or mailbox lists with the rows or counts they must give.
 */
#include "support/TestEnvironment.h"

#include "eventstore/AlarmEvent.h"
#include "eventstore/Event.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventQuery.h"
#include "eventstore/TriggerEvent.h"
#include "support/LogCapture.h"

#include <QDir>

using tq::AlarmEvent;
using tq::Event;
using tq::EventDB;
using tq::EventQuery;
using tq::TriggerEvent;

// Lets a query travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace and before the first use as a column.
Q_DECLARE_METATYPE(tq::EventQuery)

namespace {

// On the full hour, so that the minute of a stored time is the row's index; this holds for up to
// 60 rows.
const QDateTime kNoon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// One event, named by its note for the checks.
struct Row
{
    const char* note;
    const char* camera;
    int type;
    const char* trigger;
    // 0 stands for an event that left no message.
    int mailbox;
    bool seen;
};

// The store's events: rings of two door stations with messages in their
// mailboxes, seen and unseen, and camera alarms.
const Row kRows[] = {
    { "door 1, mailbox 1, unseen", "door-1", 1, "bell", 1, false },
    { "door 1, mailbox 1, seen", "door-1", 1, "bell", 1, true },
    { "door 1, mailbox 2, unseen", "door-1", 1, "bell", 2, false },
    { "door 1, ring without message", "door-1", 1, "bell", 0, false },
    { "door 2, mailbox 1, unseen", "door-2", 1, "bell", 1, false },
    { "door 1, motion", "door-1", 0, "motion", 0, false },
    { "cam, manual alarm", "cam-\"1\"", 0, "manual", 0, false },
};

// Gives each found alarm as trigger@minute, in the order the store returns them: row 5 becomes
// motion@5.
QStringList notesMatching(const EventDB& store, const EventQuery& query)
{
    QStringList notes;
    for (const EventDB::Alarm& alarm : store.alarms(query))
        notes << alarm.trigger + QLatin1Char('@') + QString::number(alarm.time.time().minute());
    return notes;
}

// The note of row i as notesMatching gives it (each row at its own minute).
QString note(int row)
{
    return QString::fromLatin1(kRows[row].trigger) + QLatin1Char('@') + QString::number(row);
}

} // namespace

// Questions to the event store held as data: comparisons joined by "and"
// and "or", trigger filters, and the count of unseen mailbox messages.
class TestEventQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test calls the _data slot first, then the slot of the plain name once for each row of the
    // table.
    void queryFindsItsEvents_data();
    void queryFindsItsEvents();
    void unseenMessagesOfAddressees_data();
    void unseenMessagesOfAddressees();
    void valueOfAnotherTypeMatchesNothing();
    void readableForm();

private:
    // Null until initTestCase; it comes from EventDB::instance and is given back with eRelease,
    // not deleted here.
    EventDB* m_store = nullptr;
};

// If the QVERIFY in here fails, Qt Test skips the test functions, so none of them meets a null
// m_store.
void TestEventQuery::initTestCase()
{
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    // Opened only after the folder is gone: events left by an earlier run would add to the
    // expected counts.
    m_store = EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache");
    QVERIFY(m_store);
    for (int i = 0; i < int(sizeof(kRows) / sizeof(kRows[0])); ++i) {
        EventDB::Alarm alarm;
        alarm.nodeID = QString::fromLatin1(kRows[i].camera);
        alarm.time = kNoon.addSecs(60 * i);
        alarm.type = kRows[i].type;
        alarm.trigger = QString::fromLatin1(kRows[i].trigger);
        alarm.mailboxID = kRows[i].mailbox;
        alarm.messageSeen = kRows[i].seen;
        m_store->addAlarm(alarm);
    }
}

void TestEventQuery::cleanupTestCase()
{
    EventDB::instance(EventDB::eRelease, QString());
}

void TestEventQuery::queryFindsItsEvents_data()
{
    QTest::addColumn<EventQuery>("query");
    // Indexes into kRows, ascending, because comparing the two lists also checks the order.
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("everything") << EventQuery() << QList<int>{ 0, 1, 2, 3, 4, 5, 6 };
    // An "or" without alternatives is false for each event, while the default query above has no
    // condition and finds all seven.
    QTest::newRow("any of nothing") << EventQuery::anyOf({}) << QList<int>{};
    QTest::newRow("camera") << (Event::NODEID == "door-2") << QList<int>{ 4 };
    QTest::newRow("camera id with quotes") << (Event::NODEID == QStringLiteral("cam-\"1\"")) << QList<int>{ 6 };
    QTest::newRow("not the camera") << (Event::NODEID != "door-1") << QList<int>{ 4, 6 };
    QTest::newRow("rings") << (Event::TYPE == 1) << QList<int>{ 0, 1, 2, 3, 4 };
    QTest::newRow("messages") << (AlarmEvent::MAILBOX_ID != 0) << QList<int>{ 0, 1, 2, 4 };
    // The number 1 is taken as true here; other numbers are not, see
    // valueOfAnotherTypeMatchesNothing.
    QTest::newRow("seen as a number") << (AlarmEvent::MESSAGE_SEEN == 1) << QList<int>{ 1 };
    QTest::newRow("and") << ((Event::NODEID == "door-1") && (AlarmEvent::MAILBOX_ID == 2)) << QList<int>{ 2 };
    QTest::newRow("or") << ((Event::TRIGGER == "motion") || (Event::TRIGGER == "manual")) << QList<int>{ 5, 6 };
    // The grouping matters: row 6 is of type 0 too, but the camera condition applies to both
    // alternatives and keeps it out.
    QTest::newRow("or inside and")
        << ((Event::NODEID == "door-1") && ((AlarmEvent::MAILBOX_ID == 2) || (Event::TYPE == 0)))
        << QList<int>{ 2, 5 };
    // The filter names neither camera nor seen state, so rows 0 and 1 of door-1 and row 4 of
    // door-2 all match.
    QTest::newRow("message begin of mailbox 1")
        << TriggerEvent::matchAny(TriggerEvent::messageBeginFilter(1)) << QList<int>{ 0, 1, 4 };
    // Without a mailbox in the filter, row 3 matches as well, the ring that left no message.
    QTest::newRow("trigger, any mailbox") << TriggerEvent::matchAny(TriggerEvent::triggerFilter("bell"))
                                          << QList<int>{ 0, 1, 2, 3, 4 };
    QTest::newRow("no trigger filter") << TriggerEvent::matchAny(QList<tq::TriggerFilter>()) << QList<int>{};
}

void TestEventQuery::queryFindsItsEvents()
{
    QFETCH(EventQuery, query);
    QFETCH(QList<int>, rows);
    QStringList expected;
    for (int row : rows)
        expected << note(row);
    QCOMPARE(notesMatching(*m_store, query), expected);
    QCOMPARE(m_store->countAlarms(query), rows.size());
}

void TestEventQuery::unseenMessagesOfAddressees_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QList<int>>("mailboxes");
    QTest::addColumn<int>("unseen");
    QTest::newRow("both addressees") << "door-1" << QList<int>{ 1, 2 } << 2;
    QTest::newRow("one addressee") << "door-1" << QList<int>{ 2 } << 1;
    QTest::newRow("addressee without messages") << "door-1" << QList<int>{ 7 } << 0;
    QTest::newRow("other door station") << "door-2" << QList<int>{ 1, 2 } << 1;
    QTest::newRow("camera without rings") << "cam-\"1\"" << QList<int>{ 1 } << 0;
}

void TestEventQuery::unseenMessagesOfAddressees()
{
    QFETCH(QString, camera);
    QFETCH(QList<int>, mailboxes);
    QFETCH(int, unseen);
    // The count of the mailbox badges: a message begun in one of the
    // addressees' mailboxes, not yet seen, of the camera.
    QList<tq::TriggerFilter> filters;
    // One filter for each mailbox; matchAny joins them by "or".
    for (int mailbox : mailboxes)
        filters << TriggerEvent::messageBeginFilter(mailbox);
    // For door-1 with mailboxes 1 and 2, the filters leave rows 0, 1, 2 and 4; the seen test drops
    // row 1 and the camera drops row 4, so two remain.
    const EventQuery query = TriggerEvent::matchAny(filters) && (AlarmEvent::MAILBOX_ID != 0)
        && (AlarmEvent::MESSAGE_SEEN == false) && (Event::NODEID == camera);
    QCOMPARE(m_store->countAlarms(query), unseen);
}

void TestEventQuery::valueOfAnotherTypeMatchesNothing()
{
    // Set up before the queries, so that it holds the lines they log.
    orvanetest::LogCapture log(2);
    // Neither a mailbox "1" as text nor a camera as a number is taken for
    // the other; both forms of the comparison are false.
    QCOMPARE(m_store->countAlarms(AlarmEvent::MAILBOX_ID == QStringLiteral("1")), 0);
    QCOMPARE(m_store->countAlarms(AlarmEvent::MAILBOX_ID != QStringLiteral("1")), 0);
    QCOMPARE(m_store->countAlarms(Event::NODEID != 1), 0);
    QCOMPARE(m_store->countAlarms(AlarmEvent::MESSAGE_SEEN == 5), 0);
    // Four comparisons, four lines: a value of the wrong type shows in the log besides matching
    // nothing.
    QCOMPARE(log.lines().size(), 4);
}

void TestEventQuery::readableForm()
{
    const QList<tq::TriggerFilter> mailbox3{ TriggerEvent::messageBeginFilter(3) };
    const EventQuery query = TriggerEvent::matchAny(mailbox3)
        && (Event::NODEID == QStringLiteral("a\"b")) && (AlarmEvent::MESSAGE_SEEN == false);
    // Four pairs of parentheses: one from the filter, one from matchAny even for a single filter,
    // and one from each of the two && above. The quote inside the camera id is written with a
    // backslash.
    QCOMPARE(query.toString(),
             QStringLiteral("((((trigger == \"bell\" and mailbox == 3)) and camera == \"a\\\"b\") and seen == false)"));
}

ORVANE_TEST_MAIN(TestEventQuery)

#include "tst_eventquery.moc"
