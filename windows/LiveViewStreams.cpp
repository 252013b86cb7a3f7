#include "windows/LiveViewStreams.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/LayoutViewer.h"
#include "clipplayer/PlayerAggregate.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "nodewidgets/StChannelRecycler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewActions.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "devicedriverkit/PlaybackChannelParams.h"

#include <QWidget>

namespace {

// The Default View's elements: the main image, the small images 1 to 4;
// the last small image shows the main camera.
constexpr int kLastSmallImage = 4;

} // namespace

LiveViewStreams::LiveViewStreams(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts)
    : m_shared(shared), m_shell(shell), m_facts(facts)
{
}

LiveViewStreams::Quality LiveViewStreams::large(const tq::NodeID& id, bool minimised)
{
    Quality quality;
    TqConnectionsPage::largeViewSettingsForNode(id, minimised, quality.viewMode, quality.frameRate);
    return quality;
}

LiveViewStreams::Quality LiveViewStreams::small(const tq::NodeID& id, bool minimised)
{
    Quality quality;
    TqConnectionsPage::smallViewSettingsForNode(id, minimised, quality.viewMode, quality.frameRate);
    return quality;
}

bool LiveViewStreams::minimised() const
{
    return m_shell.windowWidget()->windowState() & Qt::WindowMinimized;
}

void LiveViewStreams::startViewing(bool extraImages, bool start)
{
    LiveViewShared::State& state = m_shared.state();
    const bool hardware = TqGeneralPage::hwAcceleration() && TqGeneralPage::openGLAvailable();
    for (tq::VideoElement* element : state.views[state.currentView].elements) {
        if (element)
            element->hwDisplay = hardware;
    }
    switch (state.currentView) {
    case LiveViewShared::eDefaultView:
        startDefaultView(extraImages, start);
        break;
    case LiveViewShared::eCameraOverview:
        startCameraOverview(start);
        break;
    case LiveViewShared::eMiniViewer:
        startMiniViewer(start);
        break;
    default:
        break;
    }
    emit alarmBehaviourWanted();
}

// Cameras and modes: the main camera in the main image (recorded images
// while the player is shown) and in the last small image (its small-view
// mode while the player is shown, else a further image); the further
// cameras in the small images before it, and further images of the main
// camera in the small images left over.
void LiveViewStreams::startDefaultView(bool extraImages, bool start)
{
    LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eDefaultView];
    if (view.elements.size() <= kLastSmallImage)
        return;
    const tq::NodeID& mainNode = state.mainNode;
    const Quality mainLarge = large(mainNode, minimised());
    const Quality mainSmall = small(mainNode, minimised());
    tq::VideoElement* main = view.elements.first();
    tq::VideoElement* last = view.elements.at(kLastSmallImage);
    main->setService(mainNode, state.playerShown ? tq::NodeWidget::eViewPlayer : mainLarge.viewMode);
    last->setService(mainNode, state.playerShown ? mainSmall.viewMode : tq::NodeWidget::eViewExtraImage);

    const int cameras = view.nodes.size();
    const int bound = qMin(view.elementCount, cameras);
    for (int i = 1; i < bound; ++i)
        view.elements.at(i)->setService(view.nodes.at(i), tq::NodeWidget::eViewLive);
    // The images left over are those from the number of cameras on, but
    // never the main image and not the last small image, which keeps the
    // mode chosen above.
    for (int i = qMax(cameras, 1); i < kLastSmallImage; ++i)
        view.elements.at(i)->setService(mainNode, tq::NodeWidget::eViewExtraImage);

    // The frame rates also when the streams start: a start (a minimised
    // window's included) would otherwise keep the rate of before, or the
    // full rate, whatever the preferences say.
    main->setPreviewSize(m_facts.nodePreviewSize(mainNode, minimised()));
    main->setFrameRate(mainLarge.frameRate);
    last->setFrameRate(mainLarge.frameRate);
    if (start)
        startMainImage();
    if (state.pictureBarShown)
        startSmallImages(extraImages, start);
}

void LiveViewStreams::startSmallImages(bool extraImages, bool start)
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eDefaultView];
    const int cameras = view.nodes.size();
    const int bound = qMin(view.elementCount, cameras);
    for (int i = 1; i < bound; ++i) {
        const Quality quality = small(view.nodes.at(i), minimised());
        view.elements.at(i)->setFrameRate(quality.frameRate);
        if (start)
            view.elements.at(i)->startViewing(quality.viewMode, true, false);
    }
    if (!extraImages)
        return;
    int index = -1;
    for (int k = kLastSmallImage - 1; k >= qMax(cameras, 1); --k) {
        view.elements.at(k)->extraImageIndex = index--;
        if (start)
            view.elements.at(k)->startViewing(tq::NodeWidget::eViewExtraImage, true, false);
    }
}

// The overview's quality: large images while few cameras are counted (the
// used ones in organisation mode, else the main ones), small from five on.
void LiveViewStreams::startCameraOverview(bool start)
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eCameraOverview];
    const int bound = qMin(view.elementCount, view.nodes.size());
    for (int i = 0; i < view.elements.size(); ++i)
        view.elements.at(i)->setService(i < bound ? view.nodes.at(i) : tq::NodeID(), tq::NodeWidget::eViewLive);
    const tq::NodeIDList& counted = state.orgaMode ? view.nodes : state.views[LiveViewShared::eDefaultView].nodes;
    const bool largeImages = counted.size() < 5;
    for (int i = 0; i < bound && i < view.elements.size(); ++i) {
        const tq::NodeID& id = view.nodes.at(i);
        const Quality quality = largeImages ? large(id, minimised()) : small(id, minimised());
        view.elements.at(i)->setFrameRate(quality.frameRate);
        if (start)
            view.elements.at(i)->startViewing(quality.viewMode, true, false);
    }
}

void LiveViewStreams::startMiniViewer(bool start)
{
    const LiveViewShared::ViewRecord& view = m_shared.state().views[LiveViewShared::eMiniViewer];
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    const int bound = qMin(qMin(view.elementCount, view.nodes.size()), view.elements.size());
    for (int i = 0; i < bound; ++i)
        view.elements.at(i)->setService(view.nodes.at(i), tq::NodeWidget::eViewLive);
    for (int i = 0; i < bound; ++i) {
        tq::VideoElement* element = view.elements.at(i);
        if (!viewer || !viewer->elementShown(element))
            continue;
        const Quality quality = large(view.nodes.at(i), minimised());
        element->setFrameRate(quality.frameRate);
        if (start)
            element->startViewing(quality.viewMode, true, false);
    }
    startSecondView(start);
}

// "Live Search" (1): the recorded images of the mini viewer's camera;
// kind 8: its second camera live.
void LiveViewStreams::startSecondView(bool start)
{
    const LiveViewShared::ViewRecord& view = m_shared.state().views[LiveViewShared::eMiniViewer];
    tq::VideoElement* second = view.elements.value(1);
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!second)
        return;
    if (view.context == 1) {
        second->setService(view.nodes.value(0), tq::NodeWidget::eViewPlayer);
        if (start) {
            second->startPlaying(
                tq::PlaybackChannelParams(tq::TqPEGTime(), tq::SourcePos(), tq::ePlayerRecent, tq::eStoryAll, false),
                true);
        }
        second->recentClipImage(true);
    } else if (view.context == 8 && viewer && viewer->elementShown(second) && view.nodes.size() >= 2) {
        const Quality quality = large(view.nodes.at(1), minimised());
        second->setService(view.nodes.at(1), quality.viewMode);
        second->setFrameRate(quality.frameRate);
        if (start)
            second->startViewing(true, false);
    }
}

void LiveViewStreams::setStreamSettings()
{
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    startViewing(true, true);
}

void LiveViewStreams::setChannelDisplays()
{
    tq::StAlarmRecycler alarms;
    startViewing(true, true);
}

// The main image and the last small image start again in the modes of the
// player context (switching the context is the player family's).
void LiveViewStreams::startMainImage()
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eDefaultView];
    if (view.elements.size() <= kLastSmallImage)
        return;
    tq::VideoElement* main = view.elements.first();
    const bool player = state.playerShown;
    if (player) {
        main->startPlaying(m_shell.playerAggregate().playbackParams(), true);
    } else {
        main->setPreviewSize(m_facts.nodePreviewSize(state.mainNode, minimised()));
        main->startViewing(large(state.mainNode, minimised()).viewMode, true, false);
    }
    if (state.pictureBarShown) {
        const int mode = player ? small(state.mainNode, minimised()).viewMode : int(tq::NodeWidget::eViewExtraImage);
        view.elements.at(kLastSmallImage)->startViewing(mode, true, false);
    }
}
