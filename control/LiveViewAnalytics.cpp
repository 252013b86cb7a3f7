/*
 * Runs three on-picture editors for video analytics: detection areas, counting lines and minimum
 * object size. The slots at the end forward to a few shared methods that take the editor as a
 * parameter, and row() and kTexts supply what differs between them. Drawing passes through show(),
 * where admit() decides whether the picture can be edited and drawLenses() then draws lens by
 * lens. Mouse presses go through newObject() and finished edits through the commit methods. The
 * actions' check marks are the shared state that says which editor is on, so a mark has to be set
 * before its editor can draw.
 */
#include "control/LiveViewAnalytics.h"

#include "actiontable/ApplActionIds.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/AreaGeometry.h"
#include "deviceproperties/PropertyValues.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/TOEParameters.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Used for enabling and disabling as a group. Unlike kTexts and the rows of row(), it is not
// indexed by editor.
const EApplAction kEditors[] = { tq::kActionDetectionAreas, tq::kActionCountingLines,
                                 tq::kActionMinimumObjectSize };

// The refusal texts of the three editors, in the order of EEditor.
struct TextRow
{
    const char* fullImage;
    const char* subView;
    // Holds %1 twice. A single arg() call fills both places, because QString replaces each
    // occurrence of the lowest-numbered marker.
    const char* perLens;
};
const TextRow kTexts[] = {
    { QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics detection area cannot be edited!\nPlease switch the camera "
                                        "display mode in 'Image Formats and Views' to 'Full Image'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics detection area cannot be edited!\nPlease switch 'Image Formats "
                                        "and Views > Application Subviews' to 'All'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics detection area of %1 lens cannot be edited!\nPlease switch the "
                                        "camera display mode of the %1 lens in 'Image Formats and Views' to 'Full "
                                        "Image'.") },
    { QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics counting lines cannot be edited!\nPlease switch the camera "
                                        "display mode in 'Image Formats and Views' to 'Full Image'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics counting lines cannot be edited!\nPlease switch 'Image Formats "
                                        "and Views > Application Subviews' to 'All'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics counting lines of %1 lens cannot be edited!\nPlease switch the "
                                        "camera display mode of the %1 lens in 'Image Formats and Views' to 'Full "
                                        "Image'.") },
    { QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics minimum object size cannot be edited!\nPlease switch the "
                                        "camera display mode in 'Image Formats and Views' to 'Full Image'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics minimum object size cannot be edited!\nPlease switch 'Image "
                                        "Formats and Views > Application Subviews' to 'All'."),
      QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics minimum object size of %1 lens cannot be edited!\nPlease "
                                        "switch the camera display mode of the %1 lens in 'Image Formats and Views' "
                                        "to 'Full Image'.") },
};

// Translates at the time of the call, since the tables hold just the marked source texts. The
// context has to equal the one in QT_TRANSLATE_NOOP, otherwise the lookup misses and the source
// text comes back.
QString windowText(const char* text)
{
    return QCoreApplication::translate("OrvaneWindow", text);
}

} // namespace

LiveViewAnalytics::LiveViewAnalytics(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                     LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                                     LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
    , m_frame(shared, shell, views, facts, actions, onScreen)
    , m_areas(m_frame, m_road)
    , m_lines(m_frame, m_road)
    , m_size(m_frame, m_road)
{
    // The slots named in row() belong to this object, so the frame needs it as receiver before an
    // editor connects the mouse press.
    m_frame.setSlotReceiver(this);
}

LiveViewAnalytics::~LiveViewAnalytics() = default;

// The editor is used directly as the index, so the rows must stay in the order of the enum. The
// table is static, so the returned reference stays valid after the call.
const LiveViewAnalytics::Row& LiveViewAnalytics::row(EEditor editor)
{
    static const Row rows[] = {
        { tq::kActionDetectionAreas, QT_TRANSLATE_NOOP("OrvaneWindow", "Configure TqAnalytics detection area!"),
          QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics detection area configured!"),
          SLOT(newVmaWindow(QMouseEvent*)) },
        { tq::kActionCountingLines, QT_TRANSLATE_NOOP("OrvaneWindow", "Configure TqAnalytics counting lines!"),
          QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics counting lines configured!"),
          SLOT(newVmaLine(QMouseEvent*)) },
        { tq::kActionMinimumObjectSize, QT_TRANSLATE_NOOP("OrvaneWindow", "Configure TqAnalytics object size!"),
          QT_TRANSLATE_NOOP("OrvaneWindow", "TqAnalytics object size configured!"), SLOT(newVmaSize(QMouseEvent*)) },
    };
    return rows[editor];
}

LiveViewAnalytics::Texts LiveViewAnalytics::texts(EEditor editor)
{
    const TextRow& row = kTexts[editor];
    return Texts{ windowText(row.fullImage), windowText(row.subView), windowText(row.perLens) };
}

QString LiveViewAnalytics::modeText(EEditor editor, bool on)
{
    return windowText(on ? row(editor).textOn : row(editor).textOff);
}

// Asks about the current main node on each call, so the answer can change when another camera
// becomes the main one.
bool LiveViewAnalytics::supported() const
{
    return m_road.supports(m_frame.mainNode(), tq::ePsAnalytics);
}

// Entering enables the three actions if the session of the main node offers the analysis, and
// reopens the editor whose mark is still set. Leaving takes the same path as a camera without
// support: offered stays false and the actions are disabled.
void LiveViewAnalytics::setContext(bool on)
{
    m_frame.clearHint();
    // Leaving the context ends the editor that was on (leave(), run by the
    // switch).
    m_actions.setToolBarContext(on ? kContext : 0);
    bool offered = false;
    if (on) {
        if (!m_shared.state().playerShown)
            emit activeEyeFrameWanted();
        offered = tq::SessionConfigurator::supportsVideoMotionAnalysis(m_road.session(m_frame.mainNode()));
    }
    if (!offered) {
        for (const EApplAction action : kEditors)
            m_actions.setActionEnabled(action, false);
        return;
    }
    // Panorama configuration is switched off before an editor is reopened, because admit() refuses
    // a dual panorama while that mode is active.
    tq::VideoElement* main = m_frame.mainWidget();
    if (main && m_views.mainNodePanoConfigActive())
        main->setPanoViewConfigMode(m_frame.mainNode(), false);
    for (const EApplAction action : kEditors)
        m_actions.setActionEnabled(action, true);
    // Stops at the first checked editor in enum order, so with areas and size both checked, areas
    // would be shown.
    for (int editor = eAreas; editor <= eSize; ++editor) {
        if (m_actions.actionChecked(row(EEditor(editor)).action)) {
            show(EEditor(editor));
            break;
        }
    }
}

void LiveViewAnalytics::leave()
{
    // The editor keeps its check mark: entering the context again opens it.
    for (int editor = eAreas; editor <= eSize; ++editor) {
        if (m_actions.actionChecked(row(EEditor(editor)).action))
            m_frame.leave(row(EEditor(editor)).newSlot, true);
    }
}

// Switching on presumes that the editor's own action is already checked, because admit(), reached
// through show(), turns an unchecked editor away. Outside the default view, or without support,
// neither direction does anything.
void LiveViewAnalytics::setMode(EEditor editor, bool on)
{
    if (!m_frame.inDefaultView() || !supported())
        return;
    if (!on) {
        m_frame.clearControls();
        m_frame.leave(row(editor).newSlot, true);
        m_frame.showSwitchedOff(modeText(editor, on));
        return;
    }
    // One editor at a time: the one that was on is left first.
    for (int other = eAreas; other <= eSize; ++other) {
        if (other == editor || !m_actions.actionChecked(row(EEditor(other)).action))
            continue;
        // Silent, so that unchecking does not run the connected slot; the next line does the
        // leaving itself. Example: with areas on, setMode(eLines, true) unchecks areas, calls
        // setMode(eAreas, false) and then goes on to show the lines.
        m_actions.setActionChecked(row(EEditor(other)).action, false, true);
        setMode(EEditor(other), false);
        break;
    }
    m_frame.setCrossCursor();
    m_frame.disablePTZ();
    show(editor);
    // After the show step, which clears the picture's texts.
    m_frame.showSwitchedOff(modeText(editor, on));
}

// Checks the view and the support before show(), although admit() checks them again: admit()
// clears the hint first, and a redraw that does not apply should leave the hint alone.
void LiveViewAnalytics::redraw(EEditor editor)
{
    if (m_frame.inDefaultView() && supported())
        show(editor);
}

// Returns true when the editor may draw. The early exits are silent, while a picture in the wrong
// mode gets a refusal text. Old controls are removed before that decision, so a refused editor
// leaves none of them behind.
bool LiveViewAnalytics::admit(EEditor editor)
{
    m_frame.clearHint();
    if (!m_frame.inDefaultView() || !supported() || !m_actions.actionChecked(row(editor).action))
        return false;
    m_frame.clearControls();
    const tq::VideoElement* main = m_frame.mainWidget();
    if (!main)
        return false;
    const tq::NodeID id = m_frame.mainNode();
    const int active = m_frame.activeLens();
    // A camera without display modes shows its plain image.
    const auto notSimple = [this, &id](int lens) {
        const QString mode = m_facts.displayMode(id, lens);
        return !mode.isEmpty() && mode != QLatin1String(tq::kDisplayMode_Simple);
    };
    const Texts text = texts(editor);
    // Kept apart from the text because a refusal can have an empty one, as in the dual panorama
    // case below. Just the last branch clears it.
    bool refused = true;
    QString refusal;
    // With two sensors, one lens in simple mode is enough to go on. If lens 0 is simple and lens 1
    // is not, notSimple(0) is false and the picture is admitted; drawLenses() then deals with the
    // lenses one by one.
    if (m_frame.dualSensor() ? notSimple(0) && notSimple(1) : notSimple(active))
        refusal = text.fullImage;
    else if (main->isSubViewCropActive())
        refusal = text.subView;
    else if (m_views.mainNodeIsDualPano() && m_views.mainNodePanoConfigActive())
        refusal = QString();
    else
        refused = false;
    m_frame.disablePTZ();
    if (refused) {
        m_frame.refuse(refusal, m_frame.textRect());
        return false;
    }
    if (m_frame.dualPanoramaWaits(kCodeDualPanorama))
        return false;
    return m_frame.activate(LiveViewEditorFrame::kCodeRefresh);
}

void LiveViewAnalytics::show(EEditor editor)
{
    if (admit(editor))
        drawLenses(editor);
}

// Relies on admit() having found a main widget, so the pointer is not checked again here.
void LiveViewAnalytics::drawLenses(EEditor editor)
{
    const tq::VideoElement* main = m_frame.mainWidget();
    const int active = m_frame.activeLens();
    const bool dual = m_frame.dualSensor();
    const char* slot = row(editor).newSlot;
    for (const int lens : m_frame.lenses(true)) {
        if (m_frame.multiViewShown(lens)) {
            // The text and the disconnecting concern the lens being edited; another lens in this
            // state is at most covered below.
            if (lens == active) {
                const QString text =
                    texts(editor).perLens.arg(AreaGeometry::lensName(lens), 0, QLatin1Char(' '));
                m_frame.showRefusal(text, m_frame.lensTextRect(lens));
                m_frame.disconnectPress(slot);
            }
        } else {
            // Without a picture of the lens there is nothing to place the
            // objects on.
            if (!main->getTOEParameters(lens).isValid())
                return;
            m_frame.disablePTZ();
            m_frame.connectPress(slot);
            // When nothing was drawn for the lens, the cover is skipped as well.
            if (!drawLens(editor, lens, lens == active, m_frame.limitRect(lens)))
                continue;
        }
        if (dual && lens != active)
            coverLens(lens);
    }
}

void LiveViewAnalytics::coverLens(int lens)
{
    // The status displays' cover: a dark rectangle that is never an area.
    if (const tq::VideoElement* main = m_frame.mainWidget())
        tq::OnScreenHelper::showOnScreenCoverRect(m_frame.owner(), m_frame.display(), main->getEyeLimitRect(lens));
}

// The result tells drawLenses() whether to go on with the lens. Areas and lines report true in any
// case, while the size editor decides for itself.
bool LiveViewAnalytics::drawLens(EEditor editor, int lens, bool active, const QRect& limit)
{
    switch (editor) {
    case eAreas:
        m_areas.draw(lens, active, limit);
        return true;
    case eLines:
        m_lines.draw(lens, active, limit);
        return true;
    case eSize:
        return m_size.draw(lens, active, limit);
    }
    return false;
}

// Fills limit for the caller, who may use it only when the result is true.
bool LiveViewAnalytics::pressAllowed(QMouseEvent* event, QRect* limit) const
{
    if (!event || !supported())
        return false;
    // A press on the other lens of a two-lens picture only chooses it.
    if (m_frame.pressSwitchesLens(event->pos()))
        return false;
    int lens = 0;
    // The frame call has to stand first, as it fills in the lens that is then compared. A press
    // found on lens 1 while lens 0 is active is turned down.
    return m_frame.pressAllowed(event->pos(), &lens, limit) && lens == m_frame.activeLens();
}

void LiveViewAnalytics::newObject(EEditor editor, QMouseEvent* event)
{
    QRect limit;
    if (!pressAllowed(event, &limit))
        return;
    switch (editor) {
    case eAreas:
        m_areas.newArea(event, limit, tq::KeyboardState::instance()->modifiers() & Qt::AltModifier);
        break;
    case eLines:
        m_lines.newLine(event, limit);
        break;
    case eSize:
        m_size.newSize(event, limit);
        break;
    }
}

// Commits first and then shows the editor again, so that the picture is drawn after the change was
// handed over.
void LiveViewAnalytics::commitAreas()
{
    if (!supported())
        return;
    m_areas.commit();
    show(eAreas);
}

// Unlike the other two commits, this one does not call show() afterwards.
void LiveViewAnalytics::commitLine(bool geometryChanged, QObject* sender)
{
    if (supported())
        m_lines.commit(geometryChanged, sender);
}

void LiveViewAnalytics::commitSize(QObject* sender)
{
    if (!supported())
        return;
    m_size.commit(sender);
    show(eSize);
}

// ---- Slots of the context, the editors' actions and their controls --------------------

void LiveViewAnalytics::setTqAnalyticsContext(bool analytics) { setContext(analytics); }
void LiveViewAnalytics::leaveTqAnalyticsContext() { leave(); }
void LiveViewAnalytics::setVmaAreaMode(bool on) { setMode(eAreas, on); }
void LiveViewAnalytics::setVmaLineMode(bool on) { setMode(eLines, on); }
void LiveViewAnalytics::setVmaSizeMode(bool on) { setMode(eSize, on); }
void LiveViewAnalytics::vmaWindow() { redraw(eAreas); }
void LiveViewAnalytics::vmaSize() { redraw(eSize); }
// The flag is ignored: whether something is drawn depends on the action's check mark, which
// admit() reads.
void LiveViewAnalytics::showVmaWindows(bool) { show(eAreas); }
void LiveViewAnalytics::showVmaLines(bool) { show(eLines); }
void LiveViewAnalytics::showVmaSize(bool) { show(eSize); }
void LiveViewAnalytics::newVmaWindow(QMouseEvent* event) { newObject(eAreas, event); }
void LiveViewAnalytics::customVmaWindow() { commitAreas(); }
void LiveViewAnalytics::newVmaLine(QMouseEvent* event) { newObject(eLines, event); }
// QObject::sender() is meaningful only while a slot runs from a signal, so it is read here and
// passed on. Called directly, the slot would pass null.
void LiveViewAnalytics::customVmaLine(bool geometryChanged) { commitLine(geometryChanged, sender()); }
// Without an argument the geometry counts as changed.
void LiveViewAnalytics::customVmaLine() { commitLine(true, sender()); }
void LiveViewAnalytics::newVmaSize(QMouseEvent* event) { newObject(eSize, event); }
void LiveViewAnalytics::customVmaSize() { commitSize(sender()); }
