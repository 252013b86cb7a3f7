#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tq {
class EventDB;
}

namespace tqgui {

// A window showing every alarm event of the event store, newest first.
// Without a store it says so. It follows the store's changes.
class EventDBBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit EventDBBrowser(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~EventDBBrowser() override;

    void openDatabase(tq::EventDB* database);
    tq::EventDB* database() const;
    int eventCount() const;

    // What raised an event, in the user's language (the store keeps the
    // camera's trigger names: "motion", "pir", "input", "manual", "bell");
    // a name the program does not know is shown as the camera sent it.
    static QString triggerText(const QString& trigger);

public slots:
    void refresh();

private:
    QPointer<tq::EventDB> m_database;
    QLabel* m_status;
    QTreeWidget* m_events;
};

} // namespace tqgui
