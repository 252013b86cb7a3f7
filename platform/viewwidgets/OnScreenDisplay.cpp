/*
 * Keeps the list of controls shown over a widget and passes painting and mouse events on to them.
 * They are painted from first to last, while presses and tool tips are looked up from last to
 * first, so the control on top is asked first. A control that takes a press, or is pushed with a
 * mouse event, becomes m_grabber, and the moves and releases go to it alone. The list holds
 * guarded pointers and does not own the controls; each points back to its display, so list and
 * setDisplay() must change together.
 */
#include "viewwidgets/OnScreenDisplay.h"

#include "viewwidgets/Fader.h"
#include "viewwidgets/OnScreenCounter.h"
#include "viewwidgets/OnScreenProgress.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace tq {

OnScreenDisplay::OnScreenDisplay(QObject* parent)
    : QObject(parent)
{
}

OnScreenDisplay::~OnScreenDisplay()
{
    // The controls belong to their owners and may live on, so they are told that they are on no
    // display.
    for (const QPointer<OnScreenControl>& control : m_controls) {
        if (control)
            control->setDisplay(nullptr);
    }
}

QWidget* OnScreenDisplay::widget() const
{
    return m_secondWidget ? m_secondWidget.data() : m_widget.data();
}

void OnScreenDisplay::setWidget(QWidget* widget)
{
    if (m_widget == widget)
        return;
    // Repainted before and after the change: the first call reaches the widget being left, so that
    // the controls vanish from it, the second the new one.
    update();
    m_widget = widget;
    update();
}

void OnScreenDisplay::setSecondWidget(QWidget* widget)
{
    update();
    m_secondWidget = widget;
    update();
}

// A copy without the deleted controls, so callers may change m_controls while they walk it.
QList<OnScreenControl*> OnScreenDisplay::alive() const
{
    QList<OnScreenControl*> list;
    for (const QPointer<OnScreenControl>& control : m_controls) {
        if (control)
            list.append(control.data());
    }
    return list;
}

void OnScreenDisplay::push_back(OnScreenControl* control, QMouseEvent* event)
{
    if (!control)
        return;
    // Taken off the other display first, so that only one list holds it and display() names the
    // right one.
    if (control->display() && control->display() != this)
        control->display()->erase(control);
    // A control pushed again keeps its place in the drawing order, but its start() below runs
    // again.
    if (!contains(control)) {
        if (control->type() == OnScreenControl::eProgressControl) {
            // One progress bar per display: the new one replaces the old.
            if (OnScreenProgress* old = progress())
                old->finish();
        }
        m_controls.append(control);
        control->setDisplay(this);
    }
    if (Fader* fader = qobject_cast<Fader*>(control))
        fader->start();
    else if (OnScreenCounter* counter = qobject_cast<OnScreenCounter*>(control))
        counter->start();
    else if (OnScreenProgress* bar = qobject_cast<OnScreenProgress*>(control))
        bar->start();
    // Given the press, the control begins its shape there and takes the mouse, so that the next
    // moves stretch it.
    if (event) {
        control->beginDrawing(event->pos());
        m_grabber = control;
    }
    update();
}

bool OnScreenDisplay::erase(OnScreenControl* control)
{
    for (int i = 0; i < m_controls.size(); ++i) {
        if (m_controls.at(i) == control) {
            m_controls.removeAt(i);
            // An erased control must not go on receiving the mouse.
            if (m_grabber == control)
                m_grabber = nullptr;
            control->setDisplay(nullptr);
            update();
            return true;
        }
    }
    return false;
}

// Runs from the control's destructor, so the control is only compared, not used. Walking backwards
// keeps the remaining indices right after a removal.
void OnScreenDisplay::forget(OnScreenControl* control)
{
    for (int i = m_controls.size() - 1; i >= 0; --i) {
        if (m_controls.at(i).data() == control || m_controls.at(i).isNull())
            m_controls.removeAt(i);
    }
    update();
}

void OnScreenDisplay::clear(QObject* owner)
{
    // erase() shortens m_controls, so the loop walks the copy. A null owner takes off every
    // control.
    for (OnScreenControl* control : alive()) {
        if (!owner || control->owner() == owner)
            erase(control);
    }
}

bool OnScreenDisplay::contains(const OnScreenControl* control) const
{
    for (const QPointer<OnScreenControl>& shown : m_controls) {
        if (shown && shown.data() == control)
            return true;
    }
    return false;
}

bool OnScreenDisplay::contains(int type) const
{
    for (OnScreenControl* control : alive()) {
        if (control->type() == type)
            return true;
    }
    return false;
}

QList<OnScreenControl*> OnScreenDisplay::controls() const
{
    return alive();
}

QList<OnScreenControl*> OnScreenDisplay::controls(QObject* owner) const
{
    QList<OnScreenControl*> list;
    for (OnScreenControl* control : alive()) {
        if (control->owner() == owner)
            list.append(control);
    }
    return list;
}

QList<OnScreenControl*> OnScreenDisplay::rect_controls(QObject* owner) const
{
    QList<OnScreenControl*> list;
    for (OnScreenControl* control : controls(owner)) {
        // Chosen by type, so plain colour rectangles count too; rect_control() casts to its class
        // and passes over them.
        if (control->type() == OnScreenControl::eRectControl || control->type() == OnScreenControl::ePolygonControl)
            list.append(control);
    }
    return list;
}

OnScreenRectControl* OnScreenDisplay::rect_control(QObject* owner) const
{
    for (OnScreenControl* control : controls(owner)) {
        if (OnScreenRectControl* rect = qobject_cast<OnScreenRectControl*>(control))
            return rect;
    }
    return nullptr;
}

QList<OnScreenControl*> OnScreenDisplay::line_controls(QObject* owner) const
{
    QList<OnScreenControl*> list;
    for (OnScreenControl* control : controls(owner)) {
        if (control->type() == OnScreenControl::eLineControl
            || control->type() == OnScreenControl::eTrackingLineControl)
            list.append(control);
    }
    return list;
}

void OnScreenDisplay::fadeRects(QObject* owner, int milliseconds, int alpha)
{
    for (OnScreenControl* control : rect_controls(owner)) {
        // With the control as the timer's context, the call is dropped if the control is deleted
        // first. The alpha changes in one go, and 0 makes paint() skip the control.
        QTimer::singleShot(qMax(0, milliseconds), control, [control, alpha] { control->setAlpha(alpha); });
    }
}

OnScreenProgress* OnScreenDisplay::progress() const
{
    for (OnScreenControl* control : alive()) {
        if (OnScreenProgress* bar = qobject_cast<OnScreenProgress*>(control))
            return bar;
    }
    return nullptr;
}

QStringList OnScreenDisplay::texts() const
{
    QStringList list;
    for (OnScreenControl* control : alive()) {
        if (OnScreenText* text = qobject_cast<OnScreenText*>(control))
            list.append(text->text());
    }
    return list;
}

void OnScreenDisplay::paint(QPainter& painter, const QRect& area)
{
    for (OnScreenControl* control : alive()) {
        if (control->alpha() > 0)
            control->paint(painter, area);
    }
}

bool OnScreenDisplay::mousePress(QMouseEvent* event, const QRect& area)
{
    if (m_grabber)
        return m_grabber->mousePress(event, area);
    const QList<OnScreenControl*> list = alive();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i)->mousePress(event, area)) {
            m_grabber = list.at(i);
            return true;
        }
    }
    // Nobody took it: whoever listens may start a drawing with it.
    emit mousePressed(event);
    // A listener that pushed a control with this event has set m_grabber through push_back(), so
    // the press counts as used.
    return m_grabber != nullptr;
}

bool OnScreenDisplay::mouseMove(QMouseEvent* event, const QRect& area)
{
    // Without a grabber a move goes to nobody, so controls are not told of hovering.
    return m_grabber && m_grabber->mouseMove(event, area);
}

bool OnScreenDisplay::mouseRelease(QMouseEvent* event, const QRect& area)
{
    if (!m_grabber)
        return false;
    // The release may erase or delete the control, hence the guarded copy. A control still drawing
    // afterwards keeps the mouse, so a drawing can span several clicks.
    QPointer<OnScreenControl> grabber = m_grabber;
    const bool used = grabber->mouseRelease(event, area);
    if (!grabber || !grabber->isDrawing())
        m_grabber = nullptr;
    return used;
}

bool OnScreenDisplay::mouseDoubleClick(QMouseEvent* event, const QRect& area)
{
    if (m_grabber) {
        QPointer<OnScreenControl> grabber = m_grabber;
        const bool used = grabber->mouseDoubleClick(event, area);
        if (!grabber || !grabber->isDrawing())
            m_grabber = nullptr;
        return used;
    }
    const QList<OnScreenControl*> list = alive();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i)->mouseDoubleClick(event, area))
            return true;
    }
    return false;
}

QString OnScreenDisplay::toolTipAt(const QPoint& point, const QRect& area) const
{
    const QList<OnScreenControl*> list = alive();
    for (int i = list.size() - 1; i >= 0; --i) {
        // A control without a tool tip does not hide the tip of one below it.
        if (!list.at(i)->toolTip.isEmpty() && list.at(i)->contains(point, area))
            return list.at(i)->toolTip;
    }
    return QString();
}

void OnScreenDisplay::update()
{
    if (QWidget* target = widget())
        target->update();
}

} // namespace tq
