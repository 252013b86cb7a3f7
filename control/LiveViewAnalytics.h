#pragma once

#include "control/LiveViewAnalyticsAreas.h"
#include "control/LiveViewAnalyticsLines.h"
#include "control/LiveViewAnalyticsSize.h"
#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"

#include <QObject>

class QMouseEvent;
class QObject;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// The analytics context (tool-bar context 6) of the main camera and its
// three editors on the area-editor frame: detection areas (210), counting
// lines (211) and the minimum object size (212). One editor edits at a
// time; switching one on leaves the other first. The three share the
// gatekeeping of a show step (display mode, sub-view crop, dual-lens
// panorama, the zoom-out wait with the refresh code) and the lens passes:
// a two-lens picture shows the inactive lens's objects first, without
// reaction to the mouse and then covered, and the active lens's objects
// editable. Every change is committed with set 20.
class LiveViewAnalytics : public QObject
{
    Q_OBJECT

public:
    enum EEditor { eAreas = 0, eLines = 1, eSize = 2 };

    // The refusal texts of one editor (translated; "%1" of the per-lens
    // text: the lens name).
    struct Texts
    {
        QString fullImage;
        QString subView;
        QString perLens;
    };

    static constexpr int kContext = 6;
    // The wait of a dual-lens panorama that still streams both lenses as
    // sub-windows: the editors are shown again by the next refresh of the
    // context (the camera's report of its new display among them), not by
    // the sub-window count itself.
    static constexpr int kCodeDualPanorama = 187;

    LiveViewAnalytics(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                      LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewAnalytics();

    static Texts texts(EEditor editor);
    // The text shown when the editor is switched on or off.
    static QString modeText(EEditor editor, bool on);

    // setTqAnalyticsContext(bool)
    void setContext(bool on);
    // leaveTqAnalyticsContext(): the leave step of the editor that is on,
    // whichever way the context is left.
    void leave();
    // setVmaAreaMode(bool), setVmaLineMode(bool), setVmaSizeMode(bool)
    void setMode(EEditor editor, bool on);
    // showVmaWindows, showVmaLines, showVmaSize
    void show(EEditor editor);
    // vmaWindow(), vmaSize()
    void redraw(EEditor editor);

    // newVmaWindow(QMouseEvent*), newVmaLine(QMouseEvent*),
    // newVmaSize(QMouseEvent*)
    void newObject(EEditor editor, QMouseEvent* event);
    // customVmaWindow()
    void commitAreas();
    // customVmaLine(bool), customVmaLine(): the control that signalled.
    void commitLine(bool geometryChanged, QObject* sender);
    // customVmaSize(): the control that signalled.
    void commitSize(QObject* sender);

public slots:
    // The analytics context (6) and its editors: detection areas (210),
    // counting lines (211), minimum object size (212).
    void setTqAnalyticsContext(bool analytics);
    void leaveTqAnalyticsContext();
    void setVmaAreaMode(bool on);
    void setVmaLineMode(bool on);
    void setVmaSizeMode(bool on);
    void vmaWindow();
    void vmaSize();
    void showVmaWindows(bool fade);
    void showVmaLines(bool fade);
    void showVmaSize(bool fade);
    // A press on the picture starts a new object; a changed object is
    // committed (the control that signalled).
    void newVmaWindow(QMouseEvent* event);
    void customVmaWindow();
    void newVmaLine(QMouseEvent* event);
    void customVmaLine(bool geometryChanged);
    void customVmaLine();
    void newVmaSize(QMouseEvent* event);
    void customVmaSize();

signals:
    // The frame around the main image's active lens.
    void activeEyeFrameWanted();

private:
    struct Row
    {
        EApplAction action;
        const char* textOn;
        const char* textOff;
        const char* newSlot;
    };
    static const Row& row(EEditor editor);

    bool supported() const;
    // Gatekeeping of a show step; true when the editor may draw.
    bool admit(EEditor editor);
    // The lens passes of a show step.
    void drawLenses(EEditor editor);
    bool drawLens(EEditor editor, int lens, bool active, const QRect& limit);
    // The inactive lens of a two-lens picture, shown but not edited.
    void coverLens(int lens);
    // Where a new object may start: on the active lens, inside the frame.
    bool pressAllowed(QMouseEvent* event, QRect* limit) const;

    LiveViewShared& m_shared;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewPropertyRoad m_road;
    LiveViewEditorFrame m_frame;
    LiveViewAnalyticsAreas m_areas;
    LiveViewAnalyticsLines m_lines;
    LiveViewAnalyticsSize m_size;
};
