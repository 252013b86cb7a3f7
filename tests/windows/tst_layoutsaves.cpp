/*
 * Puts an obstacle in the way of the layouts file, lets a changed window try to save, and checks
 * the teller's record, the boxes, the window's state and the bytes on disk. A Blocker stands for
 * the obstacle and can be taken away in mid-test, so that the same window then saves on the same
 * road. The order matters: a first save, if a row wants one, comes before the blocker, and the
 * answers to modal boxes are queued before the call that opens them. init and cleanup reset the
 * failed saves, which are shared by the whole process, around each row.
 */
#include "support/DiskFull.h"
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "core/OrvaneUsers.h"
#include "devicestore/NodeView.h"
#include "layoutengine/LayoutEditor.h"
#include "support/LayoutsReadOnlyFolder.h"
#include "support/ModalAnswerer.h"
#include "support/WindowsUser.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>

#include <memory>

// Saves of a layout window into a layouts file that cannot be written: the
// file is told of once (tq::FailedSaves, whose teller the application's box
// is), the window says why it is unsaved and stays due, and it closes
// unsaved only when the user chooses so.

namespace {

// A file that cannot be opened and an empty one both give an empty array, so the tests ask
// QFileInfo or QFile when it matters whether the file exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists the direct children of the root in file order, so it shows both a doubled entry and a
// wrong order.
QStringList entryNames(const QString& path)
{
    QDomDocument document;
    document.setContent(readAll(path));
    QStringList names;
    for (QDomElement entry = document.documentElement().firstChildElement("layouts"); !entry.isNull();
         entry = entry.nextSiblingElement("layouts"))
        names.append(entry.attribute("name"));
    return names;
}

QString dataFolder()
{
    return QFileInfo(TqLayoutsFile::path()).absolutePath();
}

// What the teller was told, one entry a telling.
struct Told
{
    // Both lists grow in the same call of the teller, so causes.at(i) is the reason given for
    // paths.at(i).
    QStringList paths;
    QStringList causes;
};

// What stands in the way of a save, and takes itself away when the user
// has made room.
class Blocker
{
public:
    virtual ~Blocker() = default;
    // An empty text means that the obstacle stands. Any other text becomes the failure message of
    // the row, since without the obstacle the save would succeed and the later checks would
    // mislead.
    virtual QString whyNot() const { return QString(); }
    virtual void takeAway() = 0;
};

class ReadOnly : public Blocker
{
public:
    // Takes the folder as init has left it, so the folder already exists when it is made
    // read-only.
    ReadOnly()
        : m_folder(dataFolder())
    {
    }
    QString whyNot() const override { return m_folder.whyNot(); }
    void takeAway() override { m_folder.makeWritable(); }

private:
    orvanetest::LayoutsReadOnlyFolder m_folder;
};

// A folder where the file belongs, which no save can replace.
class FolderInPlace : public Blocker
{
public:
    FolderInPlace()
    {
        // The file has to go first, because mkpath cannot make a folder where a file has the same
        // name. A saved version is lost by this, so this blocker suits rows without one.
        tq::FileUtils::erase(TqLayoutsFile::path());
        QDir().mkpath(TqLayoutsFile::path());
    }
    // Neither call in the constructor has its result checked; the state of the path is asked here
    // instead.
    QString whyNot() const override
    {
        return QFileInfo(TqLayoutsFile::path()).isDir() ? QString() : QStringLiteral("no folder in place");
    }
    // The obstacle is a folder, which a plain file removal would leave standing.
    void takeAway() override { QDir(TqLayoutsFile::path()).removeRecursively(); }
};

// A disk with no room left for the file.
class FullDisk : public Blocker
{
public:
    // whyNot is not overridden, so the base's empty text lets the row go on in any case.
    void takeAway() override { m_full.freeRoom(); }

private:
    orvanetest::DiskFull m_full;
};

std::unique_ptr<Blocker> makeBlocker(const QString& kind)
{
    if (kind == "full disk")
        return std::unique_ptr<Blocker>(new FullDisk);
    if (kind == "folder in place")
        return std::unique_ptr<Blocker>(new FolderInPlace);
    // Any kind other than the two above ends here, a misspelt one included, so a new blocker needs
    // its own branch.
    return std::unique_ptr<Blocker>(new ReadOnly);
}

} // namespace

class TestLayoutSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedSaveIsToldOnceAndMadeLater_data();
    void failedSaveIsToldOnceAndMadeLater();
    void closingAfterAFailedSaveIsTheUsersChoice_data();
    void closingAfterAFailedSaveIsTheUsersChoice();

private:
    // A shown window with a changed layout, logged on as the Guest, the
    // lowest user who may use File > Save.
    TqLayoutWindow* newChangedWindow();
    void triggerSave(TqLayoutWindow* window);

    OrvaneUsers m_users;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    Told m_told;
    // A window that closes may delete itself; its QPointer then turns null, and cleanup has
    // nothing left to delete for it.
    QList<QPointer<TqLayoutWindow>> m_windows;
};

void TestLayoutSaves::initTestCase()
{
    orvanetest::logOnForWindows(m_users, tq::eGuest);
    // Rows close the last visible window. Qt would by default answer that by quitting the
    // application in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_nodes.reset(new tq::NodeView("Nodes"));
    m_used.reset(new tq::NodeView("UsedNodes"));
}

void TestLayoutSaves::init()
{
    tq::MenuHandler::sUserLevel = 2;
    tq::FileUtils::erase(TqLayoutsFile::path());
    QVERIFY(QDir().mkpath(dataFolder()));
    tq::FailedSaves::reset();
    m_told = Told();
    // Set after the reset, so whatever the reset clears, this row's teller stands. It captures
    // this object and writes into m_told, which has just been emptied.
    tq::FailedSaves::setTeller([this](const QString& path, const QString& cause) {
        m_told.paths.append(path);
        m_told.causes.append(cause);
    });
}

void TestLayoutSaves::cleanup()
{
    // Runs after a failed row too. The windows go before the reset, so anything they still record
    // while being deleted is forgotten with the rest.
    for (const QPointer<TqLayoutWindow>& window : qAsConst(m_windows))
        delete window.data();
    m_windows.clear();
    tq::FailedSaves::reset();
}

TqLayoutWindow* TestLayoutSaves::newChangedWindow()
{
    auto* window = new TqLayoutWindow(m_nodes, m_used);
    m_windows.append(window);
    window->rebuildMenus();
    window->show();
    window->layoutEditor()->newLayout("Hall");
    return window;
}

void TestLayoutSaves::triggerSave(TqLayoutWindow* window)
{
    QAction* save = window->getAction(tq::kActionSave);
    // A failed check here returns from this helper alone; the calling test goes on to its own next
    // check, with the row already marked as failed.
    QVERIFY(save);
    QVERIFY(save->isEnabled());
    save->trigger();
}

void TestLayoutSaves::failedSaveIsToldOnceAndMadeLater_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("savedBefore"); // a version of the window is on disk

    // Two roads with five obstacles each give ten rows; the road is also the text by which the
    // test chooses its branch.
    for (const char* road : { "File > Save", "close question" }) {
        QTest::addRow("%s, read-only folder, nothing saved yet", road) << road << "read-only folder" << false;
        QTest::addRow("%s, read-only folder over the saved file", road) << road << "read-only folder" << true;
        // Has no counterpart over a saved file, because FolderInPlace erases that file and leaves
        // no bytes to compare.
        QTest::addRow("%s, a folder in the file's place", road) << road << "folder in place" << false;
        QTest::addRow("%s, full disk, nothing saved yet", road) << road << "full disk" << false;
        QTest::addRow("%s, full disk over the saved file", road) << road << "full disk" << true;
    }
}

void TestLayoutSaves::failedSaveIsToldOnceAndMadeLater()
{
    QFETCH(QString, road);
    QFETCH(QString, blocker);
    QFETCH(bool, savedBefore);

    TqLayoutWindow* window = newChangedWindow();
    const QString name = window->windowName();
    QByteArray onDisk;
    if (savedBefore) {
        triggerSave(window);
        QVERIFY(!window->isDirty());
        onDisk = readAll(TqLayoutsFile::path());
        // The save has just made the window clean, so a second layout is needed to make it dirty
        // again. onDisk holds the version with Hall alone.
        window->layoutEditor()->newLayout("Yard");
    }
    QVERIFY(window->isDirty());

    // Made after the first save, which it would otherwise stop. The pointer is local, so the
    // obstacle goes when the test returns, before cleanup deletes the windows.
    const std::unique_ptr<Blocker> block = makeBlocker(blocker);
    if (!block->whyNot().isEmpty())
        QFAIL(qPrintable(block->whyNot()));

    orvanetest::ModalAnswerer answerer;
    if (road == "File > Save") {
        // The user tries twice; the window shows no box of its own.
        triggerSave(window);
        triggerSave(window);
    } else {
        // Two answers for two boxes: Save to the question about the changes, then Escape to the
        // box that reports the failed save. The second keeps the window, so close() returns false.
        answerer.pressButton(QMessageBox::Save);
        answerer.pressKey(Qt::Key_Escape);
        QVERIFY(!window->close());
        QVERIFY(answerer.waitDone());
        QCOMPARE(answerer.answered().size(), 2);
        QVERIFY(answerer.answered().at(0).contains("The layout has been modified."));
    }
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));

    // Told once, with the write's own reason.
    QCOMPARE(m_told.paths, QStringList{ QDir::cleanPath(TqLayoutsFile::path()) });
    const QString cause = m_told.causes.first();
    QVERIFY(!cause.isEmpty());
    QVERIFY(tq::FailedSaves::isDue(TqLayoutsFile::path()));
    if (road == "close question") {
        const QString question = answerer.answered().at(1);
        // The three texts go into one arg() call, which replaces all places in a single pass; a
        // percent sign in a name or path is then not taken for a place.
        QVERIFY2(question.contains(QStringLiteral("The layout of the window \"%1\" could not be saved into %2: %3")
                                       .arg(name, QDir::toNativeSeparators(TqLayoutsFile::path()), cause)),
                 qPrintable(question));
    }

    // The window stays, unsaved, and says why until a save succeeds.
    QVERIFY(window->isVisible());
    QVERIFY(TqMainWindow::sMainWindows.contains(window));
    QVERIFY(window->isDirty());
    QVERIFY(window->actionEnabled(tq::kActionSave));
    const QString status = window->statusBar()->currentMessage();
    QVERIFY2(status.contains(name) && status.contains(cause), qPrintable(status));
    // Over a saved file the old bytes must be intact. Without one, isFile() is asked rather than
    // exists(), because the blocker may be a folder of that very name.
    if (savedBefore)
        QCOMPARE(readAll(TqLayoutsFile::path()), onDisk);
    else
        QVERIFY(!QFileInfo(TqLayoutsFile::path()).isFile());

    // Room made: the save that stayed due is made on the same road.
    block->takeAway();
    // Taken before closing, since the plain pointer must not be used once the window has deleted
    // itself.
    QPointer<TqLayoutWindow> alive = window;
    if (road == "File > Save") {
        triggerSave(window);
        QVERIFY(!window->isDirty());
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    } else {
        answerer.pressButton(QMessageBox::Save);
        QVERIFY(window->close());
        QVERIFY(answerer.waitDone());
        // The answerer keeps counting: two boxes from the failed close and one from this close,
        // which succeeds without a further question.
        QCOMPARE(answerer.answered().size(), 3);
        QTRY_VERIFY(alive.isNull());
    }
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));
    // A single entry also where a version was saved before, so the later save replaced it.
    QCOMPARE(entryNames(TqLayoutsFile::path()), QStringList{ name });
    QVERIFY(!tq::FailedSaves::isDue(TqLayoutsFile::path()));
    // Still the one telling from the failure; the save that succeeded added none.
    QCOMPARE(m_told.paths.size(), 1);
}

void TestLayoutSaves::closingAfterAFailedSaveIsTheUsersChoice_data()
{
    QTest::addColumn<int>("answer"); // a button, or the Return key
    QTest::addColumn<bool>("closed");

    // Return presses the default button of the box, so this row makes sure that the default does
    // not throw the changes away.
    QTest::newRow("Return keeps the window") << orvanetest::ModalAnswerer::kReturnKey << false;
    QTest::newRow("Escape keeps the window") << int(Qt::Key_Escape) << false;
    QTest::newRow("No keeps the window") << int(QMessageBox::No) << false;
    QTest::newRow("Yes closes it unsaved") << int(QMessageBox::Yes) << true;
}

void TestLayoutSaves::closingAfterAFailedSaveIsTheUsersChoice()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);

    QPointer<TqLayoutWindow> window = newChangedWindow();
    orvanetest::LayoutsReadOnlyFolder readOnly(dataFolder());
    if (!readOnly.whyNot().isEmpty())
        QFAIL(qPrintable(readOnly.whyNot()));

    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Save);
    // Escape is a key and goes through pressKey; answerWith takes the buttons and the value that
    // stands for Return.
    if (answer == int(Qt::Key_Escape))
        answerer.pressKey(Qt::Key_Escape);
    else
        answerer.answerWith(answer);
    QCOMPARE(window->close(), closed);
    QVERIFY(answerer.waitDone());
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));
    QCOMPARE(answerer.answered().size(), 2);
    QVERIFY2(answerer.answered().at(1).contains("Close the window without saving?"),
             qPrintable(answerer.answered().at(1)));
    QCOMPARE(m_told.paths.size(), 1);
    // Holds for both outcomes: neither staying open nor closing unsaved may leave a file behind.
    QVERIFY(!QFile::exists(TqLayoutsFile::path()));
    if (closed) {
        QVERIFY(!TqMainWindow::sMainWindows.contains(window.data()));
        QTRY_VERIFY(window.isNull());
        // The changes were given up with the window: nothing of the file
        // is due, and the end does not name it.
        QVERIFY(!tq::FailedSaves::isDue(TqLayoutsFile::path()));
    } else {
        QVERIFY(window->isVisible());
        QVERIFY(window->isDirty());
        QVERIFY(TqMainWindow::sMainWindows.contains(window.data()));
    }
}

ORVANE_TEST_MAIN(TestLayoutSaves)
#include "tst_layoutsaves.moc"
