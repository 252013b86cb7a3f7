#include "windows/TqLayoutsFile.h"

#include "appblocks/ApplSettingsKeys.h"
#include "basis/LogQt.h"
#include "byteio/FileUtils.h"
#include "LogStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    if (!info.isFile() || info.size() > kMaxFileSize)
        return eNotOpened;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return eNotOpened;
    const QByteArray data = file.read(kMaxFileSize + 1);
    file.close();
    if (data.size() > kMaxFileSize)
        return eNotOpened;
    if (data.isEmpty() && !parseEmpty)
        return eEmpty;

    QString parserMessage;
    int parserLine = 0;
    int parserColumn = 0;
    if (!document.setContent(data, &parserMessage, &parserLine, &parserColumn)) {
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

bool TqLayoutsFile::write(const QString& path, const QDomDocument& document, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray text = document.toByteArray(1);
    if (file.write(text) != text.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
