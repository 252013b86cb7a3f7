#include "core/OrvaneUsers.h"
#include "support/TestEnvironment.h"

#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettingsKeys.h"
#include "devicestore/NodeView.h"
#include "guitools/Language.h"
#include "support/LiveWindowFixture.h"
#include "support/TestClips.h"
#include "support/WindowsUser.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqClipWindow.h"
#include "windows/TqLayoutWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The entries of one menu (or of the menu bar) that share their letter, as
// "where: Alt+X: first, second".
QStringList sharedLetters(const QString& where, const QList<QAction*>& entries)
{
    QMap<int, QStringList> byKey;
    for (const QAction* entry : entries) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(entry->text());
        if (!key.isEmpty())
            byKey[key[0]].append(entry->text());
    }
    QStringList shared;
    for (auto it = byKey.constBegin(); it != byKey.constEnd(); ++it) {
        if (it.value().size() > 1)
            shared << QStringLiteral("%1: %2: %3")
                          .arg(where, QKeySequence(it.key()).toString(), it.value().join(QStringLiteral(", ")));
    }
    return shared;
}

// The menu and every menu reached from its entries (sub-menus, the menus
// of tool buttons that stand in it).
void walk(QMenu* menu, const QString& where, QSet<QMenu*>& seen, QStringList& shared)
{
    if (!menu || seen.contains(menu))
        return;
    seen.insert(menu);
    shared += sharedLetters(where, menu->actions());
    for (QAction* entry : menu->actions())
        walk(entry->menu(), where + QStringLiteral(" > ") + plain(entry->text()), seen, shared);
}

// Every menu of the window as built: its menu bar and what hangs from it,
// then the menus it holds elsewhere (tool-button and context menus).
QStringList sharedLettersOf(QMainWindow* window)
{
    QStringList shared = sharedLetters(QStringLiteral("menu bar"), window->menuBar()->actions());
    QSet<QMenu*> seen;
    for (QAction* entry : window->menuBar()->actions())
        walk(entry->menu(), plain(entry->text()), seen, shared);
    for (QMenu* menu : window->findChildren<QMenu*>())
        walk(menu, menu->objectName().isEmpty() ? plain(menu->title()) : menu->objectName(), seen, shared);
    return shared;
}

} // namespace

// Each entry of a menu has a letter of its own, in each language of the
// program: the letter (with Alt on the menu bar) reaches one entry, never
// two. The live-view window, a layout window and the clip player, each
// built with the catalog of the language loaded.
class TestMenuLetters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyEntryHasALetterOfItsOwn_data();
    void everyEntryHasALetterOfItsOwn();

private:
    OrvaneUsers m_users;
    orvanetest::LiveWindowFixture m_fixture;
    std::unique_ptr<QMainWindow> m_window;
};

void TestMenuLetters::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    orvanetest::logOnForWindows(m_users);
}

void TestMenuLetters::init()
{
    m_fixture.reset();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes,
                                                orvanetest::LiveWindowFixture::cameraIds(1, 4));
}

void TestMenuLetters::cleanup()
{
    m_window.reset();
    m_fixture.deleteWindow();
}

void TestMenuLetters::everyEntryHasALetterOfItsOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : { "en_GB", "de_DE", "fr_FR" }) {
        for (const char* window : { "live view", "layout window", "clip window" })
            QTest::addRow("%s, %s", window, language) << QString::fromLatin1(language) << QString::fromLatin1(window);
    }
}

void TestMenuLetters::everyEntryHasALetterOfItsOwn()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // The program's catalog, loaded as the program loads it, before the
    // window is built.
    tq::Language catalogs{ QLocale(language) };
    catalogs << QStringLiteral("Orvane");
    const bool english = language.startsWith(QLatin1String("en"));
    QCOMPARE(catalogs.loadedFiles().isEmpty(), english);

    QTemporaryDir folder;
    QMainWindow* built = nullptr;
    if (window == QLatin1String("live view")) {
        built = m_fixture.createWindow();
    } else if (window == QLatin1String("layout window")) {
        tq::MenuHandler::sUserLevel = 1;
        auto* layoutWindow = new TqLayoutWindow(m_fixture.nodesView(), m_fixture.usedView());
        layoutWindow->rebuildMenus();
        m_window.reset(layoutWindow);
        built = layoutWindow;
    } else {
        // The clip player builds its menus with the clip it plays.
        const QString clip = folder.filePath(QStringLiteral("clip.tvc"));
        QVERIFY(orvanetest::writeClip(clip, QStringLiteral("Garden"), QSize(320, 240),
                                      { 1767225600000, 1767225600100 }));
        auto* clipWindow = new tq::TqClipWindow(&m_users, nullptr, Qt::Window);
        m_window.reset(clipWindow);
        clipWindow->playClip(tq::eNodeTypeClipFile, clip);
        built = clipWindow;
    }
    QVERIFY(built);
    // The menus are in the language loaded.
    const QList<QAction*> bar = built->menuBar()->actions();
    QVERIFY(bar.size() >= 5);
    QCOMPARE(bar.first()->text(), tq::applMenuTitle(0));
    QCOMPARE(bar.first()->text() == QLatin1String("&File"), english);

    const QStringList shared = sharedLettersOf(built);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

ORVANE_TEST_MAIN(TestMenuLetters)
#include "tst_menuletters.moc"
