/*
 * Lists the alarms that NodeAlarms holds as pending and passes the user's acknowledgements back to
 * it. The rows are a copy: acknowledging does not touch them, and they change only when
 * alarmsChanged() leads to refresh(), which builds them all anew. Each row carries the node and
 * type that name its alarm, and the buttons follow the current row and the number of rows.
 */
#include "appscreens/NodeAlarmsList.h"

#include "cameramanagers/CoreManager.h"
#include "nodewidgets/NodeAlarms.h"
#include "os/Clock.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tq {

namespace {

// The node and the type are kept as data of column 0, since the texts shown are names and
// translations that cannot be turned back into them.
const int kNodeRole = Qt::UserRole;
const int kTypeRole = Qt::UserRole + 1;

QString wallText(qint64 wallMs)
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(wallMs).toLocalTime(), QLocale::ShortFormat);
}

} // namespace

NodeAlarmsList::NodeAlarmsList(QWidget* parent)
    : QWidget(parent)
    , m_status(new QLabel(this))
    , m_pending(new QTreeWidget(this))
    , m_acknowledge(new QPushButton(tr("&Acknowledge"), this))
    , m_acknowledgeAll(new QPushButton(tr("Acknowledge A&ll"), this))
{
    setObjectName(QStringLiteral("nodeAlarmsList"));
    m_status->setObjectName(QStringLiteral("pendingStatusLabel"));
    m_pending->setObjectName(QStringLiteral("pendingAlarms"));
    m_acknowledge->setObjectName(QStringLiteral("acknowledgeButton"));
    m_acknowledgeAll->setObjectName(QStringLiteral("acknowledgeAllButton"));
    m_pending->setRootIsDecorated(false);
    m_pending->setHeaderLabels({ tr("Camera"), tr("Kind"), tr("First"), tr("Last"), tr("Times"),
                                 tr("Acknowledged by itself") });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_acknowledge);
    buttons->addWidget(m_acknowledgeAll);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_status);
    layout->addWidget(m_pending);
    layout->addLayout(buttons);
    connect(m_acknowledge, &QPushButton::clicked, this, &NodeAlarmsList::acknowledgeChosen);
    connect(m_acknowledgeAll, &QPushButton::clicked, this, &NodeAlarmsList::acknowledgeAll);
    // Double-clicking a row or pressing Enter on it, as the platform has it, acknowledges it like
    // the button does.
    connect(m_pending, &QTreeWidget::itemActivated, this, &NodeAlarmsList::acknowledgeChosen);
    connect(m_pending, &QTreeWidget::currentItemChanged, this, &NodeAlarmsList::updateButtons);
    connect(NodeAlarms::getNodeAlarms(), &NodeAlarms::alarmsChanged, this, &NodeAlarmsList::refresh);
    refresh();
}

NodeAlarmsList::~NodeAlarmsList() = default;

int NodeAlarmsList::pendingCount() const
{
    return m_pending->topLevelItemCount();
}

void NodeAlarmsList::refresh()
{
    const QList<NodeAlarms::Pending> pending = NodeAlarms::pendingAlarms();
    // Both clocks are read once, so all rows are converted from the same moment. With a wall time
    // of 1000000, a monotonic time of 5000 and an alarm due at 8000, the time shown is 1000000 +
    // 8000 - 5000 = 1003000, three seconds from now.
    const qint64 nowMonotonic = Clock::instance()->monotonicMs();
    const qint64 nowWall = Clock::instance()->wallMs();
    m_pending->clear();
    for (const NodeAlarms::Pending& entry : pending) {
        auto* item = new QTreeWidgetItem(m_pending);
        item->setData(0, kNodeRole, entry.node);
        item->setData(0, kTypeRole, int(entry.type));
        item->setText(0, CoreManager::nodeName(entry.node));
        item->setText(1, entry.type == eAlarmTypeRing ? tr("Door bell") : tr("Alarm"));
        item->setText(2, wallText(entry.firstShownMs));
        item->setText(3, wallText(entry.lastShownMs));
        item->setText(4, QString::number(entry.count));
        // The due time is on the monotonic clock; shown as the wall time it
        // falls on.
        item->setText(5, entry.dueMs > 0 ? wallText(nowWall + entry.dueMs - nowMonotonic) : tr("No"));
    }
    m_pending->header()->resizeSections(QHeaderView::ResizeToContents);
    m_status->setText(pending.isEmpty() ? tr("No alarm is waiting to be acknowledged.")
                                        : tr("%n alarm(s) waiting to be acknowledged", nullptr, pending.size()));
    // The first row becomes the current one, so the Acknowledge button works without a click. The
    // row chosen before a refresh is not kept.
    if (!pending.isEmpty())
        m_pending->setCurrentItem(m_pending->topLevelItem(0));
    // Needed for the empty list too, where no row is made current and both buttons must go off.
    updateButtons();
}

void NodeAlarmsList::updateButtons()
{
    m_acknowledge->setEnabled(m_pending->currentItem() != nullptr);
    m_acknowledgeAll->setEnabled(m_pending->topLevelItemCount() > 0);
}

void NodeAlarmsList::acknowledgeChosen()
{
    const QTreeWidgetItem* item = m_pending->currentItem();
    if (!item)
        return;
    // Both values are taken out of the row before the call, so they hold even if a refresh deletes
    // the row meanwhile.
    NodeAlarms::acknowledge(item->data(0, kNodeRole).toString(), item->data(0, kTypeRole).toInt());
}

// Goes by what NodeAlarms holds at this moment, not by the rows shown.
void NodeAlarmsList::acknowledgeAll()
{
    NodeAlarms::acknowledgeAll();
}

} // namespace tq
