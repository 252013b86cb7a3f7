#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// The head of a bell in the door-bell widget: the bell's title (shown in
// rules mode only) and the switch that turns calling on for the bell.
class TqBellActiveWidget : public QWidget
{
    Q_OBJECT
public:
    // bell 0 is the camera's own bell.
    TqBellActiveWidget(int bell, bool active, bool showTitle, QWidget* parent = nullptr);
    ~TqBellActiveWidget() override;

    bool isActive() const;

signals:
    void rulesChanged();

private:
    int m_bell;
    QLabel* m_title;
    QCheckBox* m_active;
};
