#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WizardSteps.h"

#include "appsettings/ApplSettings.h"
#include "nodewidgets/NodeWidget.h"
#include "basis/DisplayNames.h"
#include "deviceproperties/Properties.h"
#include "devicestore/NodeView.h"
#include "os/KeyboardState.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "support/FakeKeyboardState.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardNodePage.h"
#include "wizard/TqWizardWidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace orvanetest::demo;

namespace {

const char kOneLens[] = "cam-one-lens";
const char kTwoLenses[] = "cam-two-lenses";

QString displayModeOnCamera(const char* camera, int lens)
{
    const auto* mode = dynamic_cast<const tq::StringOptionsProperty*>(
        tq::sim::SimCameraConfig::of(camera)->properties().property(tq::PropertyID(0x7000004), lens));
    return mode && mode->value().hasValidSelection() ? mode->value().getSelectedValue() : QString();
}

QPushButton* button(QWizard& wizard, const char* name, int element)
{
    return orvanetest::child<QPushButton>(&wizard, QStringLiteral("%1%2").arg(name).arg(element).toLatin1().constData());
}

bool nextEnabled(QWizard& wizard)
{
    return wizard.button(QWizard::NextButton)->isEnabled();
}

void choose(QPushButton* menuButton, const QString& entry)
{
    QVERIFY2(orvanetest::chooseFromButtonMenu(menuButton, entry), qPrintable(entry));
}

} // namespace

// The installation page (7) of the setup wizard on simulated hemispheric
// cameras: the controls per lens, Next waiting for a mounting per lens and
// for the camera's reports, Alt with its refusal, and each choice committed
// to the camera at once.
class TestInstallationPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneLensCamera();
    void twoLensCamera();

private:
    std::unique_ptr<TqWizardWidget> wizardOnPage7(const char* camera);

    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

void TestInstallationPage::init()
{
    orvanetest::resetSimulation();
    orvanetest::addCameraLike(kOneLens, kLobby);
    const tq::sim::SimCameraPtr oneLens = tq::sim::SimNetwork::instance()->camera(kOneLens);
    oneLens->lensCount = 1;
    oneLens->mounting = QVector<int>(1, tq::sim::SimCamera::eMountingNone);
    orvanetest::addCameraLike(kTwoLenses, kLobby);
    orvanetest::addCamerasToDeviceStore();
    m_nodes = orvanetest::simulatedCamerasView();
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::ApplSettings().clear();
}

void TestInstallationPage::cleanup()
{
    tq::sim::SimDispatcher::instance()->setHolding(false);
    m_nodes.reset();
    m_used.reset();
}

std::unique_ptr<TqWizardWidget> TestInstallationPage::wizardOnPage7(const char* camera)
{
    std::unique_ptr<TqWizardWidget> wizard(new TqWizardWidget(true, m_nodes, m_used, 16, QStringList(),
                                                              QStringList(), QStringLiteral("Orvane")));
    wizard->show();
    orvanetest::walkToLayoutPageHoldingAlt(*wizard, { camera }, "completeButton");
    wizard->data()->configuredNodes = QStringList{ camera };
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    return wizard;
}

// A one-lens camera shows only its own controls. Next waits for a mounting;
// Alt lets the user press it, and the page refuses; "Ceiling" selects the
// surround view of the lens, committed at once, and Next waits for the
// camera's answer.
void TestInstallationPage::oneLensCamera()
{
    tq::FakeKeyboardState keyboard;
    tq::KeyboardState* const system = tq::KeyboardState::setInstance(&keyboard);
    const auto restore = qScopeGuard([system] { tq::KeyboardState::setInstance(system); });
    std::unique_ptr<TqWizardWidget> wizard = wizardOnPage7(kOneLens);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eInstallationPage));
    QPushButton* mounting = button(*wizard, "mountingButton", 2);
    QTRY_VERIFY(mounting->isVisible() && mounting->isEnabled());
    QVERIFY(!button(*wizard, "mountingButton", 0)->isVisible());
    QVERIFY(!button(*wizard, "mountingButton", 1)->isVisible());
    QVERIFY(!orvanetest::child<QLabel>(wizard.get(), "leftLensHeading")->isVisible());
    QCOMPARE(mounting->text(), QStringLiteral("<Mounting type>"));
    QVERIFY(!button(*wizard, "displayModeButton", 2)->isEnabled());
    QVERIFY(!nextEnabled(*wizard));

    // Alt held: Next may be pressed, and the page says what is missing.
    keyboard.setModifiers(Qt::AltModifier);
    QTest::keyPress(wizard.get(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(nextEnabled(*wizard));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(), QStringList{ QStringLiteral("Orvane | You must select a mounting type!") });
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eInstallationPage));
    keyboard.setModifiers(Qt::NoModifier);
    QTest::keyRelease(wizard.get(), Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!nextEnabled(*wizard));

    tq::sim::SimDispatcher::instance()->setHolding(true);
    choose(mounting, QStringLiteral("Ceiling (Horizontal mounting)"));
    QCOMPARE(mounting->text(), QStringLiteral("Ceiling"));
    QVERIFY(button(*wizard, "displayModeButton", 2)->isEnabled());
    // Committed, but the camera has not answered yet: the preview shows the
    // page busy.
    const tq::NodeWidget* preview = qobject_cast<TqWizardNodePage*>(wizard->currentPage())->preview();
    QVERIFY(preview->onScreenDisplay()->progress());
    QVERIFY(!nextEnabled(*wizard));
    tq::sim::SimDispatcher::instance()->setHolding(false);
    tq::sim::SimDispatcher::instance()->releaseAll();
    QTRY_VERIFY(nextEnabled(*wizard));
    QCOMPARE(displayModeOnCamera(kOneLens, 0), QStringLiteral("surround"));
    QVERIFY(!preview->onScreenDisplay()->progress());
    QVERIFY(preview->journal().contains(QStringLiteral("setMountingMode(1,-1)")));
    QTRY_COMPARE(button(*wizard, "displayModeButton", 2)->text(), tq::displayModeName(QStringLiteral("surround")));
    QVERIFY(answerer.unexpected().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!preview->getCurrentImage().isNull(), 10000);
    QTest::qWait(500);
    orvanetest::saveShot(wizard.get(), QStringLiteral("installation-page-one-lens.png"));

    // A display mode of the menu is committed as well.
    choose(button(*wizard, "displayModeButton", 2), tq::displayModeName(QStringLiteral("pip")));
    QTRY_COMPARE(displayModeOnCamera(kOneLens, 0), QStringLiteral("pip"));
    QTRY_VERIFY(nextEnabled(*wizard));
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QTRY_VERIFY(wizard->currentId() != int(TqWizardWidget::eInstallationPage));
}

// A two-lens camera shows the right and the left lens; each lens needs its
// mounting (the refusal names the lens). Wall selects the panorama view of
// that lens, Ceiling the surround view; with the panorama view shown by the
// only camera the wizard's layout gets size 6.
void TestInstallationPage::twoLensCamera()
{
    tq::FakeKeyboardState keyboard;
    tq::KeyboardState* const system = tq::KeyboardState::setInstance(&keyboard);
    const auto restore = qScopeGuard([system] { tq::KeyboardState::setInstance(system); });
    std::unique_ptr<TqWizardWidget> wizard = wizardOnPage7(kTwoLenses);
    QCOMPARE(wizard->currentId(), int(TqWizardWidget::eInstallationPage));
    QPushButton* right = button(*wizard, "mountingButton", 0);
    QPushButton* left = button(*wizard, "mountingButton", 1);
    QTRY_VERIFY(right->isVisible() && right->isEnabled() && left->isEnabled());
    QVERIFY(!button(*wizard, "mountingButton", 2)->isVisible());
    QVERIFY(orvanetest::child<QLabel>(wizard.get(), "leftLensHeading")->isVisible());
    QVERIFY(orvanetest::child<QLabel>(wizard.get(), "rightLensHeading")->isVisible());
    QVERIFY(!nextEnabled(*wizard));
    // Where the right lens's column is before any choice: the choices for
    // the left lens must not move it.
    const QPoint rightAt = right->mapTo(wizard.get(), QPoint(0, 0));
    const int leftWidth = left->width();

    choose(right, QStringLiteral("Wall (Vertical mounting)"));
    QTRY_COMPARE(displayModeOnCamera(kTwoLenses, 0), QStringLiteral("panorama"));
    QCOMPARE(displayModeOnCamera(kTwoLenses, 1), QStringLiteral("simple"));
    QCOMPARE(right->text(), QStringLiteral("Wall"));
    QTest::qWait(100);
    QVERIFY(!nextEnabled(*wizard));

    keyboard.setModifiers(Qt::AltModifier);
    QTest::keyPress(wizard.get(), Qt::Key_Alt, Qt::AltModifier);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(),
             QStringList{ QStringLiteral("Orvane | You must select a mounting type for the left lens!") });
    keyboard.setModifiers(Qt::NoModifier);
    QTest::keyRelease(wizard.get(), Qt::Key_Alt, Qt::NoModifier);

    choose(left, QStringLiteral("Ceiling (Horizontal mounting)"));
    QTRY_COMPARE(displayModeOnCamera(kTwoLenses, 1), QStringLiteral("surround"));
    QCOMPARE(displayModeOnCamera(kTwoLenses, 0), QStringLiteral("panorama"));
    // The mounting and the display mode it brought show their names now.
    QTest::qWait(100);
    QCOMPARE(left->text(), QStringLiteral("Ceiling"));
    QCOMPARE(left->width(), leftWidth);
    QCOMPARE(right->mapTo(wizard.get(), QPoint(0, 0)), rightAt);
    QTRY_VERIFY(nextEnabled(*wizard));
    QTest::qWait(500);
    orvanetest::saveShot(wizard.get(), QStringLiteral("installation-page-two-lenses.png"));
    orvanetest::pressWizardButton(*wizard, QWizard::NextButton);
    QTRY_VERIFY(wizard->currentId() != int(TqWizardWidget::eInstallationPage));
    QCOMPARE(wizard->data()->layoutSize, 6);
    QVERIFY(answerer.unexpected().isEmpty());
}

ORVANE_TEST_MAIN(TestInstallationPage)
#include "tst_installationpage.moc"
