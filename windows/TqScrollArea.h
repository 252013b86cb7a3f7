#pragma once

#include <QScrollArea>

// The scroll area that holds the layout editor of a layout window. It tells
// of every resize before handling it, so that the window can fit the layout
// to the new size, and lets key presses through to the window while it
// shows no scroll bars at all.
class TqScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit TqScrollArea(QWidget* parent = nullptr);
    ~TqScrollArea() override;

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
