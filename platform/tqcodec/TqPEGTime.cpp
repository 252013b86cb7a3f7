/*
 * Keeps a millisecond count and its time base, with two counts serving as marks: 0 and the largest
 * qint64. isSet(), isMaximum(), flags() and toDateTime() work from these marks, so no separate
 * state has to be kept in step.
 */
#include "tqcodec/TqPEGTime.h"

#include <limits>

namespace tq {

TqPEGTime::TqPEGTime()
    : m_milliseconds(0)
    , m_timeBase(0)
{
}

TqPEGTime::TqPEGTime(qint64 milliseconds, int timeBase)
    : m_milliseconds(milliseconds)
    , m_timeBase(timeBase)
{
}

// An invalid date-time becomes 0 and so reads as not set.
TqPEGTime::TqPEGTime(const QDateTime& when, int timeBase)
    : m_milliseconds(when.isValid() ? when.toMSecsSinceEpoch() : 0)
    , m_timeBase(timeBase)
{
}

TqPEGTime TqPEGTime::maximum()
{
    return TqPEGTime(std::numeric_limits<qint64>::max(), 0);
}

TqPEGTime TqPEGTime::now()
{
    return TqPEGTime(QDateTime::currentMSecsSinceEpoch(), 0);
}

quint32 TqPEGTime::getSetFlag(int timeBase)
{
    // The mask keeps the shift within 0 to 31, as a wider one would be undefined; time base 33
    // gives 33 & 31 = 1 and shares flag 2 with time base 1.
    return 1u << (timeBase & 31);
}

TqPEGTime TqPEGTime::getMaxTime()
{
    return maximum();
}

qint64 TqPEGTime::getRoundingErrorCorrection()
{
    return 500;
}

qint64 TqPEGTime::raw() const
{
    return m_milliseconds;
}

int TqPEGTime::timeBase() const
{
    return m_timeBase;
}

bool TqPEGTime::isSet() const
{
    // The maximum mark counts as set too, so toDateTime() has to test for it separately.
    return m_milliseconds != 0;
}

bool TqPEGTime::isMaximum() const
{
    return m_milliseconds == std::numeric_limits<qint64>::max();
}

quint32 TqPEGTime::flags() const
{
    return isSet() ? getSetFlag(m_timeBase) : 0;
}

QDateTime TqPEGTime::toDateTime() const
{
    if (!isSet() || isMaximum())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(m_milliseconds, Qt::UTC);
}

bool TqPEGTime::operator==(const TqPEGTime& other) const
{
    return m_milliseconds == other.m_milliseconds && m_timeBase == other.m_timeBase;
}

bool TqPEGTime::operator!=(const TqPEGTime& other) const
{
    return !(*this == other);
}

bool TqPEGTime::operator<(const TqPEGTime& other) const
{
    return m_milliseconds < other.m_milliseconds;
}

} // namespace tq
