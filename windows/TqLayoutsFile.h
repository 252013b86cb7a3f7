#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// The layouts file of the layout windows: <user data folder>/<organisation>/
// <application>.tlc, an XML document of type "tqhub-layout" whose root holds
// one "layouts" element per window (see TqMainWindow::save).
//
// Reading never changes the file (a file the start refuses is set aside
// by the start, setAside). Writing replaces the file as a whole and
// atomically (a temporary file beside it is renamed over it only when all
// of it was written), so that a crash or a full disk leaves the old file in
// place; the file is its owner's alone (0600).
class TqLayoutsFile
{
public:
    static const char kDocumentType[];
    static const char kRootTag[];
    static const char kLayoutsTag[];
    // A file larger than this is not read (taken as unreadable). A file the
    // program writes is some hundred kilobytes at most: its windows, their
    // layouts and the elements of each (tq::LayoutViewer bounds them).
    static const qint64 kMaxFileSize = 2 * 1024 * 1024;
    // The deepest nesting of elements and the most elements and attributes
    // read: a file the program writes nests about six deep and holds a few
    // thousand elements of some ten attributes each. Deeper nesting would
    // exhaust the stack of the DOM parser, which descends recursively, and
    // the DOM parser spends some ten microseconds and a kilobyte on each
    // element or attribute, so that more would stall the start for seconds;
    // a file beyond any bound is refused as a parse error before the DOM
    // parser sees it.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxElements = 8192;
    static constexpr int kMaxAttributes = 65536;
    // The most windows opened from the file at start: more than a user
    // arranges by hand on a few screens, few enough to open in about a
    // second. Entries past it stay in the file.
    static constexpr int kMaxOpenedWindows = 32;

    enum ReadStatus {
        eRead = 0,       // parsed into the document
        eMissing = 1,    // there is no such file
        eEmpty = 2,      // the file is empty (document left as it was)
        eNotOpened = 3,  // the file exists but cannot be read
        eParseError = 4  // the file is not a well-formed XML document
    };

    // The path of the layouts file.
    static QString path();

    // An empty document of type "tqhub-layout".
    static QDomDocument newDocument();

    // Reads and parses the file into the document. With parseEmpty an empty
    // file is handed to the parser as well (and so becomes a parse error);
    // without it an empty file gives eEmpty. On a parse error the parser's
    // message, line and column are given back; a file nesting deeper than
    // kMaxDepth or holding more than kMaxElements elements or kMaxAttributes
    // attributes is a parse error at the element past the bound. A file
    // larger than kMaxFileSize, something other than a file at the path and
    // a file that cannot be opened give eNotOpened, the reason in *message.
    static ReadStatus read(const QString& path, QDomDocument& document, bool parseEmpty, QString* message,
                           int* line, int* column);

    // The file at the path, which the start refused for the reason given,
    // is set aside beside it as tq::FileUtils::setAside names copies
    // ("<file>.damaged", "-2", ...; the newest few kept), the user's alone,
    // with one level-3 line; the next save writes a new file. The copy's
    // path; empty, with a level-3 line, when it cannot be renamed (the file
    // then stays as it is).
    static QString setAside(const QString& path, const QString& reason);

    // The entries of the windows to open at start: those not hidden, in
    // file order, at most kMaxOpenedWindows; the rest are skipped with one
    // level-2 line (the document, and so the file, keeps them).
    static QList<QDomElement> windowsToOpen(const QDomDocument& document);
    // The names of every window the document holds, hidden ones too.
    static QStringList windowNames(const QDomDocument& document);

    // Writes the document's text (UTF-8, indent 1) as the whole content of
    // the file, creating its folder when needed. False when any part of it
    // fails; the file then keeps its old content. error gets the reason.
    // Every outcome is reported to tq::FailedSaves (saved, or failed with
    // the reason), which tells the user of the file once.
    static bool write(const QString& path, const QDomDocument& document, QString* error);
    // A save of the file that failed before it came to writing (the file
    // there could not be read), reported as write reports its failures.
    // The cause reported: the one given, else what the folder and its disk
    // tell (tq::FailedSaves::likelyCause).
    static QString saveFailed(const QString& path, const QString& cause);

private:
    TqLayoutsFile() = delete;
};
