/*
 * Picks one PDF from the manuals folder and hands it to the desktop. The choice is held as the
 * file name of m_manualFile, and an empty name means that there is none. initialize() must set the
 * folder before setLanguage() or determineManualFile() can find anything, which the constructor
 * takes care of. Opening runs from openManual() through openManualFile() to openUrl(), which
 * searches again when the chosen file has gone; only openManual() shows a message on failure.
 */
#include "core/TqHelpProvider.h"

#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "core/TqMessageBox.h"
#include "os/DesktopLauncher.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tq {

const char* const TqHelpProvider::kWebSite = "https://www.velmora.example";

TqHelpProvider::TqHelpProvider()
{
    initialize();
}

TqHelpProvider::~TqHelpProvider() = default;

TqHelpProvider* TqHelpProvider::instance()
{
    // Lives until the process ends.
    static TqHelpProvider* provider = new TqHelpProvider;
    return provider;
}

void TqHelpProvider::initialize()
{
    m_manualsDir = FileUtils::applicationDir() + QStringLiteral("/Manuals");
    m_manualFile.setFileName(QString());
    TQ_LOG(1) << L"TqHelpProvider::initialize() -> Manuals dir set to" << m_manualsDir;
    setLanguage();
}

bool TqHelpProvider::setLanguage()
{
    // Only logged here; determineManualFile() then fails on the empty folder and answers false.
    if (m_manualsDir.isEmpty())
        TQ_LOG(3) << L"TqHelpProvider::setLanguage() -> called without specified manuals directory! - Initialize first!";
    return determineManualFile();
}

bool TqHelpProvider::determineManualFile()
{
    const QDir folder(m_manualsDir);
    // The empty name needs its own test, because a QDir made from an empty string means the
    // current directory, which normally exists.
    if (m_manualsDir.isEmpty() || !folder.exists()) {
        TQ_LOG(3) << L"TqHelpProvider::determineManualFile() -> specified directory " << m_manualsDir
                  << L" does not exist!";
        // Cleared on failure so that an earlier choice does not live on.
        m_manualFile.setFileName(QString());
        return false;
    }

    // By name, so that the choice among other-named manuals does not depend
    // on the file system.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty()) {
        TQ_LOG(1) << L"TqHelpProvider::determineManualFile() -> manuals dir empty " << m_manualsDir;
        m_manualFile.setFileName(QString());
        return false;
    }

    // Looked up at each search, so it follows the translators installed at that moment. Without a
    // translation the result is "Manual" itself, and Manual.pdf matches directly.
    const QString localised =
        QCoreApplication::translate("TqHelpProvider", "Manual", "This is the handbook!");
    QString fallback;
    for (const QFileInfo& entry : entries) {
        // completeSuffix() is everything after the first dot and the comparison is case-sensitive:
        // "Manual.v2.pdf" has the suffix "v2.pdf" and is skipped, as is "Manual.PDF".
        if (entry.completeSuffix() != QLatin1String("pdf"))
            continue;
        if (fallback.isEmpty())
            fallback = entry.absoluteFilePath();
        TQ_LOG(1) << L"TqHelpProvider::determineManualFile() -> walking over manual file " << entry.fileName()
                  << L" localeString ";
        // Replaces an earlier fallback but does not end the search, since the localised manual may
        // still follow. With Guide.pdf, Manual.pdf and Manuel.pdf and the translation "Manuel",
        // the fallback goes from Guide to Manual, then Manuel is chosen. Without Manuel.pdf the
        // result is Manual.pdf.
        if (entry.baseName() == QLatin1String("Manual")) {
            TQ_LOG(1) << L"TqHelpProvider::determineManualFile() -> found default manual file " << entry.fileName();
            fallback = entry.absoluteFilePath();
        }
        if (entry.baseName() == localised) {
            m_manualFile.setFileName(entry.absoluteFilePath());
            TQ_LOG(1) << L"TqHelpProvider::determineManualFile () -> set manual file to " << m_manualFile.fileName();
            return true;
        }
    }

    m_manualFile.setFileName(fallback);
    TQ_LOG(1) << L"TqHelpProvider::determineManualFile () -> manual file set to " << fallback;
    return !fallback.isEmpty();
}

// Opens the file held in m_manualFile, whatever path is passed.
bool TqHelpProvider::openUrl(const QString& path)
{
    Q_UNUSED(path)
    if (!QFile::exists(m_manualFile.fileName()) && !determineManualFile())
        return false;
    // Read only after the check above, because the new search may have changed the choice.
    const QString name = m_manualFile.fileName();
    if (DesktopLauncher::instance()->openUrl(QUrl::fromLocalFile(name))) {
        TQ_LOG(1) << L"TqHelpProvider::openUrl() -> opened manual file : " << name;
        return true;
    }
    TQ_LOG(1) << L"TqHelpProvider::openUrl() -> desktop services could not open PDF file";
    return false;
}

bool TqHelpProvider::openManualFile()
{
    return openUrl(m_manualFile.fileName());
}

bool TqHelpProvider::openManual(QObject* sender)
{
    if (openManualFile())
        return true;

    TQ_LOG(1) << L"TqApplication::openManual () -> could not open manual file!";
    QWidget* parent = nullptr;
    // With no sender, or one that is not an action, the parent stays null and the box belongs to
    // no window.
    if (QAction* action = qobject_cast<QAction*>(sender))
        parent = action->parentWidget();

    // The manual is there, but the desktop has no program that shows PDF
    // files: asking for the manual again would not help.
    const QString file = m_manualFile.fileName();
    if (!file.isEmpty() && QFileInfo(file).isFile() && DesktopLauncher::isAllowed(QUrl::fromLocalFile(file))) {
        TqMessageBox box(QMessageBox::Critical,
                         QCoreApplication::translate("TqHelpProvider",
                                                     "No program to show PDF files was found, so the manual cannot "
                                                     "be shown:\n%1\n\nPlease install a PDF viewer.")
                             .arg(QDir::toNativeSeparators(file)),
                         QMessageBox::Ok, parent,
                         QCoreApplication::translate("TqHelpProvider", "Manual cannot be shown"));
        // A path may contain characters such as & or <, which plain text shows unchanged.
        box.setTextFormat(Qt::PlainText);
        box.ask();
        return false;
    }

    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(kWebSite));
    // The folder name is escaped because the box shows rich text. Passing both values to one arg()
    // call fills them in a single pass, so a "%1" inside the link or folder name is not replaced
    // again.
    const QString text = QCoreApplication::translate(
                             "TqHelpProvider", "Please obtain your copy of the manual from %1 and place it into %2.")
                             .arg(link, m_manualsDir.toHtmlEscaped());
    TqMessageBox box(QMessageBox::Critical, text, QMessageBox::Ok, parent,
                     QCoreApplication::translate("TqHelpProvider", "Manual not found"));
    box.setTextFormat(Qt::RichText);
    box.ask();
    return false;
}

QString TqHelpProvider::manualsDir() const
{
    return m_manualsDir;
}

QString TqHelpProvider::manualFile() const
{
    return m_manualFile.fileName();
}

} // namespace tq
