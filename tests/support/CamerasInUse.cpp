/*
 * Lays down what a later program start reads. The device store is filled in memory, saved with its
 * views and emptied again; then come the window's lists and settings, and last the simulated
 * cameras' state. A failed QVERIFY returns from this function only, so the calling test runs on
 * unless it checks for the failure.
 */
#include "support/CamerasInUse.h"

#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/OrvaneRun.h"
#include "support/SimFixture.h"

#include <QtTest>

#include <boost/make_shared.hpp>

namespace orvanetest {

void useCamerasWithAccessData(const QStringList& cameras, const QString& user, const QString& password)
{
    resetSimulation();
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    for (const QString& id : cameras) {
        const auto node = boost::make_shared<tq::IPDeviceNode>(id);
        // Each id must be a camera the simulated network holds, since the result is dereferenced
        // directly, here and in the loop at the end.
        node->setName(tq::sim::SimNetwork::instance()->camera(id)->name);
        node->setLogin(user, password);
        node->setLoginValid(true);
        db->insertNode(node);
    }
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        tq::NodeView used(QStringLiteral("UsedNodes"));
        used.setNodeIdList(cameras);
        used.save(&file);
        tq::NodeView environment(db->activeEnvironment());
        environment.setNodeIdList(cameras);
        environment.save(&file);
        // The nodes and both views go into the same file, which is written out before the store in
        // memory is emptied.
        file.sync();
    }
    db->clear();
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    tq::ApplSettings settings;
    writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
    QString sealed;
    // The sealing comes before both access settings, so when it fails neither the user name nor a
    // password is stored.
    QVERIFY(tq::SecretStore::protect(password, &sealed));
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccessUserName), user);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kCameraAccesPassword), sealed);

    QVERIFY(tq::sim::SimCameraState::start());
    for (const QString& id : cameras) {
        tq::sim::SimNetwork::instance()->camera(id)->user = user;
        tq::sim::SimNetwork::instance()->camera(id)->password = password;
    }
    tq::sim::SimCameraState::changed();
    // The logins are set first, then announced with changed(); flush() is checked so that a
    // failure to keep them shows here and not in a later start.
    QVERIFY(tq::sim::SimCameraState::flush());
    tq::sim::SimCameraState::finish();
}

} // namespace orvanetest
