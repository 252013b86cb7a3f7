/*
 * Shows the store's alarms as lines of text, read anew each time the store reports an alarm
 * change. The constructor only builds the window and connects to the store; the first fill is up
 * to the caller of execute(). The store is held weakly, so one that is deleted while the window is
 * open counts as no store at the next reading.
 */
#include "appscreens/AlarmListBrowser.h"

#include "cameramanagers/CoreManager.h"
#include "appscreens/NodeAlarmsList.h"
#include "eventstore/EventDB.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace tqgui {

AlarmListBrowser::AlarmListBrowser(tq::EventDB* database, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window)
    , m_database(database)
    , m_status(new QLabel(this))
    , m_alarms(new QListWidget(this))
{
    setObjectName(QStringLiteral("alarmListBrowser"));
    setWindowTitle(tr("Alarm List"));
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_alarms->setObjectName(QStringLiteral("alarmList"));
    auto* layout = new QVBoxLayout(this);
    // The alarms waiting for the user's acknowledgement come first.
    layout->addWidget(new tq::NodeAlarmsList(this));
    layout->addWidget(m_status);
    layout->addWidget(m_alarms);
    resize(720, 480);
    if (m_database)
        connect(m_database, &tq::EventDB::dbChangesOnAlarm, this, &AlarmListBrowser::execute);
}

AlarmListBrowser::~AlarmListBrowser() = default;

bool AlarmListBrowser::execute()
{
    // Cleared before the store is checked, so that no old rows stay above the message that there
    // is no store.
    m_alarms->clear();
    if (!m_database) {
        m_status->setText(tr("No event store is open: there are no alarms to show."));
        return false;
    }
    const QList<tq::EventDB::Alarm> alarms = m_database->alarms();
    // Walked from the end: the last alarm the store returns gets the first row.
    for (auto it = alarms.crbegin(); it != alarms.crend(); ++it) {
        const QString kind = it->type == 1 ? tr("Door bell") : tr("Alarm");
        m_alarms->addItem(tr("%1 - %2 - %3")
                              .arg(QLocale().toString(it->time, QLocale::ShortFormat),
                                   tq::CoreManager::nodeName(it->nodeID), kind));
    }
    m_status->setText(tr("%n alarm(s)", nullptr, alarms.size()));
    return true;
}

int AlarmListBrowser::alarmCount() const
{
    return m_alarms->count();
}

} // namespace tqgui
