#include "support/DoorStationSessions.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/DoorStationProperties.h"
#include "devicedriverkit/Properties.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "guidialogs/StringListChooser.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

using tq::TqVoipProfileDialog;
using tq::TqVoipProfileWidget;

namespace {

const char* const kSide = orvanetest::demo::kSideDoor; // a door station with one SIP account

QStringList comboEntries(const QComboBox* combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

QComboBox* combo(TqVoipProfileWidget* row, const char* name)
{
    return row->findChild<QComboBox*>(QLatin1String(name));
}

void storeAddresses(const QStringList& addresses)
{
    tq::ApplSettings settings;
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kPhoneNumbers), addresses);
}

// A SIP account added to the camera's session, as the options dialog adds
// one before it commits.
void addAccount(const boost::shared_ptr<tq::ConfigSession>& session, const QString& index, const QString& user)
{
    auto* accounts = dynamic_cast<tq::ProfilesProperty*>(
        session->propertyMap().property(tq::DoorStationProperties::kSipAccounts));
    QVERIFY(accounts);
    tq::Profile* entry = accounts->value().createProfile(index);
    QVERIFY(entry);
    entry->propertyMap().set(std::make_unique<tq::StringProperty>(tq::DoorStationProperties::kSipUser, user));
    entry->propertyMap().set(
        std::make_unique<tq::StringProperty>(tq::DoorStationProperties::kSipDomain, QStringLiteral("sip.example.com")));
}

} // namespace

// The VoIP profile dialog's rows over a simulated door station: call
// addresses from the settings, accounts from the camera, refilling that
// keeps what each row shows.
class TestVoipProfileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsOfferAddressesAndAccounts();
    void refreshKeepsTheShownTexts();
    void rowsAreAddedAndDeleted();
    void editAccountsIsAsked();

private:
    boost::shared_ptr<tq::ConfigSession> m_session;
};

void TestVoipProfileDialog::init()
{
    orvanetest::resetSimulation();
    tq::ApplSettings().clear();
    m_session = orvanetest::readConfigSession(QLatin1String(kSide));
    QVERIFY(m_session);
}

void TestVoipProfileDialog::rowsOfferAddressesAndAccounts()
{
    storeAddresses({ "110", "sip:hall@example.org" });
    TqVoipProfileDialog dialog(m_session);
    QVERIFY(!dialog.rows().isEmpty());
    TqVoipProfileWidget* row = dialog.rows().last();
    QCOMPARE(comboEntries(combo(row, "addressComboBox")), QStringList({ "110", "sip:hall@example.org" }));
    QCOMPARE(comboEntries(combo(row, "accountComboBox")), QStringList({ "sidedoor@sip.example.com" }));
    QVERIFY(row->isDefault());
}

void TestVoipProfileDialog::refreshKeepsTheShownTexts()
{
    storeAddresses({ "110", "112" });
    TqVoipProfileDialog dialog(m_session);
    dialog.addWidget();
    TqVoipProfileWidget* first = dialog.rows().at(dialog.rows().size() - 2);
    TqVoipProfileWidget* second = dialog.rows().last();
    combo(first, "addressComboBox")->setCurrentIndex(1);
    combo(first, "accountComboBox")->setCurrentIndex(0);
    combo(second, "addressComboBox")->setCurrentIndex(0);

    // New addresses (one of them gone) and a new account of the camera.
    storeAddresses({ "999", "112" });
    addAccount(m_session, QStringLiteral("2"), QStringLiteral("gate"));
    dialog.refreshRows();

    QCOMPARE(comboEntries(combo(first, "accountComboBox")),
             QStringList({ "sidedoor@sip.example.com", "gate@sip.example.com" }));
    QCOMPARE(comboEntries(combo(first, "addressComboBox")), QStringList({ "999", "112" }));
    QCOMPARE(first->address(), QStringLiteral("112"));
    QCOMPARE(first->account(), QStringLiteral("sidedoor@sip.example.com"));
    // "110" is no longer offered: nothing is selected in its place.
    QCOMPARE(second->address(), QString());
    QCOMPARE(second->account(), QString());
}

void TestVoipProfileDialog::rowsAreAddedAndDeleted()
{
    TqVoipProfileDialog dialog(m_session);
    const int before = dialog.rows().size();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    QCOMPARE(dialog.rows().size(), before + 1);
    TqVoipProfileWidget* added = dialog.rows().last();
    QVERIFY(added->isDefault());
    QTest::mouseClick(added->findChild<QPushButton*>(QStringLiteral("deleteButton")), Qt::LeftButton);
    QCOMPARE(dialog.rows().size(), before);
    // The default mark moves to the first row left.
    QVERIFY(dialog.rows().first()->isDefault());
}

void TestVoipProfileDialog::editAccountsIsAsked()
{
    TqVoipProfileDialog dialog(m_session);
    QSignalSpy asked(&dialog, SIGNAL(editAccounts()));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("editAccountsButton")), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

ORVANE_TEST_MAIN(TestVoipProfileDialog)
#include "tst_voipprofiledialog.moc"
