/*
 * Drives the live-view window through its layout sizes, views, window states and bars, and checks
 * the outcome in the window itself, in its checked actions and in the stored settings. Values a
 * test needs from an earlier run are written before the window is created, because they only show
 * their effect at its start. A restart is played by deleting the window and creating another from
 * the same fixture, so what the first one stored is what the second one has to restore. The last
 * test leaves the real window out: it runs the layouts class over fakes and compares the order of
 * the calls they journal.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "guitools/Language.h"
#include "actiontable/ToolBarDefaults.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/Screenshots.h"
#include "support/WindowSettings.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewWindowStates.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using orvanetest::LiveWindowFixture;
using orvanetest::setWindowValue;
using orvanetest::windowValue;

namespace {

// The view names serve two ways: they are passed to switchLayout() and compared with the viewer's
// layoutName(), so they must match the window's names letter by letter. In numbers, Default View
// is 0, Mini Viewer 1 and Camera Overview 2.
const QString kDefaultView = QStringLiteral("Default View");

// Where the window's bars and the Default View's header and small images
// are, one line each ("frame rate 1202,8 80x20"), for comparing two
// windows.
QStringList placesOf(OrvaneWindow* window)
{
    // The text goes in first, so a percent sign with a number inside it would be taken for a place
    // marker by the next arg().
    const auto place = [](const QString& what, const QRect& rect) {
        return QStringLiteral("%1 %2,%3 %4x%5").arg(what).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    // Only the size counts here: the origin is fixed at 0,0, so two windows at different places on
    // the screen still compare equal.
    QStringList places{ place(QStringLiteral("window"), QRect(QPoint(), window->size())) };
    // Hidden bars are left out, since their geometry says nothing about the layout. A bar that is
    // visible in only one of the two windows therefore adds a line there and makes the lists
    // differ.
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (bar->isVisible())
            places << place(QStringLiteral("tool bar ") + bar->objectName(), bar->geometry());
    }
    const LiveViewShared::Displays& d = window->state().displays;
    const QList<QPair<QString, tq::LayoutElement*>> header{
        { QStringLiteral("recording state"), d.recordingState }, { QStringLiteral("caption"), d.captions[0] },
        { QStringLiteral("camera time"), d.cameraTime },         { QStringLiteral("frame rate"), d.frameRate },
        { QStringLiteral("bandwidth"), d.bandwidth },            { QStringLiteral("control mode"), d.controlMode },
        { QStringLiteral("recording target"), d.recordingTarget }
    };
    // An element that is null still gets a line, with the empty rectangle "0,0 0x0". A missing
    // element so shows up as a difference in its own line instead of shifting the lines after it.
    for (const auto& element : header)
        places << place(element.first, element.second ? element.second->sizeRect() : QRect());
    const QList<tq::VideoElement*>& images = window->state().views[LiveViewShared::eDefaultView].elements;
    for (int i = 0; i < images.size(); ++i)
        places << place(QStringLiteral("image %1").arg(i), images.at(i) ? images.at(i)->sizeRect() : QRect());
    // The viewer is given by size alone, like the window: 800 by 528 reads "viewer 0,0 800x528".
    // As the list holds plain text and no pointers, it can be kept after the window is deleted.
    places << place(QStringLiteral("viewer"), QRect(QPoint(), window->layoutViewer()->size()));
    return places;
}
const QString kMiniViewer = QStringLiteral("Mini Viewer");
const QString kOverview = QStringLiteral("Camera Overview");

// The window states that are compared. Qt also reports Qt::WindowActive in windowState(), which
// depends on the focus, so the tests mask with this before they compare for equality.
constexpr Qt::WindowStates kStates = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// The layout-size actions 53 to 58 that are checked.
QList<int> checkedSizeActions(const OrvaneWindow& window)
{
    // Filled in ascending order of the action numbers, whatever the order they were triggered in:
    // 58 and then 54 gives { 54, 58 }. Expected lists have to be written in that order.
    QList<int> checked;
    for (int action = 53; action <= 58; ++action) {
        if (window.actionChecked(action))
            checked.append(action);
    }
    return checked;
}

} // namespace

// The live-view window's views, layout sizes, window states and bars,
// driven through the real window as a user drives them.
class TestLiveViewLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once, but init() before each test function
    // and again before each data row. A slot that ends in _data supplies the rows of the test it
    // is named after and is not run as a test.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void sizeActions_data();
    void sizeActions();
    void nativeSizeWithoutFrame();
    void tooLargeForTheScreenMaximises();
    void handResizeGivesTheFreeSize();
    void toggleViews();
    void unknownView();
    void overviewActions();
    void miniViewerGeometryKeptApart();
    void storedViewSurvives_data();
    void storedViewSurvives();
    void storedOverviewAsLeft();
    void frameRateOnOneLine_data();
    void frameRateOnOneLine();
    void languageSwitchKeepsTheImagesWhole_data();
    void languageSwitchKeepsTheImagesWhole();
    void languageSwitchLaysOutAsAStartInIt_data();
    void languageSwitchLaysOutAsAStartInIt();
    void fullScreenAndMaxScreen();
    void minimisingSlowsTheStreams();
    void miniViewerOnlyShows();
    void hidingToolBars_data();
    void hidingToolBars();
    void toolBarsOfTheViews();
    void pictureBar();
    void switchAsksTheLaterWork_data();
    void switchAsksTheLaterWork();

private:
    // One fixture serves all tests, so its window and its screen are shared state. A test that
    // changes them relies on init() to give the next one a fresh start.
    LiveWindowFixture m_fixture;
};

void TestLiveViewLayouts::initTestCase()
{
    // The tests delete the window and create another in the same process. With Qt's default,
    // closing the last window could ask the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewLayouts::init()
{
    // The cameras are written after the reset, so they belong to the fresh settings. Both lists
    // hold the same cameras by default; a test that needs them to differ writes its own before it
    // creates the window. languageSwitchLaysOutAsAStartInIt() also calls init() itself, so it must
    // stay repeatable within one test.
    m_fixture.reset();
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
}

void TestLiveViewLayouts::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

void TestLiveViewLayouts::sizeActions_data()
{
    QTest::addColumn<int>("startSize");
    QTest::addColumn<bool>("startPanorama");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("panorama");
    QTest::addColumn<QList<int>>("checked");

    // The stored size number covers the width and the arrangement: action 54 gives 1 with the
    // column and 5 with the row, so the row lies four above the column. Action 58 switches between
    // the two. In "then the column" the row is switched on, 54 is chosen and the row is switched
    // off again, which ends at 1 with only 54 checked.
    QTest::newRow("800") << 0 << false << QList<int>{ 54 } << 1 << false << QList<int>{ 54 };
    QTest::newRow("800 with the row") << 0 << false << QList<int>{ 58, 54 } << 5 << true << QList<int>{ 54, 58 };
    QTest::newRow("then the column") << 0 << false << QList<int>{ 58, 54, 58 } << 1 << false << QList<int>{ 54 };
    QTest::newRow("1280 with the row") << 2 << false << QList<int>{ 58, 56 } << 7 << true << QList<int>{ 56, 58 };
    // The free size 10 has no partner for the other arrangement: 58 changes only the panorama flag
    // and the number stays 10. No width action is checked there, so with the column the list of
    // checked actions is empty.
    QTest::newRow("row at the free size") << 10 << false << QList<int>{ 58 } << 10 << true << QList<int>{ 58 };
    QTest::newRow("column at the free size") << 10 << true << QList<int>{ 58 } << 10 << false << QList<int>{};
}

void TestLiveViewLayouts::sizeActions()
{
    QFETCH(int, startSize);
    QFETCH(bool, startPanorama);
    QFETCH(QList<int>, actions);
    QFETCH(int, size);
    QFETCH(bool, panorama);
    QFETCH(QList<int>, checked);

    // Written before the window is created, which takes its starting size and arrangement from the
    // settings.
    setWindowValue(tq::kLayoutSize, startSize);
    setWindowValue(tq::kPanoramaLayout, startPanorama);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // QAction::trigger() does nothing on a disabled action, so the rows also depend on these
    // actions being enabled after the start. The order matters, as 58 acts on the state the action
    // before it left.
    for (const int action : actions)
        window->getAction(action)->trigger();
    QCOMPARE(window->layoutSize(), size);
    QCOMPARE(window->state().panoramaLayout, panorama);
    QCOMPARE(checkedSizeActions(*window), checked);
    // Every size action stores the settings at once.
    QCOMPARE(windowValue(tq::kLayoutSize).toInt(), size);
    QCOMPARE(windowValue(tq::kPanoramaLayout).toBool(), panorama);
    // Up to 7 the window must have exactly the size that follows from the viewer's hint for the
    // Default View. The free size 10 follows no hint, so there is nothing to compare for it.
    if (size <= 7)
        QCOMPARE(window->size(), window->findChild<LiveViewLayouts*>()->getWindowSize(window->layoutViewer()->sizeHint(kDefaultView, false)));
}

// Without a frame from the main image there is no native size: the action
// changes nothing (an empty frame would give negative small images).
void TestLiveViewLayouts::nativeSizeWithoutFrame()
{
    // Starts from a known size, so that "unchanged" can be checked in three ways: the number stays
    // 1, the action 54 stays checked in place of the native one, and the window keeps its
    // measures.
    setWindowValue(tq::kLayoutSize, 1);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    const QSize before = window->size();
    window->getAction(tq::kActionLayoutNative)->trigger();
    QCOMPARE(window->layoutSize(), 1);
    QCOMPARE(checkedSizeActions(*window), QList<int>{ 54 });
    QCOMPARE(window->size(), before);
}

void TestLiveViewLayouts::tooLargeForTheScreenMaximises()
{
    // 640 fits on this screen with the tool bars, 800 does not.
    m_fixture.screen().setSize(QSize(1280, 800));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->getAction(tq::kActionLayoutWidth640)->trigger();
    QVERIFY(!window->isMaximized());
    QCOMPARE(window->size(), window->findChild<LiveViewLayouts*>()->getWindowSize(window->layoutViewer()->sizeHint(kDefaultView, false)));

    window->getAction(tq::kActionLayoutWidth800)->trigger();
    // The new window state arrives through the event loop, hence the waiting check.
    QTRY_VERIFY(window->isMaximized());
    // Maximising changes the window's measures as well, but it must not count as a resize by hand:
    // the number stays at the chosen 1 and does not become the free size 10.
    QCOMPARE(window->layoutSize(), 1);
    QVERIFY(window->actionChecked(tq::kActionMaxScreen));

    // A size that fits returns the window to normal first.
    window->getAction(tq::kActionLayoutWidth640)->trigger();
    QTRY_VERIFY(!window->isMaximized());
    QCOMPARE(window->layoutSize(), 0);
    QVERIFY(!window->actionChecked(tq::kActionMaxScreen));
    QCOMPARE(window->size(), window->findChild<LiveViewLayouts*>()->getWindowSize(window->layoutViewer()->sizeHint(kDefaultView, false)));
}

void TestLiveViewLayouts::handResizeGivesTheFreeSize()
{
    setWindowValue(tq::kLayoutSize, 1);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->getAction(tq::kActionLayoutWidth800)->trigger();
    QCOMPARE(window->layoutSize(), 1);

    // Stands for the user dragging the frame. The window learns of it by an event, so the number
    // is waited for; it turns from 1 to 10 and the checked width action goes with it.
    window->resize(window->width() - 150, window->height() - 100);
    QTRY_COMPARE(window->layoutSize(), 10);
    QVERIFY(checkedSizeActions(*window).isEmpty());
    m_fixture.deleteWindow();
    // Read only after the window is deleted, so the test leaves open whether the number is stored
    // at the resize or at the end. The size actions are held to more: sizeActions() expects the
    // value while the window still exists.
    QCOMPARE(windowValue(tq::kLayoutSize).toInt(), 10);
}

void TestLiveViewLayouts::toggleViews()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->currentView(), 0);
    // Called without a view name, switchLayout() toggles: from the Default View to the overview
    // and from the overview back.
    QVERIFY(window->findChild<LiveViewLayouts*>()->switchLayout(QString()));
    QCOMPARE(window->currentView(), 2);
    QCOMPARE(window->layoutViewer()->layoutName(), kOverview);
    QVERIFY(window->findChild<LiveViewLayouts*>()->switchLayout(QString()));
    QCOMPARE(window->currentView(), 0);
    QCOMPARE(window->layoutViewer()->layoutName(), kDefaultView);

    // The mini viewer goes back to the view before it.
    for (const int before : { 2, 0 }) {
        QVERIFY(window->findChild<LiveViewLayouts*>()->switchLayout(QString::fromLatin1(OrvaneWindow::sViewNames[before])));
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
        QCOMPARE(window->currentView(), 1);
        QVERIFY(window->actionChecked(tq::kActionMiniViewer));
        QVERIFY(window->findChild<LiveViewLayouts*>()->switchLayout(QString()));
        QCOMPARE(window->currentView(), before);
    }
}

void TestLiveViewLayouts::unknownView()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // A name that is no view is refused by the return value, and neither the view number nor the
    // viewer's layout may have moved by then.
    QVERIFY(!window->findChild<LiveViewLayouts*>()->switchLayout(QStringLiteral("Hall")));
    QCOMPARE(window->currentView(), 0);
    QCOMPARE(window->layoutViewer()->layoutName(), kDefaultView);
}

void TestLiveViewLayouts::overviewActions()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Both are checked beforehand so that the overview has something to clear; otherwise the two
    // checks for unchecked actions below would prove nothing.
    window->setActionChecked(tq::kActionSequencer, true, true);
    window->setActionChecked(tq::kActionPlayer, true, true);

    // Camera Overview: the overview without organisation mode.
    window->getAction(tq::kActionOverview)->trigger();
    QCOMPARE(window->currentView(), 2);
    QVERIFY(!window->state().orgaMode);
    QVERIFY(!window->actionChecked(tq::kActionSequencer));
    QVERIFY(!window->actionChecked(tq::kActionPlayer));
    QVERIFY(window->actionChecked(tq::kActionOverview));
    QVERIFY(!window->actionChecked(tq::kActionOrgaMode));

    // Organisation Mode, as the user switches it: the overview to choose
    // cameras.
    window->getAction(tq::kActionOrgaMode)->trigger();
    // The window is in the overview already, so the view number stays at 2 and only the mode and
    // its action change. The overview action must stay checked beside it.
    QCOMPARE(window->currentView(), 2);
    QVERIFY(window->state().orgaMode);
    QVERIFY(window->actionChecked(tq::kActionOrgaMode));
    QVERIFY(window->actionChecked(tq::kActionOverview));

    // Leaving the overview unchecks 75 and 87.
    QVERIFY(window->findChild<LiveViewLayouts*>()->switchLayout(kDefaultView));
    QCOMPARE(window->currentView(), 0);
    QVERIFY(!window->actionChecked(tq::kActionOrgaMode));
    QVERIFY(!window->actionChecked(tq::kActionOverview));
}

void TestLiveViewLayouts::miniViewerGeometryKeptApart()
{
    // With the free size the window keeps the geometry set by hand, which is what has to survive
    // the visit to the mini viewer.
    setWindowValue(tq::kLayoutSize, 10);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->setGeometry(QRect(100, 80, 900, 700));
    QTRY_COMPARE(window->size(), QSize(900, 700));

    // The mini viewer without a geometry of its own takes its default size.
    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), 1);
    // The mini viewer's own lower limit. It lies below the 420 x 350 set further down, so Qt does
    // not enlarge that size.
    QCOMPARE(window->minimumSize(), QSize(320, 180));
    // 400 x 324 is the size of the viewer's area; getWindowSize() turns it into the size of the
    // whole window, so the default is not compared with the window directly.
    QCOMPARE(window->size(), window->findChild<LiveViewLayouts*>()->getWindowSize(QSize(400, 324)));
    window->setGeometry(QRect(300, 200, 420, 350));
    QTRY_COMPARE(window->size(), QSize(420, 350));

    // Back: the window's own geometry.
    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), 0);
    // Only the size is compared; the position the window comes back to is left open.
    QTRY_COMPARE(window->geometry().size(), QSize(900, 700));

    // Each is stored apart and comes back.
    m_fixture.deleteWindow();
    // The mini viewer was left before the window was deleted, so the new window starts in the
    // Default View at 900 x 700. The 420 x 350 must then come from the settings, since this window
    // has never been in the mini viewer.
    window = m_fixture.createShownWindow();
    QVERIFY(window);
    QTRY_COMPARE(window->size(), QSize(900, 700));
    window->getAction(tq::kActionMiniViewer)->trigger();
    QTRY_COMPARE(window->size(), QSize(420, 350));
    window->getAction(tq::kActionMiniViewer)->trigger();
    QTRY_COMPARE(window->size(), QSize(900, 700));
}

void TestLiveViewLayouts::storedViewSurvives_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("Default View") << 0;
    QTest::newRow("Mini Viewer") << 1;
    QTest::newRow("Camera Overview") << 2;
}

void TestLiveViewLayouts::storedViewSurvives()
{
    QFETCH(int, view);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // The mini viewer is entered by its own method, the other two by name. The table of names is
    // indexed by the view number, so the row's number serves both as the index and as the expected
    // value.
    if (view == 1)
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
    else
        window->findChild<LiveViewLayouts*>()->switchLayout(QString::fromLatin1(OrvaneWindow::sViewNames[view]));
    QCOMPARE(window->currentView(), view);

    // Two starts: each one restores the view and writes it back as it is.
    for (int start = 0; start < 2; ++start) {
        m_fixture.deleteWindow();
        // In the second round this reads what the restored window wrote, without a switch in
        // between. A start that showed the right view but kept another number would pass the first
        // round and fail here.
        QCOMPARE(windowValue(tq::kLayoutView).toInt(), view);
        window = m_fixture.createWindow();
        QCOMPARE(window->currentView(), view);
        QCOMPARE(window->layoutViewer()->layoutName(), QString::fromLatin1(OrvaneWindow::sViewNames[view]));
        QCOMPARE(window->actionChecked(tq::kActionMiniViewer), view == 1);
    }
}

// Started straight into the stored Camera Overview, the window shows it as
// Organisation Mode does: the heading, the check boxes, the mode and the
// Camera Overview button checked; a click on the button then leaves it.
void TestLiveViewLayouts::storedOverviewAsLeft()
{
    // Three used cameras, of which two are main ones: the overview must show three check boxes and
    // check only the first two. Equal lists, as init() writes them, could not tell the two apart.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 3));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 2));
    setWindowValue(tq::kLayoutView, 2);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->currentView(), 2);
    QVERIFY(window->actionChecked(tq::kActionOverview));
    QVERIFY(window->actionChecked(tq::kActionOrgaMode));
    tq::LayoutViewer* viewer = window->layoutViewer();
    tq::TextElement* heading = window->state().displays.overviewTitle;
    QVERIFY(viewer->elementShown(heading));
    // The heading must stand on one line: wrapping is off and the width the text asks for fits
    // into the element.
    QVERIFY(!heading->wordWrap() && heading->sizeHint().width() <= heading->width());
    const QList<QObject*>& boxes = window->state().views[2].secondList;
    for (int i = 0; i < 3; ++i) {
        // The list holds plain QObject pointers, while elementShown() needs the layout side of the
        // same object. The cast gives null for an object that is no layout element, and the check
        // below then fails before the pointer is used.
        auto* box = dynamic_cast<tq::LayoutElement*>(boxes.at(i));
        QVERIFY(box && viewer->elementShown(box));
        QCOMPARE(boxes.at(i)->property("checked").toBool(), i < 2);
    }

    window->getAction(tq::kActionOverview)->trigger();
    QCOMPARE(window->currentView(), 0);
    QVERIFY(!window->actionChecked(tq::kActionOverview));
    QVERIFY(!window->actionChecked(tq::kActionOrgaMode));
}

void TestLiveViewLayouts::frameRateOnOneLine_data()
{
    // The frame rate as each language writes it.
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QStringLiteral("25.0 F/s");
    QTest::newRow("German") << QStringLiteral("25.0 Bilder/s");
    QTest::newRow("French") << QStringLiteral("25.0 i/s");
}

void TestLiveViewLayouts::frameRateOnOneLine()
{
    QFETCH(QString, text);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    tq::TextElement* frameRate = window->state().displays.frameRate;
    // The text is set directly, so the check needs no running stream. The measures are those of
    // the real header element, which makes the longest text, "25.0 Bilder/s", the hardest row.
    frameRate->setText(text);
    QVERIFY2(frameRate->sizeHint().width() <= frameRate->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(frameRate->sizeHint().width()).arg(frameRate->width())));
    // With wrapping on, a fitting width hint does not yet rule out a second line, so the height
    // needed at the real width has to fit as well.
    if (frameRate->wordWrap())
        QVERIFY(frameRate->heightForWidth(frameRate->width()) <= frameRate->height());
    // The row's name is part of the file name, so the rows do not overwrite each other's pictures.
    orvanetest::saveShot(window, QStringLiteral("header-%1.png").arg(QTest::currentDataTag()));
}

void TestLiveViewLayouts::languageSwitchKeepsTheImagesWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
}

// The tool bars' texts grow with the language: the window grows with them
// and the images keep their size.
void TestLiveViewLayouts::languageSwitchKeepsTheImagesWhole()
{
    QFETCH(QLocale, locale);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Lets pending layout events run, so that the reference size is the settled one and not one
    // from the middle of the start.
    QTest::qWait(50);
    const QSize images = window->layoutViewer()->size();
    {
        // The language lives only inside this block, so everything that depends on it, the picture
        // included, has to be done before the block ends.
        tq::Language language(locale);
        language << QStringLiteral("Orvane");
        window->retranslate();
        QTest::qWait(100);
        QCOMPARE(window->layoutViewer()->size(), images);
        orvanetest::saveShot(window, QStringLiteral("language-switched-%1.png").arg(QTest::currentDataTag()));
    }
    // After the block the window takes its texts anew, so it does not keep those of the language
    // that has just gone.
    window->retranslate();
}

void TestLiveViewLayouts::languageSwitchLaysOutAsAStartInIt_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("size");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("German, 640 x 480") << german << 0;
    QTest::newRow("French, 800 x 600") << french << 1;
    // Too large for the screen: the window is maximised.
    QTest::newRow("German, 1024 x 768") << german << 2;
}

void TestLiveViewLayouts::languageSwitchLaysOutAsAStartInIt()
{
    QFETCH(QLocale, locale);
    QFETCH(int, size);
    // Gives a window from the same settings each time. The size and the screen are set after
    // init(), which would otherwise reset them, and before the window is created, which starts
    // from them. The callers check the pointer, because QVERIFY returns without a value and cannot
    // stand in a lambda that returns one.
    const auto start = [this, size] {
        init();
        setWindowValue(tq::kLayoutSize, size);
        m_fixture.screen().setSize(QSize(1600, 980));
        OrvaneWindow* window = m_fixture.createShownWindow();
        QTest::qWait(200);
        return window;
    };
    QStringList fresh;
    {
        // The reference run: the language is there before the window is created, so its first
        // layout is already made with these texts.
        tq::Language language(locale);
        language << QStringLiteral("Orvane");
        OrvaneWindow* window = start();
        QVERIFY(window);
        fresh = placesOf(window);
        m_fixture.deleteWindow();
    }
    // The second window starts without the language and gets it only through retranslate().
    // Settings and screen are the same as for the first, so a difference between the lists can
    // only come from the switch.
    OrvaneWindow* window = start();
    QVERIFY(window);
    QStringList switched;
    {
        tq::Language language(locale);
        language << QStringLiteral("Orvane");
        window->retranslate();
        QTest::qWait(200);
        switched = placesOf(window);
        orvanetest::saveShot(window, QStringLiteral("language-switched-1600-%1.png").arg(QTest::currentDataTag()));
    }
    window->retranslate();
    // QCOMPARE leaves the function when it fails. Standing last, it cannot skip the return to the
    // former texts. The lists are compared entry by entry, so a failure names the first element
    // that is out of place.
    QCOMPARE(switched, fresh);
}

void TestLiveViewLayouts::fullScreenAndMaxScreen()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Created before the first change of state, so that its messages are caught. The texts are
    // compared literally: rewording them in the window breaks these checks.
    orvanetest::LogCapture log(1);

    window->fullScreen();
    // Equality, not just a test for the one flag: maximised or minimised must not be set beside
    // full screen.
    QCOMPARE(window->windowState() & kStates, Qt::WindowStates(Qt::WindowFullScreen));
    QVERIFY(window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->actionChecked(tq::kActionMaxScreen));
    QVERIFY(window->menuBar()->isHidden());
    QVERIFY(window->statusBar()->isHidden());
    QVERIFY(log.contains("OrvaneWindow::setFullScreen, set full screen mode!"));

    // From full screen to maximised: menu and status bar again.
    window->findChild<LiveViewWindowStates*>()->maxScreen();
    QCOMPARE(window->windowState() & kStates, Qt::WindowStates(Qt::WindowMaximized));
    QVERIFY(window->actionChecked(tq::kActionMaxScreen));
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->menuBar()->isHidden());
    QVERIFY(!window->statusBar()->isHidden());
    QVERIFY(log.contains("OrvaneWindow::setFullScreen, set max screen mode!"));

    // Full screen twice returns to the normal window.
    window->fullScreen();
    window->fullScreen();
    QCOMPARE(window->windowState() & kStates, Qt::WindowStates());
    QVERIFY(!window->actionChecked(tq::kActionMaxScreen));
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->menuBar()->isHidden());

    // A change of state the user makes goes the same way.
    window->showFullScreen();
    QTRY_VERIFY(window->actionChecked(tq::kActionFullScreen));
    QVERIFY(window->menuBar()->isHidden());
    window->showNormal();
    QTRY_VERIFY(!window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->menuBar()->isHidden());
}

void TestLiveViewLayouts::minimisingSlowsTheStreams()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    orvanetest::LogCapture log(1);
    window->showMinimized();
    QTRY_VERIFY(window->windowState() & Qt::WindowMinimized);
    // The log line is the only sign checked here; the streams themselves are not looked at.
    QVERIFY(log.contains("OrvaneWindow::setFullScreen, minimize/maximize, slow down/speed up live streams!"));
}

// In the mini viewer maximising and full screen only show the window: the
// bars and actions stay as they are.
void TestLiveViewLayouts::miniViewerOnlyShows()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    window->fullScreen();
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));
    QVERIFY(!window->menuBar()->isHidden());
    QVERIFY(window->isVisible());
}

// Hiding the tool bars leaves every context but the player's; the actions
// only the tool bars offer end disabled, also where leaving the context
// ended its editors (which give back the home view).
void TestLiveViewLayouts::hidingToolBars_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("contextAfter");
    // Context 1 is the one that stays; 2, 3 and 4 fall back to 0, and 0 remains what it is.
    QTest::newRow("player") << 1 << 1;
    QTest::newRow("event") << 2 << 0;
    QTest::newRow("image") << 3 << 0;
    QTest::newRow("format") << 4 << 0;
    QTest::newRow("main") << 0 << 0;
}

void TestLiveViewLayouts::hidingToolBars()
{
    QFETCH(int, context);
    QFETCH(int, contextAfter);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->actions().setToolBarContext(context);
    // Enabled after the context is set, so whatever that change does to the actions does not
    // count. Without this step an action that was disabled from the start would pass the check
    // below. The memory actions are sampled at two places, the first and the one six after it.
    for (const EApplAction action : { tq::kActionImage, tq::kActionFormat, tq::kActionPresets, tq::kActionMemoryFirst,
                                      tq::kActionMemoryFirst + 6, tq::kActionHomeView })
        window->setActionEnabled(action, true);
    window->setActionChecked(tq::kActionImage, true, true);

    window->getAction(tq::kActionToolBars)->trigger();
    QVERIFY(!window->toolBarsShown());
    QVERIFY(!window->actionChecked(tq::kActionToolBars));
    QCOMPARE(window->viewRecord(0).context, contextAfter);
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false for a
    // bar that is only waiting for its window to be shown, and would prove less.
    for (QToolBar* bar : window->toolBars())
        QVERIFY2(bar->isHidden(), qPrintable(bar->objectName()));
    for (const EApplAction action : { tq::kActionImage, tq::kActionFormat, tq::kActionPresets, tq::kActionMemoryFirst,
                                      tq::kActionMemoryFirst + 6, tq::kActionHomeView })
        QVERIFY2(!window->actionEnabled(action), qPrintable(QString::number(action)));
    QVERIFY(!window->actionChecked(tq::kActionImage));

    // Stored as hidden, and hidden at the next start.
    m_fixture.deleteWindow();
    QCOMPARE(windowValue(tq::kShowToolBars).toBool(), false);
    window = m_fixture.createWindow();
    QVERIFY(!window->toolBarsShown());
    for (QToolBar* bar : window->toolBars())
        QVERIFY2(bar->isHidden(), qPrintable(bar->objectName()));
}

void TestLiveViewLayouts::toolBarsOfTheViews()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    // Asks for the bar's own hidden flag, by its id. The lambda holds the window's pointer, so it
    // is good only as long as this window exists.
    const auto shown = [window](const QString& id) { return !window->toolBar(id)->isHidden(); };
    QVERIFY(shown(tq::kToolbarNorth));
    QVERIFY(shown(tq::sEasyToolBars[0].id));
    QVERIFY(!shown(tq::kToolbarMini));
    // Starts at 1 because the bar of context 0 is the one on show; the bars of the other contexts
    // must be hidden at the same time.
    for (int i = 1; i < tq::kToolBarContexts; ++i)
        QVERIFY(!shown(tq::sEasyToolBars[i].id));

    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QVERIFY(shown(tq::kToolbarMini));
    QVERIFY(!shown(tq::kToolbarNorth));
    QVERIFY(!shown(tq::sEasyToolBars[0].id));

    window->findChild<LiveViewLayouts*>()->miniViewer(false);
    QVERIFY(!shown(tq::kToolbarMini));
    QVERIFY(shown(tq::kToolbarNorth));
    QVERIFY(shown(tq::sEasyToolBars[0].id));
}

void TestLiveViewLayouts::pictureBar()
{
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->getAction(tq::kActionLayoutWidth640)->trigger();
    // With the picture bar the layout asks for 800 x 528, without it for 640 x 528: the bar takes
    // 160 of the width and nothing of the height. The window has to shrink along with it.
    QCOMPARE(window->layoutViewer()->sizeHint(kDefaultView, false), QSize(800, 528));
    QVERIFY(window->actionChecked(tq::kActionPictureBar));

    window->getAction(tq::kActionPictureBar)->trigger();
    QVERIFY(!window->pictureBarShown());
    QVERIFY(!window->actionChecked(tq::kActionPictureBar));
    QCOMPARE(window->layoutViewer()->sizeHint(kDefaultView, false), QSize(640, 528));
    QCOMPARE(window->size(), window->findChild<LiveViewLayouts*>()->getWindowSize(QSize(640, 528)));

    m_fixture.deleteWindow();
    QCOMPARE(windowValue(tq::kShowPictureBar).toBool(), false);
    window = m_fixture.createWindow();
    QVERIFY(!window->pictureBarShown());
    QVERIFY(!window->actionChecked(tq::kActionPictureBar));
}

void TestLiveViewLayouts::switchAsksTheLaterWork_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("calls");

    // The expected calls in their order, written as the journal gives them: the name, then the
    // arguments separated by commas. The cameras in them come from the node lists set in the test:
    // the overview asks for all three of its nodes, the other two views for the first of theirs,
    // cam-02. The Default View row starts from the overview and expects no call for the tool bar
    // context.
    QTest::newRow("Camera Overview") << kOverview
                                     << QStringList{ "setToolBarContext(0)",
                                                     "fillCameraOverview()",
                                                     "enableSessions(false)",
                                                     "retrieveNodes(cam-01 cam-02 cam-03,false)",
                                                     "connectAudioActions()",
                                                     "startViewing(true,true)" };
    QTest::newRow("Mini Viewer") << kMiniViewer
                                 << QStringList{ "setToolBarContext(0)", "setMainNode(cam-02,true,false)",
                                                 "startViewing(true,true)" };
    QTest::newRow("Default View") << kDefaultView
                                  << QStringList{ "setMainNode(cam-02,true,false)", "startViewing(true,true)" };
}

// The layouts family alone, over fakes of the roles it takes: what it asks
// of the work of later families.
void TestLiveViewLayouts::switchAsksTheLaterWork()
{
    QFETCH(QString, name);
    QFETCH(QStringList, calls);
    // Declared before the fakes and the layouts object, which are destroyed in reverse order, so
    // the journal outlives everything that writes to it. All fakes share the one journal, which is
    // what makes the order across them comparable.
    orvanetest::CallJournal journal;
    orvanetest::FakeLiveViewShared shared;
    orvanetest::FakeLiveViewShell shell(journal);
    orvanetest::FakeLiveViewSessions sessions(journal);
    orvanetest::FakeLiveViewActions actions(journal, *shell.windowWidget());
    orvanetest::FakeLiveViewOnScreen onScreen(journal);
    // The shell is passed twice because it fills two of the roles the constructor takes.
    LiveViewLayouts layouts(shared, shell, shell, sessions, actions, onScreen);
    // What it asks of the later families (the window connects them), in
    // the journal under the work's name.
    const auto flag = &orvanetest::CallJournal::flag;
    // The connections are direct, so a signal is recorded at the moment it is sent and falls into
    // its place among the calls the fakes record.
    QObject::connect(&layouts, &LiveViewLayouts::mainNodeWanted,
                     [&journal, flag](const tq::NodeID& id, bool retrieve, bool reload) {
                         journal.record("setMainNode", { id, flag(retrieve), flag(reload) });
                     });
    QObject::connect(&layouts, &LiveViewLayouts::viewingWanted, [&journal, flag](bool extraImages, bool start) {
        journal.record("startViewing", { flag(extraImages), flag(start) });
    });
    QObject::connect(&layouts, &LiveViewLayouts::overviewFillWanted,
                     [&journal] { journal.record("fillCameraOverview", {}); });
    QObject::connect(&layouts, &LiveViewLayouts::audioConnectWanted,
                     [&journal] { journal.record("connectAudioActions", {}); });
    // No row expects this call or the next one. They are recorded all the same, so that a switch
    // that asked for the second view's work would fail the comparison.
    QObject::connect(&layouts, &LiveViewLayouts::secondViewCloseWanted,
                     [&journal] { journal.record("closeSecondView", {}); });
    QObject::connect(&layouts, &LiveViewLayouts::secondViewArrangeWanted,
                     [&journal] { journal.record("arrangeSecondView", {}); });
    shared.state().views[0].nodes = QStringList{ "cam-02", "cam-03" };
    shared.state().views[1].nodes = QStringList{ "cam-02" };
    shared.state().views[2].nodes = QStringList{ "cam-01", "cam-02", "cam-03" };
    // The start differs from the target in each row: 2 for the Default View, 0 for the other two.
    // So the calls come from a real change of view.
    shared.state().currentView = name == kDefaultView ? 2 : 0;

    QVERIFY(layouts.switchLayout(name, false));
    // The whole list is compared, so a call too many, one missing or two in the wrong order fails.
    QCOMPARE(journal.calls(), calls);
    QCOMPARE(shared.state().currentView, name == kDefaultView ? 0 : name == kMiniViewer ? 1 : 2);
}

// The moc file included after this is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
ORVANE_TEST_MAIN(TestLiveViewLayouts)
#include "tst_liveviewlayouts.moc"
