/*
 * Opens, closes and lays out an extra view in the Mini Viewer, resizing the window to make room
 * for it. Opening records the kind in the Mini Viewer record's context, grows the window, sets the
 * caption or display mode, and adds the elements to the layout viewer. Closing reads that kind to
 * undo the display mode, then removes the elements and takes back the height kept in m_grown. Both
 * end in the arranging code, which picks a layout from the context and from whether the second
 * caption is shown, so those two must be up to date first.
 */
#include "windows/LiveViewSecondView.h"

#include "cameramanagers/CoreManager.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "deviceproperties/PropertyValues.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace {

// The caption row over each image.
constexpr int kCaptionHeight = 24;
// The camera's display mode for "Live PTZ" on a normal picture, and the one
// its closing returns to.
const char kNormalDouble[] = "normal_double";
const char kLensCorrected[] = "lenscorr_b27";
// The soft-PTZ entry of the camera-setting menus.
constexpr EControlMode kModeSoftPTZ = 19;

// The layout viewer takes elements under this view name, so both additions on opening must use the
// same one.
QString miniViewerName()
{
    return QString::fromLatin1(LiveViewShared::sViewNames[LiveViewShared::eMiniViewer]);
}

// Looks the source up at run time in the OrvaneWindow context. Callers wrap their literals in
// QT_TRANSLATE_NOOP because the translation tools cannot extract a string that arrives here
// through a variable.
QString text(const char* source)
{
    return QCoreApplication::translate("OrvaneWindow", source);
}

} // namespace

LiveViewSecondView::LiveViewSecondView(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts,
                                       LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_facts(facts), m_sessions(sessions), m_actions(actions)
{
}

// The lens is read from the Default View's first element, also while the Mini Viewer is current.
// Without that element the answer is lens 0.
int LiveViewSecondView::activeLens() const
{
    const LiveViewShared::State& state = m_shared.state();
    const tq::VideoElement* main = state.views[LiveViewShared::eDefaultView].elements.value(0);
    return main ? main->getActiveEye(m_facts.getConfigSession(state.mainNode)) : 0;
}

void LiveViewSecondView::commitMainDisplayMode(const QString& mode)
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView && state.currentView != LiveViewShared::eMiniViewer)
        return;
    // A failed commit leaves the remembered mode as it was, so the state does not name a mode that
    // was not committed.
    if (m_sessions.commitDisplayMode(state.mainNode, mode, true, activeLens()))
        state.displayMode = mode;
}

// Moves the window's bottom edge (up for a negative number).
void LiveViewSecondView::growWindow(int pixels)
{
    QWidget* window = m_shell.windowWidget();
    QRect geometry = window->geometry();
    geometry.setBottom(geometry.bottom() + pixels);
    window->setGeometry(geometry);
}

// Returns before changing anything if an element or the layout viewer is absent, so the context
// and window height stay as they were.
void LiveViewSecondView::openSecondView(int kind)
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::ViewRecord& mini = state.views[LiveViewShared::eMiniViewer];
    tq::VideoElement* image = mini.elements.value(0);
    tq::VideoElement* second = mini.elements.value(1);
    tq::TextElement* caption = state.displays.secondCaption;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!image || !second || !caption || !viewer)
        return;
    // Set before the window grows, because the layout distinguishes Live PTZ from a second image
    // by it, and closing needs it to know what to undo.
    mini.context = kind;
    // The window grows by the image's height, and for a second image by
    // its caption row too ("Live PTZ" doubles the image itself);
    // closing gives back exactly what opening took.
    const int grow = image->height() + (kind == eLivePTZ ? 0 : kCaptionHeight);
    const int before = m_shell.windowWidget()->height();
    growWindow(grow);
    // Measured rather than taken from the request, since Qt holds a window to its size limits: at
    // height 300 with a maximum of 500, asking for 264 more yields 200, and 200 is what closing
    // must take back.
    m_grown = m_shell.windowWidget()->height() - before;

    if (kind == eLiveSearch) {
        caption->setText(text(QT_TRANSLATE_NOOP("OrvaneWindow", "Live Search")));
    } else if (kind == eSecondCamera) {
        caption->clear();
        // The caption was cleared just before, so with fewer than two cameras it stays empty
        // instead of keeping an earlier text.
        if (mini.nodes.size() > 1)
            emit secondViewNameWanted(mini.nodes.at(1));
    } else if (kind == eLivePTZ) {
        caption->setText(text(QT_TRANSLATE_NOOP("OrvaneWindow", "Live PTZ")));
        const bool panorama =
            m_facts.displayModeOf(state.mainNode, activeLens()) == QLatin1String(tq::kDisplayMode_Panorama);
        commitMainDisplayMode(panorama ? QString::fromLatin1(tq::kDisplayMode_PanoramaDouble)
                                       : QString::fromLatin1(kNormalDouble));
    } else {
        caption->clear();
    }
    // Live PTZ shows its double picture inside the main image, so only the caption joins the
    // layout.
    if (kind != eLivePTZ) {
        viewer->addElement(second, miniViewerName());
        viewer->showElement(second);
    }
    viewer->addElement(caption, miniViewerName());
    viewer->showElement(caption);
    // The window may have taken its new size before the second view was in
    // the layout.
    arrangeShownSecondView();
}

// The kind is read before the context is reset, and the caption is hidden before the final
// arranging, which would otherwise still leave room for a second view. With nothing open, m_grown
// is 0 and the height stays.
void LiveViewSecondView::closeSecondView()
{
    LiveViewShared::State& state = m_shared.state();
    LiveViewShared::ViewRecord& mini = state.views[LiveViewShared::eMiniViewer];
    tq::VideoElement* image = mini.elements.value(0);
    tq::VideoElement* second = mini.elements.value(1);
    tq::TextElement* caption = state.displays.secondCaption;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!image || !second || !caption || !viewer)
        return;
    const int kind = mini.context;
    if (kind == eLivePTZ) {
        const QAction* softPTZ = m_actions.menuHandler().menuAction(kModeSoftPTZ);
        if (softPTZ && softPTZ->isChecked())
            image->softPTZAllowed = true;
        // The camera's mode now decides, not the one chosen on opening: a double panorama goes
        // back through the display-mode menu, anything else to the fixed lens-corrected mode.
        if (m_facts.displayModeOf(state.mainNode, activeLens())
            == QLatin1String(tq::kDisplayMode_PanoramaDouble))
            emit menuDisplayModeWanted();
        else
            commitMainDisplayMode(QString::fromLatin1(kLensCorrected));
    }
    mini.context = eNone;
    second->stopViewing(true);
    viewer->hideElement(second);
    viewer->hideElement(caption);
    viewer->removeElement(second, false);
    viewer->removeElement(caption, false);
    growWindow(-m_grown);
    m_grown = 0;
    arrangeShownSecondView();
}

void LiveViewSecondView::arrangeShownSecondView()
{
    if (m_shared.state().currentView == LiveViewShared::eMiniViewer)
        arrangeSecondView();
}

void LiveViewSecondView::arrangeSecondView()
{
    LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& mini = state.views[LiveViewShared::eMiniViewer];
    tq::VideoElement* image = mini.elements.value(0);
    tq::VideoElement* second = mini.elements.value(1);
    tq::TextElement* caption = state.displays.captions[LiveViewShared::eMiniViewer];
    tq::TextElement* secondCaption = state.displays.secondCaption;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!image || !second || !caption || !secondCaption || !viewer)
        return;
    // QRect built from two points includes both corners, hence the "- 1" on right and bottom
    // edges.
    const int width = viewer->width();
    const int height = viewer->height();
    if (viewer->elementShown(secondCaption) && mini.context == eLivePTZ) {
        // One image in the double display mode, under both captions.
        secondCaption->setSizeRect(QRect(QPoint(0, 0), QPoint(width - 1, kCaptionHeight - 1)));
        caption->setSizeRect(QRect(QPoint(0, kCaptionHeight), QPoint(width - 1, 2 * kCaptionHeight - 1)));
        image->setSizeRect(QRect(QPoint(0, 2 * kCaptionHeight), QPoint(width - 1, height - 1)));
    } else if (viewer->elementShown(secondCaption)) {
        // Splits the height so that both images come out equal: in a viewer 528 high, middle is
        // 264, the second image takes rows 25 to 264 and the main image 288 to 527, 240 rows each.
        const int middle = height / 2;
        secondCaption->setSizeRect(QRect(QPoint(0, 0), QPoint(width - 1, kCaptionHeight - 1)));
        second->setSizeRect(QRect(QPoint(0, kCaptionHeight + 1), QPoint(width - 1, middle)));
        caption->setSizeRect(QRect(QPoint(0, middle), QPoint(width - 1, middle + kCaptionHeight - 1)));
        image->setSizeRect(QRect(QPoint(0, middle + kCaptionHeight), QPoint(width - 1, height - 1)));
    } else {
        caption->setSizeRect(QRect(QPoint(0, 0), QPoint(width - 1, kCaptionHeight - 1)));
        image->setSizeRect(QRect(QPoint(0, kCaptionHeight), QPoint(width - 1, height - 1)));
    }
    image->softZoomOff(false);
    second->softZoomOff(false);
}
