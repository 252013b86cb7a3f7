/*
 * Puts a camera widget into a layout and carries its camera, view mode and frame rate to and from
 * XML attributes. Reading checks each value by itself and connects the camera last, through
 * setService().
 */
#include "layoutengine/VideoElement.h"

#include "LogQt.h"
#include "devicelink/DeviceFacts.h"

#include <QDomElement>

namespace tq {

VideoElement::VideoElement(QWidget* parent, bool noCaption, bool framed, bool preview, int viewMode,
                           const QColor& color)
    : NodeWidget(parent, Qt::WindowFlags(), viewMode, color)
    , LayoutElement(kVideoSource)
    , m_preview(preview)
{
    showCaption = !noCaption;
    showFrame = framed;
}

VideoElement::~VideoElement() = default;

QWidget* VideoElement::widget()
{
    return this;
}

VideoElement* VideoElement::embeddedElement()
{
    return this;
}

bool VideoElement::isPreview() const
{
    return m_preview;
}

void VideoElement::writeAttributes(QDomElement& element) const
{
    // Written even when no camera is set; readAttributes() takes the empty value as an element
    // without camera.
    element.setAttribute(QStringLiteral("node"), getNodeID());
    element.setAttribute(QStringLiteral("viewMode"), viewMode());
    element.setAttribute(QStringLiteral("frameRate"), QString::number(double(frameRate()), 'g', 6));
}

void VideoElement::readAttributes(const QDomElement& element)
{
    const QString node = element.attribute(QStringLiteral("node"));
    bool modeOk = false;
    int mode = element.attribute(QStringLiteral("viewMode"), QStringLiteral("0")).toInt(&modeOk);
    // A mode outside the range falls back to live view instead of costing the element its camera.
    if (!modeOk || mode < eViewLive || mode > eViewExtraImage) {
        TQ_LOG(2) << L"VideoElement::readAttributes - bad view mode, live view used";
        mode = eViewLive;
    }
    bool rateOk = false;
    const float rate = element.attribute(QStringLiteral("frameRate"), QStringLiteral("0")).toFloat(&rateOk);
    // Set before the returns below, so the rate also holds for an element without camera. A rate
    // out of range keeps the present one.
    if (rateOk && rate >= 0 && rate <= kFullFrameRate)
        setFrameRate(rate);
    if (node.isEmpty())
        return;
    if (!DeviceFacts::isValidId(node)) {
        TQ_LOG(2) << L"VideoElement::readAttributes - bad camera id, element left without camera";
        return;
    }
    // The mode goes in together with the camera; without a camera it is not applied.
    setService(node, mode);
}

bool VideoElement::highlighted() const
{
    return layoutFocus();
}

void VideoElement::layoutFocusChanged(bool)
{
    // highlighted() follows the layout focus, so the picture drawn before the change no longer has
    // the right frame.
    invalidatePicture();
}

} // namespace tq
