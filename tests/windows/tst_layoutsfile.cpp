/*
 * Writes layouts files through windows or by hand, then checks the XML, the restored windows, the
 * log and the boxes. Saves share one file at TqLayoutsFile::path(): a save reads it, drops the
 * first entry with the window's name and appends a new one, so entries of other windows must
 * survive. The tests on damaged and oversized files check that a refusal leaves the file, or the
 * document passed in, as it was. init clears the common path before each test, and a Windows
 * object deletes the windows when a test ends, also when a check fails early.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/VideoElement.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeView.h"
#include "support/LargeLayoutsFiles.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Makes the parent folder first, so a test can write to a path straight after init. False means
// that the folder, the open or the full write failed.
bool writeAll(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

// What the process has read through read calls so far (the kernel's count,
// which load does not stretch); -1 when it cannot be read.
qint64 bytesReadByThisProcess()
{
    // A Linux interface. Elsewhere the open fails, the result is -1, and the calling test stops at
    // its check for a count of at least 0.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Read in one call before the count is taken, so that reading it
    // adds alike to both counts compared.
    for (const QByteArray& line : io.readAll().split('\n')) {
        // The line reads like "rchar: 4096"; mid(6) cuts off the six characters of the label, and
        // trimmed() the blank before the number.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

QDomDocument parse(const QByteArray& data)
{
    QDomDocument document;
    document.setContent(data);
    return document;
}

// The elements are handles on reference-counted nodes, so an entry can be used after the document
// it came from is gone. Tests rely on that when they take the first entry of a temporary document.
QList<QDomElement> entries(const QDomDocument& document)
{
    QList<QDomElement> result;
    for (QDomElement entry = document.documentElement().firstChildElement("layouts"); !entry.isNull();
         entry = entry.nextSiblingElement("layouts"))
        result.append(entry);
    return result;
}

QStringList entryNames(const QDomDocument& document)
{
    QStringList names;
    for (const QDomElement& entry : entries(document))
        names.append(entry.attribute("name"));
    return names;
}

// Deletes the windows a test made unless they closed themselves.
class Windows
{
public:
    // Deleting a null pointer does nothing, so windows that are already gone need no special case.
    ~Windows()
    {
        for (const QPointer<TqLayoutWindow>& window : m_windows)
            delete window.data();
    }
    // Takes the window over and hands the same pointer back, so that it can be created and
    // registered in one expression.
    TqLayoutWindow* add(TqLayoutWindow* window)
    {
        m_windows.append(window);
        return window;
    }

private:
    QList<QPointer<TqLayoutWindow>> m_windows;
};

} // namespace

class TestLayoutsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pathIsInTheUserDataFolder();
    void roundTripRestoresWindowsAndLayouts();
    void savingAgainMovesTheEntryToTheEnd();
    void onlyTheFirstEntryOfANameIsReplaced();
    void viewModeSaveKeepsTheLayouts();
    void visibilityFollowsTheWindowState();
    void corruptFileIsLeftUnchanged();
    void failedWriteKeepsTheWindowDirty_data();
    void failedWriteKeepsTheWindowDirty();
    void openReadsTheFirstEntry();
    void openReportsMissingAndBrokenFiles();
    void nestingAndElementsAreBounded_data();
    void nestingAndElementsAreBounded();
    void largeFilesAreReadOrRefusedAtOnce_data();
    void largeFilesAreReadOrRefusedAtOnce();
    void deeplyNestedFileIsRefusedBySaveAndOpen();
    void geometryEdgeCases();
    void saveAsNamesTheWindowAndWritesTheCommonFile();

private:
    // Shared by all windows of all tests; they are made once and hold no state that a test resets.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

void TestLayoutsFile::initTestCase()
{
    tq::MenuHandler::sUserLevel = 2;
    m_nodes.reset(new tq::NodeView("Nodes"));
    m_used.reset(new tq::NodeView("UsedNodes"));
}

void TestLayoutsFile::init()
{
    QFile::remove(TqLayoutsFile::path());
    // A test can leave a folder at this path, which QFile::remove does not take away; erase deals
    // with that case.
    tq::FileUtils::erase(TqLayoutsFile::path());
}

void TestLayoutsFile::pathIsInTheUserDataFolder()
{
    QCOMPARE(TqMainWindow::layoutsFilePath(), tq::FileUtils::userDataDir() + "/Velmora/Orvane.tlc");
    // Keeps the tests off the real data of the user who runs them: the common file has to lie
    // under the temporary root.
    QVERIFY(TqMainWindow::layoutsFilePath().startsWith(orvanetest::TestEnvironment::current()->root()));
}

void TestLayoutsFile::roundTripRestoresWindowsAndLayouts()
{
    Windows windows;
    TqLayoutWindow* first = windows.add(new TqLayoutWindow(m_nodes, m_used));
    TqLayoutWindow* second = windows.add(new TqLayoutWindow(m_nodes, m_used));
    first->move(123, 77);
    first->resize(640, 400);
    second->move(300, 200);
    second->resize(500, 350);
    first->layoutEditor()->newLayout("Hall");
    tq::VideoElement* element = first->layoutEditor()->addNodeElement("cam-garden");
    QVERIFY(element);
    element->setSizeRect(QRect(10, 20, 320, 240));
    first->layoutEditor()->newLayout("Yard");
    // Yard was made last, so going back to Hall shows that the saved current layout is the one in
    // use, and not simply the newest.
    first->layoutEditor()->switchLayout("Hall");

    QVERIFY(first->save());
    // The second save has to read the file and keep the entry of the first window; writing just
    // its own would leave one name in the check below.
    QVERIFY(second->save());

    const QByteArray text = readAll(TqLayoutsFile::path());
    QVERIFY2(text.startsWith("<!DOCTYPE tqhub-layout>"), text.left(80).constData());
    QVERIFY(!text.contains("<?xml"));
    const QDomDocument document = parse(text);
    QCOMPARE(document.doctype().name(), QString("tqhub-layout"));
    QCOMPARE(document.documentElement().tagName(), QString("tqhub-layout"));
    // The entries stand in the order of the saves.
    QCOMPARE(entryNames(document), (QStringList{ first->windowName(), second->windowName() }));
    const QDomElement entry = entries(document).first();
    QCOMPARE(entry.attribute(tq::kVisibility), QString(tq::kNormal));
    // Checks the position as well as the presence: the window element comes first in the entry,
    // and pos comes first in the window element.
    QCOMPARE(entry.firstChildElement().tagName(), QString("window"));
    const QDomElement window = entry.firstChildElement("window");
    QCOMPARE(window.firstChildElement().tagName(), QString("pos"));
    QCOMPARE(window.firstChildElement("pos").attribute("x"), QString("123"));
    QCOMPARE(window.firstChildElement("pos").attribute("y"), QString("77"));
    QCOMPARE(window.firstChildElement("size").attribute("w"), QString("640"));
    QCOMPARE(window.firstChildElement("size").attribute("h"), QString("400"));

    // Read back: a window per entry, in view mode, where it was.
    TqLayoutWindow* restored = windows.add(new TqLayoutWindow(entry, m_nodes, m_used));
    QCOMPARE(restored->windowName(), first->windowName());
    QCOMPARE(restored->pos(), QPoint(123, 77));
    QCOMPARE(restored->size(), QSize(640, 400));
    QVERIFY(!restored->isEditMode());
    // In view mode there is no editor, so the layouts are read through layoutViewer() from here
    // on.
    QVERIFY(!restored->layoutEditor());
    QCOMPARE(restored->layoutViewer()->layoutNames(), (QStringList{ "Hall", "Yard" }));
    QCOMPARE(restored->layoutViewer()->layoutName(), QString("Hall"));
    QCOMPARE(restored->windowTitle(), first->windowName() + " - Hall");
    const QList<tq::LayoutElement*> elements = restored->layoutViewer()->elements();
    QCOMPARE(elements.size(), 1);
    QCOMPARE(elements.first()->sizeRect(), QRect(10, 20, 320, 240));
    // The list holds base pointers; the cast shows that the element came back as a video element,
    // which is what carries the node ID.
    auto* video = dynamic_cast<tq::VideoElement*>(elements.first());
    QVERIFY(video);
    QCOMPARE(video->getNodeID(), QString("cam-garden"));
}

// A save removes the window's old entry and appends the new one. Saving first, second and first
// again therefore leaves second, first.
void TestLayoutsFile::savingAgainMovesTheEntryToTheEnd()
{
    Windows windows;
    TqLayoutWindow* first = windows.add(new TqLayoutWindow(m_nodes, m_used));
    TqLayoutWindow* second = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QVERIFY(first->save());
    QVERIFY(second->save());
    QVERIFY(first->save());
    QCOMPARE(entryNames(parse(readAll(TqLayoutsFile::path()))),
             (QStringList{ second->windowName(), first->windowName() }));
}

void TestLayoutsFile::onlyTheFirstEntryOfANameIsReplaced()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    const QString name = window->windowName();
    // Four entries go in: one, Other, two and the unnamed one. The save drops the entry marked one
    // and appends its own, which leaves Other, two, unnamed and the new entry. The mark attribute
    // tells the two entries of the same name apart.
    QVERIFY(writeAll(TqLayoutsFile::path(),
                     QString("<!DOCTYPE tqhub-layout>\n<tqhub-layout>\n"
                             " <layouts name=\"%1\" mark=\"one\"/>\n"
                             " <layouts name=\"Other\"/>\n"
                             " <layouts name=\"%1\" mark=\"two\"/>\n"
                             " <layouts mark=\"unnamed\"/>\n"
                             "</tqhub-layout>\n")
                         .arg(name)
                         .toUtf8()));
    QVERIFY(window->save());
    const QList<QDomElement> saved = entries(parse(readAll(TqLayoutsFile::path())));
    QCOMPARE(saved.size(), 4);
    QCOMPARE(saved.at(0).attribute("name"), QString("Other"));
    QCOMPARE(saved.at(1).attribute("mark"), QString("two"));
    QCOMPARE(saved.at(2).attribute("mark"), QString("unnamed"));
    QCOMPARE(saved.at(3).attribute("name"), name);
    // The new entry is built afresh, so an attribute of the replaced one does not carry over.
    QVERIFY(!saved.at(3).hasAttribute("mark"));
}

void TestLayoutsFile::viewModeSaveKeepsTheLayouts()
{
    Windows windows;
    TqLayoutWindow* editing = windows.add(new TqLayoutWindow(m_nodes, m_used));
    editing->layoutEditor()->newLayout("Hall");
    editing->layoutEditor()->addNodeElement("cam-lobby");
    QVERIFY(editing->save());
    const QDomElement entry = entries(parse(readAll(TqLayoutsFile::path()))).first();

    TqLayoutWindow* viewing = windows.add(new TqLayoutWindow(entry, m_nodes, m_used));
    QVERIFY(!viewing->layoutEditor());
    // This window has no editor to take the layouts from, yet its save replaces the entry of the
    // same name. If it wrote the geometry alone, the layouts would be lost.
    QVERIFY(viewing->save());
    const QList<QDomElement> saved = entries(parse(readAll(TqLayoutsFile::path())));
    QCOMPARE(saved.size(), 1);
    TqLayoutWindow* again = windows.add(new TqLayoutWindow(saved.first(), m_nodes, m_used));
    QCOMPARE(again->layoutViewer()->layoutNames(), QStringList{ "Hall" });
    QCOMPARE(again->layoutViewer()->elements().size(), 1);
}

void TestLayoutsFile::visibilityFollowsTheWindowState()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    // The first case has two states set at once and expects full screen, so that state has to be
    // asked for before maximized.
    const QList<QPair<Qt::WindowStates, const char*>> cases = {
        { Qt::WindowFullScreen | Qt::WindowMaximized, tq::kFullScreen },
        { Qt::WindowMaximized, tq::kMaximized },
        { Qt::WindowMinimized, tq::kMinimized },
        { Qt::WindowNoState, tq::kNormal },
    };
    for (const auto& state : cases) {
        window->setWindowState(state.first);
        QVERIFY(window->save());
        // Each save replaces the entry of the one before, so the first entry is the one just
        // written.
        QCOMPARE(entries(parse(readAll(TqLayoutsFile::path()))).first().attribute(tq::kVisibility),
                 QString(state.second));
    }
}

void TestLayoutsFile::corruptFileIsLeftUnchanged()
{
    const QByteArray broken = "<!DOCTYPE tqhub-layout>\n<tqhub-layout>\n <layouts name=\"A\">\n</tqhub-layout>\n";
    QVERIFY(writeAll(TqLayoutsFile::path(), broken));
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->layoutEditor()->newLayout("Hall");
    QVERIFY(window->isDirty());

    orvanetest::LogCapture log(1);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    QVERIFY(!window->save());
    // A save that cannot read the file must not write it either, or it would wipe out entries that
    // could still be repaired by hand.
    QCOMPARE(readAll(TqLayoutsFile::path()), broken);
    QVERIFY(window->isDirty());
    QVERIFY(window->actionEnabled(tq::kActionSave));
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("TqMainWindow::save "), qPrintable(errors.first()));
    QVERIFY2(errors.first().contains(" line 4 column "), qPrintable(errors.first()));
    // The user is told, once for this damage however many windows save.
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.answered().first().contains(
                 QStringLiteral("The window \"%1\" cannot be saved: the layouts file %2 is damaged at line 4, column ")
                     .arg(window->windowName(), QDir::toNativeSeparators(TqLayoutsFile::path()))),
             qPrintable(answerer.answered().first()));
    // A second window and then the first one again: both saves fail, but no further answer is
    // queued, so another box would show up as unexpected.
    TqLayoutWindow* other = windows.add(new TqLayoutWindow(m_nodes, m_used));
    other->rebuildMenus();
    QVERIFY(!other->save());
    QVERIFY(!window->save());
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join('\n')));

    // Damaged otherwise: told again.
    QVERIFY(writeAll(TqLayoutsFile::path(), broken + "<"));
    answerer.pressButton(QMessageBox::Ok);
    QVERIFY(!window->save());
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 2);
}

// The blocker column is the path that gets the wrong kind of thing, and the test tells the two
// rows apart by it. The log texts are compared as the program writes them, odd spelling included.
void TestLayoutsFile::failedWriteKeepsTheWindowDirty_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("logText");
    // A folder where the file should be: it cannot even be read.
    QTest::newRow("target is a folder") << TqLayoutsFile::path() << "TqMainWindow::save cant' open ini file";
    // A file where the folder should be: the new file cannot be written.
    QTest::newRow("folder is a file") << QFileInfo(TqLayoutsFile::path()).absolutePath()
                                      << "TqMainWindow::save can't write ";
}

void TestLayoutsFile::failedWriteKeepsTheWindowDirty()
{
    QFETCH(QString, blocker);
    QFETCH(QString, logText);

    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->layoutEditor()->newLayout("Hall");
    QVERIFY(window->isDirty());

    // Clears the whole data folder, so that either a folder can be made in the file's place or a
    // file in the folder's place.
    tq::FileUtils::erase(QFileInfo(TqLayoutsFile::path()).absolutePath());
    if (blocker == TqLayoutsFile::path())
        QVERIFY(QDir().mkpath(blocker));
    else
        QVERIFY(writeAll(blocker, "not a folder"));

    orvanetest::LogCapture log(1);
    QVERIFY(!window->save());
    QVERIFY(window->isDirty());
    QVERIFY(window->actionEnabled(tq::kActionSave));
    QCOMPARE(log.messages(3).size(), 1);
    QVERIFY2(log.messages(3).first().startsWith(logText), qPrintable(log.messages(3).first()));
    // init erases the layouts path alone, so a file standing where its folder belongs has to go
    // here. Otherwise later tests could not make the folder.
    tq::FileUtils::erase(blocker);
}

void TestLayoutsFile::openReadsTheFirstEntry()
{
    const QString path = QDir(orvanetest::TestEnvironment::current()->root()).filePath("Hall.tlc");
    // The root has a foreign name and the entry that of another window, and both are accepted. The
    // second entry has its own position, 1, 2, which would show if it were read as well.
    QVERIFY(writeAll(path, "<!DOCTYPE tqhub-layout>\n<anything>\n"
                           " <layouts name=\"Somebody else\">\n"
                           "  <window><pos x=\"40\" y=\"50\"/><size w=\"700\" h=\"500\"/></window>\n"
                           "  <layoutset version=\"1\" current=\"Gate\"><layout name=\"Gate\"/></layoutset>\n"
                           " </layouts>\n"
                           " <layouts name=\"Second\"><window><pos x=\"1\" y=\"2\"/></window></layouts>\n"
                           "</anything>\n"));
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(path, m_nodes, m_used));
    // The name comes from the file, Hall.tlc, and not from the entry, which says "Somebody else".
    QCOMPARE(window->windowName(), QString("Hall"));
    QCOMPARE(window->fileName(), path);
    QCOMPARE(window->pos(), QPoint(40, 50));
    QCOMPARE(window->size(), QSize(700, 500));
    QCOMPARE(window->layoutViewer()->layoutNames(), QStringList{ "Gate" });
    QCOMPARE(window->windowTitle(), QString("Hall - Gate"));
    QVERIFY(!window->isEditMode());
}

void TestLayoutsFile::openReportsMissingAndBrokenFiles()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    orvanetest::LogCapture log(1);
    // An empty path fails without a word in the log, unlike a path that names no file.
    QVERIFY(!window->open(QString()));
    QVERIFY(log.messages(3).isEmpty());

    const QString root = orvanetest::TestEnvironment::current()->root();
    QVERIFY(!window->open(root + "/missing.tlc"));
    QCOMPARE(log.messages(3), QStringList{ "TqMainWindow::open can't open file" });

    // Empties the log, so that the next count covers the broken file alone.
    log.clear();
    const QString broken = root + "/broken.tlc";
    QVERIFY(writeAll(broken, "<tqhub-layout>\n<layouts>\n"));
    QVERIFY(!window->open(broken));
    QCOMPARE(log.messages(3).size(), 1);
    QVERIFY2(log.messages(3).first().startsWith("TqMainWindow::Open "), qPrintable(log.messages(3).first()));
    QVERIFY(log.messages(3).first().contains(" line "));
    // Opening is a read: the broken file must still have the bytes written above.
    QCOMPARE(readAll(broken), QByteArray("<tqhub-layout>\n<layouts>\n"));

    // A file without entries is read, and nothing changes.
    const QString empty = root + "/empty.tlc";
    QVERIFY(writeAll(empty, "<!DOCTYPE tqhub-layout>\n<tqhub-layout/>\n"));
    // Counts as success, since the file could be parsed; there is just no entry to apply.
    QVERIFY(window->open(empty));
}

void TestLayoutsFile::nestingAndElementsAreBounded_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the depth bound") << TqLayoutsFile::kMaxDepth << 0 << true;
    QTest::newRow("one past the depth bound") << TqLayoutsFile::kMaxDepth + 1 << 0 << false;
    QTest::newRow("30000 deep") << 30000 << 0 << false;
    // The root counts as an element too. With depth 1 it is the only one besides the siblings, so
    // one less than the bound reaches the bound exactly, and the next row goes one past it.
    QTest::newRow("at the element bound") << 1 << TqLayoutsFile::kMaxElements - 1 << true;
    QTest::newRow("one past the element bound") << 1 << TqLayoutsFile::kMaxElements << false;
}

void TestLayoutsFile::nestingAndElementsAreBounded()
{
    QFETCH(int, depth);
    QFETCH(int, elements);
    QFETCH(bool, read);
    // The root, nested windows below it, then empty siblings.
    const QByteArray text = "<tqhub-layout>" + QByteArray("<window>").repeated(depth - 1)
        + QByteArray("</window>").repeated(depth - 1) + QByteArray("<pos/>").repeated(elements) + "</tqhub-layout>";
    // A depth of 3 with 2 elements, for example, gives the root, two nested windows and two pos
    // elements: five elements in all. A depth of 1 gives no window at all.
    const QString path = orvanetest::TestEnvironment::current()->root() + "/nested.tlc";
    QVERIFY(writeAll(path, text));
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    const TqLayoutsFile::ReadStatus status = TqLayoutsFile::read(path, document, true, &message, &line, &column);
    if (read) {
        QCOMPARE(status, TqLayoutsFile::eRead);
        return;
    }
    QCOMPARE(status, TqLayoutsFile::eParseError);
    // The message must name the bound that was broken; the depth decides which, because the deep
    // rows add no siblings.
    QVERIFY2(message.contains(depth > TqLayoutsFile::kMaxDepth ? "nested deeper" : "elements"), qPrintable(message));
    QCOMPARE(line, 1);
    QVERIFY(column > 0);
    // A refused file leaves no half-built tree behind for a caller to use by mistake.
    QVERIFY(document.documentElement().isNull());
}

void TestLayoutsFile::largeFilesAreReadOrRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    // Each sample brings the status expected for it, held as an int so that the enum need not be a
    // registered type.
    for (const orvanetest::LargeLayoutsFile& file : orvanetest::largeLayoutsFiles())
        QTest::newRow(file.name) << file.text << file.status;
}

// However it is filled, a layouts file is read or refused at once (a file
// of 17 MB took 13 s and 911 MB before): no more of it is read than the
// largest file taken, in one piece, and a file beyond a bound of its
// elements never reaches the parser that builds the document. What that
// takes in time, the start benchmark measures.
void TestLayoutsFile::largeFilesAreReadOrRefusedAtOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    const QString path = orvanetest::TestEnvironment::current()->root() + "/large.tlc";
    QVERIFY(writeAll(path, text));
    QDomDocument document = TqLayoutsFile::newDocument();
    // A marker element: a refused read must leave the document as passed in, and the last check
    // looks for this name.
    document.appendChild(document.createElement("before"));
    QString message;
    int line = 0;
    int column = 0;
    // Taken right before the read, so that writing the sample and setting up the document are not
    // part of the difference.
    const qint64 readBefore = bytesReadByThisProcess();
    QVERIFY(readBefore >= 0);
    QCOMPARE(int(TqLayoutsFile::read(path, document, true, &message, &line, &column)), status);
    const qint64 read = bytesReadByThisProcess() - readBefore;
    // Some room for what anything else in the process reads meanwhile.
    const qint64 most = qMin<qint64>(text.size(), TqLayoutsFile::kMaxFileSize + 1) + 64 * 1024;
    // One byte past the largest size is enough to see that a file is too large. A file beyond it
    // may cost kMaxFileSize + 1 bytes plus 65536 of slack; a smaller one costs its own size plus
    // the slack, so reading a large file twice would fail here.
    QVERIFY2(read <= most, qPrintable(QString("%1 bytes read").arg(read)));
    // The rest concerns refused files, which must give a reason and leave the marker in place.
    if (status == TqLayoutsFile::eRead)
        return;
    QVERIFY2(message.contains(QRegularExpression("larger|more than")), qPrintable(message));
    QCOMPARE(document.documentElement().tagName(), QString("before"));
}

void TestLayoutsFile::deeplyNestedFileIsRefusedBySaveAndOpen()
{
    // A file of the form the program writes, but nested as no window nests.
    const QByteArray deep = "<!DOCTYPE tqhub-layout>\n<tqhub-layout>\n <layouts name=\"A\">\n"
        + QByteArray("<window>").repeated(30000) + QByteArray("</window>").repeated(30000)
        + "\n </layouts>\n</tqhub-layout>\n";
    QVERIFY(writeAll(TqLayoutsFile::path(), deep));
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->layoutEditor()->newLayout("Hall");

    orvanetest::LogCapture log(1);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    // Save and open are tried on the same file. One box is answered, that of the save, while the
    // log gets a message from each.
    QVERIFY(!window->save());
    QVERIFY(answerer.waitDone());
    QVERIFY(!window->open(TqLayoutsFile::path()));
    // Compared byte by byte after both attempts, so neither of them may have written to the file.
    QCOMPARE(readAll(TqLayoutsFile::path()), deep);
    QVERIFY(window->isDirty());
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).startsWith("TqMainWindow::save ") && errors.at(0).contains("nested deeper"),
             qPrintable(errors.at(0)));
    // The place is where the bound is passed, on the line of the nested windows, and not the end
    // of the file.
    QVERIFY2(errors.at(1).startsWith("TqMainWindow::Open ") && errors.at(1).contains(" line 4 column "),
             qPrintable(errors.at(1)));
}

// Feeds hand-written geometry into one window, so each step starts from where the last one left
// it. The numbers differ from step to step, which shows whether a value was applied or kept.
void TestLayoutsFile::geometryEdgeCases()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->move(55, 66);
    window->resize(600, 400);
    QDomDocument document;
    // The position 0, 0 is taken as no position, while a size with one part above 0 is applied.
    // The height tells; the width is not checked.
    document.setContent(QByteArray("<layouts><window><pos x=\"0\" y=\"0\"/><size w=\"0\" h=\"300\"/></window>"
                                   "</layouts>"));
    window->readGeometry(document.documentElement());
    QCOMPARE(window->pos(), QPoint(55, 66)); // 0, 0 does not move it
    QCOMPARE(window->height(), 300);         // 0 x 300 resizes it

    // The unreadable x counts as 0, but y is 12, so the window does move. In the size, 9999999999
    // is beyond a 32-bit int, whose largest value is 2147483647, and x is no number, so neither
    // part counts.
    document.setContent(QByteArray("<layouts><window><pos x=\"abc\" y=\"12\"/><size w=\"9999999999\" h=\"x\"/>"
                                   "</window></layouts>"));
    window->readGeometry(document.documentElement());
    QCOMPARE(window->pos(), QPoint(0, 12));
    QCOMPARE(window->height(), 300); // nothing readable: not resized

    // An entry without a window element leaves the geometry as it was.
    document.setContent(QByteArray("<layouts><other/></layouts>"));
    window->readGeometry(document.documentElement());
    QCOMPARE(window->pos(), QPoint(0, 12));
}

void TestLayoutsFile::saveAsNamesTheWindowAndWritesTheCommonFile()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    const QString chosen = QDir(orvanetest::TestEnvironment::current()->root()).filePath("elsewhere/Hall.tlc");
    // The folder has to exist, so that the missing file checked at the end is due to saveAs and
    // not to a path that could not be written.
    QDir().mkpath(QFileInfo(chosen).absolutePath());

    orvanetest::ModalAnswerer answerer;
    // Cancelling the file dialog makes saveAs return false, and the common file must not appear.
    answerer.reject();
    QVERIFY(!window->saveAs());
    QVERIFY(answerer.waitDone());
    QVERIFY(!QFile::exists(TqLayoutsFile::path()));

    answerer.chooseFile(chosen);
    QVERIFY(window->saveAs());
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(window->windowName(), QString("Hall"));
    // The chosen path lends its base name to the window and nothing more: no file is made there,
    // and the entry goes into the common file.
    QVERIFY(!QFile::exists(chosen));
    QCOMPARE(entryNames(parse(readAll(TqLayoutsFile::path()))), QStringList{ "Hall" });
}

ORVANE_TEST_MAIN(TestLayoutsFile)
#include "tst_layoutsfile.moc"
