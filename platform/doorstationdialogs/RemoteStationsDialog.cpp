/*
 * Edits a list of remote stations held in m_stations, with the list widget as its display. Row n
 * of the widget is station n, so each change goes into m_stations first and fillList then rebuilds
 * the rows and picks the current one. Adding and editing both go through edit(), which runs the
 * single-station dialog and refuses an address in use. The caller sets the list before exec and
 * reads it back after OK; the dialog itself saves nothing.
 */
#include "doorstationdialogs/RemoteStationsDialog.h"

#include "doorstationdialogs/RemoteStationDialog.h"
#include "guitools/WindowFlags.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

RemoteStationsDialog::RemoteStationsDialog(const QList<SRemoteStationType>& types, const QStringList& sipAccounts,
                                           const QList<SVoipProfileEntry>& voipProfiles, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_types(types)
    , m_sipAccounts(sipAccounts)
    , m_voipProfiles(voipProfiles)
    , m_list(new QListWidget(this))
    , m_edit(new QPushButton(tr("Edit..."), this))
    , m_remove(new QPushButton(tr("Remove"), this))
{
    setWindowTitle(tr("Remote Stations"));
    setModal(true);
    m_list->setObjectName(QStringLiteral("stationList"));
    m_list->setMinimumWidth(380);
    m_edit->setObjectName(QStringLiteral("editButton"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    QPushButton* add = new QPushButton(tr("Add..."), this);
    add->setObjectName(QStringLiteral("addButton"));
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    QVBoxLayout* side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(m_edit);
    side->addWidget(m_remove);
    side->addStretch();
    QHBoxLayout* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(side);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, &RemoteStationsDialog::addStation);
    connect(m_edit, &QPushButton::clicked, this, &RemoteStationsDialog::editStation);
    connect(m_remove, &QPushButton::clicked, this, &RemoteStationsDialog::removeStation);
    // A double click makes its row the current one, so editStation can work from the current row
    // and needs no item passed.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RemoteStationsDialog::editStation);
    connect(m_list, &QListWidget::currentRowChanged, this, &RemoteStationsDialog::updateButtons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The list is still empty here, so Edit and Remove start disabled.
    updateButtons();
}

RemoteStationsDialog::~RemoteStationsDialog() = default;

void RemoteStationsDialog::setStations(const SRemoteStations& stations)
{
    m_stations = stations;
    // Selects the first station, or no row (-1) when there is none.
    fillList(m_stations.isEmpty() ? -1 : 0);
}

SRemoteStations RemoteStationsDialog::stations() const
{
    // Gives the working list whether or not the dialog was accepted; the caller has to check the
    // result of exec.
    return m_stations;
}

void RemoteStationsDialog::fillList(int current)
{
    m_list->clear();
    for (const SRemoteStation& station : m_stations)
        m_list->addItem(QString(station));
    m_list->setCurrentRow(current);
    // Called directly because currentRowChanged is not emitted when the row stays the same, as
    // when an empty list is filled with nothing.
    updateButtons();
}

// Writes to station on success alone. A refused address closes the edit as a cancel does, and what
// was typed is dropped.
bool RemoteStationsDialog::edit(SRemoteStation& station, int self)
{
    RemoteStationDialog dialog(m_types, m_sipAccounts, m_voipProfiles, this, dialogFlags(false));
    dialog.setStation(station);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const SRemoteStation edited = dialog.station();
    const int taken = m_stations.addressIndex(edited);
    // A station may keep its own address: editing row 2 unchanged finds index 2, equal to self,
    // and passes, while taking the address of row 0 finds 0 and is refused. For a new station self
    // is -1, so any match is refused.
    if (taken >= 0 && taken != self) {
        QMessageBox::warning(this, windowTitle(), tr("A remote station with this address exists already."));
        return false;
    }
    station = edited;
    return true;
}

void RemoteStationsDialog::addStation()
{
    SRemoteStation station;
    if (!edit(station, -1))
        return;
    m_stations.append(station);
    // The new station is last, so its row becomes the current one.
    fillList(m_stations.size() - 1);
}

void RemoteStationsDialog::editStation()
{
    const int row = m_list->currentRow();
    // currentRow is -1 without a selection; the check keeps at() within the list.
    if (row < 0 || row >= m_stations.size())
        return;
    // Edits a copy, so the list still holds the old station while edit() looks for the address in
    // it.
    SRemoteStation station = m_stations.at(row);
    if (!edit(station, row))
        return;
    m_stations[row] = station;
    fillList(row);
}

void RemoteStationsDialog::removeStation()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_stations.size())
        return;
    m_stations.removeAt(row);
    // Keeps the selection at the same place, or on the new last row. Removing row 2 of 3 selects
    // row 1; removing the only station gives -1, which selects nothing and disables the buttons.
    fillList(qMin(row, m_stations.size() - 1));
}

void RemoteStationsDialog::updateButtons()
{
    const bool selected = m_list->currentRow() >= 0;
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
}

} // namespace tq
