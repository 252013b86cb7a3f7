#pragma once

#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/TimeTableRange.h"

#include <QList>
#include <QString>

namespace tq {

// A named weekly time table of a camera: the ranges in which the
// configuration set of the same name applies, and whether the camera uses
// the table at all (active; a new table is active).
class TimeTable
{
public:
    TimeTable();
    explicit TimeTable(const QString& name);

    QString name() const;
    void setName(const QString& name);

    const QList<TimeTableRange>& entries() const;
    QList<TimeTableRange>& entries();
    void addEntry(const TimeTableRange& range);

    void activate();
    void deactivate();
    bool active() const;

    bool operator==(const TimeTable& other) const;
    bool operator!=(const TimeTable& other) const;

private:
    QString m_name;
    QList<TimeTableRange> m_entries;
    bool m_active;
};

} // namespace tq
