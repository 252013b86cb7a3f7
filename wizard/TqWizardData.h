#pragma once

#include "deviceproperties/SRemoteStations.h"
#include "devicestore/Node.h"
#include "wizard/TqIntegrationMode.h"
#include "wizard/TqWizardNodeOptions.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The record the wizard's pages share (the wizard owns it, every page gets
// its address). setupNodes, setupIndex and setupDone are the per-camera
// loop over the installation, hardware and door-bell pages; the page that
// configures the cameras starts it afresh each time it is left forward.
struct TqWizardData
{
    explicit TqWizardData(bool initial) : initialSetup(initial) {}

    bool initialSetup;
    QStringList selectedNodes;   // chosen on the selection page; the wizard's result
    QStringList configuredNodes; // configuration committed in this run
    // Configured in this run, then to be configured again (new access data
    // emptied configuredNodes): their configuration is changed all the
    // same, so the restore offer names them too.
    QStringList earlierConfiguredNodes;
    QStringList backedUpNodes;   // configuration backed up in this run
    // A copy of each camera's device-store entry from before this run gave
    // it the new login: a camera restored to its captured configuration has
    // its earlier login again, and so gets its entry's login back.
    QMap<QString, tq::NodePtr> entriesBeforeLogin;
    QStringList setupNodes;      // the cameras of the per-camera loop
    QStringList doorStationNodes; // door stations among configuredNodes
    int setupIndex = 0;          // the loop's current camera in setupNodes
    bool setupDone = false;      // the loop has passed its last camera
    TqIntegrationMode integrationMode = LimitedIntegration;
    bool moduleTrainingSkipped = false; // "Train Later" after the automatic configuration
    // Door stations whose Keypad the user reported trained ("Keypad
    // Trained" twice): the training is done at the module, which the
    // door station's data may tell only at a later read.
    QStringList keypadTrainedNodes;
    int layoutSize = 0;          // stored at initial set-up
    bool showPictureBar = true;  // stored at initial set-up
    tq::SRemoteStations remoteStations; // the program's stations, stored at initial set-up
    // Per door station; reading a camera not yet there adds its defaults.
    QMap<QString, TqWizardNodeOptions> nodeOptions;
};
