/*
 * Checks how LiveViewStyleSheets finds style sheets in a folder on disk, loads one and offers them
 * in a menu. init() points the application folder at a new temporary directory and clears the
 * static style-sheet values of tq::MenuHandler. writeSheets() then fills the folder, and the tests
 * call apply(), fillMenu() or choose(). Results are read from the call journal of the fake roles,
 * from the static sheet name and from the check marks in the sub menu. apply() is called before
 * fillMenu(), so that a name is in use when the entries are made.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewShell.h"
#include "support/LogCapture.h"
#include "windows/LiveViewStyleSheets.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace {

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The style-sheet family driven alone, over fakes of the two roles it
// takes. Through the real window it is tested in tst_orvanewindow.
class TestLiveViewStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void apply_data();
    void apply();
    void fillMenu();
    void fillMenuWithoutSubMenu();
    void choose_data();
    void choose();

private:
    void writeSheets(const QStringList& names);
    QString sheetPath(const QString& name) const;
    QStringList checkedEntries() const;

    // Removes its directory and the sheets in it when the next init() replaces it or the test
    // object goes.
    std::unique_ptr<QTemporaryDir> m_applicationDir;
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewStyleSheets> m_styleSheets;
};

void TestLiveViewStyleSheets::init()
{
    // There is no cleanup(), so the objects of the previous test are torn down here. The style
    // sheets go first, because they were built on the roles that the next line deletes.
    m_styleSheets.reset();
    m_roles.reset(new Roles);
    m_styleSheets.reset(new LiveViewStyleSheets(m_roles->shell, m_roles->actions));
    m_applicationDir.reset(new QTemporaryDir);
    QVERIFY(m_applicationDir->isValid());
    // The variable stays set after a test, but each init() overwrites it with its own directory,
    // so sheets of an earlier row are not found again.
    qputenv("ORVANE_APPLICATION_DIR", m_applicationDir->path().toLocal8Bit());

    // Static values outlive the fixture. A name left by an earlier row could otherwise pass for
    // the result of this one.
    tq::MenuHandler::sStyleSheetName.clear();
    tq::MenuHandler::sStyleSheetString.clear();
    tq::MenuHandler::sStyleSheets.clear();
}

// Creates the folder even for an empty list, which the "empty folder" row relies on. A failed
// QVERIFY in here returns from this helper only, not from the calling test.
void TestLiveViewStyleSheets::writeSheets(const QStringList& names)
{
    QVERIFY(QDir().mkpath(LiveViewStyleSheets::folder()));
    for (const QString& name : names) {
        // Closed at the end of each pass, so the content is on disk before the tested code looks
        // for it.
        QFile file(sheetPath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("/* " + name.toUtf8() + " */\n") > 0);
    }
}

// Joins the parts without checking the name: "../Orvane" would give a path outside the folder.
QString TestLiveViewStyleSheets::sheetPath(const QString& name) const
{
    return LiveViewStyleSheets::folder() + QLatin1Char('/') + name + QStringLiteral(".css");
}

// Collects the data of the entries and not their text, because choose() adds an entry whose text
// is not a sheet name. The sub menu must have been added before.
QStringList TestLiveViewStyleSheets::checkedEntries() const
{
    QStringList checked;
    for (QAction* entry : m_roles->actions.getSubMenu(tq::kSubMenuStyleSheets)->actions()) {
        if (entry->isChecked())
            checked.append(entry->data().toString());
    }
    return checked;
}

void TestLiveViewStyleSheets::apply_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loaded");

    // "Orvane" is written first, yet the rows below expect "Dark" as the first sheet: the order
    // goes by name, not by creation.
    const QStringList two{ "Orvane", "Dark" };
    QTest::newRow("named") << true << two << "Orvane" << "Orvane";
    QTest::newRow("other case takes the first") << true << two << "dark" << "Dark";
    QTest::newRow("unknown takes the first") << true << two << "Gone" << "Dark";
    // The path is not cut down to "Orvane". It matches no sheet name and is treated like any
    // unknown one.
    QTest::newRow("a path is only a name") << true << two << "../Orvane" << "Dark";
    // Without a sheet there is nothing to fall back to: the handler is not called and the name
    // stays empty.
    QTest::newRow("empty folder") << true << QStringList() << "Orvane" << QString();
    QTest::newRow("no folder") << false << QStringList() << "Orvane" << QString();
}

void TestLiveViewStyleSheets::apply()
{
    QFETCH(bool, folder);
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, loaded);

    if (folder)
        writeSheets(files);
    m_styleSheets->apply(name);
    // The handler is given the file by its absolute path in the folder.
    const QStringList expected =
        loaded.isEmpty() ? QStringList() : QStringList{ "setStyleSheetFile(" + sheetPath(loaded) + ")" };
    QCOMPARE(m_roles->journal.calls(), expected);
    QCOMPARE(tq::MenuHandler::sStyleSheetName, loaded);
    QVERIFY(QDir(LiveViewStyleSheets::folder()).isAbsolute());
}

void TestLiveViewStyleSheets::fillMenu()
{
    // Written out of order on purpose, since the menu is expected to list them sorted.
    writeSheets({ "Orvane", "Dark", "Bright" });
    QMenu* menu = m_roles->actions.addSubMenu(tq::kSubMenuStyleSheets);
    m_styleSheets->apply("Dark");
    m_styleSheets->fillMenu();

    QCOMPARE(tq::MenuHandler::menuTexts(menu), QStringList({ "Bright", "Dark", "Orvane" }));
    for (QAction* entry : menu->actions()) {
        QVERIFY(entry->isCheckable());
        // The data is what choose() goes by when the entry is picked.
        QCOMPARE(entry->data().toString(), entry->text());
        // The entries belong to the window.
        QCOMPARE(entry->parent(), m_roles->shell.windowWidget());
    }
    QCOMPARE(checkedEntries(), QStringList{ "Dark" });
}

void TestLiveViewStyleSheets::fillMenuWithoutSubMenu()
{
    writeSheets({ "Orvane" });
    m_styleSheets->apply("Orvane");
    m_styleSheets->fillMenu();
    // fillMenu() makes the window the parent of its entries, so a search of the window's children
    // would find one made without a menu.
    QVERIFY(m_roles->shell.windowWidget()->findChildren<QAction*>().isEmpty());
}

void TestLiveViewStyleSheets::choose_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("checked");

    QTest::newRow("other entry") << "Dark" << true << "Dark";
    // The sheet in use is loaded again, not skipped.
    QTest::newRow("entry in use again") << "Orvane" << true << "Orvane";
    // Unlike apply(), a choice that names no sheet does not fall back to the first one; the sheet
    // in use stays.
    QTest::newRow("name not in the folder") << "Gone" << false << "Orvane";
    QTest::newRow("path") << "../Orvane" << false << "Orvane";
    QTest::newRow("no data") << QString() << false << "Orvane";
}

void TestLiveViewStyleSheets::choose()
{
    QFETCH(QString, data);
    QFETCH(bool, loads);
    QFETCH(QString, checked);

    writeSheets({ "Orvane", "Dark" });
    m_roles->actions.addSubMenu(tq::kSubMenuStyleSheets);
    // The signal goes into the same journal as the handler call, so the comparison below also
    // checks the order: first the sheet, then the window size.
    QObject::connect(m_styleSheets.get(), &LiveViewStyleSheets::windowSizeWanted,
                     [this] { m_roles->journal.record("setWindowSize", {}); });
    m_styleSheets->apply("Orvane");
    m_styleSheets->fillMenu();
    // Drops the call made by apply(), so only what choose() does is compared.
    m_roles->journal.clear();

    // A user's click: Qt toggles the check mark before the slot runs.
    QAction* entry = new QAction(QStringLiteral("&Any text"), m_roles->shell.windowWidget());
    entry->setData(data);
    entry->setCheckable(true);
    // Placed in the same sub menu, so checkedEntries() sees it next to the entries made from the
    // folder.
    m_roles->actions.getSubMenu(tq::kSubMenuStyleSheets)->addAction(entry);
    entry->setChecked(true);

    orvanetest::LogCapture log(2);
    m_styleSheets->choose(entry);
    const QStringList loaded{ "setStyleSheetFile(" + sheetPath(data) + ")", "setWindowSize()" };
    QCOMPARE(m_roles->journal.calls(), loads ? loaded : QStringList());
    QCOMPARE(tq::MenuHandler::sStyleSheetName, checked);
    // One entry per name in the folder, plus the added one when it names a
    // sheet: every entry of the name in use is checked, no other.
    QStringList expected{ checked };
    // For "Dark" the folder's entry and the added one are both checked, giving Dark twice. For
    // "Gone" only Orvane remains, so the check mark of the added entry must have been taken back.
    if (loads)
        expected.append(checked);
    QCOMPARE(checkedEntries(), expected);
    QCOMPARE(log.contains("OrvaneWindow::setStyleSheet - no style sheet " + data), !loads);

    // No entry at all changes nothing.
    m_roles->journal.clear();
    m_styleSheets->choose(nullptr);
    QVERIFY(m_roles->journal.calls().isEmpty());
}

ORVANE_TEST_MAIN(TestLiveViewStyleSheets)
#include "tst_liveviewstylesheets.moc"
