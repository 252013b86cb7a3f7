/*
 * Compiles small translation catalogs with lrelease and checks how a language object finds, loads,
 * orders and drops them as its locale changes. initTestCase writes the catalogs into one folder,
 * and most tests point a language object there and ask for two greetings through Qt's normal
 * translation call. Translators are shared by the whole application, so each test keeps its
 * language object local and relies on its destruction to leave nothing behind. The last tests
 * cover the catalogs in the program's resources, locale codes and the small font.
 */
#include "support/TestEnvironment.h"

#include "guitools/FontUtils.h"
#include "guitools/Language.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// When this program is absent, initTestCase skips the whole class.
const char kLrelease[] = "/usr/lib/qt5/bin/lrelease";

// Writes a catalog source with (context, source, translation) entries and
// compiles it with lrelease; false when that is not possible.
bool makeCatalog(const QString& folder, const QString& fileBase, const QString& language,
                 const QList<QStringList>& messages)
{
    const QString ts = folder + "/" + fileBase + ".ts";
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"%1\">\n")
                       .arg(language);
    for (const QStringList& message : messages) {
        // The strings go into the XML unescaped, so they must not hold characters such as & or <.
        // Each message needs three entries, since at() does not allow an index past the end.
        text += QStringLiteral("<context><name>%1</name><message><source>%2</source>"
                               "<translation>%3</translation></message></context>\n")
                    .arg(message.at(0), message.at(1), message.at(2));
    }
    text += QStringLiteral("</TS>\n");
    file.write(text.toUtf8());
    // The file is closed first so that buffered text is on disk before lrelease reads it.
    file.close();
    QProcess lrelease;
    lrelease.start(QString::fromLatin1(kLrelease), { QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                                     folder + "/" + fileBase + ".qm" });
    // waitForFinished gives false if the program did not start or runs past 30 seconds. The last
    // check asks for the output itself, not just a good exit code.
    return lrelease.waitForFinished(30000) && lrelease.exitStatus() == QProcess::NormalExit
           && lrelease.exitCode() == 0 && QFile::exists(folder + "/" + fileBase + ".qm");
}

// Looks the text up afresh on each call; with no translator that knows it, the source text "Hello"
// comes back.
QString hello()
{
    return QCoreApplication::translate("Greeting", "Hello");
}

// Of the catalogs written here, alpha_de alone translates this text, so the answer tells whether
// that one is in use.
QString bye()
{
    return QCoreApplication::translate("Greeting", "Bye");
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogsLoadInCallOrder();
    void switchingReplacesTranslators();
    void missingAndInvalidCatalogs();
    void availableLocales();
    void programCatalogsAreCompiledIn();
    void localeCodes_data();
    void localeCodes();
    void smallFont();

private:
    QString m_folder;
};

void TestLanguage::initTestCase()
{
    // QSKIP inside initTestCase skips every test of the class, including those that need no
    // catalog.
    if (!QFile::exists(QString::fromLatin1(kLrelease)))
        QSKIP("lrelease is not installed");
    m_folder = orvanetest::TestEnvironment::current()->root() + "/catalogs";
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(makeCatalog(m_folder, "alpha_de", "de_DE",
                        { { "Greeting", "Hello", "Hallo (alpha)" }, { "Greeting", "Bye", "Tschüss" } }));
    QVERIFY(makeCatalog(m_folder, "beta_de", "de_DE", { { "Greeting", "Hello", "Hallo (beta)" } }));
    QVERIFY(makeCatalog(m_folder, "alpha_fr", "fr_FR", { { "Greeting", "Hello", "Bonjour" } }));
}

void TestLanguage::catalogsLoadInCallOrder()
{
    tq::Language language(QLocale(QLocale::German, QLocale::Germany));
    language.setSearchPaths({ m_folder });
    // "Missing" has no file: it stays in catalogs() but adds nothing to loadedFiles().
    language << "Alpha" << "Missing" << "Beta";
    QCOMPARE(language.catalogs(), QStringList({ "Alpha", "Missing", "Beta" }));
    QCOMPARE(language.loadedFiles(), QStringList({ m_folder + "/alpha_de.qm", m_folder + "/beta_de.qm" }));
    // The catalog loaded last is asked first; the others still answer.
    QCOMPARE(hello(), QStringLiteral("Hallo (beta)"));
    // beta_de lacks this text, so the lookup falls through to alpha_de.
    QCOMPARE(bye(), QStringLiteral("Tschüss"));

    // Destroying a language object removes its translators.
    {
        // While this object lives, its alpha translator is the newest and would answer first.
        // After the block beta must answer again, which shows that the outer object's translators
        // were left alone.
        tq::Language other(QLocale(QLocale::German, QLocale::Germany));
        other.setSearchPaths({ m_folder });
        other << "Alpha";
    }
    QCOMPARE(hello(), QStringLiteral("Hallo (beta)"));
}

void TestLanguage::switchingReplacesTranslators()
{
    tq::Language language(QLocale(QLocale::English, QLocale::UnitedStates));
    language.setSearchPaths({ m_folder });
    // There is no English file, so nothing loads yet, but the names are remembered for a later
    // setLocale. Alpha is named last this time and therefore wins once the locale is German.
    language << "Beta" << "Alpha";
    QVERIFY(language.loadedFiles().isEmpty());
    QCOMPARE(hello(), QStringLiteral("Hello"));

    QSignalSpy changed(&language, &tq::Language::localeChanged);
    language.setLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(language.locale().language(), QLocale::German);
    QCOMPARE(hello(), QStringLiteral("Hallo (alpha)"));

    language.setLocale(QLocale(QLocale::French, QLocale::France));
    // Beta has no French file and drops out of the list.
    QCOMPARE(language.loadedFiles(), QStringList({ m_folder + "/alpha_fr.qm" }));
    QCOMPARE(hello(), QStringLiteral("Bonjour"));
    // A German translator left installed would answer "Tschüss" here.
    QCOMPARE(bye(), QStringLiteral("Bye"));

    language.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(language.loadedFiles().isEmpty());
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void TestLanguage::missingAndInvalidCatalogs()
{
    orvanetest::LogCapture log(2);
    tq::Language language(QLocale(QLocale::German, QLocale::Germany));
    language.setSearchPaths({ m_folder });
    language << "NoSuchCatalog" << "../alpha" << "";
    // Refused names are not remembered, unlike a valid name whose file is missing.
    QCOMPARE(language.catalogs(), QStringList({ "NoSuchCatalog" }));
    QVERIFY(language.loadedFiles().isEmpty());
    // The missing one is skipped silently, the two bad names are refused.
    QCOMPARE(log.messages(2).size(), 2);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void TestLanguage::availableLocales()
{
    tq::Language language;
    language.setSearchPaths({ m_folder });
    // The locales come from the files alpha_de and alpha_fr. The .ts sources lie in the same
    // folder, so asking for that suffix below also finds two.
    const QList<QLocale> locales = language.availableLocales("Alpha", ".qm");
    QCOMPARE(tq::Language::localeCodes(locales), QStringList({ "de_DE", "fr_FR" }));
    QCOMPARE(tq::Language::localeDisplayNames(locales), QStringList({ "Deutsch", QStringLiteral("Français") }));
    QVERIFY(language.availableLocales("Alpha", ".ts").size() == 2);
    QVERIFY(language.availableLocales("Gamma", ".qm").isEmpty());
}

void TestLanguage::programCatalogsAreCompiledIn()
{
    // No search path is set here, so the files have to come from the Qt resources under
    // :/Translations.
    tq::Language language(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(tq::Language::localeCodes(language.availableLocales("Orvane", ".qm")),
             QStringList({ "de_DE", "fr_FR" }));
    QVERIFY(QFile::exists(":/Translations/orvane_de.qm"));
    QVERIFY(QFile::exists(":/Translations/orvane_fr.qm"));
    language << "Orvane";
    QCOMPARE(language.loadedFiles(), QStringList({ ":/Translations/orvane_de.qm" }));
}

void TestLanguage::localeCodes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("withCountry");
    QTest::addColumn<QString>("code");
    // QLocale fills in a country when none is given: "de" becomes German in Germany, hence de_DE.
    QTest::newRow("german with country") << QLocale("de") << true << "de_DE";
    QTest::newRow("german without") << QLocale("de_AT") << false << "de";
    QTest::newRow("french") << QLocale(QLocale::French, QLocale::France) << true << "fr_FR";
}

void TestLanguage::localeCodes()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, withCountry);
    QFETCH(QString, code);
    QCOMPARE(tq::Language::localeCode(locale, withCountry), code);
}

void TestLanguage::smallFont()
{
    // This call has to come first, as it sets the two static fonts read below.
    tq::FontUtils::initApplicationFonts(QLocale(QLocale::German, QLocale::Germany));
    const QFont font = tq::FontUtils::sApplicationFont;
    const QFont small = tq::FontUtils::sApplicationSmallFont;
    // pointSize() is -1 for a font sized in pixels, and then the point sizes say nothing.
    if (font.pointSize() > 0) {
        // The small size has a floor of 7: an application font of 7 points may keep its size, a
        // larger one must shrink.
        QVERIFY(small.pointSize() < font.pointSize() || small.pointSize() == 7);
        QVERIFY(small.pointSize() >= 7);
    }
    QCOMPARE(small.family(), font.family());
}

ORVANE_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
