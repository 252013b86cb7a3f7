#include "control/LiveViewGauges.h"

#include "appblocks/NodeWidget.h"
#include "appblocks/VideoElement.h"
#include "control/LiveViewContext.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QCoreApplication>

namespace {

struct Gauge
{
    quint32 property;
    const char* text;
    const char* icon;
};

const Gauge kGauges[] = {
    { LiveViewGauges::kSharpness, QT_TRANSLATE_NOOP("OrvaneWindow", "SHARPNESS"), ":/orvane/ico_gSharpness.png" },
    { LiveViewGauges::kBrightness, QT_TRANSLATE_NOOP("OrvaneWindow", "BRIGHTNESS"), ":/orvane/ico_gBrightness.png" },
    { LiveViewGauges::kBacklight, QT_TRANSLATE_NOOP("OrvaneWindow", "BACKLIGHT"), ":/orvane/ico_gContrast.png" },
    { LiveViewGauges::kSaturation, QT_TRANSLATE_NOOP("OrvaneWindow", "SATURATION"), ":/orvane/ico_gSaturation.png" },
};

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

LiveViewGauges::LiveViewGauges(LiveViewContext& context)
    : m_context(context)
{
}

LiveViewGauges::~LiveViewGauges() = default;

int LiveViewGauges::activeEye()
{
    tq::VideoElement* main = m_context.mainVideoElement();
    const tq::NodeID& id = m_context.state().mainNode;
    return main ? main->getActiveEye(m_context.getConfigSession(id), nullptr) : 0;
}

void LiveViewGauges::showSetting(tq::ELongProperty property)
{
    const tq::NodeID id = m_context.state().mainNode;
    m_context.showProperty(id, tq::ePsImage, property, activeEye());
}

void LiveViewGauges::stepSetting(tq::ELongProperty property, bool up)
{
    const tq::NodeID id = m_context.state().mainNode;
    m_context.incrementProperty(id, tq::ePsImage, property, up, activeEye());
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

void LiveViewGauges::showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int value, int lens)
{
    const LiveViewContext::State& state = m_context.state();
    tq::VideoElement* main = m_context.mainVideoElement();
    if (state.currentView != LiveViewContext::eDefaultView || id.isEmpty() || id != state.mainNode || !main)
        return;
    m_context.clearOnScreenDisplay(false, true);
    if (main->getCamera() == tq::NodeWidget::eCameraBoth)
        coverInactiveEye();
    tq::OnScreenHelper::showOnScreenGauge(m_context.onScreenDisplay(), value, main->getEyeLimitRect(lens),
                                          gaugeText(set, property), gaugeIcon(set, property));
}

void LiveViewGauges::coverInactiveEye()
{
    tq::VideoElement* main = m_context.mainVideoElement();
    if (!main)
        return;
    const int inactive = 1 - activeEye();
    tq::OnScreenHelper::showOnScreenCoverRect(m_context.windowWidget(), m_context.onScreenDisplay(),
                                              main->getEyeLimitRect(inactive));
}
