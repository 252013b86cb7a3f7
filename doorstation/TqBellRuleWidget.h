#pragma once

#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tq {
class ExtendedComboBox;
}

// One rule row of a bell: the remote station called (chosen from the
// door-bell widget's station list, whose selector also carries the actions
// that edit the list) and how the next station is chained to it:
// "simultaneously", or "after" a delay. A row without a station is an
// empty rule: it shows no station selector, and its chaining only where
// its bell asks for it.
class TqBellRuleWidget : public QWidget
{
    Q_OBJECT
public:
    // The lists are the door-bell widget's and outlive the row.
    TqBellRuleWidget(const QList<tq::SRemoteStationType>* types, tq::SRemoteStations* stations,
                     const tq::SBellRule& rule, const QStringList* sipAccounts,
                     const QList<SVoipProfileEntry>* voipProfiles, QWidget* parent = nullptr);
    ~TqBellRuleWidget() override;

    // Shows the rule; with force the row shows a station selector even for
    // a rule without a station (and selects the list's first station).
    void setRule(const tq::SBellRule& rule, bool force);
    // The row's rule; the default rule when it has no station.
    tq::SBellRule rule() const;
    bool hasStation() const;
    // The value of the chaining selector, shown or not (tq::EChainingType).
    int chaining() const;
    // Notes the chaining and delay shown now as those of the rule the bell
    // was given for this row (a row the user added has none).
    void noteGivenTiming();
    // The chaining selector and the delay still show the noted ones (false
    // when none was noted, or the row was given another rule since).
    bool timingAsGiven() const;

    // False, after telling the user, when the station is this program
    // ("ipnotify") at an address that is no IPv4 address.
    bool checkStation();

    void setRowColor(const QColor& color);
    // "+" is offered while the bell can take another row; "-" always.
    void setAddVisible(bool visible);
    // Shows "and" with the chaining selector, or hides it; a last row with
    // a station then shows "for" its delay.
    void setChainingVisible(bool show, bool lastRow);

signals:
    void addRule();
    void ruleValid();
    void deleteRule();
    void ruleChanged();
    void addressesChanged();
    void searchAddresses();

public slots:
    // Rebuilds the station selector from the list and selects the row's
    // station again by address.
    void setupRemoteStations();

private slots:
    void newRule();
    void addressChanged(int index);
    void chainingChanged(int index);

private:
    enum EStationAction { eAddStation = -1, eDeleteStation = -2, eEditStation = -3, eEditStations = -4,
                          eSearchDevices = -5 };

    void buildLayout();
    void setupStation(const tq::SRemoteStation& station, bool force);
    void showEmpty();
    void selectCurrent();
    void runAction(int action);
    void addStation();
    void deleteStation();
    void editStation();
    void editStations();
    void setDelayVisible(bool forShown, bool delayShown);

    const QList<tq::SRemoteStationType>* m_types;
    tq::SRemoteStations* m_stations;
    QWidget* m_row;
    tq::ExtendedComboBox* m_station;
    int m_index;
    tq::SRemoteStation m_copy;
    QPushButton* m_add;
    QPushButton* m_delete;
    QLabel* m_and;
    QComboBox* m_chaining;
    QLabel* m_for;
    QSpinBox* m_delay;
    QLabel* m_seconds;
    // The chaining and delay noted by noteGivenTiming; -1 when none was.
    int m_givenChaining = -1;
    int m_givenDelay = -1;
    const QStringList* m_sipAccounts;
    const QList<SVoipProfileEntry>* m_voipProfiles;
};
