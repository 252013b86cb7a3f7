#include "app/FailedSavesTold.h"

#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "coreapplication/EndRequests.h"
#include "core/TqMessageBox.h"
#include "windows/TqLayoutsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace {

// From the end's box on, the files are told there, all in one.
bool s_ended = false;

// A session that ends (a shutdown, a logout) asks the program to end, waits
// a few seconds and kills it: the end's box it finds closes itself before
// that, the log having named the files.
const int kEndAskedBoxMs = 3000;

void warn(const QString& text)
{
    // The cause comes from the file system and may hold anything.
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.ask();
}

// The box at the end: the program's loop has been told to quit, and a
// dialog's own loop would end at once, so the box's loop is run here.
void warnAtEnd(const QString& text)
{
    TqMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (tq::EndRequests::asked())
        QTimer::singleShot(kEndAskedBoxMs, &box, &QDialog::reject);
    box.show();
    while (box.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What stands on disk of a file whose save failed. Every writer keeps the
// version saved last whole in the file's place (or nothing, before the
// first save); something else standing there holds none.
QString onDisk(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return FailedSavesTold::tr("Nothing of it is on disk yet.");
    if (tq::FileUtils::otherThanAFile(path).isEmpty())
        return FailedSavesTold::tr("The version saved last stays on disk.");
    return FailedSavesTold::tr("No version of it is on disk: something else stands in its place.");
}

// When a file whose save failed is saved again: a layout only when the
// user saves it, every other file with the program's next change of it.
QString savedAgain(const QString& path)
{
    const QString layouts = QDir::cleanPath(QFileInfo(TqLayoutsFile::path()).absoluteFilePath());
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == layouts
        ? FailedSavesTold::tr("A layout is saved only when you save it again.")
        : FailedSavesTold::tr("It is saved again at the next change and when Orvane ends.");
}

} // namespace

FailedSavesTold::FailedSavesTold(QObject* parent)
    : QObject(parent)
{
    s_ended = false;
    QPointer<FailedSavesTold> self(this);
    tq::FailedSaves::setTeller([self](const QString& path, const QString& cause) {
        // On a turn of its own, never inside the save that failed (which
        // may run on a worker thread, or hold a lock).
        if (self)
            QMetaObject::invokeMethod(
                self, [self, path, cause] {
                    if (self)
                        self->tell(path, cause);
                },
                Qt::QueuedConnection);
    });
    // What failed before anyone could be told (the start's first reads
    // and writes) is told now.
    const QMap<QString, QString> due = tq::FailedSaves::due();
    for (auto it = due.constBegin(); it != due.constEnd(); ++it) {
        const QString path = it.key();
        const QString cause = it.value();
        QMetaObject::invokeMethod(
            this, [this, path, cause] { tell(path, cause); }, Qt::QueuedConnection);
    }
}

FailedSavesTold::~FailedSavesTold()
{
    tq::FailedSaves::setTeller(tq::FailedSaves::Teller());
}

QString FailedSavesTold::failedText(const QString& path, const QString& cause)
{
    return tr("%1 was not saved: %2\n%3 %4").arg(QDir::toNativeSeparators(path), cause, onDisk(path), savedAgain(path));
}

void FailedSavesTold::tell(const QString& path, const QString& cause)
{
    // Saved meanwhile: nothing to tell any more.
    if (!s_ended && tq::FailedSaves::isDue(path))
        warn(failedText(path, cause));
}

void FailedSavesTold::tellAtEnd()
{
    s_ended = true;
    const QMap<QString, QString> due = tq::FailedSaves::due();
    if (due.isEmpty())
        return;
    QStringList files;
    for (auto it = due.constBegin(); it != due.constEnd(); ++it)
        files << tr("%1: %2 %3").arg(QDir::toNativeSeparators(it.key()), it.value(), onDisk(it.key()));
    warnAtEnd(tr("Orvane ends, and these files could still not be saved:\n%1").arg(files.join(QLatin1Char('\n'))));
}
