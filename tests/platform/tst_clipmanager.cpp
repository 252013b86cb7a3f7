/*
 * Checks how tq::ClipManager stores recent clips, lists them in menus and passes a chosen entry to
 * a receiver's slot. The list lives in the application settings, which the managers and the static
 * recentClips() share, so init() clears them before each test. A typical test creates a small
 * file, adds it through addRecentClip(), then reads the result back from the menu's actions, the
 * stored list or the captured log. Triggering an action stands in for the user's choice, and
 * Opener records the call that follows.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ClipManager.h"
#include "support/LogCapture.h"
#include "support/WireGuard.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Receiver for the menu's choice. Both slots write to the same list, so a call that reaches the
// wrong one shows up in opened too.
class Opener : public QObject
{
    Q_OBJECT
public:
    QList<QPair<int, QString>> opened;

public slots:
    void openClip(tq::ENodeType type, const QString& path) { opened.append(qMakePair(int(type), path)); }
    void openSomething(int count) { opened.append(qMakePair(count, QString())); }
};

// Separators are left out, so the counts and indexes in the tests refer to clip entries only, or
// to the placeholder when there are none.
QList<QAction*> entries(const QMenu& menu)
{
    QList<QAction*> list;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator())
            list << action;
    }
    return list;
}

} // namespace

class TestClipManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void choiceCallsBackThroughTheNormalisedSlot_data();
    void choiceCallsBackThroughTheNormalisedSlot();
    void slotThatDoesNotFitIsRefused_data();
    void slotThatDoesNotFitIsRefused();
    void listIsBoundedNewestFirstWithoutRepeats();
    void storedCountIsBounded();
    void everyManagerShowsTheStoredList();
    void vanishedClipsAreDisabled();
    void badClipsAreRefused_data();
    void badClipsAreRefused();

private:
    QString makeFile(const QString& name);

    // Lives as long as the test object, so files made by earlier tests stay on disk; the tests use
    // names of their own to keep apart.
    QTemporaryDir m_dir;
};

void TestClipManager::init()
{
    tq::ApplSettings settings;
    settings.clear();
}

// Makes a file that merely exists; its two bytes are no playable clip, and the tests below need no
// more than that. The path is absolute, since addRecentClip() refuses relative ones.
QString TestClipManager::makeFile(const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("TQ");
    return path;
}

void TestClipManager::choiceCallsBackThroughTheNormalisedSlot_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The leading 1 is what Qt's SLOT() macro puts before a signature. Blanks, const and the
    // reference sign vanish when Qt normalises it, so these rows must all find the same slot.
    QTest::newRow("SLOT text with blanks") << QByteArray("1openClip (tq::ENodeType, const QString&)");
    QTest::newRow("SLOT text, blanks inside") << QByteArray("1openClip( tq::ENodeType, const QString& )");
    QTest::newRow("plain signature") << QByteArray("openClip(tq::ENodeType,QString)");
}

void TestClipManager::choiceCallsBackThroughTheNormalisedSlot()
{
    QFETCH(QByteArray, slot);
    const QString file = makeFile(QStringLiteral("door.tvc"));
    QDir(m_dir.path()).mkpath(QStringLiteral("archive"));
    const QString folder = m_dir.filePath(QStringLiteral("archive"));
    Opener opener;
    QMenu menu;
    tq::ClipManager manager(nullptr, nullptr, nullptr);
    QVERIFY(manager.setRecentClipMenu(&menu, &opener, slot.constData()));
    QCOMPARE(manager.recentClipMenu(), &menu);
    QCOMPARE(entries(menu).size(), 1);
    QVERIFY(!entries(menu).first()->isEnabled()); // "No Recent Clips"

    // The folder is added second and therefore stands first: index 0 is the folder, index 1 the
    // file.
    QVERIFY(manager.addRecentClip(file, tq::eNodeTypeClipFile));
    QVERIFY(manager.addRecentClip(folder, tq::eNodeTypeClipFolder));
    QCOMPARE(entries(menu).size(), 2);
    QVERIFY(entries(menu).at(0)->text().contains(QStringLiteral("archive")));
    QVERIFY(entries(menu).at(1)->text().contains(QStringLiteral("door.tvc")));
    // The actions are fetched again for the second choice, so the test does not rely on the menu
    // keeping its actions after the first.
    entries(menu).at(1)->trigger();
    entries(menu).at(0)->trigger();
    QCOMPARE(opener.opened, (QList<QPair<int, QString>>{ qMakePair(1, file), qMakePair(0, folder) }));
}

void TestClipManager::slotThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("missing") << QByteArray("1openMissing(tq::ENodeType,QString)");
    // This slot exists but takes an int, so finding the name alone must not be enough.
    QTest::newRow("other arguments") << QByteArray("1openSomething(int)");
    QTest::newRow("empty") << QByteArray("");
}

void TestClipManager::slotThatDoesNotFitIsRefused()
{
    QFETCH(QByteArray, slot);
    const QString file = makeFile(QStringLiteral("gate.tvc"));
    Opener opener;
    QMenu menu;
    tq::ClipManager manager(nullptr, nullptr, nullptr);
    // Stored before the manager has a menu, so the entry checked below can only come from
    // setRecentClipMenu() filling the menu, even though it refuses the slot.
    QVERIFY(manager.addRecentClip(file, tq::eNodeTypeClipFile));
    orvanetest::LogCapture log(2);
    const orvanetest::WireGuard::Expected refused(QStringLiteral("ClipManager::setRecentClipMenu - the receiver has no method"));
    QVERIFY(!manager.setRecentClipMenu(&menu, &opener, slot.constData()));
    QCOMPARE(log.messages(2).size(), 1);
    // The menu still lists the clip; choosing it calls nothing.
    QCOMPARE(entries(menu).size(), 1);
    entries(menu).first()->trigger();
    QVERIFY(opener.opened.isEmpty());
}

void TestClipManager::listIsBoundedNewestFirstWithoutRepeats()
{
    tq::ClipManager manager(nullptr, nullptr, nullptr);
    QStringList paths;
    // Two more than the limit are added, so paths 0 and 1 drop out and path 2 becomes the oldest
    // one kept.
    for (int i = 0; i < tq::ClipManager::kMaxRecentClips + 2; ++i) {
        paths << makeFile(QStringLiteral("clip%1.tvc").arg(i));
        QVERIFY(manager.addRecentClip(paths.last(), tq::eNodeTypeClipFile));
    }
    QList<QPair<QString, tq::ENodeType>> clips = tq::ClipManager::recentClips();
    QCOMPARE(clips.size(), tq::ClipManager::kMaxRecentClips);
    QCOMPARE(clips.first().first, paths.last());
    QCOMPARE(clips.last().first, paths.at(2));
    // An entry added again moves up instead of repeating.
    QVERIFY(manager.addRecentClip(paths.at(5), tq::eNodeTypeClipFile));
    clips = tq::ClipManager::recentClips();
    QCOMPARE(clips.size(), tq::ClipManager::kMaxRecentClips);
    QCOMPARE(clips.first().first, paths.at(5));
    // The size alone would not reveal a repeat, because a second copy could have pushed out the
    // oldest entry and left the total unchanged.
    int count = 0;
    for (const auto& clip : clips)
        count += clip.first == paths.at(5) ? 1 : 0;
    QCOMPARE(count, 1);
}

void TestClipManager::storedCountIsBounded()
{
    // An edited settings file declaring a hundred million recent clips.
    {
        // The inner block ends this settings object before recentClips() reads the list.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        // The declared size is far larger than the two entries written below. Reading must return
        // those two and log one message, not build a list of the declared length.
        settings.beginWriteArray(tq::kArrayRecentClips, 100000000);
        for (int i = 0; i < 2; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kClipPath, makeFile(QStringLiteral("stored%1.tvc").arg(i)));
            settings.setValue(tq::kClipType, int(tq::eNodeTypeClipFile));
        }
        settings.endArray();
    }
    orvanetest::LogCapture log(2);
    QCOMPARE(tq::ClipManager::recentClips().size(), 2);
    QCOMPARE(log.messages(2).size(), 1);
    QVERIFY(log.messages(2).first().contains(QStringLiteral("only the first")));
}

void TestClipManager::everyManagerShowsTheStoredList()
{
    const QString file = makeFile(QStringLiteral("yard.tvc"));
    QMenu first, second;
    Opener opener;
    // One manager gets its menu in the constructor, the other through setRecentClipMenu(). Adding
    // a clip through the first must refresh the second's menu as well.
    tq::ClipManager one(nullptr, nullptr, &first);
    tq::ClipManager two(nullptr, nullptr, nullptr);
    two.setRecentClipMenu(&second, &opener, "1openClip(tq::ENodeType,QString)");
    QVERIFY(one.addRecentClip(file, tq::eNodeTypeClipFile));
    QCOMPARE(entries(first).size(), 1);
    QCOMPARE(entries(second).size(), 1);
    QCOMPARE(entries(second).first()->statusTip(), QDir::toNativeSeparators(file));
    // A manager made later reads it from the settings.
    QMenu third;
    tq::ClipManager three(nullptr, nullptr, &third);
    QCOMPARE(entries(third).size(), 1);
    QVERIFY(entries(third).first()->isEnabled());
}

void TestClipManager::vanishedClipsAreDisabled()
{
    const QString file = makeFile(QStringLiteral("gone.tvc"));
    const QString kept = makeFile(QStringLiteral("kept.tvc"));
    Opener opener;
    QMenu menu;
    tq::ClipManager manager(nullptr, nullptr, nullptr);
    manager.setRecentClipMenu(&menu, &opener, "1openClip (tq::ENodeType, const QString&)");
    QVERIFY(manager.addRecentClip(kept, tq::eNodeTypeClipFile));
    QVERIFY(manager.addRecentClip(file, tq::eNodeTypeClipFile));
    // The clip added last is the first entry. The action is fetched before the file is removed, so
    // the choice below acts on an entry that was still enabled.
    QAction* gone = entries(menu).first();
    QVERIFY(QFile::remove(file));
    // Chosen before the menu noticed: nothing is opened.
    gone->trigger();
    QVERIFY(opener.opened.isEmpty());
    // The failed choice disables the entry but keeps it in the list; the clip that still exists
    // stays enabled.
    QCOMPARE(entries(menu).size(), 2);
    QVERIFY(!entries(menu).at(0)->isEnabled());
    QVERIFY(entries(menu).at(1)->isEnabled());
    // A file given as a folder is not there either.
    QVERIFY(manager.addRecentClip(kept, tq::eNodeTypeClipFolder));
    // Adding it succeeded all the same: what lies on disk decides whether the entry is enabled,
    // not whether it is stored.
    QVERIFY(!entries(menu).first()->isEnabled());
}

void TestClipManager::badClipsAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    // Type 1 is a clip file, so the first two rows fail by their path alone. The last row has an
    // absolute path and fails by its type.
    QTest::newRow("relative path") << QStringLiteral("clips/door.tvc") << 1;
    QTest::newRow("empty path") << QString() << 1;
    QTest::newRow("camera node type") << QStringLiteral("/tmp/door.tvc") << 2;
}

void TestClipManager::badClipsAreRefused()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    tq::ClipManager manager(nullptr, nullptr, nullptr);
    orvanetest::LogCapture log(2);
    QVERIFY(!manager.addRecentClip(path, tq::ENodeType(type)));
    QVERIFY(tq::ClipManager::recentClips().isEmpty());
    // A refusal leaves exactly one message and, as checked above, nothing in the stored list.
    QCOMPARE(log.messages(2).size(), 1);
}

ORVANE_TEST_MAIN(TestClipManager)
#include "tst_clipmanager.moc"
