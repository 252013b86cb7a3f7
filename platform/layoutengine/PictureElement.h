#pragma once

#include "layoutengine/LayoutElement.h"

#include <QLabel>
#include <QPointer>

class QMovie;

namespace tq {

// A picture that a layout engine places (type code "Pict"): a still picture
// or an animation; a double click sends doubleClicked().
class PictureElement : public QLabel, public LayoutElement
{
    Q_OBJECT
public:
    explicit PictureElement(QWidget* parent = nullptr);
    ~PictureElement() override;

    QWidget* widget() override;

    using QLabel::setPixmap;
    // The picture of a file or resource (empty: none); the path is kept.
    void setPixmap(const QString& path);
    QString pixmapPath() const;
    // An animation of a file or resource, playing at once (empty: none).
    void setAnimation(const QString& path);
    QMovie* animation() const;

    // Picture path, alignment, status tip and tool tip.
    void writeAttributes(QDomElement& element) const override;
    void readAttributes(const QDomElement& element) override;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void layoutFocusChanged(bool focused) override;

private:
    QString m_path;
    QPointer<QMovie> m_movie;
};

} // namespace tq
