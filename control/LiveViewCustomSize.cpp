/*
 * Lets the user cut a rectangle out of the main camera's picture and turns it into the camera's
 * custom window, its size text and the selected size option. Checking the action runs show(),
 * unchecking it runs commit(). show() may stop after asking the camera for its default size, and
 * has to run again on the new frame before a rectangle can be drawn. A valid m_originalSize marks
 * an editing in progress: takeOriginal() fills it once together with the option, the customize
 * flag and the scale, and commit() clears it. On a two-lens picture mirror() keeps both rectangles
 * at the same place while the user draws.
 */
#include "control/LiveViewCustomSize.h"

#include "actiontable/ApplActionIds.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/NodeHelper.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "deviceproperties/BaseDefWindow.h"
#include "deviceproperties/Properties.h"
#include "interfaces/IStepPTZControlSession.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenTextControl.h"
#include "viewwidgets/TOEParameters.h"

#include <QCoreApplication>

using namespace CameraPropertyIds;

namespace {

constexpr EControlMode kModeSoftPTZ = 19;

const char kCustomize[] = "customize";
const char kDefaultSize[] = "640x480";

// A slot given as text is looked up at run time, so renaming customCustomSizeWindow() without
// changing this line still compiles but leaves the rectangles unconnected. The slot takes no
// arguments and therefore fits all three signals connected to it, whatever they carry.
const char* const kMirrorSlot = SLOT(customCustomSizeWindow());

// The display modes in which a lens shows its full image.
bool fullImageMode(const QString& mode)
{
    return mode == QLatin1String("simple") || mode == QLatin1String("pip") || mode == QLatin1String("piz")
        || mode == QLatin1String("eip");
}

// The context passed here must equal the one in the QT_TRANSLATE_NOOP marks of the callers. With a
// different context Qt finds no translation and returns the source text.
QString generalText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString windowText(const char* text)
{
    return QCoreApplication::translate("OrvaneWindow", text);
}

QRect boundsOf(const QPolygonF& points)
{
    // An empty polygon gives a null rectangle. Callers rely on this when value(0) is taken from an
    // empty list of mapped shapes.
    return points.isEmpty() ? QRect() : tq::OnScreenControl::boundsOf(points);
}

QRect windowRect(const tq::BaseDefWindow& window)
{
    // The start values describe an empty rectangle: from 0 to -1 is a width of 0. Both corners
    // count as inside, so x from 0 to 639 is a width of 640.
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    window.getCoords(&x1, &y1, &x2, &y2);
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

// The invalid m_originalSize means that no editing is going on, and the scale of 1 takes pixels as
// they are until takeOriginal() computes the real one.
LiveViewCustomSize::LiveViewCustomSize(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                       LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                                       LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
    , m_frame(shared, shell, views, facts, actions, onScreen)
    , m_originalSize(-1, -1)
    , m_customize(false)
    , m_scale(1.0f)
{
}

LiveViewCustomSize::~LiveViewCustomSize() = default;

QSize LiveViewCustomSize::sizeOf(const QRect& camera, float scale)
{
    // Adding 8 before cutting down to a multiple of 16 rounds to the nearest multiple. At scale
    // 0.5 a side of 666 gives 333, then 341, then 336. A side that scales to 7 gives 15 and ends
    // at 0, which commit() takes as nothing drawn.
    const auto side = [scale](int pixels) {
        const int scaled = int(float(pixels) * scale) + 8;
        return scaled - scaled % 16;
    };
    return QSize(side(camera.right() - camera.left() + 1), side(camera.bottom() - camera.top() + 1));
}

bool LiveViewCustomSize::twoLensFrame() const
{
    // The main widget may be missing; then only the dual panorama test decides. This answer sets
    // whether a frame width counts one lens or two, so takeOriginal(), defaultFrameSize() and
    // commit() must all ask here.
    const tq::VideoElement* main = m_frame.mainWidget();
    return (main && main->getCamera() == tq::NodeWidget::eCameraBoth) || m_views.mainNodeIsDualPano();
}

QSize LiveViewCustomSize::defaultFrameSize() const
{
    return twoLensFrame() ? QSize(1280, 480) : QSize(640, 480);
}

bool LiveViewCustomSize::fullImage(int lens) const
{
    return fullImageMode(m_facts.displayMode(m_frame.mainNode(), lens));
}

void LiveViewCustomSize::toggle(bool on)
{
    if (on)
        show();
    else
        commit();
}

bool LiveViewCustomSize::refused(const QString& text)
{
    // An empty text skips the message but still unchecks the action and has the image actions
    // refreshed. The result is true in every case.
    if (!text.isEmpty())
        m_frame.showRefusal(text, QRect());
    m_actions.setActionChecked(tq::kActionCustomSize, false, true);
    emit imageActionsWanted(m_frame.mainNode());
    return true;
}

tq::CoordinateSystem LiveViewCustomSize::coordinateSystem() const
{
    const tq::VideoElement* main = m_frame.mainWidget();
    return tq::CoordinateSystem(main ? main->framePane() : QRect(), m_facts.getCoordSystem(m_frame.mainNode(), false),
                                QRectF(0, 0, 0, 0));
}

QString LiveViewCustomSize::refusalText(const QList<int>& lenses, const QList<bool>& passed, bool older) const
{
    // The order of the tests matters. Older firmware is refused on a two-lens picture even when
    // both lenses show their full image, so that case has to be answered before the flags are
    // looked at.
    if (lenses.size() > 1 && older)
        return generalText(QT_TRANSLATE_NOOP(
            "QObject", "Custom size cannot be edited!\nPlease switch to either the left or the right lens."));
    if (lenses.size() < 2)
        return generalText(QT_TRANSLATE_NOOP("QObject", "Custom size cannot be edited!\nPlease switch to Full Image."));
    // The flags in passed stand in the order of lenses, hence the lookup by position; lens 0 is
    // the right one and lens 1 the left one. With lenses 0 and 1 and the flags true and false,
    // right passed and left did not, so the text asks for the left lens.
    const bool right = passed.value(lenses.indexOf(0));
    const bool left = passed.value(lenses.indexOf(1));
    if (right && !left)
        return generalText(
            QT_TRANSLATE_NOOP("QObject", "Custom size cannot be edited!\nPlease switch left lens to Full Image."));
    if (!right && left)
        return generalText(
            QT_TRANSLATE_NOOP("QObject", "Custom size cannot be edited!\nPlease switch right lens to Full Image."));
    return generalText(
        QT_TRANSLATE_NOOP("QObject", "Custom size cannot be edited!\nPlease switch both lenses to Full Image."));
}

// Needs a main widget, which show() has checked before calling.
void LiveViewCustomSize::takeOriginal()
{
    // show() can run twice in one editing. The second run already sees the default size, so
    // without this test it would be recorded as the size to go back to.
    if (m_originalSize.isValid())
        return;
    const tq::NodeID id = m_frame.mainNode();
    m_originalSize = m_frame.mainWidget()->frameSize();
    const tq::StringOptionsProperty* sizes = m_road.read<tq::StringOptionsProperty>(id, kImageSize);
    m_originalOption = sizes ? sizes->value().getSelectedValue() : QString();
    m_customize = m_originalOption == QLatin1String(kCustomize);
    // The frame of a two-lens picture holds both lenses side by side, while the camera's
    // coordinates describe one, so only half the width is compared with them.
    const int baseWidth = twoLensFrame() ? m_originalSize.width() / 2 : m_originalSize.width();
    const tq::WindowProperty* window = m_road.read<tq::WindowProperty>(id, kCustomSizeWindow);
    // The scale is frame pixels per camera unit. A 640 wide frame over coordinates 1280 wide gives
    // 0.5. If the camera was already on its custom size, the frame shows only the custom window,
    // so the width of that window is the divisor: a 320 wide frame of a window 640 wide gives 0.5
    // as well.
    int units = m_facts.getCoordSystem(id, false).width();
    if (m_customize && window && windowRect(window->value()).width() > 0)
        units = windowRect(window->value()).width();
    // Without the camera's coordinates the frame's pixels are taken as they are.
    m_scale = units > 0 ? float(baseWidth) / float(units) : 1.0f;
}

void LiveViewCustomSize::show()
{
    if (!m_frame.inDefaultView())
        return;
    const tq::NodeID id = m_frame.mainNode();
    for (const EApplAction other : { tq::kActionObscuredAreas, tq::kActionImageSize, tq::kActionNorthInstallation,
                                     tq::kActionHorizon, tq::kActionTrapezoid })
        m_actions.setActionChecked(other, false, false);
    emit imageActionsWanted(id);
    // Without this property set neither the size options nor the custom window can be used, so the
    // action is unchecked again before anything is drawn or recorded.
    if (!m_road.supports(id, tq::EPropertySet(0))) {
        m_actions.setActionChecked(tq::kActionCustomSize, false, true);
        return;
    }
    // A logon of a user whom its row does not admit drops the unfinished
    // drawing; leaving then finds nothing drawn and only takes the camera
    // back to the size it was set to.
    m_actions.menuHandler().tieModeToRow(tq::kActionCustomSize, [this] {
        if (tq::OnScreenDisplay* display = m_frame.display())
            display->clear(m_frame.owner());
    });
    tq::StringOptionsProperty* sizes = m_road.read<tq::StringOptionsProperty>(id, kImageSize);
    const tq::StringProperty* text = m_road.read<tq::StringProperty>(id, kCustomSize);
    const tq::WindowProperty* window = m_road.read<tq::WindowProperty>(id, kCustomSizeWindow);
    tq::VideoElement* main = m_frame.mainWidget();
    if (!sizes || sizes->value().count() < 1 || !text || !window || !main)
        return;
    TQ_LOG(1) << L"OrvaneWindow::customSize, imageSize:  " << sizes->value().getSelectedValue()
              << L"\n                          customSize: " << text->value();

    // Starts from an empty picture, because this step can run more than once in one editing and
    // adds its rectangles anew each time.
    m_frame.clearControls();
    const QList<int> lenses = m_frame.lenses(false);
    QList<bool> passed;
    bool all = true;
    // The loop goes on after a lens has failed, since refusalText() needs the flag of each lens to
    // name the one to be switched.
    for (const int lens : lenses) {
        passed << fullImage(lens);
        all = all && passed.last();
    }
    // Older firmware edits one lens at a time.
    const bool older = tq::CoreManager::nodeVersion(id) < tq::sTOEVersion;
    if (!all || (lenses.size() > 1 && older)) {
        refused(refusalText(lenses, passed, older));
        return;
    }
    if (main->isSubViewCropActive()) {
        refused(generalText(QT_TRANSLATE_NOOP("QObject", "Custom size cannot be edited!\nPlease switch 'Image "
                                                         "Formats and Views > Application Subviews' to 'All'.")));
        return;
    }
    // Has to come before the default size is selected below: it reads the frame size and the
    // selected option, and both are about to change.
    takeOriginal();

    // The drawing is made on the camera's default size.
    if (main->frameSize() != defaultFrameSize()) {
        // If the camera offers the default size, this pass ends after the commit without drawing
        // anything. The rectangles appear when the step runs again and finds the frame at its
        // default size. If it does not offer it, the drawing goes ahead on the current frame.
        if (LiveViewPropertyRoad::selectOffered(sizes, QString::fromLatin1(kDefaultSize))) {
            // Set before the commit, so that the expected size is already in place when the first
            // frame of the new size comes in.
            m_shared.state().pendingFrameSize = defaultFrameSize();
            tq::OnScreenHelper::showOnScreenProgress(m_frame.display(), kProgressMs,
                                                     Qt::AlignBottom | Qt::AlignHCenter, QPoint(0, -32));
            m_road.commit(id, LiveViewPropertyRoad::eImageAreas);
            return;
        }
        TQ_LOG(2) << L"OrvaneWindow::customSize - " << id << L": no size " << kDefaultSize
                  << L"; the custom size is drawn on the current one";
    }

    m_frame.disablePTZ();
    if (m_frame.dualSensor())
        bringOtherLensBack();
    // The rectangle is converted at the full picture of the active lens.
    const int active = m_frame.activeLens();
    // The sub-window is derived from the active lens's own parameters. If the activation fails, no
    // rectangle is shown.
    const int activeWindow = tq::getSubWindowId(main->getTOEParameters(active), active);
    if (!m_frame.activate(LiveViewEditorFrame::kCodeRefresh, activeWindow))
        return;
    // The size option may have been switched to the default by now, but the window property still
    // holds the camera's custom rectangle. Its two opposite corners are enough, as boundsOf()
    // takes the rectangle around the mapped points.
    const QRect custom = windowRect(window->value());
    const QPolygonF corners(QVector<QPointF>{ QPointF(custom.topLeft()), QPointF(custom.bottomRight()) });
    for (const int lens : lenses) {
        QRect shown;
        if (m_customize && m_frame.geometry().lensTransformRoad())
            shown = boundsOf(m_frame.toDisplay(lens, { corners }).value(0));
        else if (m_customize)
            shown = coordinateSystem().mapToScreen(QRectF(custom)).toRect();
        // The rectangles are connected to mirror() only when there are two lenses; a single one
        // has no counterpart to keep in step.
        showRectangle(lens, shown, lenses.size() > 1);
    }
    // A camera already on its custom size has its rectangle on the picture, so the hint to draw
    // one is left out.
    if (!m_customize) {
        const QString hint = lenses.size() > 1
            ? windowText(QT_TRANSLATE_NOOP("OrvaneWindow",
                                           "Draw a rectangle within the left or the right window to define a "
                                           "custom size!"))
            : windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Draw a rectangle to define a custom size!"));
        m_shared.state().onScreenText =
            tq::OnScreenHelper::showOnScreenText(m_frame.owner(), m_frame.display(), hint, m_frame.textRect(), true,
                                                 kHintMs, Qt::AlignCenter, QPoint(0, 0), true);
    }
}

// The camera brings the first lens that is not at its full view back to
// it, unless that is the active lens, which the zoom-out of the activation
// takes care of (and gives back when editing ends).
void LiveViewCustomSize::bringOtherLensBack()
{
    const tq::VideoElement* main = m_frame.mainWidget();
    for (const int lens : { 0, 1 }) {
        // A negative number means that this lens has no sub-window, and the lens is passed over.
        // For lens 0 the zoom state is also kept in the shared state, whether it is away from its
        // full view or not.
        const int subWindow = tq::getSubWindowId(main->getTOEParameters(lens), lens);
        if (subWindow < 0)
            continue;
        const bool away = main->pannedTiltedOrZoomed(subWindow);
        if (lens == 0)
            m_shared.state().lensZeroZoomed = away;
        if (!away)
            continue;
        if (lens != m_frame.activeLens()) {
            const boost::shared_ptr<tq::IStepPTZControlSession> ptz =
                tq::NodeHelper().getStepPTZSession(m_frame.mainNode());
            if (ptz)
                ptz->fullView(subWindow);
        }
        return;
    }
}

tq::OnScreenControl* LiveViewCustomSize::showRectangle(int lens, const QRect& rect, bool connect)
{
    // The lens picture given to the helper is also the rectangle's identity: commit() and mirror()
    // tell which lens it belongs to by comparing limitRect with lensPicture(). A limit of another
    // size would make that comparison fail.
    const QRect coordinates = m_facts.getCoordSystem(m_frame.mainNode(), false);
    tq::OnScreenRectControl* control =
        tq::OnScreenHelper::showOnScreenOuterRect(m_frame.owner(), m_frame.display(), rect, m_frame.lensPicture(lens),
                                                  coordinates, kBorderColour, kFillColour);
    // The connections are made only after the control exists, so what it signals while being built
    // does not reach mirror(). The unique connection keeps the slot from running twice for one
    // signal should the same pair be connected again.
    if (control && connect) {
        const Qt::ConnectionType type = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
        QObject::connect(control, SIGNAL(created(QRect)), this, kMirrorSlot, type);
        QObject::connect(control, SIGNAL(changed()), this, kMirrorSlot, type);
        QObject::connect(control, SIGNAL(emptied(tq::OnScreenControl*)), this, kMirrorSlot, type);
    }
    return control;
}

void LiveViewCustomSize::commit()
{
    tq::VideoElement* main = m_frame.mainWidget();
    const tq::NodeID id = m_frame.mainNode();
    // Away from the Default View there is nothing to read from the picture. Forgetting the
    // original size ends the editing, so that the next one records its own.
    if (!m_frame.inDefaultView() || !main) {
        m_originalSize = QSize(-1, -1);
        return;
    }
    tq::OnScreenDisplay* display = m_frame.display();
    const QList<tq::OnScreenControl*> controls =
        display ? display->rect_controls(m_frame.owner()) : QList<tq::OnScreenControl*>();
    // The first rectangle is enough on a two-lens picture, because mirror() keeps the second at
    // the same place. An empty list gives null, and the branches below then treat it as nothing
    // drawn.
    const tq::OnScreenControl* control = controls.value(0);
    int lens = m_frame.activeLens();
    for (const int each : m_frame.lenses(false)) {
        if (control && m_frame.dualSensor() && control->limitRect == m_frame.lensPicture(each))
            lens = each;
    }

    bool due = false;
    // If the set is not supported, all three properties stay null. Neither write branch is then
    // taken, but the clean-up below still runs.
    const bool supported = m_road.supports(id, tq::EPropertySet(0));
    tq::StringOptionsProperty* sizes = supported ? m_road.read<tq::StringOptionsProperty>(id, kImageSize) : nullptr;
    tq::StringProperty* text = supported ? m_road.read<tq::StringProperty>(id, kCustomSize) : nullptr;
    tq::WindowProperty* window = supported ? m_road.read<tq::WindowProperty>(id, kCustomSizeWindow) : nullptr;
    QSize size;
    QRect camera;
    if (control && sizes && text && window) {
        if (m_frame.geometry().lensTransformRoad()) {
            camera = m_frame.toCameraClipped(lens, control->shape()).boundingRect();
        } else if (const auto* drawn = qobject_cast<const tq::OnScreenRectControl*>(control)) {
            camera = coordinateSystem()
                         .mapToApplication(QRectF(drawn->rect()),
                                           tq::CoordinateSystem::IGNORE_ASPECT_RATIO, Qt::AlignLeft | Qt::AlignTop)
                         .toRect();
        }
        // An invalid rectangle leaves size at its default of -1 by -1, which fails the test below
        // just as a side of 0 does.
        if (camera.isValid())
            size = sizeOf(camera, m_scale);
    }
    // A rectangle too small for a size counts as nothing drawn.
    if (size.width() > 0 && size.height() > 0) {
        tq::BaseDefWindow drawn;
        // The right and bottom edges are the last pixels inside, the same convention windowRect()
        // reads back.
        drawn.setCoords(camera.left(), camera.top(), camera.right(), camera.bottom());
        window->setValue(drawn);
        text->setValue(QStringLiteral("%1x%2").arg(size.width(), 0, 10).arg(size.height(), 0, 10));
        LiveViewPropertyRoad::selectOffered(sizes, QString::fromLatin1(kCustomize));
        m_actions.menuHandler().setMenuActionsUnchecked(tq::kActionImageSize, true);
        // The size text counts one lens, the expected frame both. A drawn size of 336 by 240 is
        // written as 336x240, and on a two-lens picture a frame of 672 by 240 is expected.
        m_shared.state().pendingFrameSize = QSize(twoLensFrame() ? 2 * size.width() : size.width(), size.height());
        due = true;
    } else if (sizes && !m_customize && m_originalSize.isValid() && main->frameSize() != m_originalSize) {
        // The camera goes back to the size it was set to: the frame may be
        // smaller than that on a slow connection, and names both lenses of
        // a two-lens picture.
        if (LiveViewPropertyRoad::selectOffered(sizes, m_originalOption)) {
            m_shared.state().pendingFrameSize = m_originalSize;
            due = true;
        }
    }

    // The branches above still need the original size, so it is cleared only here. From now on
    // takeOriginal() records a fresh one.
    m_originalSize = QSize(-1, -1);
    if (display)
        display->clear(m_frame.owner());
    m_views.deactivateOnScreenControl(main, m_actions.actionChecked(tq::kActionCameraPTZ),
                                      m_actions.menuHandler().menuActionChecked(kModeSoftPTZ));
    // The window, the text and the option go out in one commit. If nothing was written above, the
    // camera is left alone and no progress is shown.
    if (due) {
        tq::OnScreenHelper::showOnScreenProgress(display, kProgressMs, Qt::AlignBottom | Qt::AlignHCenter,
                                                 QPoint(0, -32));
        m_road.commit(id, LiveViewPropertyRoad::eImageAreas);
    }
    m_actions.setActionEnabled(tq::kActionHomeView, true);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, true);
}

void LiveViewCustomSize::mirror(QObject* sender)
{
    tq::OnScreenRectControl* drawn = qobject_cast<tq::OnScreenRectControl*>(sender);
    tq::OnScreenDisplay* display = m_frame.display();
    if (!drawn || !display || !m_frame.dualSensor() || !m_road.supports(m_frame.mainNode(), tq::EPropertySet(0)))
        return;
    // The sender does not say which lens it belongs to; its limit rectangle does. If it matches
    // neither lens picture, nothing is mirrored.
    int lens = -1;
    for (const int each : { 0, 1 }) {
        if (drawn->limitRect == m_frame.lensPicture(each))
            lens = each;
    }
    if (lens < 0)
        return;
    const int other = 1 - lens;
    const QList<tq::OnScreenControl*> controls = display->rect_controls(m_frame.owner());
    // Removes the counterpart and stops after one. The control is taken off the display before
    // deleteLater(), so that the display keeps no pointer to an object about to be destroyed.
    for (int i = controls.size() - 1; i >= 0; --i) {
        if (controls.at(i) != drawn) {
            display->erase(controls.at(i));
            controls.at(i)->deleteLater();
            break;
        }
    }
    // The same place of the camera's image, on the other lens.
    const QList<QPolygonF> camera = m_frame.toCamera(lens, { drawn->shape() });
    const QRect shown = boundsOf(m_frame.toDisplay(other, camera).value(0));
    // The replacement is connected as well, so the user can go on with either rectangle. An empty
    // shape comes through boundsOf() as a null rectangle, which leaves the other lens ready for
    // drawing too.
    showRectangle(other, shown, true);
}

// ---- Slots of the action and the rectangles ---------------------------------------------

void LiveViewCustomSize::customSize(bool on) { toggle(on); }
void LiveViewCustomSize::customCustomSizeWindow() { mirror(sender()); }
