#pragma once

#include <QObject>
#include <QPointer>

namespace tq {

// Blocks an object's signals for the life of this guard and restores the
// previous state afterwards.
class StBlockSignals
{
public:
    explicit StBlockSignals(QObject* object)
        : m_object(object)
        , m_wasBlocked(object ? object->blockSignals(true) : false)
    {
    }
    ~StBlockSignals()
    {
        if (m_object)
            m_object->blockSignals(m_wasBlocked);
    }

private:
    StBlockSignals(const StBlockSignals&) = delete;
    StBlockSignals& operator=(const StBlockSignals&) = delete;

    QPointer<QObject> m_object;
    bool m_wasBlocked;
};

} // namespace tq
