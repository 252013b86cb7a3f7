#pragma once

#include "TqTypes.h"

#include <QToolButton>

class QMimeData;

// A button of the tool-bar customising dialog showing one action of the
// action table. A draggable button starts a drag of the action ("application/
// action-id", the action number as decimal text written with QDataStream)
// when it is moved with the left button held; a button that is not
// draggable passes the mouse on to its tool bar (the default sets, which
// are dragged as a whole). It is never drawn pressed or hovered.
class TqDraggableToolButton : public QToolButton
{
    Q_OBJECT
public:
    // iconVariant: 0 normal, 1 highlighted, 2 for dark backgrounds.
    TqDraggableToolButton(QWidget* parent, EApplAction action, int iconVariant, bool draggable);
    ~TqDraggableToolButton() override;

    EApplAction action() const;
    bool isDraggable() const;
    // The drag data of the button's action (the caller owns it).
    QMimeData* createMimeData() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    int m_pressX;
    int m_pressY;
    EApplAction m_action;
    bool m_draggable;
};
