#pragma once

#include "viewwidgets/OnScreenControl.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMouseEvent;
class QPainter;
class QWidget;

namespace tq {

class OnScreenProgress;
class OnScreenRectControl;

// The controls drawn over one video widget, in the order they were pushed.
//
// The display is a plain object (a window holds one by value); the video
// widget it is given to draws it over its picture and passes it the mouse.
// It keeps two widget pointers: the widget it draws on, and a second one
// that takes its place while it is set.
//
// Taking controls off (erase, clear) never deletes them: they belong to
// their owner object. A press that no control takes is reported with
// mousePressed(event); a control pushed with that press event starts an
// interactive drawing there.
class OnScreenDisplay : public QObject
{
    Q_OBJECT
public:
    explicit OnScreenDisplay(QObject* parent = nullptr);
    ~OnScreenDisplay() override;

    // The widget drawn on: the second widget when it is set, else the first.
    QWidget* widget() const;
    void setWidget(QWidget* widget);
    void setSecondWidget(QWidget* widget);

    // Shows a control (on top of the others); with a press event an
    // interactive drawing starts at the press. A control shown on another
    // display moves here. Faders, counters and the progress bar start their
    // time now.
    void push_back(OnScreenControl* control, QMouseEvent* event = nullptr);
    // Takes a control off; false when it was not shown here.
    bool erase(OnScreenControl* control);
    // Takes off every control of the owner (every control when null).
    void clear(QObject* owner = nullptr);

    bool contains(const OnScreenControl* control) const;
    // Whether a control of the type (OnScreenControl::EControlType) is shown.
    bool contains(int type) const;
    QList<OnScreenControl*> controls() const;
    QList<OnScreenControl*> controls(QObject* owner) const;
    // The owner's area controls (rectangles and polygons), in the order
    // they were shown.
    QList<OnScreenControl*> rect_controls(QObject* owner) const;
    // The owner's first rectangle control; null when it has none.
    OnScreenRectControl* rect_control(QObject* owner) const;
    // The owner's line controls (plain and counting lines), in order.
    QList<OnScreenControl*> line_controls(QObject* owner) const;
    // The owner's area controls go to the alpha after the time.
    void fadeRects(QObject* owner, int milliseconds, int alpha);

    // The progress bar shown; null when none is.
    OnScreenProgress* progress() const;
    // The texts of the text controls shown, in order.
    QStringList texts() const;

    // ---- Used by the video widget
    void paint(QPainter& painter, const QRect& area);
    bool mousePress(QMouseEvent* event, const QRect& area);
    bool mouseMove(QMouseEvent* event, const QRect& area);
    bool mouseRelease(QMouseEvent* event, const QRect& area);
    bool mouseDoubleClick(QMouseEvent* event, const QRect& area);
    // The tool tip of the topmost control at the point; empty for none.
    QString toolTipAt(const QPoint& point, const QRect& area) const;
    // Asks the widget to draw again.
    void update();

signals:
    void mousePressed(QMouseEvent* event);

private:
    friend class OnScreenControl;
    void forget(OnScreenControl* control);
    QList<OnScreenControl*> alive() const;

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_secondWidget;
    QList<QPointer<OnScreenControl>> m_controls;
    QPointer<OnScreenControl> m_grabber;
};

} // namespace tq
