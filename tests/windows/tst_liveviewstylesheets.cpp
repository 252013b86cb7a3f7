#include "support/TestEnvironment.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/MenuHandler.h"
#include "support/FakeLiveViewContext.h"
#include "support/LogCapture.h"
#include "windows/LiveViewStyleSheets.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

// The style-sheet family driven alone, over a fake of the window. Through
// the real window it is tested in tst_orvanewindow.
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

    std::unique_ptr<QTemporaryDir> m_applicationDir;
    std::unique_ptr<orvanetest::FakeLiveViewContext> m_context;
    std::unique_ptr<LiveViewStyleSheets> m_styleSheets;
};

void TestLiveViewStyleSheets::init()
{
    m_styleSheets.reset();
    m_context.reset(new orvanetest::FakeLiveViewContext);
    m_styleSheets.reset(new LiveViewStyleSheets(*m_context, *m_context));
    m_applicationDir.reset(new QTemporaryDir);
    QVERIFY(m_applicationDir->isValid());
    qputenv("ORVANE_APPLICATION_DIR", m_applicationDir->path().toLocal8Bit());

    tq::MenuHandler::sStyleSheetName.clear();
    tq::MenuHandler::sStyleSheetString.clear();
    tq::MenuHandler::sStyleSheets.clear();
}

void TestLiveViewStyleSheets::writeSheets(const QStringList& names)
{
    QVERIFY(QDir().mkpath(LiveViewStyleSheets::folder()));
    for (const QString& name : names) {
        QFile file(sheetPath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("/* " + name.toUtf8() + " */\n") > 0);
    }
}

QString TestLiveViewStyleSheets::sheetPath(const QString& name) const
{
    return LiveViewStyleSheets::folder() + QLatin1Char('/') + name + QStringLiteral(".css");
}

QStringList TestLiveViewStyleSheets::checkedEntries() const
{
    QStringList checked;
    for (QAction* entry : m_context->getSubMenu(tq::kSubMenuStyleSheets)->actions()) {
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

    const QStringList two{ "Orvane", "Dark" };
    QTest::newRow("named") << true << two << "Orvane" << "Orvane";
    QTest::newRow("other case takes the first") << true << two << "dark" << "Dark";
    QTest::newRow("unknown takes the first") << true << two << "Gone" << "Dark";
    QTest::newRow("a path is only a name") << true << two << "../Orvane" << "Dark";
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
    QCOMPARE(m_context->calls(), expected);
    QCOMPARE(tq::MenuHandler::sStyleSheetName, loaded);
    QVERIFY(QDir(LiveViewStyleSheets::folder()).isAbsolute());
}

void TestLiveViewStyleSheets::fillMenu()
{
    writeSheets({ "Orvane", "Dark", "Bright" });
    QMenu* menu = m_context->addSubMenu(tq::kSubMenuStyleSheets);
    m_styleSheets->apply("Dark");
    m_styleSheets->fillMenu();

    QCOMPARE(tq::MenuHandler::menuTexts(menu), QStringList({ "Bright", "Dark", "Orvane" }));
    for (QAction* entry : menu->actions()) {
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->data().toString(), entry->text());
        // The entries belong to the window.
        QCOMPARE(entry->parent(), m_context->windowWidget());
    }
    QCOMPARE(checkedEntries(), QStringList{ "Dark" });
}

void TestLiveViewStyleSheets::fillMenuWithoutSubMenu()
{
    writeSheets({ "Orvane" });
    m_styleSheets->apply("Orvane");
    m_styleSheets->fillMenu();
    QVERIFY(m_context->windowWidget()->findChildren<QAction*>().isEmpty());
}

void TestLiveViewStyleSheets::choose_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("checked");

    QTest::newRow("other entry") << "Dark" << true << "Dark";
    QTest::newRow("entry in use again") << "Orvane" << true << "Orvane";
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
    m_context->addSubMenu(tq::kSubMenuStyleSheets);
    m_context->addSlot("setWindowSize()");
    m_styleSheets->apply("Orvane");
    m_styleSheets->fillMenu();
    m_context->clearCalls();

    // A user's click: Qt toggles the check mark before the slot runs.
    QAction* entry = new QAction(QStringLiteral("&Any text"), m_context->windowWidget());
    entry->setData(data);
    entry->setCheckable(true);
    m_context->getSubMenu(tq::kSubMenuStyleSheets)->addAction(entry);
    entry->setChecked(true);

    orvanetest::LogCapture log(2);
    m_styleSheets->choose(entry);
    const QStringList loaded{ "setStyleSheetFile(" + sheetPath(data) + ")", "setWindowSize()" };
    QCOMPARE(m_context->calls(), loads ? loaded : QStringList());
    QCOMPARE(tq::MenuHandler::sStyleSheetName, checked);
    // One entry per name in the folder, plus the added one when it names a
    // sheet: every entry of the name in use is checked, no other.
    QStringList expected{ checked };
    if (loads)
        expected.append(checked);
    QCOMPARE(checkedEntries(), expected);
    QCOMPARE(log.contains("OrvaneWindow::setStyleSheet - no style sheet " + data), !loads);

    // No entry at all changes nothing.
    m_context->clearCalls();
    m_styleSheets->choose(nullptr);
    QVERIFY(m_context->calls().isEmpty());
}

ORVANE_TEST_MAIN(TestLiveViewStyleSheets)
#include "tst_liveviewstylesheets.moc"
