/*
 * Builds a live-view window on state the fixture owns: user, fake screen, camera views and
 * environments. reset() brings settings, camera store and views to a known start, then
 * createWindow() constructs the window from them and runs its second stage. The window holds
 * pointers into the fixture, so it is deleted before any of that state is replaced or goes. Camera
 * lists have to be written between reset() and the creation of the window.
 */
#include "support/LiveWindowFixture.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandler.h"
#include "devicestore/IPDeviceNode.h"
#include "guidialogs/AskOnceDialog.h"
#include "devicestore/NodeDB.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "support/SimFixture.h"
#include "support/StartWizardCanceller.h"
#include "windows/OrvaneWindow.h"

#include <QCoreApplication>
#include <QTest>

#include <boost/make_shared.hpp>

namespace orvanetest {

LiveWindowFixture::LiveWindowFixture()
{
    m_users.setUserID(tq::EUserID(3));
    tq::PrimaryScreen::setInstance(&m_screen);
}

// The window goes first, while the screen it was given is still installed.
LiveWindowFixture::~LiveWindowFixture()
{
    deleteWindow();
    tq::PrimaryScreen::setInstance(nullptr);
}

void LiveWindowFixture::reset()
{
    // Deleting the window writes its settings, so it has to come before the settings are cleared.
    deleteWindow();
    // A test may have logged on another user.
    m_users.setUserID(tq::EUserID(3));
    m_screen.setSize(QSize(1920, 1200));
    tq::ApplSettings().clear();
    // The fixture's cameras are not simulated: the backup at the start
    // fails and their firmware is unknown. The boxes that would say so are
    // answered as if silenced; a test of them asks again.
    tq::AskOnceDialog::set(QString::fromLatin1(tq::kBackupFailure), QMessageBox::Ok);
    tq::AskOnceDialog::set(QString::fromLatin1(tq::kNodesUpToDate), 1);
    // Has to follow clear(), which would wipe the port again.
    useAnyNotificationPort();
    tq::NodeDB::getDB()->clear();
    for (const QString& id : cameraIds(1, 20))
        tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id));
    m_nodes.reset(new tq::NodeView(QStringLiteral("Nodes")));
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    m_environment.reset(new tq::NodeView(QStringLiteral("Environment")));
    m_environments.clear();
    // The map entry and m_environment are the same view, so a change through one shows in the
    // other.
    m_environments.insert(QStringLiteral("default"), m_environment);
    tq::MenuHandler::sUserLevel = 0;
    tq::MenuHandler::sStyleSheetName.clear();
    tq::MenuHandler::sStyleSheetString.clear();
    tq::MenuHandler::sStyleSheets.clear();
    m_cancelStartWizard = true;
    // The count of cancelled wizards goes with the canceller; the next createWindow() makes a new
    // one.
    m_startWizard.reset();
}

OrvaneWindow* LiveWindowFixture::createWindow(bool firstTime)
{
    deleteWindow();
    m_window = new OrvaneWindow(&m_users, m_nodes, m_used, m_environment, &m_environments, m_updateAgent);
    if (!m_startWizard)
        m_startWizard.reset(new StartWizardCanceller);
    // Armed only while initWindow() runs, so a wizard that a test opens later is left alone.
    m_startWizard->setArmed(m_cancelStartWizard);
    m_window->initWindow(firstTime);
    m_startWizard->setArmed(false);
    return m_window;
}

OrvaneWindow* LiveWindowFixture::createShownWindow()
{
    OrvaneWindow* window = createWindow();
    window->show();
    // On failure the window still exists and stays the fixture's to delete.
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

OrvaneWindow* LiveWindowFixture::createWindowWithCameraLike(const char* camera, const char* demoId)
{
    // reset() deletes the window too, but by then the simulation under it would already have been
    // reset.
    deleteWindow();
    resetSimulation();
    reset();
    // Added after reset(), which empties the device store and the settings.
    addCameraLike(camera, demoId);
    writeCameras(tq::kArrayUsedNodes, cameraIds(1, 4));
    writeCameras(tq::kArrayMainNodes, cameraIds(1, 4));
    OrvaneWindow* window = createShownWindow();
    if (window)
        window->retrieveNode(QString::fromLatin1(camera), false);
    return window;
}

// A single look, not a wait: callers repeat it while events run.
bool LiveWindowFixture::setsRead(OrvaneWindow* window, const tq::NodeID& camera, tq::EPropertySet needed)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(camera);
    // Asked for by itself, because the loop below would pass over a set the session does not have
    // yet.
    if (!session || !session->hasPropertySet(needed))
        return false;
    for (const tq::EPropertySet set : session->propertySets()) {
        if (session->propertySetStatus(set) != tq::eArcReady)
            return false;
    }
    return true;
}

void LiveWindowFixture::keepStartWizard()
{
    m_cancelStartWizard = false;
}

int LiveWindowFixture::startWizardsCancelled() const
{
    return m_startWizard ? m_startWizard->cancelled() : 0;
}

void LiveWindowFixture::setUpdateAgent(tq::UpdateAgent* agent)
{
    m_updateAgent = agent;
}

OrvaneWindow* LiveWindowFixture::window() const
{
    return m_window;
}

// Can be called at any time: the QPointer turns null with the window, and deleting null does
// nothing. Objects left to deleteLater() would otherwise wait for an event loop, so their deletion
// is forced here, for all receivers.
void LiveWindowFixture::deleteWindow()
{
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

tq::FakePrimaryScreen& LiveWindowFixture::screen()
{
    return m_screen;
}

tq::NodeViewPtr LiveWindowFixture::nodesView() const
{
    return m_nodes;
}

tq::NodeViewPtr LiveWindowFixture::usedView() const
{
    return m_used;
}

tq::NodeViewPtr LiveWindowFixture::environmentView() const
{
    return m_environment;
}

QString LiveWindowFixture::cameraId(int number)
{
    // Two digits are a minimum: 7 gives "cam-07" and 120 gives "cam-120".
    return QStringLiteral("cam-%1").arg(number, 2, 10, QLatin1Char('0'));
}

QStringList LiveWindowFixture::cameraIds(int first, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(cameraId(first + i));
    return ids;
}

void LiveWindowFixture::useAnyNotificationPort()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupNotifications);
    // With port 0 the system picks a free one.
    settings.setValue(tq::kNotificationPort, 0);
}

void LiveWindowFixture::writeCameras(const char* arrayKey, const QStringList& ids)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    settings.beginWriteArray(arrayKey, ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(tq::kNodeID, ids.at(i));
    }
    settings.endArray();
}

} // namespace orvanetest
