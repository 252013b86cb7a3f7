/*
 * Drives the field with simulated keys and clicks, with its setter and with slots called by name,
 * and watches its signals through QSignalSpy. Each test builds its own field, gives it a known
 * time where it needs one, and compares the date shown or the time sent. initTestCase has to run
 * first, because the spies need the types it registers and the expected texts need its locale. The
 * expected times derive from kShown; the literal title and the typed hour must change along with
 * it.
 */
#include "support/TestEnvironment.h"

#include "tqcodec/TqPEGTimeConversion.h"
#include "windows/TqFrameTimeEdit.h"

#include <QLineEdit>
#include <QSignalSpy>

// QTest keeps table values in a QVariant, so a column of Qt::Key needs the type declared here.
Q_DECLARE_METATYPE(Qt::Key)

// The frame-time field of the footers: what it shows, which times it takes,
// and what it sends to the video element.
class TestFrameTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newEditorShowsTimeZeroAndNoTitle();
    void showsSetTimes();
    void ignoresTimesWithoutAFrame_data();
    void ignoresTimesWithoutAFrame();
    void enterSendsShownTimePlusCorrection_data();
    void enterSendsShownTimePlusCorrection();
    void arrowKeysStepWithoutSending();
    void unconnectedSlotsSendWithAndWithoutCorrection();
    void reportsFocus();

private:
    // Needs at least one recorded signal, as last() must not be called on an empty spy. raw()
    // leaves out the time base, which the Enter test checks apart.
    static qint64 sentTime(const QSignalSpy& spy);
    // 15 December 2026, 14:05:00 local time: whole minutes, as the short
    // format shows them.
    static const QDateTime kShown;
};

const QDateTime TestFrameTimeEdit::kShown(QDate(2026, 12, 15), QTime(14, 5));

void TestFrameTimeEdit::initTestCase()
{
    // A spy stores signal arguments by their registered type, so both registrations must come
    // before the first QSignalSpy.
    qRegisterMetaType<tq::TqPEGTime>();
    qRegisterMetaType<tq::LayoutElement*>();
    // A fixed locale: its short format shows minutes, no seconds.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

qint64 TestFrameTimeEdit::sentTime(const QSignalSpy& spy)
{
    return spy.last().at(0).value<tq::TqPEGTime>().raw();
}

void TestFrameTimeEdit::newEditorShowsTimeZeroAndNoTitle()
{
    tq::TqFrameTimeEdit edit;
    QCOMPARE(edit.dateTime(), QDateTime::fromSecsSinceEpoch(0));
    // QDateTime compares instants, so a field set to UTC would pass the line above too; the time
    // spec needs its own check.
    QCOMPARE(edit.dateTime().timeSpec(), Qt::LocalTime);
    QVERIFY(edit.title().isEmpty());
    QCOMPARE(edit.typeCode(), tq::LayoutElement::kCustomElement);
    QCOMPARE(edit.alignment(), Qt::AlignCenter);
    QVERIFY(!edit.hasFrame());
    QCOMPARE(edit.displayFormat(), QStringLiteral("dd.MM.yy HH:mm"));
}

void TestFrameTimeEdit::showsSetTimes()
{
    tq::TqFrameTimeEdit edit;
    edit.setTqFrameTime(tq::frameTime(kShown));
    QCOMPARE(edit.dateTime(), kShown);
    QCOMPARE(edit.title(), QStringLiteral("15.12.26 14:05"));
}

void TestFrameTimeEdit::ignoresTimesWithoutAFrame_data()
{
    QTest::addColumn<tq::TqPEGTime>("time");
    QTest::newRow("unset") << tq::TqPEGTime();
    QTest::newRow("maximum") << tq::TqPEGTime::getMaxTime();
    QTest::newRow("other time base") << tq::TqPEGTime(tq::fromQDateTime(kShown), 3);
}

void TestFrameTimeEdit::ignoresTimesWithoutAFrame()
{
    QFETCH(tq::TqPEGTime, time);
    tq::TqFrameTimeEdit edit;
    // One day before kShown: if the row with the other time base were taken, the field would jump
    // from the 14th to the 15th.
    const QDateTime before = kShown.addDays(-1);
    edit.setTqFrameTime(tq::frameTime(before));
    edit.setTqFrameTime(time);
    QCOMPARE(edit.dateTime(), before);
}

void TestFrameTimeEdit::enterSendsShownTimePlusCorrection_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
}

void TestFrameTimeEdit::enterSendsShownTimePlusCorrection()
{
    QFETCH(Qt::Key, key);
    tq::TqFrameTimeEdit edit;
    edit.setTqFrameTime(tq::frameTime(kShown.addSecs(-3600)));
    QSignalSpy sent(&edit, &tq::TqFrameTimeEdit::dateTimeEdited);
    QSignalSpy spinBoxFinished(&edit, &QAbstractSpinBox::editingFinished);

    // The user types the hour over the shown one, then confirms.
    edit.show();
    // The field shows 13:05. With the hour selected, typing 14 replaces it and gives 14:05, which
    // is kShown.
    edit.setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(&edit, QStringLiteral("14"));
    QTest::keyClick(&edit, key);

    QCOMPARE(sent.count(), 1);
    QCOMPARE(sentTime(sent), tq::fromQDateTime(kShown) + tq::TqPEGTime::getRoundingErrorCorrection());
    QCOMPARE(sent.last().at(0).value<tq::TqPEGTime>().timeBase(), 0);
    QCOMPARE(spinBoxFinished.count(), 1);
}

void TestFrameTimeEdit::arrowKeysStepWithoutSending()
{
    tq::TqFrameTimeEdit edit;
    edit.setTqFrameTime(tq::frameTime(kShown));
    // Up steps the current section, so two presses turn 14:05 into 14:07, the 120 seconds expected
    // below.
    edit.setCurrentSection(QDateTimeEdit::MinuteSection);
    QSignalSpy sent(&edit, &tq::TqFrameTimeEdit::dateTimeEdited);
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.dateTime(), kShown.addSecs(120));
    QCOMPARE(sent.count(), 0);
}

void TestFrameTimeEdit::unconnectedSlotsSendWithAndWithoutCorrection()
{
    tq::TqFrameTimeEdit edit;
    edit.setTqFrameTime(tq::frameTime(kShown));
    QSignalSpy sent(&edit, &tq::TqFrameTimeEdit::dateTimeEdited);

    // invokeMethod finds the slot by name and, within one thread, runs it at once, so the spy
    // already holds the signal on the next line.
    QVERIFY(QMetaObject::invokeMethod(&edit, "editingFinished"));
    QCOMPARE(sentTime(sent), tq::fromQDateTime(kShown) + tq::TqPEGTime::getRoundingErrorCorrection());

    // Differs from the shown time by 42 seconds, which must arrive as passed in, with no
    // correction added.
    const QDateTime other = kShown.addSecs(42);
    QVERIFY(QMetaObject::invokeMethod(&edit, "dateTimeChanged", Q_ARG(QDateTime, other)));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sentTime(sent), tq::fromQDateTime(other));
}

void TestFrameTimeEdit::reportsFocus()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new tq::TqFrameTimeEdit(&window);
    edit->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The spies start once the other field has the focus, so focus changes from showing the window
    // are not counted.
    QSignalSpy gained(edit, &tq::TqFrameTimeEdit::focusGained);
    QSignalSpy lost(edit, &tq::TqFrameTimeEdit::focusLost);

    // The user clicks into the field, then into the other one (Tab would
    // move between the sections of the field).
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_COMPARE(gained.count(), 1);
    // The signal carries a LayoutElement pointer, whose address may differ from that of the
    // widget, so the expected pointer is converted too.
    QCOMPARE(gained.last().at(0).value<tq::LayoutElement*>(), static_cast<tq::LayoutElement*>(edit));
    QCOMPARE(lost.count(), 0);
    QTest::mouseClick(other, Qt::LeftButton);
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(lost.last().at(0).value<tq::LayoutElement*>(), static_cast<tq::LayoutElement*>(edit));
    QVERIFY(other->hasFocus());
}

ORVANE_TEST_MAIN(TestFrameTimeEdit)
#include "tst_frametimeedit.moc"
