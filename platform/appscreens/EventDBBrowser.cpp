/*
 * Shows the events of one store in a table and reads them all again whenever the store reports an
 * alarm change. openDatabase() moves that connection from the old store to the new one and fills
 * the table; a null store leaves it empty with a message. The store is held weakly and stays its
 * owner's.
 */
#include "appscreens/EventDBBrowser.h"

#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tqgui {

EventDBBrowser::EventDBBrowser(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window)
    , m_status(new QLabel(this))
    , m_events(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("eventDBBrowser"));
    setWindowTitle(tr("Event Store"));
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_events->setObjectName(QStringLiteral("eventTree"));
    m_events->setRootIsDecorated(false);
    m_events->setHeaderLabels({ tr("Time"), tr("Camera"), tr("Kind"), tr("Trigger") });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_events);
    resize(560, 360);
    // No store is set yet, so this puts the message for a missing store in place.
    refresh();
}

EventDBBrowser::~EventDBBrowser() = default;

void EventDBBrowser::openDatabase(tq::EventDB* database)
{
    // Without this a store given up would still cause refreshes, and opening the same store twice
    // would cause two for each change.
    if (m_database)
        disconnect(m_database, nullptr, this, nullptr);
    m_database = database;
    if (m_database)
        connect(m_database, &tq::EventDB::dbChangesOnAlarm, this, &EventDBBrowser::refresh);
    refresh();
}

tq::EventDB* EventDBBrowser::database() const
{
    return m_database;
}

int EventDBBrowser::eventCount() const
{
    return m_events->topLevelItemCount();
}

QString EventDBBrowser::triggerText(const QString& trigger)
{
    // The table is static, so its texts are only marked for translation here; tr() below looks
    // them up at each call, in the language then in use.
    static const struct
    {
        const char* name;
        const char* text;
    } kTriggers[] = {
        { "motion", QT_TR_NOOP("Video motion") },  { "pir", QT_TR_NOOP("Passive infrared") },
        { "input", QT_TR_NOOP("Signal input") },   { "manual", QT_TR_NOOP("Manual alarm") },
        { "bell", QT_TR_NOOP("Door bell") },
    };
    for (const auto& known : kTriggers) {
        if (trigger == QLatin1String(known.name))
            return tr(known.text);
    }
    return trigger;
}

void EventDBBrowser::refresh()
{
    m_events->clear();
    if (!m_database) {
        m_status->setText(tr("No event store is open."));
        return;
    }
    const QList<tq::EventDB::Alarm> alarms = m_database->alarms();
    // Backwards, so that the store's last entry comes first.
    for (auto it = alarms.crbegin(); it != alarms.crend(); ++it) {
        auto* item = new QTreeWidgetItem(m_events);
        item->setText(0, QLocale().toString(it->time, QLocale::ShortFormat));
        // The camera as the user named it; the id only for a camera the
        // device store no longer knows.
        const tq::NodePtr node = tq::NodeDB::getDB()->node(it->nodeID);
        // A camera that is known but has no name is shown by its id as well.
        const QString name = node ? node->name() : QString();
        item->setText(1, name.isEmpty() ? it->nodeID : name);
        // The id stays readable here, which tells cameras with the same name apart.
        item->setToolTip(1, it->nodeID);
        item->setText(2, it->type == 1 ? tr("Door bell") : tr("Alarm"));
        item->setText(3, triggerText(it->trigger));
    }
    // The time and the camera are read whole, in every language's format.
    m_events->resizeColumnToContents(0);
    m_events->resizeColumnToContents(1);
    m_status->setText(tr("%n event(s)", nullptr, alarms.size()));
}

} // namespace tqgui
