/*
 * Checks which PDF manual the help provider picks and opens, and which message appears when that
 * fails. The tests fill a Manuals folder below their own application folder, install a translator
 * that supplies the manual's name in one language, and read the requested URLs from a fake desktop
 * launcher. The provider is a single shared instance, so a test calls initialize() again after
 * preparing its files, and cleanup() takes the translator and launcher back out. The last test
 * points the application folder at the built program instead and opens the real manuals.
 */
#include "support/TestEnvironment.h"

#include "core/TqHelpProvider.h"
#include "support/FakeDesktopLauncher.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

// The slash in the closing tag makes this two nested folders, so creating it takes mkpath();
// mkdir() would fail on the missing outer one.
QString appDir()
{
    // Characters that mean something in rich text, to see them escaped.
    return orvanetest::TestEnvironment::current()->root() + "/Orvane & <b>Co</b>";
}

QString manualsDir()
{
    return appDir() + "/Manuals";
}

// An empty list still creates the folder, which is how the empty folder case comes about. A failed
// check here leaves only this helper, not the calling test.
void makeFiles(const QStringList& names)
{
    QVERIFY(QDir().mkpath(manualsDir()));
    for (const QString& name : names) {
        QFile file(manualsDir() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every file gets the same header, even readme.txt, so only the name can tell a manual
        // from another file.
        file.write("%PDF-1.4\n");
    }
}

// The catalog of a language, as far as the manual's name goes.
class ManualTranslator : public QTranslator
{
public:
    explicit ManualTranslator(const QString& manualName)
        : m_manualName(manualName)
    {
    }
    // Context, source text and disambiguation must all match the provider's own translation call;
    // change one there and the German and French rows fall back to the English name.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        if (qstrcmp(context, "TqHelpProvider") == 0 && qstrcmp(sourceText, "Manual") == 0
            && qstrcmp(disambiguation, "This is the handbook!") == 0)
            return m_manualName;
        // A null string means "not found", so Qt goes on to other translators and finally to the
        // source text.
        return QString();
    }
    // The base class would answer true because no catalog data was loaded, and installTranslator()
    // sends no language change event for an empty translator.
    bool isEmpty() const override { return false; }

private:
    QString m_manualName;
};

} // namespace

class TestHelpProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void manualPerLanguage_data();
    void manualPerLanguage();
    void languageSwitchChoosesAgain();
    void deletedManualIsChosenAgain();
    void manualNotFound_data();
    void manualNotFound();
    void messageBelongsToTheActionsWindow();
    void missingViewerIsNamed();
    void builtManualOpensPerLanguage_data();
    void builtManualOpensPerLanguage();

private:
    // The name is the file name without its suffix; an empty name means English, with no
    // translator installed.
    void setLanguage(const QString& manualName);

    // Owned here, but registered as the global launcher from init() to cleanup().
    std::unique_ptr<tq::FakeDesktopLauncher> m_desktop;
    // Not owned; kept only to be put back.
    tq::DesktopLauncher* m_previousDesktop = nullptr;
    std::unique_ptr<ManualTranslator> m_translator;
};

void TestHelpProvider::initTestCase()
{
    // Set before the first initialize(), so the provider looks below the test folder.
    // builtManualOpensPerLanguage() changes it for a moment and sets it back.
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(appDir()));
    QVERIFY(QDir().mkpath(appDir()));
}

void TestHelpProvider::init()
{
    // Files of the previous test would change the choice, and the "no folder" row needs the folder
    // to be absent.
    QDir(manualsDir()).removeRecursively();
    // A new launcher for each test starts with an empty URL list, so the tests can compare the
    // whole list.
    m_desktop.reset(new tq::FakeDesktopLauncher);
    m_previousDesktop = tq::DesktopLauncher::setInstance(m_desktop.get());
}

void TestHelpProvider::cleanup()
{
    setLanguage(QString());
    // The previous launcher goes back in before the fake is deleted; the other way round the
    // global pointer would dangle in between.
    tq::DesktopLauncher::setInstance(m_previousDesktop);
    m_desktop.reset();
}

void TestHelpProvider::setLanguage(const QString& manualName)
{
    // The old translator goes first, so at most one is installed at a time and the languages
    // cannot mix.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (!manualName.isEmpty()) {
        m_translator.reset(new ManualTranslator(manualName));
        QCoreApplication::installTranslator(m_translator.get());
    }
}

void TestHelpProvider::manualPerLanguage_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("manualName");
    QTest::addColumn<QString>("expected");

    const QStringList all{ "Manual.pdf", "Handbuch.pdf", "Manuel.pdf" };
    QTest::newRow("English") << all << QString() << "Manual.pdf";
    QTest::newRow("German") << all << "Handbuch" << "Handbuch.pdf";
    QTest::newRow("French") << all << "Manuel" << "Manuel.pdf";
    // The translated name has no file, so the English Manual.pdf is taken before any other PDF,
    // although Manuel.pdf is there too.
    QTest::newRow("German without its manual") << QStringList{ "Manual.pdf", "Manuel.pdf" } << "Handbuch"
                                               << "Manual.pdf";
    // Neither Handbuch.pdf nor Manual.pdf exists, so the first PDF by name counts: Alpha.pdf,
    // though Zeta.pdf is created first.
    QTest::newRow("other names, first by name") << QStringList{ "Zeta.pdf", "beta.pdf", "Alpha.pdf", "notes.txt" }
                                                << "Handbuch" << "Alpha.pdf";
    // Manual.de.pdf sorts before Other.pdf, so expecting Other.pdf shows that a name with a second
    // dot is not even taken as a last resort.
    QTest::newRow("suffix must be pdf") << QStringList{ "Manual.PDF", "Manual.de.pdf", "Other.pdf" } << QString()
                                        << "Other.pdf";
}

void TestHelpProvider::manualPerLanguage()
{
    QFETCH(QStringList, files);
    QFETCH(QString, manualName);
    QFETCH(QString, expected);

    makeFiles(files);
    setLanguage(manualName);
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();
    QCOMPARE(provider->manualsDir(), manualsDir());
    QVERIFY(provider->setLanguage());

    QVERIFY(provider->openManual());
    // Comparing the whole list also proves that the desktop was asked exactly once.
    QCOMPARE(m_desktop->urls(), QList<QUrl>{ QUrl::fromLocalFile(manualsDir() + "/" + expected) });
}

void TestHelpProvider::languageSwitchChoosesAgain()
{
    makeFiles({ "Manual.pdf", "Handbuch.pdf", "Manuel.pdf" });
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();
    // No translator is installed yet, so the source text "Manual" gives the name.
    QCOMPARE(provider->manualFile(), manualsDir() + "/Manual.pdf");

    setLanguage("Manuel");
    // The provider is not initialized again here: this call alone has to replace the file chosen
    // before.
    QVERIFY(provider->setLanguage());
    QCOMPARE(provider->manualFile(), manualsDir() + "/Manuel.pdf");
    QVERIFY(provider->openManual());
    QCOMPARE(m_desktop->urls(), QList<QUrl>{ QUrl::fromLocalFile(manualsDir() + "/Manuel.pdf") });
}

void TestHelpProvider::deletedManualIsChosenAgain()
{
    makeFiles({ "Manual.pdf", "Handbuch.pdf" });
    setLanguage("Handbuch");
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();
    QCOMPARE(provider->manualFile(), manualsDir() + "/Handbuch.pdf");

    // Removed after the choice was made. openManual() must notice that the file is gone and choose
    // again; German is still installed, but only Manual.pdf is left.
    QVERIFY(QFile::remove(manualsDir() + "/Handbuch.pdf"));
    QVERIFY(provider->openManual());
    QCOMPARE(m_desktop->urls(), QList<QUrl>{ QUrl::fromLocalFile(manualsDir() + "/Manual.pdf") });
}

void TestHelpProvider::manualNotFound_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("desktopOpens");

    // The desktop would succeed in each of these rows, so the failure can come only from finding
    // no manual.
    QTest::newRow("no folder") << false << QStringList() << true;
    QTest::newRow("empty folder") << true << QStringList() << true;
    QTest::newRow("no PDF in the folder") << true << QStringList{ "readme.txt", "Manual.PDF" } << true;
}

void TestHelpProvider::manualNotFound()
{
    QFETCH(bool, folder);
    QFETCH(QStringList, files);
    QFETCH(bool, desktopOpens);

    if (folder)
        makeFiles(files);
    m_desktop->setResult(desktopOpens);
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();

    orvanetest::LogCapture log(1);
    orvanetest::ModalAnswerer answerer;
    // Prepared before openManual(), because that call brings up the message.
    answerer.pressButton(QMessageBox::Ok, "Manual not found");
    QVERIFY(!provider->openManual());
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    const QString message = answerer.answered().first();
    // The message is rich text, so the path must appear escaped. The folder name contains an
    // ampersand and angle brackets, which makes the raw and escaped forms differ and lets the next
    // check rule out the raw one.
    QVERIFY2(message.contains(manualsDir().toHtmlEscaped()), qPrintable(message));
    QVERIFY2(!message.contains(manualsDir()), qPrintable(message));
    QVERIFY(message.contains(QString::fromLatin1(tq::TqHelpProvider::kWebSite)));
    QVERIFY(log.contains("TqApplication::openManual () -> could not open manual file!"));
    // Without a file the desktop must not be asked at all: 0 URLs in these rows.
    QCOMPARE(m_desktop->urls().size(), desktopOpens ? 0 : 1);
}

void TestHelpProvider::messageBelongsToTheActionsWindow()
{
    // init() has removed the Manuals folder and nothing is created here, so the message is certain
    // to be due.
    QWidget window;
    window.show();
    QAction action(&window);
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();

    orvanetest::ModalAnswerer answerer;
    QWidget* parent = nullptr;
    answerer.answer(
        [&parent](QWidget* modal) {
            // Read before close(), as the dialog may be gone by the time openManual() returns.
            parent = modal->parentWidget();
            modal->close();
            return true;
        },
        "Manual not found");
    QVERIFY(!provider->openManual(&action));
    QVERIFY(answerer.waitDone());
    QCOMPARE(parent, &window);
}

// The manual is in place but the desktop has no program for PDF files: the
// message says so and names the file, instead of sending the user to fetch
// a manual they have.
void TestHelpProvider::missingViewerIsNamed()
{
    makeFiles({ "Manual.pdf" });
    m_desktop->setResult(false);
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();

    orvanetest::ModalAnswerer answerer;
    // Return presses the default button, so the message can be dismissed from the keyboard. The
    // title differs from that of a missing manual.
    answerer.pressKey(Qt::Key_Return, "Manual cannot be shown");
    QVERIFY(!provider->openManual());
    QVERIFY(answerer.waitDone());
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(", ")));
    const QString message = answerer.answered().first();
    QVERIFY2(message.contains("No program to show PDF files was found"), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(manualsDir() + "/Manual.pdf")), qPrintable(message));
    // The request did reach the desktop, once, and was refused there.
    QCOMPARE(m_desktop->urls().size(), 1);
}

void TestHelpProvider::builtManualOpensPerLanguage_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("expected");

    // An empty catalog name means that no translator is loaded and the source text names the
    // manual.
    QTest::newRow("English") << QString() << "Manual.pdf";
    QTest::newRow("German") << ":/Translations/orvane_de.qm" << "Handbuch.pdf";
    QTest::newRow("French") << ":/Translations/orvane_fr.qm" << "Manuel.pdf";
}

// The manuals the build writes beside the program, found through the
// program's own catalogs and opened through the desktop.
void TestHelpProvider::builtManualOpensPerLanguage()
{
    QFETCH(QString, catalog);
    QFETCH(QString, expected);

    // Must be set by whoever starts the test; the manuals are looked for in the folder of that
    // program.
    const QString program = qEnvironmentVariable("ORVANE_BINARY");
    QVERIFY2(!program.isEmpty(), "ORVANE_BINARY names the built program");
    const QString programDir = QFileInfo(program).absolutePath();
    QTranslator translator;
    if (!catalog.isEmpty()) {
        QVERIFY(translator.load(catalog));
        QCoreApplication::installTranslator(&translator);
    }
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(programDir));
    tq::TqHelpProvider* provider = tq::TqHelpProvider::instance();
    provider->initialize();
    // The result is only kept for now: a failing QVERIFY would return at once and leave the
    // variable pointing at the program's folder for later tests.
    const bool opened = provider->openManual();
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(appDir()));
    // Does no harm in the English row, where the translator was never installed.
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(opened);
    const QString manual = programDir + "/Manuals/" + expected;
    QCOMPARE(m_desktop->urls(), QList<QUrl>{ QUrl::fromLocalFile(manual) });
    QFile pdf(manual);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Five bytes cover the signature without the version digits. The size check then rules out
    // mere stubs such as the 9-byte files of makeFiles().
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QVERIFY2(pdf.size() > 10000, "a manual of several sections");
}

ORVANE_TEST_MAIN(TestHelpProvider)
#include "tst_helpprovider.moc"
