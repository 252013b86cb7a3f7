/*
 * Counts down by a chain of single clock calls: start() books one for a second later, that call
 * runs tick(), and start() books the next while seconds remain. tick() lowers the count and sends
 * zero() when it arrives at 0; fireZero() takes the same road. m_call and m_clock belong together,
 * as the id has a meaning only on the clock that gave it.
 */
#include "viewwidgets/OnScreenCounter.h"

#include "os/Clock.h"

#include <QPainter>
#include <QPointer>

namespace tq {

OnScreenCounter::OnScreenCounter(QObject* parent, QWidget* widget, int seconds, const QString& iconPath)
    : OnScreenControl(parent, widget, eControlOnTop)
    , m_seconds(qMax(0, seconds))
    , m_iconPath(iconPath)
    , m_icon(iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath))
    , m_call(0)
    , m_clock(nullptr)
{
    // In an area 640 wide the box of 96 pixels starts at x = 640 - 96 - 8 = 536.
    setPlacement(Qt::AlignTop | Qt::AlignRight, QPoint(-8, 8), nullptr);
}

OnScreenCounter::~OnScreenCounter()
{
    stop();
}

OnScreenControl::EControlType OnScreenCounter::type() const
{
    return eCounterControl;
}

int OnScreenCounter::seconds() const
{
    return m_seconds;
}

QString OnScreenCounter::iconPath() const
{
    return m_iconPath;
}

bool OnScreenCounter::isRunning() const
{
    return m_call != 0 && m_clock == Clock::instance();
}

void OnScreenCounter::reset(int seconds)
{
    m_seconds = qMax(0, seconds);
    update();
    if (display())
        start();
}

void OnScreenCounter::start()
{
    // Keeps at most one call waiting: if a receiver of zero() calls reset(), that books a call,
    // and the start() after tick() replaces it.
    stop();
    if (m_seconds <= 0)
        return;
    m_clock = Clock::instance();
    m_call = m_clock->callAfter(1000, this, [this] {
        // This call has run, so stop() has nothing to cancel.
        m_call = 0;
        const QPointer<OnScreenCounter> alive(this); // zero() may end the counter
        tick();
        if (alive && m_seconds > 0)
            start();
    });
}

void OnScreenCounter::stop()
{
    // A call waiting on a clock that is no longer the program's is gone
    // with that clock.
    if (m_call != 0 && m_clock == Clock::instance())
        m_clock->cancel(m_call);
    m_call = 0;
}

void OnScreenCounter::fireZero()
{
    // From 1, tick() arrives at 0 and sends zero() whatever the count was, even 0.
    m_seconds = 1;
    tick();
}

void OnScreenCounter::tick()
{
    if (m_seconds > 0)
        --m_seconds;
    update();
    if (m_seconds == 0) {
        stop();
        emit zero(this);
    }
}

QRect OnScreenCounter::geometry(const QRect& area) const
{
    return placed(QSize(96, 32), area);
}

void OnScreenCounter::paint(QPainter& painter, const QRect& area)
{
    const QRect rect = geometry(area);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0, 0, 0, 140)));
    painter.drawRoundedRect(rect, 6, 6);
    int textLeft = rect.left() + 6;
    if (!m_icon.isNull()) {
        const QPixmap icon = m_icon.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(rect.left() + 4, rect.top() + (rect.height() - icon.height()) / 2, icon);
        textLeft += 26;
    }
    painter.setPen(withAlpha(QColor(255, 255, 255)));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // 125 seconds read 2:05; there are no hours, so 3600 read 60:00.
    const QString text = QStringLiteral("%1:%2").arg(m_seconds / 60).arg(m_seconds % 60, 2, 10, QLatin1Char('0'));
    painter.drawText(QRect(textLeft, rect.top(), rect.right() - textLeft, rect.height()), Qt::AlignCenter, text);
    painter.restore();
}

} // namespace tq
