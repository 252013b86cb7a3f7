#pragma once

#include "viewwidgets/Fader.h"

#include <QPixmap>

namespace tq {

// A short-lived gauge of an image setting (brightness, contrast ...): a
// value 0 .. 100 as a bar in a rectangle, with an optional text and icon.
class OnScreenGauge : public Fader
{
    Q_OBJECT
public:
    OnScreenGauge(QObject* parent, QWidget* widget, int value, const QRect& rect, const QString& text,
                  const QString& iconPath);
    ~OnScreenGauge() override;

    EControlType type() const override;

    int value() const;
    QString text() const;
    QString iconPath() const;

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

private:
    int m_value;
    QRect m_rect;
    QString m_text;
    QString m_iconPath;
    QPixmap m_icon;
};

} // namespace tq
