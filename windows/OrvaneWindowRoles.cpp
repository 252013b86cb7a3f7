#include "windows/OrvaneWindow.h"
#include "windows/WindowActions.h"
#include "windows/WindowSessions.h"
#include "windows/WindowViews.h"

#include "appblocks/LayoutViewer.h"
#include "appblocks/VideoElement.h"
#include "control/WindowSlotOwner.h"
#include "guitools/WindowFlags.h"
#include "options/TqOptionsDialog.h"

#include <QTimer>

// The window's side of LiveViewContext that no family does: what the
// families ask of the window is handed to the window's base classes (the
// layout window, the session window, the menu handler) and to the cameras'
// helpers. The forwarders to the families are in OrvaneWindowSlots.cpp and
// OrvaneWindowControlSlots.cpp.

void OrvaneWindow::emitSaveNodes()
{
    emit saveNodes();
}

void OrvaneWindow::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                     int flags)
{
    flashConfigs();
    QStringList cameras = nodes;
    TqOptionsDialog dialog(doorStation, id, &cameras, configSessions(), recordingDiskSessions(), conciergeSessions(),
                           soundListSessions(), NodeHelper::formattingSessions(), this,
                           tq::dialogFlags(false) & ~Qt::WindowMinimizeButtonHint);
    if (page != -1 && dialog.tabIndex(page) >= 0)
        dialog.tabs()->setCurrentIndex(dialog.tabIndex(page));
    dialog.setDirty(flags);
    const struct
    {
        const char* signal;
        const char* slot;
    } wiring[] = { { SIGNAL(reloadNode(tq::NodeID)), "retrieveActions(tq::NodeID)" },
                   { SIGNAL(nodeRebooted(tq::NodeID,bool)), "nodeRebooted(tq::NodeID,bool)" },
                   { SIGNAL(conciergeCommitted(tq::NodeID,bool)), "conciergeCommitted(tq::NodeID,bool)" },
                   { SIGNAL(nodeFormatting(tq::NodeID)), "showFormattingTool(tq::NodeID)" } };
    for (const auto& wire : wiring) {
        if (QObject* receiver = windowSlotOwner(this, wire.slot))
            connect(&dialog, wire.signal, receiver, (QByteArray("1") + wire.slot).constData());
    }
    dialog.exec();
}

bool OrvaneWindow::startAlarmSound(const QString& path)
{
    return TqLayoutWindow::startAlarmSound(path);
}

void OrvaneWindow::stopAlarmSound()
{
    TqLayoutWindow::stopAlarmSound();
}

bool OrvaneWindow::openHTTPServer(int port)
{
    return TqLayoutWindow::openHTTPServer(port);
}

QAbstractSocket::SocketError OrvaneWindow::httpServerError() const
{
    return TqLayoutWindow::httpServerError();
}

tq::UserManager* OrvaneWindow::userManager() const
{
    return tq::MenuHandler::userManager();
}

tq::LayoutViewer* OrvaneWindow::layoutViewer() const
{
    return TqLayoutWindow::layoutViewer();
}

tq::PlayerAggregate& OrvaneWindow::playerAggregate()
{
    return *m_player;
}

LiveViewShared::State& OrvaneWindow::state()
{
    return m_state;
}

tq::OnScreenDisplay* OrvaneWindow::onScreenDisplay()
{
    return TqLayoutWindow::onScreenDisplay();
}

void OrvaneWindow::showCommitProgress()
{
    TqLayoutWindow::showCommitProgress();
}

void OrvaneWindow::showCommitText(const QString& text)
{
    TqLayoutWindow::showCommitText(text);
}

QTimer* OrvaneWindow::windowTimer(const char* name) const
{
    return findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

LiveViewCameraFacts& OrvaneWindow::cameraFacts()
{
    return *m_sessionsRole;
}

LiveViewSessions& OrvaneWindow::sessions()
{
    return *m_sessionsRole;
}

LiveViewViews& OrvaneWindow::views()
{
    return *m_viewsRole;
}

LiveViewActions& OrvaneWindow::actions()
{
    return *m_actionsRole;
}
