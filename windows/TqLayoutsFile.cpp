/*
 * Locates, reads, checks and writes the XML document in which the layout windows are kept, holding
 * no state of its own between calls. read() bounds the file's size, streams once through the text
 * to bound its structure, and only then lets QDomDocument build the tree that windowsToOpen() and
 * windowNames() walk. write() replaces the whole file with the document handed to it, so a caller
 * that wants to keep other windows' entries has to read first and change that document. Failed
 * saves pass through saveFailed(), which settles one cause for both the report and the caller.
 */
#include "windows/TqLayoutsFile.h"

#include "appsettings/ApplSettingsKeys.h"
#include "LogQt.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "LogStream.h"

#include <QCoreApplication>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// Reads the text as a stream (no recursion, nothing kept) and refuses it when
// it is not well-formed or its elements nest too deep or are too many, with
// the reason, line and column of the first such place.
bool preRead(const QByteArray& data, QString* message, int* line, int* column)
{
    QXmlStreamReader reader(data);
    int depth = 0;
    int elements = 0;
    int attributes = 0;
    QString problem;
    while (!reader.atEnd() && problem.isEmpty()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Counters are raised before they are tested, so the 64th nested element still passes
            // and the 65th is refused. The first bound broken sets problem, which also ends the
            // loop.
            if (++depth > TqLayoutsFile::kMaxDepth)
                problem = QStringLiteral("elements nested deeper than %1").arg(TqLayoutsFile::kMaxDepth);
            else if (++elements > TqLayoutsFile::kMaxElements)
                problem = QStringLiteral("more than %1 elements").arg(TqLayoutsFile::kMaxElements);
            else if ((attributes += reader.attributes().size()) > TqLayoutsFile::kMaxAttributes)
                problem = QStringLiteral("more than %1 attributes").arg(TqLayoutsFile::kMaxAttributes);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A broken bound leaves the reader without an error of its own, so both are tested. A text
    // that ends too early is refused here too, since the reader reports that as an error.
    if (problem.isEmpty() && !reader.hasError())
        return true;
    *message = problem.isEmpty() ? reader.errorString() : problem;
    *line = int(reader.lineNumber());
    *column = int(reader.columnNumber());
    return false;
}

// What stands at the path in the file's place, as a line names it.
QString notAFile(const QString& path)
{
    const QString kind = tq::FileUtils::otherThanAFile(path);
    return kind.isEmpty() ? QStringLiteral("no regular file") : kind;
}

} // namespace

const char TqLayoutsFile::kDocumentType[] = "tqhub-layout";
const char TqLayoutsFile::kRootTag[] = "tqhub-layout";
const char TqLayoutsFile::kLayoutsTag[] = "layouts";

QString TqLayoutsFile::path()
{
    return tq::FileUtils::userDataDir() + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".tlc");
}

QDomDocument TqLayoutsFile::newDocument()
{
    QDomImplementation implementation;
    return QDomDocument(
        implementation.createDocumentType(QString::fromLatin1(kDocumentType), QString(), QString()));
}

TqLayoutsFile::ReadStatus TqLayoutsFile::read(const QString& path, QDomDocument& document, bool parseEmpty,
                                              QString* message, int* line, int* column)
{
    const QFileInfo info(path);
    if (!info.exists())
        return eMissing;
    const QString tooLarge = QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileSize);
    // Tested before opening: opening a pipe could block, and an oversized file is refused without
    // reading it.
    if (!info.isFile() || info.size() > kMaxFileSize) {
        if (message)
            *message = info.isFile() ? tooLarge : QStringLiteral("it is %1").arg(notAFile(path));
        return eNotOpened;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = file.errorString();
        return eNotOpened;
    }
    // One byte more than allowed is asked for: a file that grew after the size test gives 2097153
    // bytes and is refused below, while the memory used stays bounded.
    const QByteArray data = file.read(kMaxFileSize + 1);
    file.close();
    if (data.size() > kMaxFileSize) {
        if (message)
            *message = tooLarge;
        return eNotOpened;
    }
    if (data.isEmpty() && !parseEmpty)
        return eEmpty;

    QString parserMessage;
    int parserLine = 0;
    int parserColumn = 0;
    // The order matters: setContent() runs only once preRead() has passed the text, and whichever
    // of the two refuses it fills the same three variables.
    if (!preRead(data, &parserMessage, &parserLine, &parserColumn)
        || !document.setContent(data, &parserMessage, &parserLine, &parserColumn)) {
        if (message)
            *message = parserMessage;
        if (line)
            *line = parserLine;
        if (column)
            *column = parserColumn;
        return eParseError;
    }
    return eRead;
}

QList<QDomElement> TqLayoutsFile::windowsToOpen(const QDomDocument& document)
{
    const QString tag = QLatin1String(kLayoutsTag);
    QList<QDomElement> windows;
    int skipped = 0;
    for (QDomElement element = document.documentElement().firstChildElement(tag); !element.isNull();
         element = element.nextSiblingElement(tag)) {
        // Hidden entries are passed over before counting: of 40 entries with 5 hidden, 32 are
        // returned and 3 counted as skipped.
        if (element.attribute(QLatin1String(tq::kVisibility)) == QLatin1String(tq::kHidden))
            continue;
        if (windows.size() < kMaxOpenedWindows)
            windows.append(element);
        else
            ++skipped;
    }
    if (skipped > 0)
        TQ_LOG(2) << L"TqLayoutsFile::windowsToOpen - the layouts file holds " << windows.size() + skipped
                  << L" windows to open; the first " << kMaxOpenedWindows << L" are opened, the other "
                  << skipped << L" stay in the file";
    return windows;
}

QStringList TqLayoutsFile::windowNames(const QDomDocument& document)
{
    const QString tag = QLatin1String(kLayoutsTag);
    QStringList names;
    for (QDomElement element = document.documentElement().firstChildElement(tag); !element.isNull();
         element = element.nextSiblingElement(tag))
        names.append(element.attribute(QStringLiteral("name")));
    return names;
}

bool TqLayoutsFile::write(const QString& path, const QDomDocument& document, QString* error)
{
    QString problem;
    if (!tq::FileUtils::writePrivately(path, document.toByteArray(1), &problem)) {
        // A problem left empty gets a likely cause here, so that the caller's error and the
        // reported failure name the same one.
        problem = saveFailed(path, problem);
        if (error)
            *error = problem;
        return false;
    }
    tq::FailedSaves::saved(path);
    return true;
}

QString TqLayoutsFile::saveFailed(const QString& path, const QString& cause)
{
    const QString told = cause.isEmpty() ? tq::FailedSaves::likelyCause(path) : cause;
    tq::FailedSaves::failed(path, told);
    return told;
}

QString TqLayoutsFile::setAside(const QString& path, const QString& reason)
{
    QStringList removed;
    const QString name = tq::FileUtils::setAside(path, &removed);
    if (name.isEmpty()) {
        TQ_LOG(3) << L"TqLayoutsFile::setAside - the layouts file " << path << L" is unreadable (" << reason
                  << L") and cannot be set aside; it is left as it is";
        return QString();
    }
    // The helper gives a bare file name, so the folder is put in front of it to make a full path.
    const QString aside = QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
    // What the file held is the user's alone, whatever its mode was.
    const QFileInfo copy(aside);
    // A link is left out because setPermissions() follows it and would change the mode of the file
    // it points to.
    if (copy.isFile() && !copy.isSymLink())
        QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString older =
        removed.isEmpty() ? QString() : QStringLiteral("; older copies removed: ") + removed.join(QStringLiteral(", "));
    TQ_LOG(3) << L"TqLayoutsFile::setAside - the layouts file " << path << L" is unreadable (" << reason
              << L"); set aside as " << name << L", the next save writes a new file" << older;
    return aside;
}
