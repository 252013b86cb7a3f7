#include "core/TqWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect TqWindowPlacement::fitInto(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QRect TqWindowPlacement::availableArea(const QWidget* window)
{
    QScreen* screen = window ? QGuiApplication::screenAt(window->frameGeometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TqWindowPlacement::keepOnScreen(QWidget* window)
{
    if (!window || (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    const QRect frame = window->frameGeometry();
    const QRect fitted = fitInto(frame, availableArea(window));
    if (fitted.size() != frame.size())
        window->resize(window->size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

void TqWindowPlacement::show(QWidget* window)
{
    if (!window)
        return;
    window->show();
    keepOnScreen(window);
}

void TqWindowPlacement::sizeToContent(QWidget* window, const QSize& wanted)
{
    if (!window)
        return;
    if (!wanted.isEmpty()) {
        const QSize frameExtra = window->frameGeometry().size() - window->size();
        window->resize(wanted.boundedTo(availableArea(window).size() - frameExtra));
    }
    keepOnScreen(window);
}
