#pragma once

#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace tq {

// Small modal dialog that edits a list of remote stations: the list
// ("stationList", the stations' text forms) with "Add..." ("addButton"),
// "Edit..." ("editButton", also a double click) and "Remove"
// ("removeButton"). Stations are edited with tq::RemoteStationDialog; a
// station may not take an address that another one has.
class RemoteStationsDialog : public QDialog
{
    Q_OBJECT
public:
    RemoteStationsDialog(const QList<SRemoteStationType>& types, const QStringList& sipAccounts,
                         const QList<SVoipProfileEntry>& voipProfiles, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~RemoteStationsDialog() override;

    void setStations(const SRemoteStations& stations);
    SRemoteStations stations() const;

private slots:
    void addStation();
    void editStation();
    void removeStation();
    void updateButtons();

private:
    // Edits the station; true when the user took it and its address is free
    // (other than at index `self`).
    bool edit(SRemoteStation& station, int self);
    void fillList(int current);

    QList<SRemoteStationType> m_types;
    QStringList m_sipAccounts;
    QList<SVoipProfileEntry> m_voipProfiles;
    SRemoteStations m_stations;
    QListWidget* m_list;
    QPushButton* m_edit;
    QPushButton* m_remove;
};

} // namespace tq
