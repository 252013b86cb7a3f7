/*
 * Loads translation catalogs for one locale, installs them in the application and swaps them when
 * the locale changes. operator<< remembers a catalog name and loads it at once; setLocale()
 * unloads what is installed and loads the remembered names again. m_translators and m_loadedFiles
 * grow and are cleared together, while m_catalogs outlives each change. availableLocales() only
 * looks at file names and loads nothing.
 */
#include "guitools/Language.h"

#include "LogQt.h"
#include "byteio/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTranslator>

namespace tq {

namespace {

const QLatin1String kQtCatalog("qt");

// The name becomes part of a file name and of a wildcard filter, so separators, dots and "*" are
// refused.
bool isValidCatalogName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_+-]{1,64}$"));
    return valid.match(name).hasMatch();
}

} // namespace

Language::Language(const QLocale& locale, QObject* parent)
    : QObject(parent)
    , m_locale(locale)
    , m_searchPaths({ QStringLiteral(":/Translations"), FileUtils::applicationDir() + QStringLiteral("/translations") })
{
}

Language::~Language()
{
    unloadAll();
}

Language& Language::operator<<(const QString& catalogName)
{
    if (!isValidCatalogName(catalogName)) {
        TQ_LOG(2) << L"tq::Language - catalog name refused: " << catalogName;
        return *this;
    }
    // Remembered even if no file is found now, as another locale may have one.
    m_catalogs.append(catalogName);
    loadCatalog(catalogName);
    return *this;
}

QLocale Language::locale() const
{
    return m_locale;
}

void Language::setLocale(const QLocale& locale)
{
    unloadAll();
    m_locale = locale;
    // Qt asks the translator installed last first, so loading in the order of m_catalogs keeps the
    // same precedence between catalogs.
    for (const QString& name : qAsConst(m_catalogs))
        loadCatalog(name);
    TQ_LOG(1) << L"tq::Language::setLocale - " << locale.name() << L", " << m_loadedFiles.size()
              << L" catalog(s) loaded";
    // Emitted after loading, so that receivers calling tr() already get the new language.
    emit localeChanged(m_locale);
}

QStringList Language::catalogs() const
{
    return m_catalogs;
}

QStringList Language::loadedFiles() const
{
    return m_loadedFiles;
}

QStringList Language::searchPaths() const
{
    return m_searchPaths;
}

void Language::setSearchPaths(const QStringList& folders)
{
    // Loads nothing by itself: the folders count from the next operator<< or setLocale() on.
    m_searchPaths = folders;
}

QList<QLocale> Language::availableLocales(const QString& catalogName, const QString& suffix) const
{
    QMap<QString, QLocale> found;
    if (!isValidCatalogName(catalogName))
        return {};
    const QString prefix = catalogName.toLower() + QLatin1Char('_');
    const QStringList folders = catalogName.compare(kQtCatalog, Qt::CaseInsensitive) == 0
                                    ? QStringList{ QLibraryInfo::location(QLibraryInfo::TranslationsPath) }
                                    : m_searchPaths;
    for (const QString& folder : folders) {
        const QStringList files = QDir(folder).entryList({ prefix + QLatin1Char('*') + suffix }, QDir::Files);
        for (const QString& file : files) {
            // Cuts out the part between prefix and suffix: "app_de_AT.qm" with "app_" and ".qm"
            // gives 12 - 4 - 3 = 5 characters, "de_AT".
            const QString code = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
            const QLocale locale(code);
            // QLocale falls back to "C" for codes it does not know.
            if (code.isEmpty() || locale.language() == QLocale::C)
                continue;
            // The full code is the key, so "de" and "de_DE" become one entry, the later one
            // replacing the earlier, and the result is sorted by code.
            found.insert(localeCode(locale, true), locale);
        }
    }
    return found.values();
}

QString Language::localeCode(const QLocale& locale, bool withCountry)
{
    const QString name = locale.name();
    return withCountry ? name : name.section(QLatin1Char('_'), 0, 0);
}

QStringList Language::localeDisplayNames(const QList<QLocale>& locales)
{
    QStringList names;
    for (const QLocale& locale : locales) {
        QString name = locale.nativeLanguageName();
        if (name.isEmpty())
            name = QLocale::languageToString(locale.language());
        if (!name.isEmpty())
            name[0] = name.at(0).toUpper();
        // Appended even when empty, so that the names keep the positions of the locales and match
        // localeCodes() for the same list.
        names.append(name);
    }
    return names;
}

QStringList Language::localeCodes(const QList<QLocale>& locales)
{
    QStringList codes;
    for (const QLocale& locale : locales)
        codes.append(localeCode(locale, true));
    return codes;
}

void Language::loadCatalog(const QString& catalogName)
{
    const bool qtCatalog = catalogName.compare(kQtCatalog, Qt::CaseInsensitive) == 0;
    const QStringList folders =
        qtCatalog ? QStringList{ QLibraryInfo::location(QLibraryInfo::TranslationsPath) } : m_searchPaths;
    const QString fileName = catalogName.toLower();
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(this);
        // Qt also tries shorter names, such as "app_de.qm" when "app_de_AT.qm" is missing. The
        // first folder with a match wins; if none has one, the catalog is skipped and its texts
        // stay untranslated.
        if (translator->load(m_locale, fileName, QStringLiteral("_"), folder, QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
            m_loadedFiles.append(translator->filePath());
            TQ_LOG(1) << L"tq::Language - loaded " << translator->filePath();
            return;
        }
        delete translator;
    }
}

void Language::unloadAll()
{
    for (QTranslator* translator : qAsConst(m_translators)) {
        // The application holds a pointer to each installed translator, so it is taken out before
        // it is deleted.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    m_loadedFiles.clear();
}

} // namespace tq
