#pragma once

#include <QWidget>

class QVBoxLayout;

// The container of the door-bell widget's bells: one below the other, as
// tall as they are, in the rules area's scroll area.
class TqBellsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TqBellsWidget(QWidget* parent = nullptr);
    ~TqBellsWidget() override;

    QVBoxLayout* bellsLayout() const;

private:
    QVBoxLayout* m_layout;
};
