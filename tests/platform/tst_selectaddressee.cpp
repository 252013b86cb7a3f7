/*
 * Checks which addressee SelectAddresseeDialog::getAddresseeID returns, what its dialog offers and
 * what it leaves in the settings. The addressees are read once from the simulated entrance and
 * shared by the tests, while the settings are emptied before each test. The call returns only once
 * the dialog is closed, so the key presses are queued in a ModalAnswerer beforehand and the
 * outcome is compared afterwards.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "doorstationdialogs/SelectAddresseeDialog.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "support/DoorStationSessions.h"
#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"

#include <QListWidget>

using tq::SelectAddresseeDialog;
using namespace orvanetest::demo;

namespace {

const char kKey[] = "AddresseeID";

// Reads through an ApplSettings of its own, so a group left open on another instance does not
// shift the key. Both placeholders are filled by a single arg() call: an encoded group such as
// "..%2Fx" contains "%2", which a second, chained arg() would replace. A missing key gives an
// empty string, which the tests take as nothing stored.
QString storedChoice(const QString& cameraGroup)
{
    return tq::ApplSettings().value(QStringLiteral("VideoSources/%1/%2").arg(cameraGroup, kKey)).toString();
}

// The addressees the dialog offers, the current one marked " *".
QStringList offeredIn(QWidget* modal)
{
    auto* list = orvanetest::child<QListWidget>(modal, "addresseeList");
    QStringList offered;
    for (int i = 0; i < list->count(); ++i)
        offered << list->item(i)->text() + (list->currentRow() == i ? QStringLiteral(" *") : QString());
    return offered;
}

// Chooses the row of the addressee list with the arrow keys and Enter, as
// a user would (row -1: Escape).
void chooseRow(orvanetest::ModalAnswerer& answerer, int row, QStringList* offered)
{
    // The list is recorded before a key is pressed, so the " *" shows the row the dialog
    // preselected, not the one chosen here. The lambda runs later, while the dialog is open, so
    // the list behind the pointer must live until then.
    answerer.answer([row, offered](QWidget* modal) {
        *offered = offeredIn(modal);
        auto* list = orvanetest::child<QListWidget>(modal, "addresseeList");
        if (row < 0) {
            QTest::keyClick(list, Qt::Key_Escape);
            return true;
        }
        // Home makes the result independent of the preselected row. With "Apartment 2" current and
        // row 0 wanted, no Down follows, and Enter alone would take the wrong entry.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    });
}

} // namespace

// Which addressee's mailbox the user means: remembered per camera, asked
// when told to or when nothing (valid) is remembered, -1 when cancelled.
class TestSelectAddressee : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void choiceIsRememberedPerCamera_data();
    void choiceIsRememberedPerCamera();
    void noAddresseesAsksNothing();
    void cameraIdStaysInItsGroup();

private:
    // Keyed by addressee ID, which is what getAddresseeID returns and stores; list rows count from
    // 0, so row 1 is ID 2.
    QMap<long, tq::SBellAddressee> m_addressees;
};

void TestSelectAddressee::initTestCase()
{
    // The main entrance's addressees, as the live view reads them.
    orvanetest::resetSimulation();
    const auto config = orvanetest::readConfigSession(kEntrance);
    const auto concierge = orvanetest::readConciergeSession(kEntrance);
    m_addressees = tq::SessionConfigurator::getBellAddressees(
        concierge, tq::SessionConfigurator::getBellConfig(config).numberOfBells);
    // The data rows rely on exactly these IDs. A failure here makes Qt Test skip the tests instead
    // of running them on other addressees.
    QCOMPARE(m_addressees.keys(), (QList<long>{ 1, 2 }));
}

void TestSelectAddressee::init()
{
    // Runs before each data row too, so a choice stored by one row is not remembered in the next.
    tq::ApplSettings().clear();
}

void TestSelectAddressee::choiceIsRememberedPerCamera_data()
{
    // What was remembered (empty: nothing), whether the caller asks to
    // select, the row the user takes (-1: cancels; -2: is not asked).
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<long>("result");
    QTest::addColumn<QString>("storedAfter");
    const QStringList firstCurrent{ "Reception *", "Apartment 2" };
    const QStringList secondCurrent{ "Reception", "Apartment 2 *" };
    QTest::newRow("first time") << "" << false << 1 << firstCurrent << 2L << "2";
    QTest::newRow("remembered") << "2" << false << -2 << QStringList() << 2L << "2";
    QTest::newRow("told to select") << "2" << true << 0 << secondCurrent << 1L << "1";
    // 9 is not among the IDs 1 and 2, so the dialog opens although select is false; row 0 then
    // replaces the stored "9" with "1".
    QTest::newRow("remembered addressee gone") << "9" << false << 0 << firstCurrent << 1L << "1";
    QTest::newRow("remembered junk") << "x" << false << 1 << firstCurrent << 2L << "2";
    QTest::newRow("cancelled") << "" << false << -1 << firstCurrent << -1L << "";
    QTest::newRow("cancelled keeps the remembered one") << "2" << true << -1 << secondCurrent << -1L << "2";
}

void TestSelectAddressee::choiceIsRememberedPerCamera()
{
    QFETCH(QString, remembered);
    QFETCH(bool, select);
    QFETCH(int, row);
    QFETCH(QStringList, offered);
    QFETCH(long, result);
    QFETCH(QString, storedAfter);
    if (!remembered.isEmpty())
        tq::ApplSettings().setValue(QStringLiteral("VideoSources/%1/%2").arg(kEntrance, kKey), remembered);

    orvanetest::ModalAnswerer answerer;
    QStringList shown;
    // For -2 no answer is queued and shown stays empty, matching the empty offered list.
    if (row != -2)
        chooseRow(answerer, row, &shown);
    QWidget window;
    window.show();
    tq::ApplSettings settings;
    QCOMPARE(SelectAddresseeDialog::getAddresseeID(m_addressees, settings, kEntrance, kKey, select, &window), result);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(shown, offered);
    QCOMPARE(storedChoice(kEntrance), storedAfter);
}

void TestSelectAddressee::noAddresseesAsksNothing()
{
    orvanetest::ModalAnswerer answerer;
    tq::ApplSettings settings;
    QCOMPARE(SelectAddresseeDialog::getAddresseeID({}, settings, kSideDoor, kKey, true, nullptr), -1L);
    // Leaves time for a dialog that would open late, through the event loop.
    QTest::qWait(50);
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestSelectAddressee::cameraIdStaysInItsGroup()
{
    // An id that would open other groups is encoded; the caller's open
    // group plays no part.
    orvanetest::ModalAnswerer answerer;
    QStringList shown;
    chooseRow(answerer, 1, &shown);
    tq::ApplSettings settings;
    settings.beginGroup("Elsewhere");
    QCOMPARE(SelectAddresseeDialog::getAddresseeID(m_addressees, settings, "../x/%41\\y", kKey, false, nullptr), 2L);
    QVERIFY(answerer.waitDone());
    settings.endGroup();
    QCOMPARE(storedChoice("..%2Fx%2F%2541%5Cy"), QStringLiteral("2"));
    tq::ApplSettings all;
    QCOMPARE(all.allKeys(), QStringList({ "VideoSources/..%2Fx%2F%2541%5Cy/AddresseeID" }));
    // Asked again without a question.
    QCOMPARE(SelectAddresseeDialog::getAddresseeID(m_addressees, all, "../x/%41\\y", kKey, false, nullptr), 2L);
}

ORVANE_TEST_MAIN(TestSelectAddressee)

#include "tst_selectaddressee.moc"
