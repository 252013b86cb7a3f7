/*
 * Lets Qt apply the stored value first, then judges the rectangle the window really got and undoes
 * it if that is unusable.
 */
#include "guitools/WindowGeometry.h"

#include "LogQt.h"
#include "LogStream.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tq {

namespace {

QRect screensTogether()
{
    QRect together;
    for (const QScreen* screen : QGuiApplication::screens())
        together |= screen->geometry();
    return together;
}

} // namespace

bool WindowGeometry::restore(QWidget* window, const QByteArray& stored)
{
    // Noted before restoreGeometry, which changes the window before its result can be judged.
    const QRect before = window->geometry();
    const Qt::WindowStates stateBefore = window->windowState();
    if (!window->restoreGeometry(stored))
        return false;
    const QRect screens = screensTogether();
    const QRect taken = window->geometry();
    // A stored rectangle may span the whole integer range: its size in
    // QRect's own int would overflow.
    const qint64 width = qint64(taken.right()) - taken.left() + 1;
    const qint64 height = qint64(taken.bottom()) - taken.top() + 1;
    // With no screen to compare against, the value is accepted. With one screen of 1920 x 1080, a
    // window may measure up to 3840 x 2160 and must overlap the screen by at least one pixel.
    if (screens.isEmpty()
        || (width > 0 && height > 0 && width <= 2 * qint64(screens.width()) && height <= 2 * qint64(screens.height())
            && screens.intersects(taken)))
        return true;
    TQ_LOG(2) << L"tq::WindowGeometry::restore - a stored geometry of " << width << L"x" << height
              << L" at " << taken.x() << L"," << taken.y() << L" fits no screen; not taken";
    window->setWindowState(stateBefore);
    window->setGeometry(before);
    return false;
}

} // namespace tq
