#pragma once

#include "TqTypes.h"
#include "eventstore/EventQuery.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tq {

class EventDB;

// The list of a window of the event store (tq::NodeInquiryWindow): the
// events of some cameras, newest first, or one addressee's messages in a
// door station's mailbox. It follows the store's changes. In mailbox mode
// the messages are marked seen in the store when the list shows them
// (while the explorer is visible); the list keeps showing which ones were
// new until the next change.
//
// The display mode and image processing a camera's pictures get in the
// explorer are kept per camera; every such call is written into a
// journal ("setDisplayMode(cam-1,3)", "setImageProcSettings(cam-1,null)")
// that tests read.
class EventExplorer : public QWidget
{
    Q_OBJECT
public:
    explicit EventExplorer(QWidget* parent = nullptr);
    ~EventExplorer() override;

    // The events of these cameras (explorer mode).
    void showEvents(const NodeIDList& cameras);
    // The messages of the door station's mailbox (mailbox mode).
    void showMailbox(const NodeID& camera, long mailboxID);
    bool mailboxMode() const;

    // The display mode of the camera's pictures (a number of
    // tq::NodeHelper::mapDisplayMode).
    void setDisplayMode(const NodeID& camera, int mode);
    // The camera's image processing; null: the camera's own again.
    void setImageProcSettings(const NodeID& camera, const QVariantMap* settings);
    // -1 while none was set.
    int displayMode(const NodeID& camera) const;
    QVariantMap imageProcSettings(const NodeID& camera) const;

    // Rows shown, and those shown as new messages.
    int eventCount() const;
    int newMessageCount() const;

    QStringList journal() const;

public slots:
    // Reads the store again.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    EventQuery query() const;
    void watchStore();
    void markSeen();
    void record(const QString& call);

    NodeIDList m_cameras;
    NodeID m_mailboxCamera;
    long m_mailboxID;
    QPointer<EventDB> m_store;
    bool m_marking;
    int m_newMessages;
    QMap<NodeID, int> m_displayModes;
    QMap<NodeID, QVariantMap> m_imageProcSettings;
    QStringList m_journal;
    QLabel* m_status;
    QTreeWidget* m_events;
};

} // namespace tq
