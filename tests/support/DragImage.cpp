#include "support/DragImage.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace orvanetest {

bool dragImage(QWidget* from, QWidget* to)
{
    const QPoint start = from->rect().center();
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint moved = start + QPoint(QApplication::startDragDistance() + 4, 0);
    QMouseEvent move(QEvent::MouseMove, moved, from->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(from, &move);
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

} // namespace orvanetest
