#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tq {

// The pending alarms and door-bell rings of the alarm list (tq::NodeAlarms),
// oldest first, where the user acknowledges them: the chosen one
// ("Acknowledge", or a double click) or all at once. Each row names the
// camera, the kind, when it came first and last, how often, and when it is
// acknowledged by itself. It follows the alarm list's changes.
class NodeAlarmsList : public QWidget
{
    Q_OBJECT
public:
    explicit NodeAlarmsList(QWidget* parent = nullptr);
    ~NodeAlarmsList() override;

    int pendingCount() const;

public slots:
    void refresh();
    // Acknowledges the chosen row's entry.
    void acknowledgeChosen();
    void acknowledgeAll();

private:
    void updateButtons();

    QLabel* m_status;
    QTreeWidget* m_pending;
    QPushButton* m_acknowledge;
    QPushButton* m_acknowledgeAll;
};

} // namespace tq
