/*
 * Shows a bar that fills with the time passed since start() and removes itself when the duration
 * is over. The clock alone decides the percentage; the timer only triggers repaints and the check
 * for the end, so late ticks do not slow the bar. step() and outside callers both end it through
 * finish(), which acts once.
 */
#include "viewwidgets/OnScreenProgress.h"

#include "viewwidgets/OnScreenDisplay.h"

#include <QPainter>
#include <QTimer>

namespace tq {

namespace {
// Also the grain of the end check: the bar may stay about one step longer than its duration.
const int kStepMs = 100;
const QSize kBarSize(200, 10);
} // namespace

// The duration is raised to at least 1, because percent() divides by it.
OnScreenProgress::OnScreenProgress(QObject* parent, QWidget* widget, int milliseconds, Qt::Alignment alignment,
                                   const QPoint& offset)
    : OnScreenControl(parent, widget, eControlOnTop)
    , m_duration(qMax(1, milliseconds))
    , m_finished(false)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &OnScreenProgress::step);
    setPlacement(alignment, offset, nullptr);
}

OnScreenProgress::~OnScreenProgress() = default;

OnScreenControl::EControlType OnScreenProgress::type() const
{
    return eProgressControl;
}

int OnScreenProgress::duration() const
{
    return m_duration;
}

int OnScreenProgress::percent() const
{
    // Before start() the clock is invalid and has no elapsed time to read.
    if (!m_clock.isValid())
        return 0;
    // With a duration of 5000, 1250 ms give 125000 / 5000 = 25. The cap covers the time between
    // the end and the tick that notices it.
    return int(qMin<qint64>(100, m_clock.elapsed() * 100 / m_duration));
}

void OnScreenProgress::start()
{
    m_clock.start();
    m_timer->start();
}

void OnScreenProgress::finish()
{
    if (m_finished)
        return;
    // Set before the calls below, so a call that comes back here while the bar is being erased
    // returns at once.
    m_finished = true;
    m_timer->stop();
    if (display())
        display()->erase(this);
    // Deletion is deferred because step() gets here from a signal of the timer this object owns.
    deleteLater();
}

void OnScreenProgress::step()
{
    update();
    if (m_clock.elapsed() >= m_duration)
        finish();
}

QRect OnScreenProgress::geometry(const QRect& area) const
{
    return placed(kBarSize, area);
}

void OnScreenProgress::paint(QPainter& painter, const QRect& area)
{
    const QRect rect = geometry(area);
    painter.save();
    painter.setPen(withAlpha(QColor(255, 255, 255, 220)));
    painter.setBrush(withAlpha(QColor(0, 0, 0, 120)));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    // The fill keeps 2 pixels clear on each side: a bar 200 wide has 196 to fill, so 25 percent
    // gives 49.
    const int filled = (rect.width() - 4) * percent() / 100;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(255, 255, 255, 220)));
    painter.drawRect(QRect(rect.left() + 2, rect.top() + 2, filled, rect.height() - 4));
    painter.restore();
}

} // namespace tq
