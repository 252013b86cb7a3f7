/*
 * Drives the mailbox assignment dialog without a mouse: drags are imitated by encoding a user row
 * as MIME data and handing it to the contacts tree's model. Each test starts from a reset
 * simulation with a newly read concierge session, and helpers find rows by the id stored in them.
 * Edits live first in the dialog, reach the shared session on accept and the simulated station on
 * commit, so the tests read a separate session when they want to know what the station holds.
 */
#include "support/DoorStationSessions.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "doorstation/TqAddresseesDialog.h"
#include "doorstation/TqAddresseesGroupWidget.h"
#include "doorstation/TqAddresseesUserWidget.h"
#include "doorstation/TqAddresseesWidget.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"

#include <QDataStream>
#include <QMimeData>
#include <QPixmap>

#include <functional>
#include <memory>

using tq::TqAddresseesWidget;

namespace {

// The demonstration's concierge door station: Reception (contact 1) with
// Anna Berg (11, bold) and user 12, Apartment 2 (contact 2) with user 13.
const char* const kStation = orvanetest::demo::kEntrance;
constexpr long kReception = 1;
constexpr long kApartment = 2;
constexpr long kAnna = 11;

// Reads a new session at each call, so the result shows what the station holds and not edits
// waiting in m_concierge.
QMap<long, tq::SBellAddressee> stationAddressees()
{
    const auto concierge = orvanetest::readConciergeSession(QLatin1String(kStation));
    return tq::SessionConfigurator::getBellAddressees(concierge, 4);
}

// Encodes the list as QDataStream does, the element count first and then the values one after
// another; several of the malformed rows below are made from such bytes.
QByteArray valuesPayload(const QVector<QVariant>& values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << values;
    return bytes;
}

// One user takes six values in this order. The tests vary the first three, and cutting the list to
// five gives the incomplete user of the "five values" row.
QVector<QVariant> userValues(const QVariant& name, const QVariant& icon, const QVariant& id)
{
    return { name, icon, id, QStringLiteral("109"), QString(), false };
}

} // namespace

// "User Mailbox Assignment": users dragged onto contacts, taken back with
// Delete, written to the door station on OK; dropped data from elsewhere
// changes nothing.
class TestAddresseesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treesShowTheStation();
    void dropAssignsOnceAndOkWrites();
    void deleteTakesAnAssignmentBack();
    void cancelChangesNothing();
    void hostileDropChangesNothing_data();
    void hostileDropChangesNothing();

private:
    tq::TqAddresseesGroupWidget* contacts() const { return m_dialog->addresseesWidget()->contactsTree(); }
    tq::TqAddresseesUserWidget* users() const { return m_dialog->addresseesWidget()->usersTree(); }
    QTreeWidgetItem* contact(long id) const;
    QTreeWidgetItem* user(long id) const;
    // The users list's drag of the user, dropped on the item.
    bool drag(long userId, QTreeWidgetItem* target);
    // An empty type stands for the widget's own MIME type, so a type is passed just to imitate
    // data of another kind.
    bool drop(const QByteArray& payload, QTreeWidgetItem* target, const QString& type = QString());
    QStringList assigned(long contactId) const;

    boost::shared_ptr<tq::ConciergeSession> m_concierge;
    std::unique_ptr<tq::TqAddresseesDialog> m_dialog;
};

void TestAddresseesDialog::init()
{
    // The reset comes before the sessions are read, or they would carry over what an earlier test
    // committed. Qt runs init before each data row too, so the user accepted by one row is gone in
    // the next.
    orvanetest::resetSimulation();
    const QString station = QLatin1String(kStation);
    m_concierge = orvanetest::readConciergeSession(station);
    m_dialog.reset(new tq::TqAddresseesDialog(m_concierge, orvanetest::readConfigSession(station)));
}

void TestAddresseesDialog::cleanup()
{
    m_dialog.reset();
    m_concierge.reset();
}

// Compares the id kept in column 0 and gives null when no contact has it. Tests that use the
// result directly need ids that exist in the station.
QTreeWidgetItem* TestAddresseesDialog::contact(long id) const
{
    for (int i = 0; i < contacts()->topLevelItemCount(); ++i) {
        if (contacts()->topLevelItem(i)->data(0, TqAddresseesWidget::eRoleId).toLongLong() == id)
            return contacts()->topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem* TestAddresseesDialog::user(long id) const
{
    for (int i = 0; i < users()->topLevelItemCount(); ++i) {
        if (users()->topLevelItem(i)->data(0, TqAddresseesWidget::eRoleId).toLongLong() == id)
            return users()->topLevelItem(i);
    }
    return nullptr;
}

bool TestAddresseesDialog::drag(long userId, QTreeWidgetItem* target)
{
    QTreeWidgetItem* item = user(userId);
    if (!item)
        return false;
    // The users model encodes the row itself, so the payload has the form a real drag would have;
    // just the bytes are then carried over to drop().
    const QModelIndex index = users()->model()->index(users()->indexOfTopLevelItem(item), 0);
    std::unique_ptr<QMimeData> data(users()->model()->mimeData({ index }));
    return drop(data->data(QLatin1String(TqAddresseesWidget::kMimeType)), target);
}

bool TestAddresseesDialog::drop(const QByteArray& payload, QTreeWidgetItem* target, const QString& type)
{
    QMimeData data;
    data.setData(type.isEmpty() ? QLatin1String(TqAddresseesWidget::kMimeType) : type, payload);
    QModelIndex index;
    // Without a target the index stays invalid, which means a drop beside the items. For a user
    // row the parent contact's index is needed first: child 0 of the contact in row 1 becomes
    // index(0, 0, index(1, 0)).
    if (target) {
        QModelIndex parent;
        if (target->parent())
            parent = contacts()->model()->index(contacts()->indexOfTopLevelItem(target->parent()), 0);
        const int row = target->parent() ? target->parent()->indexOfChild(target)
                                         : contacts()->indexOfTopLevelItem(target);
        index = contacts()->model()->index(row, 0, parent);
    }
    // Row and column -1 with a valid index mean a drop onto that item, not between its children.
    return contacts()->model()->dropMimeData(&data, Qt::CopyAction, -1, -1, index);
}

QStringList TestAddresseesDialog::assigned(long contactId) const
{
    QStringList names;
    if (QTreeWidgetItem* item = contact(contactId)) {
        for (int i = 0; i < item->childCount(); ++i)
            names << item->child(i)->text(0);
    }
    return names;
}

void TestAddresseesDialog::treesShowTheStation()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("User Mailbox Assignment"));
    QCOMPARE(contacts()->topLevelItemCount(), 2);
    QCOMPARE(users()->topLevelItemCount(), 3);
    QCOMPARE(contact(kReception)->type(), 1000);
    QCOMPARE(user(kAnna)->type(), 1001);
    QCOMPARE(assigned(kReception).size(), 2);
    // Contacts are drop targets only, users never are.
    QVERIFY(!(contact(kReception)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(user(kAnna)->flags() & Qt::ItemIsDropEnabled));
    QVERIFY(user(kAnna)->font(0).bold());
}

void TestAddresseesDialog::dropAssignsOnceAndOkWrites()
{
    const QString anna = user(kAnna)->text(0);
    QVERIFY(!assigned(kApartment).contains(anna));
    QVERIFY(drag(kAnna, contact(kApartment)));
    QCOMPARE(assigned(kApartment).count(anna), 1);
    // Twice, and onto the contact's user row: still once.
    QVERIFY(drag(kAnna, contact(kApartment)));
    QVERIFY(drag(kAnna, contact(kApartment)->child(0)));
    QCOMPARE(assigned(kApartment).count(anna), 1);
    QTreeWidgetItem* dropped = contact(kApartment)->child(assigned(kApartment).indexOf(anna));
    m_dialog->show();
    user(kAnna)->setSelected(true);
    dropped->setSelected(true);
    orvanetest::saveShot(m_dialog.get(), "addressees-drop.png");
    QVERIFY(dropped->font(0).bold());
    QCOMPARE(dropped->type(), 1001);
    // Beside the contacts: refused.
    QVERIFY(!drag(kAnna, nullptr));

    m_dialog->accept();
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // In the session; the caller commits it.
    QVERIFY(tq::SessionConfigurator::getBellAddressees(m_concierge, 4).value(kApartment).users.contains(kAnna));
    // The station read anew still lacks the user until the commit; afterwards the new user stands
    // behind the existing one, 13 and then 11.
    QVERIFY(!stationAddressees().value(kApartment).users.contains(kAnna));
    m_concierge->commit(true);
    orvanetest::settle();
    QCOMPARE(stationAddressees().value(kApartment).users, (QList<long>{ 13, kAnna }));
}

void TestAddresseesDialog::deleteTakesAnAssignmentBack()
{
    QTreeWidgetItem* reception = contact(kReception);
    const int before = reception->childCount();
    contacts()->setFocus();
    // A contact cannot be selected: Delete on it removes nothing.
    contacts()->setCurrentItem(reception);
    QTest::keyClick(contacts(), Qt::Key_Delete);
    QCOMPARE(contacts()->topLevelItemCount(), 2);
    QCOMPARE(reception->childCount(), before);
    const QString removed = reception->child(0)->text(0);
    contacts()->setCurrentItem(reception->child(0));
    reception->child(0)->setSelected(true);
    QTest::keyClick(contacts(), Qt::Key_Delete);
    QCOMPARE(reception->childCount(), before - 1);
    QVERIFY(!assigned(kReception).contains(removed));
    QCOMPARE(contacts()->topLevelItemCount(), 2);
}

void TestAddresseesDialog::cancelChangesNothing()
{
    const QMap<long, tq::SBellAddressee> before = stationAddressees();
    QVERIFY(drag(kAnna, contact(kApartment)));
    m_dialog->reject();
    const auto concierge = orvanetest::readConciergeSession(QLatin1String(kStation));
    QCOMPARE(tq::SessionConfigurator::getBellAddressees(concierge, 4).value(kApartment).users,
             before.value(kApartment).users);
}

void TestAddresseesDialog::hostileDropChangesNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("type");
    const QVariant icon = QVariant::fromValue(TqAddresseesWidget::userIcon());
    // The id belongs to a real user but the name does not, so the accepted row proves that the
    // text shown comes from the payload.
    const QVector<QVariant> good = userValues(QStringLiteral("Mallory"), icon, QVariant::fromValue(11L));
    const QByteArray whole = valuesPayload(good);
    QTest::addColumn<bool>("taken");
    QTest::newRow("the users list's form") << whole << QString() << true;
    // Three bytes less leave the sixth value incomplete while the five before it are whole.
    QTest::newRow("truncated") << whole.left(whole.size() - 3) << QString() << false;
    QByteArray huge;
    {
        QDataStream stream(&huge, QIODevice::WriteOnly);
        // The count claims 4294967295 values and one follows, so the drop has to be refused.
        stream << quint32(0xffffffffu) << QVariant(QStringLiteral("x"));
    }
    QTest::newRow("huge count") << huge << QString() << false;
    QTest::newRow("five values") << valuesPayload(good.mid(0, 5)) << QString() << false;
    QTest::newRow("id as text") << valuesPayload(userValues(QStringLiteral("Mallory"), icon, QStringLiteral("11")))
                                << QString() << false;
    QTest::newRow("name as number") << valuesPayload(userValues(42, icon, QVariant::fromValue(11L))) << QString()
                                    << false;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QTest::newRow("icon with a picture")
        << valuesPayload(userValues(QStringLiteral("Mallory"), QVariant::fromValue(QIcon(picture)),
                                    QVariant::fromValue(11L)))
        << QString() << false;
    QVector<QVariant> many;
    // Running up to and including the limit gives one user too many; ids start at 100 to stay
    // clear of the station's own 11 to 13.
    for (int i = 0; i <= tq::TqAddresseesGroupWidget::kMaxDroppedUsers; ++i)
        many += userValues(QStringLiteral("User %1").arg(i), icon, QVariant::fromValue(long(100 + i)));
    QTest::newRow("too many users") << valuesPayload(many) << QString() << false;
    // The explicit length of 11, four bytes and seven letters, is needed because the text begins
    // with a zero byte and would otherwise count as empty. The leading part is a good user, so a
    // refusal shows that nothing is taken from a drop that is partly bad.
    QTest::newRow("good user, then rubbish") << whole + QByteArray("\x00\x00\x00\x06garbage", 11) << QString() << false;
    QTest::newRow("foreign type") << whole << QStringLiteral("text/plain") << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
}

void TestAddresseesDialog::hostileDropChangesNothing()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, type);
    QFETCH(bool, taken);
    const QStringList before = assigned(kApartment);
    // A refused drop must report false and also leave the names as they were; an accepted one adds
    // its user at the end.
    QCOMPARE(drop(payload, contact(kApartment), type), taken);
    if (taken)
        QCOMPARE(assigned(kApartment), before + QStringList(QStringLiteral("Mallory")));
    else
        QCOMPARE(assigned(kApartment), before);
}

ORVANE_TEST_MAIN(TestAddresseesDialog)
#include "tst_addresseesdialog.moc"
