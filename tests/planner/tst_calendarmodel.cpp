/*
 * Drives the model that holds a camera's planned ranges and checks what its roles return, what
 * they store and which signals they send. initTestCase() reads the sessions of two simulated
 * cameras into a map that the tests share; a test then builds its own model on that map, chooses a
 * camera with switchNode() and adds ranges. Writes to the recording and event roles land in the
 * range's own ConfigSet, while the text option is committed to the camera, so the test that
 * changes it sets it back. Rows and columns count from 1.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "controlmodes/ControlModeProperties.h"
#include "guidialogs/StringListChooser.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/Properties.h"
#include "planner/TqCalendarModel.h"
#include "sim/SimJournal.h"
#include "support/DoorStationSessions.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QColor>
#include <QIcon>
#include <QSignalSpy>

using namespace orvanetest::demo;
using namespace tq;

Q_DECLARE_METATYPE(QVariantList)

namespace {

TqCalendarTime weekly(int weekday, const QTime& time)
{
    TqCalendarTime result(eCalendarTimeWeekly);
    result.weekday = quint16(weekday);
    result.setTime(time);
    return result;
}

TqCalendarConfig range(int startDay, int startHour, int endDay, int endHour)
{
    return TqCalendarConfig(weekly(startDay, QTime(startHour, 0)), weekly(endDay, QTime(endHour, 0)), 1);
}

TqCalendarConfig complement()
{
    // The rest of the week spans Monday 00:00 to Sunday 23:59:59. The constructor takes just the
    // two times and the tag, so the item type and the reserved name that mark it as the complement
    // are set afterwards.
    TqCalendarConfig rest(weekly(1, QTime(0, 0)), weekly(7, QTime(23, 59, 59)), 1);
    rest.itemType = eCalendarItemComplement;
    rest.configSet.setName(SessionConfigurator::k_complementRangeName);
    return rest;
}

} // namespace

// The calendar model: its rows, and the roles that read and write the
// range's settings through the camera's session.
class TestCalendarModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowsAreCountedFromOne();
    void identicalStartAndEndIsRefused();
    void removeRowsKeepsTheOthers();
    void unchangedStartIsNotWritten();
    void rolesReadAndWriteTheRangeSet_data();
    void rolesReadAndWriteTheRangeSet();
    void intercomValueOfWrongLengthIsRefused();
    void complementChangeRearmsTheOrdinaryRanges();
    void rangeIconsFollowTheRestOfTheWeek_data();
    void soundListIsTheCameras();
    void storedAddressesAreReadAfreshUnlessHeld();
    void rangeIconsFollowTheRestOfTheWeek();
    void textOptionIsCommittedWhenOffered();
    void textOptionMissingOrNotOfferedChangesNothing_data();
    void textOptionMissingOrNotOfferedChangesNothing();
    void doorStationRoles();
    void rangeWindowsStayWithTheirLens_data();
    void rangeWindowsStayWithTheirLens();

private:
    // Filled once in initTestCase() and used by all tests, since Qt Test runs them on one object.
    // The models get a pointer to the map, so it has to outlive them, and a change made to a
    // session is seen by later tests.
    TqCalendarModel::SessionMap m_sessions;
};

void TestCalendarModel::initTestCase()
{
    // The reset comes first so that the sessions are read from the simulation's starting state.
    orvanetest::resetSimulation();
    m_sessions.insert(kGarden, orvanetest::readConfigSession(kGarden));
    m_sessions.insert(kSideDoor, orvanetest::readConfigSession(kSideDoor));
    // The tests that write video motion settings for this camera rely on it, so a missing
    // capability fails here and not in a confusing place later.
    QVERIFY(m_sessions.value(kGarden)->supports(ControlModeProperties::kVideoMotion));
}

void TestCalendarModel::rowsAreCountedFromOne()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    // The spies are created before the first addItem(), because a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy updated(&model, &TqCalendarModel::modelDataUpdated);
    QVERIFY(model.addItem(range(1, 8, 1, 10)));
    QVERIFY(model.addItem(range(2, 8, 2, 10)));
    QCOMPARE(inserted.count(), 2);
    // Argument 1 of rowsInserted is the first new row. The first range is row 1, not 0 as in an
    // ordinary Qt model.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(updated.count(), 2);

    // Row 0 lies before the first range and row 3 after the last of two; data() answers both with
    // an invalid QVariant.
    QVERIFY(!model.data(model.index(0, 1), TqCalendarModel::eRoleStart).isValid());
    QVERIFY(!model.data(model.index(3, 1), TqCalendarModel::eRoleStart).isValid());
    QCOMPARE(model.data(model.index(2, 1), TqCalendarModel::eRoleStart).value<TqCalendarTime>(),
             weekly(2, QTime(8, 0)));
    QCOMPARE(model.flags(model.index(2, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    orvanetest::LogCapture log(1);
    // The logged message names row 3, so index() hands out an index for a row that does not exist,
    // and the methods that receive it have to check the row themselves.
    QCOMPARE(model.flags(model.index(3, 1)), Qt::NoItemFlags);
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::flags() -> ERROR accessing row 3")));
}

void TestCalendarModel::identicalStartAndEndIsRefused()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    orvanetest::LogCapture log(1);
    // A range from Wednesday 09:00 to Wednesday 09:00 has no length. It is refused and logged, and
    // no row is left behind.
    QVERIFY(!model.addItem(range(3, 9, 3, 9)));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::addItem() -> did not add item with identical start ")));
}

void TestCalendarModel::removeRowsKeepsTheOthers()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    for (int day = 1; day <= 4; ++day)
        model.addItem(range(day, 8, day, 10));
    // The arguments are the first row and the number of rows, so rows 2 and 3 go. The range of day
    // 4 moves up from row 4 to row 2.
    QVERIFY(model.removeRows(2, 2));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.config(1)->start().weekday, quint16(1));
    QCOMPARE(model.config(2)->start().weekday, quint16(4));
    // Only two rows are left, so row 3 is refused. Row numbers kept from before a removal are no
    // longer valid.
    QVERIFY(!model.removeItem(model.index(3, 1)));
    QVERIFY(model.removeItem(model.index(2, 1)));
    QCOMPARE(model.rowCount(), 1);
}

void TestCalendarModel::unchangedStartIsNotWritten()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    model.addItem(range(1, 8, 1, 10));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex row = model.index(1, 1);
    // Writing the value a range already has returns false without dataChanged, so false from
    // setData() does not have to mean an error.
    QVERIFY(!model.setData(row, QVariant::fromValue(weekly(1, QTime(8, 0))), TqCalendarModel::eRoleStart));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(row, QVariant::fromValue(weekly(1, QTime(7, 0))), TqCalendarModel::eRoleStart));
    QCOMPARE(changed.count(), 1);
    // updateItem() treats an identical config the same way; a different one replaces the range's
    // times, as the last comparison shows.
    QVERIFY(!model.updateItem(row, *model.config(1)));
    QVERIFY(model.updateItem(row, range(5, 1, 5, 2)));
    QCOMPARE(model.config(1)->start(), weekly(5, QTime(1, 0)));
}

void TestCalendarModel::rolesReadAndWriteTheRangeSet_data()
{
    QTest::addColumn<bool>("rest");
    QTest::addColumn<int>("role");
    // The value of before is what a new range reports, written is passed to setData(), and after
    // is what the role returns then. Where after equals before, the write is expected to be
    // refused.
    QTest::addColumn<QVariantList>("before");
    QTest::addColumn<QVariantList>("written");
    QTest::addColumn<QVariantList>("after");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<QString>("value");

    // A row with this id skips the comparison with the camera's session, and an empty value skips
    // the one with the range's set.
    const quint32 none = 0;
    QTest::newRow("recording continuous") << false << 37 << QVariantList{ 68 } << QVariantList{ 71 }
                                          << QVariantList{ 71 } << ControlModeProperties::kRecordingSwitch << "";
    QTest::newRow("rest of the week records off") << true << 37 << QVariantList{ 69 } << QVariantList{ 76 }
                                                  << QVariantList{ 76 } << none << "";
    QTest::newRow("video motion preset") << false << 38 << QVariantList{ 83 } << QVariantList{ 87 }
                                         << QVariantList{ 87 } << ControlModeProperties::kVideoMotion << "preset1";
    QTest::newRow("noise high") << false << 42 << QVariantList{ 105 } << QVariantList{ 109 } << QVariantList{ 109 }
                                << ControlModeProperties::kNoise << "high";
    QTest::newRow("signal input opened") << false << 43 << QVariantList{ 111 } << QVariantList{ 114 }
                                         << QVariantList{ 114 } << ControlModeProperties::kSignalInput << "opened";
    QTest::newRow("temperature in the rest") << true << 44 << QVariantList{ 120 } << QVariantList{ 121 }
                                             << QVariantList{ 121 } << ControlModeProperties::kTemperature << "above";
    QTest::newRow("illumination dark") << false << 45 << QVariantList{ 125 } << QVariantList{ 127 }
                                       << QVariantList{ 127 } << ControlModeProperties::kIllumination << "dark";
    // This camera lacks the sensor, so the write is refused and the role keeps returning 99.
    QTest::newRow("no passive infrared on the camera")
        << false << 41 << QVariantList{ 99 } << QVariantList{ 101 } << QVariantList{ 99 } << none << "";
}

void TestCalendarModel::rolesReadAndWriteTheRangeSet()
{
    QFETCH(bool, rest);
    QFETCH(int, role);
    QFETCH(QVariantList, before);
    QFETCH(QVariantList, written);
    QFETCH(QVariantList, after);
    QFETCH(quint32, property);
    QFETCH(QString, value);

    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    model.addItem(rest ? complement() : range(2, 8, 2, 10));
    const QModelIndex row = model.index(1, 1);
    QCOMPARE(model.data(row, role).toList(), before);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A write counts as accepted only when it changes something and is read back as written. For
    // 99, 101, 99 this is false, so setData() must return false and dataChanged must stay silent.
    const bool supported = written != before && after == written;
    QCOMPARE(model.setData(row, written, role), supported);
    QCOMPARE(changed.count(), supported ? 1 : 0);
    QCOMPARE(model.data(row, role).toList(), after);

    // This is a reference into the model and not a copy, so it also shows what the later setData()
    // calls change.
    const ConfigSet& set = model.config(1)->configSet;
    if (!value.isEmpty())
        QCOMPARE(set.property<StringOptionsProperty>(property, 0)->value().getSelectedValue(), value);
    // The camera's own settings are not touched by the plan.
    if (property)
        QVERIFY(m_sessions.value(kGarden)->property<StringOptionsProperty>(property, 0)->value().getSelectedValue()
                != value || value.isEmpty());
    if (role == 37) {
        const QColor colour = model.data(row, Qt::BackgroundRole).value<QColor>();
        // The background follows the value just written: 71 is at most 74 and gives the red, 76
        // gives the yellow.
        QCOMPARE(colour, written.first().toInt() <= 74 ? QColor(255, 50, 50, 225) : QColor(255, 255, 0, 225));
        // Back to the rest of the week.
        if (!rest) {
            // Going back to 68 removes the recording switch from the range's set instead of
            // storing a value for it, and the background turns to the pale grey.
            QVERIFY(model.setData(row, QVariantList{ 68 }, role));
            QCOMPARE(model.data(row, Qt::BackgroundRole).value<QColor>(), QColor(235, 235, 235, 85));
            QVERIFY(!set.supports(ControlModeProperties::kRecordingSwitch));
        }
    }
}

void TestCalendarModel::intercomValueOfWrongLengthIsRefused()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kSideDoor);
    model.addItem(range(2, 8, 2, 10));
    orvanetest::LogCapture log(1);
    // Three entries are not a length this role accepts. The whole list is refused, and the role
    // still returns 140 afterwards.
    QVERIFY(!model.setData(model.index(1, 1), QVariantList{ 141, true, 1 }, 46));
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::setData() -> unsupported data format!")));
    QCOMPARE(model.data(model.index(1, 1), 46).toList(), QVariantList{ 140 });
    // The value has to be a list even for a single entry; a bare int is turned down before any
    // setting is touched.
    QVERIFY(!model.setData(model.index(1, 1), 5, 41));
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::setData() -> unsupported type!")));
    QVERIFY(!model.setData(model.index(2, 1), QVariantList{ 101 }, 41));
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::setData() -> ERROR accessing row 2")));
}

void TestCalendarModel::complementChangeRearmsTheOrdinaryRanges()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kSideDoor);
    model.addItem(complement());
    model.addItem(range(2, 8, 2, 10));
    // The id of the first event mask property. The range's set contains it once the range is armed
    // by an event of its own.
    const quint32 mask = SessionConfigurator::k_eventMaskProperties.first().first;
    // Neither the rest of the week nor the range has an event switched on yet, so the range starts
    // unarmed.
    QVERIFY(!model.data(model.index(2, 1), TqCalendarModel::eRoleEventTrigger).toBool());

    // The ordinary range's own passive infrared arms it.
    QVERIFY(model.setData(model.index(2, 1), QVariantList{ 101 }, 41));
    QVERIFY(model.data(model.index(2, 1), TqCalendarModel::eRoleEventTrigger).toBool());
    QVERIFY(model.config(2)->configSet.supports(mask));
    QVERIFY(model.setData(model.index(2, 1), QVariantList{ 99 }, 41));
    // With its own setting taken back, the range has nothing left that arms it, so the state has
    // to be worked out again on each change and must not stick.
    QVERIFY(!model.data(model.index(2, 1), TqCalendarModel::eRoleEventTrigger).toBool());

    // A noise event of the rest of the week reaches the inheriting range.
    QVERIFY(model.setData(model.index(1, 1), QVariantList{ 107 }, 42));
    // Row 2 was not written this time. A change to the complement has to be carried over to the
    // ordinary ranges, or they would keep showing the old armed state.
    QVERIFY(model.data(model.index(2, 1), TqCalendarModel::eRoleEventTrigger).toBool());
    // The second argument is a mode to try out and is not stored in the range first: 105 yields no
    // start events, while 108 yields a list that begins with 108 itself.
    QCOMPARE(model.startEvents(model.index(2, 1), 105), QList<EControlMode>());
    const QList<EControlMode> own = model.startEvents(model.index(2, 1), 108);
    QVERIFY(!own.isEmpty());
    QCOMPARE(own.first(), 108);
    QVERIFY(own.contains(100)); // the rest of the week's passive infrared, inherited
}

void TestCalendarModel::rangeIconsFollowTheRestOfTheWeek_data()
{
    QTest::addColumn<int>("restPIR");
    QTest::addColumn<int>("rangePIR");
    QTest::addColumn<int>("rangeMicrophone");
    QTest::addColumn<QStringList>("restIcons");
    QTest::addColumn<QStringList>("rangeIcons");
    const QString pir = QStringLiteral(":/planner/ico_planPIR.png");
    const QString microphone = QStringLiteral(":/planner/ico_planMicrophone.png");
    // The value 99 leaves the choice to the rest of the week, so its 101 gives both rows the same
    // picture.
    QTest::newRow("inherited") << 101 << 99 << 105 << QStringList{ pir } << QStringList{ pir };
    // Here the range's own 100 wins over the 101 of the rest, so the picture disappears from the
    // range alone.
    QTest::newRow("switched off in the range") << 101 << 100 << 105 << QStringList{ pir } << QStringList();
    // The expected pictures are listed in alphabetical order, because the test sorts the actual
    // ones before comparing.
    QTest::newRow("the range's own") << 100 << 101 << 107 << QStringList() << QStringList{ microphone, pir };
}

// A range shows the pictures of the families it switches on, and of those
// it keeps as in the rest of the week when the rest switches them on.
void TestCalendarModel::rangeIconsFollowTheRestOfTheWeek()
{
    QFETCH(int, restPIR);
    QFETCH(int, rangePIR);
    QFETCH(int, rangeMicrophone);
    QFETCH(QStringList, restIcons);
    QFETCH(QStringList, rangeIcons);
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kSideDoor);
    model.addItem(complement());
    model.addItem(range(2, 8, 2, 10));
    QVERIFY(model.setData(model.index(1, 1), QVariantList{ restPIR }, TqCalendarModel::eRolePIR));
    QVERIFY(model.setData(model.index(2, 1), QVariantList{ rangePIR }, TqCalendarModel::eRolePIR));
    QVERIFY(model.setData(model.index(2, 1), QVariantList{ rangeMicrophone }, TqCalendarModel::eRoleMicrophone));
    // A QSet has no fixed order, so the icons are sorted to make the comparison with a list
    // repeatable.
    const auto sorted = [](const QSet<QString>& icons) {
        QStringList list = icons.values();
        list.sort();
        return list;
    };
    QCOMPARE(sorted(model.getIconList(model.index(1, 1))), restIcons);
    QCOMPARE(sorted(model.getIconList(model.index(2, 1))), rangeIcons);
    // Every picture is there to be drawn.
    for (const QString& path : rangeIcons + restIcons)
        QVERIFY2(!QIcon(path).pixmap(15, 15).isNull(), qPrintable(path));
}

// The sounds a range can play are those the camera names.
void TestCalendarModel::soundListIsTheCameras()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kSideDoor);
    model.addItem(range(2, 8, 2, 10));
    // The extra parentheses around the expected list keep its commas from being read as separators
    // between the macro's arguments.
    QCOMPARE(model.data(model.index(1, 1), TqCalendarModel::eRoleSoundList).toStringList(),
             (QStringList{ "Alarm", "Bell", "Chime", "Siren" }));
}

// A plan being loaded reads the stored addresses once; otherwise every
// question reads what the settings hold now.
void TestCalendarModel::storedAddressesAreReadAfreshUnlessHeld()
{
    const auto storeAddresses = [](const QStringList& addresses) {
        ApplSettings settings;
        StringListChooser::setStringList(settings, QLatin1String(kEmailAddresses), addresses);
    };
    storeAddresses({ QStringLiteral("a@example.org") });
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    model.addItem(range(2, 8, 2, 10));
    const QModelIndex row = model.index(1, 1);
    // The lambda asks the model anew on each call, so the comparisons below see whether it answers
    // from the settings or from a held list.
    const auto addresses = [&model, &row] {
        return model.data(row, TqCalendarModel::eRoleEmailAddresses).toStringList();
    };
    QCOMPARE(addresses(), QStringList{ QStringLiteral("a@example.org") });
    storeAddresses({ QStringLiteral("b@example.org") });
    // No signal or reload happens between storing and asking, so the model must not keep the first
    // answer.
    QCOMPARE(addresses(), QStringList{ QStringLiteral("b@example.org") });

    model.holdStoredLists(true);
    // This question comes before the next store, so the held list is b whether the model reads it
    // when the hold begins or at the first question.
    QCOMPARE(addresses(), QStringList{ QStringLiteral("b@example.org") });
    storeAddresses({ QStringLiteral("c@example.org") });
    QCOMPARE(addresses(), QStringList{ QStringLiteral("b@example.org") });
    model.holdStoredLists(false);
    // Ending the hold drops the held list, and the address stored in the meantime shows up at
    // once.
    QCOMPARE(addresses(), QStringList{ QStringLiteral("c@example.org") });
    // The settings outlive this test, so the addresses are emptied again for those that follow.
    storeAddresses({});
}

void TestCalendarModel::textOptionIsCommittedWhenOffered()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    model.addItem(range(2, 8, 2, 10));
    const QModelIndex row = model.index(1, 1);
    QCOMPARE(model.data(row, TqCalendarModel::eRoleTextOption).toList(), QVariantList{ QStringLiteral("highlight") });
    // Cleared so that the commit counted below can only come from the write that follows.
    sim::SimJournal::instance().clear();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(row, QVariantList{ QStringLiteral("passive") }, TqCalendarModel::eRoleTextOption));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(row, TqCalendarModel::eRoleTextOption).toList(), QVariantList{ QStringLiteral("passive") });
    // The commit may reach the journal after setData() has returned, so QTRY_COMPARE keeps running
    // the event loop until the entry is there or the time runs out.
    QTRY_COMPARE(sim::SimJournal::instance().entries(QStringLiteral("commit"), kGarden).size(), 1);
    QVERIFY(sim::SimJournal::instance().details(QStringLiteral("commit"), kGarden).first().contains("2"));
    // The option belongs to the camera and not to this model's range, so it is set back for the
    // tests that follow.
    model.setData(row, QVariantList{ QStringLiteral("highlight") }, TqCalendarModel::eRoleTextOption);
}

void TestCalendarModel::textOptionMissingOrNotOfferedChangesNothing_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("text");
    // The simulated cameras offer no "off" for it.
    QTest::newRow("empty text means off") << QString(kGarden) << QString();
    QTest::newRow("not offered") << QString(kGarden) << QStringLiteral("flashing");
    // The session map has no entry for this name. A range can still be added, but there is no
    // camera to write the option to.
    QTest::newRow("no session") << QStringLiteral("cam-unknown") << QStringLiteral("passive");
}

void TestCalendarModel::textOptionMissingOrNotOfferedChangesNothing()
{
    QFETCH(QString, camera);
    QFETCH(QString, text);

    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(camera);
    model.addItem(range(2, 8, 2, 10));
    const QModelIndex row = model.index(1, 1);
    // The value is taken from the model and not written into the table, because what the role
    // returns without a session differs from what a camera reports.
    const QVariant before = model.data(row, TqCalendarModel::eRoleTextOption);
    sim::SimJournal::instance().clear();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(row, QVariantList{ text }, TqCalendarModel::eRoleTextOption));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(row, TqCalendarModel::eRoleTextOption), before);
    // Gives a late commit time to arrive; without the wait, the journal could be empty just
    // because it was checked too early.
    orvanetest::settle();
    QVERIFY(sim::SimJournal::instance().entries(QStringLiteral("commit")).isEmpty());
}

void TestCalendarModel::doorStationRoles()
{
    TqCalendarModel camera(&m_sessions, nullptr);
    camera.switchNode(kGarden);
    camera.addItem(range(2, 8, 2, 10));
    // Roles 43 and 47 divide the two cameras: the garden camera answers 43 and has nothing for 47,
    // and the side door the other way round.
    QVERIFY(!camera.data(camera.index(1, 1), 47).isValid());
    QCOMPARE(camera.data(camera.index(1, 1), 43).toList(), QVariantList{ 111 });
    // Without door-station events the range always counts as armed.
    QVERIFY(camera.data(camera.index(1, 1), TqCalendarModel::eRoleEventTrigger).toBool());

    TqCalendarModel door(&m_sessions, nullptr);
    door.switchNode(kSideDoor);
    door.addItem(range(2, 8, 2, 10));
    // toList() also turns an invalid QVariant into an empty list, so this comparison does not tell
    // the two apart.
    QCOMPARE(door.data(door.index(1, 1), 43).toList(), QVariantList());
    QVERIFY(door.data(door.index(1, 1), 47).toList().contains(141));
}

void TestCalendarModel::rangeWindowsStayWithTheirLens_data()
{
    QTest::addColumn<int>("lens");
    QTest::newRow("right lens") << 0;
    QTest::newRow("left lens") << 1;
}

// A two-lens camera's range keeps one window list per lens: windows drawn
// on either lens stay that lens's, and the other lens keeps its empty list.
void TestCalendarModel::rangeWindowsStayWithTheirLens()
{
    QFETCH(int, lens);
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kSideDoor);
    model.addItem(range(2, 8, 2, 10));
    const QModelIndex row = model.index(1, 1);
    const VideoMotionWindowList drawn{ VideoMotionWindow(100, 120, 600, 480) };
    // The position in the list is the lens: 0 is the right one and 1 the left. Both entries have
    // to be present, even when one holds no windows.
    QVariantList lists{ QVariant::fromValue(VideoMotionWindowList()), QVariant::fromValue(VideoMotionWindowList()) };
    lists[lens] = QVariant::fromValue(drawn);
    // The two lists are joined on as separate entries, so setData() receives four: one mode for
    // each lens, followed by one window list for each lens.
    QVERIFY(model.setData(row, QVariantList{ 85, 85 } + lists, TqCalendarModel::eRoleVideoMotion));

    // This role returns the window lists alone, without the modes, so the lens number can be used
    // directly as the index.
    const QVariantList read = model.data(row, TqCalendarModel::eRoleVideoMotionWindows).toList();
    QCOMPARE(read.size(), 2);
    QVERIFY(read.at(lens).value<VideoMotionWindowList>() == drawn);
    // With two lenses, 1 - lens is the other one: 1 for lens 0 and 0 for lens 1. Its list must
    // stay empty.
    QVERIFY(read.at(1 - lens).value<VideoMotionWindowList>().isEmpty());
}

ORVANE_TEST_MAIN(TestCalendarModel)

#include "tst_calendarmodel.moc"
