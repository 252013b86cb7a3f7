#pragma once

#include "TStatusInfo.h"
#include "sessionwindow/NodeHelper.h"
#include "EPropertySet.h"
#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellProfiles.h"
#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SBellWiring.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SRingDev.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class TqBellWidget;
class TqBellsWidget;

namespace tq {
class ConfigurationManager;
class DisclosureButton;
class ExtendedComboBox;
}

// The editor of what one door station does when its bells ring. In rules
// mode (a door station without concierge) every bell, the camera's own and
// each additional one, has a list of rules: the remote stations called,
// simultaneously or one after the other. In profile mode (a concierge door
// station) the bells are the addressees; each has named bell profiles, of
// which the header's selectors show one with its rules and mailbox.
//
// The host fills it with one setupNode call from what it read of the
// camera, lets the user edit (every edit emits rulesChanged()), checks the
// stations and reads the result back through the getters; the widget never
// writes to the camera. It reads the camera itself after an automatic
// door-station configuration, to take the ring devices found into its list
// of remote stations, the one list that every bell and rule row shares.
class TqDoorBellWidget : public QWidget, public tq::NodeHelper
{
    Q_OBJECT
public:
    typedef QMap<long, QList<tq::SBellRule>> BellRules;
    typedef QMap<long, tq::SBellProfiles> BellProfiles;
    typedef QMap<long, tq::SBellAddressee> BellAddressees;

    explicit TqDoorBellWidget(QWidget* parent = nullptr);
    ~TqDoorBellWidget() override;

    // A door station without concierge: rules mode.
    void setupNode(const tq::NodeID& camera, const BellRules& rules, const tq::SBellConfig& config,
                   const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles, bool toolTip);
    // A concierge door station: profile mode.
    void setupNode(const tq::NodeID& camera, const QStringList& messages, const BellAddressees& addressees,
                   const BellProfiles& profiles, const QMap<long, tq::SRingDev>& ringDevices,
                   const tq::SBellConfig& config, const QList<tq::SBellWiring>& wirings,
                   const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles, bool toolTip);

    // --- Read back (copies; the widget keeps its data)
    BellRules getBellsRules();
    BellProfiles getBellsProfiles();
    BellAddressees getBellAddressees() const;
    tq::SRemoteStations remoteStations() const;
    // The number of additional bells: that of the last setupNode, or of
    // the last numBellsChanged.
    int numBells() const;
    // False when a rule row calls this program at an address that is no
    // IPv4 address; the user has been told. Stops at the first such row.
    bool checkStations() const;

    // --- The station list
    // A non-empty list replaces the widget's; every row rebuilds its
    // station selector.
    void setRemoteStations(const tq::SRemoteStations& stations);
    // Ring devices of the camera become stations: a new address is
    // appended, a known station takes the device's id, flag and last text
    // (and its name when it has none).
    void mergeRingDevs(const QMap<long, tq::SRingDev>& ringDevices);

    // The door stations the setup wizard configures with this one; passed
    // to the automatic configuration.
    QStringList autoConfigNodes;

    static const int kMaxProfiles = 10;

signals:
    void configChanged();
    void rulesChanged();

public slots:
    // The number of additional bells.
    void numBellsChanged(int count);

private slots:
    void expandRules(bool expand);
    void bellChanged(int index);
    void profileChanged(int index);
    void addressesChanged();
    void searchAddresses();
    void autoConfigurationDone(tq::NodeID camera, bool ok);
    void retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void conciergeStatus(bool ok, tq::SessionStatusInfo status);

private:
    enum EBellAction { eRenameBell = -1 };
    enum EProfileAction { eRenameProfile = -1, eAddProfile = -2, eDeleteProfile = -3 };

    void buildHeader();
    void setMode(bool rulesMode);
    void setupBells(bool toolTip);
    void setupRulesBells();
    void setupProfileBells();
    TqBellWidget* createBellWidget(int bell, const QList<tq::SBellRule>& rules, const tq::SBellMailBox& mailBox);
    void addBellWidget(TqBellWidget* bell);
    void removeBellWidget(TqBellWidget* bell);
    void removeBellWidgets();
    void showProfile();
    void fillBellCombo();
    void fillProfileCombo();
    tq::SBellProfiles& currentProfiles();
    bool validProfile() const;
    void saveShownProfile();
    void renameBell();
    void renameProfile();
    void addProfile();
    void deleteProfile();
    void selectProfile(int profile);
    void updateProfileStations();
    void addRuleStations(const BellRules& rules);
    void addProfileStations(const BellProfiles& profiles);
    void addStation(const tq::SRemoteStation& station);
    void retrieveNode(const tq::NodeID& camera);
    void reloadRemoteStations(const tq::NodeID& camera);
    void logRules(const wchar_t* where) const;
    void logProfiles(const wchar_t* where, const BellProfiles& profiles) const;

    QList<tq::SRemoteStationType> m_stationTypes;
    QStringList m_messages;
    tq::SRemoteStations m_stations;
    tq::NodeID m_camera;
    int m_numBells;
    QList<tq::SBellWiring> m_wirings;
    bool m_rulesMode;
    bool m_conciergeRules;
    bool m_profileMode;
    BellRules m_rules;
    QMap<long, tq::SBellMailBox> m_mailBoxes;
    BellAddressees m_addressees;
    BellProfiles m_profiles;
    QStringList m_sipAccounts;
    QList<SVoipProfileEntry> m_voipProfiles;
    QWidget* m_rulesArea;
    QHBoxLayout* m_rulesLayout;
    QVBoxLayout* m_mainLayout;
    QWidget* m_header;
    tq::DisclosureButton* m_disclosure;
    QLabel* m_bellLabel;
    QLabel* m_profileLabel;
    tq::ExtendedComboBox* m_bellCombo;
    tq::ExtendedComboBox* m_profileCombo;
    QSpacerItem* m_spacer;
    int m_currentBell;
    int m_currentProfile;
    TqBellsWidget* m_bellsWidget;
    QList<TqBellWidget*> m_bellWidgets;
    int m_pendingRetrievals;
    tq::ConfigurationManager* m_configurationManager;
};
