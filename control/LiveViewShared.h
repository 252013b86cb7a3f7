#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

class QObject;

namespace tq {
class OnScreenControl;
class PictureElement;
class TextElement;
class TqFrameTimeEdit;
class TqVoipProfileDialog;
class VideoElement;
} // namespace tq

// The state of the live-view window that more than one slot family reads,
// with the views' records and elements. The window holds it; a family that
// reads or changes it names this role in its constructor.
class LiveViewShared
{
public:
    enum EView { eDefaultView = 0, eMiniViewer = 1, eCameraOverview = 2 };
    static constexpr int sViewCount = 3;
    // The layout names of the views. Fixed texts, never translated: the
    // layout engine and the settings compare them.
    static const char* const sViewNames[sViewCount];
    // The most cameras a camera list holds.
    static constexpr int sMaxNodes = 16;

    // One record per layout view.
    struct ViewRecord
    {
        // Elements that the operations of the view loop over.
        int elementCount = 0;
        // The cameras of the view in element order.
        tq::NodeIDList nodes;
        // The video elements, the main image first.
        QList<tq::VideoElement*> elements;
        // Camera Overview: the activation check boxes, index-aligned with
        // the video elements; empty elsewhere.
        QList<QObject*> secondList;
        // Default View and Camera Overview: the tool-bar context (0..6);
        // Mini Viewer: the kind of its second view.
        int context = 0;
    };

    // The elements of the views besides the video elements and check boxes
    // (null until the layout is built). The layout building makes them;
    // the layouts family places them and the menus family gives them their
    // texts and pictures.
    struct Displays
    {
        // Default View header.
        tq::PictureElement* recordingState = nullptr;
        tq::TextElement* cameraTime = nullptr;
        tq::TextElement* frameRate = nullptr;
        tq::PictureElement* bandwidth = nullptr;
        tq::PictureElement* controlMode = nullptr;
        tq::PictureElement* recordingTarget = nullptr;
        // Default View footer.
        tq::TextElement* footerLeft = nullptr;
        tq::TextElement* footerCentre = nullptr;
        tq::TextElement* footerRight = nullptr;
        tq::TqFrameTimeEdit* frameTimeEditor = nullptr;
        tq::PictureElement* busy = nullptr;
        tq::PictureElement* busyBackground = nullptr;
        // Default View, over the main image: the context label (live or
        // player icon) with the live element and the player element, one
        // of them shown.
        tq::PictureElement* contextLabel = nullptr;
        tq::TextElement* liveElement = nullptr;
        tq::TextElement* playerElement = nullptr;
        // The Camera Overview's title and the Mini Viewer's second-view
        // caption.
        tq::TextElement* overviewTitle = nullptr;
        tq::TextElement* secondCaption = nullptr;
        // Caption and logo of each view, by view number.
        tq::TextElement* captions[sViewCount] = {};
        tq::PictureElement* logos[sViewCount] = {};
    };

    // The state of the window that more than one family reads. Each field
    // has one family that changes it in the running window (named); the
    // settings family restores the fields at start and stores them at the
    // end.
    struct State
    {
        // Layouts and cameras: the view records, by view number.
        ViewRecord views[sViewCount];
        // Layouts: the view shown and the one shown before it.
        int currentView = eDefaultView;
        int previousView = eDefaultView;
        // Layouts: the saved geometry of the size not shown (normal window
        // or mini viewer).
        QByteArray otherGeometry;
        // Layouts: the Camera Overview was opened to choose cameras.
        bool orgaMode = false;
        // Window states: which bars are shown.
        bool toolBarsShown = true;
        bool miniBarShown = false;
        bool pictureBarShown = true;
        // Layouts: the layout size (12 = native size of the main image),
        // the panoramic row and the one-to-one scale.
        int layoutSize = 0;
        bool panoramaLayout = false;
        bool one2One = false;
        // Cameras: the main camera (first camera of the Default View) and
        // whether the main cameras' firmware is in the supported range.
        tq::NodeID mainNode;
        bool nodesUpToDate = true;
        // Status displays: the Default View shows recorded images (player
        // context), and the player's actions were enabled by an event range
        // of the main camera (cleared by the baseline of the actions).
        bool playerShown = false;
        bool playerActionsEnabled = false;
        // Memory buttons: the memory-button action last pressed (199 to 208
        // the views 1 to 10, 209 the home view; 0 none), by a tool button,
        // a digit key or a joystick button (the input family presses too).
        EApplAction memoryButtonAction = 0;
        // Memory buttons and PTZ modes: what waits for the main camera to
        // report its new display mode (20 load the memory view, 24 to 36
        // run that PTZ mode; 0 nothing).
        int pendingAction = 0;
        // Layout building: the elements of the views.
        Displays displays;
        // Second view (and later the display-mode controls): the display
        // mode the window committed last.
        QString displayMode;
        // Cameras: the time of the recorded image that the player takes
        // over from a small image (the window's second time), and the
        // area-editing mode (0: none), which a change of tool-bar context
        // ends.
        tq::TqPEGTime secondTime;
        int areaEditMode = 0;
        // Camera list: the cameras a removal question asks about, and those
        // of them asked from the application's camera list (they leave the
        // device store as well). Kept from the question until the next one,
        // or until the removal or the restore that it chose has finished.
        tq::NodeIDList removalNodes;
        tq::NodeIDList storeRemovalNodes;
        // Camera control (the slots that put them on the main image):
        // the one on-screen text and the one frame shown there; the
        // status displays forget them (null: none shown).
        tq::OnScreenControl* onScreenText = nullptr;
        tq::OnScreenControl* onScreenFrame = nullptr;
        // Launchers: the VoIP profile dialog while it is open (the call
        // action's menu opens it); editing the accounts refills its rows.
        QPointer<tq::TqVoipProfileDialog> voipProfileDialog;
        // Image size: the frame size the main camera is to send after a
        // committed image size or custom size ((-1, -1): none waits),
        // written by the display-mode and custom-size families, settled by
        // the image actions when a frame of that size arrives.
        QSize pendingFrameSize = QSize(-1, -1);
        // The "Set resolution to: ..." text of the last committed image
        // size: it goes when a frame of that size arrives or the next size
        // is chosen (null: none shown).
        QPointer<tq::OnScreenControl> resolutionText;
        // Custom size: lens 0 of the main picture of both lenses was panned,
        // tilted or zoomed when the editor was last shown (false once it is
        // at its full view).
        bool lensZeroZoomed = false;
        // Player context: the main camera's recording target reported an
        // error (shown red until another status arrives); the status
        // displays keep the target icon red and ask about it.
        bool recordingError = false;
        // Player context: the display mode a family waits for the main
        // camera to report (empty: none); its report draws the open
        // editors again.
        QString pendingDisplayMode;
    };

    virtual ~LiveViewShared();

    virtual State& state() = 0;
};
