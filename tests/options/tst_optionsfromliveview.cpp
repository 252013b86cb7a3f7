/*
 * Drives the options dialog through the live-view window and checks the result against simulated
 * cameras. Before each test, init() fills the node database and the settings with the same three
 * cameras, and cleanup() deletes the window. A test creates the window, lets it settle, registers
 * a handler with a ModalAnswerer and only then calls showOptionsDialog(). The handler operates the
 * dialog's widgets and copies what it sees into locals. The assertions follow waitDone() and read
 * those locals or the simulated camera's configuration.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettingsKeys.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/TqOptionsDialog.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <boost/make_shared.hpp>

using namespace orvanetest::demo;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;

namespace {

// One list serves as the stored nodes, both settings arrays and the camera list given to the
// dialog, so the three always agree.
const QStringList kDefaultView{ kGarden, kSideDoor, kParking };

} // namespace

// The camera options as the live-view window opens them, on the simulated
// demonstration cameras: what a user changes there is what the camera
// holds after OK.
class TestOptionsFromLiveView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesOfEachKind_data();
    void pagesOfEachKind();
    void okChangesTheCamera();
    void reopenedDialogShowsTheChange();

private:
    LiveWindowFixture m_fixture;
};

// QtTest runs this before each data row as well as each plain test. A failed QVERIFY here keeps
// the test body from running.
void TestOptionsFromLiveView::init()
{
    m_fixture.reset();
    orvanetest::resetSimulation();
    for (const QString& id : kDefaultView) {
        auto node = boost::make_shared<tq::IPDeviceNode>(id);
        // The name comes from the simulated camera with the same id, so every id in the list must
        // exist in the simulation.
        node->setName(tq::sim::SimNetwork::instance()->camera(id)->name);
        QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    }
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, kDefaultView);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, kDefaultView);
}

// QtTest calls this even when a check made the test return early, so a window left by a failed
// test does not reach the next one.
void TestOptionsFromLiveView::cleanup()
{
    m_fixture.deleteWindow();
}

void TestOptionsFromLiveView::pagesOfEachKind_data()
{
    QTest::addColumn<bool>("doorStation");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("toAll");
    // An ordinary camera gets eight tabs and the box for applying to all; a door station gets two
    // tabs and no such box.
    QTest::newRow("camera") << false << kGarden << 8 << true;
    QTest::newRow("door station") << true << kSideDoor << 2 << false;
}

void TestOptionsFromLiveView::pagesOfEachKind()
{
    QFETCH(bool, doorStation);
    QFETCH(QString, camera);
    QFETCH(int, tabs);
    QFETCH(bool, toAll);
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    ModalAnswerer answerer;
    // Zero matches neither row, so a count that was never taken cannot pass.
    int shownTabs = 0;
    bool shownToAll = false;
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        // A null cast means some other modal widget; returning false leaves it unhandled.
        if (!dialog)
            return false;
        shownTabs = dialog->tabs()->count();
        // Visibility has to be read before OK is clicked, because a closed dialog reports its
        // children as not visible.
        shownToAll = dialog->findChild<QCheckBox*>(QStringLiteral("toAllCheckBox"))->isVisible();
        // Nothing changed: OK closes at once.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        return true;
    });
    window->showOptionsDialog(doorStation, camera, kDefaultView, -1, 0);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(shownTabs, tabs);
    QCOMPARE(shownToAll, toAll);
}

void TestOptionsFromLiveView::okChangesTheCamera()
{
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    ModalAnswerer answerer;
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        // tabIndex() turns the page identifier into its position in the tab widget.
        dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AudioPage));
        auto* volume = dialog->findChild<QSlider*>(QStringLiteral("volumeSlider"));
        volume->setFocus();
        QTest::keyClick(volume, Qt::Key_PageDown);
        // The volume edit is still pending here; the single OK below applies both pages.
        dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::LEDsPage));
        auto* leds = dialog->findChild<QCheckBox*>(QStringLiteral("ledCheckBox"));
        // Clicks near the left edge, on the indicator. The default click position is the widget's
        // centre, which in a wide check box can lie beyond the label and toggle nothing.
        QTest::mouseClick(leds, Qt::LeftButton, {}, QPoint(6, leds->height() / 2));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        return true;
    });
    window->showOptionsDialog(false, QString::fromLatin1(kGarden), kDefaultView, TqOptionsDialog::AudioPage, 0);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    const auto garden = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden));
    // The slider shows the camera's volume (15, shown as 5); one page down is 2.
    QCOMPARE(garden->configurationValue(QStringLiteral("audio/SPEAKERLEVEL")), QStringLiteral("6"));
    // One click toggles the box, so 0 also shows that it was ticked when the dialog opened.
    QCOMPARE(garden->configurationValue(QStringLiteral("signals/LEDMAIN")), QStringLiteral("0"));
    // The other cameras of the view are left alone.
    QCOMPARE(tq::sim::SimCameraConfig::of(QString::fromLatin1(kParking))->receivedPatches().size(), 0);
}

// What the user applied to a camera is what the dialog shows of that
// camera when it opens again.
void TestOptionsFromLiveView::reopenedDialogShowsTheChange()
{
    OrvaneWindow* window = m_fixture.createWindow();
    orvanetest::settle();
    QString first;
    ModalAnswerer edit;
    edit.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::MailPage));
        auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"));
        // Taken before typing, so the check after the dialog closes sees the value the camera
        // supplied.
        first = user->text();
        user->setFocus();
        // Typing replaces selected text; without the selection the new name would be mixed with
        // the old one.
        user->selectAll();
        QTest::keyClicks(user, QStringLiteral("night-watch"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        return true;
    });
    window->showOptionsDialog(false, QString::fromLatin1(kParking), kDefaultView, TqOptionsDialog::MailPage, 0);
    QVERIFY(edit.waitDone());
    QCOMPARE(first, QStringLiteral("parking")); // the camera's own, not the template's
    // Lets the first dialog's changes finish before the second one opens and reads the camera.
    orvanetest::settle();
    QString shown;
    ModalAnswerer look;
    look.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        shown = dialog->findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->text();
        // Cancel, so that this second visit only looks and applies nothing.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        return true;
    });
    window->showOptionsDialog(false, QString::fromLatin1(kParking), kDefaultView, TqOptionsDialog::MailPage, 0);
    QVERIFY(look.waitDone());
    QCOMPARE(shown, QStringLiteral("night-watch"));
}

ORVANE_TEST_MAIN(TestOptionsFromLiveView)
#include "tst_optionsfromliveview.moc"
