/*
 * Decides when an open area editor must be drawn again, and asks for it by signal instead of
 * drawing anything. Four triggers lead in: an explicit refresh, a zoom, a new frame rectangle and
 * a change in the number of sub-windows. A refresh takes the tool-bar context of the current view
 * and the enabled and checked states of its actions to pick the signals. The zoom and sub-window
 * paths also consume the code in the shared state's pendingAction, which LiveViewEditorFrame sets
 * when an editor cannot start yet. A code is set back to 0 once it is served, so it triggers one
 * redraw.
 */
#include "control/LiveViewEditContext.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "viewwidgets/OnScreenFrameControl.h"
#include "viewwidgets/OnScreenHelper.h"

namespace {

// The Format context's editors and what switches each on again (the north
// installation keeps its preset: see refresh).
struct FormatEditor
{
    EApplAction action;
    // Points to a signal taking one bool. It is null for the north installation, whose signal
    // takes two, so refresh must branch off before calling through it.
    void (LiveViewEditContext::*wanted)(bool on);
};
const FormatEditor kFormatEditors[] = {
    { tq::kActionImageSize, &LiveViewEditContext::imageResolutionWanted },
    { tq::kActionCustomSize, &LiveViewEditContext::customSizeWanted },
    { tq::kActionObscuredAreas, &LiveViewEditContext::obscuredAreasWanted },
    { tq::kActionNorthInstallation, nullptr },
    { tq::kActionHorizon, &LiveViewEditContext::horizonAdjustmentWanted },
    { tq::kActionTrapezoid, &LiveViewEditContext::trapezoidAdjustmentWanted },
};

constexpr int kEventContext = 2;
constexpr int kImageContext = 3;
constexpr int kFormatContext = 4;

// Both ends belong to the range: 83 and 95 are motion codes, 82 and 96 are not.
bool videoMotionCode(int code)
{
    return code >= 83 && code <= 95;
}

} // namespace

// Only references are kept, so the four objects must outlive this one.
LiveViewEditContext::LiveViewEditContext(LiveViewShared& shared, LiveViewViews& views, LiveViewActions& actions,
                                         LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_views(views)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

LiveViewEditContext::~LiveViewEditContext() = default;

TApplActions LiveViewEditContext::redrawnEditors()
{
    return { tq::kActionVideoMotion, tq::kActionImageSize, tq::kActionCustomSize, tq::kActionObscuredAreas,
             tq::kActionNorthInstallation, tq::kActionHorizon, tq::kActionTrapezoid };
}

bool LiveViewEditContext::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView;
}

// Takes down the progress display that LiveViewEditorFrame::activate() puts up along with its
// waiting code.
void LiveViewEditContext::hideWait()
{
    tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
}

void LiveViewEditContext::refresh(const TApplActions& actions)
{
    if (!inDefaultView())
        return;
    const int context = m_shared.state().views[m_shared.state().currentView].context;
    // An empty list stands for every editor, which is how the overload without arguments asks for
    // a full refresh.
    const auto asked = [&actions](EApplAction action) { return actions.isEmpty() || actions.contains(action); };
    if (context == kEventContext) {
        if (m_actions.actionEnabled(tq::kActionVideoMotion) && m_actions.actionChecked(tq::kActionVideoMotion)
            && asked(tq::kActionVideoMotion)) {
            emit videoMotionWindowsWanted(0, false);
        } else {
            m_actions.setActionChecked(tq::kActionVideoMotion, false, true);
        }
    } else if (context == kImageContext) {
        // The list is not consulted here, so a zoom redraws the exposure windows although
        // redrawnEditors() does not name them.
        if (m_actions.actionEnabled(tq::kActionExposureWindows))
            emit exposureWindowsWanted(false);
        else
            m_actions.setActionChecked(tq::kActionExposureWindows, false, true);
    } else if (context == kFormatContext) {
        for (const FormatEditor& editor : kFormatEditors) {
            // Editors left out of the list keep their button state; the uncheck below touches only
            // those asked for.
            if (!asked(editor.action))
                continue;
            if (m_actions.actionEnabled(editor.action) && m_actions.actionChecked(editor.action)) {
                if (editor.action == tq::kActionNorthInstallation)
                    emit northInstallationWanted(true, false);
                else
                    emit (this->*editor.wanted)(true);
            } else {
                m_actions.setActionChecked(editor.action, false, true);
            }
        }
    } else if (context == 6) {
        // Neither is the list consulted for these three, and an action that is disabled or
        // unchecked is passed over without changing its button.
        for (const EApplAction action :
             { tq::kActionCountingLines, tq::kActionDetectionAreas, tq::kActionMinimumObjectSize }) {
            if (!m_actions.actionEnabled(action) || !m_actions.actionChecked(action))
                continue;
            if (action == tq::kActionCountingLines)
                emit analyticsLinesWanted(false);
            else if (action == tq::kActionDetectionAreas)
                emit analyticsWindowsWanted(false);
            else
                emit analyticsSizeWanted(false);
        }
    }
}

void LiveViewEditContext::zoomChanged(const tq::NodeID& id, int zoom, int x, int y)
{
    LiveViewShared::State& state = m_shared.state();
    if (!inDefaultView() || id != state.mainNode)
        return;
    // Anything but 1000 at offset 0, 0 still shows a section of the image. The editors follow it,
    // and a waiting code stays for a later full zoom-out: 1500 redraws and keeps the code, 1000 at
    // 0, 0 then serves it.
    if (zoom != 1000 || x != 0 || y != 0) {
        refresh(redrawnEditors());
        return;
    }
    const int code = state.pendingAction;
    if (code == LiveViewEditorFrame::kCodeExposure) {
        hideWait();
        emit exposureWindowsWanted(false);
        state.pendingAction = 0;
    } else if (videoMotionCode(code)) {
        // Cleared before the signal, so that a code set by a directly connected receiver is not
        // wiped afterwards. The code itself travels as the mode: 83 gives
        // videoMotionWindowsWanted(83, false).
        state.pendingAction = 0;
        hideWait();
        emit videoMotionWindowsWanted(code, false);
    } else if (code == LiveViewEditorFrame::kCodeRefresh) {
        state.pendingAction = 0;
        hideWait();
        refresh(TApplActions());
    }
}

void LiveViewEditContext::frameRectChanged(const tq::NodeID& id, const QRect& rect)
{
    const LiveViewShared::State& state = m_shared.state();
    // Rejects empty rectangles: QRect(10, 10, 0, 0) has its right edge at 9. One pixel in each
    // direction passes, since left then equals right.
    if (!inDefaultView() || id != state.mainNode || rect.left() > rect.right() || rect.top() > rect.bottom())
        return;
    refresh(redrawnEditors());
    tq::VideoElement* main = m_views.mainVideoElement();
    if (state.onScreenFrame && main) {
        const QRect limit = main->getEyeLimitRect(main->getActiveEye());
        tq::OnScreenFrameControl* frame = dynamic_cast<tq::OnScreenFrameControl*>(state.onScreenFrame);
        // The stored control may be of another type, in which case the cast gives null and it
        // keeps its place.
        if (frame && limit.isValid())
            frame->setRect(limit);
    }
}

// Serves the codes left by LiveViewEditorFrame::dualPanoramaWaits(), which holds an editor back
// while there are two sub-windows. No progress display is hidden here, as that method shows none.
void LiveViewEditContext::subWindowsChanged(int count)
{
    LiveViewShared::State& state = m_shared.state();
    if (!m_views.mainNodeIsDualPano() || count != 1)
        return;
    const int context = m_shared.state().views[m_shared.state().currentView].context;
    if (context == kImageContext && state.pendingAction == LiveViewEditorFrame::kCodeExposure) {
        emit exposureWindowsWanted(false);
        state.pendingAction = 0;
    } else if (context == kEventContext && videoMotionCode(state.pendingAction)) {
        emit videoMotionWindowsWanted(0, false);
        state.pendingAction = 0;
    }
    // Tested in whatever context is open, unlike the two codes above, which stay pending until
    // their own context is the current one.
    if (state.pendingAction == LiveViewEditorFrame::kCodeObscured) {
        emit obscureAreaControlsWanted();
        state.pendingAction = 0;
    }
}

void LiveViewEditContext::setEditContext(const TApplActions& actions)
{
    refresh(actions);
}

void LiveViewEditContext::setEditContext()
{
    refresh(TApplActions());
}

void LiveViewEditContext::numberOfSubWindowsTarnPanoChanged(int count)
{
    subWindowsChanged(count);
}
