#pragma once

#include "TqTypes.h"

#include <QAbstractSocket>
#include <QString>
#include <QStringList>
#include <Qt>

class QTimer;
class QWidget;

namespace tq {
class LayoutViewer;
class PlayerAggregate;
class UpdateAgent;
class UserManager;
} // namespace tq

// The live-view window as a window: the widget that parents a family's
// dialogs and menu entries, its timers, its player, the dialogs it runs
// and its alarm sound and notification listener. Its stored camera lists
// and settings are LiveViewStore.
class LiveViewShell
{
public:
    virtual ~LiveViewShell();

    // The window as a widget: parent of the dialogs, message boxes and menu
    // entries that a family makes, and the widget whose geometry and window
    // state the settings keep.
    virtual QWidget* windowWidget() = 0;

    // Changes the window state (normal, maximised, full screen, minimised).
    virtual void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) = 0;

    // The widget that shows the views' layouts; null when there is none.
    virtual tq::LayoutViewer* layoutViewer() const = 0;

    // The player of recorded images, which the window holds.
    virtual tq::PlayerAggregate& playerAggregate() = 0;

    // The window's timer of this object name ("memoryButtonTimer",
    // "sequencerTimer"), which the family that runs it made with the
    // window as parent; null while there is none.
    virtual QTimer* windowTimer(const char* name) const = 0;

    // Runs the camera (or door-station) options of a camera modally, at a
    // page (-1: the last one) with change flags preset (OptionsDirtyFlag).
    virtual void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                   int flags) = 0;

    // The application's update client; null when there is none.
    virtual tq::UpdateAgent* updateAgent() const = 0;

    // The application's users (who is logged on); may be null.
    virtual tq::UserManager* userManager() const = 0;

    // The looping alarm sound (TqLayoutWindow): a sound playing is replaced.
    virtual bool startAlarmSound(const QString& path) = 0;
    virtual void stopAlarmSound() = 0;

    // Opens the notification listener on the loopback port; false when the
    // port cannot be opened.
    virtual bool openHTTPServer(int port) = 0;
    // Why the last opening failed, as the system reported it.
    virtual QAbstractSocket::SocketError httpServerError() const = 0;
};
