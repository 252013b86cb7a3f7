#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class QObject;

namespace tq {
class ConfigurationManager;
}

// The privacy mode of action 99: every camera of the window locked with a
// user name and password made here, that only this installation knows, and
// unlocked again with them (or with data the user types, for cameras that
// another installation locked). The configuration manager does the work on
// the cameras; its results leave as privacyModeResult and privacyModesResult
// (the launchers' work: they enable 99 again, report cameras that failed
// and, once every camera unlocked, remove the stored access data).
//
// The access data are drawn from the system's secure random source, kept
// in the settings only sealed (tq::SecretStore) and never written to the
// log. Every refusal (a question cancelled, unsafe data, cameras that
// cannot take the mode) puts 99 back and leaves the cameras alone.
class LiveViewPrivacy : public QObject
{
    Q_OBJECT

public:
    LiveViewPrivacy(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                    LiveViewActions& actions, LiveViewOnScreen& onScreen);

    // A random access key of the length: letters and digits.
    static QString randomAccessKey(int length);
    // The stored access data (sealed; a value of the older plain form is
    // sealed again at once). False when either is missing or unreadable.
    static bool readAccessData(QString* user, QString* password);
    // Stores both sealed; false (nothing stored) when they cannot be sealed.
    static bool storeAccessData(const QString& user, const QString& password);

public slots:
    // The slot of action 99 (on: lock, off: unlock).
    void setPrivacyMode(bool on);

signals:
    // A run starts or ends without the cameras: the busy state of the main
    // camera shown and hidden.
    void busyStateWanted(const tq::NodeID& id);
    void busyStateDone(const tq::NodeID& id);
    // The results of a run: per camera, then for the whole run (manager:
    // the switch's manager, which names the cameras that failed). Cameras
    // that are not locked count as unlocked at once; a run with nothing to
    // unlock ends here (manager null, ok, locked false).
    void privacyModeResult(const tq::NodeID& camera, bool ok, bool locked);
    void privacyModesResult(QObject* manager, bool ok, bool locked);

private:
    void switchOn();
    void switchOff();
    // The cameras of the window, in display order.
    tq::NodeIDList cameras() const;
    // Action 99 back to a state without running its slot.
    void restoreAction(bool checked);
    // The switch's own configuration manager, made on first use and kept
    // for the window's life (the results never release it: a run started
    // right after the last one ended answers on it), its earlier
    // connections to this family gone, so that each run reports once.
    tq::ConfigurationManager* manager();
    void startRun();
    // The manager refused to start: 99 enabled and back as it was.
    void endRefusedRun(bool checked);
    // Some of the cameras already hold one of the new access data.
    bool unsafe(const tq::NodeIDList& cameras, const QString& user, const QString& password) const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    QPointer<tq::ConfigurationManager> m_manager;
};
