/*
 * Tests the door bell rules widget through its real child controls, in two modes: plain rules per
 * bell, and named profiles per addressee of a concierge station. Builders make rules, profiles and
 * stations, lookup helpers read rows and colours from the layouts, and results are taken from the
 * widget's read-back calls. Dialogs are answered by a ModalAnswerer that is told its answer before
 * the entry that opens the dialog is chosen. Later tests run against the simulated camera, where
 * the answer to a search arrives through the event loop or is held back by the dispatcher.
 */
#include "support/DoorStationSessions.h"
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/DoorStationProperties.h"
#include "devicedriverkit/NodeDevice.h"
#include "deviceproperties/Properties.h"
#include "doorstation/TqBellRuleWidget.h"
#include "doorstation/TqBellWidget.h"
#include "doorstation/TqBellsWidget.h"
#include "doorstation/TqDoorBellWidget.h"
#include "guiwidgets/DisclosureButton.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

using namespace tq;
using orvanetest::ModalAnswerer;

namespace {

const char* const kSide = orvanetest::demo::kSideDoor;
const char* const kEntrance = orvanetest::demo::kEntrance;
// Expected row backgrounds. The first row is white, and the colour changes after a row whose
// chaining is "after".
const QColor kWhite(255, 255, 255);
const QColor kBlue(237, 243, 254);

typedef TqDoorBellWidget::BellRules BellRules;
typedef TqDoorBellWidget::BellProfiles BellProfiles;

SRemoteStation station(const QString& name, const char* type, const QString& address,
                       const QString& account = QString())
{
    // The id of -1 stands until a ring device with the same address brings its own, as
    // ringDeviceKeepsNameTakesId checks.
    return SRemoteStation(-1, name, QLatin1String(type), address, account, QString());
}

const SRemoteStation kDesk = station("Reception desk", kStationTypeSipAudio, "desk@sip.example.com");
const SRemoteStation kProgram = station("Orvane", kStationTypeIpNotify, "192.168.0.10");
const SRemoteStation kHall = station("Hall phone", kStationTypeIpPhone, "192.168.0.60");

// Defaults to an enabled rule, called simultaneously, with a delay of 30. Chaining comes as an int
// so that data rows can hold it, including values the selector has no entry of their own for.
SBellRule rule(const SRemoteStation& called, int chaining = eChainingSimultaneous, long delay = 30)
{
    SBellRule result;
    result.enabled = true;
    result.chaining = EChainingType(chaining);
    result.delay = delay;
    result.station = called;
    return result;
}

SBellProfile profile(const QString& name, const QList<SBellRule>& rules)
{
    SBellProfile result(name);
    result.rules = rules;
    return result;
}

// activeProfile is a position in the list and not an id: with Day and Night, 1 means Night.
SBellProfiles profiles(const QList<SBellProfile>& list, long active = 0)
{
    SBellProfiles result;
    result.profiles = list;
    result.activeProfile = active;
    return result;
}

SBellAddressee addressee(const QString& name, quint16 module = 0)
{
    SBellAddressee result;
    result.name = name;
    result.module = module;
    return result;
}

// --- What the user sees

QList<TqBellWidget*> bells(const TqDoorBellWidget& widget)
{
    QList<TqBellWidget*> found;
    // Walks the layout instead of searching child objects, which gives the bells in display order.
    // Items that are no bell, such as a spacer without a widget, cast to null and are skipped.
    const QLayout* layout = widget.findChild<TqBellsWidget*>()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* bell = qobject_cast<TqBellWidget*>(layout->itemAt(i)->widget()))
            found.append(bell);
    }
    return found;
}

QList<TqBellRuleWidget*> rows(const TqBellWidget* bell)
{
    QList<TqBellRuleWidget*> found;
    for (int i = 0; i < bell->layout()->count(); ++i) {
        if (auto* row = qobject_cast<TqBellRuleWidget*>(bell->layout()->itemAt(i)->widget()))
            found.append(row);
    }
    return found;
}

template <typename T>
T* part(const QWidget* parent, const char* name)
{
    return orvanetest::child<T>(parent, name);
}

bool shown(const QWidget* parent, const char* name)
{
    // isVisible() is false as long as the window itself is not shown, and the tests rarely show
    // it. isVisibleTo() asks whether the control would appear if its window did, which is what the
    // tests mean.
    const QWidget* widget = part<QWidget>(parent, name);
    return widget->isVisibleTo(widget->window());
}

QColor rowColor(const TqBellRuleWidget* row)
{
    return part<QWidget>(row, "ruleRow")->palette().color(QPalette::Window);
}

QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Chooses the entry as the user does in the open list.
void choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    // A failed check leaves just this helper: the test is marked as failed but its next lines
    // still run.
    QVERIFY2(index >= 0, qPrintable(text));
    // Setting the index does not emit activated(), which Qt reserves for a user's choice, so it is
    // emitted by hand. The index is set first so that a handler reading the combo finds the new
    // entry.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void chooseStation(TqBellRuleWidget* row, const QString& text)
{
    choose(part<QComboBox>(row, "stationComboBox"), text);
}

// The widget deletes the bells it replaced once control returns.
void flushDeleted()
{
    // Objects given to deleteLater() stay until the event loop comes round; this sends just the
    // pending deletions, for whichever object, without running timers or other events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A plain door station's widget.
std::unique_ptr<TqDoorBellWidget> rulesWidget(const BellRules& rules, long extraBells,
                                              const SRemoteStations& stations = {})
{
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    // The stations are handed over before the rules, so they lead the list and the stations found
    // in the rules join behind them.
    widget->setRemoteStations(stations);
    // extraBells counts the bells besides bell 0, so 2 gives three bells.
    widget->setupNode(kSide, rules, SBellConfig(false, extraBells), {}, {}, false);
    return widget;
}

// A concierge door station's widget: Reception (1) and Apartment 2 (2).
std::unique_ptr<TqDoorBellWidget> profileWidget(const BellProfiles& bellProfiles,
                                                const QMap<long, SRingDev>& ringDevices = {})
{
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    const QMap<long, SBellAddressee> addressees = { { 1L, addressee("Reception") },
                                                    { 2L, addressee("Apartment 2", 1) } };
    widget->setupNode(kEntrance, { "Welcome", "Please leave a message" }, addressees, bellProfiles, ringDevices,
                      SBellConfig(false, 1), {}, {}, {}, false);
    return widget;
}

BellProfiles dayAndNight()
{
    // Addressee 1 alone has profiles, and the active one defaults to 0, so a new widget opens on
    // Reception with Day shown. A test that needs a bell without profiles can switch to Apartment
    // 2.
    return { { 1L, profiles({ profile("Day", { rule(kDesk, eChainingAfter, 20), rule(kProgram) }),
                              profile("Night", { rule(kProgram) }) }) } };
}

void setRulesExpanded(const QVariant& value)
{
    ApplSettings settings;
    settings.beginGroup(kGroupOptions);
    settings.beginGroup(kGroupBells);
    settings.setValue(kRulesExpanded, value);
}

} // namespace

class TestDoorBellWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Set-up and the bell count
    void plainSetupShowsTitledBells();
    void bellCountRestoresEditedRules();
    void lowerBellCountKeepsRulesInReadBack();
    void conciergeSetupWithoutProfiles();
    void rulesExpandedKeptInProfileMode();

    // Rows
    void tenRowsAtMost();
    void onlyRowIsClearedAndRefilled();
    void rowColours_data();
    void rowColours();
    void otherChainingShownAsAfter_data();
    void otherChainingShownAsAfter();
    void rulesModeSharesFirstRowChaining();
    void rulesModeKeepsTimingNobodyEdited_data();
    void rulesModeKeepsTimingNobodyEdited();
    void rowWithoutStationShowsItsChaining_data();
    void rowWithoutStationShowsItsChaining();
    void conciergeLastRowShowsDuration();
    void ruleButtonsKeepTheirWidth();
    void uncheckedBellIsDisabled();
    void mailBoxReadBack();

    // Profiles
    void deleteSecondOfThreeProfiles();
    void addProfileToBellWithoutProfiles();
    void noAddProfileAtTen();
    void renameBellAndProfile();
    void namesKeptAsTyped();
    void switchingKeepsEditsOfBothProfiles();

    // Stations
    void addedStationGoesToTheFront_data();
    void addedStationGoesToTheFront();
    void deletingStationUsedByTwoRows();
    void stationCheck_data();
    void stationCheck();
    void ringDeviceKeepsNameTakesId();
    void lostCameraHasNoRingDevices();
    void noSipSecretInTheLog();

    // Automatic configuration and re-reading the camera
    void automaticConfigurationAddsRingDevices();
    void automaticConfigurationFailure();
    void cameraNotConfigurable();
    void setTenAnswerWhileSetThirtySixPending();

private:
    ModalAnswerer* m_answerer = nullptr;
};

void TestDoorBellWidget::init()
{
    orvanetest::resetSimulation();
    // Cleared so that a stored setting, such as the folded rules area, does not reach the next
    // test.
    ApplSettings().clear();
    m_answerer = new ModalAnswerer;
}

void TestDoorBellWidget::cleanup()
{
    // Fails the test when a dialog came up that no answer was planned for, and the next check
    // fails it when a planned answer is still waiting.
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    delete m_answerer;
    m_answerer = nullptr;
    // Delivers deletions the test left open, so they do not happen in the middle of the next one.
    flushDeleted();
}

// ------------------------------------------------------------------ set-up

void TestDoorBellWidget::plainSetupShowsTitledBells()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall), rule(kProgram) } } }, 2);
    // The header is shown for a concierge station with profiles per addressee; plain rules mode
    // hides it.
    QVERIFY(!shown(widget.get(), "bellHeader"));
    const QList<TqBellWidget*> shownBells = bells(*widget);
    QCOMPARE(shownBells.size(), 3);
    const QStringList titles = { "<b>Camera Doorbell:</b>", "<b>Doorbell 1:</b>", "<b>Doorbell 2:</b>" };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(part<QLabel>(shownBells.at(i), "bellTitleLabel")->text(), titles.at(i));
        QVERIFY(shown(shownBells.at(i), "bellTitleLabel"));
    }
    QCOMPARE(rows(shownBells.at(0)).size(), 2);
    // A bell without rules: one empty row, no station selector.
    const QList<TqBellRuleWidget*> empty = rows(shownBells.at(2));
    QCOMPARE(empty.size(), 1);
    QVERIFY(!shown(empty.first(), "stationComboBox"));
    QVERIFY(!empty.first()->hasStation());
    // The rules' stations joined the list.
    QCOMPARE(widget->remoteStations(), SRemoteStations({ kHall, kProgram }));
}

// Edits made on bells that then disappear must come back with them. Going from 3 extra bells to 1
// removes bells 2 and 3, both edited before, so the widget has to keep their state when it drops
// the bell widgets.
void TestDoorBellWidget::bellCountRestoresEditedRules()
{
    const auto widget = rulesWidget({ { 2L, { rule(kHall), rule(kProgram) } }, { 3L, { rule(kDesk) } } }, 3);
    // Created after the set-up, so signals sent while the widget was filled are not counted.
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    TqBellRuleWidget* first = rows(bells(*widget).at(2)).first();
    choose(part<QComboBox>(first, "chainingComboBox"), "after");
    part<QSpinBox>(first, "delaySpinBox")->setValue(40);
    part<QCheckBox>(bells(*widget).at(3), "bellActiveCheckBox")->setChecked(false);

    widget->numBellsChanged(1);
    QCOMPARE(bells(*widget).size(), 2);
    widget->numBellsChanged(3);
    QCOMPARE(bells(*widget).size(), 4);
    QVERIFY(changed.count() >= 2);

    TqBellRuleWidget* restored = rows(bells(*widget).at(2)).first();
    QCOMPARE(part<QComboBox>(restored, "chainingComboBox")->currentText(), QString("after"));
    QCOMPARE(part<QSpinBox>(restored, "delaySpinBox")->value(), 40);
    QVERIFY(!part<QCheckBox>(bells(*widget).at(3), "bellActiveCheckBox")->isChecked());
    const BellRules rules = widget->getBellsRules();
    // The second rule started as simultaneous with 30. It reads back as after with 40 because in
    // rules mode an edit of the first row's timing applies to the whole bell.
    QCOMPARE(rules.value(2), QList<SBellRule>({ rule(kHall, eChainingAfter, 40), rule(kProgram, eChainingAfter, 40) }));
    QCOMPARE(rules.value(3).size(), 1);
    QVERIFY(!rules.value(3).first().enabled);
}

void TestDoorBellWidget::lowerBellCountKeepsRulesInReadBack()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall) } }, { 2L, { rule(kProgram) } } }, 2);
    widget->numBellsChanged(0);
    QCOMPARE(bells(*widget).size(), 1);
    const BellRules rules = widget->getBellsRules();
    // The read-back has keys 0 to 2 although one bell is left on screen: bell 2 keeps its rule and
    // bell 1, which had none, gets an empty list.
    QCOMPARE(rules.keys(), QList<long>({ 0, 1, 2 }));
    QCOMPARE(rules.value(0), QList<SBellRule>({ rule(kHall) }));
    QVERIFY(rules.value(1).isEmpty());
    QCOMPARE(rules.value(2), QList<SBellRule>({ rule(kProgram) }));
}

void TestDoorBellWidget::conciergeSetupWithoutProfiles()
{
    const auto widget = profileWidget({});
    QVERIFY(shown(widget.get(), "bellHeader"));
    QVERIFY(bells(*widget).isEmpty());
    QComboBox* profileCombo = part<QComboBox>(widget.get(), "profileComboBox");
    // With no profile to act on, the entries for renaming and deleting a profile are missing and
    // adding is the only action.
    QCOMPARE(entries(profileCombo), QStringList({ "<No profile available>", "", "Add Bell Profile..." }));
    // Bell 0 is no addressee: the bell selector shows none, so either can be chosen.
    QCOMPARE(part<QComboBox>(widget.get(), "bellComboBox")->currentIndex(), -1);
    const BellProfiles read = widget->getBellsProfiles();
    // Nothing was chosen, so the result holds the current bell 0 without profiles and has no
    // entries for addressees 1 and 2.
    QCOMPARE(read.keys(), QList<long>({ 0 }));
    QVERIFY(read.value(0).profiles.isEmpty());
}

void TestDoorBellWidget::rulesExpandedKeptInProfileMode()
{
    {
        // The block destroys the first widget before the second is made, so the folded state has
        // to come from outside the widget, through the stored settings.
        const auto widget = profileWidget(dayAndNight());
        QVERIFY(shown(widget.get(), "rulesArea"));
        part<DisclosureButton>(widget.get(), "rulesDisclosureButton")->click();
        QVERIFY(!shown(widget.get(), "rulesArea"));
    }
    const auto again = profileWidget(dayAndNight());
    QVERIFY(!part<DisclosureButton>(again.get(), "rulesDisclosureButton")->isChecked());
    QVERIFY(!shown(again.get(), "rulesArea"));

    // Rules mode never reads it.
    setRulesExpanded(false);
    // The stored value says folded at this point; an open area therefore shows that the value was
    // not applied.
    const auto plain = rulesWidget({}, 0);
    QVERIFY(shown(plain.get(), "rulesArea"));
}

// ------------------------------------------------------------------ rows

void TestDoorBellWidget::tenRowsAtMost()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall) } } }, 0);
    TqBellWidget* bell = bells(*widget).first();
    // The bell starts with one row, so nine clicks reach ten. The last row is looked up anew for
    // each click, since the click before has added one.
    for (int i = 1; i < TqBellWidget::kMaxRows; ++i)
        part<QPushButton>(rows(bell).last(), "addRuleButton")->click();
    QCOMPARE(rows(bell).size(), 10);
    for (TqBellRuleWidget* row : rows(bell)) {
        QVERIFY(!shown(row, "addRuleButton"));
        QVERIFY(shown(row, "deleteRuleButton"));
    }
    // With nine rows left there is room again, and the add button must return on each of them.
    part<QPushButton>(rows(bell).at(4), "deleteRuleButton")->click();
    flushDeleted();
    QCOMPARE(rows(bell).size(), 9);
    for (TqBellRuleWidget* row : rows(bell))
        QVERIFY(shown(row, "addRuleButton"));
}

void TestDoorBellWidget::onlyRowIsClearedAndRefilled()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall) } } }, 0, { kProgram });
    TqBellRuleWidget* row = rows(bells(*widget).first()).first();
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    // Deleting the last remaining row does not remove the widget but empties it, so the pointer
    // taken above stays valid through the rest of the test.
    part<QPushButton>(row, "deleteRuleButton")->click();
    QCOMPARE(rows(bells(*widget).first()).size(), 1);
    QVERIFY(!row->hasStation());
    QVERIFY(!shown(row, "stationComboBox"));
    QVERIFY(changed.count() >= 1);

    // "+" on the empty row takes the list's first station.
    part<QPushButton>(row, "addRuleButton")->click();
    QCOMPARE(rows(bells(*widget).first()).size(), 1);
    // The list is kProgram, given at set-up, followed by kHall from the rule. Getting kProgram
    // shows that the row is refilled from the front of the list and not with its former station.
    QCOMPARE(row->rule().station, kProgram);
}

// A row keeps the colour of the row above unless that one's chaining is "after", which switches
// it. S, A, S, A gives white, white, blue, blue: row 1 follows an S, row 2 an A, row 3 an S.
// Toggling the first row to A gives white, blue, white, white. The last row's chaining has no row
// below it to affect.
void TestDoorBellWidget::rowColours_data()
{
    const int S = eChainingSimultaneous;
    const int A = eChainingAfter;
    QTest::addColumn<bool>("concierge");
    QTest::addColumn<QList<int>>("chainings");
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QList<QColor>>("firstToggled");
    // Each row by its own chaining, in both modes.
    QTest::newRow("profile mode") << true << QList<int>{ S, A, S, A } << QList<QColor>{ kWhite, kWhite, kBlue, kBlue }
                                  << QList<QColor>{ kWhite, kBlue, kWhite, kWhite };
    QTest::newRow("rules mode") << false << QList<int>{ S, A, S, A } << QList<QColor>{ kWhite, kWhite, kBlue, kBlue }
                                << QList<QColor>{ kWhite, kBlue, kWhite, kWhite };
    QTest::newRow("rules mode, first after") << false << QList<int>{ A, S, S, A }
                                             << QList<QColor>{ kWhite, kBlue, kBlue, kBlue }
                                             << QList<QColor>{ kWhite, kWhite, kWhite, kWhite };
}

void TestDoorBellWidget::rowColours()
{
    QFETCH(bool, concierge);
    QFETCH(QList<int>, chainings);
    QFETCH(QList<QColor>, colours);
    QFETCH(QList<QColor>, firstToggled);
    const QList<SRemoteStation> called = { kDesk, kProgram, kHall, kDesk };
    QList<SBellRule> rules;
    for (int i = 0; i < chainings.size(); ++i)
        rules.append(rule(called.at(i), chainings.at(i)));
    const auto widget = concierge ? profileWidget({ { 1L, profiles({ profile("Day", rules) }) } })
                                  : rulesWidget({ { 0L, rules } }, 0);
    const QList<TqBellRuleWidget*> shownRows = rows(bells(*widget).first());
    QCOMPARE(shownRows.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rowColor(shownRows.at(i)), colours.at(i));

    QComboBox* first = part<QComboBox>(shownRows.first(), "chainingComboBox");
    // Switches the first row to the other chaining. In rules mode the change counts for the whole
    // bell on read-back, yet the colours go on following each row's own value: A, A, A, A would
    // end in blue, but the last row is expected white.
    choose(first, first->currentIndex() == 0 ? "after" : "simultaneously");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rowColor(shownRows.at(i)), firstToggled.at(i));
}

void TestDoorBellWidget::otherChainingShownAsAfter_data()
{
    QTest::addColumn<int>("chaining");
    QTest::newRow("after busy (2)") << int(eChainingAfterBusy);
    QTest::newRow("after no answer (4)") << int(eChainingAfterNoAnswer);
}

void TestDoorBellWidget::otherChainingShownAsAfter()
{
    QFETCH(int, chaining);
    // The second rule is needed because the last row of a profile shows a duration in place of the
    // chaining selector. The delay of 25 differs from the default 30, so its survival is visible.
    const BellProfiles data = { { 1L, profiles({ profile("Day", { rule(kDesk, chaining, 25), rule(kHall) }) }) } };
    const auto widget = profileWidget(data);
    TqBellRuleWidget* row = rows(bells(*widget).first()).first();
    QCOMPARE(part<QComboBox>(row, "chainingComboBox")->currentText(), QString("after"));
    QVERIFY(shown(row, "delaySpinBox"));
    const SBellRule read = widget->getBellsProfiles().value(1).profiles.first().rules.first();
    // The selector shows both kinds as "after", so 2 and 4 both read back as eChainingAfter, even
    // without an edit.
    QCOMPARE(int(read.chaining), int(eChainingAfter));
    QCOMPARE(read.delay, 25L);
}

void TestDoorBellWidget::rulesModeSharesFirstRowChaining()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall, eChainingAfter, 20) } } }, 0, { kHall, kProgram });
    TqBellWidget* bell = bells(*widget).first();
    TqBellRuleWidget* first = rows(bell).first();
    // With a single row there is no next station to time against, so the selector is hidden;
    // adding a row brings it up.
    QVERIFY(!shown(first, "chainingComboBox"));
    part<QPushButton>(first, "addRuleButton")->click();
    TqBellRuleWidget* second = rows(bell).at(1);
    // Only the first row shows the bell's chaining.
    QVERIFY(shown(first, "chainingComboBox"));
    QVERIFY(shown(first, "delaySpinBox"));
    QVERIFY(!shown(second, "chainingComboBox"));
    QVERIFY(!shown(second, "delaySpinBox"));
    // The selector's entries are the stations' string forms, so the conversion gives the text to
    // look up.
    chooseStation(second, QString(kProgram));
    QCOMPARE(second->rule().chaining, eChainingSimultaneous);

    // The new row itself still says simultaneous; the read-back gives its rule the first row's
    // chaining and delay, after with 20.
    const QList<SBellRule> read = widget->getBellsRules().value(0);
    QCOMPARE(read, QList<SBellRule>({ rule(kHall, eChainingAfter, 20), rule(kProgram, eChainingAfter, 20) }));
}

// A camera's bell whose rules differ in chaining and delay (only the first
// row's are shown): read back unchanged while nobody changed the first
// row's; a change there is the bell's and reaches every rule.
void TestDoorBellWidget::rulesModeKeepsTimingNobodyEdited_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("read"); // station chaining/delay per rule
    // Chaining 3 is eChainingAfter and 1 is eChainingSimultaneous; the number behind the slash is
    // the delay. Changing the second row's station keeps its 1/30, whereas typing 25 in the first
    // row turns both rules into 3/25.
    QTest::newRow("nothing") << "" << "Hall phone 3/20, Orvane 1/30";
    QTest::newRow("the second row's station") << "station" << "Hall phone 3/20, Reception desk 1/30";
    QTest::newRow("the first row's delay") << "delay" << "Hall phone 3/25, Orvane 3/25";
}

void TestDoorBellWidget::rulesModeKeepsTimingNobodyEdited()
{
    QFETCH(QString, edit);
    QFETCH(QString, read);
    const auto widget =
        rulesWidget({ { 0L, { rule(kHall, eChainingAfter, 20), rule(kProgram) } } }, 0, { kHall, kProgram, kDesk });
    const QList<TqBellRuleWidget*> shownRows = rows(bells(*widget).first());
    if (edit == QLatin1String("station"))
        chooseStation(shownRows.at(1), QString(kDesk));
    if (edit == QLatin1String("delay")) {
        auto* delay = part<QSpinBox>(shownRows.first(), "delaySpinBox");
        delay->setFocus();
        // Selects the shown 20 first, so that the typed 25 replaces it instead of being added to
        // its digits.
        QTest::keyClick(delay, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(delay, QStringLiteral("25"));
    }
    QStringList rules;
    for (const SBellRule& each : widget->getBellsRules().value(0))
        rules << QStringLiteral("%1 %2/%3").arg(each.station.name).arg(int(each.chaining)).arg(each.delay);
    QCOMPARE(rules.join(QStringLiteral(", ")), read);
}

void TestDoorBellWidget::rowWithoutStationShowsItsChaining_data()
{
    QTest::addColumn<bool>("concierge");
    QTest::newRow("profile mode") << true;
    QTest::newRow("rules mode") << false;
}

void TestDoorBellWidget::rowWithoutStationShowsItsChaining()
{
    QFETCH(bool, concierge);
    // The first two rows call the Orvane station; the first row deletes it.
    const QList<SBellRule> rules = { rule(kProgram, eChainingAfter), rule(kProgram, eChainingAfter), rule(kDesk) };
    const auto widget = concierge ? profileWidget({ { 1L, profiles({ profile("Day", rules) }) } })
                                  : rulesWidget({ { 0L, rules } }, 0);
    // The choosing row goes away and the second row, which called the same station, stays without
    // one. Three rows thus become two, an empty one and the one for kDesk.
    chooseStation(rows(bells(*widget).first()).first(), "Delete Remote Station");
    flushDeleted();

    const QList<TqBellRuleWidget*> left = rows(bells(*widget).first());
    QCOMPARE(left.size(), 2);
    QVERIFY(!left.first()->hasStation());
    QVERIFY(!shown(left.first(), "stationComboBox"));
    // Still the first of two rows: it shows how the next station is called.
    QVERIFY(shown(left.first(), "andLabel"));
    QVERIFY(shown(left.first(), "chainingComboBox"));
    QCOMPARE(part<QComboBox>(left.first(), "chainingComboBox")->currentText(), QString("after"));
}

void TestDoorBellWidget::conciergeLastRowShowsDuration()
{
    const auto widget = profileWidget(dayAndNight());
    const QList<TqBellRuleWidget*> shownRows = rows(bells(*widget).first());
    // A rule in a profile can be timed against the next one, but the last has none, so its row
    // shows the delay as a duration in seconds.
    QVERIFY(shown(shownRows.first(), "chainingComboBox"));
    QVERIFY(!shown(shownRows.first(), "forLabel"));
    QVERIFY(!shown(shownRows.last(), "chainingComboBox"));
    QVERIFY(!shown(shownRows.last(), "andLabel"));
    QVERIFY(shown(shownRows.last(), "forLabel"));
    QVERIFY(shown(shownRows.last(), "delaySpinBox"));
    QVERIFY(shown(shownRows.last(), "secondsLabel"));
    // The hidden selector still holds the rule's chaining.
    QCOMPARE(shownRows.last()->rule(), rule(kProgram));
}

void TestDoorBellWidget::ruleButtonsKeepTheirWidth()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall) } } }, 0);
    // Far wider than the row needs, so there is spare room that the buttons must not take. The
    // widths are settled once the window is shown, hence the wait before measuring.
    widget->resize(1200, 400);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    TqBellRuleWidget* row = rows(bells(*widget).first()).first();
    for (const char* name : { "addRuleButton", "deleteRuleButton" }) {
        const QPushButton* button = part<QPushButton>(row, name);
        QCOMPARE(button->width(), button->sizeHint().width());
    }
}

void TestDoorBellWidget::uncheckedBellIsDisabled()
{
    const auto widget = rulesWidget({ { 0L, { rule(kHall), rule(kProgram) } } }, 0);
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    part<QCheckBox>(bells(*widget).first(), "bellActiveCheckBox")->click();
    // A real click must report exactly one change. The rules are not dropped by switching the bell
    // off; both come back with enabled false.
    QCOMPARE(changed.count(), 1);
    const QList<SBellRule> read = widget->getBellsRules().value(0);
    QCOMPARE(read.size(), 2);
    for (const SBellRule& each : read)
        QVERIFY(!each.enabled);
}

void TestDoorBellWidget::mailBoxReadBack()
{
    const auto widget = profileWidget(dayAndNight());
    TqBellWidget* bell = bells(*widget).first();
    QCheckBox* play = part<QCheckBox>(bell, "playMessageCheckBox");
    QVERIFY(!play->isChecked());
    // The message selector is disabled until playing is switched on, hence the order of the steps
    // below.
    QVERIFY(!part<QComboBox>(bell, "messageComboBox")->isEnabled());
    QVERIFY(!shown(bell, "messageLengthSpinBox"));
    play->click();
    choose(part<QComboBox>(bell, "messageComboBox"), "Please leave a message");
    part<QCheckBox>(bell, "recordMessageCheckBox")->click();
    const SBellMailBox box = widget->getBellsProfiles().value(1).profiles.first().mailBox;
    QVERIFY(box.play);
    QVERIFY(box.record);
    QCOMPARE(box.message, QString("Please leave a message"));
    QCOMPARE(box.length, 30L);
}

// ------------------------------------------------------------------ profiles

void TestDoorBellWidget::deleteSecondOfThreeProfiles()
{
    BellProfiles data = dayAndNight();
    // Three profiles are needed to see the positions move: after Night is deleted, Weekend goes
    // from 2 to 1.
    data[1].profiles.append(profile("Weekend", { rule(kHall) }));
    const auto widget = profileWidget(data);
    QComboBox* combo = part<QComboBox>(widget.get(), "profileComboBox");
    choose(combo, "Night");
    m_answerer->pressButton(QMessageBox::Ok, "Delete Bell Profile");
    choose(combo, "Delete Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    flushDeleted();

    // Deleting the shown profile makes the first one current, and its rows replace those of Night.
    QCOMPARE(combo->currentText(), QString("Day"));
    QCOMPARE(rows(bells(*widget).first()).first()->rule().station, kDesk);
    const QList<SBellProfile> left = widget->getBellsProfiles().value(1).profiles;
    QCOMPARE(left.size(), 2);
    QCOMPARE(left.at(1).name, QString("Weekend"));
    QCOMPARE(left.at(1).rules, QList<SBellRule>({ rule(kHall) }));
}

void TestDoorBellWidget::addProfileToBellWithoutProfiles()
{
    const auto widget = profileWidget(dayAndNight());
    // Apartment 2 has no profiles, so no bell is shown and the placeholder takes the first entry
    // until a profile is added.
    choose(part<QComboBox>(widget.get(), "bellComboBox"), "Apartment 2");
    QComboBox* combo = part<QComboBox>(widget.get(), "profileComboBox");
    QVERIFY(bells(*widget).isEmpty());
    QCOMPARE(combo->itemText(0), QString("<No profile available>"));

    m_answerer->typeText("Holiday", QMessageBox::Ok, "Add Bell Profile");
    choose(combo, "Add Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    QVERIFY(!entries(combo).contains("<No profile available>"));
    QCOMPARE(combo->currentText(), QString("Holiday"));
    QCOMPARE(bells(*widget).size(), 1);
    QCOMPARE(rows(bells(*widget).first()).size(), 1);
    QVERIFY(!rows(bells(*widget).first()).first()->hasStation());

    const SBellProfiles read = widget->getBellsProfiles().value(2);
    QCOMPARE(read.profiles.size(), 1);
    QCOMPARE(read.profiles.first().name, QString("Holiday"));
    QCOMPARE(read.activeProfile, 0L);
}

void TestDoorBellWidget::noAddProfileAtTen()
{
    QList<SBellProfile> ten;
    // Filled exactly to the limit. Deleting one leaves nine, and the entry for adding has to come
    // back without a new set-up.
    for (int i = 0; i < TqDoorBellWidget::kMaxProfiles; ++i)
        ten.append(profile(QString("P%1").arg(i), { rule(kHall) }));
    const auto widget = profileWidget({ { 1L, profiles(ten) } });
    QComboBox* combo = part<QComboBox>(widget.get(), "profileComboBox");
    QVERIFY(!entries(combo).contains("Add Bell Profile..."));

    m_answerer->pressButton(QMessageBox::Ok, "Delete Bell Profile");
    choose(combo, "Delete Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    QVERIFY(entries(combo).contains("Add Bell Profile..."));
}

void TestDoorBellWidget::renameBellAndProfile()
{
    const auto widget = profileWidget(dayAndNight());
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    QComboBox* bellCombo = part<QComboBox>(widget.get(), "bellComboBox");
    m_answerer->typeText("Front desk", QMessageBox::Ok, "Rename Bell");
    choose(bellCombo, "Rename Bell...");
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(bellCombo->currentText(), QString("Front desk"));
    // The new name has to reach the data read back and not just the selector's text; addressee 1
    // is the one the widget opened on.
    QCOMPARE(widget->getBellAddressees().value(1).name, QString("Front desk"));

    QComboBox* profileCombo = part<QComboBox>(widget.get(), "profileComboBox");
    m_answerer->typeText("Office hours", QMessageBox::Ok, "Rename Bell Profile");
    choose(profileCombo, "Rename Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(profileCombo->currentText(), QString("Office hours"));
    QCOMPARE(widget->getBellsProfiles().value(1).profileName(0), QString("Office hours"));
    QVERIFY(changed.count() >= 2);

    // Cancel renames nothing.
    m_answerer->reject("Rename Bell Profile");
    choose(profileCombo, "Rename Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(widget->getBellsProfiles().value(1).profileName(0), QString("Office hours"));
}

// Blanks around a typed name are part of it and are not trimmed. The added profile comes after Day
// and Night, so its name is read at position 2.
void TestDoorBellWidget::namesKeptAsTyped()
{
    const auto widget = profileWidget(dayAndNight());
    m_answerer->typeText(" Front desk ", QMessageBox::Ok, "Rename Bell");
    choose(part<QComboBox>(widget.get(), "bellComboBox"), "Rename Bell...");
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(widget->getBellAddressees().value(1).name, QString(" Front desk "));

    QComboBox* profileCombo = part<QComboBox>(widget.get(), "profileComboBox");
    m_answerer->typeText("Office hours  ", QMessageBox::Ok, "Rename Bell Profile");
    choose(profileCombo, "Rename Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    m_answerer->typeText("  Holiday", QMessageBox::Ok, "Add Bell Profile");
    choose(profileCombo, "Add Bell Profile...");
    QVERIFY(m_answerer->waitDone());
    const SBellProfiles read = widget->getBellsProfiles().value(1);
    QCOMPARE(read.profileName(0), QString("Office hours  "));
    QCOMPARE(read.profileName(2), QString("  Holiday"));
}

void TestDoorBellWidget::switchingKeepsEditsOfBothProfiles()
{
    const auto widget = profileWidget(dayAndNight());
    QComboBox* combo = part<QComboBox>(widget.get(), "profileComboBox");
    // This edit must survive the switch to Night, which replaces the rows on screen; it is looked
    // for in profile 0 at the end.
    part<QCheckBox>(bells(*widget).first(), "bellActiveCheckBox")->setChecked(false);
    choose(combo, "Night");
    flushDeleted();
    part<QSpinBox>(rows(bells(*widget).first()).first(), "delaySpinBox")->setValue(90);

    const BellProfiles first = widget->getBellsProfiles();
    // Reading twice must give the same data: the read-back collects the shown edits and may not
    // change them.
    QCOMPARE(first, widget->getBellsProfiles());
    const SBellProfiles read = first.value(1);
    QCOMPARE(read.activeProfile, 1L);
    QVERIFY(!read.profiles.at(0).rules.first().enabled);
    QCOMPARE(read.profiles.at(1).rules.first().delay, 90L);
}

// ------------------------------------------------------------------ stations

void TestDoorBellWidget::addedStationGoesToTheFront_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("new address") << "192.168.0.99";
    // An address that the list has already still makes an entry of its own; nothing is merged, so
    // the list grows from two to three in both cases.
    QTest::newRow("address already in the list") << kProgram.address;
}

void TestDoorBellWidget::addedStationGoesToTheFront()
{
    QFETCH(QString, address);
    const auto widget = rulesWidget({ { 0L, { rule(kHall) } } }, 0, { kHall, kProgram });
    TqBellRuleWidget* row = rows(bells(*widget).first()).first();
    m_answerer->typeInto("nameEdit", "Side phone", "Remote Station");
    m_answerer->typeInto("addressEdit", address, "Remote Station");
    m_answerer->pressButton(QMessageBox::Ok, "Remote Station");
    chooseStation(row, "Add Remote Station...");
    QVERIFY(m_answerer->waitDone());

    // A new entry at the front, the stations before it untouched.
    const SRemoteStations list = widget->remoteStations();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.first().name, QString("Side phone"));
    QCOMPARE(list.first().address, address);
    QCOMPARE(list.mid(1), QList<SRemoteStation>({ kHall, kProgram }));
    // The row calls it, shown as the selector's first entry.
    QCOMPARE(row->rule().station, list.first());
    QComboBox* selector = part<QComboBox>(row, "stationComboBox");
    QCOMPARE(selector->currentIndex(), 0);
    QCOMPARE(selector->currentText(), QString(list.first()));
}

void TestDoorBellWidget::deletingStationUsedByTwoRows()
{
    BellProfiles data = dayAndNight();
    // The station is in rows 0 and 2 of Day and in the only rule of Night, which covers the row
    // that asks, another shown row and a profile not on screen.
    data[1].profiles[0].rules = { rule(kProgram), rule(kDesk), rule(kProgram) };
    const auto widget = profileWidget(data);
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    chooseStation(rows(bells(*widget).first()).first(), "Delete Remote Station");
    flushDeleted();

    QCOMPARE(widget->remoteStations(), SRemoteStations({ kDesk }));
    const QList<TqBellRuleWidget*> left = rows(bells(*widget).first());
    QCOMPARE(left.size(), 2);
    // The other row that called the station shows none, like an empty row.
    QVERIFY(!left.at(1)->hasStation());
    QVERIFY(!shown(left.at(1), "stationComboBox"));
    QVERIFY(!shown(left.at(1), "forLabel"));
    QVERIFY(changed.count() >= 1);

    // Capturing starts after the deletion, so the log holds what the read-back writes. The empty
    // row is left out of the rules and reported once; Night adds no message, because its rule is
    // gone already.
    orvanetest::LogCapture log;
    const BellProfiles read = widget->getBellsProfiles();
    QCOMPARE(read.value(1).profiles.at(0).rules, QList<SBellRule>({ rule(kDesk) }));
    // The stored profile lost its rule with that station.
    QVERIFY(read.value(1).profiles.at(1).rules.isEmpty());
    QCOMPARE(log.messages(3).size(), 1);
    QVERIFY(log.messages(3).first().contains("-> invalid bell rule for -1"));
}

void TestDoorBellWidget::stationCheck_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("passes");
    // Stations of type ipnotify need a full numeric IPv4 address, while a host name is fine for
    // sipaudio. An empty type and address make no rule at all, so there is nothing to refuse.
    QTest::newRow("ipnotify, host name") << "ipnotify" << "doorphone.local" << false;
    QTest::newRow("ipnotify, IPv4") << "ipnotify" << "192.168.0.10" << true;
    QTest::newRow("ipnotify, short address") << "ipnotify" << "192.168.0" << false;
    QTest::newRow("sipaudio, host name") << "sipaudio" << "doorphone.local" << true;
    QTest::newRow("empty row") << QString() << QString() << true;
}

void TestDoorBellWidget::stationCheck()
{
    QFETCH(QString, type);
    QFETCH(QString, address);
    QFETCH(bool, passes);
    BellRules rules;
    // Put on bell 1 and not bell 0, so the check has to look past the first bell.
    if (!address.isEmpty())
        rules[1] = { rule(SRemoteStation(-1, "Door phone", type, address, QString(), QString())) };
    const auto widget = rulesWidget(rules, 1);
    // Planned just for the failing rows, because cleanup() fails a test with an answer left over.
    if (!passes)
        m_answerer->pressButton(QMessageBox::Ok);
    QCOMPARE(widget->checkStations(), passes);
    QVERIFY(m_answerer->waitDone());
    const QStringList told = m_answerer->answered();
    QCOMPARE(told.size(), passes ? 0 : 1);
    if (!passes)
        QVERIFY(told.first().endsWith("| Please enter a valid IP address!"));
}

void TestDoorBellWidget::ringDeviceKeepsNameTakesId()
{
    // The first device has the address of kHall and is merged into it: the entry keeps the name
    // "Hall phone" and takes id, flag and last text from the device. The second has an address not
    // in the list and is added behind it with its own name.
    SRingDev known;
    known.id = 7;
    known.name = "Gate station";
    known.type = kStationTypeDoorStation;
    known.address = kHall.address;
    known.flag = true;
    known.last = "answered";
    SRingDev fresh = known;
    fresh.id = 8;
    fresh.address = "192.168.0.77";
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    widget->setRemoteStations({ kHall });
    widget->setupNode(kEntrance, {}, {}, {}, { { 7L, known }, { 8L, fresh } }, SBellConfig(), {}, {}, {}, false);

    const SRemoteStations list = widget->remoteStations();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).name, kHall.name);
    QCOMPARE(list.at(0).id, 7L);
    QVERIFY(list.at(0).flag);
    QCOMPARE(list.at(0).last, QString("answered"));
    QCOMPARE(list.at(1).address, QString("192.168.0.77"));
    QCOMPARE(list.at(1).name, QString("Gate station"));
}

void TestDoorBellWidget::lostCameraHasNoRingDevices()
{
    SRingDev device;
    device.id = 3;
    device.type = kStationTypeDoorStation;
    device.address = "192.168.0.77";
    orvanetest::LogCapture log;
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    // The empty list must come with exactly one logged message that names the camera, so the
    // devices are not dropped silently.
    widget->setupNode("no-such-camera", {}, {}, {}, { { 3L, device } }, SBellConfig(), {}, {}, {}, false);
    QVERIFY(widget->remoteStations().isEmpty());
    QCOMPARE(log.messages(2), QStringList({ "TqDoorBellWidget::mergeRingDevs - no configuration session for "
                                            "no-such-camera, its ring devices are left out" }));
}

// Passwords reach the widgets in three ways: in the simulated camera's accounts, in an account
// appended to them and in a station used by a rule. Set-up and read-back then run in both modes,
// and the whole log is searched for them.
void TestDoorBellWidget::noSipSecretInTheLog()
{
    const auto config = orvanetest::readConfigSession(kSide);
    const auto* accounts = dynamic_cast<const ProfilesProperty*>(
        sim::SimCameraConfig::of(kSide)->properties().property(DoorStationProperties::kSipAccounts));
    QVERIFY(accounts);
    QStringList secrets = { "pa55word" };
    for (const Profile* account : accounts->value())
        secrets.append(account->property(EStringProperty(DoorStationProperties::kSipPassword))->value());
    // At least one password must come from the camera's accounts, or the search below would cover
    // just the fixed one.
    QVERIFY(secrets.size() >= 2);
    const QStringList sipAccounts = SessionConfigurator::getSipAccounts(config)
        << "sip:alice:pa55word@sip.example.com";
    const SRemoteStation phone = station("Phone", kStationTypeSipAudio, "sip:bob:pa55word@sip.example.com",
                                         "sip:alice:pa55word@sip.example.com");

    orvanetest::LogCapture log;
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    widget->setupNode(kEntrance, {}, { { 1L, addressee("Reception") } },
                      { { 1L, profiles({ profile("Day", { rule(phone) }) }) } }, {}, SBellConfig(), {}, sipAccounts,
                      SessionConfigurator::getVoipProfiles(config, false), false);
    widget->getBellsProfiles();
    widget->getBellsRules();
    auto plain = rulesWidget(SessionConfigurator::getBellsRules(config, 4, kOrvaneProfile), 0);
    plain->getBellsRules();

    // These two checks prove that the accounts were logged and the password masked; without them a
    // log that says nothing would pass the search below.
    QVERIFY(log.contains("SIP accounts: "));
    QVERIFY(log.lines().join('\n').contains("sip:alice:***@sip.example.com"));
    for (const QString& secret : secrets) {
        // An empty text is contained in any string, so an empty secret would make the next check
        // fail for a wrong reason.
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!log.lines().join('\n').contains(secret), qPrintable(secret));
    }
}

// ------------------------------------------------------------------ automatic configuration

namespace {

// Waits until the device reports ready, since its activation finishes later through the event
// loop. A failed check returns from here only, and the test goes on.
void activateDevice(TqDoorBellWidget& widget, const NodeID& camera)
{
    const boost::shared_ptr<INodeDevice> device = widget.getNodeDevice(camera);
    QVERIFY(device);
    device->activate(true);
    QTRY_COMPARE(int(device->status().status), int(eDsReady));
}

std::unique_ptr<TqDoorBellWidget> entranceWidget()
{
    const auto config = orvanetest::readConfigSession(kEntrance);
    const auto concierge = orvanetest::readConciergeSession(kEntrance);
    // Read before the set-up call, since the number of bells is also needed for reading the
    // addressees.
    const SBellConfig bellConfig = SessionConfigurator::getBellConfig(config);
    std::unique_ptr<TqDoorBellWidget> widget(new TqDoorBellWidget);
    widget->setupNode(kEntrance, SessionConfigurator::getMessageTexts(config),
                      SessionConfigurator::getBellAddressees(concierge, bellConfig.numberOfBells),
                      SessionConfigurator::getBellsProfiles(config, concierge),
                      SessionConfigurator::getRingDevs(concierge), bellConfig,
                      SessionConfigurator::getBellWirings(config), SessionConfigurator::getSipAccounts(config),
                      SessionConfigurator::getVoipProfiles(config, false), false);
    return widget;
}

const char kSideDoorAddress[] = "192.168.0.24";

} // namespace

void TestDoorBellWidget::automaticConfigurationAddsRingDevices()
{
    const auto widget = entranceWidget();
    activateDevice(*widget, kEntrance);
    QVERIFY(widget->remoteStations().addressIndex(QString(kSideDoorAddress)) < 0);
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    TqBellRuleWidget* row = rows(bells(*widget).first()).first();
    chooseStation(row, "Search Door Station Devices...");
    // Exactly one request goes out, and it is in the journal as soon as the entry has been chosen;
    // the answer needs the event loop, hence the QTRY checks that follow.
    QCOMPARE(sim::SimJournal::instance().details("autoConfiguration", kEntrance),
             QStringList({ "cameras=;bells=1;flags=64" }));

    QTRY_VERIFY(widget->remoteStations().addressIndex(QString(kSideDoorAddress)) >= 0);
    QTRY_VERIFY(changed.count() >= 1);
    const SRemoteStation found = widget->remoteStations().at(
        widget->remoteStations().addressIndex(QString(kSideDoorAddress)));
    QCOMPARE(found.type, QString(kStationTypeDoorStation));
    QVERIFY(entries(part<QComboBox>(row, "stationComboBox")).contains(QString(found)));
    // The row kept its own station.
    QCOMPARE(row->rule().station.address, kDesk.address);
}

void TestDoorBellWidget::automaticConfigurationFailure()
{
    const auto widget = entranceWidget();
    // Arms one failure for this station before the search starts; the user must then see exactly
    // one message.
    sim::SimDispatcher::instance()->failNext(kEntrance, sim::SimDispatcher::eAutoConfiguration);
    m_answerer->pressButton(QMessageBox::Ok);
    chooseStation(rows(bells(*widget).first()).first(), "Search Door Station Devices...");
    QVERIFY(m_answerer->waitDone());
    QCOMPARE(m_answerer->answered(),
             QStringList({ "Orvane | The automatic configuration of the selected devices failed!<br>Please check "
                           "your network configuration and try again." }));
}

void TestDoorBellWidget::cameraNotConfigurable()
{
    const auto widget = entranceWidget();
    QVERIFY(sim::SimNetwork::instance()->loseCamera(kEntrance));
    chooseStation(rows(bells(*widget).first()).first(), "Search Door Station Devices...");
    // Gives the event loop time for a late request, so an empty journal means none was sent.
    orvanetest::settle();
    QVERIFY(sim::SimJournal::instance().entries("autoConfiguration").isEmpty());
    // Losing the camera can leave this message window open; it is closed here so that it does not
    // stay on into the next test.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("coreManagerMessage"))
            top->close();
    }
}

void TestDoorBellWidget::setTenAnswerWhileSetThirtySixPending()
{
    const auto widget = entranceWidget();
    activateDevice(*widget, kEntrance);
    QSignalSpy changed(widget.get(), SIGNAL(rulesChanged()));
    sim::SimDispatcher* dispatcher = sim::SimDispatcher::instance();
    // While the dispatcher holds, answers wait until the test releases them, so the order of
    // arrival is under its control.
    dispatcher->setHolding(true);
    chooseStation(rows(bells(*widget).first()).first(), "Search Door Station Devices...");
    QVERIFY(dispatcher->releaseOne(kEntrance, sim::SimDispatcher::eAutoConfiguration));
    // The configuration answer makes the widget ask for more; from here one property read stays
    // held.
    QTRY_COMPARE(dispatcher->heldCount(kEntrance, sim::SimDispatcher::eRetrieve), 1);
    changed.clear();

    // The door station's concierge answers first (activated when it asks):
    // set 36 alone is still awaited, so nothing is merged yet.
    QTRY_COMPARE(dispatcher->heldCount(kEntrance, sim::SimDispatcher::eSessionRead), 1);
    // Session reads go first, and activations when no read is waiting. settle() lets each answer
    // trigger the next request, and the loop ends when neither kind is held, leaving just the one
    // retrieve.
    while (dispatcher->releaseOne(kEntrance, sim::SimDispatcher::eSessionRead)
           || dispatcher->releaseOne(kEntrance, sim::SimDispatcher::eActivation))
        orvanetest::settle();
    QCOMPARE(dispatcher->heldCount(kEntrance), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(widget->remoteStations().addressIndex(QString(kSideDoorAddress)) < 0);

    // Another set's answer is not the one awaited.
    auto* session = dynamic_cast<ConfigSession*>(widget->getConfigSession(kEntrance).get());
    QVERIFY(session);
    // Sent by hand on the widget's own session and with a success result, so the set number is
    // what must keep the widget from merging.
    emit session->retrieved(true, EPropertySet(10), ArcStatusInfo(eArcReady, ErrorData(), kEntrance));
    QCOMPARE(changed.count(), 0);
    QVERIFY(widget->remoteStations().addressIndex(QString(kSideDoorAddress)) < 0);

    // Holding ends before the release, or requests that the released answers cause would be held
    // in their turn.
    dispatcher->setHolding(false);
    dispatcher->releaseAll();
    QTRY_VERIFY(widget->remoteStations().addressIndex(QString(kSideDoorAddress)) >= 0);
    QVERIFY(changed.count() >= 1);
}

ORVANE_TEST_MAIN(TestDoorBellWidget)
#include "tst_doorbellwidget.moc"
