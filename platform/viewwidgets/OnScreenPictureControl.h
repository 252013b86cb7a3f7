#pragma once

#include "viewwidgets/Fader.h"

#include <QPixmap>

namespace tq {

// A picture (image file or resource), placed by alignment and offset inside
// its anchor, its rectangle or the whole display. A path that gives no
// image is drawn as a small labelled placeholder.
class OnScreenPictureControl : public Fader
{
    Q_OBJECT
public:
    OnScreenPictureControl(QObject* parent, QWidget* widget, const QString& imagePath, Qt::Alignment alignment,
                           const QPoint& offset, OnScreenControl* anchor, int controlFlags, const QRect& rect);
    ~OnScreenPictureControl() override;

    EControlType type() const override;

    QString imagePath() const;
    void setImagePath(const QString& path);
    QRect rect() const;

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

protected:
    void paintImage(QPainter& painter, const QRect& rect, const QPixmap& pixmap, const QString& path);
    QPixmap pixmap() const;

private:
    QString m_path;
    QPixmap m_pixmap;
    QRect m_rect;
};

} // namespace tq
