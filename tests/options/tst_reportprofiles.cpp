/*
 * Follows report profiles from single widgets down to the configuration a camera receives. The
 * first cases drive tq::TqProfiles, made with 0 for counting lines or 1 for heat maps, which shows
 * one page per tab and keeps removed pages in a list. The next ones check how a page turns days,
 * lines and hours into values. The last ones open the whole options dialog on simulated cameras
 * and read the settings and patches after Apply or OK. Commits take time, so these cases wait
 * before they read; init() gives every case a reset simulation and no stored options.
 */
#include "support/TestEnvironment.h"

#include "ui_TqExportProfileWidget.h"
#include "ui_TqHeatmapProfileWidget.h"
#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/NodeHelper.h"
#include "options/DayButton.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"
#include "options/TqOptionsDialog.h"
#include "options/TqProfiles.h"
#include "options/WizardPatchRecipe.h"
#include "cameramanagers/ConfigurationManager.h"
#include "support/FakeKeyboardState.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "sim/SimCameraConfig.h"
#include "support/SimFixture.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace orvanetest::demo;

// The analytics report profiles: the tabbed dialog of each kind, the
// counting-line page with its day buttons, the heatmap page, and what the
// option template and the next patch hold of them.

namespace {

// Looks the widget up by its object name, which therefore has to stay as it is in the form;
// findChild() gives null for an unknown name.
QTabWidget* tabsOf(tq::TqProfiles& dialog)
{
    return dialog.findChild<QTabWidget*>(QStringLiteral("profilesTabWidget"));
}

void clickAdd(tq::TqProfiles& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
}

// Clicks the real close button on the right of the tab. The index counts the tabs as they stand
// now, so it shifts for later tabs after each removal.
void closeTab(tq::TqProfiles& dialog, int index)
{
    QTest::mouseClick(tabsOf(dialog)->tabBar()->tabButton(index, QTabBar::RightSide), Qt::LeftButton);
}

// The day buttons of an export page, in layout order.
QList<tq::DayButton*> dayButtons(tq::TqExportProfileWidget* page)
{
    QList<tq::DayButton*> buttons;
    QLayout* layout = page->ui()->previewLayout;
    for (int item = 0; item < layout->count(); ++item) {
        // A spacer item has no widget and other widgets fail the cast; both give null and are
        // passed over.
        if (auto* button = qobject_cast<tq::DayButton*>(layout->itemAt(item)->widget()))
            buttons.append(button);
    }
    return buttons;
}

// Chooses a day of the button's menu as a user would, Shift held or not.
void chooseDay(tq::DayButton* button, int day, bool shift)
{
    tq::FakeKeyboardState keyboard;
    // trigger() carries no key modifiers, so the Shift state is supplied through the keyboard
    // object that is installed here.
    tq::KeyboardState::setInstance(&keyboard);
    keyboard.setModifiers(shift ? Qt::ShiftModifier : Qt::NoModifier);
    // Day n is action n - 1, so Wednesday, 3, is index 2. A day of -1 picks "Delete" at index 8.
    QAction* action = button->dayMenu()->actions().value(day == -1 ? 8 : day - 1);
    action->trigger();
    // The fake lives on this stack frame, so the global pointer must be taken back before the
    // function returns.
    tq::KeyboardState::setInstance(nullptr);
}

// Gives the ticked entries in menu order, so a range can be compared as a list of day names.
QStringList checkedDays(tq::DayButton* button)
{
    QStringList days;
    for (QAction* action : button->dayMenu()->actions()) {
        if (action->isChecked())
            days << action->text();
    }
    return days;
}

} // namespace

class TestReportProfiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addingAndRemovingTabs();
    void namesFollowTheTabs();
    void idsArePrefixAndEightLetters();
    void setProfilesRemovesThoseShown();

    void dayRanges_data();
    void dayRanges();
    void deleteRemovesTheDayButton();
    void dayTexts_data();
    void dayTexts();
    void linesSelected_data();
    void linesSelected();
    void heatmapHours();

    void removedHeatmapProfileIsDeletedOnce();
    void exportProfileInTheTemplate();
    void profilesReachACameraAddedThroughTheWizard();
    void profileDialogPictures();

private:
    TqOptionsDialog* open(const char* camera);

    tq::NodeHelper::ConfigSessionMap m_config;
    tq::NodeHelper::RecordingDiskSessionMap m_recording;
    tq::NodeHelper::ConciergeSessionMap m_concierge;
    tq::NodeHelper::SoundListSessionMap m_sounds;
    tq::NodeHelper::FormattingSessionMap m_formatting;
    // The dialog gets a pointer to this list. It is declared before m_dialog because members are
    // destroyed in reverse order, and so it outlives the dialog.
    QStringList m_cameras;
    std::unique_ptr<TqOptionsDialog> m_dialog;
};

void TestReportProfiles::init()
{
    // The order matters: the cameras are added to a simulation that is already reset, and settle()
    // follows before the options are cleared.
    orvanetest::resetSimulation();
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    // Takes out profiles stored by an earlier case; they would otherwise show up in the patches of
    // this one.
    tq::ApplSettings().remove(QLatin1String(tq::kGroupOptions));
}

// Destroys the dialog while the simulation it worked with still stands, before the next init()
// resets it.
void TestReportProfiles::cleanup()
{
    m_dialog.reset();
}

// The dialog belongs to m_dialog, so the returned pointer is valid until the next open() or
// cleanup().
TqOptionsDialog* TestReportProfiles::open(const char* camera)
{
    m_cameras = QStringList{ QString::fromLatin1(camera) };
    m_dialog.reset(new TqOptionsDialog(false, QString::fromLatin1(camera), &m_cameras, m_config, m_recording,
                                       m_concierge, m_sounds, m_formatting));
    m_dialog->show();
    // Only a warning, because QVERIFY returns without a value and does not fit a function that has
    // a result.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qWarning("the options dialog was not shown");
    return m_dialog.get();
}

// ---- The dialog ------------------------------------------------------------------------

// Names count tabs, not profiles ever made; removed pages are kept.
void TestReportProfiles::addingAndRemovingTabs()
{
    tq::TqProfiles dialog(0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Counting Line Profiles"));
    dialog.show();
    QSignalSpy dirty(&dialog, &tq::TqProfiles::dirty);
    for (int n = 0; n < 3; ++n)
        clickAdd(dialog);
    QCOMPARE(tabsOf(dialog)->tabText(0), QStringLiteral("Profile1"));
    QCOMPARE(tabsOf(dialog)->currentIndex(), 2);
    closeTab(dialog, 1);
    clickAdd(dialog);
    QStringList names;
    for (tq::TqProfileWidget* page : dialog.profiles())
        names << page->name();
    // Three additions give Profile1 to Profile3. Closing tab 1 leaves two, so the next addition is
    // the third tab again and becomes a second Profile3.
    QCOMPARE(names, QStringList({ "Profile1", "Profile3", "Profile3" }));
    QCOMPARE(dialog.removedProfiles().size(), 1);
    QCOMPARE(dialog.removedProfiles().first()->name(), QStringLiteral("Profile2"));
    // Four additions and one removal make five signals.
    QCOMPARE(dirty.count(), 5);
    // Cancel keeps what was done.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.profiles().size(), 3);
}

// After removing the first tab, editing the name of the former second page
// renames tab 0.
void TestReportProfiles::namesFollowTheTabs()
{
    tq::TqProfiles dialog(1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Heatmap Profiles"));
    dialog.show();
    for (int n = 0; n < 3; ++n)
        clickAdd(dialog);
    closeTab(dialog, 0);
    auto* page = qobject_cast<tq::TqHeatmapProfileWidget*>(dialog.profiles().first());
    // The page was made as the second one; its index must have dropped from 1 to 0 for the name
    // typed below to land on the right tab.
    QCOMPARE(page->index(), 0);
    QCOMPARE(dialog.profiles().at(1)->index(), 1);
    tabsOf(dialog)->setCurrentIndex(0);
    QSignalSpy dirty(&dialog, &tq::TqProfiles::dirty);
    page->ui()->nameLineEdit->selectAll();
    QTest::keyClicks(page->ui()->nameLineEdit, QStringLiteral("Hall"));
    QCOMPARE(tabsOf(dialog)->tabText(0), QStringLiteral("Hall"));
    QCOMPARE(tabsOf(dialog)->tabText(1), QStringLiteral("Profile3"));
    QCOMPARE(page->name(), QStringLiteral("Hall"));
    // One signal per typed letter; the first letter also replaces the selected old name in the
    // same step.
    QCOMPARE(dirty.count(), 4);
}

void TestReportProfiles::idsArePrefixAndEightLetters()
{
    tq::TqProfiles counting(0);
    tq::TqProfiles heatmap(1);
    // A set drops duplicates, so 40 entries from 2 times 20 profiles show that no id was repeated.
    QSet<QString> ids;
    for (int n = 0; n < 20; ++n) {
        counting.appendNewProfile();
        heatmap.appendNewProfile();
    }
    for (tq::TqProfileWidget* page : counting.profiles() + heatmap.profiles()) {
        QVERIFY2(QRegularExpression(QStringLiteral("^(sep|hep)_[A-Z]{8}$")).match(page->id()).hasMatch(),
                 qPrintable(page->id()));
        ids.insert(page->id());
    }
    QCOMPARE(ids.size(), 40);
    QVERIFY(counting.profiles().first()->id().startsWith(QLatin1String("sep_")));
    QVERIFY(heatmap.profiles().first()->id().startsWith(QLatin1String("hep_")));
}

void TestReportProfiles::setProfilesRemovesThoseShown()
{
    tq::TqProfiles dialog(1);
    dialog.appendNewProfile();
    dialog.appendNewProfile();
    // Copied before the call, because profiles() lists only the new page afterwards.
    const QList<tq::TqProfileWidget*> before = dialog.profiles();
    auto* camera = new tq::TqHeatmapProfileWidget(0, QStringLiteral("Hall"), &dialog);
    // Replaces the whole set: the two pages shown so far go to removedProfiles(), and the tab
    // takes its text from the name of the new page.
    dialog.setProfiles({ camera });
    QCOMPARE(dialog.removedProfiles().size(), 2);
    QVERIFY(dialog.removedProfiles().contains(before.first()));
    QCOMPARE(dialog.profiles(), QList<tq::TqProfileWidget*>{ camera });
    QCOMPARE(tabsOf(dialog)->count(), 1);
    QCOMPARE(tabsOf(dialog)->tabText(0), QStringLiteral("Hall"));
}

// ---- Export page -----------------------------------------------------------------------

void TestReportProfiles::dayRanges_data()
{
    QTest::addColumn<QList<int>>("days"); // a negative day: chosen with Shift
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("one day") << QList<int>{ 3 } << "3" << "Wednesday" << QStringList{ "Wednesday" };
    QTest::newRow("Shift extends") << QList<int>{ 3, -5 } << "3-5" << "Wednesday - Friday"
                                   << QStringList{ "Wednesday", "Thursday", "Friday" };
    // Shift widens the range from its present ends: 3-5 and then 1 give 1-5, not 1-3 as counted
    // from the day chosen first.
    QTest::newRow("Shift before the start") << QList<int>{ 3, -5, -1 } << "1-5" << "Monday - Friday"
                                            << QStringList{ "Monday", "Tuesday", "Wednesday", "Thursday", "Friday" };
    // A choice without Shift drops the range and starts again with that day alone.
    QTest::newRow("plain choice ends the range") << QList<int>{ 3, -5, 7 } << "7" << "Sunday"
                                                 << QStringList{ "Sunday" };
    QTest::newRow("Shift without a first day") << QList<int>{ -4 } << "4" << "Thursday" << QStringList{ "Thursday" };
}

void TestReportProfiles::dayRanges()
{
    QFETCH(QList<int>, days);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QStringList, checked);
    tq::TqProfiles dialog(0);
    dialog.appendNewProfile();
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(dialog.profiles().first());
    QTest::mouseClick(page->ui()->addPushButton, Qt::LeftButton);
    // value(0) gives null for an empty list, which the next line reports as a failure.
    tq::DayButton* button = dayButtons(page).value(0);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("- no selection -"));
    QVERIFY(page->dayList().isEmpty());
    // Created after the page and its button were added, so that only the choices of days are
    // counted.
    QSignalSpy dirty(&dialog, &tq::TqProfiles::dirty);
    // The sign carries the Shift state: -5 becomes day 5 with Shift held.
    for (int day : days)
        chooseDay(button, std::abs(day), day < 0);
    QCOMPARE(button->value(), value);
    QCOMPARE(button->text(), text);
    QCOMPARE(checkedDays(button), checked);
    QCOMPARE(page->dayList(), QStringList{ value });
    QCOMPARE(dirty.count(), days.size());
}

// "Delete" takes the button off the page; a button without a day stays
// but adds nothing.
void TestReportProfiles::deleteRemovesTheDayButton()
{
    tq::TqProfiles dialog(0);
    dialog.appendNewProfile();
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(dialog.profiles().first());
    // Each entry of the list gets a button of its own, so two entries make two buttons.
    page->setDayList({ "1-5", "7" });
    QList<tq::DayButton*> buttons = dayButtons(page);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Monday - Friday"));
    // A range set from a list ticks only its first day, although text and value cover all of it; a
    // range chosen in the menu ticks each of its days.
    QCOMPARE(checkedDays(buttons.first()), QStringList{ "Monday" });
    QCOMPARE(buttons.first()->value(), QStringLiteral("1-5"));
    // Adds a third button that has no day. After the deletion two buttons are left, but only the
    // one for Sunday gives a value.
    QTest::mouseClick(page->ui()->addPushButton, Qt::LeftButton);
    QPointer<tq::DayButton> deleted = buttons.first();
    chooseDay(deleted, -1, false);
    // QPointer becomes null when the button is destroyed. The macro keeps the event loop running
    // meanwhile, which a deferred deletion needs.
    QTRY_VERIFY(deleted.isNull());
    QCOMPARE(dayButtons(page).size(), 2);
    QCOMPARE(page->dayList(), QStringList{ "7" });
}

// A day number from camera data outside 1 to 7 is shown as it is.
void TestReportProfiles::dayTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one day") << "2" << "Tuesday";
    QTest::newRow("range") << "6-7" << "Saturday - Sunday";
    QTest::newRow("day 9") << "9" << "9";
    // Both ends are out of range and keep their numbers, yet the hyphen still gets its blanks as
    // between two day names.
    QTest::newRow("day 0 to 12") << "0-12" << "0 - 12";
    QTest::newRow("no number") << "x" << "x";
}

void TestReportProfiles::dayTexts()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    tq::TqProfiles dialog(0);
    dialog.appendNewProfile();
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(dialog.profiles().first());
    QCOMPARE(page->dayText(value), text);
    // The same text has to reach the button that the page makes for a stored value, not only the
    // caller of dayText().
    page->setDayList({ value });
    QCOMPARE(dayButtons(page).value(0)->text(), text);
}

void TestReportProfiles::linesSelected_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rows");
    // A single "*" stands for all lines and is expected both when there are none and when each one
    // is selected. Otherwise the numbers of the selected lines are listed: rows 0 and 2 give 10
    // and 30.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no lines at all") << 0 << QList<int>{} << QStringList{ "*" };
    QTest::newRow("some") << 3 << QList<int>{ 0, 2 } << QStringList{ "10", "30" };
    QTest::newRow("every one by one") << 3 << QList<int>{ 0, 1, 2 } << QStringList{ "*" };
}

void TestReportProfiles::linesSelected()
{
    QFETCH(int, count);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, lines);
    tq::TqProfiles dialog(0);
    auto* items = new QList<QListWidgetItem*>;
    for (int n = 0; n < count; ++n) {
        auto* item = new QListWidgetItem(QStringLiteral("Line %1").arg((n + 1) * 10));
        // The line's number is kept as item data. 10, 20 and 30 differ from the rows 0, 1 and 2,
        // so a mix-up of row and number would show.
        item->setData(Qt::UserRole, (n + 1) * 10);
        items->append(item);
    }
    dialog.setLines(items);
    dialog.appendNewProfile();
    dialog.show();
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(dialog.profiles().first());
    QListWidget* list = page->ui()->lineListWidget;
    QCOMPARE(list->count(), count);
    // Without a click the selection does not change, so the handler is called directly to work out
    // the lines.
    if (rows.isEmpty())
        page->lineListChanged();
    // Ctrl adds the row to the selection; the rows clicked before stay selected.
    for (int row : rows)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    QCOMPARE(page->lines(), lines);
    // The selection comes back when the camera's lines are given again.
    auto* again = new QList<QListWidgetItem*>;
    // The copies have the same text and data but are new objects, so the selection can only be
    // found again by content and not by item pointer.
    for (const QListWidgetItem* item : *items)
        again->append(new QListWidgetItem(*item));
    dialog.setLines(again);
    QCOMPARE(list->selectedItems().size(), rows.size());
}

// The editors hold whole hours; a stored half hour stays until edited.
void TestReportProfiles::heatmapHours()
{
    tq::TqProfiles dialog(1);
    dialog.appendNewProfile();
    auto* page = qobject_cast<tq::TqHeatmapProfileWidget*>(dialog.profiles().first());
    // Times are held as the hour times 100, so 9 in the editor stands for 900.
    QCOMPARE(page->end(), page->ui()->endSpinBox->value() * 100);
    page->setStart(830);
    QCOMPARE(page->start(), 830);
    page->setStart(930);
    QCOMPARE(page->ui()->startSpinBox->value(), 9);
    QCOMPARE(page->start(), 900);
    page->setExportSelection(1);
    // -1 has no radio button of its own: the one checked for 1 stays checked, while
    // exportSelection() still returns -1.
    page->setExportSelection(-1);
    QCOMPARE(page->exportSelection(), -1);
    QVERIFY(page->ui()->lastRadioButton->isChecked());
}

// ---- Template and patch ----------------------------------------------------------------

// A heat-map profile removed in the dialog: its delete lines go out once
// with the next patch, and its settings group is gone afterwards.
void TestReportProfiles::removedHeatmapProfileIsDeletedOnce()
{
    TqOptionsDialog* dialog = open(kGarden);
    tq::TqProfiles* heatmaps = dialog->heatmapProfiles();
    auto* page = new tq::TqHeatmapProfileWidget(0, QStringLiteral("Hall"), heatmaps);
    page->setId(QStringLiteral("hep_ABCDEFGH"));
    {
        // Keeps the dirty signal from reaching the options dialog while the page is put in; the
        // flags must still be 0 before the user's first change.
        const QSignalBlocker blocker(heatmaps);
        heatmaps->setProfiles({ page });
    }
    QCOMPARE(dialog->dirtyFlags(), 0u);
    // The button can only take a mouse click while its page is the current one.
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AnalyticsPage));
    QTest::mouseClick(dialog->form()->heatmapProfilesPushButton, Qt::LeftButton);
    QVERIFY(heatmaps->isVisible());
    closeTab(*heatmaps, 0);
    // Closing the tab is the only change so far, so no other flag may be set.
    QCOMPARE(dialog->dirtyFlags(), unsigned(ObjectTrackingDirty));
    // Return closes the profiles window; the change itself goes out with Apply below.
    QTest::keyClick(heatmaps, Qt::Key_Return);
    QVERIFY(!heatmaps->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Apply")), Qt::LeftButton);
    // The commit runs on after the click. Both conditions are needed before reading: nothing is
    // pending any more, and the flags have been cleared.
    QVERIFY(QTest::qWaitFor([&] { return dialog->pendingCommits() == 0 && dialog->dirtyFlags() == 0; }));
    const QStringList patches =
        tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->receivedPatches();
    QVERIFY(!patches.isEmpty());
    const QString patch = patches.last();
    QCOMPARE(patch.count(QStringLiteral("videomotionanalysis/hep_ABCDEFGH/heatmap")), 1);
    QVERIFY2(!patch.contains(QLatin1String("vma_active")), qPrintable(patch));
    tq::ApplSettings settings;
    // Guards the check below: in an empty store the profile's group would be missing for the wrong
    // reason.
    QVERIFY(!settings.childGroups().isEmpty());
    settings.beginGroup(QStringLiteral("Options/VideoMotionAnalysis"));
    QVERIFY2(!settings.childGroups().contains(QStringLiteral("heatmap_hep_ABCDEFGH")),
             qPrintable(settings.childGroups().join(',')));
}

// A counting-line profile made in the dialog is in the template as the
// page shows it.
void TestReportProfiles::exportProfileInTheTemplate()
{
    TqOptionsDialog* dialog = open(kGarden);
    tq::TqProfiles* profiles = dialog->exportProfiles();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AnalyticsPage));
    QTest::mouseClick(dialog->form()->exportProfilesPushButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(profiles));
    clickAdd(*profiles);
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(profiles->profiles().first());
    page->ui()->lastMonthRadioButton->click();
    page->ui()->htmlRadioButton->click();
    page->setDayList({ "1-5" });
    page->ui()->nameLineEdit->selectAll();
    QTest::keyClicks(page->ui()->nameLineEdit, QStringLiteral("Doors"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    // The settings and the received patches are read only once the dialog has closed, since the
    // work started by OK may still be running before that.
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    tq::ApplSettings settings;
    // The id is random, so the group's name has to be built from the page.
    settings.beginGroup(QStringLiteral("Options/VideoMotionAnalysis/profile_") + page->id());
    QCOMPARE(settings.value(tq::kVMAProfileName).toString(), QStringLiteral("Doors"));
    // The one radio button for last month is stored as two entries, the type "month" and the range
    // "last".
    QCOMPARE(settings.value(tq::kVMAProfileExportType).toString(), QStringLiteral("month"));
    QCOMPARE(settings.value(tq::kVMAProfileExportRange).toString(), QStringLiteral("last"));
    QCOMPARE(settings.value(tq::kVMAProfileExportFormat).toString(), QStringLiteral("html"));
    QCOMPARE(settings.value(tq::kVMAProfileDayList).toStringList(), QStringList{ "1-5" });
    QVERIFY(settings.value(tq::kVMAProfileLines).toStringList().isEmpty());
    const QString patch = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->receivedPatches().last();
    // The id stands twice in the line, in the key's path and again as the start of the value,
    // followed by the fields with a colon before each.
    QVERIFY2(patch.contains("videomotionanalysis/" + page->id() + "/profile=" + page->id() + ":_profilename=Doors"),
             qPrintable(patch));
}

// Report profiles saved with OK in one camera's options reach a camera the
// setup wizard configures afterwards, with the same values; a door station
// (no analytics) gets none.
void TestReportProfiles::profilesReachACameraAddedThroughTheWizard()
{
    TqOptionsDialog* dialog = open(kGarden);
    tq::TqProfiles* profiles = dialog->exportProfiles();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AnalyticsPage));
    QTest::mouseClick(dialog->form()->exportProfilesPushButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(profiles));
    clickAdd(*profiles);
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(profiles->profiles().first());
    page->setDayList({ "2-4" });
    page->ui()->nameLineEdit->selectAll();
    QTest::keyClicks(page->ui()->nameLineEdit, QStringLiteral("Gates"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    const QString key = "videomotionanalysis/" + page->id() + "/profile";
    // What the first camera holds after OK; the second camera is compared with this text further
    // down.
    const QString given = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->configurationValue(key);
    QVERIFY2(given.contains(":_profilename=Gates:daylist=2-4"), qPrintable(given));

    // Only the camera, the version and the node list are filled in, so the profile in the recipe
    // comes from the stored options.
    WizardPatchRecipe recipe;
    recipe.camera = QString::fromLatin1(kParking);
    recipe.version = QStringLiteral("1.2.0.0");
    recipe.cameras = tq::NodeIDList{ recipe.camera };
    tq::ConfigurationManager manager;
    // Connected before the commit starts, so that the signal cannot be missed.
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    QVERIFY(manager.commitConfigurationStrings({ recipe.camera }, { recipe.build() }, 267));
    QVERIFY(done.wait());
    QCOMPARE(done.first().first().toBool(), true);
    // Compares the whole value under the same key, so the id, the name and the days all have to
    // match.
    QCOMPARE(tq::sim::SimCameraConfig::of(recipe.camera)->configurationValue(key), given);

    // The recipe for the door station is only built and not committed; its text is enough for the
    // check.
    recipe.camera = QString::fromLatin1(kSideDoor);
    const QString doorStation = recipe.build();
    // Makes sure that the missing analytics keys are not just the result of an empty recipe.
    QVERIFY(!doorStation.isEmpty());
    QVERIFY2(!doorStation.contains(QLatin1String("videomotionanalysis/")), qPrintable(doorStation));
}

// Saves a picture of each kind of dialog. The only checks are that the windows appear, which has
// to happen before a picture is taken; the pictures are not compared with anything.
void TestReportProfiles::profileDialogPictures()
{
    tq::TqProfiles counting(0);
    counting.appendNewProfile();
    auto* page = qobject_cast<tq::TqExportProfileWidget*>(counting.profiles().first());
    // Days, range and format are set explicitly, so the picture does not depend on the page's
    // defaults for them.
    page->setDayList({ "1-5", "7" });
    page->setExportSelection(0);
    page->setExportFormat(0);
    counting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&counting));
    orvanetest::saveShot(&counting, QStringLiteral("options-profiles-counting.png"));
    tq::TqProfiles heatmap(1);
    heatmap.appendNewProfile();
    heatmap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&heatmap));
    orvanetest::saveShot(&heatmap, QStringLiteral("options-profiles-heatmap.png"));
}

ORVANE_TEST_MAIN(TestReportProfiles)
#include "tst_reportprofiles.moc"
