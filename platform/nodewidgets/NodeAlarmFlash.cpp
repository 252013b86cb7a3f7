/*
 * Blinks an alarm mark on a widget through a chain of one-shot clock calls. refresh starts or ends
 * the chain when the alarms, the camera or an indication change; toggle flips the phase and orders
 * the next call. m_call is nonzero while a call waits and so doubles as the flashing state.
 */
#include "nodewidgets/NodeAlarmFlash.h"

#include "nodewidgets/NodeAlarms.h"
#include "os/Clock.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tq {

const char NodeAlarmFlash::kBellPicture[] = ":/view/icns/ico_eventBell.png";

NodeAlarmFlash::NodeAlarmFlash(QWidget* element, std::function<NodeID()> camera)
    : QObject(element)
    , m_element(element)
    , m_camera(std::move(camera))
    , m_indication{ false, false }
    , m_lit(false)
    , m_call(0)
    , m_callClock(nullptr)
{
    connect(NodeAlarms::getNodeAlarms(), &NodeAlarms::alarmsChanged, this, &NodeAlarmFlash::refresh);
}

NodeAlarmFlash::~NodeAlarmFlash() = default;

void NodeAlarmFlash::setIndication(bool on, int type)
{
    m_indication[type == eAlarmTypeRing ? 1 : 0] = on;
    refresh();
}

bool NodeAlarmFlash::indication(int type) const
{
    return m_indication[type == eAlarmTypeRing ? 1 : 0];
}

int NodeAlarmFlash::flashingType() const
{
    const NodeID camera = m_camera ? m_camera() : NodeID();
    if (camera.isEmpty())
        return -1;
    // The order makes a camera alarm win over a ring. The type is also the index into
    // m_indication, so the two values must stay 0 and 1.
    for (int type : { int(eAlarmTypeAlarm), int(eAlarmTypeRing) }) {
        if (m_indication[type] && NodeAlarms::isAlarming(camera, type))
            return type;
    }
    return -1;
}

bool NodeAlarmFlash::flashing() const
{
    return m_call != 0;
}

bool NodeAlarmFlash::lit() const
{
    return m_lit;
}

void NodeAlarmFlash::refresh()
{
    const bool flash = flashingType() >= 0;
    // A repeated alarm does not restart the phase. A change from alarm to ring needs nothing here
    // either, because paint asks for the type anew.
    if (flash == flashing())
        return;
    if (flash) {
        m_lit = true;
        waitPhase();
    } else {
        // A call number means something only to the clock that gave it; after a change of clock it
        // is just forgotten.
        if (m_callClock == Clock::instance())
            Clock::instance()->cancel(m_call);
        m_call = 0;
        m_lit = false;
    }
    m_element->update();
}

void NodeAlarmFlash::toggle()
{
    // This call has run. Unless waitPhase orders another, the zero ends the flashing.
    m_call = 0;
    if (flashingType() < 0) {
        m_lit = false;
    } else {
        m_lit = !m_lit;
        waitPhase();
    }
    m_element->update();
}

void NodeAlarmFlash::waitPhase()
{
    m_callClock = Clock::instance();
    m_call = Clock::instance()->callAfter(kPhaseMs, this, [this] { toggle(); });
}

void NodeAlarmFlash::paint(QPainter& painter, const QRect& rect) const
{
    if (!m_lit)
        return;
    if (flashingType() == eAlarmTypeRing) {
        const QRect bell = bellRect(rect);
        const QPixmap picture = QPixmap(QString::fromLatin1(kBellPicture))
                                    .scaled(bell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(bell.topLeft(), picture);
        return;
    }
    painter.save();
    painter.setPen(QPen(QColor(230, 30, 30), kWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so moving it inward by half the width keeps the whole
    // frame inside rect.
    painter.drawRect(QRectF(rect).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
    painter.restore();
}

QRect NodeAlarmFlash::bellRect(const QRect& rect)
{
    const int side = qBound(16, qMin(rect.width(), rect.height()) / 4, 64);
    // QRect::right() is one less than left plus width, hence the 1. For 640x480 at the origin the
    // side is 120 cut to 64, and the bell lies at 640 - 6 - 64 = 570, 6.
    return QRect(rect.right() + 1 - kWidth - side, rect.top() + kWidth, side, side);
}

} // namespace tq
