#pragma once

#include "deviceproperties/SBellMailBox.h"
#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;
class TqBellActiveWidget;
class TqBellRuleWidget;
class TqMailBoxWidget;

// One bell of the door-bell widget: its head (title and on/off switch), up
// to ten rule rows and, on a concierge door station, its mailbox. Rows
// chained simultaneously share a background colour; a new colour starts
// after each row chained "after". Without concierge rules (rules mode) the
// rules of the bell take the first row's chaining and delay, the only ones
// shown, unless neither that row's nor their own were changed.
class TqBellWidget : public QWidget
{
    Q_OBJECT
public:
    // The lists are the door-bell widget's and outlive the bell.
    TqBellWidget(const QList<tq::SRemoteStationType>* types, const QStringList& messages,
                 tq::SRemoteStations* stations, bool showTitle, bool conciergeRules, int bell,
                 const QList<tq::SBellRule>& rules, const tq::SBellMailBox& mailBox, const QStringList* sipAccounts,
                 const QList<SVoipProfileEntry>* voipProfiles, QWidget* parent = nullptr);
    ~TqBellWidget() override;

    int bellNumber() const;
    // The rules of the rows that have a station, in display order; rows
    // without one are left out (and logged).
    QList<tq::SBellRule> getBellRules() const;
    // The mailbox part's settings; the default mailbox without one.
    tq::SBellMailBox mailBox() const;
    // Checks the rows in order and stops at the first that fails.
    bool checkStations() const;
    // Every row rebuilds its station selector.
    void refreshStations();

    static const int kMaxRows = 10;

signals:
    void addressesChanged();
    void rulesChanged();
    void searchAddresses();

private slots:
    void addRule();
    void ruleValid();
    void deleteRule();
    void setupRules();

private:
    TqBellRuleWidget* newRow(const tq::SBellRule& rule);
    void insertRuleWidget(int position, TqBellRuleWidget* row);
    void colorRows();
    void updateButtons();
    void updateChaining();

    const QList<tq::SRemoteStationType>* m_types;
    tq::SRemoteStations* m_stations;
    int m_bell;
    QList<tq::SBellRule> m_rules;
    tq::SBellMailBox m_mailBox;
    bool m_conciergeRules;
    TqBellActiveWidget* m_header;
    QList<TqBellRuleWidget*> m_rows;
    TqMailBoxWidget* m_mailBoxWidget;
    QVBoxLayout* m_layout;
    const QStringList* m_sipAccounts;
    const QList<SVoipProfileEntry>* m_voipProfiles;
};
