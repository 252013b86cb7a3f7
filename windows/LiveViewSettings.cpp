#include "windows/LiveViewSettings.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "devicestore/NodeDB.h"
#include "flowengine/StreamingEngineAudioSettings.h"
#include "guitools/WindowGeometry.h"

#include <QAction>
#include <QWidget>

namespace {

// The layout size of the native image size, stored as the free size.
constexpr int kNativeLayoutSize = 12;
constexpr int kFreeLayoutSize = 10;

// The audio settings of the stream engine.
const char kAudioGroup[] = "SEAudio";
const char kAudioProcessor[] = "Processor";
const char kAudioOutput[] = "Output";
const char kAudioVolume[] = "Volume";
constexpr int kDefaultVolume = 100;
// Outside every group; set by hand only: the engine's audio settings are
// written at the end even when nothing changed them.
const char kAlwaysStoreAudio[] = "alwaysStoreAudioSettings";

const char* visibilityOf(Qt::WindowStates state)
{
    if (state & Qt::WindowFullScreen)
        return tq::kFullScreen;
    if (state & Qt::WindowMaximized)
        return tq::kMaximized;
    if (state & Qt::WindowMinimized)
        return tq::kMinimized;
    return tq::kNormal;
}

} // namespace

LiveViewSettings::LiveViewSettings(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                   LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_views(views), m_sessions(sessions), m_actions(actions)
    , m_storedView(LiveViewShared::eDefaultView)
    , m_storedToolBars(true)
    , m_storedPictureBar(true)
{
}

void LiveViewSettings::readSettings()
{
    LiveViewShared::State& state = m_shared.state();
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    tq::MenuHandler::sStyleSheetName = settings.value(tq::kStyleSheet, QStringLiteral("Orvane")).toString();
    m_storedView = settings.value(tq::kLayoutView, 0).toInt();
    m_storedToolBars = settings.value(tq::kShowToolBars, true).toBool();
    m_storedPictureBar = settings.value(tq::kShowPictureBar, true).toBool();
    state.layoutSize = settings.value(tq::kLayoutSize, 0).toInt();
    state.panoramaLayout = settings.value(tq::kPanoramaLayout, false).toBool();
    state.one2One = settings.value(tq::kOne2One, false).toBool();
    settings.endGroup();
}

void LiveViewSettings::writeSettings()
{
    const LiveViewShared::State& state = m_shared.state();
    const QWidget* window = m_shell.windowWidget();
    const Qt::WindowStates windowState = window->windowState();
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.setValue(tq::kStyleSheet, tq::MenuHandler::sStyleSheetName);

        if (!(windowState & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const bool mini = state.currentView == LiveViewShared::eMiniViewer;
            settings.setValue(mini ? tq::kMiniGeometry : tq::kGeometry, window->saveGeometry());
            // The other size's geometry only when there is one: an empty one
            // would wipe the stored geometry of the other size.
            if (!state.otherGeometry.isEmpty())
                settings.setValue(mini ? tq::kGeometry : tq::kMiniGeometry, state.otherGeometry);
        }
        settings.setValue(tq::kSequencer, m_actions.actionChecked(tq::kActionSequencer));
        settings.setValue(tq::kPlayer, state.currentView == LiveViewShared::eDefaultView &&
                                           state.views[LiveViewShared::eDefaultView].context == 1);
        settings.setValue(tq::kVisibility, QString::fromLatin1(visibilityOf(windowState)));
        settings.setValue(tq::kLayoutView, state.currentView);
        if (state.currentView != LiveViewShared::eMiniViewer)
            settings.setValue(tq::kShowToolBars, state.toolBarsShown);
        settings.setValue(tq::kShowPictureBar, state.pictureBarShown);
        settings.setValue(tq::kLayoutSize, state.layoutSize == kNativeLayoutSize ? kFreeLayoutSize : state.layoutSize);
        settings.setValue(tq::kPanoramaLayout, state.panoramaLayout);
        settings.setValue(tq::kOne2One, state.one2One);
        // Both lists and the environment they belong to in the same write
        // as the rest: a kill finds all of them old or all of them new.
        writeNodeArray(settings, tq::kArrayUsedNodes, state.views[LiveViewShared::eCameraOverview].nodes);
        writeNodeArray(settings, tq::kArrayMainNodes, state.views[LiveViewShared::eDefaultView].nodes);
        if (const tq::NodeViewPtr environment = m_views.environmentNodesView())
            settings.setValue(tq::kMainNodesEnvironment, environment->name());
        settings.endGroup();
    }
}

void LiveViewSettings::restoreWindowGeometry()
{
    QWidget* window = m_shell.windowWidget();
    QByteArray& otherGeometry = m_shared.state().otherGeometry;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    if (m_storedView == LiveViewShared::eMiniViewer && settings.contains(tq::kMiniGeometry)) {
        tq::WindowGeometry::restore(window, settings.value(tq::kMiniGeometry).toByteArray());
        otherGeometry = settings.value(tq::kGeometry).toByteArray();
    } else if (settings.contains(tq::kGeometry)) {
        tq::WindowGeometry::restore(window, settings.value(tq::kGeometry).toByteArray());
        if (settings.contains(tq::kMiniGeometry))
            otherGeometry = settings.value(tq::kMiniGeometry).toByteArray();
    }
    settings.endGroup();
}

namespace {

tq::NodeIDList nodeArray(const char* arrayKey, int maximum, bool knownOnly)
{
    tq::NodeIDList nodes;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // The program writes at most `maximum` entries; an edited count beyond
    // that is held to it rather than walked entry by entry.
    const int count = settings.beginReadArray(QString::fromLatin1(arrayKey), maximum);
    // A camera listed twice is taken once: its first place counts.
    for (int i = 0; i < count && nodes.size() < maximum; ++i) {
        settings.setArrayIndex(i);
        const QString id = settings.value(tq::kNodeID).toString();
        if (!id.isEmpty() && !nodes.contains(id) && (!knownOnly || tq::NodeDB::getDB()->node(id)))
            nodes.append(id);
    }
    settings.endArray();
    settings.endGroup();
    return nodes;
}

} // namespace

tq::NodeIDList LiveViewSettings::readNodeArray(const char* arrayKey, int maximum) const
{
    return nodeArray(arrayKey, maximum, true);
}

tq::NodeIDList LiveViewSettings::storedNodeIds(const char* arrayKey, int maximum)
{
    return nodeArray(arrayKey, maximum, false);
}

void LiveViewSettings::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) const
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    writeNodeArray(settings, arrayKey, nodes);
    settings.endGroup();
}

void LiveViewSettings::writeNodeArray(QSettings& settings, const char* arrayKey, const tq::NodeIDList& nodes)
{
    settings.beginWriteArray(arrayKey, nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(tq::kNodeID, nodes.at(i));
    }
    settings.endArray();
}

void LiveViewSettings::restoreNodeLists()
{
    LiveViewShared::State& state = m_shared.state();
    const tq::NodeIDList before = state.views[LiveViewShared::eDefaultView].nodes;
    const tq::NodeViewPtr usedView = m_views.usedNodesView();
    const tq::NodeViewPtr environmentView = m_views.environmentNodesView();

    tq::NodeIDList used = readNodeArray(tq::kArrayUsedNodes, LiveViewShared::sMaxNodes);
    tq::NodeIDList main = readNodeArray(tq::kArrayMainNodes, LiveViewShared::sMaxNodes);
    QString mainEnvironment;
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        mainEnvironment = settings.value(tq::kMainNodesEnvironment).toString();
        settings.endGroup();
    }
    if (environmentView && !mainEnvironment.isEmpty() && mainEnvironment != environmentView->name()) {
        // The stored main cameras are another environment's: the program
        // ended between writing the device store (the active environment)
        // and the window's settings. The active environment's own cameras
        // are its main cameras.
        main = environmentView->nodeIdList().mid(0, LiveViewShared::sMaxNodes);
    }
    const bool stored = !used.isEmpty();
    if (used.isEmpty()) {
        // The views hold any number of cameras; the window takes 16.
        if (usedView)
            used = usedView->nodeIdList().mid(0, LiveViewShared::sMaxNodes);
        if (environmentView)
            main = environmentView->nodeIdList().mid(0, LiveViewShared::sMaxNodes);
    }
    if (environmentView && mainEnvironment != environmentView->name()) {
        // From now on the stored main cameras are the active environment's,
        // and say so (settings written before the environment was stored
        // beside the list are taken as the active one's, as always).
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        writeNodeArray(settings, tq::kArrayMainNodes, main);
        settings.setValue(tq::kMainNodesEnvironment, environmentView->name());
        settings.endGroup();
    }
    if (!used.isEmpty()) {
        // Every camera in use has its place in the overview, also one that
        // the stored list lacks: the main cameras and the used-cameras
        // view's follow the stored ones.
        tq::NodeIDList inUse = main;
        if (usedView)
            inUse += usedView->nodeIdList();
        for (const tq::NodeID& id : inUse) {
            if (used.size() >= LiveViewShared::sMaxNodes)
                break;
            if (!used.contains(id) && tq::NodeDB::getDB()->node(id))
                used.append(id);
        }
        state.views[LiveViewShared::eDefaultView].nodes = main;
        state.views[LiveViewShared::eMiniViewer].nodes = main;
        state.views[LiveViewShared::eCameraOverview].nodes = used;
    }
    if (environmentView) {
        tq::StBlockSignals blocker(environmentView.get());
        environmentView->setNodeIdList(main);
    }
    if (stored && environmentView && mainEnvironment != environmentView->name()) {
        // From now on the stored main cameras are the active environment's,
        // and say so (settings written before the environment was stored
        // beside the list are taken as the active one's, as always).
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        writeNodeArray(settings, tq::kArrayMainNodes, main);
        settings.setValue(tq::kMainNodesEnvironment, environmentView->name());
        settings.endGroup();
    }
    const tq::NodeIDList& cameras = state.views[LiveViewShared::eDefaultView].nodes;
    state.mainNode = cameras.isEmpty() ? tq::NodeID() : cameras.first();
    state.nodesUpToDate = tq::CoreManager::nodesUpToDate(cameras, tq::CoreManager::sMinVersion,
                                                         tq::CoreManager::sMaxVersion);
    // The cameras that the node view gave the window before no longer
    // shown are no longer observed.
    QStringList gone;
    for (const tq::NodeID& id : before) {
        if (!cameras.contains(id))
            gone.append(id);
    }
    if (!gone.isEmpty())
        m_sessions.observeNodes(gone, false);
    m_sessions.observeNodes(cameras, true);
}

void LiveViewSettings::restoreBars()
{
    // The window states show or hide the bars and keep the state.
    emit toolBarsWanted(m_storedToolBars);
    emit pictureBarWanted(m_storedPictureBar);
}

void LiveViewSettings::restoreWindowSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // Quietly: the window takes the stored state, the user changed nothing.
    m_actions.setActionChecked(tq::kActionToolTips, settings.value(tq::kToolTips, true).toBool(), true);
    m_actions.setActionChecked(tq::kActionOne2One, m_shared.state().one2One, true);
    // Not quietly: a checked sequencer starts.
    if (settings.value(tq::kSequencer, false).toBool())
        m_actions.setActionChecked(tq::kActionSequencer, true, false);

    if (m_storedView == LiveViewShared::eMiniViewer) {
        emit miniViewerWanted(true);
    } else if (m_storedView == LiveViewShared::eCameraOverview) {
        // As its button shows it: the heading, the check boxes and the
        // button checked, so that the button's next click leaves it.
        const QString layout = QString::fromLatin1(LiveViewShared::sViewNames[LiveViewShared::eCameraOverview]);
        emit layoutSwitchWanted(layout, true);
    } else if (m_storedView != LiveViewShared::eDefaultView) {
        const QString layout = QString::fromLatin1(LiveViewShared::sViewNames[LiveViewShared::eDefaultView]);
        emit layoutSwitchWanted(layout, false);
    }

    const QString visibility = settings.value(tq::kVisibility, QString::fromLatin1(tq::kNormal)).toString();
    const Qt::WindowStates windowState = m_shell.windowWidget()->windowState();
    if (visibility == QLatin1String(tq::kFullScreen) || settings.value(tq::kForceFullScreen, false).toBool())
        m_shell.setFullScreen(windowState | Qt::WindowFullScreen, windowState);
    else if (visibility == QLatin1String(tq::kMaximized))
        m_shell.setFullScreen(windowState | Qt::WindowMaximized, windowState);
    else if (visibility == QLatin1String(tq::kMinimized))
        m_shell.setFullScreen(windowState | Qt::WindowMinimized, windowState);
    settings.endGroup();
}

void LiveViewSettings::readAudioSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(kAudioGroup);
    settings.beginGroup(kAudioProcessor);
    settings.beginGroup(kAudioOutput);
    if (!settings.contains(kAudioVolume))
        settings.setValue(kAudioVolume, kDefaultVolume);
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
    tq::loadStreamingEngineAudioSettings(settings);
}

void LiveViewSettings::writeAudioSettings()
{
    tq::ApplSettings settings;
    const bool always = settings.value(kAlwaysStoreAudio, false).toBool();
    tq::storeStreamingEngineAudioSettings(settings, always);
}
