/*
 * Fits windows into the available area of their screen and orders them when one comes to the
 * front. The rectangle work is done on frame geometry by fitInto(); keepOnScreen() applies its
 * result to the window, and show() and sizeToContent() end in it. showAgain() leaves the stacking
 * to bringToFront().
 */
#include "core/TqWindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// A top-level widget that belongs to the window: a dialog or window made
// with the window (or one of its widgets) as parent.
bool ownedBy(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == window)
            return true;
    }
    return false;
}

} // namespace

QRect TqWindowPlacement::fitInto(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    // Once shrunk, the rectangle can cross only one of two opposite edges. In an area from 0 to
    // 1919, a frame at 1800 that is 400 wide ends at 2199, so its right edge moves to 1919 and its
    // left to 1520.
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
    // resize() takes the size without the frame, so only the excess is subtracted: a frame 80
    // pixels too wide makes the window 80 narrower.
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

void TqWindowPlacement::bringToFront(QWidget* window)
{
    if (!window)
        return;
    // Clears only the minimised bit, so a maximised window comes back maximised.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog that belongs to another window is ignored here, so the window itself is
    // activated.
    if (modal && (!modal->isVisible() || !ownedBy(modal, window)))
        modal = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The modal dialog is left out of this loop and raised after it, so that no other window
        // of the group ends above it.
        if (top != modal && top->isVisible() && ownedBy(top, window))
            top->raise();
    }
    if (modal) {
        modal->raise();
        modal->activateWindow();
    } else {
        window->activateWindow();
    }
}

void TqWindowPlacement::showAgain(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    bringToFront(window);
}
