#pragma once

#include "TqTypes.h"

#include <QObject>

class QSettings;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewSessions;
class LiveViewActions;

// The settings of the live-view window (group kGroupOrvane) and the audio
// settings of the stream engine (group "SEAudio").
//
// At start the window calls, in this order: readAudioSettings, readSettings,
// restoreWindowGeometry, restoreNodeLists, (menus built) restoreBars, and
// last restoreWindowSettings; at the end writeAudioSettings, then
// writeSettings. Every access opens its own settings object; nothing is
// cached between accesses but the values read into the window's state and
// the stored view and bars kept here until they are restored.
//
// Missing keys give their defaults; a stored camera id that is empty or
// unknown to the device store is dropped; a camera list holds at most 16
// cameras.
class LiveViewSettings : public QObject
{
    Q_OBJECT

public:
    LiveViewSettings(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewSessions& sessions,
                     LiveViewActions& actions);

    // The style sheet's name (into the menu handler), the stored view and
    // bars, layout size, panoramic row and one-to-one scale.
    void readSettings();
    // Writes the window's keys, both camera lists and the environment of
    // the main cameras (kMainNodesEnvironment), all in one write. The geometry of a
    // maximised or full-screen window is left as it was; in the mini viewer
    // the shown-tool-bars flag is left as it was (the view hid the bars, not
    // the user); the native layout size is stored as the free size.
    void writeSettings();
    // The geometry of the stored view's size; the other size's geometry is
    // kept in the state.
    void restoreWindowGeometry();
    // The cameras of the views from the settings arrays or, when no used
    // camera is stored, from the node views; main cameras stored for
    // another environment than the active one give way to the active
    // environment's node view; a camera in use (a main camera
    // or one of the used-cameras view) that the stored overview list lacks
    // is added behind it. The main camera and the firmware flag follow, and
    // the window observes the main cameras.
    void restoreNodeLists();
    // The tool bars and the picture bar as they were left.
    void restoreBars();
    // Tool tips, one-to-one scale and sequencer, the stored view and the
    // window state (normal, maximised, full screen, minimised).
    void restoreWindowSettings();
    // The stream engine keeps "SEAudio" itself
    // (tq::loadStreamingEngineAudioSettings); the window only makes sure
    // that the output volume is there (100 when absent) before the engine
    // reads it.
    void readAudioSettings();
    // The engine writes back what changed, or everything when the key
    // "alwaysStoreAudioSettings" says so.
    void writeAudioSettings();

    // One camera list of a settings array: at most maximum entries, ids
    // that are empty, unknown to the device store or listed before left
    // out.
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const;
    // The same as the settings hold it, whatever the device store knows
    // (the start takes the cameras in use in again when the store's file
    // was lost).
    static tq::NodeIDList storedNodeIds(const char* arrayKey, int maximum);
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) const;
    // The list into the settings' current group (the caller writes them).
    static void writeNodeArray(QSettings& settings, const char* arrayKey, const tq::NodeIDList& nodes);

signals:
    // The stored bars and view restored: the window states show or hide
    // the bars (and keep the state), the layouts switch the view.
    void toolBarsWanted(bool show);
    void pictureBarWanted(bool show);
    void miniViewerWanted(bool on);
    void layoutSwitchWanted(const QString& name, bool orga);

private:
    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    int m_storedView;
    bool m_storedToolBars;
    bool m_storedPictureBar;
};
