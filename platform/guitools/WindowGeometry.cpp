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
    const QRect before = window->geometry();
    const Qt::WindowStates stateBefore = window->windowState();
    if (!window->restoreGeometry(stored))
        return false;
    const QRect screens = screensTogether();
    const QRect taken = window->geometry();
    if (screens.isEmpty()
        || (!taken.isEmpty() && taken.width() <= 2 * screens.width() && taken.height() <= 2 * screens.height()
            && screens.intersects(taken)))
        return true;
    TQ_LOG(2) << L"tq::WindowGeometry::restore - a stored geometry of " << taken.width() << L"x" << taken.height()
              << L" at " << taken.x() << L"," << taken.y() << L" fits no screen; not taken";
    window->setWindowState(stateBefore);
    window->setGeometry(before);
    return false;
}

} // namespace tq
