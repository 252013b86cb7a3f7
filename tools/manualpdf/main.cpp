// Build-time tool: turns one Markdown manual into a PDF with Qt's own PDF
// writer, so that the program ships its manual without another dependency.
//
//   orvane_manualpdf <manual.md> <output folder> <stamp file> [catalog.qm]
//
// The PDF is named as the manual provider looks for it: the translation of
// "Manual" in the catalog of the manual's language (Handbuch, Manuel), or
// "Manual" without a catalog. The stamp file tells the build that the PDF
// is up to date, since its name is known only once the catalog is read.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "orvane_manualpdf: %s\n", qPrintable(message));
    return 1;
}

QString readText(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

// The name under which the manual provider finds the manual of this language.
QString manualName(const QString& catalogPath, bool* ok)
{
    *ok = true;
    if (catalogPath.isEmpty())
        return QStringLiteral("Manual");
    static QTranslator translator;
    *ok = translator.load(catalogPath);
    if (!*ok)
        return QString();
    QCoreApplication::installTranslator(&translator);
    const QString name = QCoreApplication::translate("TqHelpProvider", "Manual", "This is the handbook!");
    return name.isEmpty() ? QStringLiteral("Manual") : name;
}

QString documentTitle(const QString& markdown)
{
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return QStringLiteral("Orvane");
}

bool writePdf(const QString& markdown, const QString& path)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Orvane"));
    writer.setTitle(documentTitle(markdown));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    // print() lays the document out on the writer's pages and numbers them.
    document.print(&writer);
    return QFileInfo(path).size() > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4 || arguments.size() > 5)
        return fail(QStringLiteral("usage: orvane_manualpdf <manual.md> <output folder> <stamp file> [catalog.qm]"));

    bool ok = false;
    const QString markdown = readText(arguments.at(1), &ok);
    if (!ok)
        return fail(QStringLiteral("cannot read %1").arg(arguments.at(1)));
    const QString name = manualName(arguments.value(4), &ok);
    if (!ok)
        return fail(QStringLiteral("cannot read the catalog %1").arg(arguments.value(4)));

    const QDir folder(arguments.at(2));
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(folder.path()));
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    if (!writePdf(markdown, pdf))
        return fail(QStringLiteral("cannot write %1").arg(pdf));

    QFile stamp(arguments.at(3));
    if (!QDir().mkpath(QFileInfo(stamp).absolutePath()) || !stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1").arg(stamp.fileName()));
    QTextStream(&stamp) << pdf << '\n';
    return 0;
}
