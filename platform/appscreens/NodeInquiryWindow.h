#pragma once

#include "TqTypes.h"
#include "deviceproperties/SBellAddressee.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <boost/shared_ptr.hpp>

namespace tq {

class EventExplorer;
class NodeView;

// A top-level window on the event store: the event explorer of some
// cameras (view mode 0) or the mailbox of a door station's addressee (view
// mode 1, the first camera and the first mailbox given). Its list is a
// tq::EventExplorer. The window that opened it (the live view) is held
// weakly: it may close first.
class NodeInquiryWindow : public QWidget
{
    Q_OBJECT
public:
    enum EViewMode { eViewExplorer = 0, eViewMailbox = 1 };

    // The node view and the playlist editor are kept for the window's
    // owner (tq::PlayerAggregate::getPlaylistEditor); the addressees name
    // the mailbox. A mailbox window without a camera or a mailbox shows
    // an empty list.
    NodeInquiryWindow(const boost::shared_ptr<NodeView>& nodeView, const NodeIDList& cameras,
                      const QList<long>& mailboxes, QObject* playlistEditor, QWidget* liveView, int viewMode,
                      const QMap<long, SBellAddressee>& addressees, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = {});
    ~NodeInquiryWindow() override;

    EventExplorer* eventExplorer() const;
    int viewMode() const;
    NodeIDList cameras() const;
    // The mailbox shown; -1 in explorer mode.
    long mailboxID() const;
    QWidget* liveView() const;
    QObject* playlistEditor() const;
    boost::shared_ptr<NodeView> nodeView() const;

private:
    QString mailboxTitle(const QMap<long, SBellAddressee>& addressees) const;

    boost::shared_ptr<NodeView> m_nodeView;
    NodeIDList m_cameras;
    long m_mailboxID;
    QPointer<QObject> m_playlistEditor;
    QPointer<QWidget> m_liveView;
    int m_viewMode;
    EventExplorer* m_explorer;
};

} // namespace tq
