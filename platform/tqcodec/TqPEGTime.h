#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QtGlobal>

namespace tq {

// The time stamp of a live or recorded frame: milliseconds since
// 1970-01-01 UTC and the time base the camera counted it in (0 = UTC). A
// default time is "not set" (0); the largest value marks "no time".
class TqPEGTime
{
public:
    TqPEGTime();
    explicit TqPEGTime(qint64 milliseconds, int timeBase = 0);
    TqPEGTime(const QDateTime& when, int timeBase);

    static TqPEGTime maximum();
    static TqPEGTime now();

    // The flag that a time counted in the given time base carries once set.
    static quint32 getSetFlag(int timeBase);
    // The same as maximum(): the mark for "no time".
    static TqPEGTime getMaxTime();
    // Milliseconds added to a time read from a date-time field, which holds
    // no milliseconds: half a second, so that the search for the nearest
    // image starts in the middle of the chosen second, not at its start.
    static qint64 getRoundingErrorCorrection();

    qint64 raw() const;
    int timeBase() const;
    bool isSet() const;
    // getSetFlag(timeBase()) once set, 0 otherwise.
    quint32 flags() const;
    bool isMaximum() const;
    // Invalid for an unset or maximum time.
    QDateTime toDateTime() const;

    bool operator==(const TqPEGTime& other) const;
    bool operator!=(const TqPEGTime& other) const;
    bool operator<(const TqPEGTime& other) const;

private:
    qint64 m_milliseconds;
    int m_timeBase;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::TqPEGTime)
