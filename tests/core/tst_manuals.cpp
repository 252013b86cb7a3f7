#include "support/TestEnvironment.h"

#include "actiontable/ApplActions.h"
#include "actiontable/ToolBarDefaults.h"

#include "sim/SimCamera.h"
#include "sim/SimEvent.h"
#include "sim/SimNetwork.h"
#include "sim/SimNetworkFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTranslator>

// The manual's texts (resources/manual), which the build turns into the PDFs
// that Help opens: the German and French manuals keep the English one's
// sections, lists, tables and examples, Qt's Markdown reader (the PDF's
// renderer) takes every heading and list item as written and no line as a
// quotation, and the example
// network the manual tells the user to try loads as it stands.
class TestManuals : public QObject
{
    Q_OBJECT

private slots:
    void translationKeepsTheOutline_data();
    void translationKeepsTheOutline();
    void rendererTakesEveryHeadingAndItem_data();
    void rendererTakesEveryHeadingAndItem();
    void scriptedEventsAreWhatTheFileTakes_data();
    void scriptedEventsAreWhatTheFileTakes();
    void exampleNetworkLoads();
    void rightsTableFollowsTheActionTable_data();
    void rightsTableFollowsTheActionTable();
};

namespace {

// What a section holds, as far as its form goes.
struct Section
{
    int level = 0;
    QString title;
    int items = 0;
    int tableRows = 0;
    QStringList code;
};

QString sourceText(const QString& path)
{
    const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
    const QDir root(source.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../..")
                                     : source);
    QFile file(root.filePath(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString manualText(const QString& language)
{
    return sourceText(QStringLiteral("resources/manual/manual_%1.md").arg(language));
}

QList<Section> outline(const QString& markdown)
{
    static const QRegularExpression heading(QStringLiteral("^(#{1,6}) (.*)$"));
    static const QRegularExpression item(QStringLiteral("^\\s*(- |\\d+\\. )"));
    QList<Section> sections{ Section() };
    bool inCode = false;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```"))) {
            if (!inCode)
                sections.last().code.append(QString());
            inCode = !inCode;
            continue;
        }
        if (inCode) {
            sections.last().code.last() += line + QLatin1Char('\n');
            continue;
        }
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            Section section;
            section.level = match.captured(1).size();
            section.title = match.captured(2);
            sections.append(section);
        } else if (item.match(line).hasMatch()) {
            ++sections.last().items;
        } else if (line.startsWith(QLatin1Char('|'))) {
            ++sections.last().tableRows;
        }
    }
    return sections;
}

int count(const QList<Section>& sections, int Section::*field)
{
    int total = 0;
    for (const Section& section : sections)
        total += section.*field;
    return total;
}

} // namespace

void TestManuals::translationKeepsTheOutline_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestManuals::translationKeepsTheOutline()
{
    QFETCH(QString, language);
    const QList<Section> english = outline(manualText(QStringLiteral("en")));
    const QList<Section> translated = outline(manualText(language));
    QVERIFY2(english.size() > 10, "the English manual is read");
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        const Section& want = english.at(i);
        const Section& got = translated.at(i);
        const QString where = QStringLiteral("section %1 (\"%2\" / \"%3\"): ").arg(i).arg(want.title, got.title);
        QVERIFY2(got.level == want.level, qPrintable(where + QStringLiteral("heading level")));
        QVERIFY2(got.items == want.items, qPrintable(where + QStringLiteral("list items")));
        QVERIFY2(got.tableRows == want.tableRows, qPrintable(where + QStringLiteral("table rows")));
        // Commands and files are the same in every language.
        QVERIFY2(got.code == want.code, qPrintable(where + QStringLiteral("code blocks")));
    }
}

void TestManuals::rendererTakesEveryHeadingAndItem_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestManuals::rendererTakesEveryHeadingAndItem()
{
    QFETCH(QString, language);
    const QString markdown = manualText(language);
    QVERIFY(!markdown.isEmpty());
    const QList<Section> sections = outline(markdown);

    QTextDocument document;
    document.setMarkdown(markdown);
    int headings = 0;
    int items = 0;
    QStringList quoted;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            ++headings;
        if (block.textList())
            ++items;
        // The manual quotes nothing: a wrapped line that starts with the ">"
        // of a menu path would turn the rest of its paragraph into a quote.
        if (block.blockFormat().intProperty(QTextFormat::BlockQuoteLevel) > 0)
            quoted.append(block.text().left(40));
    }
    QCOMPARE(headings, sections.size() - 1);
    QCOMPARE(items, count(sections, &Section::items));
    QVERIFY2(quoted.isEmpty(), qPrintable(quoted.join(QStringLiteral(" | "))));
}

void TestManuals::scriptedEventsAreWhatTheFileTakes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("README") << "README.md";
    for (const char* language : { "en", "de", "fr" })
        QTest::newRow(language) << QStringLiteral("resources/manual/manual_%1.md").arg(QLatin1String(language));
}

// Every "events" line shown, in an example file or in the text, is one a
// simulation file takes, and every kind a file takes is named.
void TestManuals::scriptedEventsAreWhatTheFileTakes()
{
    QFETCH(QString, path);
    const QString text = sourceText(path);
    QVERIFY(!text.isEmpty());
    static const QRegularExpression shown(QStringLiteral("(?:^|`)events = ([^`\\n]+)"),
                                          QRegularExpression::MultilineOption);
    int lines = 0;
    for (auto match = shown.globalMatch(text); match.hasNext(); ++lines) {
        const QString script = match.next().captured(1);
        QVector<tq::sim::SimEvent> events;
        QString problem;
        QVERIFY2(tq::sim::SimEvent::parseScript(script, &events, &problem), qPrintable(script + ": " + problem));
        QVERIFY2(!events.isEmpty(), qPrintable(script));
    }
    QVERIFY(lines > 0);
    for (int kind = tq::sim::SimEvent::eMotion; kind <= tq::sim::SimEvent::eIllumination; ++kind) {
        // The kind in a code span of its own or at the start of one.
        const QString name = tq::sim::SimEvent::kindName(tq::sim::SimEvent::EKind(kind));
        const QRegularExpression span(QLatin1Char('`') + name + QStringLiteral("[`\\s]"));
        QVERIFY2(text.contains(span), qPrintable(name));
    }
}

void TestManuals::exampleNetworkLoads()
{
    QString example;
    for (const Section& section : outline(manualText(QStringLiteral("en")))) {
        for (const QString& code : section.code) {
            if (code.startsWith(QLatin1Char('[')))
                example = code;
        }
    }
    QVERIFY2(!example.isEmpty(), "the manual shows a simulation file");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("ring.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(example.toUtf8());
    file.close();

    QList<tq::sim::SimCamera> cameras;
    QString error;
    QVERIFY2(tq::sim::SimNetworkFile::read(file.fileName(), &cameras, &error), qPrintable(error));
    bool rings = false;
    bool alarms = false;
    for (const tq::sim::SimCamera& camera : cameras) {
        // Taken into use without a question for the login.
        QCOMPARE(camera.user, tq::sim::SimNetwork::factoryUser());
        QCOMPARE(camera.password, tq::sim::SimNetwork::factoryPassword());
        for (const tq::sim::SimEvent& event : camera.events) {
            if (event.every > 0 && event.kind == tq::sim::SimEvent::eRing)
                rings = true;
            if (event.every > 0 && event.kind != tq::sim::SimEvent::eRing)
                alarms = true;
        }
    }
    QVERIFY2(rings, "a door station rings again and again");
    QVERIFY2(alarms, "a camera raises alarms again and again");
}

void TestManuals::rightsTableFollowsTheActionTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("catalog");
    QTest::newRow("README") << "README.md" << QString();
    QTest::newRow("manual, English") << "resources/manual/manual_en.md" << QString();
    QTest::newRow("manual, German") << "resources/manual/manual_de.md" << ":/Translations/orvane_de.qm";
    QTest::newRow("manual, French") << "resources/manual/manual_fr.md" << ":/Translations/orvane_fr.qm";
}

namespace {

// The table of who may do what: for each user (0 Guest .. 3 Administrator)
// in the order of its rows, the entries of the user's row.
QList<QPair<int, QStringList>> rightsTable(const QString& markdown, const QStringList& users)
{
    QList<QPair<int, QStringList>> rows;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() != 4 || !users.contains(cells.at(1).trimmed()))
            continue;
        QStringList entries;
        for (const QString& entry : cells.at(2).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            entries.append(entry.trimmed());
        rows.append(qMakePair(int(users.indexOf(cells.at(1).trimmed())), entries));
    }
    return rows;
}

// The actions by the text that their menu entries and buttons show.
QMultiHash<QString, EApplAction> actionsByText(bool translated)
{
    QMultiHash<QString, EApplAction> actions;
    for (const EApplAction number : tq::applActionNumbers()) {
        QString text = translated ? tq::applActionText(number) : QString::fromUtf8(tq::applAction(number)->text);
        text.remove(QLatin1Char('&'));
        actions.insert(text, number);
    }
    return actions;
}

QString userName(int user)
{
    static const char* const names[] = { "Guest", "User", "Owner", "Administrator" };
    return QString::fromLatin1(names[user]);
}

} // namespace

// The table of who may do what, in the README and in the manual of each
// language: one row per user, in order, that names actions only, each by
// the text its menu entry or button shows in the document's language; every
// action of that text has the row's user as its least user, and a bar that
// a named action opens holds no action for a user before the row. Every
// document names the actions that the English manual names.
void TestManuals::rightsTableFollowsTheActionTable()
{
    QFETCH(QString, path);
    QFETCH(QString, catalog);
    QTranslator translator;
    if (!catalog.isEmpty()) {
        QVERIFY(translator.load(catalog));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QStringList users;
    for (int user = 0; user <= int(tq::eAdministrator); ++user)
        users.append(QCoreApplication::translate("QObject", qPrintable(userName(user))));
    const QString text = sourceText(path);
    QVERIFY(!text.isEmpty());
    const QList<QPair<int, QStringList>> rows = rightsTable(text, users);
    const QMultiHash<QString, EApplAction> actions = actionsByText(!catalog.isEmpty());

    QList<int> order;
    QMap<int, QSet<EApplAction>> named;
    for (const auto& row : rows) {
        const int user = row.first;
        order.append(user);
        QVERIFY2(!row.second.isEmpty(), qPrintable(users.at(user)));
        for (const QString& entry : row.second) {
            QVERIFY2(actions.contains(entry), qPrintable(QStringLiteral("\"%1\" is no action's text").arg(entry)));
            for (const EApplAction number : actions.values(entry)) {
                const int least = int(tq::applAction(number)->leastUser);
                QVERIFY2(least == user, qPrintable(QStringLiteral("%1 (action %2) is the %3's, not the %4's")
                                                       .arg(entry)
                                                       .arg(number)
                                                       .arg(userName(least), userName(user))));
                named[user].insert(number);
            }
        }
    }
    QCOMPARE(order, (QList<int>{ 0, 1, 2, 3 }));

    // What a named action opens: its tool-bar context's bar. The entry
    // stands for what its bar holds for the entry's own user; a button there
    // that only a later user may use is named in that user's row, or the
    // reader of that row would not know it is his.
    for (int context = 1; context < tq::kToolBarContexts; ++context) {
        const EApplAction opener = tq::sToolBarContextActions[context];
        for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
            if (!it.value().contains(opener))
                continue;
            for (const EApplAction action : tq::sEasyToolBars[context].actions) {
                const tq::SApplAction* row = tq::applAction(action);
                if (!row || action == tq::kApplActionSeparator || action == tq::kApplActionSpace)
                    continue;
                const int least = int(row->leastUser);
                QVERIFY2(least >= it.key(), qPrintable(QStringLiteral("action %1 on the bar of action %2 is the %3's")
                                                           .arg(action)
                                                           .arg(opener)
                                                           .arg(userName(least))));
                QVERIFY2(least == it.key() || named.value(least).contains(action),
                         qPrintable(QStringLiteral("\"%1\" (action %2 on the bar of action %3) is missing in the "
                                                   "%4's row")
                                        .arg(tq::applActionToolTip(action))
                                        .arg(action)
                                        .arg(opener)
                                        .arg(userName(least))));
            }
        }
    }

    // The same actions as the English manual names.
    QMap<int, QSet<EApplAction>> english;
    const QMultiHash<QString, EApplAction> englishActions = actionsByText(false);
    const QStringList englishUsers{ userName(0), userName(1), userName(2), userName(3) };
    for (const auto& row : rightsTable(manualText(QStringLiteral("en")), englishUsers)) {
        for (const QString& entry : row.second) {
            for (const EApplAction number : englishActions.values(entry))
                english[row.first].insert(number);
        }
    }
    QCOMPARE(named, english);
}

ORVANE_TEST_MAIN(TestManuals)
#include "tst_manuals.moc"
