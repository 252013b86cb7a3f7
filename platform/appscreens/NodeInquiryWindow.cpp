/*
 * Shows the event store in a window of its own, either as the events of several cameras or as one
 * mailbox. The constructor does all the work: it settles the mode, narrows the input to what that
 * mode shows, sets the title and fills the explorer once. Afterwards the accessors only hand back
 * what was kept.
 */
#include "appscreens/NodeInquiryWindow.h"

#include "cameramanagers/CoreManager.h"
#include "appscreens/EventExplorer.h"
#include "LogQt.h"

#include <QVBoxLayout>

namespace tq {

// Any view mode other than eViewMailbox falls back to the explorer, so 5 is kept as 0. Qt::Window
// is added to the flags so that the widget stays a separate window even with a parent.
NodeInquiryWindow::NodeInquiryWindow(const boost::shared_ptr<NodeView>& nodeView, const NodeIDList& cameras,
                                     const QList<long>& mailboxes, QObject* playlistEditor, QWidget* liveView,
                                     int viewMode, const QMap<long, SBellAddressee>& addressees, QWidget* parent,
                                     Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window)
    , m_nodeView(nodeView)
    , m_cameras(cameras)
    , m_mailboxID(-1)
    , m_playlistEditor(playlistEditor)
    , m_liveView(liveView)
    , m_viewMode(viewMode == eViewMailbox ? eViewMailbox : eViewExplorer)
    , m_explorer(new EventExplorer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_explorer);
    resize(640, 400);
    if (m_viewMode == eViewMailbox) {
        setObjectName(QStringLiteral("mailboxWindow"));
        if (m_cameras.isEmpty() || mailboxes.isEmpty())
            TQ_LOG(2) << L"tq::NodeInquiryWindow - a mailbox window without camera or mailbox";
        // Must be set before mailboxTitle, which reads it; an empty list gives 0, not -1.
        m_mailboxID = mailboxes.value(0, 0);
        // cameras() then reports just the camera shown; an empty list stays empty.
        m_cameras = m_cameras.mid(0, 1);
        setWindowTitle(mailboxTitle(addressees));
        m_explorer->showMailbox(m_cameras.value(0), m_mailboxID);
    } else {
        setObjectName(QStringLiteral("explorerWindow"));
        setWindowTitle(tr("Event Explorer"));
        m_explorer->showEvents(m_cameras);
    }
}

NodeInquiryWindow::~NodeInquiryWindow() = default;

QString NodeInquiryWindow::mailboxTitle(const QMap<long, SBellAddressee>& addressees) const
{
    // An addressee that is missing or has an empty name is shown by number: mailbox 3 becomes
    // "Contact No. 3".
    const QString addressee = addressees.contains(m_mailboxID) && !addressees.value(m_mailboxID).name.isEmpty()
        ? addressees.value(m_mailboxID).name
        : tr("Contact No. %1").arg(m_mailboxID);
    // Both texts go into one arg call, so a "%2" within an addressee's name is not taken for a
    // placeholder.
    return tr("Mailbox of %1 - %2").arg(addressee, CoreManager::nodeName(m_cameras.value(0)));
}

EventExplorer* NodeInquiryWindow::eventExplorer() const
{
    return m_explorer;
}

int NodeInquiryWindow::viewMode() const
{
    return m_viewMode;
}

NodeIDList NodeInquiryWindow::cameras() const
{
    return m_cameras;
}

long NodeInquiryWindow::mailboxID() const
{
    return m_mailboxID;
}

// Null once the live view is destroyed.
QWidget* NodeInquiryWindow::liveView() const
{
    return m_liveView;
}

QObject* NodeInquiryWindow::playlistEditor() const
{
    return m_playlistEditor;
}

boost::shared_ptr<NodeView> NodeInquiryWindow::nodeView() const
{
    return m_nodeView;
}

} // namespace tq
