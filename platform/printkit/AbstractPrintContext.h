#pragma once

#include "printkit/PrintDialog.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QWidget;

namespace tq {

// What a window prints: a title and images, each with a header and a footer
// text, one image per page. This build prints into PDF files; the page
// layout is the stored page set-up (kGroupPreferences / kPrintSetup). The
// preview shows the pages first, and its Print goes through Qt's print
// dialog, set to the PDF file.
class AbstractPrintContext : public QObject
{
    Q_OBJECT
public:
    AbstractPrintContext(const QString& title, QPaintDevice* device, QWidget* parent);
    ~AbstractPrintContext() override;

    void addQImage(const QImage& image, const QString& header, const QString& footer);
    int imageCount() const;
    QString title() const;
    QPaintDevice* paintDevice() const;
    QWidget* parentWidget() const;

    // The print dialog and the PDF export ask for the PDF file (a file
    // dialog on the parent) and print into it; false when the user
    // cancelled or the file could not be written. The preview shows the
    // pages in a print preview dialog on the parent; true when the user
    // printed from it.
    bool exec(PrintDialog kind);
    // Prints into the file; false when there is nothing to print or the
    // file cannot be written (an existing file is replaced).
    bool printToPdf(const QString& fileName);

    // Runs the page set-up modally over the stored set-up text and answers
    // the new text; the old one when cancelled.
    static QString pageSetup(const QString& setup);
    // The page layout of the stored set-up.
    static QPageLayout storedPageLayout();

protected:
    struct Page
    {
        QImage image;
        QString header;
        QString footer;
    };
    // The pages to print: the added images, or the subclass's own.
    virtual QList<Page> pages() const;
    // Paints one page into the printable area.
    virtual void paintPage(QPainter& painter, const QRectF& area, const Page& page) const = 0;

    QList<Page> m_pages;

private:
    // The file proposed for the PDF: the title's on the desktop.
    QString proposedFile() const;
    bool preview(const QList<Page>& all);
    // Paints the pages on the device, one a page; false when the painter
    // cannot begin on it.
    bool paintPages(QPagedPaintDevice& device, const QList<Page>& all) const;

    QString m_title;
    QPaintDevice* m_device;
    QPointer<QWidget> m_parent;
};

} // namespace tq
