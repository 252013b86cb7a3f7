#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "control/WindowSlotOwner.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/TqNodeInfoDialog.h"
#include "options/TqOptionsDialog.h"
#include "sim/SimNetwork.h"
#include "support/CameraLogins.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include <boost/make_shared.hpp>
#include <QtTest>

using namespace orvanetest::demo;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;

namespace {

const QStringList kDefaultView{ kGarden, kSideDoor, kParking };

// What the options dialog showed when it opened.
struct Shown
{
    QString title;
    int page = -2;
    unsigned flags = 0;
};

} // namespace

// The live-view window's slots that open the camera options: the dialog
// that opens, its mode (title), page and preset change flags, over the
// demonstration cameras (Garden the main camera, a door station beside it).
class TestLiveViewOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void optionsCallers_data();
    void optionsCallers();
    void cameraMenuOpensTheInformation();
    void refusingCameraIsNamedNotShown_data();
    void refusingCameraIsNamedNotShown();

private:
    Shown runAndCancel(OrvaneWindow* window, const char* slot);

    LiveWindowFixture m_fixture;
};

void TestLiveViewOptions::init()
{
    m_fixture.reset();
    orvanetest::resetSimulation();
    for (const QString& id : kDefaultView) {
        auto node = boost::make_shared<tq::IPDeviceNode>(id);
        node->setName(tq::sim::SimNetwork::instance()->camera(id)->name);
        QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    }
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, kDefaultView);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, kDefaultView);
}

void TestLiveViewOptions::cleanup()
{
    m_fixture.deleteWindow();
}

Shown TestLiveViewOptions::runAndCancel(OrvaneWindow* window, const char* slot)
{
    ModalAnswerer answerer;
    Shown shown;
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        shown.title = dialog->windowTitle();
        shown.page = dialog->tabs()->currentIndex();
        shown.flags = dialog->dirtyFlags();
        dialog->reject();
        return true;
    });
    // The window's slot, or its slot family's, as its action reaches it.
    const QObject* receiver = window->slotReceiver(QByteArray(slot) + "()");
    if (!receiver || !QMetaObject::invokeMethod(const_cast<QObject*>(receiver), slot) || !answerer.waitDone()
        || !answerer.unexpected().isEmpty())
        shown.page = -3;
    return shown;
}

// The page -1 callers open the page shown last (here the recording page,
// shown by an earlier camera dialog).
void TestLiveViewOptions::optionsCallers_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<unsigned>("flags");
    QTest::newRow("camera options") << "showNodeOptions" << "Camera Options: Garden"
                                    << int(TqOptionsDialog::RecordingPage) << 0u;
    // A door station has no recording page: it opens at its equipment tab.
    QTest::newRow("door-station options") << "showIntercomOptions" << "Door Station Options: Garden" << 1 << 0u;
    QTest::newRow("VoIP accounts") << "editVoipProfiles" << "Camera Options: Garden" << int(TqOptionsDialog::VoipPage)
                                   << 0x20u;
    QTest::newRow("camera time") << "syncTime" << "Camera Options: Garden" << int(TqOptionsDialog::TimePage) << 0u;
}

void TestLiveViewOptions::optionsCallers()
{
    QFETCH(QString, slot);
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(unsigned, flags);
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    QCOMPARE(window->state().mainNode, QString::fromLatin1(kGarden));
    {
        ModalAnswerer answerer;
        answerer.reject();
        window->showOptionsDialog(false, QString::fromLatin1(kGarden), kDefaultView, TqOptionsDialog::RecordingPage,
                                  0);
        QVERIFY(answerer.waitDone());
    }

    const Shown shown = runAndCancel(window, slot.toLatin1().constData());
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.page, page);
    QCOMPARE(shown.flags, flags);
}

// The information dialog is reached from the Cameras menu, right below the
// camera options, for the main camera.
void TestLiveViewOptions::cameraMenuOpensTheInformation()
{
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    const auto closeAll = qScopeGuard([] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TqNodeInfoDialog*>(widget))
                delete widget;
    });
    QMenu* cameras = window->getMenu(4);
    QVERIFY(cameras);
    const QList<QAction*> entries = cameras->actions();
    QAction* options = window->getAction(tq::kActionCameraOptions);
    const int at = entries.indexOf(options);
    QVERIFY(at >= 0 && at + 1 < entries.size());
    QAction* information = entries.at(at + 1);
    QCOMPARE(information->text().remove(QLatin1Char('&')), QStringLiteral("Camera Information..."));
    QVERIFY(information->isEnabled());

    information->trigger();
    TqNodeInfoDialog* shown = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TqNodeInfoDialog*>(widget))
                shown = dialog;
        return shown != nullptr;
    }());
    QCOMPARE(shown->node(), QString::fromLatin1(kGarden));
    QVERIFY(shown->isVisible());
}

void TestLiveViewOptions::refusingCameraIsNamedNotShown_data()
{
    QTest::addColumn<QString>("refusing");
    QTest::addColumn<QString>("shown"); // the dialog's title; empty: it does not open
    QTest::newRow("the main camera") << QString(kGarden) << QString();
    // Next passes over it to the camera after it.
    QTest::newRow("the camera after it") << QString(kSideDoor) << "Camera Options: Parking";
}

// Camera Options on a camera that refuses the login the store holds for it
// says that the camera could not be read, naming it, instead of showing
// values never read from it.
void TestLiveViewOptions::refusingCameraIsNamedNotShown()
{
    QFETCH(QString, refusing);
    QFETCH(QString, shown);
    const auto camera = tq::sim::SimNetwork::instance()->camera(refusing);
    orvanetest::storeLogin(refusing, camera->user, QStringLiteral("not the camera's"));
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    const QString refusal = QStringLiteral("The options of <b>%1</b> could not be read").arg(camera->name);
    ModalAnswerer answerer;
    QString title;
    if (!shown.isEmpty()) {
        answerer.answer([](QWidget* modal) {
            auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
            if (!dialog)
                return false;
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Next")), Qt::LeftButton);
            return true;
        });
    }
    answerer.answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->text().startsWith(refusal))
            return false;
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    });
    if (!shown.isEmpty()) {
        answerer.answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
            if (!dialog)
                return false;
            title = dialog->windowTitle();
            dialog->reject();
            return true;
        });
    }
    window->getAction(tq::kActionCameraOptions)->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(title, shown);
}

ORVANE_TEST_MAIN(TestLiveViewOptions)
#include "tst_liveviewoptions.moc"
