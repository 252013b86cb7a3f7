/*
 * Drives the dialogs and widgets of the device store through their child widgets, as a user would,
 * and checks what reaches NodeDB, the signals and the application's proxy. Children are looked up
 * by object name, so renaming one breaks the tests that use it. The usual path is to fill the
 * store, build the widget, type and click, then read the store back. That order matters: a dialog
 * shows what the store held when it was built, and a spy counts only what follows its creation.
 * The tests share the NodeDB and SimNetwork singletons and rely on init() for a known start.
 */
#include "support/TestEnvironment.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/AddNodeDialog.h"
#include "devicestoreui/EditNodeDialog.h"
#include "devicestoreui/EnvironmentDialog.h"
#include "devicestoreui/NetworkProxyDialog.h"
#include "devicestoreui/NetworkProxyWidget.h"
#include "devicestoreui/NodeListWidget.h"
#include "sim/SimNetwork.h"
#include "support/FindChild.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>

#include <memory>

using orvanetest::child;
using orvanetest::demo::kGarden;
using tq::sim::SimNetwork;

namespace {

// Clears the field and then sends real key events, so the widget reacts as it does to a user. An
// empty text sends no keys and just leaves the field empty.
void typeInto(QWidget* parent, const char* name, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(parent, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Finds the button by its standard role instead of its caption, so the tests don't depend on the
// wording or language of the button.
void clickButton(QWidget* parent, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = child<QDialogButtonBox>(parent, "buttonBox")->button(which);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The cast gives an empty pointer for a node that is not an IP device, so check the result
// wherever the node's presence is itself under test.
boost::shared_ptr<tq::IPDeviceNode> device(const QString& id)
{
    return boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
}

// Reads the IDs from the user data of column 0, from top to bottom. Comparing the result with a
// list therefore checks the order of the rows too.
tq::NodeIDList treeIds(QTreeWidget* tree)
{
    tq::NodeIDList ids;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        ids.append(tree->topLevelItem(i)->data(0, Qt::UserRole).toString());
    return ids;
}

} // namespace

class TestDeviceStoreUi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void proxyWidgetEditsTheActiveEnvironment();
    void proxyWidgetRefusesAProxyWithoutAddress();
    void proxyDialogAndApplicationProxy();
    void environmentDialog();
    void environmentDialogCancelChangesNothing();
    void addNodeDialog_data();
    void addNodeDialog();
    void addNodeDialogRefusesBadInput();
    void addNodeDialogGivesAFoundCameraTheLoginTyped_data();
    void addNodeDialogGivesAFoundCameraTheLoginTyped();
    void editNodeDialog();
    void loginFieldsOfBothDialogs_data();
    void loginFieldsOfBothDialogs();
    void nodeListWidget();
};

void TestDeviceStoreUi::initTestCase()
{
    // A value inherited from the shell must not reach the simulation, because the tests count on
    // particular cameras at particular addresses.
    qunsetenv(SimNetwork::kEnvironmentVariable);
}

void TestDeviceStoreUi::init()
{
    // Qt Test calls init() before each test function and each data row. Checks such as a node
    // count of 0 or a single environment hold only because of this reset.
    orvanetest::resetSimulation();
}

void TestDeviceStoreUi::proxyWidgetEditsTheActiveEnvironment()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    tq::GlobalNetworkProxy stored;
    stored.setUseProxy(true);
    stored.setAddress(QStringLiteral("proxy.example.com"));
    stored.setPort(3128);
    stored.setUser(QStringLiteral("pu"));
    stored.setPassword(QStringLiteral("Stored-Secret"));
    // Stored before the widget is built: the checks below expect filled fields without a call to
    // setup().
    db->setGlobalProxy(stored);

    tq::NetworkProxyWidget widget;
    widget.show();
    QVERIFY(child<QCheckBox>(&widget, "useProxyCheckBox")->isChecked());
    QCOMPARE(child<QLineEdit>(&widget, "addressLineEdit")->text(), QStringLiteral("proxy.example.com"));
    QCOMPARE(child<QSpinBox>(&widget, "portSpinBox")->value(), 3128);
    QCOMPARE(child<QLineEdit>(&widget, "userLineEdit")->text(), QStringLiteral("pu"));
    // The stored password is never put into the field.
    QCOMPARE(child<QLineEdit>(&widget, "passwordLineEdit")->text(), QString());

    // Created after the fields were loaded, so it counts the typing alone.
    QSignalSpy dirty(&widget, &tq::NetworkProxyWidget::setDirty);
    // The uneven blanks and the trailing comma are deliberate: the text must come back as exactly
    // two trimmed entries, without an empty third one.
    typeInto(&widget, "exceptionsLineEdit", QStringLiteral("camera.local, *.lan ,"));
    QVERIFY(dirty.size() > 0);
    QVERIFY(widget.apply());
    // An empty password field kept the password.
    QCOMPARE(db->globalProxy().password(), QStringLiteral("Stored-Secret"));
    QCOMPARE(db->globalProxy().exceptions(), (QStringList{ "camera.local", "*.lan" }));

    typeInto(&widget, "passwordLineEdit", QStringLiteral("New-Secret"));
    QVERIFY(widget.apply());
    QCOMPARE(db->globalProxy().password(), QStringLiteral("New-Secret"));

    // Loading the page again is no user change.
    dirty.clear();
    // setup() writes to the same fields as the user does. If that raised setDirty, merely opening
    // the page would mark it as modified.
    widget.setup();
    QCOMPARE(dirty.size(), 0);
    // Switched off, the fields are disabled and the proxy is stored off.
    QTest::mouseClick(child<QCheckBox>(&widget, "useProxyCheckBox"), Qt::LeftButton);
    QVERIFY(!child<QLineEdit>(&widget, "addressLineEdit")->isEnabled());
    // With the proxy off, apply() must succeed and store the flag although the other fields are
    // disabled.
    QVERIFY(widget.apply());
    QVERIFY(!db->globalProxy().useProxy());
}

void TestDeviceStoreUi::proxyWidgetRefusesAProxyWithoutAddress()
{
    tq::NetworkProxyWidget widget;
    widget.show();
    // The store starts with the proxy off, so this click switches it on. Only then is an address
    // required.
    QTest::mouseClick(child<QCheckBox>(&widget, "useProxyCheckBox"), Qt::LeftButton);
    // Three kinds of bad address: none at all, characters that a host name can't hold, and a label
    // that starts with a hyphen.
    for (const QString& address : { QString(), QStringLiteral("bad host/name"), QStringLiteral("-x.example") }) {
        typeInto(&widget, "addressLineEdit", address);
        QVERIFY2(!widget.apply(), qPrintable(address));
        QVERIFY(child<QLabel>(&widget, "errorLabel")->isVisible());
        // A refused apply() must not store a part of the input, such as the use flag without its
        // address.
        QVERIFY(!tq::NodeDB::getDB()->globalProxy().useProxy());
    }
    typeInto(&widget, "addressLineEdit", QStringLiteral("10.0.0.8"));
    QVERIFY(widget.apply());
    // The error of the last refused attempt has to go once the input is accepted.
    QVERIFY(!child<QLabel>(&widget, "errorLabel")->isVisible());
    QCOMPARE(tq::NodeDB::getDB()->globalProxy().address(), QStringLiteral("10.0.0.8"));
}

void TestDeviceStoreUi::proxyDialogAndApplicationProxy()
{
    tq::NetworkProxyDialog dialog;
    dialog.show();
    QTest::mouseClick(child<QCheckBox>(&dialog, "useProxyCheckBox"), Qt::LeftButton);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QVERIFY(dialog.isVisible()); // refused: no address
    // The refused dialog is still open with the proxy switched on, so the test goes on in it and
    // fills in what was missing.
    typeInto(&dialog, "addressLineEdit", QStringLiteral("proxy.office"));
    child<QSpinBox>(&dialog, "portSpinBox")->setValue(8888);
    typeInto(&dialog, "userLineEdit", QStringLiteral("Proxy-User-7"));
    typeInto(&dialog, "passwordLineEdit", QStringLiteral("Proxy-Secret-7"));
    typeInto(&dialog, "exceptionsLineEdit", QStringLiteral("*.cams"));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tq::NodeDB::getDB()->globalProxy().port(), quint16(8888));

    // Has to exist before setApplicationProxy() runs, or what that call logs would be missed. The
    // log may name the proxy host, but neither the user nor the password.
    orvanetest::LogCapture log(1);
    tq::NetworkProxyWidget::setApplicationProxy();
    // Asks Qt's application-wide lookup instead of the widget, which proves that the stored
    // settings were really installed for other network code.
    const auto viaProxy = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl("http://update.example.org/")));
    QCOMPARE(viaProxy.first().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(viaProxy.first().hostName(), QStringLiteral("proxy.office"));
    QCOMPARE(viaProxy.first().port(), quint16(8888));
    QCOMPARE(viaProxy.first().user(), QStringLiteral("Proxy-User-7"));
    // The exception "*.cams" covers door.cams, so this host is reached directly while the proxy is
    // on.
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl("http://door.cams/"))).first().type(),
             QNetworkProxy::NoProxy);
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(8000, QString(), QNetworkProxyQuery::TcpServer))
                 .first()
                 .type(),
             QNetworkProxy::NoProxy);
    QVERIFY(log.contains("proxy.office"));
    QVERIFY(!log.contains("Proxy-User-7"));
    QVERIFY(!log.contains("Proxy-Secret-7"));

    // Switched off: direct connections.
    tq::GlobalNetworkProxy off = tq::NodeDB::getDB()->globalProxy();
    // The copy keeps its address, login and exceptions. The use flag alone must be enough to make
    // connections direct.
    off.setUseProxy(false);
    tq::NodeDB::getDB()->setGlobalProxy(off);
    tq::NetworkProxyWidget::setApplicationProxy();
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl("http://update.example.org/"))).first().type(),
             QNetworkProxy::NoProxy);
}

void TestDeviceStoreUi::environmentDialog()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Remembered to show later that renaming changes only the name: the ID and the active
    // environment stay as they were.
    const QString first = db->activeEnvironment();
    tq::EnvironmentDialog dialog(nullptr, Qt::WindowFlags());
    dialog.show();
    QListWidget* list = child<QListWidget>(&dialog, "environmentList");
    QCOMPARE(list->count(), 1);
    // The last environment can't be removed, so the button stays disabled until there is a second
    // one.
    QVERIFY(!child<QPushButton>(&dialog, "removeButton")->isEnabled());

    typeInto(&dialog, "nameLineEdit", QStringLiteral("Office"));
    QTest::mouseClick(child<QPushButton>(&dialog, "addButton"), Qt::LeftButton);
    typeInto(&dialog, "nameLineEdit", QStringLiteral("office"));
    QTest::mouseClick(child<QPushButton>(&dialog, "addButton"), Qt::LeftButton);
    QVERIFY(!child<QLabel>(&dialog, "errorLabel")->text().isEmpty()); // taken, in any case
    typeInto(&dialog, "nameLineEdit", QStringLiteral("  "));
    QTest::mouseClick(child<QPushButton>(&dialog, "addButton"), Qt::LeftButton);
    // Of the three attempts so far only "Office" counts: "office" differs just in case and the
    // blank name is empty once trimmed. So 1 + 1 = 2 rows.
    QCOMPARE(list->count(), 2);
    typeInto(&dialog, "nameLineEdit", QStringLiteral("Road"));
    QTest::mouseClick(child<QPushButton>(&dialog, "addButton"), Qt::LeftButton);
    QCOMPARE(list->count(), 3);

    // Rename the first one, remove "Office".
    list->setCurrentRow(0);
    typeInto(&dialog, "nameLineEdit", QStringLiteral("Home"));
    QTest::mouseClick(child<QPushButton>(&dialog, "renameButton"), Qt::LeftButton);
    // The rows are now Home, Office and Road, so row 1 is the added "Office". Removing it leaves
    // Home and Road, the two entries expected after OK.
    list->setCurrentRow(1);
    QVERIFY(child<QPushButton>(&dialog, "removeButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>(&dialog, "removeButton"), Qt::LeftButton);
    // Adding, renaming and removing work on the dialog's own list. The store still has its single
    // environment until OK is clicked.
    QCOMPARE(db->environments().count(), 1); // nothing before OK

    clickButton(&dialog, QDialogButtonBox::Ok);
    QVERIFY(dialog.changed);
    const auto environments = db->environments().getList();
    QCOMPARE(environments.size(), 2);
    // Each entry pairs an ID with a name. The old ID with the new name shows a rename, not a
    // removal followed by an addition.
    QCOMPARE(environments.at(0), qMakePair(first, QStringLiteral("Home")));
    QCOMPARE(environments.at(1).second, QStringLiteral("Road"));
    QCOMPARE(db->activeEnvironment(), first);
}

void TestDeviceStoreUi::environmentDialogCancelChangesNothing()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    // A second environment is needed here, since the remove button is disabled for a single one.
    db->addEnvironment(QStringLiteral("Office"));
    const auto before = db->environments().getList();

    // Run modally, as the application does.
    orvanetest::ModalAnswerer answerer;
    // Queued before exec(), which doesn't return until the dialog is closed. The edits come first
    // and the Cancel queued after them ends the dialog.
    answerer.answer([](QWidget* modal) {
        typeInto(modal, "nameLineEdit", QStringLiteral("Lab"));
        QTest::mouseClick(child<QPushButton>(modal, "addButton"), Qt::LeftButton);
        child<QListWidget>(modal, "environmentList")->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(modal, "removeButton"), Qt::LeftButton);
        return true;
    });
    answerer.pressButton(QMessageBox::Cancel);
    tq::EnvironmentDialog dialog(nullptr, Qt::WindowFlags());
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answerer.unexpected().isEmpty());
    // The list in the dialog was edited, but "changed" speaks of the store, so it stays false
    // after Cancel.
    QVERIFY(!dialog.changed);
    QCOMPARE(db->environments().getList(), before);

    // OK without a change reports none.
    answerer.pressButton(QMessageBox::Ok);
    tq::EnvironmentDialog unchanged(nullptr, Qt::WindowFlags());
    QCOMPARE(unchanged.exec(), int(QDialog::Accepted));
    QVERIFY(!unchanged.changed);
}

void TestDeviceStoreUi::addNodeDialog_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedState");
    QTest::newRow("a simulated camera") << "192.168.0.25" << 80 << "" << "door-entrance" << "Main Entrance"
                                        << int(tq::eNodeStateReachable);
    QTest::newRow("by its second address") << "192.168.10.5" << 80 << "Store" << "cam-warehouse" << "Store"
                                           << int(tq::eNodeStateReachable);
    QTest::newRow("nobody answers") << "10.44.0.1" << 8080 << "Gate" << "ip-10.44.0.1-8080" << "Gate"
                                    << int(tq::eNodeStateUnknown);
}

void TestDeviceStoreUi::addNodeDialog()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, name);
    QFETCH(QString, expectedId);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedState);
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Listens to the store, not the dialog, so a repeated insertion would show up whichever call
    // caused it.
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    tq::AddNodeDialog dialog(nullptr, nullptr, QList<int>{ tq::eNodeTypeIPDevice }, false, 17);
    dialog.show();
    typeInto(&dialog, "nameLineEdit", name);
    typeInto(&dialog, "addressLineEdit", address);
    child<QSpinBox>(&dialog, "portSpinBox")->setValue(port);
    typeInto(&dialog, "userLineEdit", QStringLiteral("admin"));
    typeInto(&dialog, "passwordLineEdit", QStringLiteral("qalvur"));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.nodeID(), expectedId);
    QCOMPARE(inserted.size(), 1);
    const auto added = device(expectedId);
    QVERIFY(added);
    QCOMPARE(added->name(), expectedName);
    QCOMPARE(added->userName(), QStringLiteral("admin"));
    QCOMPARE(added->password(), QStringLiteral("qalvur"));
    QCOMPARE(added->state(), expectedState);

    // Adding it again answers the known camera.
    QCOMPARE(db->addDevice(address, quint16(port), false, QString(), QString(), QString()), expectedId);
    QCOMPARE(inserted.size(), 1);
}

void TestDeviceStoreUi::addNodeDialogRefusesBadInput()
{
    tq::AddNodeDialog dialog(nullptr, nullptr, QList<int>{ tq::eNodeTypeIPDevice }, false, 17);
    dialog.show();
    for (const QString& address : { QString(), QStringLiteral("camera.local"), QStringLiteral("10.0.0.256") }) {
        typeInto(&dialog, "addressLineEdit", address);
        clickButton(&dialog, QDialogButtonBox::Ok);
        QVERIFY2(dialog.isVisible(), qPrintable(address));
        QVERIFY(!child<QLabel>(&dialog, "errorLabel")->text().isEmpty());
    }
    // The address is valid now, which leaves the incomplete login as the only reason for a
    // refusal.
    typeInto(&dialog, "addressLineEdit", QStringLiteral("10.0.0.1"));
    typeInto(&dialog, "userLineEdit", QStringLiteral("admin"));
    clickButton(&dialog, QDialogButtonBox::Ok); // a user without password
    QVERIFY(dialog.isVisible());
    // Checked after the last refusal, so it covers the bad addresses and the incomplete login
    // together.
    QCOMPARE(tq::NodeDB::getDB()->nodeCount(), 0);

    // Only cameras can be added.
    tq::AddNodeDialog clips(nullptr, nullptr, QList<int>{ tq::eNodeTypeClipFile }, false, 17);
    // The list of allowed node types lacks the IP device, so OK is disabled from the start and no
    // input can enable a useless attempt.
    QVERIFY(!child<QDialogButtonBox>(&clips, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
}

void TestDeviceStoreUi::addNodeDialogGivesAFoundCameraTheLoginTyped_data()
{
    QTest::addColumn<QString>("held");  // the login the entry holds before: "none", "refused" or "taken"
    QTest::addColumn<QString>("typed"); // typed into Add...: "right", "wrong" or "none"
    QTest::addColumn<QString>("user");  // the entry's login afterwards: "right", "wrong", "held" or "none"
    QTest::addColumn<int>("state");
    QTest::newRow("found without a login") << "none" << "right" << "right" << int(tq::eNodeStateReachable);
    QTest::newRow("holding a login it refuses") << "refused" << "right" << "right" << int(tq::eNodeStateReachable);
    // The typed login replaces the held one even though the held one worked. The state then shows
    // the refusal, rather than the old login being kept silently.
    QTest::newRow("a login it refuses typed") << "taken" << "wrong" << "wrong"
                                              << int(tq::eNodeStateAuthenticationRequired);
    QTest::newRow("no login typed") << "taken" << "none" << "held" << int(tq::eNodeStateReachable);
}

// Add... of a camera the search found already keeps its entry and gives it
// the login typed, as Edit... would.
void TestDeviceStoreUi::addNodeDialogGivesAFoundCameraTheLoginTyped()
{
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(QString, user);
    QFETCH(int, state);
    const auto camera = SimNetwork::instance()->camera(kGarden);
    const QString right = camera->password;
    tq::NodeDB* db = tq::NodeDB::getDB();
    // Puts the camera into the store before the dialog opens, so that Add... meets an entry that
    // already exists.
    QVERIFY(db->enterNode(kGarden));
    if (held != QLatin1String("none")) {
        // The login is set on the node that beginUpdateNode() returns, and endUpdateNode() closes
        // the update. Keep the two calls paired around a change.
        const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(kGarden));
        entry->setLogin(camera->user, held == QLatin1String("taken") ? right : QStringLiteral("long-gone"));
        db->endUpdateNode(kGarden);
    }
    const QString heldPassword = device(kGarden)->password();
    // Both spies start after the login was prepared, otherwise the signals of that update would be
    // counted as the dialog's.
    QSignalSpy inserted(db, &tq::NodeDB::nodeInserted);
    QSignalSpy connection(db, &tq::NodeDB::connectionDataChanged);

    tq::AddNodeDialog dialog(nullptr, nullptr, QList<int>{ tq::eNodeTypeIPDevice }, false, 17);
    dialog.show();
    typeInto(&dialog, "addressLineEdit", camera->address);
    // For "none" both login fields stay untouched, which means keeping the held login, not erasing
    // it.
    if (typed != QLatin1String("none")) {
        typeInto(&dialog, "userLineEdit", camera->user);
        typeInto(&dialog, "passwordLineEdit", typed == QLatin1String("right") ? right : QStringLiteral("guess"));
    }
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.nodeID(), QString::fromLatin1(kGarden));
    // No insertion and a count of 1 show that the existing entry was reused instead of doubled.
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(db->nodeCount(), 1);
    const auto entry = device(kGarden);
    if (user == QLatin1String("none")) {
        QVERIFY(entry->userName().isEmpty());
    } else {
        QCOMPARE(entry->userName(), camera->user);
        QCOMPARE(entry->password(), user == QLatin1String("right")   ? right
                                        : user == QLatin1String("wrong") ? QStringLiteral("guess")
                                                                          : heldPassword);
    }
    QCOMPARE(entry->state(), state);
    // The signal must come once if the password differs from the one held before, and not at all
    // otherwise. In the "taken" and "wrong" row "guess" replaces the right password, giving 1;
    // with no login typed it gives 0.
    QCOMPARE(connection.size(), entry->password() == heldPassword ? 0 : 1);
}

void TestDeviceStoreUi::editNodeDialog()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    // This address belongs to the garden camera, and the login is one it accepts. The reachable
    // state is checked first, so that the later change to "authentication required" can only come
    // from the edit.
    const tq::NodeID id = db->addDevice("192.168.0.21", 80, false, "", "admin", "qalvur");
    QCOMPARE(db->node(id)->state(), int(tq::eNodeStateReachable));
    // The signals are observed through a view, so the node has to be added to it before the edits.
    tq::NodeView view(QStringLiteral("UsedNodes"));
    view.addNode(id);
    QSignalSpy updated(&view, &tq::NodeView::nodeUpdated);
    QSignalSpy connection(&view, &tq::NodeView::connectionDataChanged);

    {
        // Each dialog lives in its own block and is gone before the next one is built, so the next
        // starts from what the store holds by then.
        tq::EditNodeDialog dialog(id, nullptr, false, 147, nullptr);
        dialog.show();
        QCOMPARE(child<QLineEdit>(&dialog, "nameLineEdit")->text(), QStringLiteral("Garden"));
        QCOMPARE(child<QLabel>(&dialog, "modelLabel")->text(), QStringLiteral("TQ-S16"));
        QCOMPARE(child<QLabel>(&dialog, "stateLabel")->text(), QStringLiteral("Reachable"));
        QCOMPARE(child<QLineEdit>(&dialog, "passwordLineEdit")->text(), QString());
        // Only the name changes; the empty password field keeps the login.
        typeInto(&dialog, "nameLineEdit", QStringLiteral("Back Garden"));
        clickButton(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(db->node(id)->name(), QStringLiteral("Back Garden"));
    QCOMPARE(device(id)->password(), QStringLiteral("qalvur"));
    // A new name is reported as an update of the node, but not as changed connection data, because
    // address and login are the same as before.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(connection.size(), 0);

    {
        // A wrong password: the camera refuses it.
        tq::EditNodeDialog dialog(id, nullptr, false, 147, nullptr);
        dialog.show();
        // The user field is left as loaded, so the password is the only part of the login that
        // changes.
        typeInto(&dialog, "passwordLineEdit", QStringLiteral("guess"));
        clickButton(&dialog, QDialogButtonBox::Ok);
    }
    QCOMPARE(connection.size(), 1);
    QCOMPARE(db->node(id)->state(), int(tq::eNodeStateAuthenticationRequired));

    {
        tq::EditNodeDialog dialog(id, nullptr, false, 147, nullptr);
        dialog.show();
        typeInto(&dialog, "nameLineEdit", QString());
        clickButton(&dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog.isVisible()); // a name is needed
        typeInto(&dialog, "nameLineEdit", QStringLiteral("Garden"));
        typeInto(&dialog, "addressLineEdit", QStringLiteral("not an address"));
        clickButton(&dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog.isVisible());
    }
    // In the second attempt the name "Garden" was valid and only the address was bad. The old name
    // proves that the input is taken as a whole or not at all.
    QCOMPARE(db->node(id)->name(), QStringLiteral("Back Garden"));

    // Read-only: nothing can be edited.
    tq::EditNodeDialog readOnly(id, nullptr, true, 147, nullptr);
    QVERIFY(!child<QLineEdit>(&readOnly, "nameLineEdit")->isEnabled());
    QVERIFY(!child<QLineEdit>(&readOnly, "passwordLineEdit")->isEnabled());
}

// Both dialogs want a complete login, but an empty password means different things. Add... takes
// an empty pair as no login. Edit... reads an empty password as "keep the stored one", so a user
// name alone is enough if a password is stored, and an error if none is.
void TestDeviceStoreUi::loginFieldsOfBothDialogs_data()
{
    QTest::addColumn<QString>("dialog"); // "add", or "edit" of the garden camera with or without a stored login
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error"); // empty: the dialog takes the login
    QTest::addColumn<QString>("storedUser");
    QTest::addColumn<QString>("storedPassword");
    const QString both = QStringLiteral("Please enter both user name and password, or neither.");
    QTest::newRow("add, user only") << "add" << "admin" << "" << both << "" << "";
    QTest::newRow("add, password only") << "add" << "" << "qalvur" << both << "" << "";
    QTest::newRow("add, neither") << "add" << "" << "" << "" << "" << "";
    // The blanks around the user name are dropped before it is stored: " admin " becomes "admin".
    QTest::newRow("add, blanks around the user") << "add" << " admin " << "qalvur" << "" << "admin" << "qalvur";
    QTest::newRow("edit, user only keeps the stored password")
        << "edit stored" << "operator" << "" << "" << "operator" << "qalvur";
    QTest::newRow("edit, password only") << "edit stored" << "" << "new" << "Please enter the user name for the password."
                                         << "admin" << "qalvur";
    QTest::newRow("edit without login, user only")
        << "edit none" << "admin" << "" << "Please enter the password for the user name." << "" << "";
    QTest::newRow("edit without login, both") << "edit none" << "admin" << "qalvur" << "" << "admin" << "qalvur";
}

void TestDeviceStoreUi::loginFieldsOfBothDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, error);
    QFETCH(QString, storedUser);
    QFETCH(QString, storedPassword);
    // Held through the common base class, so the typing and checking below serve both dialogs. The
    // dialog is deleted however the test is left.
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("add")) {
        shown.reset(new tq::AddNodeDialog(nullptr, nullptr, QList<int>{ tq::eNodeTypeIPDevice }, false, 17));
        typeInto(shown.get(), "addressLineEdit", QStringLiteral("192.168.0.21"));
    } else {
        const bool stored = dialog == QLatin1String("edit stored");
        // The entry must be complete before the dialog is built, because the placeholder depends
        // on whether a password is stored.
        tq::NodeDB::getDB()->addDevice("192.168.0.21", 80, false, "", stored ? "admin" : "", stored ? "qalvur" : "");
        shown.reset(new tq::EditNodeDialog(kGarden, nullptr, false, 147, nullptr));
        // The field never shows the password itself, so the placeholder is the only hint that one
        // is stored.
        QCOMPARE(child<QLineEdit>(shown.get(), "passwordLineEdit")->placeholderText(),
                 stored ? QStringLiteral("(unchanged)") : QString());
    }
    shown->show();
    QCOMPARE(child<QLineEdit>(shown.get(), "passwordLineEdit")->echoMode(), QLineEdit::Password);
    typeInto(shown.get(), "userLineEdit", user);
    typeInto(shown.get(), "passwordLineEdit", password);
    clickButton(shown.get(), QDialogButtonBox::Ok);
    QCOMPARE(child<QLabel>(shown.get(), "errorLabel")->text(), error);
    QCOMPARE(shown->result() == QDialog::Accepted, error.isEmpty());
    // A refused Add... leaves no entry, so the test ends before it would use an empty pointer. A
    // refused Edit... goes on, to show that the stored login is untouched.
    if (!error.isEmpty() && dialog == QLatin1String("add")) {
        QCOMPARE(tq::NodeDB::getDB()->nodeCount(), 0);
        return;
    }
    QCOMPARE(device(kGarden)->userName(), storedUser);
    QCOMPARE(device(kGarden)->password(), storedPassword);
}

void TestDeviceStoreUi::nodeListWidget()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    db->addDevice("192.168.0.21", 80, false, "", "", "");
    db->addDevice("192.168.0.25", 80, false, "", "", "");
    tq::NodeViewPtr nodes(new tq::NodeView(QStringLiteral("Nodes")));
    tq::NodeViewPtr used(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::NodeViewPtr active(new tq::NodeView(QStringLiteral("default")));
    // The view decides which cameras are listed and in which order. The second view only feeds the
    // "in use" column, here for door-entrance.
    nodes->setNodeIdList(tq::NodeIDList{ "cam-garden", "door-entrance" });
    used->addNode("door-entrance");

    tq::NodeListWidget widget(nodes, used, active, 509, 147, 110, nullptr, Qt::Window);
    widget.show();
    QCOMPARE(widget.windowTitle(), QStringLiteral("Cameras"));
    QTreeWidget* tree = child<QTreeWidget>(&widget, "nodeTree");
    QCOMPARE(treeIds(tree), (tq::NodeIDList{ "cam-garden", "door-entrance" }));
    QCOMPARE(tree->topLevelItem(1)->text(tq::NodeListWidget::eColumnName), QStringLiteral("Main Entrance"));
    QCOMPARE(tree->topLevelItem(1)->text(tq::NodeListWidget::eColumnAddress), QStringLiteral("192.168.0.25:80"));
    QVERIFY(!tree->topLevelItem(1)->text(tq::NodeListWidget::eColumnInUse).isEmpty());
    QVERIFY(tree->topLevelItem(0)->text(tq::NodeListWidget::eColumnInUse).isEmpty());
    // Nothing is selected yet, so there is nothing to remove.
    QVERIFY(!child<QPushButton>(&widget, "removeButton")->isEnabled());

    // The signatures the application connects by name.
    QSignalSpy remove(&widget, SIGNAL(removeNodes(const tq::NodeIDList)));
    QSignalSpy configure(&widget, SIGNAL(showConfigDialog(const tq::NodeIDList)));
    QSignalSpy rejected(&widget, SIGNAL(rejected()));
    QVERIFY(remove.isValid() && configure.isValid() && rejected.isValid());
    tree->topLevelItem(0)->setSelected(true);
    tree->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(child<QPushButton>(&widget, "removeButton"), Qt::LeftButton);
    // One click yields one signal with both IDs in list order. The widget only asks for the
    // removal: door-entrance is still listed further down.
    QCOMPARE(remove.size(), 1);
    QCOMPARE(remove.first().first().value<tq::NodeIDList>(), (tq::NodeIDList{ "cam-garden", "door-entrance" }));
    QTest::mouseClick(child<QPushButton>(&widget, "configureButton"), Qt::LeftButton);
    QCOMPARE(configure.size(), 1);

    // The list follows the views and the store.
    nodes->removeNode("cam-garden", false);
    QCOMPARE(treeIds(tree), tq::NodeIDList{ "door-entrance" });
    // The selection made before has to survive the rebuilding of the list.
    QVERIFY(tree->topLevelItem(0)->isSelected());

    // Adding a camera through its dialog puts it into the list.
    orvanetest::ModalAnswerer answerer;
    // The answers are queued before the button is clicked, since the add dialog is modal. They are
    // carried out in this order: address, port, OK.
    answerer.typeInto("addressLineEdit", QStringLiteral("192.168.0.23"), "Add Camera");
    answerer.answer([](QWidget* modal) {
        child<QSpinBox>(modal, "portSpinBox")->setValue(443);
        return true;
    });
    answerer.pressButton(QMessageBox::Ok, "Add Camera");
    QTest::mouseClick(child<QPushButton>(&widget, "addButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // The new camera is found by its address and port 443, and its ID is appended after the
    // cameras already listed.
    QCOMPARE(treeIds(tree), (tq::NodeIDList{ "door-entrance", "cam-parking" }));

    // Closing hides the window and reports it once through rejected(), the signal an owner can use
    // to notice it.
    QTest::mouseClick(child<QPushButton>(&widget, "closeButton"), Qt::LeftButton);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!widget.isVisible());
}

ORVANE_TEST_MAIN(TestDeviceStoreUi)
#include "tst_devicestoreui.moc"
