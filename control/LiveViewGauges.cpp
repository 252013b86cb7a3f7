/*
 * Steps or shows four image settings of the main camera and draws the reported value as a gauge
 * over a lens. The action slots end in showSetting or stepSetting, which pass the main node and
 * its active lens to the sessions object and draw nothing themselves. Drawing happens when a value
 * comes back through showPropertyValue: it clears the display, covers the idle lens where both are
 * shown, then looks up label and icon in one table. The state shared by these steps is the main
 * node and the main video element, read afresh on every call.
 */
#include "control/LiveViewGauges.h"

#include "nodewidgets/NodeWidget.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewOnScreen.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QCoreApplication>

namespace {

struct Gauge
{
    quint32 property;
    const char* text;
    const char* icon;
};

// The labels are only marked for translation here and translated in gaugeText, so context
// "OrvaneWindow" must be the same in both places. The backlight row carries the contrast icon
// because the contrast actions step the backlight.
const Gauge kGauges[] = {
    { CameraPropertyIds::kSharpness, QT_TRANSLATE_NOOP("OrvaneWindow", "SHARPNESS"), ":/orvane/ico_gSharpness.png" },
    { CameraPropertyIds::kBrightness, QT_TRANSLATE_NOOP("OrvaneWindow", "BRIGHTNESS"), ":/orvane/ico_gBrightness.png" },
    { CameraPropertyIds::kBacklight, QT_TRANSLATE_NOOP("OrvaneWindow", "BACKLIGHT"), ":/orvane/ico_gContrast.png" },
    { CameraPropertyIds::kSaturation, QT_TRANSLATE_NOOP("OrvaneWindow", "SATURATION"), ":/orvane/ico_gSaturation.png" },
};

// Returns null for a property of another set, even if its number equals one in the table;
// gaugeText and gaugeIcon turn that null into an empty string.
const Gauge* gaugeOf(tq::EPropertySet set, int property)
{
    if (set != tq::ePsImage)
        return nullptr;
    for (const Gauge& gauge : kGauges) {
        if (quint32(property) == gauge.property)
            return &gauge;
    }
    return nullptr;
}

} // namespace

LiveViewGauges::LiveViewGauges(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                               LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_views(views), m_facts(facts), m_sessions(sessions), m_onScreen(onScreen)
{
}

LiveViewGauges::~LiveViewGauges() = default;

// Falls back to lens 0 while there is no main picture, so callers get a usable index either way.
int LiveViewGauges::activeEye()
{
    tq::VideoElement* main = m_views.mainVideoElement();
    const tq::NodeID& id = m_shared.state().mainNode;
    return main ? main->getActiveEye(m_facts.getConfigSession(id), nullptr) : 0;
}

void LiveViewGauges::showSetting(tq::ELongProperty property)
{
    const tq::NodeID id = m_shared.state().mainNode;
    m_sessions.showProperty(id, tq::ePsImage, property, activeEye());
}

// The id is a copy, so it stays the same during the call even if the main node changes meanwhile.
void LiveViewGauges::stepSetting(tq::ELongProperty property, bool up)
{
    const tq::NodeID id = m_shared.state().mainNode;
    m_sessions.incrementProperty(id, tq::ePsImage, property, up, activeEye());
}

QString LiveViewGauges::gaugeText(tq::EPropertySet set, int property)
{
    const Gauge* gauge = gaugeOf(set, property);
    return gauge ? QCoreApplication::translate("OrvaneWindow", gauge->text) : QString();
}

QString LiveViewGauges::gaugeIcon(tq::EPropertySet set, int property)
{
    const Gauge* gauge = gaugeOf(set, property);
    return gauge ? QString::fromLatin1(gauge->icon) : QString();
}

// A report for another node, or one that arrives outside the Default View, is dropped without
// touching the display. The old display is cleared before the cover and the gauge are drawn, as
// both are added to that same display.
void LiveViewGauges::showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int value, int lens)
{
    const LiveViewShared::State& state = m_shared.state();
    tq::VideoElement* main = m_views.mainVideoElement();
    if (state.currentView != LiveViewShared::eDefaultView || id.isEmpty() || id != state.mainNode || !main)
        return;
    m_onScreen.clearOnScreenDisplay(false, true);
    if (main->getCamera() == tq::NodeWidget::eCameraBoth)
        coverInactiveEye();
    tq::OnScreenHelper::showOnScreenGauge(m_onScreen.onScreenDisplay(), value, main->getEyeLimitRect(lens),
                                          gaugeText(set, property), gaugeIcon(set, property));
}

void LiveViewGauges::coverInactiveEye()
{
    tq::VideoElement* main = m_views.mainVideoElement();
    if (!main)
        return;
    // Lenses are numbered 0 and 1: with lens 0 active this gives 1, with lens 1 active 0.
    const int inactive = 1 - activeEye();
    tq::OnScreenHelper::showOnScreenCoverRect(m_shell.windowWidget(), m_onScreen.onScreenDisplay(),
                                              main->getEyeLimitRect(inactive));
}

// ---- Slots of the gauge actions -------------------------------------------------------

void LiveViewGauges::showSaturation() { showSetting(tq::ELongProperty(CameraPropertyIds::kSaturation)); }
void LiveViewGauges::showBrightness() { showSetting(tq::ELongProperty(CameraPropertyIds::kBrightness)); }
void LiveViewGauges::showContrast() { showSetting(tq::ELongProperty(CameraPropertyIds::kContrast)); }
void LiveViewGauges::showSharpness() { showSetting(tq::ELongProperty(CameraPropertyIds::kSharpness)); }
void LiveViewGauges::saturationPlus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kSaturation), true); }
void LiveViewGauges::saturationMinus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kSaturation), false); }
void LiveViewGauges::brightnessPlus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kBrightness), true); }
void LiveViewGauges::brightnessMinus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kBrightness), false); }
void LiveViewGauges::contrastPlus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kBacklight), true); }
void LiveViewGauges::contrastMinus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kBacklight), false); }
void LiveViewGauges::sharpnessPlus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kSharpness), true); }
void LiveViewGauges::sharpnessMinus() { stepSetting(tq::ELongProperty(CameraPropertyIds::kSharpness), false); }
// Takes the property as given; one without a row in kGauges would be reported back with an empty
// label and icon.
void LiveViewGauges::editImageSettings(tq::ELongProperty property, bool up) { stepSetting(property, up); }
