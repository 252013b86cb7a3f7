#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"

#include <QObject>
#include <QRect>

class LiveViewActions;
class LiveViewOnScreen;
class LiveViewShared;
class LiveViewViews;

// What makes an open area editor draw itself again: the edit-context
// refresh of the current tool-bar context (setEditContext), a zoom of the
// main image (a full zoom-out ends the zoom-out wait of the editor whose
// code waits), a new frame rectangle, and a dual-lens panorama's stream
// coming down to one sub-window. The editors are asked for through the
// signals below, which the window connects to the editors' families.
class LiveViewEditContext : public QObject
{
    Q_OBJECT

public:
    LiveViewEditContext(LiveViewShared& shared, LiveViewViews& views, LiveViewActions& actions,
                        LiveViewOnScreen& onScreen);
    ~LiveViewEditContext();

    // setEditContext(TApplActions), setEditContext()
    void refresh(const TApplActions& actions);
    // numberOfSubWindowsTarnPanoChanged(int)
    void subWindowsChanged(int count);

    // The editors an open view is drawn again for after a zoom or a new
    // frame rectangle.
    static TApplActions redrawnEditors();

public slots:
    void setEditContext(const TApplActions& actions);
    void setEditContext();
    void zoomChanged(const tq::NodeID& id, int zoom, int x, int y);
    void frameRectChanged(const tq::NodeID& id, const QRect& rect);
    void numberOfSubWindowsTarnPanoChanged(int count);

signals:
    // The editors drawn again: the video-motion windows of a mode, the
    // exposure windows, the north installation, the obscured areas'
    // controls.
    void videoMotionWindowsWanted(int mode, bool fade);
    void exposureWindowsWanted(bool fade);
    void northInstallationWanted(bool start, bool loadPreset);
    void obscureAreaControlsWanted();
    // The Format context's editors, switched on again.
    void imageResolutionWanted(bool on);
    void customSizeWanted(bool on);
    void obscuredAreasWanted(bool on);
    void horizonAdjustmentWanted(bool on);
    void trapezoidAdjustmentWanted(bool on);
    // The analytics editors: the windows, the lines, the size.
    void analyticsWindowsWanted(bool fade);
    void analyticsLinesWanted(bool fade);
    void analyticsSizeWanted(bool fade);

private:
    bool inDefaultView() const;
    void hideWait();

    LiveViewShared& m_shared;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
