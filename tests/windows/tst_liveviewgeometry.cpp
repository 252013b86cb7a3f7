/*
 * Checks the rectangles and sizes that LiveViewGeometry computes for the live view, to the pixel
 * and without opening a window. Each _data() function fills a table; Qt Test then calls the
 * function of the same name once per row, which fetches the values, calls the geometry and
 * compares exactly. headerAndFooter() has a single case and therefore no table. Expected values
 * are written out as numbers, with column() and row() only building the lists of small images. No
 * state passes from one test to the next.
 */
#include "support/TestEnvironment.h"

#include "windows/LiveViewGeometry.h"

#include <QtTest>


namespace {

// The tops are passed one by one because the small images are not evenly spaced in every layout.
// In size 1 they start at 24, 173, 326 and 477 and are 147 high, which leaves gaps of 2, 6 and 4
// pixels.
QList<QRect> column(int left, int width, const QList<int>& tops, int height)
{
    QList<QRect> rects;
    for (const int top : tops)
        rects.append(QRect(left, top, width, height));
    return rects;
}

// The same for images side by side, where only the left edge varies. In size 4 the last one starts
// at 488 and is 152 wide, so the row ends at 640, flush with the main image.
QList<QRect> row(int top, int height, const QList<int>& lefts, int width)
{
    QList<QRect> rects;
    for (const int left : lefts)
        rects.append(QRect(left, top, width, height));
    return rects;
}

} // namespace

// The geometry of the live view's layouts: pure functions, called directly.
class TestLiveViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void fixedSizes_data();
    void fixedSizes();
    void nativeSize_data();
    void nativeSize();
    void fittedSizes_data();
    void fittedSizes();
    void headerAndFooter();
    void overviewArea_data();
    void overviewArea();
    void sizeForAction_data();
    void sizeForAction();
};

void TestLiveViewGeometry::fixedSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("small");
    QTest::addColumn<int>("footerTop");
    QTest::addColumn<QSize>("withBar");
    QTest::addColumn<QSize>("withoutBar");

    // The sums behind a row: the header takes 24 pixels, so the footer starts at 24 + 480 = 504
    // and the view is 504 + 24 = 528 high. The column is as high as the main image, 4 * 117 + 3 *
    // 4 = 480, and ends at 644 + 156 = 800, the width with the bar.
    QTest::newRow("0") << 0 << QRect(0, 24, 640, 480) << column(644, 156, { 24, 145, 266, 387 }, 117) << 504
                       << QSize(800, 528) << QSize(640, 528);
    QTest::newRow("1") << 1 << QRect(0, 24, 800, 600) << column(804, 196, { 24, 173, 326, 477 }, 147) << 624
                       << QSize(1000, 648) << QSize(800, 648);
    QTest::newRow("2") << 2 << QRect(0, 24, 1024, 768) << column(1028, 252, { 24, 217, 410, 603 }, 189) << 792
                       << QSize(1280, 816) << QSize(1024, 816);
    QTest::newRow("3") << 3 << QRect(0, 24, 1280, 960) << column(1284, 316, { 24, 265, 506, 747 }, 237) << 984
                       << QSize(1600, 1008) << QSize(1280, 1008);
    // Sizes 4 to 7 have the small images under the footer: 264 + 24 = 288 is the top of the row
    // and 288 + 57 = 345 the height with the bar. Here the bar adds height and leaves the width
    // alone; in sizes 0 to 3 it is the other way round.
    QTest::newRow("4") << 4 << QRect(0, 24, 640, 240) << row(288, 57, { 0, 162, 325, 488 }, 152) << 264
                       << QSize(640, 345) << QSize(640, 288);
    QTest::newRow("5") << 5 << QRect(0, 24, 800, 300) << row(348, 72, { 0, 202, 405, 608 }, 192) << 324
                       << QSize(800, 420) << QSize(800, 348);
    QTest::newRow("6") << 6 << QRect(0, 24, 1024, 384) << row(432, 93, { 0, 258, 517, 776 }, 248) << 408
                       << QSize(1024, 525) << QSize(1024, 432);
    QTest::newRow("7") << 7 << QRect(0, 24, 1280, 480) << row(528, 117, { 0, 322, 645, 968 }, 312) << 504
                       << QSize(1280, 645) << QSize(1280, 528);
    // Sizes without a layout of their own are laid out as 0.
    QTest::newRow("9 as 0") << 9 << QRect(0, 24, 640, 480) << column(644, 156, { 24, 145, 266, 387 }, 117) << 504
                            << QSize(800, 528) << QSize(640, 528);
    QTest::newRow("-1 as 0") << -1 << QRect(0, 24, 640, 480) << column(644, 156, { 24, 145, 266, 387 }, 117)
                             << 504 << QSize(800, 528) << QSize(640, 528);
}

void TestLiveViewGeometry::fixedSizes()
{
    QFETCH(int, size);
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, small);
    QFETCH(int, footerTop);
    QFETCH(QSize, withBar);
    QFETCH(QSize, withoutBar);

    // Frame and viewer do not matter for a fixed size.
    const QSize frame(704, 576);
    const QRect viewer(0, 0, 900, 700);
    // Both values of panorama share one set of expected numbers: a fixed size brings its own
    // arrangement, so the flag must not turn a column into a row.
    for (const bool panorama : { false, true }) {
        const LiveViewGeometry::DefaultView shown =
            LiveViewGeometry::defaultView(size, true, panorama, frame, viewer);
        QCOMPARE(shown.main, main);
        QVERIFY(!shown.mainIsArea);
        QCOMPARE(shown.small, small);
        QCOMPARE(shown.footerTop, footerTop);
        QCOMPARE(shown.size, withBar);

        const LiveViewGeometry::DefaultView hidden =
            LiveViewGeometry::defaultView(size, false, panorama, frame, viewer);
        QCOMPARE(hidden.main, main);
        // Hiding the bar must give an empty list, not four empty rectangles, and must not move the
        // main image or the footer.
        QVERIFY(hidden.small.isEmpty());
        QCOMPARE(hidden.footerTop, footerTop);
        QCOMPARE(hidden.size, withoutBar);
    }
}

void TestLiveViewGeometry::nativeSize_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("pictureBar");
    QTest::addColumn<bool>("panorama");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("small");
    QTest::addColumn<int>("footerTop");
    QTest::addColumn<QSize>("size");

    // Sh = (576 - 12) / 4 = 141, Sw = 188: the column at 709, 897 wide.
    QTest::newRow("704x576 column") << QSize(704, 576) << true << false << QRect(0, 24, 704, 576)
                                    << column(709, 188, { 24, 169, 314, 459 }, 141) << 600 << QSize(897, 624);
    // Without the column the width falls back to the frame's 704. The height stays 24 + 576 + 24 =
    // 624, because the column is no higher than the main image.
    QTest::newRow("704x576 no bar") << QSize(704, 576) << false << false << QRect(0, 24, 704, 576) << QList<QRect>()
                                    << 600 << QSize(704, 624);
    // Bw = (1024 - 12) / 4 = 253, Bh = 94: the row under the footer.
    QTest::newRow("1024x384 row") << QSize(1024, 384) << true << true << QRect(0, 24, 1024, 384)
                                  << row(432, 94, { 0, 257, 514, 771 }, 253) << 408 << QSize(1024, 526);
    // The view now ends below the footer, at 408 + 24 = 432, which is the line where the row
    // starts when the bar is shown.
    QTest::newRow("1024x384 no bar") << QSize(1024, 384) << false << true << QRect(0, 24, 1024, 384)
                                     << QList<QRect>() << 408 << QSize(1024, 432);
}

void TestLiveViewGeometry::nativeSize()
{
    QFETCH(QSize, frame);
    QFETCH(bool, pictureBar);
    QFETCH(bool, panorama);
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, small);
    QFETCH(int, footerTop);
    QFETCH(QSize, size);

    const LiveViewGeometry::DefaultView view =
        LiveViewGeometry::defaultView(12, pictureBar, panorama, frame, QRect(0, 0, 900, 700));
    QCOMPARE(view.main, main);
    QVERIFY(!view.mainIsArea);
    QCOMPARE(view.small, small);
    QCOMPARE(view.footerTop, footerTop);
    QCOMPARE(view.size, size);
}

void TestLiveViewGeometry::fittedSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pictureBar");
    QTest::addColumn<bool>("panorama");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("mainArea");
    QTest::addColumn<QList<QRect>>("small");
    QTest::addColumn<int>("footerTop");

    // Viewer 1000 x 700. Column: Sh = (700 - 60) / 4 = 160, Sw = 213.
    const QList<QRect> sideColumn = column(787, 213, { 24, 188, 352, 516 }, 160);
    // The column is placed from the right edge: 1000 - 213 = 787, and the main area stops 5 pixels
    // before it, at 782. Header and footer leave 700 - 48 = 652 for its height. QSize() is invalid
    // (-1 x -1), so this size has to manage without a frame.
    QTest::newRow("8 column") << 8 << true << false << QSize() << QRect(0, 24, 782, 652) << sideColumn << 676;
    QTest::newRow("10 column") << 10 << true << false << QSize() << QRect(0, 24, 782, 652) << sideColumn << 676;
    // Row: Bw = (1000 - 12) / 4 = 247, Bh = 92; the last one at the right edge.
    QTest::newRow("10 row") << 10 << true << true << QSize() << QRect(0, 24, 1000, 560)
                            << row(608, 92, { 0, 251, 502, 753 }, 247) << 584;
    // The only row whose main area starts at 0 and takes the whole viewer, header and footer
    // strips included. The footer is still reported at 700 - 24 = 676.
    QTest::newRow("8 no bar") << 8 << false << false << QSize() << QRect(0, 0, 1000, 700) << QList<QRect>() << 676;
    // Without a frame the native size is fitted like 10: never negative
    // small images from an empty frame.
    QTest::newRow("12 without frame") << 12 << true << false << QSize(0, 0) << QRect(0, 24, 782, 652)
                                      << sideColumn << 676;
}

void TestLiveViewGeometry::fittedSizes()
{
    QFETCH(int, size);
    QFETCH(bool, pictureBar);
    QFETCH(bool, panorama);
    QFETCH(QSize, frame);
    QFETCH(QRect, mainArea);
    QFETCH(QList<QRect>, small);
    QFETCH(int, footerTop);

    const LiveViewGeometry::DefaultView view =
        LiveViewGeometry::defaultView(size, pictureBar, panorama, frame, QRect(0, 0, 1000, 700));
    QVERIFY(view.mainIsArea);
    QCOMPARE(view.main, mainArea);
    QCOMPARE(view.small, small);
    QCOMPARE(view.footerTop, footerTop);
    // The view is as large as the viewer with or without the bar: the small images take their room
    // from the main area instead of adding to the total.
    QCOMPARE(view.size, QSize(1000, 700));
    for (const QRect& rect : view.small)
        QVERIFY2(rect.width() > 0 && rect.height() > 0, "small images are never empty");
}

void TestLiveViewGeometry::headerAndFooter()
{
    // Size 0 with the picture bar: 800 wide, the footer at 504 (b = 799).
    const LiveViewGeometry::HeaderFooter e = LiveViewGeometry::headerFooter(800, 504);
    // The first three rectangles all start at 0 and overlap, so the header is not cut into
    // separate pieces: a change to one does not push the others aside.
    QCOMPARE(e.recordingState, QRect(0, 0, 36, 24));
    QCOMPARE(e.caption, QRect(0, 0, 200, 24));
    QCOMPARE(e.cameraTime, QRect(0, 0, 800, 24));
    // The right-hand group is counted back from b = 799, not from the width: 597 + 150 = 747, 747
    // + 26 = 773, 773 + 26 = 799. The last pixel column stays free.
    QCOMPARE(e.frameRate, QRect(597, 0, 150, 24));
    QCOMPARE(e.bandwidth, QRect(747, 0, 26, 24));
    QCOMPARE(e.controlMode, QRect(773, 0, 26, 24));
    QCOMPARE(e.recordingTarget, QRect(0, 504, 36, 24));
    QCOMPARE(e.footerLeft, QRect(0, 504, 800, 24));
    // Centring 220 pixels in 799 leaves 289.5 on each side, cut down to 289.
    QCOMPARE(e.footerCentre, QRect(289, 504, 220, 24));
    QCOMPARE(e.footerRight, QRect(599, 504, 180, 24));
    QCOMPARE(e.frameTimeEditor, e.footerCentre);
    // Two squares of 24 pixels side by side, 751 + 24 = 775 and 775 + 24 = 799, again ending at b.
    QCOMPARE(e.busyBackground, QRect(751, 504, 24, 24));
    QCOMPARE(e.busy, QRect(775, 504, 24, 24));
    QCOMPARE(e.logo, e.busy);
}

void TestLiveViewGeometry::overviewArea_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pictureBar");
    QTest::addColumn<QSize>("area");

    // The area equals the whole default view of the same size number, here the 1000 x 648 of
    // fixedSizes_data(). The viewer passed in is 1111 x 777, unlike any fixed size, so those
    // numbers in a row mean that the viewer was used.
    QTest::newRow("1") << 1 << true << QSize(1000, 648);
    QTest::newRow("1 no bar") << 1 << false << QSize(800, 648);
    QTest::newRow("6") << 6 << true << QSize(1024, 525);
    QTest::newRow("7 no bar") << 7 << false << QSize(1280, 528);
    QTest::newRow("8") << 8 << true << QSize(1111, 777);
    QTest::newRow("10") << 10 << false << QSize(1111, 777);
    QTest::newRow("0") << 0 << true << QSize(800, 528);
    // overviewArea() is given no frame, so the native size has nothing to follow and gets the area
    // of size 0.
    QTest::newRow("12 no bar") << 12 << false << QSize(640, 528);
}

void TestLiveViewGeometry::overviewArea()
{
    QFETCH(int, size);
    QFETCH(bool, pictureBar);
    QFETCH(QSize, area);
    QCOMPARE(LiveViewGeometry::overviewArea(size, pictureBar, QSize(1111, 777)), area);
}

void TestLiveViewGeometry::sizeForAction_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("panoramaRow");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("size");

    // panoramaRow picks between two groups of sizes that lie four apart: action 54 gives 1 or 1 +
    // 4 = 5, and 56 with the flag gives 3 + 4 = 7.
    QTest::newRow("54") << 54 << 0 << false << QSize() << 1;
    QTest::newRow("54 with 58") << 54 << 0 << true << QSize() << 5;
    QTest::newRow("56 with 58") << 56 << 12 << true << QSize() << 7;
    // Action 58 moves the current size into the group the flag names: 5 goes back to 1 when it is
    // false, 2 goes on to 6 when it is true.
    QTest::newRow("58 from 5") << 58 << 5 << false << QSize() << 1;
    QTest::newRow("58 from 2") << 58 << 2 << true << QSize() << 6;
    QTest::newRow("58 at 10 keeps it") << 58 << 10 << true << QSize() << 10;
    QTest::newRow("58 at 12 keeps it") << 58 << 12 << false << QSize() << 12;
    QTest::newRow("58 at 8") << 58 << 8 << true << QSize() << -1;
    // Action 60 looks for the fixed size whose main image is exactly the frame. The frame alone
    // decides: 1024 x 384 gives 6 although panoramaRow is false.
    QTest::newRow("60 1024x384") << 60 << 0 << false << QSize(1024, 384) << 6;
    QTest::newRow("60 1024x768") << 60 << 0 << false << QSize(1024, 768) << 2;
    QTest::newRow("60 1280x480") << 60 << 0 << false << QSize(1280, 480) << 7;
    QTest::newRow("60 640x480") << 60 << 3 << false << QSize(640, 480) << 0;
    // No fixed main image is 704 x 576, so the result is the native size, 12.
    QTest::newRow("60 704x576") << 60 << 0 << false << QSize(704, 576) << 12;
    // A frame of 0 x 0 is valid but empty, the QSize() of the next row is invalid. Neither may
    // fall through to the native size; -1 stands for no size.
    QTest::newRow("60 without frame") << 60 << 1 << false << QSize(0, 0) << -1;
    QTest::newRow("60 invalid frame") << 60 << 1 << false << QSize() << -1;
    QTest::newRow("57") << 57 << 1 << false << QSize() << -1;
    QTest::newRow("62") << 62 << 1 << false << QSize() << -1;
}

void TestLiveViewGeometry::sizeForAction()
{
    QFETCH(int, action);
    QFETCH(int, current);
    QFETCH(bool, panoramaRow);
    QFETCH(QSize, frame);
    QFETCH(int, size);
    QCOMPARE(LiveViewGeometry::sizeForAction(action, current, panoramaRow, frame), size);
}

// The macro supplies main(). The moc output has to be included below because a class with Q_OBJECT
// is declared in this .cpp file.
ORVANE_TEST_MAIN(TestLiveViewGeometry)
#include "tst_liveviewgeometry.moc"
