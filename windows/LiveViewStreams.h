#pragma once

#include "TqTypes.h"

#include <QObject>

class LiveViewShared;
class LiveViewShell;
class LiveViewCameraFacts;

namespace tq {
class VideoElement;
} // namespace tq

// Starting live viewing: every video element of the current view gets its
// camera, view mode and frame rate, and its stream (re)starts with the
// quality the connection preferences give for large and small images and
// for a minimised window. The Default View's main image shows recorded
// images (view mode 4) while the player context is shown, else live ones.
class LiveViewStreams : public QObject
{
    Q_OBJECT

public:
    LiveViewStreams(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts);

    // start false: the elements only get their cameras, modes and frame
    // rates; start true: their streams start. extraImages: the Default
    // View's further images of the main camera restart as well.
    void startViewing(bool extraImages, bool start);

public slots:
    // The slots of changed stream preferences: every stream restarts.
    void setStreamSettings();
    void setChannelDisplays();

signals:
    // The elements of the current view are to take the alarm switches.
    void alarmBehaviourWanted();

private:
    struct Quality
    {
        int viewMode = 0;
        float frameRate = 0;
    };
    static Quality large(const tq::NodeID& id, bool minimised);
    static Quality small(const tq::NodeID& id, bool minimised);
    bool minimised() const;
    void startDefaultView(bool extraImages, bool start);
    void startSmallImages(bool extraImages, bool start);
    void startCameraOverview(bool start);
    void startMiniViewer(bool start);
    void startSecondView(bool start);
    void startMainImage();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewCameraFacts& m_facts;
};
