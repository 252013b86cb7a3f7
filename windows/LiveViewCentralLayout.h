#pragma once

#include "TqTypes.h"

#include <QList>
#include <QObject>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewActions;
class LiveViewOnScreen;
class QObject;

namespace tq {
class LayoutElement;
class VideoElement;
} // namespace tq

// The elements of the live view and the three built-in views made of them:
// the Default View (header and footer rows, the main image and the four
// small images of the picture bar), the Camera Overview (sixteen images,
// each with its activation check box) and the Mini Viewer (one image and
// the second view under it). Also the choosing of cameras in the Camera
// Overview, with its check boxes and by dropping cameras onto its images.
//
// The elements are made without a parent: the layout viewer takes them
// into its layouts. Those that no layout holds when the window goes (the
// Camera Overview's check boxes and title outside organisation mode, the
// logos of the Camera Overview and the Mini Viewer) are deleted here; the
// window deletes the loose video elements itself.
class LiveViewCentralLayout : public QObject
{
    Q_OBJECT

public:
    LiveViewCentralLayout(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewActions& actions,
                          LiveViewOnScreen& onScreen);
    ~LiveViewCentralLayout();

    // Makes every element and builds the Default View, the Camera Overview
    // and the Mini Viewer, in this order. Once.
    void createCentralLayout();
    // Fills the Camera Overview's layout: in organisation mode the title
    // and every used camera's check box and image, else only the images of
    // the used cameras that are main cameras.
    void fillCameraOverview();
    // After a language change: the text the overview's heading was given
    // when it was made.
    void retranslate();
    // A check box of the Camera Overview was toggled (alt: with the Alt key
    // held, which sets every box): the main cameras become the checked
    // ones in overview order, and the node view follows.
    void nodeToggled(bool checked, bool alt);
    // A camera was dropped onto a video element (sender) of the current
    // view (alt: with the Alt key held). In the Camera Overview a camera
    // dragged from another of its images changes places with the one it
    // lands on. A camera not in use is taken in only as Add Cameras takes
    // it (nodesAddWanted, nodesOfferWanted), where its row admits the user.
    void nodeDropped(const tq::NodeID& id, const QObject* sender, bool alt);

public slots:
    // The Camera Overview's check boxes and the views' drops, with the Alt
    // key read from the keyboard and the element that sent the drop.
    void nodeToggled(bool checked);
    void nodeDropped(const tq::NodeID& id);

signals:
    // The Default View is to be laid out for a layout size.
    void layoutGeometryWanted(int size);
    // A camera dropped on the main image: one of the view becomes the main
    // camera; another (also one dropped on the overview) is taken into
    // use, at once (added) or through the choice of cameras (offered).
    void mainNodeSwitchWanted(const tq::NodeID& id, bool rotate);
    void nodesAddWanted(const tq::NodeIDList& nodes);
    void nodesOfferWanted(const tq::NodeIDList& nodes);
    // The Camera Overview's check boxes or a drop onto it changed the
    // camera lists (the main cameras, their order, the cameras in use): all
    // of them complete, the node view holding its new cameras, of which
    // added and removed are new to it or gone (its own signals were not
    // emitted). The lists are to be written now.
    void overviewListsChanged(const tq::NodeIDList& added, const tq::NodeIDList& removed);

private:
    void createDisplays();
    void buildDefaultView();
    void buildCameraOverview();
    void buildMiniViewer();
    tq::VideoElement* createVideoElement(int viewMode) const;
    void connectDrops(tq::VideoElement* element);
    bool boxChecked(int index) const;
    void placeDropped(const tq::NodeID& id, const QObject* target, bool alt);
    void takeIn(const tq::NodeID& id, bool alt);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    // Every element made here besides the video elements.
    QList<tq::LayoutElement*> m_elements;
};
