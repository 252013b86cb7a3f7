#pragma once

#include "layoutengine/LayoutElement.h"
#include "nodewidgets/NodeWidget.h"

namespace tq {

// A video widget that a layout engine places (type code "VSrc"). Drawn with
// a highlighted frame while it has the layout focus.
class VideoElement : public NodeWidget, public LayoutElement
{
    Q_OBJECT
public:
    // noCaption: no camera name over the picture; framed: a thin frame
    // around it; preview: a preview element (a page's camera preview).
    VideoElement(QWidget* parent = nullptr, bool noCaption = false, bool framed = false, bool preview = false,
                 int viewMode = eViewLive, const QColor& color = QColor(Qt::black));
    ~VideoElement() override;

    QWidget* widget() override;
    // The element that shows the picture (the element itself).
    VideoElement* embeddedElement();
    bool isPreview() const;

    // Camera, view mode and frame rate.
    void writeAttributes(QDomElement& element) const override;
    void readAttributes(const QDomElement& element) override;

protected:
    bool highlighted() const override;
    void layoutFocusChanged(bool focused) override;

private:
    bool m_preview;
};

} // namespace tq
