#pragma once

#include "TqTypes.h"

#include <QObject>
#include <initializer_list>

class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

namespace tq {
class VideoElement;
}

// The geometry corrections of the main camera in the Format context, each
// while its action is checked: the north installation of a ceiling-mounted
// lens (191; the panorama installation 194 of a dual-lens panorama camera
// reaches the same slot), the trapezoid (196) and the horizon (195)
// correction of a wall-mounted lens. The family shows the on-screen panels
// of wizard/CorrectionControls; the main video widget does the correcting
// when the panels' buttons are pressed, and the camera turns, bends or
// straightens its own picture.
//
// A correction may first need another display mode or the end of the
// camera's own on-screen configuration; the slot then ends, and the
// correction starts again from the edit-context refresh once the widget
// shows the new display, or from cameraOscActiveChanged. Only the Default
// View takes part.
class LiveViewGeometryCorrections : public QObject
{
    Q_OBJECT

public:
    // The camera's on-screen configuration may take this long to end.
    static constexpr int kWaitMs = 60000;

    LiveViewGeometryCorrections(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                                LiveViewOnScreen& onScreen);
    ~LiveViewGeometryCorrections();

    // The main camera shows its own on-screen configuration controls
    // (false without a main image).
    bool checkCameraOscActive() const;

public slots:
    // North (191, or the panorama installation 194), with loadPreset true
    // in northInstallation(bool); horizon (195), trapezoid (196).
    void northInstallation(bool start, bool loadPreset);
    void northInstallation(bool start);
    void trapezoidAdjustment(bool start);
    void horizontAdjustment(bool start);
    // The camera left its own on-screen configuration; a correction that
    // waited for it resumes.
    void cameraOscActiveChanged(const tq::NodeID& id, bool active);

signals:
    // The main camera switched to a display mode (commit: sent to the
    // camera); the camera reports the new mode later.
    void displayModeChangeWanted(const QString& mode, bool commit);

private:
    bool inDefaultView() const;
    tq::VideoElement* mainWidget() const;
    int activeLens() const;
    // The active lens of a camera with several displays per lens, mounted
    // on a wall: the trapezoid and horizon corrections need it.
    bool wallMountedMultiDisplay() const;
    void uncheck(std::initializer_list<EApplAction> actions);
    void clearDisplay();
    // Ends the camera's on-screen configuration and waits for its report.
    void endCameraOsc();
    void showWait();
    // The display mode's entry in the menu of 116.
    void checkDisplayMode(const QString& mode);
    bool pictureShown() const;
    void startNorth(bool loadPreset);
    void finishNorth();
    void panoramaInstallation(bool start);
    // Ties the north or panorama installation's action to its row: a logon
    // of a user whom the row does not admit leaves it without storing what
    // it set up.
    void tieToRow(EApplAction action);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    // The correction is left without storing anything (a logon took it
    // back): no north set, nothing flashed into the camera.
    bool m_dropping = false;
};
