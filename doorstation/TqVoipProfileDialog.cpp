#include "doorstation/TqVoipProfileDialog.h"

#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "appblocks/SessionConfigurator.h"
#include "devicedriverkit/SVoipProfileEntry.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "guidialogs/StringListChooser.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tq {

TqVoipProfileDialog::TqVoipProfileDialog(const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_session(session)
    , m_group(new QButtonGroup(this))
    , m_rowsLayout(new QVBoxLayout)
{
    setWindowTitle(tr("Edit VoIP Profiles"));
    auto* area = new QScrollArea(this);
    area->setMinimumSize(480, 180);
    area->setBackgroundRole(QPalette::Light);
    area->setWidgetResizable(true);
    auto* rowsWidget = new QWidget(area);
    rowsWidget->setMinimumSize(100, 100);
    auto* rowsColumn = new QVBoxLayout(rowsWidget);
    rowsColumn->addLayout(m_rowsLayout);
    rowsColumn->addStretch();
    area->setWidget(rowsWidget);

    for (const SVoipProfileEntry& profile : SessionConfigurator::getVoipProfiles(m_session, false)) {
        TqVoipProfileWidget* row = appendRow();
        const QString account = SessionConfigurator::getUserCredentialsFromSipAccount(m_session, profile.account);
        QString address = profile.address();
        if (account == SessionConfigurator::sNoProfileAccountString && address.contains(QLatin1Char('@')))
            address = address.section(QLatin1Char('@'), 1, 1);
        row->selectAddress(address);
        row->selectAccount(account);
    }
    if (m_rows.isEmpty())
        addWidget();

    auto* add = new QPushButton(tr("Add Profile"), this);
    add->setObjectName(QStringLiteral("addButton"));
    auto* editAccountsButton = new QPushButton(tr("Edit Accounts..."), this);
    editAccountsButton->setObjectName(QStringLiteral("editAccountsButton"));
    connect(add, &QPushButton::clicked, this, &TqVoipProfileDialog::addWidget);
    connect(editAccountsButton, &QPushButton::clicked, this, &TqVoipProfileDialog::editAccountsClicked);
    auto* buttonsColumn = new QVBoxLayout;
    buttonsColumn->setSpacing(15);
    buttonsColumn->addWidget(add);
    buttonsColumn->addWidget(editAccountsButton);
    buttonsColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(area);
    top->addLayout(buttonsColumn);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
}

QList<TqVoipProfileWidget*> TqVoipProfileDialog::rows() const
{
    return m_rows;
}

void TqVoipProfileDialog::refreshRows()
{
    const QStringList shownAddresses = addresses();
    const QStringList shownAccounts = accounts();
    for (TqVoipProfileWidget* row : m_rows)
        row->refill(shownAddresses, shownAccounts);
}

void TqVoipProfileDialog::addWidget()
{
    appendRow();
}

void TqVoipProfileDialog::deleteWidget(TqVoipProfileWidget* row)
{
    if (!m_rows.removeOne(row))
        return;
    if (row->isDefault() && !m_rows.isEmpty())
        m_rows.first()->findChild<QAbstractButton*>(QStringLiteral("defaultRadioButton"))->setChecked(true);
    m_group->removeButton(row->findChild<QAbstractButton*>(QStringLiteral("defaultRadioButton")));
    m_rowsLayout->removeWidget(row);
    row->deleteLater();
}

void TqVoipProfileDialog::editAccountsClicked()
{
    emit editAccounts();
}

QStringList TqVoipProfileDialog::addresses() const
{
    ApplSettings settings;
    return StringListChooser::getStringList(settings, QLatin1String(kPhoneNumbers), true);
}

QStringList TqVoipProfileDialog::accounts() const
{
    return SessionConfigurator::getSipAccounts(m_session);
}

TqVoipProfileWidget* TqVoipProfileDialog::appendRow()
{
    auto* row = new TqVoipProfileWidget(addresses(), accounts(), m_group, this);
    connect(row, &TqVoipProfileWidget::deleteClicked, this, &TqVoipProfileDialog::deleteWidget);
    m_rows.append(row);
    m_rowsLayout->addWidget(row);
    row->show();
    return row;
}

} // namespace tq
