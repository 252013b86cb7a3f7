/*
 * Answers what the slot families ask of the window through its role interfaces, and passes
 * callbacks of the base classes on to the families. A request ends in a base class, in a member
 * such as the shared state, or in another family reached through m_families. The bodies test
 * neither m_families nor the role helpers for null, so they rely on the constructor having created
 * them. The options dialog is the larger piece: it runs modally and reports back through signals
 * wired to slots found by name.
 */
#include "windows/OrvaneWindow.h"
#include "actiontable/ApplActionIds.h"
#include "windows/LiveViewFamilies.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewNodes.h"
#include "control/LiveViewSessionActions.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewWindowStates.h"
#include "windows/WindowActions.h"
#include "windows/WindowSessions.h"
#include "windows/WindowViews.h"

#include "layoutengine/LayoutViewer.h"
#include "layoutengine/VideoElement.h"
#include "control/WindowSlotOwner.h"
#include "guitools/WindowFlags.h"
#include "options/TqOptionsDialog.h"

#include <QTimer>

// The roles the window plays itself for its families (shared state, shell,
// on-screen display), the helpers that play the others (sessions, views,
// actions), and what the window answers of its base classes' callbacks and
// slots: the base's work first, then the family that follows it.

void OrvaneWindow::emitSaveNodes()
{
    emit saveNodes();
}

// An empty id makes the login check fall on the first entry of nodes, or on an empty id when the
// list is empty too. A refusal returns before any dialog is built.
void OrvaneWindow::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                     int flags)
{
    // The dialog shows what it reads of the camera: nothing of one that
    // refuses its login.
    if (TqOptionsDialog::loginRefusalTold(id.isEmpty() ? nodes.value(0) : id, this))
        return;
    flashConfigs();
    // The dialog takes a pointer to a list it may change, so it gets a copy. Declared before the
    // dialog, the copy outlives it.
    QStringList cameras = nodes;
    TqOptionsDialog dialog(doorStation, id, &cameras, configSessions(), recordingDiskSessions(), conciergeSessions(),
                           soundListSessions(), NodeHelper::formattingSessions(), this,
                           tq::dialogFlags(false) & ~Qt::WindowMinimizeButtonHint);
    // A page of -1 asks for no particular tab. A page without a tab in this dialog gives a
    // negative index and leaves the current tab as it is.
    if (page != -1 && dialog.tabIndex(page) >= 0)
        dialog.tabs()->setCurrentIndex(dialog.tabIndex(page));
    dialog.setDirty(flags);
    // The slots are kept as bare signatures because the owner is looked up by that text.
    // QObject::connect wants the method code that SLOT() puts in front, so
    // "nodeRebooted(tq::NodeID,bool)" is connected as "1nodeRebooted(tq::NodeID,bool)".
    const struct
    {
        const char* signal;
        const char* slot;
    } wiring[] = { { SIGNAL(reloadNode(tq::NodeID)), "retrieveActions(tq::NodeID)" },
                   { SIGNAL(nodeRebooted(tq::NodeID,bool)), "nodeRebooted(tq::NodeID,bool)" },
                   { SIGNAL(conciergeCommitted(tq::NodeID,bool)), "conciergeCommitted(tq::NodeID,bool)" },
                   { SIGNAL(nodeFormatting(tq::NodeID)), "showFormattingTool(tq::NodeID)" } };
    for (const auto& wire : wiring) {
        // A slot without an owner leaves its signal unconnected.
        if (QObject* receiver = windowSlotOwner(this, wire.slot))
            connect(&dialog, wire.signal, receiver, (QByteArray("1") + wire.slot).constData());
    }
    // Run modally, it holds the logon off while it is open; tied all the
    // same to the row it was opened under, so that a logon reached beside
    // it cancels it with its edits.
    tieToRow(doorStation ? tq::kActionDoorStationOptions : tq::kActionCameraOptions, &dialog,
             [&dialog] { dialog.reject(); });
    // Blocks until the dialog closes, which keeps the local dialog alive for the reject callback
    // that holds a reference to it.
    dialog.exec();
}

bool OrvaneWindow::startAlarmSound(const QString& path)
{
    // The class name is needed here and in the similar forwards below: an unqualified call would
    // find this override again and recurse without end.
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
    // Hands out the live record, not a copy: what a family writes is what the window reads next.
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
    // Searches by object name among direct children only, so a timer parented to a family is not
    // found. The result is null when nothing matches.
    return findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

LiveViewCameraFacts& OrvaneWindow::cameraFacts()
{
    // The same helper object also answers sessions().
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

// ---- The bases' callbacks and slots ---------------------------------------------------

void OrvaneWindow::observeNodes(const QStringList& nodes, bool observe)
{
    TqLayoutWindow::observeNodes(nodes, observe);
    // Runs on every call that starts observing, not just the first; stopping, as the destructor
    // does, leaves the listener alone.
    if (observe)
        m_families->events()->openListener();
}

void OrvaneWindow::autoAdjustLayout()
{
    m_families->layouts()->autoAdjustLayout();
}

void OrvaneWindow::fullScreen()
{
    m_families->windowStates()->fullScreen();
}

void OrvaneWindow::switchNodes()
{
    m_families->nodes()->switchNodes(false);
}

void OrvaneWindow::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    TqLayoutWindow::acknowledgeNode(id, status);
    // The family is told the status but not which camera it belongs to.
    m_families->alarms()->acknowledged(status);
}

void OrvaneWindow::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    // Here the family goes before the base, and it does so whichever flags are passed.
    m_families->status()->forgetOnScreenControls();
    TqLayoutWindow::clearOnScreenDisplay(clearTexts, clearProgress);
}

tq::NodeIDList OrvaneWindow::readNodeArray(const char* arrayKey, int maximum) const
{
    return m_families->settings()->readNodeArray(arrayKey, maximum);
}

void OrvaneWindow::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_families->settings()->writeNodeArray(arrayKey, nodes);
}

void OrvaneWindow::writeSettings()
{
    m_families->settings()->writeSettings();
}

QVector<tq::EPropertySet> OrvaneWindow::retrieveProperties(const tq::NodeID& id)
{
    return m_families->sessionActions()->retrieveProperties(id);
}
