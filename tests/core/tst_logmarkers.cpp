/*
 * Runs the built program as a child process in a home folder of its own and checks where its log
 * lines go, depending on which files already lie in its log folder. For each data row init() lays
 * out the folders, markers() creates the row's marker files, starts the process and polls for the
 * error line that the broken device store provokes, and cleanup() ends the process. The folder and
 * the process are members because these three steps share them.
 */
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

// The program as the user starts it, with the log marker files in place.
class TestLogMarkers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markers_data();
    void markers();

private:
    QString m_home;
    QProcess* m_process = nullptr;
};

void TestLogMarkers::init()
{
    // The time in milliseconds names the folder, so a row does not meet the markers and logs of
    // the row before.
    m_home = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/run-")
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(QDir().mkpath(m_home + "/state/Velmora"));
    QVERIFY(QDir().mkpath(m_home + "/data/Velmora/Orvane"));
    QVERIFY(QDir().mkpath(m_home + "/config/Velmora"));
    // A normal start (no wizard) with an unreadable device store, which
    // writes an error line early. The settings hold what every start
    // writes: a file past its first run without it lost lines.
    QFile settings(m_home + "/config/Velmora/Orvane.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Application]\nFirstTime=false\nUserLevel=0\n\n[Preferences]\nGeneral\\OpenGLAvailable=false\n");
    settings.close();
    QFile store(m_home + "/data/Velmora/Orvane/Orvane.ndb");
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write("[NodeDB\n");
    store.close();
}

void TestLogMarkers::cleanup()
{
    // Null when the row was skipped or failed before the process was made; set back to null below
    // so that the next row does not delete it again.
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(5000);
        delete m_process;
        m_process = nullptr;
    }
}

void TestLogMarkers::markers_data()
{
    QTest::addColumn<QStringList>("markers");
    // Either the word "stderr" for the process's pipe or the name of a file in the log folder.
    QTest::addColumn<QString>("errorsIn");
    QTest::addColumn<bool>("debugLog");
    QTest::newRow("none") << QStringList() << "stderr" << false;
    QTest::newRow("standard output only") << QStringList{ "Orvane_stdout.log" } << "stderr" << false;
    QTest::newRow("standard error") << QStringList{ "Orvane_stderr.log" } << "Orvane_stderr.log" << false;
    QTest::newRow("debug log") << QStringList{ "Orvane.log" } << "Orvane.log" << true;
}

void TestLogMarkers::markers()
{
    QFETCH(QStringList, markers);
    QFETCH(QString, errorsIn);
    QFETCH(bool, debugLog);
    const QString binary = qEnvironmentVariable("ORVANE_BINARY");
    if (binary.isEmpty() || !QFile::exists(binary))
        QSKIP("the program is not built");
    const QString logDir = m_home + "/state/Velmora/";
    for (const QString& marker : markers) {
        QFile file(logDir + marker);
        // Opening for writing creates the file empty; it has to exist before the process starts.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home);
    environment.insert("XDG_STATE_HOME", m_home + "/state");
    environment.insert("XDG_DATA_HOME", m_home + "/data");
    environment.insert("XDG_CONFIG_HOME", m_home + "/config");
    environment.insert("XDG_CACHE_HOME", m_home + "/cache");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_process = new QProcess;
    m_process->setProcessEnvironment(environment);
    m_process->start(binary, QStringList());
    QVERIFY(m_process->waitForStarted(5000));

    const QString errorLine = QStringLiteral("[E] TqApplication::init the device store file cannot be read");
    QString errors;
    const bool seen = QTest::qWaitFor(
        [&] {
            if (errorsIn == QLatin1String("stderr")) {
                // Reading empties the pipe, so the pieces are joined: an error line split over two
                // polls is still found. A file is read whole each time and replaces the text.
                errors += QString::fromUtf8(m_process->readAllStandardError());
            } else {
                QFile file(logDir + errorsIn);
                errors = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            }
            return errors.contains(errorLine);
        },
        10000);
    QVERIFY2(seen, qPrintable(errors));
    // Judged on the text gathered when the error line appeared, so debug lines written later do
    // not count.
    QCOMPARE(errors.contains(QStringLiteral("[D] Welcome to Orvane by Velmora! - Version: ")), debugLog);
    QCOMPARE(errors.contains(QStringLiteral("[D] Orvane Version: ")), debugLog);
    if (markers.contains(QStringLiteral("Orvane_stdout.log")))
        QCOMPARE(QFileInfo(logDir + "Orvane_stdout.log").size(), qint64(0));
}

ORVANE_TEST_MAIN(TestLogMarkers)
#include "tst_logmarkers.moc"
