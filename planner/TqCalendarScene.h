#pragma once

#include "planner/TqCalendarTime.h"

#include <QGraphicsScene>
#include <QList>
#include <QSet>

namespace tq {

class TqCalendarTimeRangeItem;
class TqCalendarView;
class TqCalendarWeeklyGrid;

// The week sheet and the range items of one camera's plan; reports the
// selection and hands Delete and Backspace to the view.
class TqCalendarScene : public QGraphicsScene
{
    Q_OBJECT
public:
    TqCalendarScene(TqCalendarView* view, const QRectF& sceneRect, QObject* parent);
    ~TqCalendarScene() override;

    // Deletes every item and puts a new grid in.
    void reset();
    TqCalendarTimeRangeItem* addRangeItem(const TqCalendarTime& start, const TqCalendarTime& end,
                                          const QColor& colour, const QSet<QString>& icons);
    void changeItem(QGraphicsItem* item, const TqCalendarTime& start, const TqCalendarTime& end,
                    const QColor& colour, const QSet<QString>& icons);
    TqCalendarWeeklyGrid* grid() const;

signals:
    void selectionDidChange(QList<QGraphicsItem*> items);

public slots:
    void selectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TqCalendarView* m_view;
    TqCalendarWeeklyGrid* m_grid;
};

} // namespace tq
