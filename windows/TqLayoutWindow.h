#pragma once

#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/TqMainWindow.h"

#include <QPointer>
#include <QVector>

namespace tq {
class LayoutElement;
class NodeWidget;
class OnScreenControl;
class VideoElement;
} // namespace tq

// The layout window: the window the application opens for the layouts of
// user levels 1 to 3, and the base of the live-view window.
//
// Over the main window it tracks the focused video element of the layout,
// holds the on-screen display for texts and drawings over the video,
// switches PTZ, soft PTZ and camera inputs/outputs on a video widget as the
// logged-on user's rights allow, activates on-screen controls (zooming the
// widget out first, or releasing the camera's PTZ lock), plays the looping
// alarm sound (through tq::SoundPlayer) and offers the helpers that change
// one camera setting on the property road.
//
// The property helpers take the camera id first and return true when they
// changed the value in the camera's configuration session (and, where they
// commit, started the commit); false when the camera lacks the property set
// or the property, or does not offer the value; the session is then left
// as it was. The commit's result arrives later through the session
// window's callbacks (nodeCommitted, nodeError).
class TqLayoutWindow : public TqMainWindow
{
    Q_OBJECT
public:
    TqLayoutWindow(const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    TqLayoutWindow(const QString& path, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                   QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    TqLayoutWindow(const QDomElement& layouts, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                   QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    TqLayoutWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                   const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                   QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqLayoutWindow() override;

    // Menu handler
    void connectActions() override;
    void enableActions() override;

    // Soft PTZ is allowed on the widget when enable is set and no multi-view
    // is shown on its lens (on neither lens while it shows both).
    virtual void enableSoftPTZ(tq::NodeWidget* widget, bool enable);
    // Step and continuous PTZ: enable and the user's PTZ right (action 233).
    virtual void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag);
    // Camera inputs and outputs: enable and the user's right (action 235).
    virtual void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag);
    // Clears the display and switches PTZ and soft PTZ off for an on-screen
    // control. With checkZoom a widget that is panned, tilted or zoomed
    // (on the lens, or on any for -1) is refused (false) after it was zoomed
    // out, its PTZ lock released or its PTZ switched on; the user repeats
    // the action then.
    virtual bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens);
    // Ends an on-screen control: clears the display, sets PTZ and soft PTZ
    // and zooms back in when the activation zoomed out.
    virtual void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ);
    // Takes the window's controls off the display (texts when clearTexts,
    // the progress bar when clearProgress); the persistent control stays.
    virtual void clearOnScreenDisplay(bool clearTexts, bool clearProgress);

    // The single focused element when it is a video element, else null.
    tq::VideoElement* focusedVideoElement() const;
    // Its camera; empty without one.
    tq::NodeID focusedNodeID() const;

    // Plays the sound file in a loop until stopAlarmSound (a sound still
    // playing is stopped first). False when the file cannot be played.
    bool startAlarmSound(const QString& path);
    void stopAlarmSound();
    // The file of the alarm sound playing; empty when none is.
    QString alarmSound() const;

    tq::OnScreenDisplay* onScreenDisplay();
    // A control that survives clearOnScreenDisplay (null: none).
    tq::OnScreenControl* persistentControl() const;
    void setPersistentControl(tq::OnScreenControl* control);
    // Set while an activation has zoomed a widget out.
    bool isZoomedOut() const;

    // ---- Property helpers
    bool setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value);
    bool setPTZLock(const tq::NodeID& id, bool value);
    bool setPanoramaPTZLock(const tq::NodeID& id, bool value);
    bool setPanoramaPTZFlag(const tq::NodeID& id);
    // Selects the display mode of the lens. Without commit the property is
    // only marked changed; with commit nothing is committed (false) while
    // the camera shows that mode already.
    bool commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens);
    bool commitCameraEye(const tq::NodeID& id, const QString& lens);
    bool commitShowExposureWindow(const tq::NodeID& id, const QString& value);
    bool commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value);
    bool commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens);
    bool commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens);
    bool setAudioRecording(const tq::NodeID& id, bool on);
    bool setRecordedImage(const tq::NodeID& id, bool fullImage);
    bool setHandsFreeIntercom(const tq::NodeID& id);

public slots:
    virtual void switchNodes();
    virtual void nextLayout();
    virtual void focusGained(tq::LayoutElement* element);
    virtual void focusLost(tq::LayoutElement* element);
    virtual void focusChanged();

protected:
    // A window that connects actions of its own beyond the action table's
    // slots (the live view) keeps their enabled state itself; a layout
    // window has nothing but those slots, so that every other button it
    // shows (the live view's bars at the Easy level) would do nothing.
    virtual bool wiresOwnActions() const { return false; }
    // The short on-screen feedback of the helpers.
    void showCommitProgress();
    void showCommitText(const QString& text);

private:
    void initLayoutWindow(bool styled);
    bool commitSets(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets);
    // Selects an offered value of a string-options property of a set;
    // false (nothing changed) when the camera lacks set, property or value.
    bool selectOffered(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                       const QString& value);

    tq::OnScreenDisplay m_onScreenDisplay;
    QPointer<tq::OnScreenControl> m_persistentControl;
    bool m_zoomedOut;
    QString m_alarmSound;
};
