/*
 * Checks the operation-mode dialog through its own widgets, found by object name, and compares
 * what operationMode() and applyToAll() then report. Two tests run exec(), which blocks, so the
 * ModalAnswerer gets its callback and its button before that call. The other tests read the dialog
 * without running it modally. Rows from a _data slot feed the test slot of the same name.
 */
#include "support/TestEnvironment.h"

#include "support/ModalAnswerer.h"
#include "core/TqOperationMode.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QAbstractButton>
#include <QRadioButton>

namespace {

// Returns null when the dialog has no radio button of that object name. The callers hand the
// result straight to clickIndicator(), which dereferences it, so the name must exist.
QRadioButton* radio(QWidget* dialog, const char* name)
{
    return dialog->findChild<QRadioButton*>(QLatin1String(name));
}

// A click on the indicator, which every button has at its left.
void clickIndicator(QAbstractButton* button)
{
    // Without a position QTest clicks the centre of the widget, which can miss the indicator and
    // text of a button stretched wide. For a button 20 pixels high this clicks at (8, 10).
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace

// The operation-mode dialog as its caller runs it: preselection, the
// apply-to-all box, the choice returned on OK and nothing on Cancel.
class TestOperationMode : public QObject
{
    Q_OBJECT

private slots:
    void preselectsTheMode_data();
    void preselectsTheMode();
    void choiceIsReturned_data();
    void choiceIsReturned();
    void hiddenApplyToAllIsNoChoice();
    void cancelReturnsRejected();
    void screenshot();
};

void TestOperationMode::preselectsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("returned");
    // The string literals fit the QString column because the test data stream turns a const char*
    // into a QString.
    QTest::newRow("switched off") << 2 << "offModeRadioButton" << 2;
    QTest::newRow("normal") << 3 << "normalModeRadioButton" << 3;
    QTest::newRow("alarm planner") << 4 << "timeTableModeRadioButton" << 4;
    // Modes without a button of their own, here 0 and 7, fall back to the off button, and
    // operationMode() then gives 2 rather than the number passed in.
    QTest::newRow("none") << 0 << "offModeRadioButton" << 2;
    QTest::newRow("unknown") << 7 << "offModeRadioButton" << 2;
}

void TestOperationMode::preselectsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, checked);
    QFETCH(int, returned);
    TqOperationMode dialog(mode);
    QCOMPARE(dialog.objectName(), QStringLiteral("TqOperationMode"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Operation Mode"));
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 3);
    for (QRadioButton* button : buttons) {
        // Compares in both directions: the named button must be checked and the other two must not
        // be.
        QCOMPARE(button->isChecked(), button->objectName() == checked);
        QVERIFY(button->font().bold());
    }
    QCOMPARE(dialog.operationMode(), returned);
}

void TestOperationMode::choiceIsReturned_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toAll");
    QTest::addColumn<int>("mode");
    QTest::newRow("off, this camera") << "offModeRadioButton" << false << 2;
    QTest::newRow("normal, all cameras") << "normalModeRadioButton" << true << 3;
    QTest::newRow("planner, all cameras") << "timeTableModeRadioButton" << true << 4;
}

// The start mode differs from the expected one in every row: 4 when 3 is expected, otherwise 3. A
// click that had no effect would therefore fail the test.
void TestOperationMode::choiceIsReturned()
{
    QFETCH(QString, button);
    QFETCH(bool, toAll);
    QFETCH(int, mode);
    // Started on another mode than the one chosen.
    TqOperationMode dialog(mode == 3 ? 4 : 3);
    // A hidden box counts as not ticked, so the rows with toAll set need it visible.
    dialog.setApplyToAllVisible(true);
    orvanetest::ModalAnswerer answerer;
    // The callback captures locals by reference, which works because it runs inside exec(), while
    // they are still alive.
    answerer.answer([&](QWidget* modal) {
        clickIndicator(radio(modal, button.toLatin1().constData()));
        if (toAll)
            clickIndicator(modal->findChild<QCheckBox*>(QStringLiteral("toAllCheckBox")));
        return true;
    });
    answerer.pressButton(QMessageBox::Ok);
    // exec() returns an int, and QCOMPARE wants the same type on both sides, hence the cast of the
    // enum value.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.operationMode(), mode);
    QCOMPARE(dialog.applyToAll(), toAll);
}

void TestOperationMode::hiddenApplyToAllIsNoChoice()
{
    TqOperationMode dialog(3);
    auto* toAll = dialog.findChild<QCheckBox*>(QStringLiteral("toAllCheckBox"));
    QVERIFY(toAll);
    QCOMPARE(toAll->text(), QStringLiteral("Apply To All Cameras"));
    QVERIFY(!toAll->isChecked());
    dialog.setApplyToAllVisible(false);
    // A child of a window that isn't shown is never visible, so the dialog has to be shown for the
    // next check to mean anything.
    dialog.show();
    QVERIFY(!toAll->isVisible());
    // The tick is set in code because a hidden box cannot be clicked. It is kept while hidden and
    // counts again once the box is shown.
    toAll->setChecked(true);
    QVERIFY(!dialog.applyToAll());
    dialog.setApplyToAllVisible(true);
    QVERIFY(toAll->isVisible());
    QVERIFY(dialog.applyToAll());
}

// The choice is changed from 4 to off before Cancel, so the result is Rejected even with a changed
// selection. Callers tell the two outcomes apart by the result of exec().
void TestOperationMode::cancelReturnsRejected()
{
    TqOperationMode dialog(4);
    orvanetest::ModalAnswerer answerer;
    answerer.answer([](QWidget* modal) {
        clickIndicator(radio(modal, "offModeRadioButton"));
        return true;
    });
    answerer.pressButton(QMessageBox::Cancel);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answerer.unexpected().isEmpty());
    // The OK button is the default one: Enter accepts.
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box && box->button(QDialogButtonBox::Ok)->isDefault());
}

void TestOperationMode::screenshot()
{
    // An unset variable and an empty one both read as an empty string, so either skips the test.
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_SHOTS names no folder for the screenshots");
    TqOperationMode dialog(3);
    dialog.setApplyToAllVisible(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // save() returns false when the file cannot be written, for example because the folder doesn't
    // exist, and that fails the test.
    QVERIFY(dialog.grab().save(folder + QStringLiteral("/operation-mode.png")));
}

ORVANE_TEST_MAIN(TestOperationMode)
#include "tst_operationmode.moc"
