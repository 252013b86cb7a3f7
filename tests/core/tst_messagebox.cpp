/*
 * Checks the application's message box: its title, modality and window flags, the answers it
 * returns to clicks and keys, and the camera lists it builds. The data functions describe each row
 * by plain values and, where a box has to be run, by a callable that opens it on a given parent.
 * Qt Test runs init() before each row, so every box gets new parent windows and a newly loaded
 * demo network. A modal box blocks its caller, so the tests that run one arm a ModalAnswerer
 * first, then call the row's callable and compare what comes back.
 */
#include "support/TestEnvironment.h"

#include "core/TqMessageBox.h"
#include "guitools/WindowFlags.h"
#include "sim/SimNetwork.h"
#include "support/ModalAnswerer.h"

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Where a box is opened from.
enum Parent { NoParent, MainWindow, InsideDialog };

using Show = std::function<QMessageBox::StandardButton(QWidget* parent)>;

// What the user saw in a box, noted while answering it.
struct Seen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
};

} // namespace

// Lets a QTest column hold a Show, since the table stores its cells by metatype. The macro
// specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Show)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form_data();
    void form();
    void answers_data();
    void answers();
    void keysTakeTheDefault_data();
    void keysTakeTheDefault();
    void cameraList_data();
    void cameraList();

private:
    // Takes a Parent value as an int, because the data tables hold ints. The rows can't hold
    // widget pointers: the data function runs before init() creates the widgets for a row.
    QWidget* parentFor(int kind);

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<QDialog> m_dialog;
    // Owned by m_dialog as its child, so it is valid only as long as that dialog and must be set
    // again whenever m_dialog is reset.
    QWidget* m_inDialog = nullptr;
};

void TestMessageBox::init()
{
    // The network is a shared instance and cameraList() renames one of its cameras, so it is
    // loaded again before each row.
    tq::sim::SimNetwork::instance()->loadDemo();
    m_window.reset(new QMainWindow);
    m_dialog.reset(new QDialog);
    // A plain child rather than the dialog itself, so the rows for InsideDialog check that a box
    // finds the dialog around the widget it is given.
    m_inDialog = new QWidget(m_dialog.get());
}

QWidget* TestMessageBox::parentFor(int kind)
{
    switch (kind) {
    case MainWindow: return m_window.get();
    case InsideDialog: return m_inDialog;
    // NoParent ends here, and so would a value outside the enum: the box then opens without a
    // parent.
    default: return nullptr;
    }
}

void TestMessageBox::form_data()
{
    QTest::addColumn<int>("parent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("modality");
    // Whether the test calls setWindowModal() itself. The modality column holds the result
    // expected after that, so a row inside a dialog expects Qt::WindowModal with false here: the
    // parent alone brings it about.
    QTest::addColumn<bool>("windowModal");

    QTest::newRow("no parent") << int(NoParent) << QString() << "Orvane" << int(Qt::ApplicationModal) << false;
    QTest::newRow("main window") << int(MainWindow) << QString() << "Orvane" << int(Qt::ApplicationModal) << false;
    QTest::newRow("inside a dialog") << int(InsideDialog) << QString() << "Orvane" << int(Qt::WindowModal) << false;
    QTest::newRow("own title") << int(MainWindow) << "Preferences" << "Preferences" << int(Qt::ApplicationModal)
                               << false;
    QTest::newRow("own title, dialog") << int(InsideDialog) << "Router" << "Router" << int(Qt::WindowModal) << false;
    QTest::newRow("window-modal asked") << int(MainWindow) << "Confirm" << "Confirm" << int(Qt::WindowModal) << true;
}

void TestMessageBox::form()
{
    QFETCH(int, parent);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    QFETCH(int, modality);
    QFETCH(bool, windowModal);

    QWidget* parentWidget = parentFor(parent);
    // The box is built but never run, so this test needs no answerer. The markup in the text shows
    // whether the box passes it on unchanged.
    TqMessageBox box(QMessageBox::Warning, "Plain <b>text</b>", QMessageBox::Ok | QMessageBox::Cancel, parentWidget,
                     title);
    if (windowModal)
        box.setWindowModal();
    QCOMPARE(box.windowTitle(), shownTitle);
    QCOMPARE(int(box.windowModality()), modality);
    QCOMPARE(box.parentWidget(), parentWidget);
    const Qt::WindowFlags sheet = tq::sheetDialogFlags(parentWidget);
    // Masking with the expected flags asks only that all of them are set; the box may carry others
    // besides, apart from the two ruled out next.
    QCOMPARE(box.windowFlags() & sheet, sheet);
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The box adds no text of its own.
    QCOMPARE(box.text(), QString("Plain <b>text</b>"));
    QVERIFY(box.informativeText().isEmpty());
    QCOMPARE(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
}

void TestMessageBox::answers_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("press"); // a standard button, or NoButton for Escape
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("chosen");

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    // Returns Ok itself, as the result of critical() isn't used here. For such rows the chosen
    // column is met by the callable alone, and the values noted in Seen tell whether the right box
    // came up.
    QTest::newRow("error") << Show([](QWidget* p) {
        TqMessageBox::critical(p, "It failed.");
        return QMessageBox::Ok;
    }) << int(MainWindow) << int(QMessageBox::Ok) << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                           << int(QMessageBox::NoButton) << int(QMessageBox::Ok);
    QTest::newRow("error inside a dialog") << Show([](QWidget* p) {
        TqMessageBox::critical(p, "It failed.");
        return QMessageBox::Ok;
    }) << int(InsideDialog) << int(QMessageBox::Ok) << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                                           << int(QMessageBox::NoButton) << int(QMessageBox::Ok);
    QTest::newRow("notice") << Show([](QWidget* p) {
        TqMessageBox::information(p, "It is done.");
        return QMessageBox::Ok;
    }) << int(NoParent) << int(QMessageBox::Ok) << int(QMessageBox::Information) << int(QMessageBox::Ok)
                            << int(QMessageBox::NoButton) << int(QMessageBox::Ok);
    QTest::newRow("question, yes") << Show([](QWidget* p) {
        return TqMessageBox::question(p, "Go on?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }) << int(InsideDialog) << int(QMessageBox::Yes) << int(QMessageBox::Question) << yesNo
                                   << int(QMessageBox::No) << int(QMessageBox::Yes);
    // No default is passed and NoButton as press stands for Escape, which must come back as No in
    // a box without a Cancel button.
    QTest::newRow("question, escape") << Show([](QWidget* p) {
        return TqMessageBox::question(p, "Go on?", QMessageBox::Yes | QMessageBox::No);
    }) << int(MainWindow) << int(QMessageBox::NoButton) << int(QMessageBox::Question) << yesNo
                                      << int(QMessageBox::NoButton) << int(QMessageBox::No);
    QTest::newRow("built box, its buttons") << Show([](QWidget* p) {
        TqMessageBox box(QMessageBox::Warning, "Save it?",
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, p);
        return box.ask();
    }) << int(MainWindow) << int(QMessageBox::Discard) << int(QMessageBox::Warning)
                                            << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)
                                            << int(QMessageBox::NoButton) << int(QMessageBox::Discard);
}

void TestMessageBox::answers()
{
    QFETCH(Show, show);
    QFETCH(int, parent);
    QFETCH(int, press);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, chosen);

    // Declared before the answerer because the callback writes into it by reference while the box
    // is open.
    Seen seen;
    orvanetest::ModalAnswerer answerer;
    answerer.answer([&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Turns down a modal widget that is no message box, before anything is noted or pressed.
        if (!box)
            return false;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // defaultButton() gives a null pointer when none is set, so that case is mapped to
        // NoButton instead of being looked up.
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.modality = box->windowModality();
        seen.parent = box->parentWidget();
        // Everything is noted before this point, since either branch ends the box and lets the
        // blocked call return.
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
        return true;
    });
    QWidget* parentWidget = parentFor(parent);
    // Blocks until the callback has closed the box, so seen is filled in only after this line.
    QCOMPARE(int(show(parentWidget)), chosen);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());

    QCOMPARE(seen.title, QString("Orvane"));
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(int(seen.buttons), buttons);
    // Rows with NoButton leave the default unchecked; they make no claim about which button the
    // box marks.
    if (defaultButton != QMessageBox::NoButton)
        QCOMPARE(int(seen.defaultButton), defaultButton);
    QCOMPARE(seen.parent, parentWidget);
    QCOMPARE(seen.modality, parent == InsideDialog ? Qt::WindowModal : Qt::ApplicationModal);
}

void TestMessageBox::keysTakeTheDefault_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");

    // A built box made window-modal after its default was set, as the
    // wizard's questions are.
    const auto windowModalAfterDefault = [](QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def) {
        // Captures by value, because the callable runs long after the data function and its
        // arguments are gone.
        return Show([buttons, def](QWidget* p) {
            TqMessageBox box(QMessageBox::Question, "Go on?", buttons, p);
            box.setDefaultButton(def);
            box.setWindowModal();
            return box.ask();
        });
    };
    // The same box with the two calls swapped: the default must hold whether it is set before or
    // after the box turns window-modal.
    const auto windowModalFirst = [](QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def) {
        return Show([buttons, def](QWidget* p) {
            TqMessageBox box(QMessageBox::Question, "Go on?", buttons, p);
            box.setWindowModal();
            box.setDefaultButton(def);
            return box.ask();
        });
    };
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    const auto okCancel = QMessageBox::Ok | QMessageBox::Cancel;
    const auto restore = QMessageBox::Reset | QMessageBox::Cancel | QMessageBox::No;
    QTest::newRow("Yes/No, default No, window-modal after it: Return")
        << windowModalAfterDefault(yesNo, QMessageBox::No) << int(MainWindow) << int(Qt::Key_Return)
        << int(QMessageBox::No);
    QTest::newRow("Yes/No, default No, window-modal after it, in a dialog: Return")
        << windowModalAfterDefault(yesNo, QMessageBox::No) << int(InsideDialog) << int(Qt::Key_Return)
        << int(QMessageBox::No);
    // The default is the rejecting button here, so a box that fell back to OK on Return would give
    // Ok and fail the row.
    QTest::newRow("OK/Cancel, default Cancel, window-modal after it: Return")
        << windowModalAfterDefault(okCancel, QMessageBox::Cancel) << int(InsideDialog) << int(Qt::Key_Return)
        << int(QMessageBox::Cancel);
    // Qt::Key_Enter is the keypad's key, which Qt reports apart from Qt::Key_Return; both must
    // take the default.
    QTest::newRow("OK/Cancel, default OK, window-modal after it: Enter")
        << windowModalAfterDefault(okCancel, QMessageBox::Ok) << int(InsideDialog) << int(Qt::Key_Enter)
        << int(QMessageBox::Ok);
    QTest::newRow("OK/Cancel, default Cancel, window-modal after it: Escape")
        << windowModalAfterDefault(okCancel, QMessageBox::Cancel) << int(InsideDialog) << int(Qt::Key_Escape)
        << int(QMessageBox::Cancel);
    QTest::newRow("Yes/No, default No, window-modal first: Return")
        << windowModalFirst(yesNo, QMessageBox::No) << int(MainWindow) << int(Qt::Key_Return)
        << int(QMessageBox::No);
    QTest::newRow("three buttons, default Cancel: Return")
        << windowModalFirst(restore, QMessageBox::Cancel) << int(InsideDialog) << int(Qt::Key_Return)
        << int(QMessageBox::Cancel);
    QTest::newRow("three buttons, default Cancel: Escape")
        << windowModalFirst(restore, QMessageBox::Cancel) << int(InsideDialog) << int(Qt::Key_Escape)
        << int(QMessageBox::Cancel);
    QTest::newRow("question, default No: Return") << Show([](QWidget* p) {
        return TqMessageBox::question(p, "Go on?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }) << int(NoParent) << int(Qt::Key_Return) << int(QMessageBox::No);
}

// The user answers with the keyboard: Return takes the default button,
// Escape the escape button, whichever button comes first in the box.
void TestMessageBox::keysTakeTheDefault()
{
    QFETCH(Show, show);
    QFETCH(int, parent);
    QFETCH(int, key);
    QFETCH(int, chosen);

    if (parent == MainWindow)
        m_window->show();
    // Shows the dialog although the box's parent is the widget inside it, so the box opens over a
    // visible window. With NoParent neither window is shown.
    if (parent == InsideDialog)
        m_dialog->show();
    orvanetest::ModalAnswerer answerer;
    // Has to be set up before the box opens, as the next call doesn't return until a key has
    // closed it.
    answerer.pressKey(Qt::Key(key));
    QCOMPARE(int(show(parentFor(parent))), chosen);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestMessageBox::cameraList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<tq::NodeIDList>("cameras");
    QTest::addColumn<QString>("shown");

    // The name that cameraList() gives to cam-lobby, as it must appear once its markup characters
    // are escaped.
    const QString escaped = "&lt;b&gt;Lobby&lt;/b&gt; &amp; Co";
    // The caller's own break stays markup while the names are escaped. The names follow in list
    // order with a break between them and none after the last: "Garden", "<br>", then the escaped
    // lobby name.
    QTest::newRow("text ends with a break") << "Could not be configured:<br>"
                                            << tq::NodeIDList{ "cam-garden", "cam-lobby" }
                                            << "Could not be configured:<br>Garden<br>" + escaped;
    // Without a closing break in the text, one is put before the first name, so the result has the
    // same form as in the row above.
    QTest::newRow("break added") << "Could not be configured:" << tq::NodeIDList{ "cam-lobby" }
                                 << "Could not be configured:<br>" + escaped;
    QTest::newRow("unknown camera by its id") << "Gone:<br>" << tq::NodeIDList{ "cam-gone" } << "Gone:<br>cam-gone";
    // An empty list leaves the text as it is, with no second break added.
    QTest::newRow("no cameras") << "None:<br>" << tq::NodeIDList() << "None:<br>";
}

void TestMessageBox::cameraList()
{
    QFETCH(QString, text);
    QFETCH(tq::NodeIDList, cameras);
    QFETCH(QString, shown);

    // Camera names are the cameras' own text and may hold markup.
    tq::sim::SimNetwork::instance()->camera("cam-lobby")->name = "<b>Lobby</b> & Co";
    TqMessageBox box(QMessageBox::Critical, QString(), QMessageBox::Ok, m_inDialog);
    box.setCameraText(text, cameras);
    QCOMPARE(box.text(), shown);
    // The escaped names read properly only as rich text; shown as plain text, "&lt;" would appear
    // letter by letter.
    QCOMPARE(box.textFormat(), Qt::RichText);
}

ORVANE_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
