#pragma once

#include "viewwidgets/OnScreenControl.h"

class QTimer;

namespace tq {

// A control that can end by itself: after its duration (started when it is
// pushed onto a display; 0 = it stays) it fades out when asked to, then
// announces its end with eraseControl(itself), leaves the display and is
// deleted. Texts, frames, pictures and gauges are faders.
class Fader : public OnScreenControl
{
    Q_OBJECT
public:
    Fader(QObject* parent, QWidget* widget, int controlFlags);
    ~Fader() override;

    // Duration in milliseconds (0: no end); fade: the last moments dim the
    // control instead of ending it at once.
    int duration() const;
    bool fades() const;
    void setDuration(int milliseconds, bool fade = false);

    // Starts the duration (the display calls it when the control is pushed).
    void start();
    // Ends the control now, as if its time had run out.
    void expire();

signals:
    void eraseControl(tq::Fader* fader);

private slots:
    void timedOut();
    void fadeStep();

private:
    int m_duration;
    bool m_fade;
    bool m_ending;
    QTimer* m_timer;
};

} // namespace tq
