#pragma once

#include "core/OrvaneUsers.h"
#include "EPropertySet.h"
#include "devicestore/NodeView.h"
#include "support/FakePrimaryScreen.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <memory>

class OrvaneWindow;

namespace tq {
class UpdateAgent;
}

namespace orvanetest {

// A live-view window as the application makes it, over twenty cameras of
// the device store ("cam-01" to "cam-20"; none is simulated), logged on as
// the Administrator, on a primary screen on which every fixed layout size
// fits (screen()). Each test starts from empty settings (reset()); the
// fixture deletes the window it made.
class StartWizardCanceller;

class LiveWindowFixture
{
public:
    LiveWindowFixture();
    ~LiveWindowFixture();

    // Empty settings (but for the listener's port) and device store, the
    // twenty cameras, the screen back to 1920 x 1200, the menu handler's
    // shared state as at start. The backup-failure and firmware boxes are
    // silenced (the cameras are not simulated).
    void reset();
    // A new window through its second stage (the window of before is
    // deleted first, writing its settings); firstTime: the application's
    // first run. With no camera in use the window offers the camera wizard
    // at its start: it is cancelled unless a test keeps it
    // (keepStartWizard(), until the next reset()).
    OrvaneWindow* createWindow(bool firstTime = false);
    // createWindow(), shown, once exposed and what showing it queued has
    // run; null where it is never exposed.
    OrvaneWindow* createShownWindow();
    // The simulation and the settings afresh, camera a simulated copy of
    // the demonstration camera demoId and the first of cam-01 to cam-04 in
    // use and shown, then createShownWindow() with the camera's sets being
    // read; null where the window is never exposed.
    OrvaneWindow* createWindowWithCameraLike(const char* camera, const char* demoId);
    // True once the camera's session has the set needed and every set of
    // it is read (a change made before would be overwritten by the read).
    static bool setsRead(OrvaneWindow* window, const tq::NodeID& camera, tq::EPropertySet needed);
    void keepStartWizard();
    // Start wizards cancelled since reset().
    int startWizardsCancelled() const;
    // The update client the next windows get (none by default).
    void setUpdateAgent(tq::UpdateAgent* agent);
    OrvaneWindow* window() const;
    // Deletes the window: it writes its settings.
    void deleteWindow();

    tq::FakePrimaryScreen& screen();
    // The views the window is given: all cameras ("Nodes", empty after
    // reset()), the cameras in use and the active environment's.
    tq::NodeViewPtr nodesView() const;
    tq::NodeViewPtr usedView() const;
    tq::NodeViewPtr environmentView() const;

    static QString cameraId(int number);
    static QStringList cameraIds(int first, int count);
    // The window's notification listener takes any free port (test
    // programs run side by side and cannot all have port 8000); reset()
    // does it.
    static void useAnyNotificationPort();
    // Stores a camera list of the window (kArrayUsedNodes, kArrayMainNodes).
    static void writeCameras(const char* arrayKey, const QStringList& ids);

private:
    OrvaneUsers m_users;
    tq::FakePrimaryScreen m_screen;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    tq::NodeViewPtr m_environment;
    QMap<QString, tq::NodeViewPtr> m_environments;
    QPointer<OrvaneWindow> m_window;
    tq::UpdateAgent* m_updateAgent = nullptr;
    std::unique_ptr<StartWizardCanceller> m_startWizard;
    bool m_cancelStartWizard = true;
};

} // namespace orvanetest
