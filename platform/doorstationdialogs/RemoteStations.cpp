/*
 * Moves remote stations between a settings array and memory, builds stations for this computer,
 * and runs the modal edit dialogs. Reading and saving apply the same rules: each entry must pass
 * isValid, and addresses and accounts go through SipAccount::withoutPassword in both directions.
 * The array is opened relative to whatever group the caller has open in the settings, so a list
 * must be read and saved under the same group and key. The edit functions work on copies and write
 * to the caller's object after OK.
 */
#include "doorstationdialogs/RemoteStations.h"

#include "appsettings/ApplSettingsKeys.h"
#include "doorstationdialogs/RemoteStationDialog.h"
#include "doorstationdialogs/RemoteStationsDialog.h"
#include "LogQt.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SipAccount.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSettings>
#include <QSysInfo>

namespace tq {

namespace {

// More entries than any user keeps; a larger array is not read further.
const int kMaxStations = 1000;

// Fills a local station first and copies it out at the end, so on false the caller's station is
// untouched. Expects the settings to stand on an array entry.
bool readStation(QSettings& settings, SRemoteStation* station)
{
    SRemoteStation read;
    bool ok = true;
    const QVariant id = settings.value(QLatin1String(kRemoteStationId), -1);
    // Read through text because an INI file gives its values back as strings. A missing id becomes
    // -1 and is accepted; a text such as "abc" clears ok and the entry is dropped.
    read.id = id.toString().toLong(&ok);
    read.name = settings.value(QLatin1String(kRemoteStationName)).toString();
    read.type = settings.value(QLatin1String(kRemoteStationType)).toString();
    // An older file may hold an address or account with its password: the
    // password is not taken, and the next save leaves it out.
    read.address = SipAccount::withoutPassword(settings.value(QLatin1String(kRemoteStationAddress)).toString());
    read.sipAccount = SipAccount::withoutPassword(settings.value(QLatin1String(kRemoteStationAccount)).toString());
    read.flag = settings.value(QLatin1String(kRemoteStationFlag), false).toBool();
    read.last = settings.value(QLatin1String(kRemoteStationLast)).toString();
    if (!ok || !read.isValid())
        return false;
    *station = read;
    return true;
}

} // namespace

SRemoteStations RemoteStations::getRemoteStations(QSettings& settings, const QString& key, bool unique)
{
    SRemoteStations stations;
    // Gives 0 when the array does not exist, so the result is then an empty list.
    const int size = settings.beginReadArray(key);
    for (int i = 0; i < qMin(size, kMaxStations); ++i) {
        settings.setArrayIndex(i);
        SRemoteStation station;
        if (!readStation(settings, &station)) {
            // Array indexes count from 0, the log from 1, which matches the numbering of entries
            // in the settings file.
            TQ_LOG(2) << L"RemoteStations::getRemoteStations - skipped the malformed entry " << i + 1 << L" of "
                      << key;
        } else if (unique && stations.addressIndex(station) >= 0) {
            TQ_LOG(1) << L"RemoteStations::getRemoteStations - skipped entry " << i + 1 << L" of " << key
                      << L": its address came before";
        } else {
            stations.append(station);
        }
    }
    // Leaves the array's group again; without it the caller's later reads would look inside the
    // array.
    settings.endArray();
    if (size > kMaxStations)
        TQ_LOG(2) << L"RemoteStations::getRemoteStations - read the first " << kMaxStations << L" of " << size
                  << L" entries of " << key;
    return stations;
}

void RemoteStations::saveRemoteStations(QSettings& settings, const QString& key, const SRemoteStations& stations)
{
    // Clears the old array first. Otherwise, after saving 2 stations over 5, the values of entries
    // 3 to 5 would stay in the settings.
    settings.remove(key);
    settings.beginWriteArray(key);
    int index = 0;
    for (const SRemoteStation& station : stations) {
        if (!station.isValid()) {
            TQ_LOG(2) << L"RemoteStations::saveRemoteStations - left out " << station;
            continue;
        }
        // The index moves on for stored stations alone, so the array has no gaps: with the second
        // of three stations invalid, the third is stored as entry 2. The array's size follows from
        // the highest index written.
        settings.setArrayIndex(index++);
        // QVariant has no constructor for long, hence the cast.
        settings.setValue(QLatin1String(kRemoteStationId), qlonglong(station.id));
        settings.setValue(QLatin1String(kRemoteStationName), station.name);
        settings.setValue(QLatin1String(kRemoteStationType), station.type);
        settings.setValue(QLatin1String(kRemoteStationAddress), SipAccount::withoutPassword(station.address));
        settings.setValue(QLatin1String(kRemoteStationAccount), SipAccount::withoutPassword(station.sipAccount));
        settings.setValue(QLatin1String(kRemoteStationFlag), station.flag);
        settings.setValue(QLatin1String(kRemoteStationLast), station.last);
    }
    settings.endArray();
}

SRemoteStations RemoteStations::defaultRemoteStations(bool allAddresses)
{
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses.append(address.toString());
    }
    // Must come before the cut to one address, so that the result holds at least one station even
    // without a network.
    if (addresses.isEmpty())
        addresses.append(QStringLiteral("127.0.0.1"));
    if (!allAddresses)
        addresses = addresses.mid(0, 1);
    QString name = QSysInfo::machineHostName();
    // A host name that is not plain text is dropped rather than the station: the name may be
    // empty, while readStation would reject an entry that is not valid.
    if (!RecordJson::isPlainText(name))
        name.clear();
    SRemoteStations stations;
    // With two addresses and allAddresses set, this gives two stations with the same name. The id
    // -1 is also what readStation takes for an entry without one.
    for (const QString& address : addresses)
        stations.append(SRemoteStation(-1, name, QLatin1String(kStationTypeIpNotify), address, QString(), QString()));
    return stations;
}

bool RemoteStations::editRemoteStation(const QList<SRemoteStationType>& types, SRemoteStation& station,
                                       const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles,
                                       QWidget* parent, Qt::WindowFlags flags)
{
    RemoteStationDialog dialog(types, sipAccounts, voipProfiles, parent, flags);
    dialog.setStation(station);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached after OK alone, so a cancelled dialog leaves the caller's station as it was.
    station = dialog.station();
    return true;
}

bool RemoteStations::editRemoteStations(const QList<SRemoteStationType>& types, SRemoteStations& stations,
                                        const QStringList& sipAccounts, const QList<SVoipProfileEntry>& voipProfiles,
                                        QWidget* parent, Qt::WindowFlags flags)
{
    RemoteStationsDialog dialog(types, sipAccounts, voipProfiles, parent, flags);
    // The dialog works on its own copy of the list; additions and removals made before a Cancel
    // vanish with it.
    dialog.setStations(stations);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    stations = dialog.stations();
    return true;
}

} // namespace tq
