/*
 * Sends hand-made drag and drop events to a tool bar and checks which of them it takes.
 * initTestCase builds one visible window with a bar of two buttons, and the tests share them; only
 * the draggable bar is made on its own. A drop test packs its data as mime data, passes it through
 * deliver, then compares the accept flags of the events with the signals the bar sent. The rows of
 * bad data are built from the byte layout that QDataStream gives a string.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "guiwidgets/CustomToolBar.h"

#include <QAction>
#include <QDataStream>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// QDataStream writes a QString as a four-byte length in bytes, then big-endian UTF-16. "85"
// becomes eight bytes: 00 00 00 04 00 38 00 35. The truncated, overlong and huge-length rows below
// are variations of this layout.
QByteArray streamed(const QString& text)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << text;
    return data;
}

struct Delivery
{
    bool enterAccepted;
    bool dropAccepted;
};

// Both events are set to not accepted first, so a true in the result can only come from a receiver
// that accepted. The drop is sent even when the enter was refused, which lets a test check the two
// answers apart. No drag is running, so the events carry no source widget.
Delivery deliver(QWidget* target, const QMimeData* mime, const QPoint& position)
{
    QDragEnterEvent enter(position, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(position, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return Delivery{ enter.isAccepted(), drop.isAccepted() };
}

} // namespace

class TestCustomToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void validActionIsAccepted_data();
    void validActionIsAccepted();
    void anythingElseIsIgnored_data();
    void anythingElseIsIgnored();
    void dropPositionNamesTheActionAfter();
    void draggableSetAcceptsNoDrops();
    void foreignToolBarDropIsIgnored();
    void plainClicksStillTrigger();

private:
    // The window owns the bar and the bar owns its actions, so only m_window is deleted at the
    // end; the other two pointers are dangling after that.
    QMainWindow* m_window = nullptr;
    tq::CustomToolBar* m_bar = nullptr;
    QAction* m_first = nullptr;
};

void TestCustomToolBar::initTestCase()
{
    m_window = new QMainWindow;
    m_bar = new tq::CustomToolBar(m_window, false, QStringLiteral("ToolbarNorth"));
    m_window->addToolBar(m_bar);
    m_first = m_bar->addAction(QStringLiteral("first"));
    m_bar->addAction(QStringLiteral("second"));
    // Buttons need their laid-out geometry before a test can aim a drop or a click at them, hence
    // the wait for the exposed window.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_bar->id(), QStringLiteral("ToolbarNorth"));
    QCOMPARE(m_bar->objectName(), QStringLiteral("ToolbarNorth"));
    QVERIFY(m_bar->acceptDrops());
}

void TestCustomToolBar::cleanupTestCase()
{
    delete m_window;
}

void TestCustomToolBar::validActionIsAccepted_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("sequencer button") << int(tq::kActionSequencer);
    QTest::newRow("menu button") << int(tq::kActionOperationMode);
    QTest::newRow("memory button") << int(tq::kActionMemoryFirst);
    QTest::newRow("separator") << int(tq::kApplActionSeparator);
}

void TestCustomToolBar::validActionIsAccepted()
{
    QFETCH(int, action);
    QSignalSpy dropped(m_bar, &tq::CustomToolBar::actionDropped);
    // actionMimeData hands over ownership, so the scoped pointer deletes the data. It must outlive
    // both events, which only point to it.
    QScopedPointer<QMimeData> mime(tq::CustomToolBar::actionMimeData(action));
    QCOMPARE(tq::CustomToolBar::droppedAction(mime.data()), action);
    const Delivery delivery = deliver(m_bar, mime.data(), QPoint(m_bar->width() - 2, m_bar->height() / 2));
    QVERIFY(delivery.enterAccepted);
    QVERIFY(delivery.dropAccepted);
    QCOMPARE(dropped.count(), 1);
    // The signal carries the bar, the action number as text and, as its third argument, the action
    // at the drop position, which dropPositionNamesTheActionAfter checks.
    QCOMPARE(qvariant_cast<QToolBar*>(dropped.first().at(0)), m_bar);
    QCOMPARE(dropped.first().at(1).toString(), QString::number(action));
}

void TestCustomToolBar::anythingElseIsIgnored_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    const QString actionId = QString::fromLatin1(tq::CustomToolBar::kActionMimeType);
    QTest::newRow("unknown number") << actionId << streamed(QStringLiteral("9999"));
    QTest::newRow("number without a row") << actionId << streamed(QStringLiteral("250"));
    QTest::newRow("zero") << actionId << streamed(QStringLiteral("0"));
    QTest::newRow("negative") << actionId << streamed(QStringLiteral("-85"));
    QTest::newRow("blank before") << actionId << streamed(QStringLiteral(" 85"));
    QTest::newRow("not a number") << actionId << streamed(QStringLiteral("abc"));
    // A null QString is streamed as the length marker ff ff ff ff with no characters after it.
    QTest::newRow("empty text") << actionId << streamed(QString());
    QTest::newRow("menu entry only") << actionId << streamed(QStringLiteral("53"));
    QTest::newRow("sub-menu") << actionId << streamed(QStringLiteral("20"));
    QTest::newRow("look") << actionId << streamed(QStringLiteral("229"));
    QTest::newRow("right") << actionId << streamed(QStringLiteral("233"));
    // Two bytes are too few even for the four-byte length.
    QTest::newRow("plain bytes") << actionId << QByteArray("85");
    // Five of the eight bytes remain: the length says 4, but only half of the first character
    // follows.
    QTest::newRow("truncated stream") << actionId << streamed(QStringLiteral("85")).left(5);
    QTest::newRow("bytes after the text") << actionId << streamed(QStringLiteral("85")) + QByteArray("xx");
    // The length claims far more than the two bytes present, and an odd byte count cannot be
    // UTF-16. The next row has an even count, so there only the missing data gives it away.
    QTest::newRow("huge odd length") << actionId << QByteArray::fromHex("7fffffff0038");
    QTest::newRow("huge even length") << actionId << QByteArray::fromHex("7ffffffe00380035");
    QTest::newRow("other program's text") << QStringLiteral("text/plain") << QByteArray("85");
    QTest::newRow("tool-bar set") << QString::fromLatin1(tq::CustomToolBar::kToolBarMimeType)
                                  << streamed(QStringLiteral("2"));
}

void TestCustomToolBar::anythingElseIsIgnored()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QSignalSpy dropped(m_bar, &tq::CustomToolBar::actionDropped);
    QSignalSpy sets(m_bar, &tq::CustomToolBar::toolBarDropped);
    QMimeData mime;
    mime.setData(format, data);
    QCOMPARE(tq::CustomToolBar::droppedAction(&mime), -1);
    const Delivery delivery = deliver(m_bar, &mime, QPoint(5, 5));
    QVERIFY(!delivery.enterAccepted);
    QVERIFY(!delivery.dropAccepted);
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(sets.count(), 0);
    // Still the two buttons of initTestCase: neither these drops nor the valid ones before them
    // may add an action to the bar by themselves.
    QCOMPARE(m_bar->actions().size(), 2);
}

void TestCustomToolBar::dropPositionNamesTheActionAfter()
{
    QSignalSpy dropped(m_bar, &tq::CustomToolBar::actionDropped);
    QScopedPointer<QMimeData> mime(tq::CustomToolBar::actionMimeData(tq::kActionFullScreen));
    // A button's geometry is relative to its parent, the bar, so its centre can serve as the drop
    // position without mapping.
    const QPoint onFirst = m_bar->widgetForAction(m_first)->geometry().center();
    QVERIFY(deliver(m_bar, mime.data(), onFirst).dropAccepted);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(qvariant_cast<QAction*>(dropped.first().at(2)), m_first);
}

void TestCustomToolBar::draggableSetAcceptsNoDrops()
{
    tq::CustomToolBar set(nullptr, true, QStringLiteral("2"));
    QVERIFY(set.isDraggable());
    QVERIFY(!set.acceptDrops());
    QSignalSpy dropped(&set, &tq::CustomToolBar::actionDropped);
    QScopedPointer<QMimeData> mime(tq::CustomToolBar::actionMimeData(tq::kActionSequencer));
    const Delivery delivery = deliver(&set, mime.data(), QPoint(1, 1));
    QVERIFY(!delivery.dropAccepted);
    QCOMPARE(dropped.count(), 0);
}

void TestCustomToolBar::foreignToolBarDropIsIgnored()
{
    // A set comes only from one of this program's draggable bars; the same
    // data from elsewhere (no source) is refused.
    QSignalSpy sets(m_bar, &tq::CustomToolBar::toolBarDropped);
    QMimeData mime;
    mime.setData(QString::fromLatin1(tq::CustomToolBar::kToolBarMimeType), streamed(QStringLiteral("1")));
    QVERIFY(!deliver(m_bar, &mime, QPoint(5, 5)).dropAccepted);
    QCOMPARE(sets.count(), 0);
}

void TestCustomToolBar::plainClicksStillTrigger()
{
    // The bar watches its buttons for Alt-drags; ordinary clicks pass.
    QSignalSpy triggered(m_first, &QAction::triggered);
    QWidget* button = m_bar->widgetForAction(m_first);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    // With Alt held the press starts a move, not a click.
    QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(triggered.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    // The counts run on through the test: 1 after the first click, still 1 after the Alt click, 2
    // now. The last click shows that the Alt press left nothing behind that swallows ordinary
    // clicks.
    QCOMPARE(triggered.count(), 2);
}

ORVANE_TEST_MAIN(TestCustomToolBar)
#include "tst_customtoolbar.moc"
