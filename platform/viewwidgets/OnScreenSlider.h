#pragma once

#include "viewwidgets/OnScreenControl.h"

#include <QList>

namespace tq {

// The player control of a video widget in player mode: a position bar along
// the bottom with the frame time.
class OnScreenSlider : public OnScreenControl
{
    Q_OBJECT
public:
    // What the bar's label shows.
    enum EDisplayMode {
        eDisplayNone = 0,
        eDisplayTime = 1,
        eDisplayDateTime = 2,
        eDisplayEventNumber = 3,
        eDisplayEventRange = 4
    };
    // Parts of the control, as bits (29 = bar, buttons, label and events).
    enum ESliderFeature {
        eSliderBar = 0x01,
        eSliderStepButtons = 0x02,
        eSliderPlayButtons = 0x04,
        eSliderLabel = 0x08,
        eSliderEvents = 0x10
    };
    // How times are shown: 0 local time, 1 camera time, 2 UTC.
    enum ETimeMode { eTimeLocal = 0, eTimeCamera = 1, eTimeUtc = 2 };

    // The label modes the user cycles through by default.
    static const QList<EDisplayMode> sDefaultDisplayModes;

    OnScreenSlider(QObject* parent, QWidget* widget, EDisplayMode mode, const QList<EDisplayMode>& modes,
                   int features, ETimeMode timeMode);
    ~OnScreenSlider() override;

    EControlType type() const override;

    EDisplayMode displayMode() const;
    QList<EDisplayMode> displayModes() const;
    int features() const;
    ETimeMode timeMode() const;

    // The label text and the position 0 .. 1000.
    void setPosition(int position, const QString& label);
    int position() const;
    QString label() const;

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;
    // A left click on a shown bar chooses the position under the mouse.
    bool mousePress(QMouseEvent* event, const QRect& area) override;
    bool mouseRelease(QMouseEvent* event, const QRect& area) override;

signals:
    // The user clicked the bar at this position (0 .. 1000).
    void positionClicked(int position);

private:
    // The bar inside the control's rectangle.
    static QRect barOf(const QRect& rect);

    EDisplayMode m_mode;
    QList<EDisplayMode> m_modes;
    int m_features;
    ETimeMode m_timeMode;
    int m_position;
    QString m_label;
    bool m_pressed = false;
};

} // namespace tq
