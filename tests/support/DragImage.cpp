/*
 * Plays drag and drop by sending Qt events straight to the widgets. A press and a move with the
 * button held let the source make its QDrag; that object's data then reaches the target in an
 * enter and a drop event. The answer is whether the enter was accepted or, for a tool bar, whether
 * a new QDrag appeared.
 */
#include "support/DragImage.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QWidget>

namespace orvanetest {

bool dragImage(QWidget* from, QWidget* to)
{
    const QPoint start = from->rect().center();
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
    // Must pass the start distance to count as a drag: at 10 pixels the pointer moves 14 to the
    // right.
    const QPoint moved = start + QPoint(QApplication::startDragDistance() + 4, 0);
    QMouseEvent move(QEvent::MouseMove, moved, from->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(from, &move);
    // The drag is looked up as a child of its source, so it must still exist once the move has
    // been handled.
    QDrag* drag = from->findChild<QDrag*>();
    if (!drag || !drag->mimeData())
        return false;
    const QPoint over = to->rect().center();
    QDragEnterEvent enter(over, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &enter);
    QDropEvent drop(over, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &drop);
    QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, moved);
    return enter.isAccepted();
}

bool dropFromOutside(QWidget* target, const QMimeData* data)
{
    const QPoint over = target->rect().center();
    QDragEnterEvent enter(over, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(over, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return enter.isAccepted();
}

bool altDragOffBar(QToolBar* bar, QAction* action)
{
    // Turns null if handling the move deletes the button, which keeps the release below from
    // reaching a dead widget.
    QPointer<QWidget> button = bar->widgetForAction(action);
    if (!button)
        return false;
    // Compared with the count after the move, so a drag left from an earlier call is not taken for
    // a new one.
    const int dragsBefore = bar->findChildren<QDrag*>().size();
    const QPoint start = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier, start);
    const QPoint moved = start + QPoint(0, QApplication::startDragDistance() + 40);
    QMouseEvent move(QEvent::MouseMove, moved, button->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                     Qt::AltModifier);
    QApplication::sendEvent(button, &move);
    const bool dragged = bar->findChildren<QDrag*>().size() > dragsBefore;
    // A button taken off its bar is gone.
    if (button)
        QTest::mouseRelease(button, Qt::LeftButton, Qt::AltModifier, moved);
    return dragged;
}

} // namespace orvanetest
