#pragma once

#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QSettings;
class QWidget;

namespace tq {

// The program's list of remote stations (the stations its door stations
// call), kept in the application settings as an array, and the small modal
// dialogs that edit one station or the whole list.
class RemoteStations
{
public:
    // Reads the array `key` of the settings' current group (the callers open
    // kGroupOptions and pass kBellNotifies). An entry that is not a valid
    // station (no type or address, a text with control characters, an id
    // that is not a number) is left out with a level-2 log line. With
    // unique, a station whose address came before is left out too.
    static SRemoteStations getRemoteStations(QSettings& settings, const QString& key, bool unique);
    // Replaces the array with the valid stations of the list (others are
    // left out with a level-2 line). A SIP account is stored without any
    // password part: the settings never hold a SIP password.
    static void saveRemoteStations(QSettings& settings, const QString& key, const SRemoteStations& stations);
    // This computer as an "ipnotify" station (name: its host name; address:
    // its first IPv4 address other than the loopback, else 127.0.0.1); with
    // allAddresses one station per such address.
    static SRemoteStations defaultRemoteStations(bool allAddresses);

    // Edits the station in place (name, type, address and, for a VoIP
    // phone, the SIP account; id, flag and last text stay). The types
    // offered are the given ones, the accounts those shown by
    // tq::SessionConfigurator::getSipAccounts, and the addresses of the VoIP
    // profiles are proposed for the address. True on OK; Cancel changes
    // nothing.
    static bool editRemoteStation(const QList<SRemoteStationType>& types, SRemoteStation& station,
                                  const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles,
                                  QWidget* parent, Qt::WindowFlags flags);
    // Edits the whole list in place (add, edit, remove; one station per
    // address). True on OK; Cancel changes nothing.
    static bool editRemoteStations(const QList<SRemoteStationType>& types, SRemoteStations& stations,
                                   const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles,
                                   QWidget* parent, Qt::WindowFlags flags);

private:
    RemoteStations() = delete;
};

} // namespace tq
