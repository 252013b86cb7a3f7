#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellProfiles.h"
#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SBellUser.h"
#include "deviceproperties/SBellWiring.h"
#include "deviceproperties/SConciergeData.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SRingDev.h"
#include "deviceproperties/SVoipProfileEntry.h"
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <boost/shared_ptr.hpp>

namespace tq {

class ConfigSet;
class HasProperties;

// The camera library's knowledge of how features map onto a camera's
// properties and sessions: the event configuration sets, and the door
// station's data (docs/door-stations.md, "Door-station data", has the table
// of what lives where).
//
// Readers take what the session holds: a set the session has not read, or a
// null session, reads as empty (or as the defaults of the record), never as
// a failure. A malformed record of the camera is left out with a level-2 log
// line naming the camera, never half used. Writers change only the session
// (nothing reaches the camera before the caller commits the set or the
// concierge session), answer false when the session lacks what they write,
// and refuse two sessions of different cameras. No log line carries a
// password: account texts are masked (tq::SipAccount::masked).
class SessionConfigurator
{
public:
    typedef boost::shared_ptr<INodeConfigSession> ConfigSession;
    typedef boost::shared_ptr<IConciergeSession> Concierge;

    // Connects a call address and the SIP account in a VoIP menu entry
    // (" \u2192 "), and stands for "no account" where accounts are chosen
    // ("\u2014"). Symbols, not words: the same in every language.
    static const QString sProfileAccountConnectorString;
    static const QString sNoProfileAccountString;

    // The event configuration sets (25 to 31) the camera has, ascending;
    // empty without a session.
    static PropertySetList getEventConfigSets(const ConfigSession& session);
    static PropertySetList getEventConfigSets(const INodeConfigSession* session);

    // --- Bell equipment and rules (configuration session)
    static SBellConfig getBellConfig(const ConfigSession& session);
    static bool setBellConfig(const ConfigSession& session, const SBellConfig& config);
    // The bells of a door station from its bell equipment: its own bell and
    // one per additional module (1 to 5); 0 for a camera without bells or
    // without a session.
    static int numBells(const ConfigSession& session);
    // The rules of bells 0 to numberOfBells of the owner (a bell without
    // rules has no entry).
    static QMap<long, QList<SBellRule>> getBellsRules(const ConfigSession& session, long numberOfBells,
                                                     const QString& profile);
    // Replaces the owner's rules by those of bells 0 to numberOfBells (rules
    // of higher bells are left out); rules without a station are left out.
    static bool setBellsRules(const ConfigSession& session, long numberOfBells,
                              const QMap<long, QList<SBellRule>>& rules, const QString& profile);
    static QList<SBellWiring> getBellWirings(const ConfigSession& session);
    static QStringList getMessageTexts(const ConfigSession& session);
    // The hardware bell the addressee's button rings: its module's wiring,
    // else the number of its module.
    static int hardwareBellNumber(const SBellAddressee& addressee, const QList<SBellWiring>& wirings);

    // --- Concierge data (concierge session)
    // The addressees on bell modules 0 to numberOfBells.
    static QMap<long, SBellAddressee> getBellAddressees(const Concierge& concierge, long numberOfBells);
    // Replaces the addressees on bell modules 0 to numberOfBells (the
    // others stay): the module count given, or that of the bell
    // configuration of the configuration session.
    static bool setBellAddressees(const Concierge& concierge, const QMap<long, SBellAddressee>& addressees,
                                  long numberOfBells);
    static bool setBellAddressees(const Concierge& concierge, const ConfigSession& session,
                                  const QMap<long, SBellAddressee>& addressees);
    static QMap<long, SBellUser> getBellUsers(const Concierge& concierge);
    static QMap<long, SBellProfiles> getBellsProfiles(const ConfigSession& session, const Concierge& concierge);
    // Replaces the bell profiles (the active one of each addressee
    // included). True when they changed; the caller commits the concierge
    // session, whose commit signal (bool, tq::SessionStatusInfo) answers.
    static bool setBellsProfiles(const ConfigSession& session, const Concierge& concierge,
                                 const QMap<long, SBellProfiles>& profiles, const QString& profile);
    static QMap<long, SRingDev> getRingDevs(const Concierge& concierge);
    static SConciergeData getConciergeData(const Concierge& concierge);

    // --- Remote stations
    // Fills the station from the ring device: id, name, type, address, flag
    // and last text (the SIP account stays).
    static bool updateRemoteStation(const ConfigSession& session, SRemoteStation& station, const SRingDev& device);
    // Takes the stations the camera calls for the owner (its bell rules and
    // VoIP profiles) into the list: a station of a new address is appended,
    // a known one takes the camera's id and, when it has none, its name.
    // True when the list changed.
    static bool mergeRemoteStations(const ConfigSession& session, const QString& profile, SRemoteStations& stations);
    // The stations of `before` whose address `current` no longer has are
    // taken out of the owner's bell rules and out of the bell profiles' rules.
    // True when a rule was taken out.
    static bool deleteRemoteStations(const ConfigSession& session, const Concierge& concierge, const QString& profile,
                                     const SRemoteStations& current, const SRemoteStations& before);

    // --- SIP accounts and VoIP profiles (set 10), e-mail profiles (set 9)
    // The accounts as the user sees them: "user@domain".
    static QStringList getSipAccounts(const ConfigSession& session);
    // An account ("sip:user@domain") as the user sees it; sNoProfileAccountString
    // for none.
    static QString getUserCredentialsFromSipAccount(const ConfigSession& session, const QString& account);
    // The camera's account shown as the text; empty for
    // sNoProfileAccountString or a text that names no account of the camera.
    static QString getSipAccountFromUserCredentials(const ConfigSession& session, const QString& credentials);
    // The VoIP profiles: all, or with ownOnly those of the program (owner
    // tq::kOrvaneProfile).
    static QList<SVoipProfileEntry> getVoipProfiles(const ConfigSession& session, bool ownOnly);
    static bool writeVoipProfile(const ConfigSession& session, const QString& profile, const SRemoteStation& station,
                                 int timeout, const QString& account, int flags);
    static bool removeVoipProfiles(const ConfigSession& session);
    // The call address, and after sProfileAccountConnectorString the
    // account as the user sees it when there is one.
    static QString createVoipMenuEntry(const ConfigSession& session, const QString& target, const QString& account);
    // Splits a menu entry back; false for an empty entry.
    static bool obtainVoipMenuComponents(const ConfigSession& session, const QString& entry, QString& target,
                                         QString& account);
    // The menu entries of the program's VoIP profiles, in order.
    static QStringList getVoipMenuEntries(const ConfigSession& session);
    // The owner's VoIP profiles become one per address, in the given order
    // (an address that had one keeps it, with its account); true when they
    // changed.
    static bool updateVoipProfiles(const ConfigSession& session, const QString& profile, const QStringList& addresses);
    static bool updateEmailProfiles(const ConfigSession& session, const QString& profile,
                                    const QStringList& addresses);
    // The addresses of the program's e-mail profile, in order.
    static QStringList getEmailAddresses(const ConfigSession& session);
    // The camera keeps SIP accounts of its own, so that a call target is
    // chosen with its account (VoIP profiles) rather than from the stored
    // call addresses.
    static bool isMultiSipAccountCapable(const ConfigSession& session);

    // --- Configuration service (set 5)
    // Switches the listed cameras' configuration service (0x7005000) to
    // "enable" in their sessions, so that they run their configuration sets
    // by time table once committed; a camera without a session or without
    // the switch is passed over.
    static void enableConfigServiceForNodes(const NodeIDList& ids, const QMap<NodeID, ConfigSession>& sessions);
    // How the camera places calls: 0 through a SIP account it has, 1
    // directly to "name@address" (no account yet); -1 without a session.
    static int getSIPMode(const ConfigSession& session);
    // The entries of a camera's list value written as one text (the time
    // servers): separated by blanks, tabs or commas, empty entries left out.
    static QStringList getParcerForcedStringList(const QString& list);

    // --- Control modes (docs/camera-control.md, "Control modes on the camera")
    // Each family in the session form (a camera's configuration session,
    // what the live view arms now); tq::ControlModeProperties has the same
    // meaning for any holder of properties, a configuration set of the
    // alarm planner included. Getters answer the family's off mode when the
    // camera lacks it; setters change only the session (the caller commits
    // the event sets, then set 2, or for notifications 13, 10, 9 and the
    // event sets) and answer false when the camera lacks the family.
    // current: the camera's modes of the other families as the window shows
    // them (currentControlModes); the other families keep their own
    // properties, so only the intercom setter reads it (a door-station event
    // is on when the list holds it).
    static const QString k_vmProfileName;

    static bool supportsVideoMotion(const ConfigSession& session);
    static bool supportsPIR(const ConfigSession& session);
    static bool supportsMicrophone(const ConfigSession& session);
    static bool supportsInput(const ConfigSession& session);
    static bool supportsTemperature(const ConfigSession& session);
    static bool supportsIllumination(const ConfigSession& session);
    static bool supportsRecording(const ConfigSession& session);
    static bool supportsPlaySound(const ConfigSession& session);
    static bool supportsCallAction(const ConfigSession& session);
    static bool supportsEmailAction(const ConfigSession& session);
    static bool supportsVideoMotionAnalysis(const ConfigSession& session);
    // The camera offers the mode's value (an off mode: the family).
    static bool controlModeSupported(const ConfigSession& session, EControlMode mode);
    // An event source is switched on, so that event recording has a trigger.
    static bool isEventTriggerDefined(const ConfigSession& session);

    // lens -1: the first lens whose mode is not off. The window list (a
    // tq::VideoMotionWindowList, or none) is filled with the lens's drawn
    // windows (0xe002001 of set 2) when the lens is in the custom mode (85);
    // the profile name is the live view's.
    static EControlMode getVideoMotionMode(const ConfigSession& session, int lens, const void* windows,
                                           const QString& profileName);
    static EControlMode getPIRMode(const ConfigSession& session);
    static EControlMode getMicrophoneMode(const ConfigSession& session);
    static EControlMode getInputMode(const ConfigSession& session);
    static EControlMode getTemperatureMode(const ConfigSession& session);
    static EControlMode getIlluminationMode(const ConfigSession& session, int lens = -1);
    static EControlMode getRecordingMode(const ConfigSession& session);
    // The mode that switching video motion on restores on the lens: the one
    // it had before it was switched off, else the first preset the camera
    // offers. rememberCustom: a drawn-window mode (85) is restored as well.
    static EControlMode getSavedVideoMotionMode(const HasProperties& properties, int lens, const void* windows,
                                                bool rememberCustom, const QString& profileName);
    static QList<EControlMode> getIntercomModes(const ConfigSession& session, bool concierge, bool keypad);
    static QList<EControlMode> getSupportedIntercomModes(const HasProperties& properties, bool concierge,
                                                         bool keypad);

    static bool setRecordingMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current);
    static bool setPIRMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current);
    static bool setMicrophoneMode(const ConfigSession& session, EControlMode mode,
                                  const QList<EControlMode>& current);
    static bool setInputMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current);
    static bool setTemperatureMode(const ConfigSession& session, EControlMode mode,
                                   const QList<EControlMode>& current);
    static bool setIntercomMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current);
    // With the custom mode (85) and a window list (a tq::VideoMotionWindowList)
    // the lens's drawn windows become that list, to be committed with set 2.
    static bool setVideoMotionMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current,
                                   int lens, const void* windows, const QString& profileName);
    static bool setIlluminationMode(const ConfigSession& session, EControlMode mode,
                                    const QList<EControlMode>& current, int lens);

    // Notification actions: the mode with its target (the sound, the call
    // address and account, the e-mail address).
    static EControlMode getPlaySoundMode(const ConfigSession& session, QString& sound, const QString& profile);
    static EControlMode getCallActionMode(const ConfigSession& session, const QStringList& entries, QString& target,
                                          QString& account, const QString& profile);
    static EControlMode getEmailActionMode(const ConfigSession& session, const QStringList& addresses,
                                           QString& address, const QString& profile);
    static bool setPlaySoundMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current,
                                 const QString& sound, const QString& profile);
    static bool setCallActionMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>& current,
                                  const QString& target, const QString& account, const QString& profile);
    static bool setEmailActionMode(const ConfigSession& session, EControlMode mode,
                                   const QList<EControlMode>& current, const QString& address,
                                   const QString& profile);

    // --- Control modes in a configuration set of the alarm planner
    // A time range's set holds only the families the range sets itself. In
    // an ordinary range (notComplement) a family the set lacks is "as in
    // the rest of the week" (the family's inheriting mode, 68, 83, 99 ...);
    // in the complement range, the rest of the week, it is off. Setters take
    // the family's property from the session into the set when the set
    // lacks it (so the set offers what the camera offers), write the mode and
    // arm startEvents (setStartMaskOrEvents); the inheriting mode takes the
    // family out of the set. They answer false when the camera lacks the
    // family or the mode belongs to another family.
    //
    // The name of the complement range's set (the planner's set 0).
    static const QString k_complementRangeName;
    // Pairs of the set's event properties: the start mask (the families
    // whose events start the range's actions) and the events themselves.
    static const QList<QPair<quint32, quint32>> k_eventMaskProperties;

    static EControlMode getRecordingMode(const ConfigSet& set, bool notComplement);
    static EControlMode getVideoMotionMode(const ConfigSession& session, const ConfigSet& set, int lens,
                                           const void* windows, const QString& profileName, bool notComplement);
    static EControlMode getPIRMode(const ConfigSession& session, const ConfigSet& set, bool notComplement);
    static EControlMode getMicrophoneMode(const ConfigSession& session, const ConfigSet& set, bool notComplement);
    static EControlMode getInputMode(const ConfigSession& session, const ConfigSet& set, bool notComplement);
    static EControlMode getTemperatureMode(const ConfigSession& session, const ConfigSet& set, bool notComplement);
    static EControlMode getIlluminationMode(const ConfigSession& session, const ConfigSet& set, int lens,
                                            bool notComplement);
    // The door-station events the range switches on; an ordinary range that
    // leaves them to the rest of the week holds the inheriting mode 140.
    static QList<EControlMode> getIntercomModes(const ConfigSet& set, const ConfigSession& session, bool concierge,
                                                bool keypad, bool notComplement);
    static EControlMode getPlaySoundMode(const ConfigSet& set, const ConfigSession& session, QString& sound,
                                         const QString& profile, bool notComplement);
    static EControlMode getCallActionMode(const ConfigSet& set, const ConfigSession& session,
                                          const QStringList& entries, QString& target, QString& account,
                                          const QString& profile, bool notComplement);
    static EControlMode getEmailActionMode(const ConfigSet& set, const ConfigSession& session,
                                           const QStringList& addresses, QString& address, const QString& profile,
                                           bool notComplement);

    static bool setRecordingMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                 const QList<EControlMode>& startEvents);
    static bool setVideoMotionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                   const QList<EControlMode>& startEvents, int lens, const void* windows,
                                   const QString& profileName, bool firstLens);
    static bool setPIRMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                           const QList<EControlMode>& startEvents);
    static bool setMicrophoneMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                  const QList<EControlMode>& startEvents);
    static bool setInputMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                             const QList<EControlMode>& startEvents);
    static bool setTemperatureMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                   const QList<EControlMode>& startEvents);
    static bool setIlluminationMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                    const QList<EControlMode>& startEvents, int lens);
    static bool setIntercomMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                const QList<EControlMode>& startEvents);
    static bool setPlaySoundMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                 const QList<EControlMode>& startEvents, const QString& sound, const QString& profile);
    static bool setCallActionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                  const QList<EControlMode>& startEvents, const QString& target,
                                  const QString& account, const QString& profile);
    static bool setEmailActionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                   const QList<EControlMode>& startEvents, const QString& address,
                                   const QString& profile);
    // Writes the events that start the range's actions into the set's
    // event properties (k_eventMaskProperties).
    static bool setStartMaskOrEvents(ConfigSet& set, const ConfigSession& session,
                                     const QList<EControlMode>& events);
    // The range's own families switch an event source on.
    static bool isEventTriggerDefined(const ConfigSet& set, const ConfigSession& session);

private:
    SessionConfigurator() = delete;
};

} // namespace tq
