/*
 * Answers the shell and store calls from members that a test sets, and writes actions into the
 * shared journal instead of carrying them out. Stored camera lists sit in one map: set-up fills it
 * silently, while writeNodeArray also journals, so the journal holds just what was asked through
 * the interface. The player is the exception, a real object built on first use around the plain
 * window. Its actions must therefore be given before the first playerAggregate call.
 */
#include "support/FakeLiveViewShell.h"

#include "clipplayer/PlayerAggregate.h"
#include "control/LiveViewActions.h"

#include <QTimer>

namespace orvanetest {

// The journal is kept by reference and must outlive this object.
FakeLiveViewShell::FakeLiveViewShell(CallJournal& journal)
    : m_journal(journal)
{
    m_window.setObjectName(QStringLiteral("Orvane"));
}

FakeLiveViewShell::~FakeLiveViewShell() = default;

// ---- Set-up

void FakeLiveViewShell::setPlayerActions(LiveViewActions& actions)
{
    // Read once, when the player is built; a later call leaves an existing player's menu handler
    // as it was.
    m_playerActions = &actions;
}

void FakeLiveViewShell::setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    // Replaces any list under the same key, with no journal entry.
    m_nodeArrays.insert(QByteArray(arrayKey), nodes);
}

tq::NodeIDList FakeLiveViewShell::storedNodeArray(const char* arrayKey) const
{
    return m_nodeArrays.value(QByteArray(arrayKey));
}

void FakeLiveViewShell::setListenerResult(bool result)
{
    m_listenerResult = result;
}

// ---- The window

QWidget* FakeLiveViewShell::windowWidget()
{
    return &m_window;
}

void FakeLiveViewShell::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    // Both states are written as their flag values: going from maximized (2) to full screen (4)
    // records 4, then 2.
    m_journal.record("setFullScreen", { QString::number(int(newState)), QString::number(int(oldState)) });
}

tq::LayoutViewer* FakeLiveViewShell::layoutViewer() const
{
    return nullptr;
}

tq::PlayerAggregate& FakeLiveViewShell::playerAggregate()
{
    // Built on demand and then kept. It is declared after the window, so it is destroyed first,
    // while the window it was given still exists.
    if (!m_player) {
        m_player.reset(
            new tq::PlayerAggregate(&m_window, m_playerActions ? &m_playerActions->menuHandler() : nullptr));
    }
    return *m_player;
}

QTimer* FakeLiveViewShell::windowTimer(const char* name) const
{
    // Looks at the window's own children only; a timer parented to a nested widget is not found
    // and gives null.
    return m_window.findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// ---- Settings and stored camera lists

void FakeLiveViewShell::writeSettings()
{
    m_journal.record("writeSettings", {});
}

void FakeLiveViewShell::emitSaveNodes()
{
    m_journal.record("saveNodes", {});
}

tq::NodeIDList FakeLiveViewShell::readNodeArray(const char* arrayKey, int maximum) const
{
    // With three ids stored and a maximum of 2, the first two come back; an unknown key gives an
    // empty list.
    return m_nodeArrays.value(QByteArray(arrayKey)).mid(0, maximum);
}

void FakeLiveViewShell::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_journal.record("writeNodeArray", { QString::fromLatin1(arrayKey), nodes.join(QLatin1Char(' ')) });
    m_nodeArrays.insert(QByteArray(arrayKey), nodes);
}

// ---- Dialogs, the application, the alarm sound and the listener

void FakeLiveViewShell::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                          int flags)
{
    m_journal.record("showOptionsDialog", { CallJournal::flag(doorStation), id, nodes.join(QLatin1Char(' ')),
                                            QString::number(page), QString::number(flags) });
}

tq::UpdateAgent* FakeLiveViewShell::updateAgent() const
{
    return nullptr;
}

tq::UserManager* FakeLiveViewShell::userManager() const
{
    return nullptr;
}

bool FakeLiveViewShell::startAlarmSound(const QString& path)
{
    m_journal.record("startAlarmSound", { path });
    return true;
}

void FakeLiveViewShell::stopAlarmSound()
{
    m_journal.record("stopAlarmSound", {});
}

bool FakeLiveViewShell::openHTTPServer(int port)
{
    m_journal.record("openHTTPServer", { QString::number(port) });
    return m_listenerResult;
}

QAbstractSocket::SocketError FakeLiveViewShell::httpServerError() const
{
    // Follows the configured result, not the last openHTTPServer call, so it answers the same
    // before any opening is tried.
    return m_listenerResult ? QAbstractSocket::UnknownSocketError : QAbstractSocket::AddressInUseError;
}

} // namespace orvanetest
