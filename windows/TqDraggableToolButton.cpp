/*
 * Shows one action as a tool button and turns a left-button move into a drag of that action. The
 * press handler notes where the button went down, and the move handler measures from there and
 * starts the drag once the distance is large enough. Neither calls the base class, so the button
 * does not go down or emit clicks from the mouse.
 */
#include "windows/TqDraggableToolButton.h"

#include "actiontable/ApplActions.h"
#include "guiwidgets/CustomToolBar.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

TqDraggableToolButton::TqDraggableToolButton(QWidget* parent, EApplAction action, int iconVariant, bool draggable)
    : QToolButton(parent)
    , m_pressX(0)
    , m_pressY(0)
    , m_action(action)
    , m_draggable(draggable)
{
    setText(tq::applActionText(action).remove(QStringLiteral("...")));
    setIcon(tq::applActionIcon(action, iconVariant >= 0 && iconVariant <= 2 ? iconVariant : 0));
    setToolTip(tq::applActionToolTip(action));
    setStatusTip(tq::applActionStatusTip(action));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

TqDraggableToolButton::~TqDraggableToolButton() = default;

EApplAction TqDraggableToolButton::action() const
{
    return m_action;
}

bool TqDraggableToolButton::isDraggable() const
{
    return m_draggable;
}

QMimeData* TqDraggableToolButton::createMimeData() const
{
    return tq::CustomToolBar::actionMimeData(m_action);
}

void TqDraggableToolButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_draggable) {
        event->ignore();
        return;
    }
    // Only the position is noted: the button is never drawn pressed.
    if (event->buttons() == Qt::LeftButton) {
        m_pressX = event->pos().x();
        m_pressY = event->pos().y();
    }
}

void TqDraggableToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_draggable) {
        event->ignore();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // With a start distance of 10, a press at (20,10) and a move to (24,13) gives 4 + 3 = 7 and no
    // drag; (27,14) gives 11 and starts one.
    const QPoint moved = event->pos() - QPoint(m_pressX, m_pressY);
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    QDrag* drag = new QDrag(this);
    drag->setMimeData(createMimeData());
    drag->setPixmap(grab());
    drag->setHotSpot(event->pos());
    drag->exec(Qt::CopyAction);
}

void TqDraggableToolButton::enterEvent(QEvent*)
{
    // Clears the attribute from which styles take the mouse-over look.
    setAttribute(Qt::WA_UnderMouse, false);
}
