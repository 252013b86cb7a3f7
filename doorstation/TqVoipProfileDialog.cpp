/*
 * Shows the VoIP profiles of one camera as editable rows and writes them back into its session.
 * The constructor builds the scroll area, fills it from the session and restores the saved
 * geometry; appendRow() and deleteWidget() then keep m_rows, the rows' layout and the button group
 * in step. Edits stay in the row widgets until accept() replaces the session's profiles with the
 * rows. Addresses come from the application settings and accounts from the session, so the rows
 * have to be refreshed after either list changes.
 */
#include "doorstation/TqVoipProfileDialog.h"

#include "sessionwindow/SessionConfigurator.h"
#include "LogQt.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SVoipProfileEntry.h"
#include "doorstation/TqNumberEditDialog.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "doorstation/VoipSettings.h"
#include "guitools/WindowGeometry.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tq {

namespace {

// Seconds a profile's call rings, and its flags, as the camera library
// writes them for the program's profiles.
constexpr int kCallTimeout = 30;
constexpr int kProfileFlags = 0;
constexpr int kMinimumAreaWidth = 480;

} // namespace

TqVoipProfileDialog::TqVoipProfileDialog(const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_session(session)
    , m_group(new QButtonGroup(this))
    , m_rowsLayout(new QVBoxLayout)
    , m_rowsWidget(nullptr)
    , m_area(nullptr)
{
    setObjectName(QStringLiteral("voipProfileDialog"));
    setWindowTitle(tr("Edit VoIP Profiles"));
    // The area and the rows' widget have to exist before the first row is made: appendRow()
    // parents the row to m_rowsWidget, and fitRows() measures both.
    m_area = new QScrollArea(this);
    QScrollArea* area = m_area;
    area->setMinimumSize(kMinimumAreaWidth, 180);
    area->setBackgroundRole(QPalette::Light);
    area->setWidgetResizable(true);
    m_rowsWidget = new QWidget(area);
    m_rowsWidget->setMinimumSize(100, 100);
    // Rows go into the inner layout and the stretch follows it, so a row added later still lands
    // above the stretch and the rows stay packed at the top.
    auto* rowsColumn = new QVBoxLayout(m_rowsWidget);
    rowsColumn->addLayout(m_rowsLayout);
    rowsColumn->addStretch();
    area->setWidget(m_rowsWidget);

    // Rows choose from the addresses: without any, the user is asked for
    // them before the first row is made.
    if (addresses().isEmpty())
        editNumbersClicked();
    addProfileRows();

    auto* add = new QPushButton(tr("Add Profile"), this);
    add->setObjectName(QStringLiteral("addButton"));
    auto* editNumbers = new QPushButton(tr("Edit Addresses..."), this);
    editNumbers->setObjectName(QStringLiteral("editNumbersButton"));
    auto* editAccountsButton = new QPushButton(tr("Edit Accounts..."), this);
    editAccountsButton->setObjectName(QStringLiteral("editAccountsButton"));
    connect(add, &QPushButton::clicked, this, &TqVoipProfileDialog::addWidget);
    connect(editNumbers, &QPushButton::clicked, this, &TqVoipProfileDialog::editNumbersClicked);
    connect(editAccountsButton, &QPushButton::clicked, this, &TqVoipProfileDialog::editAccountsClicked);
    auto* buttonsColumn = new QVBoxLayout;
    buttonsColumn->setSpacing(15);
    buttonsColumn->addWidget(add);
    buttonsColumn->addWidget(editNumbers);
    buttonsColumn->addWidget(editAccountsButton);
    buttonsColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(area);
    top->addLayout(buttonsColumn);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &TqVoipProfileDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &TqVoipProfileDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);

    // Nothing is stored before the dialog has first been used; it then opens at the size its
    // layout asks for.
    const QByteArray geometry = VoipSettings::profileDialogGeometry();
    if (!geometry.isEmpty())
        WindowGeometry::restore(this, geometry);
}

TqVoipProfileDialog::~TqVoipProfileDialog()
{
    // Saved here as well as in closeEvent(), so that the place is kept however the dialog was
    // left.
    VoipSettings::setProfileDialogGeometry(saveGeometry());
}

void TqVoipProfileDialog::fitRows()
{
    // The rows are shown whole: the area is as wide as the widest row (and
    // room for the vertical scroll bar), at least its own minimum width.
    m_rowsWidget->adjustSize();
    // A rows' width of 500, a scroll bar of 17 and a frame of 1 give 500 + 17 + 2 = 519. A width
    // of 400 gives only 419, and the area stays at 480.
    const int wanted = m_rowsWidget->sizeHint().width() + m_area->verticalScrollBar()->sizeHint().width()
        + 2 * m_area->frameWidth();
    m_area->setMinimumWidth(qMax(kMinimumAreaWidth, wanted));
}

void TqVoipProfileDialog::addProfileRows()
{
    for (const SVoipProfileEntry& profile : SessionConfigurator::getVoipProfiles(m_session, false)) {
        TqVoipProfileWidget* row = appendRow();
        const QString account = SessionConfigurator::getUserCredentialsFromSipAccount(m_session, profile.account);
        // Without an account, "a@host" is cut to "host", the part after the first at sign. With an
        // account the address is shown whole.
        QString address = profile.address();
        // A profile without account calls the host after the at sign.
        if (account == SessionConfigurator::sNoProfileAccountString && address.contains(QLatin1Char('@')))
            address = address.section(QLatin1Char('@'), 1, 1);
        // selectAddress() would not do here: an address missing from the list would leave the row
        // without one, and accept() would then drop the profile.
        row->showCameraAddress(address);
        row->selectAccount(account);
    }
    // A camera without profiles still gets one row to fill in. It starts with no address, so
    // accepting it untouched writes nothing.
    if (m_rows.isEmpty())
        addWidget();
}

QList<TqVoipProfileWidget*> TqVoipProfileDialog::rows() const
{
    return m_rows;
}

void TqVoipProfileDialog::refreshRows()
{
    // Both lists are read once and shared by the rows. The width is fitted afterwards, since new
    // entries can make a row wider.
    const QStringList shownAddresses = addresses();
    const QStringList shownAccounts = accounts();
    for (TqVoipProfileWidget* row : m_rows)
        row->refill(shownAddresses, shownAccounts);
    fitRows();
}

SRemoteStation TqVoipProfileDialog::resultStation() const
{
    return m_result;
}

void TqVoipProfileDialog::accept()
{
    // Cleared first, so that a second run or a default row that is not written cannot leave an
    // earlier station behind.
    m_result = SRemoteStation();
    // The old profiles go before the rows are written, so a row deleted in the dialog also
    // disappears from the session.
    SessionConfigurator::removeVoipProfiles(m_session);
    for (TqVoipProfileWidget* row : m_rows) {
        const QString address = row->address();
        // A profile without a call address would call nobody.
        if (address.isEmpty()) {
            TQ_LOG(1) << L"TqVoipProfileDialog::accept - a row without address is not written";
            continue;
        }
        // The row holds the account as it is displayed; the session needs it in its own form, the
        // reverse of the conversion in addProfileRows().
        const QString account = SessionConfigurator::getSipAccountFromUserCredentials(m_session, row->account());
        SRemoteStation station(-1, QString(), QLatin1String(kStationTypeSipAudio), address, account, QString());
        const bool written = SessionConfigurator::writeVoipProfile(
            m_session, QLatin1String(kOrvaneProfile), station, kCallTimeout, account, kProfileFlags);
        if (written && row->isDefault())
            m_result = station;
    }
    // Comes last, because it emits accepted() and whoever listens may ask for resultStation() at
    // once.
    QDialog::accept();
}

void TqVoipProfileDialog::reject()
{
    QDialog::reject();
}

void TqVoipProfileDialog::addWidget()
{
    appendRow();
    m_rowsWidget->updateGeometry();
}

void TqVoipProfileDialog::deleteWidget(TqVoipProfileWidget* row)
{
    // A row that is not in the list, or was already taken out, is ignored, so a repeated request
    // does no harm.
    if (!m_rows.removeOne(row))
        return;
    // The mark moves on while the row is still in the group, so the group itself unmarks the
    // leaving row. Without rows there is nothing to mark.
    if (row->isDefault() && !m_rows.isEmpty())
        m_rows.first()->setDefault();
    row->leaveGroup(m_group);
    m_rowsLayout->removeWidget(row);
    row->hide();
    // The request comes from the row's own button, which is still handling its click. Deleting the
    // row at once would destroy that button underneath it.
    row->deleteLater();
    m_rowsWidget->updateGeometry();
    m_rowsLayout->update();
}

void TqVoipProfileDialog::editNumbersClicked()
{
    TqNumberEditDialog editor(this);
    editor.exec();
    // Refreshed whatever the editor returned. When called from the constructor there are no rows
    // yet, and only the width is fitted.
    refreshRows();
}

void TqVoipProfileDialog::editAccountsClicked()
{
    emit editAccounts();
}

void TqVoipProfileDialog::closeEvent(QCloseEvent* event)
{
    VoipSettings::setProfileDialogGeometry(saveGeometry());
    QDialog::closeEvent(event);
}

QStringList TqVoipProfileDialog::addresses() const
{
    return VoipSettings::addresses();
}

QStringList TqVoipProfileDialog::accounts() const
{
    return SessionConfigurator::getSipAccounts(m_session);
}

TqVoipProfileWidget* TqVoipProfileDialog::appendRow()
{
    // The row marks itself as default on joining the group, so the row made last holds the mark
    // until the user picks another.
    auto* row = new TqVoipProfileWidget(addresses(), accounts(), m_group, m_rowsWidget);
    connect(row, &TqVoipProfileWidget::deleteClicked, this, &TqVoipProfileDialog::deleteWidget);
    m_rows.append(row);
    m_rowsLayout->addWidget(row);
    // Shown before the width is measured: a layout gives hidden widgets no room, so the new row
    // would be missing from the size hint.
    row->show();
    fitRows();
    return row;
}

} // namespace tq
