/*
 * Reads the primary screen's size afresh at each call, whole or without the reserved areas.
 */
#include "os/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace tq {

PrimaryScreen::PrimaryScreen() = default;

PrimaryScreen::~PrimaryScreen() = default;

QSize PrimaryScreen::size() const
{
    // The cast gives null both when no application object exists and when it is a plain
    // QCoreApplication, which has no screens.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QSize PrimaryScreen::availableSize() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

} // namespace tq
