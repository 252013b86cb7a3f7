/*
 * Drives the wizard in tests with simulated mouse and key input. The helpers build on each other:
 * walkToLayoutPageHoldingAlt runs selectCameras, passSelectionPage, chooseIntegration and
 * pressWizardButton in page order, and chooseMountings opens each lens menu through
 * chooseFromButtonMenu. Some helpers return a result for the caller to check. Others use QVERIFY
 * or QCOMPARE, which on failure leave only the helper itself, so a caller goes on unless it checks
 * too.
 */
#include "support/WizardSteps.h"

#include "devicestoreui/NodesTreeView.h"
#include "support/FakeKeyboardState.h"
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRadioButton>
#include <QtTest>

namespace orvanetest {

int selectCameras(QWidget* wizard, const QStringList& ids)
{
    auto* view = wizard->findChild<tq::NodesTreeView*>(QStringLiteral("nodesTreeView"));
    if (!view || !view->selectionModel())
        return 0;
    int selected = 0;
    for (const QString& id : ids) {
        const QModelIndex row = view->indexOf(id);
        if (!row.isValid())
            continue;
        // The count also picks the modifier: with ids X, A, B and X not in the list, A gets the
        // plain click that drops any old selection and B the Ctrl+click that adds to it.
        const Qt::KeyboardModifiers modifiers = selected == 0 ? Qt::NoModifier : Qt::ControlModifier;
        view->scrollTo(row);
        const QRect cell = view->visualRect(row);
        if (view->isVisible() && cell.isValid() && view->viewport()->rect().contains(cell.center())) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
        } else {
            // A list not on screen has no place to click: the same choice
            // through its selection.
            const auto flags = (selected == 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select)
                | QItemSelectionModel::Rows;
            view->selectionModel()->setCurrentIndex(row, flags);
        }
        if (view->selectedNodes().contains(id))
            ++selected;
    }
    return selected;
}

bool passSelectionPage(QWizard& wizard, int timeoutMs)
{
    const int page = wizard.currentId();
    // Only for the question: an answerer with nothing left to answer would
    // take a modal wizard for a dialog nobody answers.
    auto* answerer = new ModalAnswerer;
    answerer->pressButton(QMessageBox::Ok, QCoreApplication::applicationName());
    wizard.button(QWizard::NextButton)->click();
    QDeadlineTimer deadline(timeoutMs);
    while (wizard.currentId() == page && !deadline.hasExpired()) {
        // Once the question is answered the answerer goes, while the wait for the page change
        // continues.
        if (answerer && answerer->pending() == 0) {
            delete answerer;
            answerer = nullptr;
        }
        QTest::qWait(10);
    }
    // Still set when the loop ended before dropping it; otherwise null, and deleting null does
    // nothing.
    delete answerer;
    return wizard.currentId() != page;
}

void pressWizardButton(QWizard& wizard, QWizard::WizardButton which)
{
    QAbstractButton* button = wizard.button(which);
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

bool chooseFromButtonMenu(QPushButton* button, const QString& entry)
{
    bool picked = false;
    // Queued before the click because the open menu holds up mouseClick in its own event loop, and
    // the timer fires inside that loop. For the same reason picked, captured by reference, is
    // still alive then.
    QTimer::singleShot(0, button, [&picked, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                menu->setActiveAction(action);
                picked = true;
            }
        }
        // Escape closes a menu that lacks the entry; left open, it would keep the click below from
        // returning.
        QTest::keyClick(menu, picked ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return picked;
}

int chooseMountings(QWizard& wizard, const QString& entry)
{
    QWizardPage* page = wizard.currentPage();
    if (!page || page->objectName() != QLatin1String("TqInstallationPage"))
        return 0;
    const auto shownButtons = [page] {
        QList<QPushButton*> buttons;
        for (int element = 0; element < 3; ++element) {
            auto* button = page->findChild<QPushButton*>(QStringLiteral("mountingButton%1").arg(element));
            if (button && button->isVisible() && button->isEnabled())
                buttons.append(button);
        }
        return buttons;
    };
    // No usable button within 30 seconds counts as no lens chosen.
    if (!QTest::qWaitFor([&shownButtons] { return !shownButtons().isEmpty(); }, 30000))
        return 0;
    int chosen = 0;
    for (QPushButton* button : shownButtons()) {
        if (chooseFromButtonMenu(button, entry))
            ++chosen;
    }
    return chosen;
}

void pressNextWithAlt(QWizard& wizard, AltNext how)
{
    QAbstractButton* next = wizard.button(QWizard::NextButton);
    QVERIFY(next->isVisible());
    QVERIFY(next->isEnabled());
    // Made before the press so that a click handled at once is counted; the check at the end waits
    // up to 30 seconds if none has come yet.
    QSignalSpy clicked(next, &QAbstractButton::clicked);
    switch (how) {
    case AltNext::Click:
        QTest::mouseClick(next, Qt::LeftButton, Qt::AltModifier);
        break;
    case AltNext::Accelerator:
        // An accelerator works in the active window only.
        QApplication::setActiveWindow(&wizard);
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QTest::keyClick(&wizard, Qt::Key_N, Qt::AltModifier);
        break;
    case AltNext::Return:
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return, Qt::AltModifier);
        break;
    }
    QVERIFY(clicked.count() == 1 || clicked.wait(30000));
}

void chooseIntegration(QWizard& wizard, const char* buttonName)
{
    auto* button = wizard.currentPage()->findChild<QRadioButton*>(QLatin1String(buttonName));
    QVERIFY2(button && button->isVisible(), buttonName);
    // The press lands near the left edge, on the indicator, because a radio button wider than its
    // text ignores clicks in the empty part.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    QVERIFY(button->isChecked());
}

void walkToLayoutPageHoldingAlt(QWizard& wizard, const QStringList& ids, const char* integrationButton)
{
    QCOMPARE(selectCameras(&wizard, ids), ids.size());
    QVERIFY(passSelectionPage(wizard));
    QCOMPARE(wizard.currentId(), 2);
    chooseIntegration(wizard, integrationButton);
    for (int page : { 3, 4 }) {
        pressWizardButton(wizard, QWizard::NextButton);
        QCOMPARE(wizard.currentId(), page);
    }
    // Limits the held Alt to the last press. The destructor body runs before the keyboard member
    // is destroyed, so KeyboardState is not left pointing at a dead object.
    struct AltHeld
    {
        AltHeld()
        {
            keyboard.setModifiers(Qt::AltModifier);
            tq::KeyboardState::setInstance(&keyboard);
        }
        ~AltHeld() { tq::KeyboardState::setInstance(nullptr); }
        tq::FakeKeyboardState keyboard;
    };
    {
        AltHeld alt;
        pressWizardButton(wizard, QWizard::NextButton);
    }
    QCOMPARE(wizard.currentId(), 5);
}

} // namespace orvanetest
