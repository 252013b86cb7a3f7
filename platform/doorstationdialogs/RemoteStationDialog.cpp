/*
 * Edits one remote station in a form and hands back a changed copy. setStation fills the widgets
 * and keeps the given station in m_station; station() lays the widgets' values over that copy, so
 * fields without a widget pass through unchanged. A change of type or address runs updateState,
 * which judges the same station() that the caller reads after exec. The combo boxes carry the
 * stored values as item data, separate from the texts shown.
 */
#include "doorstationdialogs/RemoteStationDialog.h"

#include "sessionwindow/SessionConfigurator.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SipAccount.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

RemoteStationDialog::RemoteStationDialog(const QList<SRemoteStationType>& types, const QStringList& sipAccounts,
                                         const QList<SVoipProfileEntry>& voipProfiles, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_name(new QLineEdit(this))
    , m_type(new QComboBox(this))
    , m_address(new QLineEdit(this))
    , m_account(new QComboBox(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Remote Station"));
    setModal(true);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_type->setObjectName(QStringLiteral("typeComboBox"));
    m_address->setObjectName(QStringLiteral("addressEdit"));
    m_account->setObjectName(QStringLiteral("sipAccountComboBox"));
    m_name->setMaxLength(RecordJson::kMaxTextLength);
    m_address->setMaxLength(RecordJson::kMaxTextLength);
    // Room for a SIP address without scrolling.
    m_address->setMinimumWidth(280);

    for (const SRemoteStationType& type : types)
        m_type->addItem(type.displayName(), type.typeCode());
    // Index 0 means no account and carries an empty string. selectAccount relies on this place: it
    // falls back to 0 and starts its search at 1.
    m_account->addItem(SessionConfigurator::sNoProfileAccountString, QString());
    for (const QString& account : sipAccounts)
        m_account->addItem(account, SipAccount::fromUserCredentials(account));

    // Several profiles may share an address; it is proposed once, at the place of its first
    // profile.
    QStringList addresses;
    for (const SVoipProfileEntry& entry : voipProfiles) {
        if (!addresses.contains(entry.address()))
            addresses.append(entry.address());
    }
    QCompleter* completer = new QCompleter(addresses, m_address);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_address->setCompleter(completer);

    QFormLayout* form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Type:"), m_type);
    form->addRow(tr("Address:"), m_address);
    form->addRow(tr("SIP account:"), m_account);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RemoteStationDialog::updateState);
    connect(m_address, &QLineEdit::textChanged, this, &RemoteStationDialog::updateState);
    // The signals were connected after the types were filled in, so nothing has set the first
    // state of OK and the account box yet.
    updateState();
}

RemoteStationDialog::~RemoteStationDialog() = default;

void RemoteStationDialog::setStation(const SRemoteStation& station)
{
    // Stored before the widgets are filled: setText emits textChanged, which reaches station()
    // through updateState and so reads m_station.
    m_station = station;
    m_name->setText(station.name);
    m_address->setText(station.address);
    // findData gives -1 for a type that is not offered. An empty type, as in a new station, adds
    // no entry and leaves the box where it is.
    int type = m_type->findData(station.type);
    if (type < 0 && !station.type.isEmpty()) {
        // A type the caller does not offer stays what it is.
        m_type->addItem(stationTypeName(station.type), station.type);
        type = m_type->count() - 1;
    }
    if (type >= 0)
        m_type->setCurrentIndex(type);
    selectAccount(station.sipAccount);
    // Setting a text or index that is already there emits no signal, so the state is brought up to
    // date here in any case.
    updateState();
}

void RemoteStationDialog::selectAccount(const QString& account)
{
    // The entries' data are references rather than the texts shown, so the account is brought to a
    // form without password before it is compared.
    const QString reference = SipAccount::withoutPassword(account);
    int index = 0;
    for (int i = 1; i < m_account->count(); ++i) {
        if (m_account->itemData(i).toString().compare(reference, Qt::CaseInsensitive) == 0)
            index = i;
    }
    if (index == 0 && !reference.isEmpty()) {
        // An account the camera no longer has is kept, shown as the user sees it.
        m_account->addItem(SipAccount::userCredentials(reference), reference);
        index = m_account->count() - 1;
    }
    m_account->setCurrentIndex(index);
}

SRemoteStation RemoteStationDialog::station() const
{
    SRemoteStation edited = m_station;
    edited.name = m_name->text().trimmed();
    edited.type = m_type->currentData().toString();
    edited.address = m_address->text().trimmed();
    // The account box keeps its choice while disabled, so switching the type away and back brings
    // the account back; a station taken with another type gets an empty account.
    edited.sipAccount = edited.type == QLatin1String(kStationTypeSipAudio) ? m_account->currentData().toString()
                                                                          : QString();
    return edited;
}

void RemoteStationDialog::updateState()
{
    m_account->setEnabled(m_type->currentData().toString() == QLatin1String(kStationTypeSipAudio));
    // Validity is tested on the trimmed texts, so an address of blanks alone counts as empty and
    // keeps OK disabled.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(station().isValid());
}

} // namespace tq
