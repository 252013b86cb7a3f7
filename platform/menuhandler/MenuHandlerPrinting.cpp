/*
 * Saves images as JPEG files and starts printing, print preview and PDF output for the handler's
 * widget. saveSnapshot settles on a folder, builds a name not yet in use there, and throws when
 * there is no image or it cannot be written. The printing calls that take no context build a
 * SimplePrintContext around the widget for the length of that one call, and do nothing when the
 * widget is gone.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "appsettings/ApplSettings.h"
#include "basis/ExceptionQt.h"
#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "printkit/SimplePrintContext.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace tq {

// ---- Snapshots and printing -------------------------------------------------

QString MenuHandler::saveSnapshot(const QImage& image, const QString& name)
{
    if (image.isNull())
        throw ExceptionQt(QCoreApplication::translate("MenuHandler", "There is no image to save."));
    QString folder;
    {
        ApplSettings settings;
        settings.beginGroup(kGroupPreferences);
        settings.beginGroup(kGroupGeneral);
        folder = settings.value(kSnapShots).toString();
    }
    // A folder that was never set, or that has since been deleted or unplugged, gives way to the
    // user's pictures folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = FileUtils::userPictures();
    // The camera's name goes into the file name only with harmless
    // characters: no folder separators, no dots in front.
    QString base = name;
    // Letters, digits, underscores, hyphens and spaces stay and anything else becomes an
    // underscore: "Cam 1/..a" turns into "Cam 1___a".
    base.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]")), QStringLiteral("_"));
    base = base.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Snapshot");
    // Bounds the name so that the stamp, a counter and the extension still fit into a file name.
    base = base.left(64);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString path = QDir(folder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral(".jpg"));
    // The stamp counts whole seconds, so a second snapshot of the same name within one second ends
    // in _2.jpg and a third in _3.jpg.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral("_%1.jpg").arg(n));
    // mkpath also succeeds for a folder that exists already; it matters for a pictures folder not
    // yet created.
    if (!QDir().mkpath(folder) || !image.save(path, "JPG", 90))
        throw ExceptionQt(QCoreApplication::translate("MenuHandler", "The snapshot could not be saved as %1.").arg(path));
    TQ_LOG(1) << L"MenuHandler::saveSnapshot - saved " << path;
    return path;
}

bool MenuHandler::print(AbstractPrintContext& context, PrintDialog kind)
{
    return context.exec(kind);
}

bool MenuHandler::printToPdf(const QString& path)
{
    if (path.isEmpty() || !d->widget)
        return false;
    SimplePrintContext context(d->widget->windowTitle(), d->widget, d->widget);
    // Reported success is not enough: a missing or empty file also gives false.
    return context.printToPdf(path) && QFileInfo(path).size() > 0;
}

void MenuHandler::print(PrintDialog kind)
{
    if (!d->widget)
        return;
    SimplePrintContext context(d->widget->windowTitle(), d->widget, d->widget);
    print(context, kind);
}

void MenuHandler::print()
{
    print(ePrintDialog);
}

void MenuHandler::printPreview()
{
    print(ePrintPreview);
}

void MenuHandler::printToPdf()
{
    print(ePrintToPdf);
}

} // namespace tq
