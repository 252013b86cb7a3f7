#pragma once

#include <QGraphicsView>

class QTimer;

namespace tq {

// Shows the week sheet filling the widget, zooms with Ctrl and the wheel
// (up to four times), repaints once a minute so that the line of the
// current time moves, and tells the calendar view when the pointer is over
// it.
class TqCalendarGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    TqCalendarGraphicsView(QGraphicsScene* scene, QWidget* parent);
    ~TqCalendarGraphicsView() override;

    void fitScene();
    void zoomBy(qreal factor);
    QTimer* repaintTimer() const;

signals:
    void mouseEntered();
    void mouseLeaved();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QTimer* m_repaintTimer;
};

} // namespace tq
