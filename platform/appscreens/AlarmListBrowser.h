#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;

namespace tq {
class EventDB;
}

namespace tqgui {

// A window listing the camera alarms and door-bell rings of the event
// store, newest first, below those still waiting for the user's
// acknowledgement (tq::NodeAlarmsList). execute() reads the store and fills
// the list; it answers false (and says so in the window) when there is no
// store.
class AlarmListBrowser : public QWidget
{
    Q_OBJECT
public:
    AlarmListBrowser(tq::EventDB* database, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~AlarmListBrowser() override;

    bool execute();
    int alarmCount() const;

private:
    QPointer<tq::EventDB> m_database;
    QLabel* m_status;
    QListWidget* m_alarms;
};

} // namespace tqgui
