#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"

#include <QObject>
#include <QString>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewOnScreen;

// The image settings of the main camera stepped up and down and shown as
// an on-screen gauge over the active lens: sharpness, brightness, contrast
// (stepped as the backlight) and saturation. The session window steps or
// reads the value and reports it back through the window's
// showPropertyValue, which draws the gauge; the window commits nothing of
// its own. On a dual-lens camera the inactive lens is covered meanwhile.
class LiveViewGauges : public QObject
{
    Q_OBJECT

public:
    LiveViewGauges(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                   LiveViewSessions& sessions, LiveViewOnScreen& onScreen);
    ~LiveViewGauges();

    // showSaturation() and the other show slots.
    void showSetting(tq::ELongProperty property);
    // saturationPlus() ... and editImageSettings(property, up).
    void stepSetting(tq::ELongProperty property, bool up);

    // The label and icon of a gauge; empty for a property without one.
    static QString gaugeText(tq::EPropertySet set, int property);
    static QString gaugeIcon(tq::EPropertySet set, int property);
    // showPropertyValue(id, set, property, -, value, lens)
    void showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int value, int lens);
    // Covers the image area of the main camera's inactive lens.
    void coverInactiveEye();

public slots:
    // The image settings of the main camera shown, and stepped up and down
    // (contrast is stepped as the backlight).
    void showSaturation();
    void showBrightness();
    void showContrast();
    void showSharpness();
    void saturationPlus();
    void saturationMinus();
    void brightnessPlus();
    void brightnessMinus();
    void contrastPlus();
    void contrastMinus();
    void sharpnessPlus();
    void sharpnessMinus();
    void editImageSettings(tq::ELongProperty property, bool up);

private:
    int activeEye();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewOnScreen& m_onScreen;
};
