#pragma once

#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "support/CallJournal.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMap>

#include <memory>

class LiveViewActions;

namespace orvanetest {

// The live-view window as a window, without the window: a plain main window
// named "Orvane", the stored camera lists and settings (the store role too,
// so that a test hands the same fake for both), and a journal of the rest.
//
// windowTimer finds the timers that families made with the
// window as parent. There is no layout viewer, update client or user
// manager. The alarm sound, the options dialog, the window state, writing
// the settings and emitSaveNodes ("saveNodes()") are only recorded;
// writeNodeArray records and keeps the list; openHTTPServer answers as set
// (default true), and a refused opening is put down to a port another
// program holds (httpServerError). The player's buttons are the actions of the menu handler
// of the actions role given with setPlayerActions.
class FakeLiveViewShell : public LiveViewShell, public LiveViewStore
{
public:
    explicit FakeLiveViewShell(CallJournal& journal);
    ~FakeLiveViewShell() override;

    // ---- Set-up
    void setPlayerActions(LiveViewActions& actions);
    void setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes);
    tq::NodeIDList storedNodeArray(const char* arrayKey) const;
    void setListenerResult(bool result);

    // ---- LiveViewShell
    QWidget* windowWidget() override;
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    QTimer* windowTimer(const char* name) const override;
    void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                           int flags) override;
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    bool openHTTPServer(int port) override;
    QAbstractSocket::SocketError httpServerError() const override;

    // ---- LiveViewStore
    void writeSettings() override;
    void emitSaveNodes() override;
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;

private:
    CallJournal& m_journal;
    QMainWindow m_window;
    LiveViewActions* m_playerActions = nullptr;
    std::unique_ptr<tq::PlayerAggregate> m_player;
    QMap<QByteArray, tq::NodeIDList> m_nodeArrays;
    bool m_listenerResult = true;
};

} // namespace orvanetest
