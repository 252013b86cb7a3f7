/*
 * Creates the elements of the Default View, the Camera Overview and the Mini Viewer, then turns
 * clicks on the overview's check boxes and cameras dropped on images into changes of the camera
 * lists. Elements and lists live in the shared state, where the view records pair images, boxes
 * and cameras by index. createCentralLayout must run first, and in it createDisplays comes before
 * the three builders, which set up the displays it made. From then on fillCameraOverview chooses
 * what the overview shows, while nodeToggled and nodeDropped rewrite the lists and report by
 * signal. The window-wide work that follows is left to the receivers of those signals.
 */
#include "windows/LiveViewCentralLayout.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "actiontable/ApplResources.h"
#include "layoutengine/CheckBoxElement.h"
#include "layoutengine/LayoutView.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "clipplayer/PlayerAggregate.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/DateTimeFormat.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "core/TqMessageBox.h"
#include "devicestore/NodeDB.h"
#include "LogQt.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenSlider.h"
#include "windows/TqFrameTimeEdit.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

using View = LiveViewShared::EView;

// The index is not checked, so the caller must pass a valid view of the shared state.
QString viewName(int view)
{
    return QString::fromLatin1(LiveViewShared::sViewNames[view]);
}

// The texts keep the window's translation context.
QString text(const char* source)
{
    // The source arrives as a variable, which the translation tools cannot extract; a literal must
    // therefore be marked with QT_TRANSLATE_NOOP where it is written.
    return QCoreApplication::translate("OrvaneWindow", source);
}

// The marked constants stay untranslated here; text() looks them up at the moment of use, so they
// follow the language installed then.
const char kNoSource[] = QT_TRANSLATE_NOOP("OrvaneWindow", "No source");
// The context label: the live image or the player of recordings.
const char kLiveIcon[] = ":/view/icns/ico_liveBlue.png";
const char kLiveText[] = QT_TRANSLATE_NOOP("OrvaneWindow", "Live");
const char kPlayerText[] = QT_TRANSLATE_NOOP("OrvaneWindow", "Recordings");
const char kOverviewTitle[] =
    QT_TRANSLATE_NOOP("OrvaneWindow", "Activate the cameras to monitor in the main window:");

// showPlayerControl: the slider's display mode, features and time mode.
constexpr int kSliderDisplayMode = 1;
constexpr int kSliderFeatures = 29;
constexpr int kSliderTimeMode = 0;

// The Mini Viewer's image below its caption, with and without the
// panorama layout.
const QSize kMiniPanoramaImage(480, 204);
// These are sizes of the image alone. buildMiniViewer adds a caption 24 pixels high above it, so
// 400 x 324 takes up 400 x 348 in total.
const QSize kMiniImage(400, 324);
const QSize kMiniMinimumSize(320, 180);

// Registers the element in the given list and returns it with its own type, so creation and
// registration stay one expression. The destructor walks that list, so an element made without
// this helper is not covered by it.
template <typename Element> Element* made(QList<tq::LayoutElement*>& elements, Element* element)
{
    elements.append(element);
    return element;
}

tq::TextElement* textElement(QList<tq::LayoutElement*>& elements, Qt::Alignment alignment, int indent,
                             bool wordWrap = true)
{
    tq::TextElement* element = made(elements, new tq::TextElement);
    element->setAlignment(alignment);
    element->setIndent(indent);
    element->setWordWrap(wordWrap);
    // Captions show camera names, which the cameras supply: never markup.
    element->setTextFormat(Qt::PlainText);
    return element;
}

} // namespace

// Only keeps its collaborators; no element exists before createCentralLayout has run.
LiveViewCentralLayout::LiveViewCentralLayout(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_views(views), m_actions(actions), m_onScreen(onScreen)
{
}

LiveViewCentralLayout::~LiveViewCentralLayout()
{
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    for (tq::LayoutElement* element : m_elements) {
        // Elements held by the viewer are left to it, since deleting them here would leave it with
        // dangling pointers. Overview boxes, for example, are outside the viewer until the
        // overview is filled. Without a viewer the widgets of the whole list are deleted.
        if (!viewer || !viewer->hasElement(element))
            delete element->widget();
    }
}

// ---- Building --------------------------------------------------------------------------

void LiveViewCentralLayout::createCentralLayout()
{
    // A filled list means the layout was built already, and a second run would replace the
    // pointers in the shared state with new elements. Without a viewer the builders would have
    // nothing to create their layouts in.
    if (!m_elements.isEmpty() || !m_shell.layoutViewer())
        return;
    createDisplays();
    buildDefaultView();
    buildCameraOverview();
    buildMiniViewer();
}

// Makes the displays and stores them in the shared state without placing them in a layout. The
// builders later adjust, fill and place them, so a display added here also needs a place in one of
// those.
void LiveViewCentralLayout::createDisplays()
{
    LiveViewShared::Displays& d = m_shared.state().displays;
    d.recordingState = made(m_elements, new tq::PictureElement);
    d.cameraTime = textElement(m_elements, Qt::AlignCenter, -1);
    // One line in the header row, however long the language writes it.
    d.frameRate = textElement(m_elements, Qt::AlignRight | Qt::AlignVCenter, 8, false);
    d.bandwidth = made(m_elements, new tq::PictureElement);
    d.controlMode = made(m_elements, new tq::PictureElement);
    d.recordingTarget = made(m_elements, new tq::PictureElement);
    d.footerLeft = textElement(m_elements, Qt::AlignLeft | Qt::AlignVCenter, 36);
    d.footerCentre = textElement(m_elements, Qt::AlignCenter, -1);
    d.footerRight = textElement(m_elements, Qt::AlignRight | Qt::AlignVCenter, 12);
    d.frameTimeEditor = made(m_elements, new tq::TqFrameTimeEdit);
    d.busy = made(m_elements, new tq::PictureElement);
    d.busyBackground = made(m_elements, new tq::PictureElement);
    d.contextLabel = made(m_elements, new tq::PictureElement);
    d.liveElement = textElement(m_elements, Qt::AlignLeft | Qt::AlignVCenter, 4, false);
    d.playerElement = textElement(m_elements, Qt::AlignLeft | Qt::AlignVCenter, 4, false);
    d.secondCaption = textElement(m_elements, Qt::AlignCenter, 6, false);
    d.overviewTitle = textElement(m_elements, Qt::AlignLeft | Qt::AlignVCenter, -1, false);
    // One caption and one logo per view, at the view's index. The captions wrap here; the Default
    // View and the Mini Viewer switch that off for theirs.
    for (int view = 0; view < LiveViewShared::sViewCount; ++view) {
        d.captions[view] = textElement(m_elements, Qt::AlignLeft | Qt::AlignVCenter, -1);
        d.logos[view] = made(m_elements, new tq::PictureElement);
        d.logos[view]->setPixmap(QString::fromLatin1(tq::kIconLogo));
    }

    // The style sheets address the rows by these names.
    for (tq::TextElement* header : { d.cameraTime, d.frameRate, d.overviewTitle, d.secondCaption, d.captions[0],
                                     d.captions[1], d.captions[2] })
        header->setObjectName(QStringLiteral("header"));
    // The list's type is spelled out because the time editor and the text elements are different
    // classes, from which a plain braced list cannot deduce a common type.
    for (QWidget* footer : std::initializer_list<QWidget*>{ d.footerLeft, d.footerCentre, d.footerRight,
                                                            d.frameTimeEditor })
        footer->setObjectName(QStringLiteral("footer"));
    m_shell.layoutViewer()->setObjectName(QStringLiteral("layout"));
}

tq::VideoElement* LiveViewCentralLayout::createVideoElement(int viewMode) const
{
    return new tq::VideoElement(nullptr, false, false, false, viewMode, tq::sApplColors[2]);
}

// A camera dropped onto the element reaches nodeDropped after the drop has
// ended.
void LiveViewCentralLayout::connectDrops(tq::VideoElement* element)
{
    element->setAcceptDrops(true);
    element->setLimitUpScale(m_shared.state().one2One);
    m_views.enablePTZ(element, true, false);
    // A queued call runs from the event loop, where sender() still names the element. The argument
    // type must be known to Qt's meta-type system for that, and qOverload picks the one-argument
    // slot among the overloads of nodeDropped.
    QObject::connect(element, &tq::NodeWidget::nodeDropped, this,
                     qOverload<const tq::NodeID&>(&LiveViewCentralLayout::nodeDropped), Qt::QueuedConnection);
}

void LiveViewCentralLayout::buildDefaultView()
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::Displays& d = state.displays;
    LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eDefaultView];
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    view.elementCount = 4;
    viewer->createLayout(viewName(LiveViewShared::eDefaultView));

    d.captions[0]->setIndent(36);
    d.captions[0]->setWordWrap(false);
    d.recordingState->setAlignment(Qt::AlignCenter);
    d.recordingState->setPixmap(QStringLiteral(":/view/icns/ico_liveBlue.png"));
    d.recordingTarget->setAlignment(Qt::AlignCenter);
    d.recordingTarget->setPixmap(QStringLiteral(":/view/icns/ico_eventBlue.png"));
    d.recordingTarget->setStatusTip(QString());
    d.frameTimeEditor->setFixedHeight(24);
    d.contextLabel->setAlignment(Qt::AlignCenter);
    d.contextLabel->setPixmap(QString::fromLatin1(kLiveIcon));
    d.liveElement->setText(text(kLiveText));
    d.playerElement->setText(text(kPlayerText));
    for (QWidget* label : std::initializer_list<QWidget*>{ d.contextLabel, d.liveElement, d.playerElement })
        label->setObjectName(QStringLiteral("context"));
    d.busy->setAnimation(QString::fromLatin1(tq::kBusyIcon));
    d.busyBackground->setAnimation(QString::fromLatin1(tq::kBusyBackgroundIcon));

    // The first of these five images is the main image: it alone gets the on-screen display, the
    // player control and the drops. Other methods find it again as element 0, so the order
    // matters.
    for (int i = 0; i < 5; ++i)
        view.elements.append(createVideoElement(tq::NodeWidget::eViewLive));
    tq::VideoElement* main = view.elements.first();
    main->setOnScreenDisplay(m_onScreen.onScreenDisplay());
    main->showPlayerControl(true, kSliderDisplayMode, tq::OnScreenSlider::sDefaultDisplayModes, kSliderFeatures,
                            kSliderTimeMode);
    tq::PlayerAggregate& player = m_shell.playerAggregate();
    player.setNodeWidget(main, m_onScreen.onScreenDisplay());
    // This connection is matched by its text at run time. Renaming the signal, the slot or the
    // playlist type still compiles, and shows only as a warning when the window is built.
    QObject::connect(main, SIGNAL(exportPlaylist(tq::Playlist)), &player, SLOT(receivePlaylist(tq::Playlist)));

    // A directly connected receiver runs at this point, when the view's images exist but have not
    // yet been added to the viewer.
    emit layoutGeometryWanted(state.layoutSize);
    const QList<tq::LayoutElement*> rows{ d.cameraTime,   d.captions[0],     d.recordingState, d.frameRate,
                                          d.bandwidth,    d.controlMode,     d.footerLeft,     d.footerCentre,
                                          d.footerRight,  d.frameTimeEditor, d.recordingTarget, d.busyBackground,
                                          d.logos[0],     d.busy,            d.contextLabel,   d.liveElement,
                                          d.playerElement };
    for (tq::LayoutElement* element : rows)
        *viewer << element;
    // The images are added after the rows and may therefore lie above them, which is why the
    // context labels are raised further down.
    for (tq::VideoElement* element : view.elements)
        *viewer << element;
    // The live label stays visible and the player label is hidden, so the view starts out as
    // showing live images.
    for (tq::LayoutElement* hidden : std::initializer_list<tq::LayoutElement*>{ d.frameTimeEditor, d.busy,
                                                                              d.busyBackground, d.playerElement })
        viewer->hideElement(hidden);
    // Over the main image.
    for (tq::LayoutElement* label : std::initializer_list<tq::LayoutElement*>{ d.contextLabel, d.liveElement,
                                                                             d.playerElement })
        label->widget()->raise();

    // Only the main image is connected for drops; nodeDropped also refuses other senders while the
    // Default View is current.
    connectDrops(main);
    // A window that an element opens is listed in the window menu.
    tq::MenuHandler* handler = &m_actions.menuHandler();
    for (tq::VideoElement* element : view.elements) {
        // The window widget is the context object, so the connection ends when that widget is
        // destroyed. The menu handler is captured as a plain pointer and has to live as long as
        // the connection.
        QObject::connect(element, &tq::NodeWidget::nodeWindowCreated, m_shell.windowWidget(),
                         [handler](QWidget* window) { handler->addWindowToMenu(window); });
    }
    // The main image got its scale limit from the one2One setting in connectDrops; the four others
    // are set to no limit whatever that setting says.
    for (int i = 1; i < view.elements.size(); ++i)
        view.elements.at(i)->setLimitUpScale(false);

    d.captions[0]->setText(text(kNoSource));
    // Starts with the computer's clock, because no camera is shown yet.
    d.cameraTime->setText(tq::formatDateTime(QDateTime::currentDateTime(), QLocale::ShortFormat,
                                             QLocale::ShortFormat));
    d.frameRate->clear();
    d.captions[0]->setToolTip(tq::applActionToolTip(tq::kActionCameraInspector));
    d.busy->setToolTip(
        text(QT_TRANSLATE_NOOP("OrvaneWindow", "When animated, Orvane is busy communicating with your camera.")));
}

// Creates the images and check boxes in pairs but places none of them; fillCameraOverview does
// that from the current lists. Image i, box i and camera i of the view belong together, and the
// code for clicks and drops relies on this.
void LiveViewCentralLayout::buildCameraOverview()
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eCameraOverview];
    view.elementCount = LiveViewShared::sMaxNodes;
    m_shell.layoutViewer()->createLayout(viewName(LiveViewShared::eCameraOverview));
    state.displays.overviewTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    state.displays.overviewTitle->setText(text(kOverviewTitle));

    for (int i = 0; i < LiveViewShared::sMaxNodes; ++i) {
        tq::VideoElement* element = createVideoElement(tq::NodeWidget::eViewLive);
        // A camera dragged from one overview image to another changes
        // places with the camera there.
        element->dragRearrange = true;
        // The box goes into the list of made elements, the image only into the view record.
        tq::CheckBoxElement* box = made(m_elements, new tq::CheckBoxElement(nullptr, false, false));
        view.elements.append(element);
        view.secondList.append(box);
        connectDrops(element);
        // toggled is also emitted when code changes the box, not only on a click, so the methods
        // below block the box's signals before they set it.
        QObject::connect(box, &QCheckBox::toggled, this, qOverload<bool>(&LiveViewCentralLayout::nodeToggled));
    }
}

void LiveViewCentralLayout::buildMiniViewer()
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::Displays& d = state.displays;
    LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eMiniViewer];
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    view.elementCount = 1;
    view.context = 0;
    tq::LayoutView* layout = viewer->createLayout(viewName(LiveViewShared::eMiniViewer));
    for (tq::TextElement* caption : { d.captions[LiveViewShared::eMiniViewer], d.secondCaption }) {
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(false);
        caption->setIndent(6);
    }
    // Two images and two captions are prepared, but only the first of each is placed in the layout
    // here.
    view.elements = { createVideoElement(tq::NodeWidget::eViewLiveReduced),
                      createVideoElement(tq::NodeWidget::eViewLiveReduced) };
    const QSize image = state.panoramaLayout ? kMiniPanoramaImage : kMiniImage;
    d.captions[LiveViewShared::eMiniViewer]->setSizeRect(QRect(0, 0, image.width(), 24));
    d.secondCaption->setSizeRect(QRect(0, 0, image.width(), 24));
    // The image starts right below the 24 pixel caption. With the panorama layout it covers 480 x
    // 204 from y = 24 and ends at 228; without it, 400 x 324 ends at 348.
    view.elements.first()->setSizeRect(QRect(QPoint(0, 24), image));
    for (tq::VideoElement* element : view.elements) {
        // The Mini Viewer takes no drops, and nodeDropped has no branch for it either.
        element->setAcceptDrops(false);
        element->setEnableStepPTZ(true, false);
        element->setEnableContinuousPTZ(true, false);
        element->setLimitUpScale(state.one2One);
    }
    *viewer << d.captions[LiveViewShared::eMiniViewer] << view.elements.first();
    if (layout)
        layout->setMinimumSize(kMiniMinimumSize);
    d.captions[LiveViewShared::eMiniViewer]->setText(text(kNoSource));
    d.secondCaption->clear();
}

void LiveViewCentralLayout::retranslate()
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    if (d.overviewTitle)
        d.overviewTitle->setText(text(kOverviewTitle));
}

// ---- The Camera Overview's cameras ---------------------------------------------------

void LiveViewCentralLayout::fillCameraOverview()
{
    // Rebuilds the overview's layout from the lists, so it can be called again after any change of
    // them. In the organisation mode it shows the title and the cameras in use with their boxes;
    // otherwise only the main cameras, without boxes.
    const LiveViewShared::State& state = m_shared.state();
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    const QString name = viewName(LiveViewShared::eCameraOverview);
    tq::LayoutView* layout = viewer ? viewer->getLayout(name) : nullptr;
    if (!layout)
        return;
    // The same element objects are added again below, so they have to survive the removal.
    viewer->removeElements(layout, false);
    const LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    const tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    // The smallest of the three bounds wins, so neither list is read past its end. With 5 cameras
    // in use and more images than that, 5 images are considered.
    const int count = qMin(qMin(int(LiveViewShared::sMaxNodes), overview.nodes.size()), overview.elements.size());
    if (state.orgaMode && state.displays.overviewTitle)
        viewer->addElement(state.displays.overviewTitle, name);
    for (int i = 0; i < count; ++i) {
        // A skipped camera leaves its index unused instead of moving the later ones up. With
        // cameras A, B, C in use and A, C as main cameras, images 0 and 2 are added, and image 2
        // still belongs to C.
        if (!state.orgaMode && !mainNodes.contains(overview.nodes.at(i)))
            continue;
        if (state.orgaMode) {
            // The list holds the boxes as plain objects, hence the cast to the layout's type. An
            // index without a box gives null, and the image is then added alone.
            if (auto* box = dynamic_cast<tq::LayoutElement*>(overview.secondList.value(i)))
                viewer->addElement(box, name);
        }
        overview.elements.at(i)->setLimitUpScale(state.one2One);
        viewer->addElement(overview.elements.at(i), name);
    }
}

// An index without a box counts as not checked.
bool LiveViewCentralLayout::boxChecked(int index) const
{
    const QObject* box = m_shared.state().views[LiveViewShared::eCameraOverview].secondList.value(index);
    return box && box->property("checked").toBool();
}

void LiveViewCentralLayout::nodeToggled(bool checked)
{
    // The Alt key is read when the slot runs and handed on, so that the working overload does not
    // depend on the keyboard.
    nodeToggled(checked, tq::KeyboardState::instance()->modifiers() & Qt::AltModifier);
}

void LiveViewCentralLayout::nodeDropped(const tq::NodeID& id)
{
    // sender() is valid only while the slot is running, so it is passed on as an argument here.
    // Because the connection is queued, the Alt key is read after the drop has ended, not at the
    // drop itself.
    nodeDropped(id, sender(), tq::KeyboardState::instance()->modifiers() & Qt::AltModifier);
}

// Rebuilds the main and Mini Viewer lists from the state of the boxes, in overview order, rather
// than changing them for the clicked box alone. The environment's view is then brought in line and
// the difference reported.
void LiveViewCentralLayout::nodeToggled(bool checked, bool alt)
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eCameraOverview)
        return;
    LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    if (!m_actions.menuHandler().admitsRoad(tq::kActionOrgaMode)) {
        // The box the user clicked shows the main cameras again.
        const tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
        for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
            // Without the blocker, setting the box would emit toggled and enter this method again
            // from inside the loop.
            tq::StBlockSignals blocker(overview.secondList.at(i));
            overview.secondList.at(i)->setProperty("checked", mainNodes.contains(overview.nodes.at(i)));
        }
        return;
    }
    // With Alt held, the boxes of the other cameras take the state the clicked one has just got.
    // Boxes beyond the number of cameras are left alone.
    if (alt) {
        for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
            tq::StBlockSignals blocker(overview.secondList.at(i));
            overview.secondList.at(i)->setProperty("checked", checked);
        }
    }
    tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    tq::NodeIDList& miniNodes = state.views[LiveViewShared::eMiniViewer].nodes;
    mainNodes.clear();
    miniNodes.clear();
    // The lists are made whole first and the node view changed in one
    // step after: each of its changes writes the window's settings, which
    // must never hold a list half made.
    const tq::NodeViewPtr environment = m_views.environmentNodesView();
    const tq::NodeIDList known = environment ? environment->nodeIdList() : tq::NodeIDList();
    tq::NodeIDList chosen = known;
    tq::NodeIDList added;
    tq::NodeIDList removed;
    for (int i = 0; i < overview.elements.size(); ++i) {
        const tq::NodeID id = overview.elements.at(i)->getNodeID();
        const bool on = boxChecked(i);
        if (on) {
            mainNodes.append(id);
            miniNodes.append(id);
        }
        // The environment's view is adjusted only if there is one, and an image without a camera
        // does not affect it.
        if (!environment || id.isEmpty())
            continue;
        // With A and B known, A's box cleared and B's and C's ticked, chosen becomes B, C, with A
        // removed and C added. New cameras go to the end here, while the main list follows the
        // overview's order.
        if (!on && chosen.contains(id)) {
            chosen.removeAll(id);
            removed.append(id);
        } else if (on && !chosen.contains(id)) {
            chosen.append(id);
            added.append(id);
        }
    }
    if (environment && chosen != known) {
        // Its receivers hear of the change below, once it is complete.
        tq::StBlockSignals blocker(environment.get());
        environment->setNodeIdList(chosen);
    }
    // Sent even when both lists are empty, because the main and Mini Viewer lists have been
    // rebuilt in any case.
    emit overviewListsChanged(added, removed);
}

// What a drop means depends on the current view. On the main image, a camera of the Default View
// becomes the main camera and another one goes to takeIn. In the overview, placeDropped decides.
// In other views the drop has no effect.
void LiveViewCentralLayout::nodeDropped(const tq::NodeID& id, const QObject* sender, bool alt)
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eDefaultView) {
        // The test for a null sender comes first: with an empty element list value(0) is null too,
        // and the comparison alone would then accept a drop without a sender.
        if (!sender || sender != state.views[LiveViewShared::eDefaultView].elements.value(0))
            return;
        if (state.views[LiveViewShared::eDefaultView].nodes.contains(id))
            emit mainNodeSwitchWanted(id, false);
        else
            takeIn(id, alt);
    } else if (state.currentView == LiveViewShared::eCameraOverview) {
        placeDropped(id, sender, alt);
    }
}

// A camera not in use is added: a road of Add Cameras, taken as its entry
// takes cameras in (with Alt held at once, else through the choice of
// cameras), and only a camera of the device store, as that entry offers.
// A camera in use is never new, also when the main window does not show it
// (its box in the Camera Overview is not ticked): the choice of cameras
// would offer nothing and the Alt road would send the other cameras their
// proxy lists for nothing.
void LiveViewCentralLayout::takeIn(const tq::NodeID& id, bool alt)
{
    // The overview's list stands for the cameras in use. This test comes before the permission
    // check, so the message also appears for a user who may not add cameras.
    if (m_shared.state().views[LiveViewShared::eCameraOverview].nodes.contains(id)) {
        TQ_LOG(2) << L"OrvaneWindow::nodeDropped - camera " << id
                  << L" is in use but not in the Default View; not added again";
        // The device store may not know the camera, or know it without a name; the message then
        // shows its id.
        const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
        TqMessageBox box(QMessageBox::Information,
                         QCoreApplication::translate("OrvaneWindow",
                                                     "The camera %1 is already in use. The main window shows the "
                                                     "cameras activated in View > Organisation Mode.")
                             .arg(node && !node->name().isEmpty() ? node->name() : id),
                         QMessageBox::Ok, m_shell.windowWidget());
        // The name is shown as it was typed.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModal();
        box.ask();
        return;
    }
    if (!m_actions.menuHandler().admitsRoad(tq::kActionAddNodes))
        return;
    if (!tq::NodeDB::getDB()->node(id)) {
        TQ_LOG(2) << L"OrvaneWindow::nodeDropped - no camera " << id << L" in the device store; not added";
        return;
    }
    if (alt)
        emit nodesAddWanted({ id });
    else
        emit nodesOfferWanted({ id });
}

// The overview's element (target) has taken the dropped camera, and the
// lists follow: a camera dragged from another image of the overview
// changes places with the camera it lands on (the image it came from
// takes that camera), each camera keeping its check box's state. A camera
// not in use (dropped from another program) takes no camera's place: the
// image keeps its camera, and the camera is offered as Add Cameras offers
// it. The main cameras are the checked ones in overview order.
void LiveViewCentralLayout::placeDropped(const tq::NodeID& id, const QObject* target, bool alt)
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    int to = -1;
    for (int i = 0; i < overview.elements.size(); ++i) {
        // The target is found by comparing pointers. A null or foreign target leaves the index at
        // -1, which the check below refuses.
        if (overview.elements.at(i) == target)
            to = i;
    }
    // Only an element that shows a camera of the list is shown to drop on.
    if (to < 0 || to >= overview.nodes.size() || id.isEmpty())
        return;
    const int from = overview.nodes.indexOf(id);
    // Two cases end here: a camera that is not in use, and a user who may not organise the views.
    // Both get the old image back, but only the first goes on to takeIn.
    if (from < 0 || !m_actions.menuHandler().admitsRoad(tq::kActionOrgaMode)) {
        // The image keeps its camera; the lists stay as they are.
        tq::VideoElement* element = overview.elements.at(to);
        const tq::NodeID camera = overview.nodes.at(to);
        // The image has already switched to the dropped camera, so the camera in the list is set
        // again. Nothing is restarted when the image shows that camera anyway.
        if (element && !camera.isEmpty() && element->getNodeID() != camera) {
            element->setService(camera, element->viewMode());
            if (element->isVisible())
                element->startViewing(element->viewMode(), true, false);
        }
        if (from < 0)
            takeIn(id, alt);
        return;
    }
    // Dropped on its own image, a camera has nothing to swap. Otherwise, with A, B, C and C
    // dragged onto A, from is 2 and to is 0, and the list becomes C, B, A.
    if (from != to) {
        overview.nodes.swapItemsAt(from, to);
        QObject* fromBox = overview.secondList.value(from);
        QObject* toBox = overview.secondList.value(to);
        if (fromBox && toBox) {
            // Both states are read before either box is written, or the first write would
            // overwrite the state the second one needs. If A was ticked and C was not, box 0 ends
            // up clear and box 2 ticked, so the ticks travel with their cameras.
            const bool fromChecked = boxChecked(from);
            const bool toChecked = boxChecked(to);
            // An unblocked change would call nodeToggled, which reads the cameras from the images,
            // and these do not match the swapped list yet.
            tq::StBlockSignals fromBlocker(fromBox);
            tq::StBlockSignals toBlocker(toBox);
            fromBox->setProperty("checked", toChecked);
            toBox->setProperty("checked", fromChecked);
        }
    }
    // The images show their cameras of the list.
    for (const int i : { to, from }) {
        // The target usually shows the dropped camera already and is skipped, so mainly the image
        // the camera came from is switched. If both indexes are equal, the second pass finds
        // nothing left to do.
        tq::VideoElement* element = overview.elements.value(i);
        const tq::NodeID camera = overview.nodes.value(i);
        if (!element || camera.isEmpty() || element->getNodeID() == camera)
            continue;
        element->setService(camera, element->viewMode());
        // Only a visible image starts a stream; a hidden one just gets its camera.
        if (element->isVisible())
            element->startViewing(element->viewMode(), true, false);
    }

    tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    tq::NodeIDList& miniNodes = state.views[LiveViewShared::eMiniViewer].nodes;
    mainNodes.clear();
    miniNodes.clear();
    // Reads the cameras from the list, not from the images. After the swap to C, B, A with A and B
    // ticked, both lists become B, A. The set of ticked cameras is the same as before, so the
    // environment's view is not touched and the signal carries two empty lists.
    for (int i = 0; i < overview.nodes.size(); ++i) {
        if (boxChecked(i)) {
            mainNodes.append(overview.nodes.at(i));
            miniNodes.append(overview.nodes.at(i));
        }
    }
    // The new order is kept at once, not only when the window closes.
    emit overviewListsChanged(tq::NodeIDList(), tq::NodeIDList());
}
