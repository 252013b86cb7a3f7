/*
 * Runs the end of a control on one timer. start() arms it for the duration; timedOut() then either
 * ends the control or makes the same timer repeat for fadeStep(), and both roads lead to expire().
 * expire() works once, and m_ending also keeps start() from arming the timer again.
 */
#include "viewwidgets/Fader.h"

#include "viewwidgets/OnScreenDisplay.h"

#include <QTimer>

namespace tq {

namespace {
const int kFadeSteps = 4;
const int kFadeStepMs = 80;
} // namespace

Fader::Fader(QObject* parent, QWidget* widget, int controlFlags)
    : OnScreenControl(parent, widget, controlFlags)
    , m_duration(0)
    , m_fade(false)
    , m_ending(false)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Fader::timedOut);
}

Fader::~Fader() = default;

int Fader::duration() const
{
    return m_duration;
}

bool Fader::fades() const
{
    return m_fade;
}

void Fader::setDuration(int milliseconds, bool fade)
{
    m_duration = qMax(0, milliseconds);
    m_fade = fade;
    if (m_timer->isActive())
        start();
}

void Fader::start()
{
    m_timer->stop();
    if (m_duration > 0 && !m_ending)
        m_timer->start(m_duration);
}

void Fader::expire()
{
    if (m_ending)
        return;
    m_ending = true;
    m_timer->stop();
    emit eraseControl(this);
    if (display())
        display()->erase(this);
    // Deleted later, as this can run inside the control's own timer slot.
    deleteLater();
}

void Fader::timedOut()
{
    if (!m_fade) {
        expire();
        return;
    }
    // Dim in a few steps, then end.
    disconnect(m_timer, &QTimer::timeout, this, &Fader::timedOut);
    connect(m_timer, &QTimer::timeout, this, &Fader::fadeStep);
    m_timer->setSingleShot(false);
    m_timer->start(kFadeStepMs);
}

void Fader::fadeStep()
{
    // Each step takes 255 / 4 = 63: from 255 the alpha goes 192, 129, 66, 3, and the fifth tick
    // ends the control.
    const int next = alpha() - 255 / kFadeSteps;
    if (next <= 0) {
        expire();
        return;
    }
    setAlpha(next);
}

} // namespace tq
