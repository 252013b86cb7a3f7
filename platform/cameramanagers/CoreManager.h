#pragma once

#include "TqTypes.h"
#include "VersionNumber.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QMessageBox;
class QProgressDialog;

namespace tq {

// Base of the managers that work on many cameras at once (configuration,
// backup, network). Owned by a widget (the parent). It knows the cameras'
// facts: the static tests and filters below answer from the device
// directory and the device store, for any camera id; an unknown camera is
// none of the kinds and has no module.
//
// Camera names are camera-supplied text: nodeNames escapes them for the
// rich-text message boxes it is made for.
class CoreManager : public QObject
{
    Q_OBJECT
public:
    // The firmware range the program supports.
    static const VersionNumber sMinVersion;
    static const VersionNumber sMaxVersion;

    explicit CoreManager(QObject* parent = nullptr);
    ~CoreManager() override;

    // True when every camera can be configured now: known, answering, its
    // network configured and its firmware within [minVersion, maxVersion].
    // Otherwise false, badNodes() lists the others and, with inform, the
    // user sees them in a message box that does not block. An empty list
    // is not configurable.
    bool configurableNodes(const NodeIDList& cameras, const VersionNumber& minVersion,
                           const VersionNumber& maxVersion, bool inform);
    // The cameras the last operation could not handle.
    NodeIDList badNodes() const;
    // From now on the manager shows no message box of its own (its
    // results still come as signals and through badNodes()).
    void setQuiet(bool quiet = true);
    bool isQuiet() const;

    // Shows a progress box with the text and returns at once. With a
    // receiver and a slot (SLOT() form or plain signature) it has a Cancel
    // button that hides the box and calls the slot. minimum, maximum and
    // value set the bar (0, 0, 0: busy). A second call replaces the box.
    void showProgressDialog(const QString& text, QObject* receiver, const char* slot, int minimum, int maximum,
                            int value);
    void hideProgressDialog();
    // The box while it is shown (object name "coreManagerProgressDialog").
    QProgressDialog* progressDialog() const;

    // Kinds and modules.
    static bool doorstationNode(const NodeID& camera);
    static bool conciergeNode(const NodeID& camera);
    static bool hemisphericNode(const NodeID& camera);
    static bool canBeDoorstation(const NodeID& camera);
    static bool hasVantry(const NodeID& camera);
    static bool hasKeypad(const NodeID& camera);
    static bool hasChimlet(const NodeID& camera);
    static bool hasDoorOpener(const NodeID& camera);
    static bool hasGPSBox(const NodeID& camera);
    static bool hasInfoModule(const NodeID& camera);
    static bool hasMiniIO(const NodeID& camera);
    static bool hasDoorstationNodes(const NodeIDList& cameras);

    // Firmware: true when it lies within [minVersion, maxVersion] (both
    // included); an unknown camera or firmware is not up to date.
    static bool nodeUpToDate(const NodeID& camera, const VersionNumber& minVersion, const VersionNumber& maxVersion);
    static bool nodesUpToDate(const NodeIDList& cameras, const VersionNumber& minVersion,
                              const VersionNumber& maxVersion);
    static NodeIDList nodesNotUpToDate(const NodeIDList& cameras, const VersionNumber& minVersion,
                                       const VersionNumber& maxVersion);
    static VersionNumber nodeVersion(const NodeID& camera);

    // Filters; they keep the given order.
    static NodeIDList doorstationNodes(const NodeIDList& cameras);
    static NodeIDList conciergeNodes(const NodeIDList& cameras);
    static NodeIDList hemisphericNodes(const NodeIDList& cameras);
    // The cameras whose configuration carries the owner tag ("Orvane",
    // "ipphone_autoconfig").
    static NodeIDList ownedNodes(const NodeIDList& cameras, const QString& owner);

    // The camera's name from the device store (else from the camera, else
    // its id).
    static QString nodeName(const NodeID& camera);
    // The names, HTML-escaped, joined by "<br>".
    static QString nodeNames(const NodeIDList& cameras);
    // (name, id) pairs sorted by name; the preferred camera, when it is in
    // the list, comes first.
    static QList<QPair<QString, NodeID>> sortedNodeNames(const NodeIDList& cameras,
                                                          const NodeID& preferred = NodeID());

protected:
    void setBadNodes(const NodeIDList& cameras);
    // A message box that does not block, listing cameras (names escaped).
    void informUser(const QString& text, const NodeIDList& cameras);

private slots:
    void progressCancelled();

private:
    NodeIDList m_badNodes;
    bool m_quiet = false;
    QPointer<QProgressDialog> m_progressDialog;
    QPointer<QObject> m_cancelReceiver;
    QByteArray m_cancelSlot;
};

} // namespace tq
