// Fuzz target: the layouts file of the layout windows (TqLayoutsFile) and
// the layouts of its entries as a window reads them (tq::LayoutViewer).
// The input is the file.
// What must hold for any input: no crash, no sanitizer finding; at most
// the bound of windows is opened from it; a file that is read is written
// and read again as the same document; and the layouts of each entry to
// open, read, written and read again, are written the same (read, write,
// read gives the same).

#include "FuzzSupport.h"

#include "layoutengine/LayoutViewer.h"
#include "windows/TqLayoutsFile.h"

#include <QDomDocument>
#include <QFile>

namespace {

tq::LayoutViewer* s_first = nullptr;
tq::LayoutViewer* s_second = nullptr;

QString layoutsOf(const tq::LayoutViewer& viewer)
{
    QDomDocument document = TqLayoutsFile::newDocument();
    QDomElement root = document.createElement(QString::fromLatin1(TqLayoutsFile::kRootTag));
    document.appendChild(root);
    QDomElement entry = document.createElement(QString::fromLatin1(TqLayoutsFile::kLayoutsTag));
    root.appendChild(entry);
    viewer.writeLayouts(document, entry);
    return document.toString(1);
}

void readEntry(const QDomElement& entry)
{
    s_first->readLayouts(entry);
    const QString written = layoutsOf(*s_first);
    QDomDocument again;
    if (!again.setContent(written))
        orvanefuzz::fail("layoutsfile", QStringLiteral("written layouts are not XML:\n") + written);
    s_second->readLayouts(again.documentElement().firstChildElement(QString::fromLatin1(TqLayoutsFile::kLayoutsTag)));
    if (layoutsOf(*s_second) != written)
        orvanefuzz::fail("layoutsfile", QStringLiteral("layouts read differently when written:\n%1\n---\n%2")
                                            .arg(written, layoutsOf(*s_second)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(true);
    s_first = new tq::LayoutViewer;
    s_second = new tq::LayoutViewer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = orvanefuzz::writeInput(QStringLiteral("input.tlc"), orvanefuzz::bytes(data, size));
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (TqLayoutsFile::read(path, document, true, &message, &line, &column) != TqLayoutsFile::eRead)
        return 0;
    const QList<QDomElement> windows = TqLayoutsFile::windowsToOpen(document);
    if (windows.size() > TqLayoutsFile::kMaxOpenedWindows)
        orvanefuzz::fail("layoutsfile", QStringLiteral("%1 windows to open").arg(windows.size()));
    for (const QDomElement& entry : windows)
        readEntry(entry);

    const QString written = orvanefuzz::writeInput(QStringLiteral("written.tlc"), QByteArray());
    QString error;
    if (!TqLayoutsFile::write(written, document, &error))
        orvanefuzz::fail("layoutsfile", QStringLiteral("cannot write the file read: ") + error);
    QDomDocument again;
    if (TqLayoutsFile::read(written, again, true, &message, &line, &column) != TqLayoutsFile::eRead
        || again.toString(1) != document.toString(1))
        orvanefuzz::fail("layoutsfile", QStringLiteral("the file written reads differently: %1 line %2").arg(message).arg(line));
    return 0;
}
