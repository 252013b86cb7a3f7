#include "control/LiveViewSessionActions.h"

#include "appblocks/ApplActions.h"
#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/PlayerAggregate.h"
#include "appblocks/RemoteStations.h"
#include "appblocks/SessionConfigurator.h"
#include "appblocks/VideoElement.h"
#include "basis/DisplayNames.h"
#include "control/LiveViewContext.h"
#include "devicedriverkit/Properties.h"
#include "interfaces/INodeConfigSession.h"
#include "options/TqNodeInfoDialog.h"

#include <QWidget>

namespace {

constexpr quint32 kRecordFullImage = 0x2001;
constexpr quint32 kRecordingResolutions = 0x7018000;
constexpr quint32 kPTZLock = 0x10003;
constexpr quint32 kPTZFlag = 0x10004;

constexpr int kNodeStatePrivacy = 7;
constexpr int kCameraBoth = 3;

QString selected(const tq::StringOptionsProperty* property)
{
    return property && property->value().hasValidSelection() ? property->value().getSelectedValue() : QString();
}

} // namespace

LiveViewSessionActions::LiveViewSessionActions(LiveViewContext& context)
    : m_context(context)
{
}

LiveViewSessionActions::~LiveViewSessionActions() = default;

void LiveViewSessionActions::invoke(const char* signature, const tq::NodeID& id)
{
    m_context.invokeWhenPresent(signature, Q_ARG(tq::NodeID, id));
}

// ---- Session-window callbacks -----------------------------------------------------------

QVector<tq::EPropertySet> LiveViewSessionActions::retrieveProperties(const tq::NodeID& id)
{
    if (!m_context.state().views[LiveViewContext::eDefaultView].nodes.contains(id))
        return QVector<tq::EPropertySet>();
    return m_context.defaultRetrieveProperties(id);
}

void LiveViewSessionActions::enableMainActions(const tq::NodeID& id)
{
    const LiveViewContext::State& state = m_context.state();
    const bool a = state.currentView == LiveViewContext::eDefaultView
        && !state.views[LiveViewContext::eDefaultView].nodes.isEmpty();
    const bool b = state.currentView == LiveViewContext::eMiniViewer
        && !state.views[LiveViewContext::eMiniViewer].nodes.isEmpty();
    const bool any = a || b;
    m_context.setActionEnabled(77, any, 0);
    m_context.updatePrivacyAction(id);
    m_context.setActionEnabled(90, a, 0);
    m_context.setActionEnabled(113, m_context.playerAggregate().alarmListEnabled, 0);
    for (const EApplAction action : { 119, 120, 122 })
        m_context.setActionEnabled(action, any, 0);
}

void LiveViewSessionActions::enableProperties(const tq::NodeID& id, tq::EPropertySet set)
{
    if (id.isEmpty())
        return;
    if (id != m_context.state().mainNode) {
        // A read of any camera refreshes its open information dialogs.
        if (set == tq::ePsRetrieveComplete)
            TqNodeInfoDialog::updateAll(id);
        return;
    }
    enableMainActions(id);
    switch (int(set)) {
    case tq::ePsImage:
        m_context.enableImageActions(id);
        updatePTZActions(id);
        break;
    case tq::ePsExposure:
        invoke("setupExposureActions(tq::NodeID)", id);
        break;
    case tq::ePsEvents:
    case tq::ePsNotificationActions:
    case tq::ePsEventConfig0:
    case tq::ePsEventConfig1:
    case tq::ePsEventConfig2:
    case tq::ePsEventConfig3:
    case tq::ePsEventConfig4:
    case tq::ePsEventConfig5:
    case tq::ePsEventConfig6:
        invoke("setupEventMenus(tq::NodeID)", id);
        invoke("enableRecordingActions(tq::NodeID)", id);
        invoke("enableNotificationActions(tq::NodeID)", id);
        break;
    case tq::ePsConfigSets:
        invoke("enableConfigActions(tq::NodeID)", id);
        break;
    case tq::ePsRecordingTarget:
        if (m_context.supportsPropertySet(id, tq::ePsRecordingTarget))
            m_context.invokeWhenPresent("showRecordingTarget()");
        break;
    case tq::ePsVoip:
        updateBellNotifications(id);
        m_context.enableConciergeActions(id);
        break;
    case tq::ePsAudio:
        invoke("enableMicroActions(tq::NodeID)", id);
        break;
    case tq::ePsPTZ:
        updatePTZActions(id);
        break;
    case tq::ePsConcierge:
        m_context.enableConciergeActions(id);
        break;
    case tq::ePsRecordingResolution:
        updateRecordingResolutionAction(id);
        break;
    case tq::ePsRetrieveComplete:
        TqNodeInfoDialog::updateAll(id);
        break;
    default:
        break;
    }
}

void LiveViewSessionActions::retrieveError(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_context.state().mainNode)
        return;
    m_context.menuHandler().enableActions();
    m_context.updatePrivacyAction(id);
}

void LiveViewSessionActions::nodeError(const tq::NodeID& id)
{
    if (id.isEmpty() || !m_context.state().views[LiveViewContext::eDefaultView].nodes.contains(id))
        return;
    QWidget* window = m_context.windowWidget();
    if (window->windowState() & Qt::WindowMinimized) {
        m_context.setFullScreen(window->windowState() & ~Qt::WindowMinimized, window->windowState());
        window->activateWindow();
        window->raise();
    }
    if (!m_context.nodeShown(id)) {
        m_context.menuHandler().setToolBarActionButton(87, 226);
        m_context.startAnimatingAction(87);
    }
}

void LiveViewSessionActions::nodeCommitted(const tq::NodeID& id)
{
    // An open information dialog shows what the camera took: read it again.
    if (TqNodeInfoDialog::isOpen(id))
        m_context.retrieveNode(id, true);
    invoke("setupEventMenus(tq::NodeID)", id);
}

void LiveViewSessionActions::enableRecording(const tq::NodeID& id)
{
    TqNodeInfoDialog::updateAll(id);
}

// ---- What follows from the properties ------------------------------------------------------

void LiveViewSessionActions::updatePTZActions(const tq::NodeID& id)
{
    const LiveViewContext::State& state = m_context.state();
    const int view = state.currentView;
    if ((view != LiveViewContext::eDefaultView && view != LiveViewContext::eMiniViewer) || id.isEmpty()
        || id != state.mainNode || state.views[view].context == 1 || !m_context.supportsPropertySet(id, tq::ePsPTZ))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_context.getConfigSession(id);
    const tq::BoolProperty* lock = session ? session->property(tq::EBoolProperty(kPTZLock)) : nullptr;
    const tq::BoolProperty* flag = session ? session->property(tq::EBoolProperty(kPTZFlag)) : nullptr;
    if (!lock || !flag)
        return;
    const bool p3 = lock->value();
    const bool p4 = flag->value();
    tq::MenuHandler& handler = m_context.menuHandler();
    tq::VideoElement* main = m_context.mainVideoElement();
    if (main) {
        const int lens = main->getActiveEye(session, nullptr);
        if (main->getCamera() == kCameraBoth || m_context.multiViewShown(id, lens))
            m_context.enableSoftPTZ(main, false);
        else if (state.views[view].context != 4 && handler.menuActionChecked(19) && m_context.actionEnabled(117))
            m_context.enableSoftPTZ(main, true);
    }
    if (m_context.actionEnabled(117)) {
        bool checked;
        if (m_context.surroundViewShown(id, -1)) {
            checked = m_context.cameraOSCShown(id, -1) ? false : (!p4 && !p3);
        } else {
            const bool panoConfig = tq::NodeWidget::isTarnPano(id, session)
                && tq::NodeWidget::isPanoViewConfigActive(id, session);
            checked = !p3 && !panoConfig;
        }
        m_context.setActionChecked(117, checked, true);
    }
    if (!state.toolBarsShown)
        m_context.setActionChecked(118, false, false);
    m_context.setActionEnabled(118, state.toolBarsShown && m_context.nodeState(id) != kNodeStatePrivacy, 0);
    for (EApplAction action = 199; action <= 209; ++action)
        m_context.setActionEnabled(action, state.toolBarsShown, 0);
    handler.setMenuActionChecked(21, p3, true);
    handler.setMenuActionEnabled(22, !p3);
    for (EControlMode mode = 24; mode <= 36; ++mode)
        handler.setMenuActionEnabled(mode, !p3);
    handler.setMenuActionChecked(22, p4, true);
}

void LiveViewSessionActions::updateRecordingResolutionAction(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_context.state().mainNode || !m_context.supportsPropertySet(id, tq::ePsEvents))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_context.getConfigSession(id);
    if (!session)
        return;
    if (const tq::BoolProperty* fullImage = session->property(tq::EBoolProperty(kRecordFullImage))) {
        m_context.setActionEnabled(197, true, 0);
        // The check mark follows the camera quietly: with the action's
        // signal its slot would write the same value back to the camera and
        // show "Recording full image!" at every change of main camera.
        m_context.setActionChecked(197, fullImage->value(), true);
    }
    tq::MenuHandler& handler = m_context.menuHandler();
    if (!m_context.supportsPropertySet(id, tq::ePsRecordingResolution)) {
        handler.showToolButtonMenu(197, false);
        return;
    }
    const tq::StringOptionsProperty* resolutions =
        session->property(tq::EStringOptionsProperty(kRecordingResolutions));
    handler.setToolButtonMenu(197, resolutions, m_context.windowWidget(), "1setFullRecResolution()", tq::resolutionName,
                              true, true, 0, QStringList(), -1, nullptr);
    handler.setActionStatusTip(197, tq::applActionStatusTip(197) + QStringLiteral(": ")
                                        + tq::resolutionName(selected(resolutions)));
}

void LiveViewSessionActions::updateBellNotifications(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_context.state().mainNode || !m_context.supportsPropertySet(id, tq::ePsVoip))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_context.getConfigSession(id);
    tq::ApplSettings settings;
    settings.beginGroup(QString::fromLatin1(tq::kGroupOptions));
    tq::SRemoteStations stations =
        tq::RemoteStations::getRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), true);
    if (tq::SessionConfigurator::mergeRemoteStations(session, QString::fromLatin1(tq::kOrvaneProfile), stations))
        tq::RemoteStations::saveRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), stations);
    settings.endGroup();
}

void LiveViewSessionActions::showPrivacyState(bool on)
{
    QWidget* button = m_context.menuHandler().widgetForAction(99);
    if (!button)
        return;
    button->setObjectName(tq::applActionKey(on ? 232 : 99).toString());
    button->setStyleSheet(button->styleSheet());
}
