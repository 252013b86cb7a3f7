/*
 * Drives the layout editor and its elements through building, saving, reading, showing, focusing,
 * arranging and editing camera layouts. Tests fill an editor with elements, act on it by calls,
 * XML, mouse, keys or menu actions, and then compare its state and the signals it sent. Saved
 * layouts travel through a DOM entry element, so the helpers turn an editor into text and text
 * back into such an element. Who deletes an element is checked throughout, with guarded pointers
 * and a helper that carries out pending deletions. The last tests render live cameras and decode
 * the busy animations.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplResources.h"
#include "layoutengine/CheckBoxElement.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/LayoutElement.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "devicestore/NodeView.h"
#include "sim/SimNetwork.h"
#include "support/LogCapture.h"

#include <QAction>
#include <QDomDocument>
#include <QImageReader>
#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>

using tq::LayoutEditor;
using tq::LayoutElement;
using tq::LayoutView;
using tq::VideoElement;

// Lets a test table hold lists of rectangles as a column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// The order of the ids matters to the screenshot test, which makes its elements in this order. The
// menu test counts on exactly four of them.
tq::NodeViewPtr usedCameras()
{
    tq::NodeViewPtr view(new tq::NodeView(QStringLiteral("UsedNodes")));
    view->setNodeIdList(tq::NodeIDList{ QStringLiteral("cam-garden"), QStringLiteral("cam-lobby"),
                                        QStringLiteral("cam-parking"), QStringLiteral("door-side") });
    return view;
}

// The XML text of what the viewer writes below an entry element.
QString written(const tq::LayoutViewer& viewer)
{
    QDomDocument document(QStringLiteral("tqhub-layout"));
    QDomElement entry = document.createElement(QStringLiteral("layouts"));
    // The entry has to hang in the document, or toString() would not include it and what is
    // written below it.
    document.appendChild(entry);
    viewer.writeLayouts(document, entry);
    return document.toString(1);
}

// Parses into the caller's document, which holds the tree the returned element belongs to and so
// has to live until the read is over. Bad XML is only logged, and the test goes on with whatever
// root the document then has.
QDomElement entryOf(QDomDocument& document, const QString& xml)
{
    QString error;
    if (!document.setContent(xml, &error))
        qWarning() << "XML does not parse:" << error;
    return document.documentElement();
}

// deleteLater() waits for an event loop, which the tests do not return to between steps. This
// delivers the pending deletions of all objects at once, so that guarded pointers can be checked
// straight away.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripKeepsEveryLayout();
    void readingReplacesLayouts();
    void malformedInputIsSkipped_data();
    void malformedInputIsSkipped();
    void showHideSwitchAndSizes();
    void removingElements();
    void focusSignals();
    void autoArrangeGrid_data();
    void autoArrangeGrid();
    void autoArrangeCallForms();
    void editorMovesElementsOnGrid();
    void editorMenuAndLayoutsMenu();
    void screenshotOfFourCameras();
    void liveViewPicturesAnimate();
};

// Runs once before the other slots, so the simulated network is there before any test uses a
// camera id.
void TestLayout::initTestCase()
{
    tq::sim::SimNetwork::instance()->loadDemo();
}

// Writes two layouts with one element of each type, reads them into a second editor, compares the
// fields one by one and finally compares the XML of both editors.
void TestLayout::roundTripKeepsEveryLayout()
{
    LayoutEditor editor(usedCameras());
    editor.resize(800, 600);
    // The ampersand here, and the tags, quotes and line break in the caption below, must survive
    // XML escaping.
    LayoutView* hall = editor.createLayout(QStringLiteral("Hall & Door"));
    VideoElement* garden = new VideoElement;
    garden->setService(QStringLiteral("cam-garden"), VideoElement::eViewLiveReduced);
    garden->setFrameRate(4);
    garden->setSizeRect(QRect(0, 24, 400, 300));
    tq::TextElement* caption = new tq::TextElement;
    caption->setText(QStringLiteral("Front <b>\"yard\"</b>\nsecond line"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setIndent(8);
    caption->setWordWrap(true);
    caption->setSizeRect(QRect(0, 0, 400, 24));
    tq::PictureElement* logo = new tq::PictureElement;
    logo->setPixmap(QStringLiteral(":/core/orvane.png"));
    logo->setStatusTip(QStringLiteral("busy"));
    logo->setSizeRect(QRect(376, 0, 24, 24));
    tq::CheckBoxElement* check = new tq::CheckBoxElement(nullptr, true, false);
    check->setSizeRect(QRect(0, 330, 24, 24));
    // This order comes back from elements() in the copy: caption 0, camera 1, picture 2, check box
    // 3.
    editor << caption << garden << logo << check;
    // Hiding is state of the element within its layout, and it has to be saved as well: the copy
    // must have element 2 hidden and element 1 shown.
    editor.hideElement(logo);
    hall->setSize(QSize(800, 600));
    hall->setMinimumSize(QSize(320, 180));
    LayoutView* yard = editor.createLayout(QStringLiteral("Yard"));
    VideoElement* lobby = new VideoElement;
    lobby->setService(QStringLiteral("cam-lobby"), VideoElement::eViewLive);
    lobby->setSizeRect(QRect(10, 10, 640, 480));
    editor.addElement(lobby, QStringLiteral("Yard"));
    // Leaves the second layout showing, so that the copy has to restore the saved choice and
    // cannot pass by showing the first one.
    QVERIFY(editor.switchLayout(QStringLiteral("Yard")));
    QCOMPARE(yard->count(), 1);

    const QString xml = written(editor);
    QVERIFY(!xml.contains(QStringLiteral("<?xml")));

    LayoutEditor copy(usedCameras());
    QDomDocument document;
    copy.readLayouts(entryOf(document, xml));

    QCOMPARE(copy.layoutNames(), (QStringList{ QStringLiteral("Hall & Door"), QStringLiteral("Yard") }));
    QCOMPARE(copy.layoutName(), QStringLiteral("Yard"));
    const LayoutView* readHall = copy.getLayout(QStringLiteral("Hall & Door"));
    QVERIFY(readHall);
    QCOMPARE(readHall->size(), QSize(800, 600));
    QCOMPARE(readHall->minimumSize(), QSize(320, 180));
    const QList<LayoutElement*> elements = readHall->elements();
    QCOMPARE(elements.size(), 4);
    // A failed QCOMPARE leaves the test, so these type checks keep the casts below from yielding a
    // null pointer that is then used.
    QCOMPARE(elements.at(0)->typeCode(), LayoutElement::kTextElement);
    QCOMPARE(elements.at(1)->typeCode(), LayoutElement::kVideoSource);
    QCOMPARE(elements.at(2)->typeCode(), LayoutElement::kPictureElement);
    QCOMPARE(elements.at(3)->typeCode(), LayoutElement::kCheckBoxElement);
    QVERIFY(readHall->isHidden(elements.at(2)));
    QVERIFY(!readHall->isHidden(elements.at(1)));

    auto* text = dynamic_cast<tq::TextElement*>(elements.at(0));
    QCOMPARE(text->text(), caption->text());
    QCOMPARE(text->alignment(), caption->alignment());
    QCOMPARE(text->indent(), 8);
    QVERIFY(text->wordWrap());
    auto* video = dynamic_cast<VideoElement*>(elements.at(1));
    QCOMPARE(video->getNodeID(), QStringLiteral("cam-garden"));
    QCOMPARE(video->viewMode(), int(VideoElement::eViewLiveReduced));
    QCOMPARE(video->frameRate(), 4.0f);
    // The copy is already viewing although nothing here calls startViewing on it.
    QVERIFY(video->isViewing());
    QCOMPARE(video->sizeRect(), QRect(0, 24, 400, 300));
    auto* picture = dynamic_cast<tq::PictureElement*>(elements.at(2));
    QCOMPARE(picture->pixmapPath(), QStringLiteral(":/core/orvane.png"));
    QCOMPARE(picture->statusTip(), QStringLiteral("busy"));
    QVERIFY(dynamic_cast<tq::CheckBoxElement*>(elements.at(3))->isChecked());

    // What is read writes back the same.
    QCOMPARE(written(copy), xml);
}

// Reading discards the layouts that were there. The two guarded pointers tell the cases apart: one
// element is made by the test, the other by the editor.
void TestLayout::readingReplacesLayouts()
{
    LayoutEditor editor(usedCameras());
    editor.createLayout(QStringLiteral("Old"));
    QPointer<VideoElement> own = new VideoElement;
    editor << own.data();
    QPointer<VideoElement> made = editor.addNodeElement(QStringLiteral("cam-lobby"));
    QVERIFY(made);

    QDomDocument document;
    const QString xml = QStringLiteral("<layouts><layoutset version=\"1\"><layout name=\"New\">"
                                       "<element type=\"VSrc\" x=\"0\" y=\"0\" width=\"320\" height=\"240\" "
                                       "node=\"cam-garden\"/></layout></layoutset></layouts>");
    // Created after the setup, so the signals seen come from the read; the last one must name the
    // layout that ends up showing.
    QSignalSpy switched(&editor, SIGNAL(layoutSwitched(const QString&)));
    editor.readLayouts(entryOf(document, xml));
    // Carries out deletions the editor may have put off, before the pointers are looked at.
    processDeletions();

    QCOMPARE(editor.layoutNames(), QStringList{ QStringLiteral("New") });
    QCOMPARE(switched.last().first().toString(), QStringLiteral("New"));
    // The editor deletes what it made; what a caller gave it stays the
    // caller's, no longer held.
    QVERIFY(made.isNull());
    QVERIFY(own);
    QVERIFY(!editor.hasElement(own));
    // The editor gave this element up without deleting it, so the test has to.
    delete own;

    // A parent element without layouts leaves no layout at all.
    QDomDocument empty;
    editor.readLayouts(entryOf(empty, QStringLiteral("<layouts/>")));
    QVERIFY(editor.layouts().isEmpty());
    QVERIFY(editor.layoutName().isEmpty());
}

// Each row gives the XML inside a layoutset, the layout names that must survive, the number of
// elements over all layouts, and a piece of the expected warning.
void TestLayout::malformedInputIsSkipped_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("warning");

    // A valid neighbour for the bad parts: where it is present it must still be read, which shows
    // that one bad element does not cost the rest of its layout.
    const QString good = QStringLiteral("<element type=\"Text\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>");
    QTest::newRow("unknown element type")
        << QStringLiteral("<layout name=\"A\"><element type=\"Xyzw\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>%1"
                          "</layout>").arg(good)
        << QStringList{ QStringLiteral("A") } << 1 << QStringLiteral("unknown type");
    // The type begins with the valid code VSrc but is one character longer; it must be refused,
    // not cut to fit.
    QTest::newRow("type of the wrong length")
        << QStringLiteral("<layout name=\"A\"><element type=\"VSrcX\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                          "</layout>")
        << QStringList{ QStringLiteral("A") } << 0 << QStringLiteral("unknown type");
    QTest::newRow("text for a number")
        << QStringLiteral("<layout name=\"A\"><element type=\"Text\" x=\"left\" y=\"0\" width=\"1\" height=\"1\"/>"
                          "%1</layout>").arg(good)
        << QStringList{ QStringLiteral("A") } << 1 << QStringLiteral("bad rectangle");
    QTest::newRow("negative size")
        << QStringLiteral("<layout name=\"A\"><element type=\"Text\" x=\"0\" y=\"0\" width=\"-5\" height=\"1\"/>"
                          "</layout>")
        << QStringList{ QStringLiteral("A") } << 0 << QStringLiteral("bad rectangle");
    // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647, so it must be refused
    // and not wrapped round.
    QTest::newRow("huge coordinate")
        << QStringLiteral("<layout name=\"A\"><element type=\"Text\" x=\"99999999999\" y=\"0\" width=\"1\" "
                          "height=\"1\"/></layout>")
        << QStringList{ QStringLiteral("A") } << 0 << QStringLiteral("bad rectangle");
    QTest::newRow("missing rectangle")
        << QStringLiteral("<layout name=\"A\"><element type=\"VSrc\" node=\"cam-garden\"/></layout>")
        << QStringList{ QStringLiteral("A") } << 0 << QStringLiteral("bad rectangle");
    // arg() fills both %1 places with the same element. The nameless layout goes together with its
    // element, which leaves a count of 1.
    QTest::newRow("layout without name")
        << QStringLiteral("<layout>%1</layout><layout name=\"B\">%1</layout>").arg(good)
        << QStringList{ QStringLiteral("B") } << 1 << QStringLiteral("without a valid name");
    // The second B holds two elements, so a count of 1 proves that the first is kept: replacing it
    // would give 2, merging would give 3.
    QTest::newRow("layout name twice")
        << QStringLiteral("<layout name=\"B\">%1</layout><layout name=\"B\">%1%1</layout>").arg(good)
        << QStringList{ QStringLiteral("B") } << 1 << QStringLiteral("second layout named");
    QTest::newRow("unknown tags")
        << QStringLiteral("<window/><layout name=\"C\"><picture/>%1</layout>").arg(good)
        << QStringList{ QStringLiteral("C") } << 1 << QStringLiteral("unknown element");
    // The element itself stays, hence a count of 1; the warning concerns its camera id.
    QTest::newRow("bad camera id")
        << QStringLiteral("<layout name=\"D\"><element type=\"VSrc\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
                          "node=\"../../etc/passwd\" viewMode=\"77\"/></layout>")
        << QStringList{ QStringLiteral("D") } << 1 << QStringLiteral("bad camera id");
    // A picture path that does not lead into the resources also draws a warning, while the element
    // is kept.
    QTest::newRow("picture outside the resources")
        << QStringLiteral("<layout name=\"E\"><element type=\"Pict\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
                          "pixmap=\"/dev/zero\"/></layout>")
        << QStringList{ QStringLiteral("E") } << 1 << QStringLiteral("outside the resources");
    // Five elements over the limit: exactly kMaxElements are kept and the layout itself survives.
    QString many;
    for (int i = 0; i < tq::LayoutViewer::kMaxElements + 5; ++i)
        many += good;
    QTest::newRow("too many elements") << QStringLiteral("<layout name=\"F\">%1</layout>").arg(many)
                                       << QStringList{ QStringLiteral("F") } << int(tq::LayoutViewer::kMaxElements)
                                       << QStringLiteral("the rest skipped");
}

void TestLayout::malformedInputIsSkipped()
{
    QFETCH(QString, body);
    QFETCH(QStringList, layouts);
    QFETCH(int, elements);
    QFETCH(QString, warning);

    // Capture has to start before the read to catch its warnings.
    orvanetest::LogCapture log(1);
    LayoutEditor editor(usedCameras());
    QDomDocument document;
    editor.readLayouts(entryOf(document, QStringLiteral("<layouts><layoutset version=\"1\">%1</layoutset></layouts>")
                                             .arg(body)));
    QCOMPARE(editor.layoutNames(), layouts);
    int count = 0;
    for (const LayoutView* view : editor.layouts())
        count += view->count();
    QCOMPARE(count, elements);
    // One matching line is enough, as a row may cause other warnings too. The message must come at
    // level 2, and nothing may be logged at level 3.
    bool warned = false;
    for (const QString& line : log.messages(2))
        warned |= line.contains(warning);
    QVERIFY2(warned, qPrintable(log.lines().join(QLatin1Char('\n'))));
    QVERIFY(log.messages(3).isEmpty());
}

// Follows visibility and size hints through hiding, showing and switching. It keeps apart the
// layout that is shown and the one that additions go to, which differ after a second createLayout.
void TestLayout::showHideSwitchAndSizes()
{
    LayoutEditor editor(usedCameras());
    editor.resize(1000, 700);
    editor.show();
    QSignalSpy switched(&editor, SIGNAL(layoutSwitched(const QString&)));

    // The Default View of the live view at layout size 0.
    editor.createLayout(QStringLiteral("Default View"));
    VideoElement* main = new VideoElement;
    main->setSizeRect(QRect(0, 24, 640, 480));
    tq::TextElement* footer = new tq::TextElement;
    footer->setSizeRect(QRect(0, 504, 800, 24));
    VideoElement* small = new VideoElement;
    small->setSizeRect(QRect(644, 24, 156, 117));
    editor << main << footer << small;
    // The first layout is shown at once.
    QCOMPARE(editor.layoutName(), QStringLiteral("Default View"));
    QCOMPARE(switched.size(), 1);
    switched.clear();
    // The hint reaches from the origin to the far edges of the elements: 800 wide from the footer,
    // and from the small one at 644 + 156, and 504 + 24 = 528 high.
    QCOMPARE(editor.sizeHint(QString(), false), QSize(800, 528));

    editor.hideElement(small);
    QVERIFY(!editor.elementShown(small));
    QVERIFY(!small->isVisible());
    // The footer alone still reaches 800 by 528, so hiding the small element changes nothing.
    QCOMPARE(editor.sizeHint(QStringLiteral("Default View"), false), QSize(800, 528));
    editor.hideElement(footer);
    // With the footer hidden as well, the main element decides: 640 wide and 24 + 480 = 504 high.
    // Passing true counts hidden elements too and gives the full size again.
    QCOMPARE(editor.sizeHint(QStringLiteral("Default View"), false), QSize(640, 504));
    QCOMPARE(editor.sizeHint(QStringLiteral("Default View"), true), QSize(800, 528));
    editor.showElement(small);
    editor.showElement(footer);
    QVERIFY(editor.elementShown(small));
    QVERIFY(small->isVisible());

    // A second layout is built without being shown.
    LayoutView* overview = editor.createLayout(QStringLiteral("Camera Overview"));
    VideoElement* tile = new VideoElement;
    tile->setSizeRect(QRect(0, 0, 320, 240));
    // The stream operator adds to the layout created last, although the first one is still on
    // screen; the tile is therefore held but neither shown nor visible.
    editor << tile;
    QVERIFY(editor.hasElement(tile));
    QVERIFY(!editor.elementShown(tile));
    QVERIFY(!tile->isVisible());
    // A size set on the layout takes the place of the one worked out from its elements, which
    // would be 320 by 240.
    overview->setSizes(QSize(1000, 648));
    QCOMPARE(editor.sizeHint(QStringLiteral("Camera Overview"), false), QSize(1000, 648));
    QCOMPARE(editor.sizeHint(QStringLiteral("No Such View"), false), QSize());

    // An unknown name must leave the shown layout as it is and send no signal.
    QVERIFY(!editor.switchLayout(QStringLiteral("No Such View")));
    QCOMPARE(editor.layoutName(), QStringLiteral("Default View"));
    QVERIFY(switched.isEmpty());

    QVERIFY(editor.switchLayout(QStringLiteral("Camera Overview")));
    QCOMPARE(switched.size(), 1);
    QVERIFY(tile->isVisible());
    QVERIFY(!main->isVisible());
    QVERIFY(editor.elementShown(tile));
    QVERIFY(!editor.elementShown(main));
    // Switching also makes it the layout that additions go to.
    tq::TextElement* title = new tq::TextElement;
    editor << title;
    QVERIFY(overview->contains(title));

    // Without a name: the next layout, round.
    QVERIFY(editor.switchLayout());
    QCOMPARE(editor.layoutName(), QStringLiteral("Default View"));
    QVERIFY(editor.switchLayout());
    QCOMPARE(editor.layoutName(), QStringLiteral("Camera Overview"));
    // Asking for a name that exists returns the existing layout, and an empty name gives null. The
    // cast gives QCOMPARE two values of the same type.
    QCOMPARE(editor.createLayout(QStringLiteral("Camera Overview")), overview);
    QCOMPARE(editor.createLayout(QString()), static_cast<LayoutView*>(nullptr));
}

// Covers the ways out of a layout: removal with and without deletion, deletion by the owner,
// emptying a layout, and the end of the editor.
void TestLayout::removingElements()
{
    QPointer<VideoElement> kept;
    QPointer<VideoElement> held;
    {
        LayoutEditor editor(usedCameras());
        LayoutView* view = editor.createLayout(QStringLiteral("One"));
        kept = new VideoElement;
        held = new VideoElement;
        QPointer<VideoElement> gone = new VideoElement;
        editor << kept.data() << held.data() << gone.data();
        QCOMPARE(view->count(), 3);

        // With false the element is hidden and handed back, not deleted. A second removal returns
        // false because the editor no longer holds it.
        QVERIFY(editor.removeElement(kept, false));
        QVERIFY(!editor.hasElement(kept));
        QVERIFY(!kept->isVisible());
        QVERIFY(!editor.removeElement(kept, false));

        // With true the editor deletes the element, possibly later, so pending deletions are run
        // before the pointer is checked.
        editor.removeElements(QList<LayoutElement*>{ gone.data() }, true);
        processDeletions();
        QVERIFY(gone.isNull());
        QCOMPARE(view->count(), 1);

        // An element deleted by its maker leaves the layouts at once.
        VideoElement* dropped = new VideoElement;
        editor << dropped;
        editor.setFocusElement(dropped);
        // Set up after the focus was given, so the one signal counted comes from the deletion.
        QSignalSpy focus(&editor, SIGNAL(focusChanged()));
        delete dropped;
        QCOMPARE(view->count(), 1);
        QVERIFY(editor.focusedElements().isEmpty());
        QCOMPARE(focus.size(), 1);

        // Empties the layout but leaves the element alive. It is then added again, so that the
        // editor's end has something to delete.
        editor.removeElements(view, false);
        QCOMPARE(view->count(), 0);
        QVERIFY(held);
        editor << held.data();
        // This one left the editor earlier and belongs to the test.
        delete kept;
    }
    // The engine deletes what it still holds when it goes.
    QVERIFY(held.isNull());
}

// Clicks through two elements and counts the signals: plain clicks replace the focus, Ctrl clicks
// toggle an element, and empty space clears it.
void TestLayout::focusSignals()
{
    LayoutEditor editor(usedCameras());
    editor.resize(800, 300);
    editor.createLayout(QStringLiteral("Focus"));
    VideoElement* left = new VideoElement;
    left->setSizeRect(QRect(0, 0, 320, 240));
    VideoElement* right = new VideoElement;
    right->setSizeRect(QRect(330, 0, 320, 240));
    editor << left << right;
    editor.show();
    // The clicks rely on the final geometry, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    QSignalSpy gained(&editor, SIGNAL(focusGained(tq::LayoutElement*)));
    QSignalSpy lost(&editor, SIGNAL(focusLost(tq::LayoutElement*)));
    QSignalSpy changed(&editor, SIGNAL(focusChanged()));

    QTest::mouseClick(left, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(editor.focusedElements(), QList<LayoutElement*>{ left });
    QCOMPARE(gained.size(), 1);
    QCOMPARE(gained.at(0).at(0).value<LayoutElement*>(), static_cast<LayoutElement*>(left));
    QCOMPARE(changed.size(), 1);
    QVERIFY(left->layoutFocus());

    QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(editor.focusedElements(), QList<LayoutElement*>{ right });
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<LayoutElement*>(), static_cast<LayoutElement*>(left));
    // Moving the focus from left to right counts as one change, not as a loss and a gain reported
    // separately.
    QCOMPARE(changed.size(), 2);

    // Ctrl adds, and a second Ctrl click takes it away again.
    QTest::mouseClick(left, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    QCOMPARE(editor.focusedElements().size(), 2);
    QTest::mouseClick(left, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    QCOMPARE(editor.focusedElements(), QList<LayoutElement*>{ right });

    // A click beside every element takes the focus away.
    QTest::mouseClick(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(700, 280));
    QVERIFY(editor.focusedElements().isEmpty());
    QVERIFY(!right->layoutFocus());

    // Focusing the focused element again changes nothing.
    editor.setFocusElement(left);
    const int before = changed.size();
    editor.setFocusElement(left);
    QCOMPARE(changed.size(), before);
    // A switch of layouts takes the focus away.
    editor.createLayout(QStringLiteral("Other"));
    // createLayout does not switch once a layout is showing, so the switch has to be asked for.
    editor.switchLayout(QStringLiteral("Other"));
    QVERIFY(editor.focusedElements().isEmpty());
}

// Each row gives the number of elements, the area, the alignment, the margins and the aspect
// ratio, then the rectangles expected. The margins list runs left, top, right, bottom, then the
// gaps between columns and between rows. An empty expected list means that the call must fail.
void TestLayout::autoArrangeGrid_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QList<int>>("margins");
    QTest::addColumn<QSize>("aspect");
    QTest::addColumn<QList<QRect>>("expected");

    const QList<int> none{ 0, 0, 0, 0, 0, 0 };
    // The height is the limit: 480 * 4 / 3 = 640 wide, and half of the remaining 360 puts it at x
    // 180.
    QTest::newRow("one 4:3 in a wide area, centred")
        << 1 << QRect(0, 0, 1000, 480) << int(Qt::AlignCenter) << none << QSize(4, 3)
        << QList<QRect>{ QRect(180, 0, 640, 480) };
    QTest::newRow("one 4:3 at the top left")
        << 1 << QRect(0, 0, 1000, 480) << int(Qt::AlignLeft | Qt::AlignTop) << none << QSize(4, 3)
        << QList<QRect>{ QRect(0, 0, 640, 480) };
    // Two by two gives tiles of 400 by 300; a single row of four would leave each only 200 by 150.
    QTest::newRow("four in 800x600: two by two")
        << 4 << QRect(0, 0, 800, 600) << int(Qt::AlignCenter) << none << QSize(4, 3)
        << QList<QRect>{ QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(0, 300, 400, 300),
                         QRect(400, 300, 400, 300) };
    // The third tile is alone in its row, so it is centred there at (800 - 400) / 2 = 200.
    QTest::newRow("three: the last row centred")
        << 3 << QRect(0, 0, 800, 600) << int(Qt::AlignCenter) << none << QSize(4, 3)
        << QList<QRect>{ QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(200, 300, 400, 300) };
    QTest::newRow("three: the last row left")
        << 3 << QRect(0, 0, 800, 600) << int(Qt::AlignLeft | Qt::AlignTop) << none << QSize(4, 3)
        << QList<QRect>{ QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(0, 300, 400, 300) };
    // Side by side, each would be 400 by 150; stacked they get the full 800 by 300, so the larger
    // tiles win.
    QTest::newRow("two panoramas stack in a narrow area")
        << 2 << QRect(0, 0, 800, 600) << int(Qt::AlignCenter) << none << QSize(8, 3)
        << QList<QRect>{ QRect(0, 0, 800, 300), QRect(0, 300, 800, 300) };
    // Margins leave 970 by 624 from the point 30, 24. Less the gap of 30, each tile is 940 / 2 =
    // 470 wide and 352 high, rounded down from 352.5. Centring gives y = 24 + (624 - 352) / 2 =
    // 160, and the second x is 30 + 470 + 30 = 530.
    QTest::newRow("margins and spacing")
        << 2 << QRect(0, 0, 1000, 648) << int(Qt::AlignCenter) << QList<int>{ 30, 24, 0, 0, 30, 2 } << QSize(4, 3)
        << QList<QRect>{ QRect(30, 160, 470, 352), QRect(530, 160, 470, 352) };
    QTest::newRow("area offset")
        << 1 << QRect(100, 50, 400, 300) << int(Qt::AlignCenter) << none << QSize(4, 3)
        << QList<QRect>{ QRect(100, 50, 400, 300) };
    // A square is limited by the height of 300, so its left edge is at 800 - 300 = 500. No height
    // is left over, so y is 0.
    QTest::newRow("bottom right")
        << 1 << QRect(0, 0, 800, 300) << int(Qt::AlignRight | Qt::AlignBottom) << none << QSize(1, 1)
        << QList<QRect>{ QRect(500, 0, 300, 300) };
    QTest::newRow("no elements") << 0 << QRect(0, 0, 800, 600) << int(Qt::AlignCenter) << none << QSize(4, 3)
                                 << QList<QRect>();
    // Left and right margins need 120 of the 100 pixels, which leaves a negative width.
    QTest::newRow("margins eat the area")
        << 4 << QRect(0, 0, 100, 100) << int(Qt::AlignCenter) << QList<int>{ 60, 0, 60, 0, 0, 0 } << QSize(4, 3)
        << QList<QRect>();
    QTest::newRow("no aspect ratio") << 2 << QRect(0, 0, 800, 600) << int(Qt::AlignCenter) << none << QSize(0, 3)
                                     << QList<QRect>();
    // Any grid for three elements has at least one gap of 30, which is already more than the 20
    // pixels there are.
    QTest::newRow("spacing leaves no room")
        << 3 << QRect(0, 0, 20, 20) << int(Qt::AlignCenter) << QList<int>{ 0, 0, 0, 0, 30, 30 } << QSize(1, 1)
        << QList<QRect>();
}

void TestLayout::autoArrangeGrid()
{
    QFETCH(int, count);
    QFETCH(QRect, area);
    QFETCH(int, alignment);
    QFETCH(QList<int>, margins);
    QFETCH(QSize, aspect);
    QFETCH(QList<QRect>, expected);

    LayoutEditor editor(usedCameras());
    QList<LayoutElement*> elements;
    // These elements are never added to the editor, so it does not delete them. This second list
    // keeps their own type for qDeleteAll.
    QList<tq::TextElement*> owned;
    for (int i = 0; i < count; ++i) {
        owned.append(new tq::TextElement);
        elements.append(owned.last());
    }
    // Starts with a leftover rectangle, to show that the call replaces the list and empties it on
    // failure.
    QList<QRect> rects{ QRect(1, 1, 1, 1) };
    const bool ok = editor.autoArrange(elements, area, rects, Qt::Alignment(alignment), margins.at(0), margins.at(1),
                                       margins.at(2), margins.at(3), margins.at(4), margins.at(5), aspect);
    QCOMPARE(ok, !expected.isEmpty());
    QCOMPARE(rects, expected);
    // The ratio is compared by cross-multiplying, which avoids fractions. For 470 by 352 at 4:3
    // that is 1410 against 1408, a difference of 2 where 4 is allowed.
    for (const QRect& r : rects) {
        // Each rectangle must lie in the area less its margins, whatever the alignment.
        QVERIFY(area.adjusted(margins.at(0), margins.at(1), -margins.at(2), -margins.at(3)).contains(r));
        // The aspect ratio holds to a pixel.
        QVERIFY(qAbs(r.width() * aspect.height() - r.height() * aspect.width()) <= aspect.width());
    }
    qDeleteAll(owned);
}

void TestLayout::autoArrangeCallForms()
{
    LayoutEditor editor(usedCameras());
    // The size matters: with an empty area passed below, these 800 by 600 are what gets divided
    // into four tiles of 400 by 300.
    editor.resize(800, 600);
    QList<LayoutElement*> elements;
    // Made as children of the editor, so they go with it and need no deletion here.
    for (int i = 0; i < 4; ++i)
        elements.append(new tq::TextElement(&editor));
    QList<QRect> rects;
    // An empty area is the viewer's own rectangle; two spacings and a grid
    // size (the page preview's call).
    QVERIFY(editor.autoArrange(elements, QRect(), rects, Qt::AlignCenter, 0, 0, QSize(4, 3)));
    QCOMPARE(rects.size(), 4);
    QCOMPARE(rects.first(), QRect(0, 0, 400, 300));
    // Deterministic: the same call gives the same rectangles.
    QList<QRect> again;
    editor.autoArrange(elements, QRect(), again, Qt::AlignCenter, 0, 0, QSize(4, 3));
    QCOMPARE(again, rects);
}

// Tries the same drag first with editing off and then with editing and grid snapping on, and ends
// by deleting the element with a key.
void TestLayout::editorMovesElementsOnGrid()
{
    LayoutEditor editor(usedCameras());
    editor.resize(800, 600);
    editor.createLayout(QStringLiteral("Edit"));
    VideoElement* element = new VideoElement;
    element->setSizeRect(QRect(0, 0, 320, 240));
    editor << element;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    QSignalSpy changed(&editor, SIGNAL(layoutChanged()));
    QSignalSpy message(&editor, SIGNAL(showMessage(const QString&, int)));
    QSignalSpy cleared(&editor, SIGNAL(clearMessage()));

    // Not editable: a drag does not move the element.
    QTest::mousePress(element, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(element, QPoint(120, 90));
    QTest::mouseRelease(element, Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
    QCOMPARE(element->sizeRect(), QRect(0, 0, 320, 240));
    QVERIFY(changed.isEmpty());

    editor.setEditable(true);
    editor.setAdjustToGrid(true);
    editor.setGridSize(QSize(64, 48));
    // From 50, 50 to 120, 90 is a shift of 70, 40. Each part goes to the nearest grid line, 70 to
    // 64 and 40 to 48, so the second is rounded up.
    QTest::mousePress(element, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // Built by hand so that the event carries the held left button and a global position, both of
    // which describe a drag.
    QMouseEvent move(QEvent::MouseMove, QPoint(120, 90), element->mapToGlobal(QPoint(120, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(element, &move);
    // The element has moved under the pointer by now, so the same global point has new local
    // coordinates. Releasing at 120, 90 again would mean a further shift.
    QTest::mouseRelease(element, Qt::LeftButton, Qt::NoModifier, element->mapFromGlobal(move.globalPos()));
    // Moved by 70, 40 and snapped to the 64 x 48 grid.
    QCOMPARE(element->sizeRect(), QRect(64, 48, 320, 240));
    QCOMPARE(element->geometry(), QRect(64, 48, 320, 240));
    // A whole drag counts as one change, reported once, and the message shown on the way is
    // cleared once.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!message.isEmpty());
    QCOMPARE(cleared.size(), 1);

    // Delete removes the focused element.
    QPointer<VideoElement> guard(element);
    // The key goes to the editor, not to the element, which has the focus from the mouse press.
    QTest::keyClick(&editor, Qt::Key_Delete);
    processDeletions();
    QVERIFY(guard.isNull());
    QCOMPARE(changed.size(), 2);
}

// Works through menu actions found by object name, so the lookups do not depend on the visible,
// translatable texts. Each part triggers an action and checks the editor's state afterwards.
void TestLayout::editorMenuAndLayoutsMenu()
{
    LayoutEditor editor(usedCameras());
    editor.resize(800, 600);
    QSignalSpy grid(&editor, SIGNAL(gridChanged()));
    QSignalSpy changed(&editor, SIGNAL(layoutChanged()));

    QMenu* menu = editor.editorMenu();
    QMenu* cameras = menu->findChild<QMenu*>(QStringLiteral("addCamera"));
    QVERIFY(cameras);
    QCOMPARE(cameras->actions().size(), 4);
    QAction* lobby = cameras->findChild<QAction*>(QStringLiteral("camera:cam-lobby"));
    QVERIFY(lobby);
    // The action shows the camera's display name, while its object name carries the id.
    QCOMPARE(lobby->text(), QStringLiteral("Lobby"));
    lobby->trigger();
    // No layout yet: one is made for the camera.
    QCOMPARE(editor.layoutNames(), QStringList{ QStringLiteral("Layout 1") });
    QCOMPARE(editor.layouts().first()->count(), 1);
    auto* video = dynamic_cast<VideoElement*>(editor.layouts().first()->elements().first());
    QCOMPARE(video->getNodeID(), QStringLiteral("cam-lobby"));
    QVERIFY(video->isViewing());
    // The menu is asked for again because each call rebuilds it, and pointers into the earlier one
    // may no longer hold.
    menu = editor.editorMenu();
    menu->findChild<QMenu*>(QStringLiteral("addCamera"))
        ->findChild<QAction*>(QStringLiteral("camera:cam-garden"))
        ->trigger();
    const QList<LayoutElement*> two = editor.layouts().first()->elements();
    QCOMPARE(two.size(), 2);
    // The second camera must get a place of its own and not cover the first.
    QVERIFY(!two.at(0)->sizeRect().intersects(two.at(1)->sizeRect()));
    QVERIFY(changed.size() >= 2);

    menu = editor.editorMenu();
    QAction* showGrid = menu->findChild<QAction*>(QStringLiteral("showGrid"));
    // A new editor has its grid on, so one trigger turns it off.
    QVERIFY(showGrid->isChecked());
    showGrid->trigger();
    QVERIFY(!editor.showGrid());
    QCOMPARE(grid.size(), 1);
    menu->findChild<QAction*>(QStringLiteral("grid:32x24"))->trigger();
    QCOMPARE(editor.gridSize(), QSize(32, 24));
    QCOMPARE(grid.size(), 2);

    // Unlike createLayout, which returns the existing layout, newLayout refuses a name already
    // taken. On success it also switches to the new layout.
    QVERIFY(editor.newLayout(QStringLiteral("Second")));
    QVERIFY(!editor.newLayout(QStringLiteral("Second")));
    QCOMPARE(editor.layoutName(), QStringLiteral("Second"));
    QMenu* layouts = editor.layoutsMenu();
    QAction* first = layouts->findChild<QAction*>(QStringLiteral("layout:Layout 1"));
    QVERIFY(first);
    QVERIFY(!first->isChecked());
    QVERIFY(layouts->findChild<QAction*>(QStringLiteral("layout:Second"))->isChecked());
    first->trigger();
    QCOMPARE(editor.layoutName(), QStringLiteral("Layout 1"));
    // Fetched again after the switch; with two layouts, the next one after the first is "Second".
    layouts = editor.layoutsMenu();
    layouts->findChild<QAction*>(QStringLiteral("nextLayout"))->trigger();
    QCOMPARE(editor.layoutName(), QStringLiteral("Second"));

    // Renaming the shown layout keeps it shown under its new name.
    QVERIFY(editor.renameLayout(QStringLiteral("Second"), QStringLiteral("Hall")));
    QCOMPARE(editor.layoutName(), QStringLiteral("Hall"));
    // Deleting the shown layout makes the editor fall back to the one that remains.
    QVERIFY(editor.deleteLayout(QStringLiteral("Hall")));
    QCOMPARE(editor.layoutNames(), QStringList{ QStringLiteral("Layout 1") });
    QCOMPARE(editor.layoutName(), QStringLiteral("Layout 1"));

    // Rebuilt every time it is asked for, without piling up sub-menus.
    editor.editorMenu();
    menu = editor.editorMenu();
    // Counts direct children only. Sub-menus surviving from the earlier call would push the number
    // above 2.
    QCOMPARE(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    editor.removeLayouts();
    QVERIFY(editor.layouts().isEmpty());
}

void TestLayout::screenshotOfFourCameras()
{
    // Four cameras of different kinds in a 2 x 2 grid, with captions over
    // them, grabbed headless. With ORVANE_SCREENSHOT_DIR set the picture is
    // written there to be looked at.
    LayoutEditor editor(usedCameras());
    editor.resize(800, 600);
    editor.setBackgroundBrush(QColor(40, 40, 40));
    editor.createLayout(QStringLiteral("Four"));
    const tq::NodeIDList ids = editor.nodeView()->nodeIdList();
    QList<LayoutElement*> elements;
    QList<VideoElement*> videos;
    for (const tq::NodeID& id : ids) {
        VideoElement* video = new VideoElement;
        video->setService(id, VideoElement::eViewLive);
        editor << video;
        videos.append(video);
        elements.append(video);
    }
    QList<QRect> rects;
    // With margins and gaps of 4, each tile has at most (800 - 12) / 2 = 394 by (600 - 12) / 2 =
    // 294 pixels. The call only works out rectangles; the loop below applies them.
    QVERIFY(editor.autoArrange(elements, QRect(), rects, Qt::AlignCenter, 4, 4, 4, 4, 4, 4, QSize(4, 3)));
    for (int i = 0; i < rects.size(); ++i)
        elements.at(i)->setSizeRect(rects.at(i));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (VideoElement* video : videos)
        video->startViewing(true, false);
    editor.setFocusElement(videos.first());
    // Frames arrive over time, so each camera is polled until it has drawn two; grabbing sooner
    // could catch empty tiles.
    for (VideoElement* video : videos)
        QTRY_VERIFY(video->displayedFrames() >= 2);

    const QImage shot = editor.grab().toImage();
    // The grab is in device pixels, so this size, and the pixel positions used below, hold for a
    // device pixel ratio of 1.
    QCOMPARE(shot.size(), QSize(800, 600));
    const QRgb background = QColor(40, 40, 40).rgb();
    QList<QRgb> centres;
    for (VideoElement* video : videos) {
        // The picture of each camera is in its element (no empty tile), and
        // each camera looks different. Wide pictures (two lenses side by
        // side, panoramas) lie between bars: look inside the picture, in
        // the middle of its first lens image.
        const QRect pane = video->framePane();
        // A picture that keeps its ratio fills at least one direction, give or take a pixel; bars
        // may appear in the other.
        QVERIFY(pane.width() >= video->width() - 1 || pane.height() >= video->height() - 1);
        // The lens rectangle is relative to its element, so it is shifted by the element's place
        // in the editor to fit the screenshot.
        const QRect lens = video->getDisplaySubViewRects().first().translated(video->mapTo(&editor, QPoint(0, 0)));
        const QRgb centre = shot.pixel(lens.center().x(), lens.top() + lens.height() / 4);
        QVERIFY(centre != background);
        // Compares with the samples of all earlier cameras, so two tiles showing the same picture
        // would be caught.
        QVERIFY(!centres.contains(centre));
        centres.append(centre);
    }
    const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/layout-four-cameras.png")));
}

// The live view's logo is a picture and its busy icons are animations that
// run: several frames that differ, each drawn with some opaque pixels.
void TestLayout::liveViewPicturesAnimate()
{
    tq::PictureElement logo;
    logo.setPixmap(QString::fromLatin1(tq::kIconLogo));
    QVERIFY(!logo.pixmap(Qt::ReturnByValue).isNull());

    for (const char* path : { tq::kBusyIcon, tq::kBusyBackgroundIcon }) {
        tq::PictureElement busy;
        busy.setAnimation(QString::fromLatin1(path));
        QMovie* movie = busy.animation();
        QVERIFY2(movie && movie->isValid(), path);
        // The animation must be running already; the test itself never starts it.
        QCOMPARE(movie->state(), QMovie::Running);

        // Decodes the file a second time, apart from the running movie. read() gives a null image
        // after the last frame, which ends the loop.
        QImageReader reader(QString::fromLatin1(path));
        QList<QImage> frames;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
            // One pixel format with an alpha channel for all frames, so that alpha values and
            // whole images compare alike.
            frame = frame.convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(frame.size(), QSize(24, 24));
            int opaque = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x)
                    opaque += qAlpha(frame.pixel(x, y)) == 255;
            }
            // More than 20 opaque pixels means the frame is not blank, and fewer than 24 * 24 =
            // 576 means that some of it stays see-through.
            QVERIFY(opaque > 20);
            QVERIFY(opaque < 24 * 24);
            frames.append(frame);
        }
        QVERIFY(frames.size() >= 4);
        // The first frame is set against the middle one, for instance 0 against 4 out of eight; a
        // still picture stored several times would fail.
        QVERIFY(frames.first() != frames.at(frames.size() / 2));
    }
}

ORVANE_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
