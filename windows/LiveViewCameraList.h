#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QString>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;

// The cameras in use of the live-view window (at most 16): how they come
// into use, how the window follows what the device store finds, changes
// or loses, and how the user takes cameras out of use.
//
// Cameras enter use only through addNewNodes (chosen in the setup wizard
// by getNewNodes, or dropped on the window): they go to the front of the
// three camera lists, into the used-cameras view and the environment's
// view, and the cameras of the Default View get their proxy configuration
// (flag 161, through a configuration manager of their own that is deleted
// once the commit is reported). They leave use through nodeRemoved or
// nodesRemoved: after a question, after a restore, or when the device
// store forgets them.
//
// The removal questions keep the cameras asked about in the state's
// removal lists until the question is answered; "Restore and Remove" and
// "Restore" hand them to the camera maintenance's restore, which removes them
// once the restore is reported and clears the lists.
class LiveViewCameraList : public QObject
{
    Q_OBJECT

public:
    // The Camera Overview's element count: the most cameras in use.
    static constexpr int kMaxUsedNodes = 16;
    // The flag of the proxy configuration committed to new cameras.
    static constexpr int kProxyCommitFlags = 161;

    LiveViewCameraList(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewViews& views,
                       LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions);

    // getNewNodes(preselected): nothing for a user whom Add Cameras (86)
    // does not admit; the limit message with 16 cameras in use, otherwise
    // the setup wizard (layoutName: the window's) and, when the user
    // finishes it, addNewNodes with its cameras.
    void getNewNodes(const tq::NodeIDList& preselected, const QString& layoutName);
    // Takes the cameras into use in the given order, before the cameras in
    // use; cameras in use already and those beyond 16 are skipped.
    void addNewNodes(const tq::NodeIDList& nodes);

public slots:
    // Camera arrival, addition and removal: the device store's and the
    // used-cameras view's signals, the add-camera and remove-camera actions
    // (86, 122), a removal asked from the application's camera list
    // (TqApplication::removeNodes calls it by name), and the restore's
    // report of the cameras gone from use.

    // ---- The device store and the used-cameras view

    // scannerStarted(): the Default View's cameras are observed again.
    void scannerStarted();
    // nodeInserted(id): in the Default View, action 86 blinks while the
    // device store knows more cameras than are in use.
    void nodeInserted(const tq::NodeID& id);
    // nodeUpdated(id): for the main camera, an unchanged address refreshes
    // the captions; a changed one rebuilds the current view.
    void nodeUpdated(const tq::NodeID& id);
    // connectionDataChanged(id): a shown camera's streams and session are
    // started again and its information dialogs refilled.
    void connectionDataChanged(const tq::NodeID& id);

    // ---- Adding

    // Action 86: the setup wizard, through the window (its name).
    void getNewNodes();

    // The start of the window: a proxy configuration that an earlier run
    // did not see taken by every camera in use is committed again.
    void commitDueProxyConfiguration();

    // ---- Removing

    // nodeRemoved(id): a camera in use leaves it (its lists, views and
    // settings); the main camera becomes the first Default View camera.
    void nodeRemoved(const tq::NodeID& id);
    void nodesRemoved(const tq::NodeIDList& ids);
    // removeNode(): the question of the Default View (its main camera) or
    // of the Camera Overview (its unchecked cameras).
    void removeNode();
    // askRemoveNodes(ids): removal asked from the application's camera
    // list; cameras not in use leave the device store without a question.
    void askRemoveNodes(const tq::NodeIDList& ids);
    // nodesGone(ids): the restore reports cameras gone from use; only the
    // stored camera lists lose them (the window's lists stay until the
    // next start).
    void nodesGone(const tq::NodeIDList& ids);

signals:
    // The stream preferences applied again (every stream restarts).
    void streamSettingsWanted();
    // The current view (all) or one camera of it restarted.
    void viewReloadWanted(bool all);
    void nodeReloadWanted(const tq::NodeID& id, bool restart);
    // The Default View's cameras changed: their versions to the update
    // client.
    void versionsChanged();
    void layoutSwitchWanted(const QString& name, bool orga);
    // "Restore and Remove" or "Restore": the camera maintenance restores the
    // removal list and then removes those cameras.
    void restoreWanted();
    // The views' captions are to show the camera's name again.
    void nodeLabelsWanted(const tq::NodeID& id);
    // The camera is to become the main camera (retrieve: its actions and
    // session follow; reload: read again), and the streams of the current
    // view are to start (startViewing's switches).
    void mainNodeWanted(const tq::NodeID& id, bool retrieve, bool reload);
    void viewingWanted(bool extraImages, bool start);
    // The Camera Overview is to be filled with the cameras in use, and
    // arranged for a layout size.
    void overviewFillWanted();
    void overviewArrangeWanted(int size);
    // Action 86: the setup wizard is to offer new cameras (preselected:
    // chosen already), for the window's layout.
    void newNodesWanted(const tq::NodeIDList& preselected);
    // The window's on-screen display is to be cleared (texts, progress
    // bars) before the cameras are asked for.
    void onScreenClearWanted(bool clearTexts, bool clearProgress);

private:
    enum EQuestion { eFromDefaultView, eFromOverview, eFromApplication };

    tq::NodeIDList usedNodes() const;
    bool inUse(const tq::NodeID& id) const;
    // The current view's layout again, in the current organisation mode.
    void rebuildView();
    // The firmware flag of the Default View's cameras, and their versions
    // to the update client.
    void updateFirmwareFlag();
    void showAddedNodes();
    // The camera leaves the window's lists and the views (and the device
    // store when it is on the store-removal list); nothing is written.
    // False when it was not in use.
    bool takeOutOfUse(const tq::NodeID& id);
    void commitProxyConfiguration();
    static void setProxyConfigurationDue(bool due);
    // Asks about the removal list; Ok removes, Reset restores first.
    void askRemoval(EQuestion question);
    void clearRemovalLists();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
};
