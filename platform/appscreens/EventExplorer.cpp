/*
 * Fills one table in two ways: events of a set of cameras, or the messages of one mailbox. Both
 * ways set the columns and end in refresh(), which finds the current store, runs query() on it and
 * builds the rows anew. In mailbox mode a visible list then reports its messages as seen, while
 * m_marking keeps that write from causing another reading. The settings kept per camera and the
 * journal of their calls stand apart from the table.
 */
#include "appscreens/EventExplorer.h"

#include "cameramanagers/CoreManager.h"
#include "appscreens/EventDBBrowser.h"
#include "eventstore/AlarmEvent.h"
#include "eventstore/Event.h"
#include "eventstore/EventDB.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tq {

namespace {
// The most calls the journal keeps; the oldest go first.
const int kJournalSize = 256;
}

EventExplorer::EventExplorer(QWidget* parent)
    : QWidget(parent)
    , m_mailboxID(-1)
    , m_marking(false)
    , m_newMessages(0)
    , m_status(new QLabel(this))
    , m_events(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("eventExplorer"));
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_events->setObjectName(QStringLiteral("eventTree"));
    m_events->setRootIsDecorated(false);
    m_events->setHeaderLabels({ tr("Time"), tr("Camera"), tr("Kind"), tr("Trigger") });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_status);
    layout->addWidget(m_events);
}

EventExplorer::~EventExplorer() = default;

void EventExplorer::showEvents(const NodeIDList& cameras)
{
    m_cameras = cameras;
    m_mailboxCamera.clear();
    // A negative mailbox number is what makes mailboxMode() false; 0 is a mailbox like any other.
    m_mailboxID = -1;
    m_events->setColumnCount(4);
    m_events->setHeaderLabels({ tr("Time"), tr("Camera"), tr("Kind"), tr("Trigger") });
    refresh();
}

void EventExplorer::showMailbox(const NodeID& camera, long mailboxID)
{
    m_cameras = NodeIDList{ camera };
    m_mailboxCamera = camera;
    m_mailboxID = mailboxID;
    // setHeaderLabels() adds missing columns but takes none away, so the fourth column of the
    // event list has to be removed here.
    m_events->setColumnCount(3);
    m_events->setHeaderLabels({ tr("Time"), tr("Camera"), tr("Message") });
    refresh();
}

bool EventExplorer::mailboxMode() const
{
    return m_mailboxID >= 0;
}

// For the cameras cam-1 and cam-2 the event list asks for events whose node is either of them. A
// mailbox asks for events that meet three conditions at once: the camera, the mailbox number and
// type 1, the type that the event list calls a door bell.
EventQuery EventExplorer::query() const
{
    if (mailboxMode())
        return (Event::NODEID == m_mailboxCamera) && (AlarmEvent::MAILBOX_ID == qlonglong(m_mailboxID))
            && (Event::TYPE == 1);
    QVector<EventQuery> cameras;
    for (const NodeID& camera : m_cameras)
        cameras.append(Event::NODEID == camera);
    return EventQuery::anyOf(cameras);
}

// Called at each refresh, since the store may have been opened, closed or replaced since the last
// one. An unchanged store returns early, which keeps the connection from being made twice.
void EventExplorer::watchStore()
{
    EventDB* const store = EventDB::instance(EventDB::eQuery, QString());
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &EventDB::dbChangesOnAlarm, this, &EventExplorer::refresh);
}

void EventExplorer::refresh()
{
    // Set while markSeen() writes to the store; reading now would show the new messages as old
    // ones.
    if (m_marking)
        return;
    watchStore();
    m_events->clear();
    m_newMessages = 0;
    if (!m_store) {
        m_status->setText(tr("No event store is open."));
        return;
    }
    const QList<EventDB::Alarm> alarms = m_store->alarms(query());
    for (auto it = alarms.crbegin(); it != alarms.crend(); ++it) {
        auto* item = new QTreeWidgetItem(m_events);
        item->setText(0, QLocale().toString(it->time.toLocalTime(), QLocale::ShortFormat));
        item->setText(1, CoreManager::nodeName(it->nodeID));
        if (mailboxMode()) {
            const bool fresh = !it->messageSeen;
            item->setText(2, fresh ? tr("New message") : tr("Message"));
            if (fresh) {
                ++m_newMessages;
                QFont bold = item->font(0);
                bold.setBold(true);
                for (int column = 0; column < 3; ++column)
                    item->setFont(column, bold);
            }
        } else {
            item->setText(2, it->type == 1 ? tr("Door bell") : tr("Alarm"));
            item->setText(3, tqgui::EventDBBrowser::triggerText(it->trigger));
        }
    }
    m_events->header()->resizeSections(QHeaderView::ResizeToContents);
    // tr() fills in %n and arg() fills in %1: five messages with two unseen give "5 message(s), 2
    // new" in the untranslated text.
    m_status->setText(mailboxMode() ? tr("%n message(s), %1 new", nullptr, alarms.size()).arg(m_newMessages)
                                    : tr("%n event(s)", nullptr, alarms.size()));
    // A hidden list leaves its messages unseen in the store; showEvent() marks them once the user
    // can see them.
    if (isVisible())
        markSeen();
}

void EventExplorer::markSeen()
{
    if (!mailboxMode() || !m_store || m_newMessages == 0)
        return;
    // The store's own change report would read the list again and lose
    // which messages were new.
    m_marking = true;
    // The flag covers only reports that arrive during this call. m_newMessages and the bold rows
    // stay as they are, so showing the widget again before the next refresh repeats the call.
    m_store->setMessagesSeen(m_mailboxCamera, int(m_mailboxID));
    m_marking = false;
}

void EventExplorer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    markSeen();
}

void EventExplorer::setDisplayMode(const NodeID& camera, int mode)
{
    record(QStringLiteral("setDisplayMode(%1,%2)").arg(camera).arg(mode));
    m_displayModes.insert(camera, mode);
}

void EventExplorer::setImageProcSettings(const NodeID& camera, const QVariantMap* settings)
{
    // Only the names of the settings are written, in the map's sorted order: contrast and
    // brightness give "setImageProcSettings(cam-1,{brightness,contrast})".
    record(QStringLiteral("setImageProcSettings(%1,%2)")
               .arg(camera, settings ? QStringLiteral("{%1}").arg(settings->keys().join(QLatin1Char(',')))
                                     : QStringLiteral("null")));
    if (settings) {
        m_imageProcSettings.insert(camera, *settings);
    } else {
        // Null resets the display mode too, so displayMode() answers -1 again.
        m_imageProcSettings.remove(camera);
        m_displayModes.remove(camera);
    }
}

int EventExplorer::displayMode(const NodeID& camera) const
{
    return m_displayModes.value(camera, -1);
}

QVariantMap EventExplorer::imageProcSettings(const NodeID& camera) const
{
    return m_imageProcSettings.value(camera);
}

int EventExplorer::eventCount() const
{
    return m_events->topLevelItemCount();
}

int EventExplorer::newMessageCount() const
{
    return m_newMessages;
}

QStringList EventExplorer::journal() const
{
    return m_journal;
}

void EventExplorer::record(const QString& call)
{
    m_journal.append(call);
    while (m_journal.size() > kJournalSize)
        m_journal.removeFirst();
}

} // namespace tq
