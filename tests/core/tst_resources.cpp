#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

// Every resource path that the code names (":/core/watchdog_32.png") is in
// a resource file of the program: a missing one gives an empty icon or
// text without any error.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedResourceExists();
};

namespace {

// The folders of code that name resources, beside this test's folder.
const char* const kCodeFolders[] = { "app", "core", "windows", "control", "wizard", "platform", "vocabulary",
                                     "doorstation", "planner", "options" };

QStringList namedResources(const QDir& root)
{
    const QRegularExpression literal(QStringLiteral("\":(/[A-Za-z0-9_./-]+)\""));
    QStringList paths;
    for (const char* folder : kCodeFolders) {
        QDirIterator files(root.filePath(QLatin1String(folder)), { "*.cpp", "*.h" }, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();)
                paths.append(QLatin1Char(':') + match.next().captured(1));
        }
    }
    paths.removeDuplicates();
    return paths;
}

} // namespace

void TestResources::everyNamedResourceExists()
{
    const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
    const QDir root(source.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../..")
                                     : source);
    QVERIFY2(root.exists(QStringLiteral("core")), qPrintable(root.path()));
    const QStringList paths = namedResources(root);
    QVERIFY2(paths.contains(QStringLiteral(":/core/watchdog_32.png")), "the scan finds the code's resources");

    QStringList missing;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        bool found = info.exists();
        // A picture must also load; a folder prefix must hold something.
        if (found && info.isFile() && !QImageReader::imageFormat(path).isEmpty())
            found = !QImage(path).isNull();
        if (found && info.isDir())
            found = !QDir(path).isEmpty();
        if (!found)
            missing.append(path);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

ORVANE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
