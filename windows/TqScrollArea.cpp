/*
 * Announces a resize ahead of the base class's own handling, and hands key presses back to the
 * parent when neither scroll bar can appear.
 */
#include "windows/TqScrollArea.h"

#include "LogQt.h"

#include <QKeyEvent>
#include <QResizeEvent>

TqScrollArea::TqScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

TqScrollArea::~TqScrollArea() = default;

void TqScrollArea::resizeEvent(QResizeEvent* event)
{
    emit resized();
    QScrollArea::resizeEvent(event);
}

void TqScrollArea::keyPressEvent(QKeyEvent* event)
{
    TQ_LOG(1) << L"TqScrollArea::keyPressEvent";
    // One policy other than always-off is enough to leave the keys to scrolling.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
