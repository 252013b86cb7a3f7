#include "support/TestEnvironment.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/TqNodeInfoDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <boost/make_shared.hpp>

namespace {

QString shown(const TqNodeInfoDialog* dialog, const char* label)
{
    const QLabel* found = dialog->findChild<QLabel*>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

void insertCamera(const tq::NodeID& id, const QString& name)
{
    auto node = boost::make_shared<tq::IPDeviceNode>(id);
    node->setName(name);
    node->setModel(QStringLiteral("TQ-S16"));
    node->setFirmwareVersion(QStringLiteral("4.1.4.20"));
    node->setHostAddress(QStringLiteral("192.168.0.40"));
    node->setPort(8080);
    node->setState(3);
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

void rename(const tq::NodeID& id, const QString& name)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr node = db->beginUpdateNode(id);
    node->setName(name);
    db->endUpdateNode(node);
}

} // namespace

// The camera information dialog: one per camera, what the device store
// holds of it, Refresh asking the window to read the camera again, and
// updateAll refilling only that camera's dialog.
class TestNodeInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheStoreEntry();
    void onePerCamera();
    void refreshAsksForTheCamera();
    void updateAllRefillsThatCamera();
};

void TestNodeInfoDialog::init()
{
    tq::NodeDB::getDB()->clear();
    insertCamera(QStringLiteral("cam-front"), QStringLiteral("<b>Front</b> & Door"));
    insertCamera(QStringLiteral("cam-yard"), QStringLiteral("Yard"));
}

void TestNodeInfoDialog::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TqNodeInfoDialog*>(widget))
            delete widget;
    }
}

void TestNodeInfoDialog::showsTheStoreEntry()
{
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(QStringLiteral("cam-front"), {}, {}, nullptr);
    QVERIFY(dialog->isVisible());
    const QStringList fields{ shown(dialog, "nameLabel"), shown(dialog, "modelLabel"), shown(dialog, "firmwareLabel"),
                              shown(dialog, "addressLabel"), shown(dialog, "stateLabel") };
    QCOMPARE(fields, (QStringList{ "<b>Front</b> & Door", "TQ-S16", "4.1.4.20", "192.168.0.40:8080", "Reachable" }));
    // A camera's name is shown as it is, never as markup.
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("nameLabel"))->textFormat(), Qt::PlainText);
}

void TestNodeInfoDialog::onePerCamera()
{
    QVERIFY(!TqNodeInfoDialog::isOpen(QStringLiteral("cam-front")));
    TqNodeInfoDialog* first = TqNodeInfoDialog::showDialog(QStringLiteral("cam-front"), {}, {}, nullptr);
    TqNodeInfoDialog* again = TqNodeInfoDialog::showDialog(QStringLiteral("cam-front"), {}, {}, nullptr);
    TqNodeInfoDialog* yard = TqNodeInfoDialog::showDialog(QStringLiteral("cam-yard"), {}, {}, nullptr);
    QCOMPARE(again, first);
    QVERIFY(yard != first);
    QVERIFY(TqNodeInfoDialog::isOpen(QStringLiteral("cam-front")));

    QPointer<TqNodeInfoDialog> closed(first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(!TqNodeInfoDialog::isOpen(QStringLiteral("cam-front")));
    QVERIFY(TqNodeInfoDialog::isOpen(QStringLiteral("cam-yard")));
    QVERIFY(TqNodeInfoDialog::showDialog(QStringLiteral("cam-front"), {}, {}, nullptr));
}

void TestNodeInfoDialog::refreshAsksForTheCamera()
{
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(QStringLiteral("cam-yard"), {}, {}, nullptr);
    QSignalSpy retrieve(dialog, &TqNodeInfoDialog::retrieveNode);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("refreshButton")), Qt::LeftButton);
    QCOMPARE(retrieve.count(), 1);
    QCOMPARE(retrieve.first().at(0).toString(), QStringLiteral("cam-yard"));
    QCOMPARE(retrieve.first().at(1).toBool(), true);
}

void TestNodeInfoDialog::updateAllRefillsThatCamera()
{
    TqNodeInfoDialog* front = TqNodeInfoDialog::showDialog(QStringLiteral("cam-front"), {}, {}, nullptr);
    TqNodeInfoDialog* yard = TqNodeInfoDialog::showDialog(QStringLiteral("cam-yard"), {}, {}, nullptr);
    rename(QStringLiteral("cam-front"), QStringLiteral("Front"));
    rename(QStringLiteral("cam-yard"), QStringLiteral("Back Yard"));

    TqNodeInfoDialog::updateAll(QStringLiteral("cam-front"));
    QCOMPARE(shown(front, "nameLabel"), QStringLiteral("Front"));
    QCOMPARE(shown(yard, "nameLabel"), QStringLiteral("Yard"));

    // Gone from the device store: the id stands for the name.
    QVERIFY(tq::NodeDB::getDB()->removeNode(QStringLiteral("cam-yard")));
    TqNodeInfoDialog::updateAll(QStringLiteral("cam-yard"));
    QCOMPARE(shown(yard, "nameLabel"), QStringLiteral("cam-yard"));
    QCOMPARE(shown(yard, "stateLabel"), QStringLiteral("Not found"));
}

ORVANE_TEST_MAIN(TestNodeInfoDialog)
#include "tst_nodeinfodialog.moc"
