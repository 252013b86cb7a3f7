#include "QtSignal.h"

namespace tq {

QtSignal::QtSignal() = default;

QtSignal::QtSignal(QObject* sender, const char* signature)
    : m_sender(sender)
{
    m_signal = QByteArray(signature);
    // Accept both "name(args)" and the coded form that SIGNAL() produces.
    if (!m_signal.isEmpty() && m_signal.at(0) != '2')
        m_signal.prepend('2');
}

QObject* QtSignal::sender() const
{
    return m_sender.data();
}

const char* QtSignal::signal() const
{
    return m_signal.constData();
}

bool QtSignal::isValid() const
{
    return m_sender && m_signal.size() > 1;
}

} // namespace tq
