#pragma once

#include "viewwidgets/OnScreenControl.h"

#include <QElapsedTimer>

class QTimer;

namespace tq {

// A progress bar that runs over its duration and then ends by itself (it
// leaves the display and is deleted). A display shows at most one.
class OnScreenProgress : public OnScreenControl
{
    Q_OBJECT
public:
    OnScreenProgress(QObject* parent, QWidget* widget, int milliseconds, Qt::Alignment alignment,
                     const QPoint& offset);
    ~OnScreenProgress() override;

    EControlType type() const override;

    int duration() const;
    // 0 .. 100.
    int percent() const;

    void start();
    // Ends the bar now, as if its time had run out.
    void finish();

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

private slots:
    void step();

private:
    int m_duration;
    bool m_finished;
    QElapsedTimer m_clock;
    QTimer* m_timer;
};

} // namespace tq
