#pragma once

#include <QGraphicsTextItem>

namespace tq {

// The small text beside the pointer that names the weekday and time under
// it; it keeps its size at every zoom.
class TqCalendarTimeIndicator : public QGraphicsTextItem
{
    Q_OBJECT
public:
    TqCalendarTimeIndicator();
    ~TqCalendarTimeIndicator() override;
};

} // namespace tq
