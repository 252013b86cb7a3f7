#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTime>
#include <Qt>

namespace tq {

// One entry of a camera time table: the weekdays and the time of day during
// which it holds. Weekdays are counted as the cameras count them, Sunday 0,
// Monday 1 .. Saturday 6. Qt's Sunday (7) is taken as 0, so a list of
// Qt::Monday .. Qt::Sunday means the whole week; numbers outside 0..7 and
// repeated days are dropped (with a log line); the order given is kept.
class TimeTableRange
{
public:
    static constexpr Qt::DayOfWeek kSunday = Qt::DayOfWeek(0);

    TimeTableRange();
    TimeTableRange(const QString& name, bool flag, const QList<Qt::DayOfWeek>& days,
                   const QPair<QTime, QTime>& times);

    QString name() const;
    bool flag() const;
    QList<Qt::DayOfWeek> days() const;
    QPair<QTime, QTime> times() const;
    QTime startTime() const;
    QTime endTime() const;

    bool operator==(const TimeTableRange& other) const;
    bool operator!=(const TimeTableRange& other) const;

private:
    QString m_name;
    bool m_flag;
    QList<Qt::DayOfWeek> m_days;
    QPair<QTime, QTime> m_times;
};

} // namespace tq
