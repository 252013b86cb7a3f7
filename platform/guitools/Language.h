#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

namespace tq {

// The translation catalogs of the program and the language they are loaded
// for. Catalogs are named ("Orvane", "GuiDialogs", "qt" ...) and loaded in
// the order they are given with operator<<; each one becomes a translator
// of the application. As with every Qt translator, a catalog loaded later
// is asked first, so it wins where two catalogs translate the same text.
//
// A catalog <Name> for a locale is the file <name>_<code>.qm (name in lower
// case, code as "de_DE" or "de") in the first search folder that has it:
// ":/Translations" (compiled in), then <application folder>/translations.
// Qt's own catalog "qt" comes from Qt's translations folder. A catalog
// without a file for the locale is skipped silently (English needs none).
class Language : public QObject
{
    Q_OBJECT
public:
    explicit Language(const QLocale& locale = QLocale::system(), QObject* parent = nullptr);
    ~Language() override;

    // Adds a catalog and loads it for the current locale.
    Language& operator<<(const QString& catalogName);

    QLocale locale() const;
    // Switches the language: every installed translator is removed and the
    // catalogs are loaded again, in their order, for the new locale.
    void setLocale(const QLocale& locale);

    // Catalog names in the order given.
    QStringList catalogs() const;
    // Files installed for the current locale, in loading order.
    QStringList loadedFiles() const;

    // Folders searched for catalogs other than "qt", in this order.
    QStringList searchPaths() const;
    void setSearchPaths(const QStringList& folders);

    // The locales that have a file of the catalog with the given suffix
    // (".qm") in the search folders, ordered by code, each once.
    QList<QLocale> availableLocales(const QString& catalogName, const QString& suffix) const;

    // "de_DE" with the country, "de" without.
    static QString localeCode(const QLocale& locale, bool withCountry);
    // Names of the languages in their own language ("Deutsch", "Français").
    static QStringList localeDisplayNames(const QList<QLocale>& locales);
    // Codes with the country, one per locale.
    static QStringList localeCodes(const QList<QLocale>& locales);

signals:
    // The language changed and the new catalogs are installed.
    void localeChanged(const QLocale& locale);

private:
    void loadCatalog(const QString& catalogName);
    void unloadAll();

    QLocale m_locale;
    QStringList m_catalogs;
    QStringList m_searchPaths;
    QList<QTranslator*> m_translators;
    QStringList m_loadedFiles;
};

} // namespace tq
