/*
 * Tests printing, together with the page set-up, the update agent, the connections dialog and some
 * small library objects. A print test adds pictures to a SimplePrintContext, lets it write a PDF
 * file below the test folder or the desktop, and counts the pages in that file. Where printing
 * opens dialogs, the answers are queued before exec() and used up while it blocks. init() clears
 * the settings and creates the answerer, and cleanup() fails on dialogs nobody expected and on
 * answers left over.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appscreens/ConnectionsDialog.h"
#include "basis/PluginLoader.h"
#include "byteio/FileUtils.h"
#include "printkit/PageSetupDialog.h"
#include "printkit/SimplePrintContext.h"
#include "support/ModalAnswerer.h"
#include "tqm/tqmApplication.h"
#include "tqm/tqmQtSynchronizationFactory.h"
#include "updateagent/UpdateAgent.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

namespace {

QImage picture(const QColor& colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Answers -1 if the file cannot be opened or does not start like a PDF, so a failed print is not
// mistaken for an empty document with 0 pages.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    if (!content.startsWith("%PDF"))
        return -1;
    // Counts the page objects in the raw bytes. The character after "/Page" is part of each
    // pattern because the page tree node reads "/Type /Pages" and would otherwise be counted too.
    return content.count("/Type /Page\n") + content.count("/Type /Page ") + content.count("/Type /Page>");
}

} // namespace

class TestPrintAndOthers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsImagesIntoPdf();
    void printsTheWidgetWithoutImages();
    void nothingToPrint();
    void printJobAsksForTheFile();
    void previewShowsThePages();
    void printFromThePreview_data();
    void printFromThePreview();
    void pageSetupText_data();
    void pageSetupText();
    void pageSetupDialog();
    void updateAgentOnlyRecords();
    void connectionsDialog();
    void emptyLibraryObjects();

private:
    QString path(const QString& name) const { return orvanetest::TestEnvironment::current()->root() + "/" + name; }
    orvanetest::ModalAnswerer* m_answerer = nullptr;
};

void TestPrintAndOthers::init()
{
    tq::ApplSettings().clear();
    m_answerer = new orvanetest::ModalAnswerer;
}

void TestPrintAndOthers::cleanup()
{
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    delete m_answerer;
}

void TestPrintAndOthers::printsImagesIntoPdf()
{
    QWidget window;
    tq::SimplePrintContext context(QString(), &window, &window);
    // Title and time may be empty; such an image still gets its own page, so two images give two
    // pages.
    context.addQImage(picture(Qt::red), QString(), QString());
    context.addQImage(picture(Qt::blue), "Camera 2", "12:00");
    QCOMPARE(context.imageCount(), 2);
    QVERIFY(context.printToPdf(path("two.pdf")));
    QCOMPARE(pdfPages(path("two.pdf")), 2);
}

void TestPrintAndOthers::printsTheWidgetWithoutImages()
{
    QLabel window("Layout");
    window.resize(200, 100);
    tq::SimplePrintContext context("Layout", &window, &window);
    // With no image added the context prints the widget itself, as one page.
    QVERIFY(context.printToPdf(path("widget.pdf")));
    QCOMPARE(pdfPages(path("widget.pdf")), 1);
}

void TestPrintAndOthers::nothingToPrint()
{
    // A QImage can be painted on but is no widget, so without added images there is nothing to
    // draw. printToPdf() then has to fail before it creates a file.
    QImage device(10, 10, QImage::Format_RGB32);
    tq::SimplePrintContext context(QString(), &device, nullptr);
    QVERIFY(!context.printToPdf(path("none.pdf")));
    QVERIFY(!QFile::exists(path("none.pdf")));

    tq::SimplePrintContext unwritable(QString(), &device, nullptr);
    unwritable.addQImage(picture(Qt::green), QString(), QString());
    // The folders on the way are not created, so this fails although there is an image to print.
    QVERIFY(!unwritable.printToPdf(path("missing/folder/x.pdf")));
}

void TestPrintAndOthers::printJobAsksForTheFile()
{
    QWidget window;
    tq::SimplePrintContext context("Live View", &window, &window);
    context.addQImage(picture(Qt::red), QString(), QString());
    // The file chosen here is the one that gets written. With the dialog rejected further down,
    // exec() answers false.
    m_answerer->chooseFile(path("chosen.pdf"));
    QVERIFY(context.exec(tq::ePrintDialog));
    QCOMPARE(pdfPages(path("chosen.pdf")), 1);
    m_answerer->reject();
    QVERIFY(!context.exec(tq::ePrintToPdf));
}

// The preview is a print preview of the pages, not a file dialog; closing
// it writes nothing.
void TestPrintAndOthers::previewShowsThePages()
{
    QWidget window;
    tq::SimplePrintContext context("Live View", &window, &window);
    context.addQImage(picture(Qt::red), QString(), QString());
    context.addQImage(picture(Qt::blue), "Camera 2", "12:00");
    // Both start with values that fail the checks after exec(), so the lambda has to have got as
    // far as a finished preview.
    int shownPages = -1;
    bool fileDialog = true;
    m_answerer->answer([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        auto* pages = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
        // The pages are laid out some time after the preview opens. Returning false keeps the
        // answer waiting until there are some, or 0 would be recorded.
        if (!pages || pages->pageCount() == 0)
            return false;
        shownPages = pages->pageCount();
        fileDialog = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            fileDialog = fileDialog || (qobject_cast<QFileDialog*>(widget) && widget->isVisible());
        // Ends the preview without printing, which is why exec() below answers false.
        preview->reject();
        return true;
    });
    QVERIFY(!context.exec(tq::ePrintPreview));
    QCOMPARE(shownPages, 2);
    QVERIFY(!fileDialog);
    // The file would carry the title of the context, so this is where a print from the preview
    // would have ended up.
    QVERIFY(!QFile::exists(QDir(tq::FileUtils::userDesktop()).filePath("Live View.pdf")));
}

void TestPrintAndOthers::printFromThePreview_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::newRow("desktop folder") << true;
    // A system without a desktop folder: the file goes to the home folder.
    QTest::newRow("no desktop folder") << false;
}

// The preview's Print goes through the print dialog, set to the PDF file in
// a folder that exists.
void TestPrintAndOthers::printFromThePreview()
{
    QFETCH(bool, desktop);
    const QString desktopFolder = tq::FileUtils::userDesktop();
    // Set up before the folder is removed, because a failing QVERIFY leaves the function early and
    // later tests still need the desktop folder. If it exists, mkpath() does nothing.
    const auto restore = qScopeGuard([desktopFolder] { QDir().mkpath(desktopFolder); });
    if (!desktop)
        QVERIFY(QDir(desktopFolder).removeRecursively());
    QWidget window;
    tq::SimplePrintContext context("Preview", &window, &window);
    context.addQImage(picture(Qt::red), QString(), QString());
    const QString file = QDir(desktop ? desktopFolder : QDir::homePath()).filePath("Preview.pdf");
    // A file left from an earlier run would satisfy the page count below.
    QFile::remove(file);
    m_answerer->answer([](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        if (!preview)
            return false;
        for (QAction* action : preview->findChildren<QAction*>()) {
            // The text may contain an & for the shortcut key, so it is taken out before comparing.
            if (action->text().remove('&') == QLatin1String("Print")) {
                // Queued, not direct: triggering the action opens the modal print dialog, which
                // would block inside this lambda. This way the lambda returns first and the Ok
                // queued next can reach that dialog.
                QMetaObject::invokeMethod(action, "trigger", Qt::QueuedConnection);
                return true;
            }
        }
        return false;
    });
    m_answerer->pressButton(QMessageBox::Ok, "Print");
    QVERIFY(context.exec(tq::ePrintPreview));
    QCOMPARE(pdfPages(file), 1);
}

void TestPrintAndOthers::pageSetupText_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("read");
    // The text is size;orientation;margin, and what is valid comes back unchanged, even a margin
    // of 0.
    QTest::newRow("stored") << "A3;landscape;15" << "A3;landscape;15";
    QTest::newRow("letter") << "Letter;portrait;0" << "Letter;portrait;0";
    // From here on something is wrong with the text, and the result is A4;portrait;10. A margin of
    // -3, for example, reads as 10, and a fourth part is not accepted either.
    QTest::newRow("empty") << "" << "A4;portrait;10";
    QTest::newRow("unknown size") << "B9;portrait;10" << "A4;portrait;10";
    QTest::newRow("bad margin") << "A4;portrait;-3" << "A4;portrait;10";
    QTest::newRow("bad orientation") << "A4;sideways;10" << "A4;portrait;10";
    QTest::newRow("garbage") << "A4;portrait;10;x" << "A4;portrait;10";
}

void TestPrintAndOthers::pageSetupText()
{
    QFETCH(QString, setup);
    QFETCH(QString, read);
    QCOMPARE(tq::PageSetupDialog::toSetupString(tq::PageSetupDialog::fromSetupString(setup)), read);
}

void TestPrintAndOthers::pageSetupDialog()
{
    m_answerer->answer([](QWidget* dialog) {
        auto* orientation = dialog->findChild<QComboBox*>("orientationComboBox");
        // Index 1 is landscape. The lambda leaves the dialog open for the Ok queued after it, so
        // "A3;portrait;15" comes back with just the orientation changed.
        orientation->setCurrentIndex(1);
        return true;
    }, "Page Setup");
    m_answerer->pressButton(QMessageBox::Ok, "Page Setup");
    QCOMPARE(tq::AbstractPrintContext::pageSetup("A3;portrait;15"), QStringLiteral("A3;landscape;15"));
    // Cancelling hands back the text that was passed in, so a caller can store the result either
    // way.
    m_answerer->reject();
    QCOMPARE(tq::AbstractPrintContext::pageSetup("A3;portrait;15"), QStringLiteral("A3;portrait;15"));

    // Printing follows the stored set-up.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupPreferences, tq::kPrintSetup), "A5;landscape;5");
    // storedPageLayout() takes no settings object and reads the stored value on its own, so the
    // value is written out first.
    settings.sync();
    const QPageLayout layout = tq::AbstractPrintContext::storedPageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A5);
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
}

void TestPrintAndOthers::updateAgentOnlyRecords()
{
    QWidget window;
    tq::UpdateAgent agent("Orvane", tq::VersionNumber(1, 2, 3, 4), "https://update.velmora.example/orvane");
    QCOMPARE(agent.version().toString(), QStringLiteral("1.2.3.4"));
    agent.setParent(&window);
    agent.doInitialCheck(30000);
    agent.setCurrentCameraVersions({ { "cam-1", tq::VersionNumber(4, 1, 2, 30) } });
    // With false the query is recorded and nothing is shown; a message here would be an unexpected
    // dialog for cleanup().
    agent.queryForUpdate(Qt::Dialog, false);
    QCOMPARE(agent.calls(), QStringList({ "setParent(window)", "doInitialCheck(30000)",
                                          "setCurrentCameraVersions(cam-1=4.1.2.30)", "queryForUpdate(false)" }));
    QCOMPARE(agent.parent(), &window);

    // Asked by the user: an honest message, without blocking the caller.
    window.show();
    // Here the answer is queued after the call, which works because the message does not block.
    // waitDone() then lets the box come up and be answered.
    agent.queryForUpdate(Qt::Dialog, true);
    m_answerer->pressButton(QMessageBox::Ok);
    QVERIFY(m_answerer->waitDone());
    QVERIFY(m_answerer->answered().at(0).contains("not available"));
}

void TestPrintAndOthers::connectionsDialog()
{
    tq::ConnectionsDialog* dialog = tq::ConnectionsDialog::getDefault();
    QVERIFY(dialog);
    // The default dialog is shared: asking again gives the same object until releaseDefault().
    QCOMPARE(tq::ConnectionsDialog::getDefault(), dialog);
    QVERIFY(!dialog->isVisible());
    dialog->addEntry("GET http://cam-1/status");
    QCOMPARE(dialog->entries().size(), 1);
    // The entry has something put in front of it, so the tests compare the end.
    QVERIFY(dialog->entries().at(0).endsWith("GET http://cam-1/status"));
    // With the entry from above 1006 are added. The list holds 1000, so the oldest 6 go, and the
    // last one left is 1004.
    for (int i = 0; i < 1005; ++i)
        dialog->addEntry(QString::number(i));
    QCOMPARE(dialog->entries().size(), 1000);
    QVERIFY(dialog->entries().last().endsWith(" 1004"));
    dialog->clearEntries();
    QVERIFY(dialog->entries().isEmpty());
    // The dialog pointer must not be used after this. getDefault() works again afterwards, and the
    // second release clears up what it returned.
    tq::ConnectionsDialog::releaseDefault();
    QVERIFY(tq::ConnectionsDialog::getDefault() != nullptr);
    tq::ConnectionsDialog::releaseDefault();
}

void TestPrintAndOthers::emptyLibraryObjects()
{
    QCOMPARE(&tq::plugin::Loader::instance(), &tq::plugin::Loader::instance());
    int argc = 1;
    // A writable array, since argv takes char* and a string literal is const.
    char name[] = "orvane";
    char* argv[] = { name, nullptr };
    // Declared outside the block so that it outlives the application, which is given its address.
    tqmQtSynchronizationFactory factory;
    {
        tqmApplication application(argc, argv, &factory);
        // instance() follows the lifetime of the object: set while the application exists, null
        // again once the block has ended.
        QCOMPARE(tqmApplication::instance(), &application);
        QCOMPARE(application.synchronizationFactory(), &factory);
        QCOMPARE(application.argc(), 1);
    }
    QVERIFY(!tqmApplication::instance());
}

ORVANE_TEST_MAIN(TestPrintAndOthers)
#include "tst_dialogs_print.moc"
