#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QString>

class LiveViewShared;
class LiveViewShell;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;

// The Mini Viewer's second view: a second image under the mini viewer's
// image ("Live Search": recorded images of the same camera; the mini
// viewer's second camera), or the double display mode of the same image
// ("Live PTZ"), with the window growing and shrinking by it; and the Mini
// Viewer's geometry with and without it.
class LiveViewSecondView : public QObject
{
    Q_OBJECT

public:
    // The kinds of second view, the Mini Viewer record's last field.
    enum EKind { eNone = 0, eLiveSearch = 1, eSecondCamera = 8, eLivePTZ = 9 };

    LiveViewSecondView(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts,
                       LiveViewSessions& sessions, LiveViewActions& actions);

    void openSecondView(int kind);
    void closeSecondView();
    // Lays the Mini Viewer out in the layout viewer's rectangle: caption and
    // image, with the second view's caption and image above them while it
    // is open.
    void arrangeSecondView();

signals:
    // The second view's caption is to show the second camera's name.
    void secondViewNameWanted(const tq::NodeID& id);
    // "Live PTZ" closed on the double panorama: the display mode of the
    // display-mode menu applies again.
    void menuDisplayModeWanted();

private:
    // Commits a display mode of the main camera's active lens in the
    // Default View or the Mini Viewer, and remembers it when that works.
    void commitMainDisplayMode(const QString& mode);
    int activeLens() const;
    void growWindow(int pixels);
    // Lays the Mini Viewer out while it is shown: in another view the
    // layout viewer's rectangle is not the Mini Viewer's.
    void arrangeShownSecondView();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    // What opening the second view added to the window's height, which
    // closing gives back.
    int m_grown = 0;
};
