#pragma once

#include "viewwidgets/OnScreenPictureControl.h"

namespace tq {

// The loupe of the image-resolution choice: a picture centred on the
// display, with a translucent second picture over it; its plus and minus
// buttons are push controls anchored to it.
class OnScreenLoupe : public OnScreenPictureControl
{
    Q_OBJECT
public:
    OnScreenLoupe(QObject* parent, QWidget* widget, const QString& image, const QString& alphaImage,
                  int controlFlags);
    ~OnScreenLoupe() override;

    EControlType type() const override;
    QString alphaImagePath() const;

    void paint(QPainter& painter, const QRect& area) override;

private:
    QString m_alphaPath;
    QPixmap m_alphaPixmap;
};

} // namespace tq
