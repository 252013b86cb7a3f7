#pragma once

#include "viewwidgets/OnScreenPictureControl.h"

namespace tq {

// A button drawn over the video with a normal and a pressed picture. A left
// press on it sends pressed() and mousePressed(event), the release
// released() and, when it ends over the button, clicked(). press(),
// release() and click() do the same without a mouse.
class OnScreenPushControl : public OnScreenPictureControl
{
    Q_OBJECT
public:
    OnScreenPushControl(QObject* parent, QWidget* widget, const QString& normalImage, const QString& pressedImage,
                        Qt::Alignment alignment, const QPoint& offset, OnScreenControl* anchor, int controlFlags);
    ~OnScreenPushControl() override;

    EControlType type() const override;

    QString pressedImagePath() const;
    bool isDown() const;

    void press();
    void release();
    void click();

    void paint(QPainter& painter, const QRect& area) override;
    bool mousePress(QMouseEvent* event, const QRect& area) override;
    bool mouseMove(QMouseEvent* event, const QRect& area) override;
    bool mouseRelease(QMouseEvent* event, const QRect& area) override;
    bool mouseDoubleClick(QMouseEvent* event, const QRect& area) override;

signals:
    void pressed();
    void released();
    void clicked();
    void mousePressed(QMouseEvent* event);

private:
    QString m_pressedPath;
    QPixmap m_pressedPixmap;
    bool m_down;
};

} // namespace tq
