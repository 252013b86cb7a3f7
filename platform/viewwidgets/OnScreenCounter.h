#pragma once

#include "viewwidgets/OnScreenControl.h"

#include <QPixmap>

namespace tq {

class Clock;

// A countdown in seconds with an icon, at the top right of the display.
// It counts down once a second on the clock seam (tq::Clock, so a test's
// FakeClock moves it) while it is on a display and sends
// zero(itself) when it reaches 0 (it then stays, showing 0:00, until its
// holder takes it off). fireZero() ends the countdown at once.
class OnScreenCounter : public OnScreenControl
{
    Q_OBJECT
public:
    OnScreenCounter(QObject* parent, QWidget* widget, int seconds, const QString& iconPath);
    ~OnScreenCounter() override;

    EControlType type() const override;

    int seconds() const;
    QString iconPath() const;
    bool isRunning() const;

    // Starts again from this many seconds.
    void reset(int seconds);
    // Starts the countdown (the display calls it when the control is pushed).
    void start();
    // Counts down to 0 now and sends zero().
    void fireZero();

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

signals:
    void zero(tq::OnScreenCounter* counter);

private:
    void tick();
    void stop();

    int m_seconds;
    QString m_iconPath;
    QPixmap m_icon;
    // The waiting tick: its id on the clock it waits on (0: none).
    int m_call;
    Clock* m_clock;
};

} // namespace tq
