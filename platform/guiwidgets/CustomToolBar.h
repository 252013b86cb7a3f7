#pragma once

#include <QPoint>
#include <QToolBar>

#include <functional>

class QMimeData;

namespace tq {

// A tool bar that takes part in customising the tool bars.
//
// As a drop target it accepts actions of the application's action table
// dragged with the MIME type "application/action-id" (the action number as
// decimal text, written as a QString with QDataStream) and reports them with
// actionDropped(bar, number text, action before which it was dropped, null
// at the end). Only a number that the action table knows and that may sit on
// a tool bar is accepted; any other drop is ignored. It also accepts a whole
// tool-bar set dragged from another CustomToolBar of this program
// ("application/toolbar-id") and reports its id with toolBarDropped.
//
// A draggable bar (the sets offered by the customising dialog) is a drag
// source for its whole set instead and accepts no drops. On the other bars a
// button dragged with the Alt key held is moved: dropped on a tool bar it
// goes there, dropped anywhere else it is taken off (actionRemoved). A
// move check (setMoveCheck) asked at the press can refuse the move: the
// press is then an ordinary press.
class CustomToolBar : public QToolBar
{
    Q_OBJECT
public:
    static const char kActionMimeType[];
    static const char kToolBarMimeType[];

    CustomToolBar(QWidget* parent, bool draggable, const QString& id);
    ~CustomToolBar() override;

    QString id() const;
    bool isDraggable() const;
    // Whether a button may be moved now; without a check it may.
    void setMoveCheck(const std::function<bool()>& mayMove);

    // The drag data of an action number.
    static QMimeData* actionMimeData(int action);
    // The action number that mime data carries; -1 unless it is a number of
    // the action table that may sit on a tool bar.
    static int droppedAction(const QMimeData* mime);

signals:
    void actionDropped(QToolBar* toolBar, QString action, QAction* before);
    void actionRemoved(QToolBar* toolBar, QAction* action);
    void toolBarDropped(QString id);

protected:
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool acceptable(const QDropEvent* event) const;
    QString droppedToolBar(const QDropEvent* event) const;
    void dragButton(QAction* action);

    QString m_id;
    bool m_draggable;
    QPoint m_pressPosition;
    QAction* m_pressedAction;
    std::function<bool()> m_mayMove;
};

} // namespace tq
