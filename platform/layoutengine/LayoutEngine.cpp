/*
 * Keeps element widgets as children and shows those of one layout at a time. An added element
 * passes through takeIn, which reparents its widget, filters its events and records it in two
 * maps, one from element to widget and one from watched object back to element. updateVisibility
 * then places and shows it, or hides it. letGo undoes the records of an element that leaves,
 * forgetElement those of one being destroyed. The list of focused elements and the flag in each
 * element have to change together.
 */
#include "layoutengine/LayoutEngine.h"

#include "layoutengine/LayoutElement.h"
#include "LogQt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tq {

LayoutEngine::LayoutEngine(QWidget* parent)
    : QWidget(parent)
    , m_current(nullptr)
    , m_building(nullptr)
{
    // A click gives the engine the keyboard focus, without which a derived class gets no key
    // events.
    setFocusPolicy(Qt::ClickFocus);
}

LayoutEngine::~LayoutEngine()
{
    // Let go of every element while the engine is still whole: the ones it
    // made and the ones it holds are deleted now, as its children.
    const QList<LayoutElement*> held = m_widgets.keys();
    // QWidget's destructor deletes the children after this class's members are gone. With m_engine
    // null, the element destructors no longer call forgetElement on them.
    for (LayoutElement* element : held) {
        QWidget* widget = m_widgets.value(element);
        element->m_engine = nullptr;
        element->m_focus = false;
        if (widget)
            widget->removeEventFilter(this);
    }
    m_widgets.clear();
    m_elementOf.clear();
    m_focused.clear();
    m_made.clear();
    qDeleteAll(m_layouts);
    m_layouts.clear();
}

LayoutEngine* LayoutEngine::layoutEngine()
{
    return this;
}

LayoutEngine& LayoutEngine::operator<<(LayoutElement* element)
{
    addElement(element);
    return *this;
}

bool LayoutEngine::addElement(LayoutElement* element, const QString& layout)
{
    if (!element)
        return false;
    // Without a name the layout being built is meant, or the one shown when none is being built.
    LayoutView* view = layout.isEmpty() ? (m_building ? m_building : m_current) : findLayout(layout);
    if (!view) {
        TQ_LOG(2) << L"LayoutEngine::addElement - no layout " << layout;
        return false;
    }
    // takeIn must come before updateVisibility, which finds the widget through m_widgets and does
    // nothing without an entry.
    takeIn(element);
    view->append(element);
    updateVisibility(element);
    return true;
}

bool LayoutEngine::removeElement(LayoutElement* element, bool deleteElement)
{
    if (!element)
        return false;
    // Asked before the loop below, which empties the layouts that hasElement looks through.
    const bool held = hasElement(element);
    for (LayoutView* view : m_layouts)
        view->remove(element);
    // removeElements takes an element out of its layout before it calls this, so held can be false
    // while the widget is still recorded and has to be let go.
    if (held || m_widgets.contains(element))
        letGo(element, deleteElement);
    else if (deleteElement)
        element->widget()->deleteLater();
    return held;
}

void LayoutEngine::removeElements(LayoutView* layout, bool deleteElements)
{
    if (!layout || !m_layouts.contains(layout))
        return;
    // Walks a copy, since each turn removes an element from the layout's own list.
    const QList<LayoutElement*> list = layout->elements();
    for (LayoutElement* element : list) {
        // After leaving this layout the element has three ways to go: out of the other layouts too
        // and deleted; let go because no layout holds it, and deleted only if the engine made it;
        // or kept for another layout, with its visibility worked out again.
        layout->remove(element);
        if (deleteElements)
            removeElement(element, true);
        else if (!hasElement(element))
            letGo(element, madeElement(element));
        else
            updateVisibility(element);
    }
}

void LayoutEngine::removeElements(const QList<LayoutElement*>& elements, bool deleteElements)
{
    for (LayoutElement* element : elements)
        removeElement(element, deleteElements);
}

void LayoutEngine::showElement(LayoutElement* element)
{
    for (LayoutView* view : m_layouts) {
        if (view->contains(element))
            view->setHidden(element, false);
    }
    if (m_widgets.contains(element))
        updateVisibility(element);
}

void LayoutEngine::hideElement(LayoutElement* element)
{
    for (LayoutView* view : m_layouts) {
        if (view->contains(element))
            view->setHidden(element, true);
    }
    if (m_widgets.contains(element))
        updateVisibility(element);
}

bool LayoutEngine::elementShown(LayoutElement* element) const
{
    return element && m_current && m_current->contains(element) && !m_current->isHidden(element);
}

bool LayoutEngine::hasElement(LayoutElement* element) const
{
    for (const LayoutView* view : m_layouts) {
        if (view->contains(element))
            return true;
    }
    return false;
}

QList<LayoutElement*> LayoutEngine::elements() const
{
    QList<LayoutElement*> list;
    for (const LayoutView* view : m_layouts) {
        for (LayoutElement* element : view->elements()) {
            if (!list.contains(element))
                list.append(element);
        }
    }
    return list;
}

void LayoutEngine::setFocusElement(LayoutElement* element, bool add)
{
    // An element without a recorded widget cannot take the focus.
    if (element && !m_widgets.contains(element))
        return;
    bool changed = false;
    // With A and B focused, a plain press on B drops A, leaves B as it is and ends in a single
    // focusChanged. The loop needs a copy because dropFocus shortens m_focused.
    if (!element || !add) {
        const QList<LayoutElement*> others = m_focused;
        for (LayoutElement* other : others) {
            if (other != element)
                changed |= dropFocus(other);
        }
    } else if (m_focused.contains(element)) {
        dropFocus(element);
        emit focusChanged();
        return;
    }
    if (element && !m_focused.contains(element)) {
        m_focused.append(element);
        element->m_focus = true;
        element->layoutFocusChanged(true);
        emit focusGained(element);
        changed = true;
    }
    if (changed)
        emit focusChanged();
}

// Emits focusLost but leaves focusChanged to the caller, so that dropping several elements
// announces the overall change once.
bool LayoutEngine::dropFocus(LayoutElement* element)
{
    if (!m_focused.removeOne(element))
        return false;
    element->m_focus = false;
    element->layoutFocusChanged(false);
    emit focusLost(element);
    return true;
}

QList<LayoutElement*> LayoutEngine::focusedElements() const
{
    return m_focused;
}

QBrush LayoutEngine::backgroundBrush() const
{
    return m_background;
}

void LayoutEngine::setBackgroundBrush(const QBrush& brush)
{
    m_background = brush;
    update();
}

QList<LayoutView*> LayoutEngine::layoutList() const
{
    return m_layouts;
}

LayoutView* LayoutEngine::findLayout(const QString& name) const
{
    for (LayoutView* view : m_layouts) {
        if (view->name() == name)
            return view;
    }
    return nullptr;
}

LayoutView* LayoutEngine::currentLayout() const
{
    return m_current;
}

LayoutView* LayoutEngine::buildingLayout() const
{
    return m_building;
}

void LayoutEngine::setBuildingLayout(LayoutView* layout)
{
    m_building = layout;
}

LayoutView* LayoutEngine::appendLayout(const QString& name)
{
    LayoutView* view = new LayoutView(name);
    m_layouts.append(view);
    return view;
}

// Null is allowed: it hides the elements, leaves no layout to build and sends layoutSwitched with
// an empty name.
void LayoutEngine::setCurrentLayout(LayoutView* layout)
{
    // The focus does not survive a switch.
    setFocusElement(nullptr);
    m_current = layout;
    m_building = layout;
    // Hide what leaves, then show the layout's elements in their order, so
    // that later ones lie above earlier ones.
    for (LayoutElement* element : m_widgets.keys()) {
        if (!layout || !layout->contains(element))
            updateVisibility(element);
    }
    if (layout) {
        for (LayoutElement* element : layout->elements())
            updateVisibility(element);
    }
    update();
    emit layoutSwitched(layout ? layout->name() : QString());
}

void LayoutEngine::deleteLayout(LayoutView* layout)
{
    if (!layout || !m_layouts.contains(layout))
        return;
    // Must run while the layout is still in m_layouts, as removeElements ignores a layout it does
    // not find there.
    removeElements(layout, false);
    m_layouts.removeOne(layout);
    // Building goes on in the layout shown, or in none when that is the one being deleted.
    if (m_building == layout)
        m_building = m_current == layout ? nullptr : m_current;
    // No layoutSwitched is sent here; the caller decides what is shown next, as clearLayouts does
    // with null.
    if (m_current == layout)
        m_current = nullptr;
    delete layout;
    update();
}

void LayoutEngine::adoptElement(LayoutElement* element)
{
    if (element && !m_made.contains(element))
        m_made.append(element);
}

bool LayoutEngine::madeElement(LayoutElement* element) const
{
    return m_made.contains(element);
}

void LayoutEngine::takeIn(LayoutElement* element)
{
    if (m_widgets.contains(element))
        return;
    // An element has one engine at most, so the former one gives it up, undeleted, before it is
    // recorded here.
    if (element->m_engine && element->m_engine != this)
        element->m_engine->removeElement(element, false);
    QWidget* widget = element->widget();
    // setParent also hides the widget; updateVisibility shows it again if the current layout calls
    // for it.
    if (widget->parentWidget() != this)
        widget->setParent(this);
    widget->installEventFilter(this);
    m_widgets.insert(element, widget);
    m_elementOf.insert(widget, element);
    element->m_engine = this;
    // Applies a rectangle that was set while no engine held the element.
    widget->setGeometry(element->sizeRect());
}

void LayoutEngine::letGo(LayoutElement* element, bool deleteElement)
{
    const bool focused = dropFocus(element);
    QWidget* widget = m_widgets.take(element);
    if (widget) {
        widget->removeEventFilter(this);
        m_elementOf.remove(widget);
        widget->hide();
    }
    // From here on the element's destructor no longer reports to this engine.
    element->m_engine = nullptr;
    m_made.removeOne(element);
    // Deletion waits for the event loop, so a call made from within the element's own event
    // handler can still return.
    if (deleteElement && widget)
        widget->deleteLater();
    // Sent last, when the maps and lists no longer know the element.
    if (focused)
        emit focusChanged();
}

// Runs from the base destructor of LayoutElement, when the derived part is already gone. It
// therefore takes the widget from m_widgets instead of calling widget(), and does not call
// layoutFocusChanged.
void LayoutEngine::forgetElement(LayoutElement* element)
{
    for (LayoutView* view : m_layouts)
        view->remove(element);
    QWidget* widget = m_widgets.take(element);
    if (widget) {
        widget->removeEventFilter(this);
        m_elementOf.remove(widget);
    }
    m_made.removeOne(element);
    if (m_focused.removeOne(element))
        emit focusChanged();
}

void LayoutEngine::updateVisibility(LayoutElement* element)
{
    QWidget* widget = m_widgets.value(element);
    if (!widget)
        return;
    const bool shown = elementShown(element);
    if (shown) {
        widget->setGeometry(element->sizeRect());
        // Puts the widget above its siblings, so the order of calls decides which element lies on
        // top.
        widget->raise();
    }
    widget->setVisible(shown);
}

bool LayoutEngine::elementMouseEvent(LayoutElement* element, QMouseEvent* event)
{
    // Ctrl becomes the add argument, which also takes out an element that is already focused.
    if (event->type() == QEvent::MouseButtonPress)
        setFocusElement(element, event->modifiers() & Qt::ControlModifier);
    return false;
}

bool LayoutEngine::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        LayoutElement* element = m_elementOf.value(watched);
        // The result decides whether the widget sees the event: true stops it here, false passes
        // it on.
        if (element)
            return elementMouseEvent(element, static_cast<QMouseEvent*>(event));
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void LayoutEngine::mousePressEvent(QMouseEvent* event)
{
    // A press that an element passed on (it did not use it) is no press
    // beside the elements.
    for (QWidget* child = childAt(event->pos()); child && child != this; child = child->parentWidget()) {
        // childAt gives the innermost child, so the loop climbs from there until it meets an
        // element's widget or the engine itself.
        if (m_elementOf.contains(child)) {
            QWidget::mousePressEvent(event);
            return;
        }
    }
    // With Ctrl held, a press beside the elements keeps the focused ones, so a selection being
    // built up is not lost.
    if (!(event->modifiers() & Qt::ControlModifier))
        setFocusElement(nullptr);
    QWidget::mousePressEvent(event);
}

void LayoutEngine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // What a style sheet gives the engine (background, border) first.
    QStyleOption option;
    // A subclass of QWidget does not draw its style sheet background by itself; drawing PE_Widget
    // with this option does it.
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Painted over what the style drew; without a brush the style's background stays visible.
    if (m_background.style() != Qt::NoBrush)
        painter.fillRect(rect(), m_background);
}

} // namespace tq
