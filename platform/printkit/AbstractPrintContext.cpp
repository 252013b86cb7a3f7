/*
 * Turns a title and a list of pages into a PDF file, either directly or by way of a modal preview.
 * exec() chooses the route: the preview gets a snapshot of pages(), while the other kinds ask for
 * a file name and go on to printToPdf(). Both routes meet in paintPages(), which steps through the
 * snapshot and leaves the drawing to the subclass's paintPage(). The page layout is read from the
 * settings for each job, so a changed set-up applies from the next one.
 */
#include "printkit/AbstractPrintContext.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "printkit/PageSetupDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace tq {

// The widget is not made the QObject parent, so it does not delete this object. It is held in a
// QPointer and reads as null once destroyed; the device is a plain pointer and has to outlive its
// use here.
AbstractPrintContext::AbstractPrintContext(const QString& title, QPaintDevice* device, QWidget* parent)
    : QObject(nullptr)
    , m_title(title)
    , m_device(device)
    , m_parent(parent)
{
}

AbstractPrintContext::~AbstractPrintContext() = default;

void AbstractPrintContext::addQImage(const QImage& image, const QString& header, const QString& footer)
{
    m_pages.append(Page{ image, header, footer });
}

int AbstractPrintContext::imageCount() const
{
    return m_pages.size();
}

QString AbstractPrintContext::title() const
{
    return m_title;
}

QPaintDevice* AbstractPrintContext::paintDevice() const
{
    return m_device;
}

QWidget* AbstractPrintContext::parentWidget() const
{
    return m_parent;
}

QList<AbstractPrintContext::Page> AbstractPrintContext::pages() const
{
    return m_pages;
}

QString AbstractPrintContext::proposedFile() const
{
    QString name = m_title.isEmpty() ? QCoreApplication::applicationName() : m_title;
    // Slashes, colons and the like become underscores, so a title cannot change the folder: "Door
    // 1/2" proposes "Door 1_2.pdf".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ._-]")), QStringLiteral("_"));
    // The desktop where there is one; a system without that folder gets
    // the documents folder or the home folder, which exist to be written.
    QString folder = QDir::homePath();
    for (const QString& candidate :
         { FileUtils::userDesktop(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) }) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            folder = candidate;
            break;
        }
    }
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

bool AbstractPrintContext::exec(PrintDialog kind)
{
    if (kind == ePrintPreview) {
        const QList<Page> all = pages();
        if (all.isEmpty()) {
            TQ_LOG(2) << L"tq::AbstractPrintContext::exec - nothing to preview";
            return false;
        }
        return preview(all);
    }
    const QString caption = kind == ePrintToPdf ? tr("Export as PDF") : tr("Print to PDF File");
    QString fileName = QFileDialog::getSaveFileName(m_parent, caption, proposedFile(), tr("PDF files (*.pdf)"),
                                                    nullptr, QFileDialog::DontUseNativeDialog);
    if (fileName.isEmpty())
        return false;
    // "plan" becomes "plan.pdf", while "plan.v2" already has a suffix and stays as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    return printToPdf(fileName);
}

bool AbstractPrintContext::printToPdf(const QString& fileName)
{
    // Asked for once per job, because a subclass may build its pages anew at each call.
    const QList<Page> all = pages();
    if (all.isEmpty()) {
        TQ_LOG(2) << L"tq::AbstractPrintContext::printToPdf - nothing to print";
        return false;
    }
    QPdfWriter writer(fileName);
    writer.setTitle(m_title);
    writer.setCreator(QCoreApplication::applicationName());
    // Fixes the units that paintPages() works in: A4 upright with 10 mm margins leaves 190 mm of
    // width, about 2244 dots at 300 dpi.
    writer.setResolution(300);
    writer.setPageLayout(storedPageLayout());
    if (!paintPages(writer, all)) {
        TQ_LOG(3) << L"tq::AbstractPrintContext::printToPdf - cannot write " << fileName;
        return false;
    }
    TQ_LOG(1) << L"tq::AbstractPrintContext::printToPdf - " << all.size() << L" page(s) into " << fileName;
    // The painter has ended by now, so the file is finished and its size on disk can confirm the
    // result.
    return QFileInfo(fileName).size() > 0;
}

bool AbstractPrintContext::paintPages(QPagedPaintDevice& device, const QList<Page>& all) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Painting starts at the corner inside the margins, so the area begins at (0, 0) and no margin
    // is added.
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    for (int i = 0; i < all.size(); ++i) {
        // begin() has already opened the first page; three pages need two calls, and one before
        // the first would leave a blank sheet.
        if (i > 0)
            device.newPage();
        paintPage(painter, area, all.at(i));
    }
    painter.end();
    return true;
}

// The pages are those of the moment the preview was asked for. The dialog
// runs modally; it is a child of the parent, which may go while it runs.
bool AbstractPrintContext::preview(const QList<Page>& all)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(proposedFile());
    printer.setDocName(m_title);
    printer.setCreator(QCoreApplication::applicationName());
    printer.setPageLayout(storedPageLayout());
    QPointer<QPrintPreviewDialog> dialog(new QPrintPreviewDialog(&printer, m_parent));
    // The dialog may ask for painting repeatedly, for instance after a change of layout, and gets
    // the same snapshot each time. Capturing it by reference works because exec() blocks and the
    // dialog is gone before this method returns.
    connect(dialog.data(), &QPrintPreviewDialog::paintRequested, this, [this, &all](QPrinter* target) {
        if (!paintPages(*target, all))
            TQ_LOG(3) << L"tq::AbstractPrintContext::preview - cannot paint the pages";
    });
    const bool printed = dialog->exec() == QDialog::Accepted;
    // If the parent took the dialog with it, the QPointer is null here and the delete does
    // nothing.
    delete dialog.data();
    TQ_LOG(1) << L"tq::AbstractPrintContext::preview - " << all.size() << L" page(s), "
              << (printed ? L"printed" : L"closed");
    return printed;
}

QString AbstractPrintContext::pageSetup(const QString& setup)
{
    PageSetupDialog dialog(PageSetupDialog::fromSetupString(setup), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return setup;
    return PageSetupDialog::toSetupString(dialog.pageLayout());
}

QPageLayout AbstractPrintContext::storedPageLayout()
{
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupPreferences));
    // With nothing stored the text is empty, which fromSetupString() turns into its default
    // layout.
    const QString setup = settings.value(QLatin1String(kPrintSetup)).toString();
    settings.endGroup();
    return PageSetupDialog::fromSetupString(setup);
}

} // namespace tq
