/*
 * Runs one row that ties a station from a shared list to a chaining mode and a delay. The list is
 * edited in place through a pointer, so the row remembers its station twice: m_index is the
 * position it is read from, m_copy the value by which setupRemoteStations finds it again once
 * positions have moved. A user's choice enters through addressChanged, which tells stations from
 * actions by the item data. An accepted change to the list ends in addressesChanged, so that the
 * owner can have the selectors rebuilt.
 */
#include "doorstation/TqBellRuleWidget.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "doorstationdialogs/RemoteStations.h"
#include "basis/IPAddress.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "core/TqMessageBox.h"
#include "guitools/WindowFlags.h"
#include "guiwidgets/ExtendedComboBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QAbstractItemView>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

namespace {

// Seconds. setRule pulls a delay outside this range to the nearer end: 0 becomes 5 and 300 becomes
// 120.
const int kMinDelay = 5;
const int kMaxDelay = 120;

} // namespace

TqBellRuleWidget::TqBellRuleWidget(const QList<tq::SRemoteStationType>* types, tq::SRemoteStations* stations,
                                   const tq::SBellRule& rule, const QStringList* sipAccounts,
                                   const QList<SVoipProfileEntry>* voipProfiles, QWidget* parent)
    : QWidget(parent)
    , m_types(types)
    , m_stations(stations)
    , m_row(new QWidget(this))
    , m_station(new tq::ExtendedComboBox(m_row))
    , m_index(-1)
    , m_add(new QPushButton(QStringLiteral("+"), m_row))
    , m_delete(new QPushButton(QStringLiteral("-"), m_row))
    , m_and(new QLabel(tr("and"), m_row))
    , m_chaining(new QComboBox(m_row))
    , m_for(new QLabel(tr("for"), m_row))
    , m_delay(new QSpinBox(m_row))
    , m_seconds(new QLabel(tr("seconds"), m_row))
    , m_sipAccounts(sipAccounts)
    , m_voipProfiles(voipProfiles)
{
    // setRule selects these entries by position, 0 and 1, so their order must stay. The first one
    // added also becomes current, which gives chaining() a value from the start.
    m_chaining->addItem(tr("simultaneously"), int(tq::eChainingSimultaneous));
    m_chaining->addItem(tr("after"), int(tq::eChainingAfter));
    m_delay->setRange(kMinDelay, kMaxDelay);
    buildLayout();

    // activated fires for the user's choices only, so selecting an item from code neither moves
    // m_index nor starts an action.
    connect(m_station, QOverload<int>::of(&QComboBox::activated), this, &TqBellRuleWidget::addressChanged);
    // Qt runs slots in the order they were connected: the row first settles which controls it
    // shows, then ruleChanged lets the bell apply its own view on top.
    connect(m_chaining, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TqBellRuleWidget::chainingChanged);
    connect(m_add, &QPushButton::clicked, this, &TqBellRuleWidget::newRule);
    connect(m_delete, &QPushButton::clicked, this, &TqBellRuleWidget::deleteRule);
    connect(m_station, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqBellRuleWidget::ruleChanged);
    connect(m_chaining, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqBellRuleWidget::ruleChanged);
    connect(m_delay, QOverload<int>::of(&QSpinBox::valueChanged), this, &TqBellRuleWidget::ruleChanged);

    // The selector needs its items before setRule can select one. The bell connects to the row
    // after construction, so signals raised here do not reach it.
    setupRemoteStations();
    setRule(rule, false);
}

TqBellRuleWidget::~TqBellRuleWidget() = default;

void TqBellRuleWidget::buildLayout()
{
    m_row->setObjectName(QStringLiteral("ruleRow"));
    m_station->setObjectName(QStringLiteral("stationComboBox"));
    m_and->setObjectName(QStringLiteral("andLabel"));
    m_chaining->setObjectName(QStringLiteral("chainingComboBox"));
    m_for->setObjectName(QStringLiteral("forLabel"));
    m_delay->setObjectName(QStringLiteral("delaySpinBox"));
    m_seconds->setObjectName(QStringLiteral("secondsLabel"));
    m_add->setObjectName(QStringLiteral("addRuleButton"));
    m_delete->setObjectName(QStringLiteral("deleteRuleButton"));

    m_station->setMinimumWidth(240);
    m_station->setMaximumWidth(240);
    for (QPushButton* button : { m_add, m_delete })
        button->setMaximumWidth(button->sizeHint().width());
    m_station->setToolTip(tr("Please select a remote station to be called."));
    m_add->setToolTip(tr("Click to add a new remote station to be called."));
    m_delete->setToolTip(tr("Click to remove this remote station to be called."));
    m_chaining->setToolTip(tr("If you set up more than one remote station to be called,<br>please select if they "
                              "should be called<br><b>simultaneously</b> or <b>after</b> the specified delay."));

    auto* rowLayout = new QHBoxLayout(m_row);
    rowLayout->setContentsMargins(12, 0, 12, 0);
    const QList<QWidget*> controls = { m_station, m_and, m_chaining, m_for, m_delay, m_seconds };
    for (QWidget* control : controls)
        rowLayout->addWidget(control);
    rowLayout->addStretch();
    rowLayout->addWidget(m_delete);
    rowLayout->addWidget(m_add);

    // Hidden controls count too, so the row keeps its height while chainingChanged shows and hides
    // them.
    int tallest = 0;
    for (QWidget* control : controls + QList<QWidget*>{ m_delete, m_add })
        tallest = std::max(tallest, control->sizeHint().height());
    setFixedHeight(tallest + style()->pixelMetric(QStyle::PM_LayoutTopMargin));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only m_row is coloured; the 30 pixels on either side lie outside it and keep the parent's
    // look.
    layout->addSpacing(30);
    layout->addWidget(m_row);
    layout->addSpacing(30);
}

// ------------------------------------------------------------------ the rule

void TqBellRuleWidget::setRule(const tq::SBellRule& rule, bool force)
{
    // A row given another rule must no longer pass for unchanged, so the noted timing is dropped
    // first. noteGivenTiming therefore has to follow this call.
    m_givenChaining = -1;
    m_givenDelay = -1;
    const bool selectorShown = force || !rule.station.isEmpty();
    m_station->setVisible(selectorShown);
    if (!selectorShown) {
        m_index = -1;
        m_copy = tq::SRemoteStation();
        chainingChanged(-1);
        return;
    }
    setupStation(rule.station, force);
    // The station was not in the list and setupStation has already emptied the row; going on would
    // show the timing controls again.
    if (m_index < 0 && !force)
        return;
    // The three "after" kinds share one entry, so each of them reads back as eChainingAfter.
    // setCurrentIndex signals nothing when the index stays the same, hence the direct calls to
    // chainingChanged.
    switch (int(rule.chaining)) {
    case tq::eChainingUnset:
    case tq::eChainingSimultaneous:
        m_chaining->setCurrentIndex(0);
        chainingChanged(0);
        break;
    case tq::eChainingAfterBusy:
    case tq::eChainingAfter:
    case tq::eChainingAfterNoAnswer:
        m_chaining->setCurrentIndex(1);
        chainingChanged(1);
        break;
    case -2:
    case -1:
        chainingChanged(int(rule.chaining));
        break;
    default:
        break;
    }
    // Clamping as long comes before the conversion to int, so a very large delay ends at the
    // maximum instead of wrapping.
    m_delay->setValue(int(std::clamp<long>(rule.delay, kMinDelay, kMaxDelay)));
}

tq::SBellRule TqBellRuleWidget::rule() const
{
    tq::SBellRule result;
    if (!hasStation())
        return result;
    // Set for any row with a station; the bell replaces it with the state of its own switch in
    // getBellRules.
    result.enabled = true;
    result.chaining = tq::EChainingType(m_chaining->currentData().toInt());
    result.delay = m_delay->value();
    result.station = m_stations->at(m_index);
    return result;
}

bool TqBellRuleWidget::hasStation() const
{
    // The upper bound matters because other rows share the list: it may have become shorter since
    // m_index was set.
    return m_index >= 0 && m_index < m_stations->size();
}

int TqBellRuleWidget::chaining() const
{
    return m_chaining->currentData().toInt();
}

void TqBellRuleWidget::noteGivenTiming()
{
    if (!hasStation())
        return;
    m_givenChaining = chaining();
    m_givenDelay = m_delay->value();
}

bool TqBellRuleWidget::timingAsGiven() const
{
    // Compares what the controls show now, so a delay moved from 30 to 40 and back to 30 counts as
    // given.
    return m_givenChaining >= 0 && hasStation() && chaining() == m_givenChaining && m_delay->value() == m_givenDelay;
}

bool TqBellRuleWidget::checkStation()
{
    if (!hasStation())
        return true;
    // Only the ipnotify type is held to an IPv4 address; stations of other types pass unchecked.
    const tq::SRemoteStation& station = m_stations->at(m_index);
    if (station.type != QLatin1String(tq::kStationTypeIpNotify)
        || tq::IPAddress::isIPv4Address(station.address.toStdString()))
        return true;
    TqMessageBox::critical(this, tr("Please enter a valid IP address!"));
    return false;
}

void TqBellRuleWidget::setRowColor(const QColor& color)
{
    // The palette alone would not show: a child widget paints its own background only with
    // autoFillBackground on.
    QPalette palette = m_row->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    m_row->setPalette(palette);
    m_row->setAutoFillBackground(true);
}

void TqBellRuleWidget::setAddVisible(bool visible)
{
    m_add->setVisible(visible);
    m_delete->show();
}

void TqBellRuleWidget::setChainingVisible(bool show, bool lastRow)
{
    m_and->setVisible(show);
    m_chaining->setVisible(show);
    if (show) {
        // isHidden reads the selector's own state. isVisible would also be false while the window
        // is not shown yet, and the bell calls this from its constructor. A row without a selector
        // keeps its delay hidden.
        if (!m_station->isHidden())
            chainingChanged(m_chaining->currentIndex());
    } else if (lastRow && hasStation())
        chainingChanged(-2);
    else
        setDelayVisible(false, false);
}

void TqBellRuleWidget::chainingChanged(int index)
{
    // Negative values are display modes, not positions, and pass through: -2 leaves "for" and the
    // delay, -1 hides all timing controls. An index from 0 up is turned into the chaining type
    // stored with the entry.
    const int value = index < 0 ? index : m_chaining->itemData(index).toInt();
    switch (value) {
    case -2:
        m_and->hide();
        m_chaining->hide();
        setDelayVisible(true, true);
        break;
    case -1:
        m_and->hide();
        m_chaining->hide();
        setDelayVisible(false, false);
        break;
    case tq::eChainingUnset:
    case tq::eChainingSimultaneous:
        m_and->show();
        m_chaining->show();
        setDelayVisible(false, false);
        break;
    case tq::eChainingAfterBusy:
    case tq::eChainingAfter:
    case tq::eChainingAfterNoAnswer:
        m_and->show();
        m_chaining->show();
        setDelayVisible(false, true);
        break;
    default:
        break;
    }
}

void TqBellRuleWidget::setDelayVisible(bool forShown, bool delayShown)
{
    m_for->setVisible(forShown);
    m_delay->setVisible(delayShown);
    m_seconds->setVisible(delayShown);
}

void TqBellRuleWidget::newRule()
{
    // A row with a station asks the bell for a further row. An empty row becomes the new one
    // itself, with force bringing up its selector.
    if (hasStation()) {
        emit addRule();
        return;
    }
    setRule(tq::SBellRule(), true);
    emit ruleValid();
}

// ------------------------------------------------------------ the station

void TqBellRuleWidget::setupStation(const tq::SRemoteStation& station, bool force)
{
    TQ_LOG(1) << L"TqBellRuleWidget::setupStation: " << station;
    int index = m_stations->addressIndex(station);
    if (index < 0 && !force) {
        // The station is gone from the list: the row shows no station,
        // as it returns none.
        showEmpty();
        return;
    }
    // With force, an unknown station gives way to the first in the list. If the list is empty the
    // index stays -1, so the selector is shown with nothing selected and the row still counts as
    // having no station.
    if (index < 0 && !m_stations->isEmpty())
        index = 0;
    m_index = index;
    m_copy = index >= 0 ? m_stations->at(index) : tq::SRemoteStation();
    selectCurrent();
}

void TqBellRuleWidget::showEmpty()
{
    // Both are cleared together; with m_copy left, the next setupRemoteStations would look the old
    // station up again.
    m_index = -1;
    m_copy = tq::SRemoteStation();
    m_station->hide();
    chainingChanged(-1);
}

void TqBellRuleWidget::selectCurrent()
{
    if (m_index < 0 || !m_station->setCurrentData(m_index))
        m_station->setCurrentIndex(-1);
}

void TqBellRuleWidget::setupRemoteStations()
{
    {
        // Clearing and refilling changes the current index several times, and each change would
        // otherwise go out as ruleChanged.
        tq::StBlockSignals blocked(m_station);
        m_station->clear();
        // A station's item data is its position, from 0 up, while the actions are negative, so a
        // single number tells addressChanged which was chosen.
        for (int i = 0; i < m_stations->size(); ++i)
            m_station->addItem(QString(m_stations->at(i)), i);
        const bool any = !m_stations->isEmpty();
        if (any)
            m_station->addSeparator();
        m_station->addItem(tr("Add Remote Station..."), int(eAddStation));
        if (any) {
            m_station->addItem(tr("Delete Remote Station"), int(eDeleteStation));
            m_station->addItem(tr("Edit Remote Station..."), int(eEditStation));
        }
        m_station->addSeparator();
        m_station->addItem(tr("Edit Remote Stations..."), int(eEditStations));
        m_station->addSeparator();
        m_station->addItem(tr("Search Door Station Devices..."), int(eSearchDevices));
        m_station->setCurrentIndex(-1);
    }
    // The list shows the stations' whole texts, which the selector cuts.
    m_station->view()->setMinimumWidth(m_station->view()->sizeHintForColumn(0));
    // Positions may have moved, so the station is looked up by m_copy: a row on position 0 finds
    // it at 1 after another row has prepended a station.
    if (m_copy.isEmpty())
        m_index = -1;
    else
        setupStation(m_copy, false);
}

void TqBellRuleWidget::addressChanged(int index)
{
    bool isNumber = false;
    const int value = m_station->itemData(index).toInt(&isNumber);
    if (isNumber && value >= 0 && value < m_stations->size()) {
        m_index = value;
        m_copy = m_stations->at(value);
        return;
    }
    // The selector goes back to the row's station before the action runs, so an action's text does
    // not stay selected when its dialog is cancelled. Items whose data is no number run nothing.
    selectCurrent();
    if (isNumber)
        runAction(value);
}

void TqBellRuleWidget::runAction(int action)
{
    switch (action) {
    case eAddStation:
        addStation();
        break;
    case eDeleteStation:
        deleteStation();
        break;
    case eEditStation:
        editStation();
        break;
    case eEditStations:
        editStations();
        break;
    case eSearchDevices:
        emit searchAddresses();
        break;
    default:
        break;
    }
}

void TqBellRuleWidget::addStation()
{
    tq::SRemoteStation station;
    if (!tq::RemoteStations::editRemoteStation(*m_types, station, *m_sipAccounts, *m_voipProfiles, this,
                                               tq::dialogFlags(false)))
        return;
    // Prepending moves the other stations up by one, so rows hold outdated positions until their
    // setupRemoteStations has run.
    m_stations->prepend(station);
    m_index = 0;
    m_copy = m_stations->at(m_index);
    m_station->show();
    emit addressesChanged();
}

void TqBellRuleWidget::deleteStation()
{
    if (hasStation()) {
        m_stations->removeAt(m_index);
        // The row lets go of the station before deleteRule is emitted, because the bell reacts at
        // once and may read its rows.
        m_index = -1;
        m_copy = tq::SRemoteStation();
        emit deleteRule();
    }
    emit addressesChanged();
}

void TqBellRuleWidget::editStation()
{
    if (!hasStation())
        return;
    if (!tq::RemoteStations::editRemoteStation(*m_types, (*m_stations)[m_index], *m_sipAccounts, *m_voipProfiles,
                                               this, tq::dialogFlags(false)))
        return;
    // The dialog changed the list entry itself. Without a fresh copy, a changed address would not
    // be found at the next rebuild and the row would turn empty.
    m_copy = m_stations->at(m_index);
    selectCurrent();
    emit addressesChanged();
}

void TqBellRuleWidget::editStations()
{
    if (!tq::RemoteStations::editRemoteStations(*m_types, *m_stations, *m_sipAccounts, *m_voipProfiles, this,
                                                tq::dialogFlags(false)))
        return;
    // The accepted list is stored at once. m_index may now point at another station until
    // setupRemoteStations has looked up m_copy.
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    tq::RemoteStations::saveRemoteStations(settings, QLatin1String(tq::kBellNotifies), *m_stations);
    emit addressesChanged();
}
