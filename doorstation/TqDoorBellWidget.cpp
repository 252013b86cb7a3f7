/*
 * Builds the bell editors from the data given to setupNode and collects the edits again on
 * read-back. Both setupNode versions replace the members, choose the mode and add stations before
 * setupBells creates the widgets and fills the selectors. Rule edits stay in the bell widgets
 * until copied into m_rules or m_profiles, so code that replaces a widget must save first if the
 * edits are to be kept. m_currentBell and m_currentProfile say where the shown profile is saved.
 * After an automatic configuration the status slots count answers in m_pendingRetrievals, and
 * stations are reloaded only when none is outstanding.
 */
#include "doorstation/TqDoorBellWidget.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "core/TqMessageBox.h"
#include "deviceproperties/SipAccount.h"
#include "doorstation/TqBellWidget.h"
#include "doorstation/TqBellsWidget.h"
#include "guiwidgets/DisclosureButton.h"
#include "guiwidgets/ExtendedComboBox.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Entries of the library's station table that the door-bell editors
// offer, in this order: VoIP phone, IP phone, this program, door station.
const int kOfferedStationTypes[] = { 4, 3, 1, 5 };

// SLOT() turns the signature into text, so the compiler does not compare these two strings with
// the slots declared in the class. A changed slot name or parameter list has to be repeated here.
const char kRetrieveStatus[] = SLOT(retrieveStatus(bool, tq::EPropertySet, tq::ArcStatusInfo));
const char kConciergeStatus[] = SLOT(conciergeStatus(bool, tq::SessionStatusInfo));

} // namespace

// Members are initialised in the order of their declaration in the class. m_rulesArea must stay
// declared before m_rulesLayout, and m_header before the button, labels and selectors, because
// each is passed to the constructors of those that follow.
TqDoorBellWidget::TqDoorBellWidget(QWidget* parent)
    : QWidget(parent)
    , m_numBells(0)
    , m_rulesMode(true)
    , m_conciergeRules(false)
    , m_profileMode(false)
    , m_rulesArea(new QWidget(this))
    , m_rulesLayout(new QHBoxLayout(m_rulesArea))
    , m_mainLayout(new QVBoxLayout(this))
    , m_header(new QWidget(this))
    , m_disclosure(new tq::DisclosureButton(m_header))
    , m_bellLabel(new QLabel(tr("When ringing:"), m_header))
    , m_profileLabel(new QLabel(tr("execute the following profile:"), m_header))
    , m_bellCombo(new tq::ExtendedComboBox(m_header))
    , m_profileCombo(new tq::ExtendedComboBox(m_header))
    , m_spacer(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding))
    , m_currentBell(0)
    , m_currentProfile(0)
    , m_bellsWidget(new TqBellsWidget)
    , m_pendingRetrievals(0)
    , m_configurationManager(new tq::ConfigurationManager(this))
{
    for (int entry : kOfferedStationTypes) {
        // The entries index the library's table, so one past its end is left out instead of being
        // read.
        if (entry < tq::sRemoteStationTypeCount)
            m_stationTypes.append(tq::sRemoteStationTypes[entry]);
    }
    buildHeader();

    m_rulesArea->setObjectName(QStringLiteral("rulesArea"));
    auto* scrollArea = new QScrollArea(m_rulesArea);
    scrollArea->setObjectName(QStringLiteral("rulesScrollArea"));
    // The bells widget was created without a parent; the scroll area takes ownership of it here.
    scrollArea->setWidget(m_bellsWidget);
    scrollArea->setWidgetResizable(true);
    m_rulesLayout->addWidget(scrollArea);

    m_mainLayout->addWidget(m_header);
    m_mainLayout->addWidget(m_rulesArea);
    m_header->hide();

    // The connections come after buildHeader, so its setChecked(true) does not reach expandRules
    // while the widget is still being put together.
    connect(m_bellCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqDoorBellWidget::bellChanged);
    connect(m_profileCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TqDoorBellWidget::profileChanged);
    // This second connection passes a change of the profile selector on as rulesChanged(). Qt runs
    // slots in the order of connection, so profileChanged has done its work by the time the host
    // hears of it.
    connect(m_profileCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TqDoorBellWidget::rulesChanged);
    connect(m_disclosure, &QToolButton::toggled, this, &TqDoorBellWidget::expandRules);
}

TqDoorBellWidget::~TqDoorBellWidget()
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    settings.beginGroup(QLatin1String(tq::kGroupBells));
    settings.setValue(QLatin1String(tq::kRulesExpanded), m_disclosure->isChecked());
    // A layout deletes the items it holds, but a spacer taken out with removeItem belongs to this
    // class again. It is therefore deleted here only while it is outside the layout, that is,
    // while the rules are expanded.
    if (m_mainLayout->indexOf(m_spacer) < 0)
        delete m_spacer;
}

void TqDoorBellWidget::buildHeader()
{
    m_header->setObjectName(QStringLiteral("bellHeader"));
    m_disclosure->setObjectName(QStringLiteral("rulesDisclosureButton"));
    m_bellCombo->setObjectName(QStringLiteral("bellComboBox"));
    m_profileCombo->setObjectName(QStringLiteral("profileComboBox"));
    m_profileLabel->setObjectName(QStringLiteral("profileLabel"));
    m_disclosure->setChecked(true);
    m_bellCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_profileCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_header->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(m_header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_disclosure);
    layout->addWidget(m_bellLabel);
    layout->addWidget(m_bellCombo);
    layout->addWidget(m_profileLabel);
    layout->addWidget(m_profileCombo);
    layout->addStretch();
}

// Shows or hides the rules area. While it is hidden, an expanding spacer takes its place below the
// header, so that the header stays at the top instead of being moved within the free height.
void TqDoorBellWidget::expandRules(bool expand)
{
    m_rulesArea->setVisible(expand);
    // Whether the spacer is in the layout is looked up first, so that repeated calls with the same
    // value neither add it twice nor remove it when it is absent.
    const bool spaced = m_mainLayout->indexOf(m_spacer) >= 0;
    if (!expand && !spaced)
        m_mainLayout->addItem(m_spacer);
    else if (expand && spaced)
        m_mainLayout->removeItem(m_spacer);
}

// ------------------------------------------------------------------ set-up

void TqDoorBellWidget::setupNode(const tq::NodeID& camera, const BellRules& rules, const tq::SBellConfig& config,
                                 const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles,
                                 bool toolTip)
{
    TQ_LOG(1) << L"TqDoorBellWidget::setupNode: " << camera;
    m_camera = camera;
    m_numBells = int(config.numberOfBells);
    m_rules = rules;
    logRules(L"TqDoorBellWidget::setupNode");
    m_messages.clear();
    m_mailBoxes.clear();
    m_addressees.clear();
    m_profiles.clear();
    m_wirings.clear();
    // The mode has to be set before setupBells, which uses it to decide between one widget for
    // each bell and the single widget of a profile.
    setMode(true);
    m_sipAccounts = sipAccounts;
    m_voipProfiles = voipProfiles;
    m_pendingRetrievals = 0;
    // The bell widgets receive a pointer to m_stations, so the stations used by the rules are put
    // into the list before the widgets are created.
    addRuleStations(rules);
    setupBells(toolTip);
}

void TqDoorBellWidget::setupNode(const tq::NodeID& camera, const QStringList& messages,
                                 const BellAddressees& addressees, const BellProfiles& profiles,
                                 const QMap<long, tq::SRingDev>& ringDevices, const tq::SBellConfig& config,
                                 const QList<tq::SBellWiring>& wirings, const QStringList& sipAccounts,
                                 const QList<SVoipProfileEntry>& voipProfiles, bool toolTip)
{
    TQ_LOG(1) << L"TqDoorBellWidget::setupNode: " << camera;
    logProfiles(L"TqDoorBellWidget::setupNode", profiles);
    TQ_LOG(1) << L"TqDoorBellWidget::setupNode: --- " << camera;
    for (auto it = addressees.cbegin(); it != addressees.cend(); ++it)
        TQ_LOG(1) << L"TqDoorBellWidget::setupNode: BellAddressee: " << it.key() << L" " << it.value();
    // The log gets masked copies of the accounts; m_sipAccounts further down keeps them as they
    // were passed.
    QStringList shownAccounts;
    for (const QString& account : sipAccounts)
        shownAccounts.append(tq::SipAccount::masked(account));
    TQ_LOG(1) << L"TqDoorBellWidget::setupNode: SIP accounts: " << shownAccounts.join(QStringLiteral(" - "));

    // m_camera must be set before mergeRingDevs runs, because that method looks up the
    // configuration session of m_camera, not of a parameter.
    m_camera = camera;
    m_numBells = int(config.numberOfBells);
    m_wirings = wirings;
    m_messages = messages;
    m_addressees = addressees;
    m_profiles = profiles;
    m_mailBoxes.clear();
    m_rules.clear();
    setMode(false);
    m_sipAccounts = sipAccounts;
    m_voipProfiles = voipProfiles;
    m_pendingRetrievals = 0;
    // Ring devices go in first and the stations of the profiles second. For an address found in
    // both, the entry keeps the device's flag and last text but ends up with the id from the
    // profile's rule.
    mergeRingDevs(ringDevices);
    addProfileStations(profiles);
    setupBells(toolTip);
}

// The three flags move together: profile mode means that m_conciergeRules and m_profileMode are
// true and m_rulesMode is false.
void TqDoorBellWidget::setMode(bool rulesMode)
{
    m_rulesMode = rulesMode;
    m_conciergeRules = !rulesMode;
    m_profileMode = !rulesMode;
}

// Rebuilds the display from the members. Old bell widgets are dropped without saving, as their
// contents belong to the previous setup. The selectors are filled after the bells because they
// select m_currentBell and m_currentProfile, which the two setup methods set.
void TqDoorBellWidget::setupBells(bool toolTip)
{
    setToolTip(toolTip ? tr("Select one or more of these remote station types when the doorbell buttons get "
                            "pressed:<br>- <b>Orvane</b> shows a bell icon and can play a sound.<br>- An <b>IP "
                            "phone</b> is called by the <b>camera</b>.<br>- A <b>VoIP</b> hardware or software "
                            "<b>phone</b> is called by the <b>camera</b>.")
                       : QString());
    m_header->setVisible(!m_rulesMode);
    removeBellWidgets();
    if (m_rulesMode)
        setupRulesBells();
    else
        setupProfileBells();
    fillBellCombo();
    fillProfileCombo();
    adjustSize();
}

void TqDoorBellWidget::setupRulesBells()
{
    m_currentBell = 0;
    // With -1 validProfile() is false, so nothing is saved to a profile while rules mode is on.
    m_currentProfile = -1;
    m_rulesLayout->setContentsMargins(0, 0, 0, 0);
    // The loop includes m_numBells because bell 0 is the camera's own and only the additional ones
    // are counted. With m_numBells at 2, widgets for bells 0, 1 and 2 are created. A bell without
    // rules gets an empty list from operator[].
    for (int bell = 0; bell <= m_numBells; ++bell)
        addBellWidget(createBellWidget(bell, m_rules[bell], m_mailBoxes[bell]));
}

// Starts with the lowest addressee key that has profiles, or with 0 when there are none, and with
// the profile marked active there. If that index lies outside the addressee's list, showProfile
// leaves the area empty.
void TqDoorBellWidget::setupProfileBells()
{
    m_currentBell = m_profiles.isEmpty() ? 0 : int(m_profiles.firstKey());
    m_currentProfile = int(m_profiles.value(m_currentBell).activeProfile);
    m_rulesLayout->setContentsMargins(m_disclosure->indent(), 0, 0, 0);
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    settings.beginGroup(QLatin1String(tq::kGroupBells));
    m_disclosure->setChecked(settings.value(QLatin1String(tq::kRulesExpanded), true).toBool());
    // setChecked() emits toggled only when the state changes. If the button is already checked and
    // the stored value is true, no signal arrives, so the rules area is brought into line by a
    // direct call.
    expandRules(m_disclosure->isChecked());
    showProfile();
}

// ------------------------------------------------------------------ bell widgets

TqBellWidget* TqDoorBellWidget::createBellWidget(int bell, const QList<tq::SBellRule>& rules,
                                                 const tq::SBellMailBox& mailBox)
{
    // The station types, stations, SIP accounts and VoIP profiles are passed as pointers to this
    // object's members, so the bells share these lists. After a change to m_stations the rows
    // still have to be told through refreshStations().
    return new TqBellWidget(&m_stationTypes, m_messages, &m_stations, m_rulesMode, m_conciergeRules, bell, rules,
                            mailBox, &m_sipAccounts, &m_voipProfiles, m_bellsWidget);
}

void TqDoorBellWidget::addBellWidget(TqBellWidget* bell)
{
    m_bellWidgets.append(bell);
    m_bellsWidget->bellsLayout()->addWidget(bell);
    connect(bell, &TqBellWidget::rulesChanged, this, &TqDoorBellWidget::rulesChanged);
    connect(bell, &TqBellWidget::addressesChanged, this, &TqDoorBellWidget::addressesChanged);
    connect(bell, &TqBellWidget::searchAddresses, this, &TqDoorBellWidget::searchAddresses);
}

void TqDoorBellWidget::removeBellWidget(TqBellWidget* bell)
{
    m_bellWidgets.removeOne(bell);
    m_bellsWidget->bellsLayout()->removeWidget(bell);
    // A widget waiting for its deletion must no longer report changes to this editor.
    bell->disconnect(this);
    bell->hide();
    // Out of the widget at once; deleted once the signal that led here
    // has returned.
    bell->setParent(nullptr);
    bell->deleteLater();
}

void TqDoorBellWidget::removeBellWidgets()
{
    while (!m_bellWidgets.isEmpty())
        removeBellWidget(m_bellWidgets.last());
}

// Replaces the shown widget by one for m_currentBell and m_currentProfile. The old widget goes
// without being saved, so a caller that wants its edits calls saveShownProfile first, while both
// members still point to the old profile. Without a valid profile no widget is shown.
void TqDoorBellWidget::showProfile()
{
    removeBellWidgets();
    if (!validProfile())
        return;
    const tq::SBellProfile& profile = m_profiles[m_currentBell].profiles.at(m_currentProfile);
    addBellWidget(createBellWidget(m_currentBell, profile.rules, profile.mailBox));
}

// Takes over a new number of additional bells; a number outside 0 to kMaxBells is logged and
// changes nothing. Only rules mode adds or removes widgets here. In profile mode the number
// decides which addressees the bell selector lists.
void TqDoorBellWidget::numBellsChanged(int count)
{
    if (count < 0 || count > tq::SBellConfig::kMaxBells) {
        TQ_LOG(2) << L"TqDoorBellWidget::numBellsChanged - no such number of bells: " << count;
        return;
    }
    if (m_rulesMode && !m_bellWidgets.isEmpty()) {
        for (int bell = m_numBells; bell > count; --bell) {
            for (TqBellWidget* widget : m_bellWidgets) {
                if (widget->bellNumber() == bell) {
                    // The edits are kept in m_rules before the widget goes. Going from 3 bells to
                    // 1 stores and removes bells 3 and 2, and going back to 3 creates both again
                    // with the rules they had.
                    m_rules[bell] = widget->getBellRules();
                    removeBellWidget(widget);
                    // removeBellWidget has changed the list this loop runs over, so the loop must
                    // not go on.
                    break;
                }
            }
        }
        // New bells are appended in ascending order, which keeps the layout sorted by bell number.
        for (int bell = m_numBells + 1; bell <= count; ++bell)
            addBellWidget(createBellWidget(bell, m_rules[bell], m_mailBoxes[bell]));
    }
    m_numBells = count;
    fillBellCombo();
    fillProfileCombo();
    emit rulesChanged();
}

// ------------------------------------------------------------------ selectors

void TqDoorBellWidget::fillBellCombo()
{
    if (m_rulesMode)
        return;
    // Filling a combo box moves its current index, which would run bellChanged and switch the bell
    // in the middle of the refill.
    tq::StBlockSignals blocked(m_bellCombo);
    m_bellCombo->clear();
    for (auto it = m_addressees.cbegin(); it != m_addressees.cend(); ++it) {
        // An addressee whose hardware bell number is above the number of bells is not offered.
        // With m_numBells at 1, one wired to bell 2 is left out, though it stays in m_addressees.
        if (tq::SessionConfigurator::hardwareBellNumber(it.value(), m_wirings) <= m_numBells)
            m_bellCombo->addItem(QString(it.value()), int(it.key()));
    }
    if (!m_addressees.isEmpty())
        m_bellCombo->addSeparator();
    m_bellCombo->addItem(tr("Rename Bell..."), int(eRenameBell));
    m_bellCombo->setEnabled(m_numBells != 0 || !m_addressees.isEmpty());
    // A bell that is no listed addressee selects no entry: the selector
    // never names an addressee whose profiles are not the ones shown and
    // edited, and choosing any addressee switches to it.
    if (!m_addressees.contains(m_currentBell) || !m_bellCombo->setCurrentData(m_currentBell))
        m_bellCombo->setCurrentIndex(-1);
}

// Lists the current addressee's profiles with their index as data, then the actions that are
// possible, with negative data. With no profile there is a placeholder and only "add"; with
// kMaxProfiles of them, "add" is missing. Signals are blocked so that the refill does not count as
// a choice.
void TqDoorBellWidget::fillProfileCombo()
{
    if (m_rulesMode)
        return;
    m_profileLabel->setVisible(m_profileMode);
    m_profileCombo->setVisible(m_profileMode);
    tq::StBlockSignals blocked(m_profileCombo);
    m_profileCombo->clear();
    if (!m_profileMode)
        return;
    const tq::SBellProfiles& profiles = currentProfiles();
    const int count = profiles.profiles.size();
    for (int i = 0; i < count; ++i)
        m_profileCombo->addItem(profiles.profileName(i), i);
    // The placeholder carries no data; profileChanged reads that as index 0, which showProfile
    // then finds invalid.
    if (count == 0)
        m_profileCombo->addItem(tr("<No profile available>"));
    m_profileCombo->addSeparator();
    if (count > 0)
        m_profileCombo->addItem(tr("Rename Bell Profile..."), int(eRenameProfile));
    if (count < kMaxProfiles)
        m_profileCombo->addItem(tr("Add Bell Profile..."), int(eAddProfile));
    if (count > 0)
        m_profileCombo->addItem(tr("Delete Bell Profile..."), int(eDeleteProfile));
    if (count == 0)
        m_profileCombo->setCurrentIndex(0);
    else if (!validProfile() || !m_profileCombo->setCurrentData(m_currentProfile))
        m_profileCombo->setCurrentIndex(-1);
}

// Adds an empty entry if the current bell has none, as operator[] of a QMap does. validProfile
// uses value() instead, so that a mere check adds nothing.
tq::SBellProfiles& TqDoorBellWidget::currentProfiles()
{
    return m_profiles[m_currentBell];
}

bool TqDoorBellWidget::validProfile() const
{
    return m_currentProfile >= 0 && m_currentProfile < m_profiles.value(m_currentBell).profiles.size();
}

// Copies the edits of the shown widget into the profile that the two current members point to. It
// must run before either of them changes, or the rules would land in another profile.
void TqDoorBellWidget::saveShownProfile()
{
    // The index alone is not enough. When the first profile is added to an empty list,
    // m_currentProfile 0 becomes valid although no widget exists yet to read from.
    if (!validProfile() || m_bellWidgets.isEmpty())
        return;
    tq::SBellProfile& profile = currentProfiles().profiles[m_currentProfile];
    profile.rules = m_bellWidgets.first()->getBellRules();
    profile.mailBox = m_bellWidgets.first()->mailBox();
}

// Handles both kinds of entry in the bell selector. An addressee's key switches to that addressee;
// the rename entry, whose data is -1, first puts the selector back on the current bell and then
// opens the dialog.
void TqDoorBellWidget::bellChanged(int index)
{
    if (m_rulesMode || index < 0)
        return;
    bool isNumber = false;
    const int bell = m_bellCombo->itemData(index).toInt(&isNumber);
    if (isNumber && bell >= 0 && m_addressees.contains(bell)) {
        // The addressee being left gets its edits and its active profile stored first, as the next
        // lines move both members on to the new one.
        if (validProfile()) {
            saveShownProfile();
            currentProfiles().activeProfile = m_currentProfile;
        }
        m_currentBell = bell;
        m_currentProfile = int(m_profiles.value(bell).activeProfile);
        TQ_LOG(1) << L"TqDoorBellWidget::bellChanged: " << m_currentBell << L"/" << m_currentProfile;
        fillProfileCombo();
        showProfile();
        return;
    }
    {
        // The selector is only put back here, not used to switch, so bellChanged must not run a
        // second time.
        tq::StBlockSignals blocked(m_bellCombo);
        if (!m_addressees.contains(m_currentBell) || !m_bellCombo->setCurrentData(m_currentBell))
            m_bellCombo->setCurrentIndex(-1);
    }
    if (isNumber && bell == eRenameBell && m_addressees.contains(m_currentBell))
        renameBell();
}

void TqDoorBellWidget::renameBell()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Bell"), tr("Please enter a new name for:"),
                                               QLineEdit::Normal, m_addressees.value(m_currentBell).name, &ok);
    // Cancelling or entering an empty name leaves the old name in place.
    if (!ok || name.isEmpty())
        return;
    m_addressees[m_currentBell].name = name;
    fillBellCombo();
    emit rulesChanged();
}

// Takes data of 0 or more as a profile index and negative data as an action. For an action the
// selector first returns to the shown profile. Choosing "rename" while profile 2 is shown sets the
// selector to 2, which runs this slot again with value 2, and only then does the outer call reach
// renameProfile.
void TqDoorBellWidget::profileChanged(int index)
{
    if (m_rulesMode || index < 0)
        return;
    const QVariant data = m_profileCombo->itemData(index);
    const int value = data.isValid() ? data.toInt() : 0;
    if (value >= 0) {
        selectProfile(value);
        return;
    }
    // Back to the profile shown, which saves it and shows it anew.
    if (validProfile())
        m_profileCombo->setCurrentData(m_currentProfile);
    else
        m_profileCombo->setCurrentIndex(currentProfiles().profiles.isEmpty() ? 0 : -1);
    switch (value) {
    case eRenameProfile:
        renameProfile();
        break;
    case eAddProfile:
        addProfile();
        break;
    case eDeleteProfile:
        deleteProfile();
        break;
    default:
        break;
    }
}

// Saves under the old index before moving to the new one. Selecting the profile already shown is
// allowed: it is saved and then rebuilt from the saved data.
void TqDoorBellWidget::selectProfile(int profile)
{
    saveShownProfile();
    m_currentProfile = profile;
    TQ_LOG(1) << L"TqDoorBellWidget:: " << m_currentBell << L"/" << m_currentProfile;
    showProfile();
}

void TqDoorBellWidget::renameProfile()
{
    if (!validProfile())
        return;
    tq::SBellProfile& profile = currentProfiles().profiles[m_currentProfile];
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Bell Profile"),
                                               tr("Please enter a new name for the profile:"), QLineEdit::Normal,
                                               profile.name, &ok);
    if (!ok || name.isEmpty())
        return;
    // The profile is looked up again instead of being written through the earlier reference, since
    // the dialog runs its own event loop in which other slots can change the list.
    currentProfiles().profiles[m_currentProfile].name = name;
    fillProfileCombo();
    emit rulesChanged();
}

void TqDoorBellWidget::addProfile()
{
    if (currentProfiles().profiles.size() >= kMaxProfiles)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Add Bell Profile"),
                                               tr("Please enter a name for the new bell profile:"),
                                               QLineEdit::Normal, tr("<New Profile>"), &ok);
    if (!ok || name.isEmpty())
        return;
    currentProfiles().profiles.append(tq::SBellProfile(name));
    const int added = currentProfiles().profiles.size() - 1;
    fillProfileCombo();
    {
        // Without the block, selecting the new entry would already run profileChanged, and the
        // explicit selectProfile call below would do the same work again.
        tq::StBlockSignals blocked(m_profileCombo);
        m_profileCombo->setCurrentData(added);
    }
    // m_currentProfile still names the previous profile here, so selectProfile saves that one's
    // edits before it shows the new profile.
    selectProfile(added);
    emit rulesChanged();
}

void TqDoorBellWidget::deleteProfile()
{
    // An addressee's last remaining profile is kept, so index 0, chosen after the deletion, still
    // exists. With profiles 0, 1 and 2, deleting 1 moves the old 2 to index 1 and shows 0.
    if (currentProfiles().profiles.size() <= 1 || !validProfile())
        return;
    TqMessageBox box(QMessageBox::Question, tr("Do you really want to delete the selected bell profile?"),
                     QMessageBox::Ok | QMessageBox::Cancel, this, tr("Delete Bell Profile"));
    box.setWindowModal();
    if (box.ask() != QMessageBox::Ok)
        return;
    // The rules shown belong to the profile deleted.
    removeBellWidgets();
    currentProfiles().profiles.removeAt(m_currentProfile);
    m_currentProfile = 0;
    showProfile();
    fillProfileCombo();
    emit rulesChanged();
}

// ------------------------------------------------------------------ stations

int TqDoorBellWidget::numBells() const
{
    return m_numBells;
}

tq::SRemoteStations TqDoorBellWidget::remoteStations() const
{
    return m_stations;
}

void TqDoorBellWidget::setRemoteStations(const tq::SRemoteStations& stations)
{
    // An empty list leaves the stations as they are, but the rows are refreshed in either case.
    if (!stations.isEmpty())
        m_stations = stations;
    for (TqBellWidget* bell : m_bellWidgets)
        bell->refreshStations();
}

void TqDoorBellWidget::addressesChanged()
{
    updateProfileStations();
    for (TqBellWidget* bell : m_bellWidgets)
        bell->refreshStations();
}

// Brings the stored rules of the profiles up to date with the shared list, matching stations by
// addressIndex. A rule whose station is no longer found is removed. In rules mode m_profiles is
// empty, so nothing happens.
void TqDoorBellWidget::updateProfileStations()
{
    for (tq::SBellProfiles& profiles : m_profiles) {
        for (tq::SBellProfile& profile : profiles.profiles) {
            // The loop runs backwards so that removing a rule does not shift those still to be
            // visited.
            for (int i = profile.rules.size() - 1; i >= 0; --i) {
                const int index = m_stations.addressIndex(profile.rules.at(i).station);
                if (index >= 0)
                    profile.rules[i].station = m_stations.at(index);
                else
                    profile.rules.removeAt(i);
            }
        }
    }
}

void TqDoorBellWidget::addStation(const tq::SRemoteStation& station)
{
    // The list holds no invalid station and no second entry for an address already in it, on which
    // the lookups by addressIndex rely.
    if (station.isValid() && m_stations.addressIndex(station) < 0)
        m_stations.append(station);
}

void TqDoorBellWidget::addRuleStations(const BellRules& rules)
{
    for (const QList<tq::SBellRule>& bell : rules) {
        for (const tq::SBellRule& rule : bell)
            addStation(rule.station);
    }
}

// Unlike addRuleStations, this also updates a station already listed: it takes the id from the
// rule. If several rules name the same station, the last one visited decides the id.
void TqDoorBellWidget::addProfileStations(const BellProfiles& profiles)
{
    for (const tq::SBellProfiles& addressee : profiles) {
        for (const tq::SBellProfile& profile : addressee.profiles) {
            for (const tq::SBellRule& rule : profile.rules) {
                if (!rule.station.isValid())
                    continue;
                const int index = m_stations.addressIndex(rule.station);
                if (index < 0)
                    m_stations.append(rule.station);
                else
                    m_stations[index].id = rule.station.id;
            }
        }
    }
}

void TqDoorBellWidget::mergeRingDevs(const QMap<long, tq::SRingDev>& ringDevices)
{
    if (ringDevices.isEmpty())
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(m_camera);
    if (!session) {
        TQ_LOG(2) << L"TqDoorBellWidget::mergeRingDevs - no configuration session for " << m_camera
                  << L", its ring devices are left out";
        return;
    }
    for (const tq::SRingDev& device : ringDevices) {
        tq::SRemoteStation station;
        // A device that cannot be turned into a valid station is skipped, and the others are still
        // merged.
        if (!tq::SessionConfigurator::updateRemoteStation(session, station, device) || !station.isValid())
            continue;
        const int index = m_stations.addressIndex(station);
        if (index < 0) {
            m_stations.append(station);
            continue;
        }
        tq::SRemoteStation& entry = m_stations[index];
        entry.id = station.id;
        // A name already in the list wins over the device's, so merging again does not overwrite
        // it.
        if (entry.name.isEmpty())
            entry.name = station.name;
        entry.flag = station.flag;
        entry.last = station.last;
    }
}

// Asks only the bell widgets that exist at the moment, which in profile mode means the one of the
// profile on show.
bool TqDoorBellWidget::checkStations() const
{
    for (TqBellWidget* bell : m_bellWidgets) {
        if (!bell->checkStations())
            return false;
    }
    return true;
}

// ------------------------------------------------------------------ automatic configuration

void TqDoorBellWidget::searchAddresses()
{
    // Clearing earlier connections first leaves exactly one, so a repeated search does not run
    // autoConfigurationDone several times for one result.
    QObject::disconnect(m_configurationManager, nullptr, this, nullptr);
    connect(m_configurationManager, &tq::ConfigurationManager::autoConfigurationDone, this,
            &TqDoorBellWidget::autoConfigurationDone);
    if (!m_configurationManager->configurableNodes({ m_camera }, tq::CoreManager::sMinVersion,
                                                   tq::CoreManager::sMaxVersion, true))
        return;
    m_configurationManager->startAutoConfiguration(m_camera, autoConfigNodes, m_numBells, 0x40);
}

void TqDoorBellWidget::autoConfigurationDone(tq::NodeID camera, bool ok)
{
    if (ok) {
        retrieveNode(camera);
        return;
    }
    TqMessageBox::critical(this, tr("The automatic configuration of the selected devices failed!<br>Please check "
                                    "your network configuration and try again."));
}

// Starts reading the camera again, provided its device is ready. Up to two answers are then
// awaited: one from the configuration session and, for a concierge node, one from the concierge
// session. Each request raises m_pendingRetrievals, and its status slot lowers it.
void TqDoorBellWidget::retrieveNode(const tq::NodeID& camera)
{
    const boost::shared_ptr<tq::INodeDevice> device = getNodeDevice(camera);
    if (!device || device->status().status != tq::eDsReady) {
        TQ_LOG(3) << L"TqDoorBellWidget::retrieveNode, device not ready!";
        return;
    }
    if (const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(camera)) {
        // Disconnecting before connecting keeps a second retrieval on the same session from
        // delivering each status twice, which would also count it twice.
        tq::disconnect(session->retrieveSignal(), this, kRetrieveStatus);
        tq::connect(session->retrieveSignal(), this, kRetrieveStatus);
        session->retrievePropertySets({ tq::ePsRetrieveComplete }, true);
        ++m_pendingRetrievals;
    }
    const boost::shared_ptr<tq::IConciergeSession> concierge =
        tq::CoreManager::conciergeNode(camera) ? getConciergeSession(camera) : nullptr;
    if (concierge) {
        tq::disconnect(concierge->readSignal(), this, kConciergeStatus);
        tq::disconnect(concierge->statusSignal(), this, kConciergeStatus);
        tq::connect(concierge->readSignal(), this, kConciergeStatus);
        tq::connect(concierge->statusSignal(), this, kConciergeStatus);
        concierge->read();
        ++m_pendingRetrievals;
    }
}

// Ignores answers for a camera other than the current one, for instance after setupNode has moved
// on. Only ePsRetrieveComplete lowers the count; property set 10 may ask for a reload as well, but
// that does nothing while an answer is outstanding.
void TqDoorBellWidget::retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    if (camera != m_camera || !configSessions().value(camera))
        return;
    TQ_LOG(1) << L"TqDoorBellWidget::retrieveStatus \"" << camera << L"\" -> status: " << int(status.status) << L"/"
              << int(set);
    if (set == tq::ePsRetrieveComplete && m_pendingRetrievals > 0)
        --m_pendingRetrievals;
    if (ok && (set == tq::EPropertySet(10) || set == tq::ePsRetrieveComplete))
        reloadRemoteStations(camera);
}

void TqDoorBellWidget::conciergeStatus(bool ok, tq::SessionStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    const boost::shared_ptr<tq::IConciergeSession> concierge = conciergeSessions().value(camera);
    if (camera != m_camera || !concierge || !configSessions().value(camera))
        return;
    // An inactive session is activated first. The count stays as it is, because the awaited answer
    // is still to come.
    if (status.status == tq::eSsNotActivated) {
        concierge->startActivation();
        return;
    }
    // A failed read is an answer too: it must not hold back later reloads.
    if ((status.status == tq::eSsReady || !ok) && m_pendingRetrievals > 0)
        --m_pendingRetrievals;
    TQ_LOG(1) << L"TqDoorBellWidget::conciergeStatus \"" << tq::CoreManager::nodeName(camera) << L"\" -> status: "
              << int(status.status);
    if (ok)
        reloadRemoteStations(camera);
}

// Merges what was read once no answer is outstanding. With two requests running, the first answer
// lowers the count from 2 to 1 and this returns; the second lowers it to 0 and the reload takes
// place.
void TqDoorBellWidget::reloadRemoteStations(const tq::NodeID& camera)
{
    if (m_pendingRetrievals > 0)
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    const boost::shared_ptr<tq::IConciergeSession> concierge = conciergeSessions().value(camera);
    mergeRingDevs(tq::SessionConfigurator::getRingDevs(concierge));
    addProfileStations(tq::SessionConfigurator::getBellsProfiles(session, concierge));
    // The list is already up to date; passing it to itself serves to refresh the rows of the
    // bells.
    setRemoteStations(m_stations);
    emit rulesChanged();
}

// ------------------------------------------------------------------ read back

TqDoorBellWidget::BellRules TqDoorBellWidget::getBellsRules()
{
    TQ_LOG(1) << L"TqDoorBellWidget::getBellsRules: " << m_camera;
    if (m_rulesMode) {
        for (TqBellWidget* bell : m_bellWidgets)
            m_rules[bell->bellNumber()] = bell->getBellRules();
    } else if (!m_bellWidgets.isEmpty()) {
        m_rules[m_currentBell] = m_bellWidgets.first()->getBellRules();
    }
    logRules(L"TqDoorBellWidget::getBellsRules");
    return m_rules;
}

// Stores the shown profile and marks it active before returning the copy. Profiles edited earlier
// were already saved when the user switched away from them.
TqDoorBellWidget::BellProfiles TqDoorBellWidget::getBellsProfiles()
{
    if (m_profileMode && !m_bellWidgets.isEmpty() && validProfile()) {
        currentProfiles().activeProfile = m_currentProfile;
        saveShownProfile();
    }
    TQ_LOG(1) << L"TqDoorBellWidget::getBellsProfiles: " << m_camera;
    logProfiles(L"TqDoorBellWidget::getBellsProfiles", m_profiles);
    return m_profiles;
}

TqDoorBellWidget::BellAddressees TqDoorBellWidget::getBellAddressees() const
{
    return m_addressees;
}

void TqDoorBellWidget::logRules(const wchar_t* where) const
{
    for (auto it = m_rules.cbegin(); it != m_rules.cend(); ++it) {
        TQ_LOG(1) << where << L": Bell: " << it.key();
        for (const tq::SBellRule& rule : it.value())
            TQ_LOG(1) << where << L": " << rule;
    }
}

void TqDoorBellWidget::logProfiles(const wchar_t* where, const BellProfiles& profiles) const
{
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it)
        TQ_LOG(1) << where << L": Addressee: " << it.key() << L" " << it.value();
}
