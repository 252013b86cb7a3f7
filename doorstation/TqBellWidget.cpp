/*
 * Stacks a bell's switch, its rule rows and, with concierge rules, a mailbox, and turns them back
 * into rules on request. m_rows holds the rows in display order and must match their order in the
 * layout. The rows report through signals: adding, deleting or changing one ends in setupRules,
 * which renews colours, buttons and chaining controls from the whole list, as these depend on a
 * row's position. getBellRules reads the rows' current state, not the rules given to the
 * constructor.
 */
#include "doorstation/TqBellWidget.h"

#include "LogQt.h"
#include "doorstation/TqBellActiveWidget.h"
#include "doorstation/TqBellRuleWidget.h"
#include "doorstation/TqMailBoxWidget.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

// colorRows switches between these two by index, 0 and 1.
const QColor kRowColors[] = { QColor(255, 255, 255), QColor(237, 243, 254) };

} // namespace

TqBellWidget::TqBellWidget(const QList<tq::SRemoteStationType>* types, const QStringList& messages,
                           tq::SRemoteStations* stations, bool showTitle, bool conciergeRules, int bell,
                           const QList<tq::SBellRule>& rules, const tq::SBellMailBox& mailBox,
                           const QStringList* sipAccounts, const QList<SVoipProfileEntry>* voipProfiles,
                           QWidget* parent)
    : QWidget(parent)
    , m_types(types)
    , m_stations(stations)
    , m_bell(bell)
    , m_rules(rules)
    , m_mailBox(mailBox)
    , m_conciergeRules(conciergeRules)
    , m_header(new TqBellActiveWidget(bell, !rules.isEmpty() && rules.first().enabled, showTitle, this))
    , m_mailBoxWidget(nullptr)
    , m_layout(new QVBoxLayout(this))
    , m_sipAccounts(sipAccounts)
    , m_voipProfiles(voipProfiles)
{
    TQ_LOG(1) << L"TqBellWidget::Bell: " << bell;
    for (const tq::SBellRule& rule : rules)
        TQ_LOG(1) << L"TqBellWidget::Bell: " << bell << L" " << rule;
    TQ_LOG(1) << L"TqBellWidget::Bell: " << bell << L" " << mailBox;

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);
    // A bell without rules still gets one empty row, as its "+" is the way to enter the first
    // station. No timing is noted for it.
    if (rules.isEmpty())
        insertRuleWidget(0, newRow(tq::SBellRule()));
    for (const tq::SBellRule& rule : rules) {
        TqBellRuleWidget* row = newRow(rule);
        // Has to come after the row's constructor, whose setRule clears the noted timing, and
        // before the user can change anything.
        row->noteGivenTiming();
        insertRuleWidget(m_rows.size(), row);
    }
    if (conciergeRules) {
        m_layout->addSpacing(12);
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        m_layout->addWidget(line);
        m_mailBoxWidget = new TqMailBoxWidget(messages, mailBox, this);
        m_mailBoxWidget->setObjectName(QStringLiteral("mailBox"));
        m_layout->addWidget(m_mailBoxWidget);
        connect(m_mailBoxWidget, &TqMailBoxWidget::mailboxChanged, this, &TqBellWidget::rulesChanged);
    }
    connect(m_header, &TqBellActiveWidget::rulesChanged, this, &TqBellWidget::rulesChanged);
    setupRules();
}

TqBellWidget::~TqBellWidget() = default;

int TqBellWidget::bellNumber() const
{
    return m_bell;
}

TqBellRuleWidget* TqBellWidget::newRow(const tq::SBellRule& rule)
{
    return new TqBellRuleWidget(m_types, m_stations, rule, m_sipAccounts, m_voipProfiles, this);
}

void TqBellWidget::insertRuleWidget(int position, TqBellRuleWidget* row)
{
    m_rows.insert(position, row);
    // The header takes layout position 0, so row 0 goes to 1 and row 2 to 3. What follows the
    // rows, such as the mailbox, moves down.
    m_layout->insertWidget(position + 1, row);
    connect(row, &TqBellRuleWidget::addRule, this, &TqBellWidget::addRule);
    connect(row, &TqBellRuleWidget::ruleValid, this, &TqBellWidget::ruleValid);
    connect(row, &TqBellRuleWidget::deleteRule, this, &TqBellWidget::deleteRule);
    // The rows are brought up to date before rulesChanged tells the outside.
    connect(row, &TqBellRuleWidget::ruleChanged, this, &TqBellWidget::setupRules);
    connect(row, &TqBellRuleWidget::ruleChanged, this, &TqBellWidget::rulesChanged);
    connect(row, &TqBellRuleWidget::addressesChanged, this, &TqBellWidget::addressesChanged);
    connect(row, &TqBellRuleWidget::searchAddresses, this, &TqBellWidget::searchAddresses);
    emit rulesChanged();
}

// ------------------------------------------------------------------ rows

void TqBellWidget::addRule()
{
    // The row is found through sender(), so this works only as a slot called by a row's signal;
    // otherwise the position is -1 and nothing happens.
    const int position = m_rows.indexOf(qobject_cast<TqBellRuleWidget*>(sender()));
    if (position < 0 || m_rows.size() >= kMaxRows)
        return;
    // The new row starts with the list's first station, or empty if there is none. It has no noted
    // timing, so in rules mode it takes the first row's.
    tq::SBellRule rule;
    if (!m_stations->isEmpty())
        rule.station = m_stations->first();
    insertRuleWidget(position + 1, newRow(rule));
    setupRules();
}

void TqBellWidget::ruleValid()
{
    emit rulesChanged();
    setupRules();
}

void TqBellWidget::deleteRule()
{
    auto* row = qobject_cast<TqBellRuleWidget*>(sender());
    const int position = m_rows.indexOf(row);
    if (position < 0)
        return;
    // The last row is emptied rather than removed, which keeps its "+" within reach.
    if (m_rows.size() == 1) {
        row->setRule(tq::SBellRule(), false);
    } else {
        m_rows.removeAt(position);
        m_layout->removeWidget(row);
        row->hide();
        // The row is still inside its own signal and may go on to emit addressesChanged, so it
        // must outlive this slot; deleteLater waits for the event loop.
        row->deleteLater();
    }
    emit rulesChanged();
    setupRules();
}

void TqBellWidget::setupRules()
{
    // These steps change only colours and visibility, not values, so no ruleChanged comes back to
    // start them again.
    colorRows();
    updateButtons();
    updateChaining();
}

void TqBellWidget::colorRows()
{
    // Rows called together share a colour; a new one starts after each
    // row whose own chaining is "after".
    int color = 0;
    for (TqBellRuleWidget* row : m_rows) {
        row->setRowColor(kRowColors[color]);
        // Rows chained after, simultaneously, after, simultaneously get the colours 0, 1, 1, 0.
        if (row->chaining() == tq::eChainingAfter)
            color = 1 - color;
    }
}

void TqBellWidget::updateButtons()
{
    // At ten rows "+" disappears from all of them and comes back once one is deleted.
    const bool more = m_rows.size() < kMaxRows;
    for (TqBellRuleWidget* row : m_rows)
        row->setAddVisible(more);
}

void TqBellWidget::updateChaining()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const bool last = i == m_rows.size() - 1;
        // With concierge rules and three rows, the first two show their chaining and the third
        // only "for" and its delay. In rules mode only the first row shows chaining, and only if a
        // second row exists.
        if (m_conciergeRules)
            m_rows.at(i)->setChainingVisible(!last, last);
        else
            m_rows.at(i)->setChainingVisible(i == 0 && m_rows.size() > 1, false);
    }
}

// ------------------------------------------------------------------ read back

QList<tq::SBellRule> TqBellWidget::getBellRules() const
{
    QList<tq::SBellRule> rules;
    if (m_rows.isEmpty())
        return rules;
    const tq::SBellRule reference = m_rows.first()->rule();
    // Rules mode: the bell's chaining and delay are the first row's, the
    // only ones shown. A row keeps its own while neither it nor the first
    // row changed them, so that rules nobody edited stay as they were.
    const bool keepOwnTiming = m_rows.first()->timingAsGiven();
    for (const TqBellRuleWidget* row : m_rows) {
        tq::SBellRule rule = row->rule();
        if (rule.station.isEmpty()) {
            TQ_LOG(3) << Q_FUNC_INFO << L" -> invalid bell rule for " << rule.station.id;
            continue;
        }
        // Say the rows were given as simultaneously with 5 and after with 30. Untouched, the
        // second keeps after 30; once the first is set to after 20, both return after 20.
        if (!m_conciergeRules && !(keepOwnTiming && row->timingAsGiven())) {
            rule.chaining = reference.chaining;
            rule.delay = reference.delay;
        }
        // The switch in the header decides for the whole bell, whatever the single rules said
        // before.
        rule.enabled = m_header->isActive();
        rules.append(rule);
    }
    return rules;
}

tq::SBellMailBox TqBellWidget::mailBox() const
{
    return m_mailBoxWidget ? m_mailBoxWidget->mailBox() : tq::SBellMailBox();
}

bool TqBellWidget::checkStations() const
{
    // Stopping at the first failure also means that the user gets one message, not one for each
    // bad row.
    for (TqBellRuleWidget* row : m_rows) {
        if (!row->checkStation())
            return false;
    }
    return true;
}

void TqBellWidget::refreshStations()
{
    for (TqBellRuleWidget* row : m_rows)
        row->setupRemoteStations();
}
