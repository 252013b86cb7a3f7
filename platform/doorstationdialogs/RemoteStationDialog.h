#pragma once

#include "deviceproperties/SRemoteStation.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace tq {

// Small modal dialog that edits one remote station: name ("nameEdit"), type
// ("typeComboBox", the allowed types), address ("addressEdit", the VoIP
// profiles' addresses proposed as the user types) and, for a VoIP phone,
// the SIP account ("sipAccountComboBox"). OK is enabled while the station
// has a type and an address.
class RemoteStationDialog : public QDialog
{
    Q_OBJECT
public:
    RemoteStationDialog(const QList<SRemoteStationType>& types, const QStringList& sipAccounts,
                        const QList<SVoipProfileEntry>& voipProfiles, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~RemoteStationDialog() override;

    void setStation(const SRemoteStation& station);
    // The station as edited; id, flag and last text as given to setStation.
    SRemoteStation station() const;

private slots:
    void updateState();

private:
    void selectAccount(const QString& account);

    SRemoteStation m_station;
    QLineEdit* m_name;
    QComboBox* m_type;
    QLineEdit* m_address;
    QComboBox* m_account;
    QDialogButtonBox* m_buttons;
};

} // namespace tq
