/*
 * Opens the port on which cameras call in, and feeds the live view's badges, footer times,
 * explorer and mailbox windows and alarm planner from the event store and the camera sessions.
 * Much of it turns on the shared state: stream times, event times and event ranges pass one filter
 * that lets through the main camera in the Default View, and the result goes to the footer, the
 * player aggregate or the values kept here. The store drives the badges and the Alarm List once
 * connectEventDb has found it. The windows and the planner are made on demand, reused while open
 * and forgotten when they report their end. The planner's requests are passed on as signals of
 * this class.
 */
#include "windows/LiveViewEvents.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "clipplayer/PlayerAggregate.h"
#include "appsettings/SPreviewSettings.h"
#include "doorstationdialogs/SelectAddresseeDialog.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "appscreens/EventExplorer.h"
#include "appscreens/NodeInquiryWindow.h"
#include "basis/DateTimeFormat.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "core/TqConnectionsPage.h"
#include "eventstore/AlarmEvent.h"
#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/PropertyValues.h"
#include "eventstore/Event.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventQuery.h"
#include "eventstore/TriggerEvent.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "os/Clock.h"
#include "planner/TqAlarmPlanner.h"
#include "planner/TqCalendarDialog.h"
#include "tqcodec/TqPEGTimeConversion.h"
#include "windows/TqFrameTimeEdit.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// The size of the badges that count the unseen messages on the mailbox
// actions of the two tool bars.
const QSize kBadgeSize(20, 20);

const char kListenerWarningTimer[] = "tcpServerErrorTimer";
const char kCautionPicture[] = ":/orvane/caution_16.png";

// The centre and both ends of the footer take their text from here, so the three times read in the
// same short form.
QString shownTime(const tq::TqPEGTime& time)
{
    return tq::formatDateTime(tq::dateTime(time), QLocale::ShortFormat, QLocale::ShortFormat);
}

} // namespace

// The six collaborators are kept by reference and must outlive this object. The shell is asked for
// its window here already, so that window has to exist before this constructor runs.
LiveViewEvents::LiveViewEvents(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                               LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_views(views), m_facts(facts), m_sessions(sessions), m_actions(actions)
{
    QWidget* window = m_shell.windowWidget();
    m_listenerWarning.setParent(window);
    m_listenerWarning.setObjectName(QLatin1String(kListenerWarningTimer));
    m_listenerWarning.setSingleShot(true);
    m_listenerWarning.setInterval(kListenerWarningMs);
    QObject::connect(&m_listenerWarning, &QTimer::timeout, this, &LiveViewEvents::tcpServerError);
}

// The warning timer is a member whose QObject parent is the window, and it leaves that parent only
// when it is destroyed. This object must therefore go before the window deletes its children, or
// the window would delete a member.
LiveViewEvents::~LiveViewEvents() = default;

// ---- The notification listener -------------------------------------------------------

int LiveViewEvents::notificationPort()
{
    // The two groups nest, so the key is looked up inside the notifications group of the
    // preferences. The default applies when no port is stored; a stored text that is not a number
    // comes out of toInt as 0.
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupNotifications);
    return settings.value(tq::kNotificationPort, kDefaultNotificationPort).toInt();
}

void LiveViewEvents::openListener()
{
    openListenerOn(notificationPort());
}

void LiveViewEvents::restoreNotifications()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupNotifications);
    // Without a stored choice the answer is false, so no port is opened until the user has asked
    // for it.
    if (settings.value(tq::kListenForNotifications, false).toBool())
        openListenerOn(settings.value(tq::kNotificationPort, kDefaultNotificationPort).toInt());
}

void LiveViewEvents::openListenerOn(int port)
{
    if (m_shell.openHTTPServer(port))
        return;
    // The cause is copied now because the warning is shown only when the timer fires,
    // kListenerWarningMs later, and tcpServerError picks its text by it. Starting a timer that
    // already runs begins its wait anew, so two failures within five seconds give one warning,
    // with the later cause.
    m_listenerError = m_shell.httpServerError();
    m_listenerWarning.start();
}

// The box names the cause the system gave: a port that another program
// holds is no matter of the firewall.
void LiveViewEvents::tcpServerError()
{
    const QString cause =
        m_listenerError == QAbstractSocket::AddressInUseError
            ? QCoreApplication::translate("OrvaneWindow",
                                          "Another program on this computer uses this port already (the system "
                                          "reports: address already in use). Quit that program, for example a second "
                                          "Orvane, and start Orvane again.")
            : QCoreApplication::translate("OrvaneWindow", "Please check your firewall settings.");
    tq::ApplSettings settings;
    tq::AskOnceDialog::askAgain(
        m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "TCP Server Error"),
        QCoreApplication::translate("OrvaneWindow",
                                    "Orvane could not open port %1 on this computer to accept calls from your cameras!")
            .arg(notificationPort()),
        cause, settings,
        QString::fromLatin1(tq::kTCPServerError),
        QMessageBox::Ok, QMessageBox::Question);
}

// ---- The event store -------------------------------------------------------------------

void LiveViewEvents::connectEventDb()
{
    tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    if (!store)
        return;
    // May be called again when the store is opened anew: a unique connection to a member function
    // is refused when it already exists, so the badges are not counted twice for one change.
    QObject::connect(store, &tq::EventDB::dbChangesOnAlarm, this, &LiveViewEvents::showUnseenMessages,
                     Qt::UniqueConnection);
    // Qt cannot recognise a lambda as already connected, so its handle is kept and the earlier
    // connection is cut before a new one is made. On the first call the handle is empty and the
    // disconnect does nothing.
    QObject::disconnect(m_storeChanges);
    m_storeChanges =
        QObject::connect(store, &tq::EventDB::dbChangesOnAlarm, m_shell.windowWidget(), [this] { offerAlarmList(); });
    // The general refresh of the actions comes first, so that what offerAlarmList decides about
    // the Alarm List is the last word.
    m_actions.menuHandler().enableActions();
    offerAlarmList();
}

void LiveViewEvents::offerAlarmList()
{
    tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    // No store counts as no alarms. The flag in the player aggregate is set even while there is no
    // main camera; the action itself is touched only when there is one.
    const bool held = store && !store->alarms().isEmpty();
    m_shell.playerAggregate().alarmListEnabled = held;
    // Offered with the main camera's actions, as a read of its settings
    // offers it.
    if (!m_shared.state().mainNode.isEmpty())
        m_actions.setActionEnabled(tq::kActionAlarmList, held);
}

// Looks up the main camera's configuration session and its concierge session; the number of bells
// from the first bounds the addressees read from the second. On false, found is left as it was.
// True does not promise an entry: the map can still be empty. The badges ask for a ready session,
// while opening a mailbox does not.
bool LiveViewEvents::mainAddressees(bool ready, QMap<long, tq::SBellAddressee>* found)
{
    const tq::NodeID& main = m_shared.state().mainNode;
    const tq::SessionConfigurator::ConfigSession config = m_facts.nodeConfigSessions().value(main);
    const tq::SessionConfigurator::Concierge concierge = m_facts.nodeConciergeSession(main);
    if (!config || !concierge || (ready && !tq::NodeHelper::sessionReady(concierge)))
        return false;
    const tq::SBellConfig bells = tq::SessionConfigurator::getBellConfig(config);
    *found = tq::SessionConfigurator::getBellAddressees(concierge, bells.numberOfBells);
    return true;
}

// Counts afresh on each call instead of adding to an earlier number, so it can be run after any
// change of the store or of the main camera.
void LiveViewEvents::showUnseenMessages()
{
    int count = 0;
    QMap<long, tq::SBellAddressee> addressees;
    tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    // Without a store, a ready concierge session or an addressee no query is made, and the count
    // stays 0.
    if (store && mainAddressees(true, &addressees) && !addressees.isEmpty()) {
        QList<tq::TriggerFilter> messages;
        for (auto it = addressees.constBegin(); it != addressees.constEnd(); ++it)
            messages.append(tq::TriggerEvent::messageBeginFilter(int(it.key())));
        // The operators build one condition for the store rather than compare values here. An
        // alarm counts when it begins a message for one of the addressees, lies in a mailbox, has
        // not been seen and belongs to the main camera.
        const tq::EventQuery query = tq::TriggerEvent::matchAny(messages)
            && (tq::AlarmEvent::MAILBOX_ID != 0) && (tq::AlarmEvent::MESSAGE_SEEN == false)
            && (tq::Event::NODEID == m_shared.state().mainNode);
        count = store->countAlarms(query);
    }
    // Three unseen messages give the text 3, none gives an empty text. Both actions are set in
    // either case, so a count from an earlier run does not stay behind.
    const QString badge = count > 0 ? QString::number(count) : QString();
    for (const EApplAction action : { tq::kActionMailbox, tq::kActionMailboxMini })
        m_actions.menuHandler().setActionBadge(action, badge, kBadgeSize);
}

// Turns the picture element of the busy background into a caution sign with a tool tip. The call
// is dropped, not kept for later, when it concerns another camera than the main one, when another
// view is shown or when the player is open.
void LiveViewEvents::showBusyBackgroundError(const tq::NodeID& id)
{
    const LiveViewShared::State& state = m_shared.state();
    tq::PictureElement* busy = state.displays.busyBackground;
    if (!busy || id != state.mainNode || state.currentView != LiveViewShared::eDefaultView || state.playerShown)
        return;
    busy->setToolTip(QCoreApplication::translate("OrvaneWindow",
                                                 "Orvane detected a problem with caching event information.<br>Event "
                                                 "histogram information in Player Mode may not be complete.<br>The "
                                                 "Recordings Browser may not show all events."));
    busy->setPixmap(QString::fromLatin1(kCautionPicture));
    if (tq::LayoutViewer* viewer = m_shell.layoutViewer())
        viewer->showElement(busy);
    busy->show();
}

// ---- Explorer and mailbox windows --------------------------------------------------------

void LiveViewEvents::openExplorer(bool mailbox, bool select)
{
    const LiveViewShared::State& state = m_shared.state();
    const tq::NodeIDList& cameras = state.views[LiveViewShared::eDefaultView].nodes;
    const tq::NodeID& main = state.mainNode;

    // 1. Preview settings and the wanted display mode of each camera.
    QMap<tq::NodeID, QString> wanted;
    // Element 0 of the Default View shows the main image. It can be null, and the lens then falls
    // back to 0 below.
    tq::VideoElement* mainElement = state.views[LiveViewShared::eDefaultView].elements.value(0);
    // Runs before it is known whether a window will open, so the preview settings of the Default
    // View's cameras are renewed even when the mailbox path returns early. It also runs for a
    // window that is already open, which then receives the current display modes.
    for (const tq::NodeID& id : cameras) {
        tq::SPreviewSettings preview;
        const bool flag = TqConnectionsPage::previewSettings(id, preview);
        m_sessions.setNodePreviewSettings(id, flag, preview);
        QString mode;
        const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.nodeConfigSessions().value(id);
        const tq::BoolProperty* full =
            session ? session->property(tq::EBoolProperty(CameraPropertyIds::kRecordFullImage)) : nullptr;
        // A display mode is carried over only from a camera that records the full image and is
        // currently shown in another mode than the simple one. In the other cases, including a
        // missing session or property, the text stays empty, and step 5 reads that as no mode to
        // set.
        if (full && full->value()) {
            const int lens = mainElement ? mainElement->getActiveEye(session) : 0;
            const QString current = m_facts.displayModeOf(id, lens);
            if (current != QLatin1String(tq::kDisplayMode_Simple)) {
                mode = current;
                TQ_LOG(1) << L"OrvaneWindow::openExplorer - wanted display mode: " << mode;
            }
        }
        wanted.insert(id, mode);
    }

    // 2. to 4. The window: the open one, or a new one.
    QWidget* liveView = m_shell.windowWidget();
    // There is one explorer for the whole view but one mailbox window for each main camera, so
    // changing the main camera and asking again opens a second mailbox beside the first. A camera
    // without an entry yields null.
    tq::NodeInquiryWindow* window = mailbox ? m_mailboxes.value(main) : m_explorer;
    if (window) {
        window->activateWindow();
    } else {
        if (mailbox) {
            QMap<long, tq::SBellAddressee> addressees;
            // A session that is not ready is accepted here. Without a configuration or concierge
            // session no window opens.
            if (!mainAddressees(false, &addressees))
                return;
            tq::ApplSettings settings;
            const long addressee = tq::SelectAddresseeDialog::getAddresseeID(
                addressees, settings, main, QString::fromLatin1(tq::kAddresseeID), select, liveView,
                tq::sheetDialogFlags(liveView));
            // An addressee of -1 means that none was chosen, so nothing is made or registered.
            if (addressee == -1)
                return;
            window = new tq::NodeInquiryWindow(m_views.usedNodesView(), { main }, { addressee },
                                               tq::PlayerAggregate::getPlaylistEditor(), liveView,
                                               tq::NodeInquiryWindow::eViewMailbox, addressees, nullptr,
                                               liveView->windowFlags());
            // Entered under the camera's id, which is how the next request finds this window
            // instead of making another.
            m_mailboxes.insert(main, window);
        } else {
            window = new tq::NodeInquiryWindow(m_views.usedNodesView(), cameras, {},
                                               tq::PlayerAggregate::getPlaylistEditor(), liveView,
                                               tq::NodeInquiryWindow::eViewExplorer, {}, nullptr,
                                               liveView->windowFlags());
            m_explorer = window;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the window deletes it, and the deletion is what clears the plain pointer held
        // here. Without this connection the next openExplorer would activate a window that is
        // gone.
        QObject::connect(window, &QObject::destroyed, this, &LiveViewEvents::explorerDone, Qt::UniqueConnection);
        m_actions.menuHandler().addWindowToMenu(window);
        // Closed when a user logs on whom the row of its entry does not
        // admit.
        m_actions.menuHandler().tieToRow(mailbox ? tq::kActionMailbox : tq::kActionRecordings, window,
                                         [window] { window->close(); });
    }

    // 5. Display modes and image processing, then the window is shown.
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
        // An empty mode clears the image processing settings for that camera, so a reused window
        // does not keep a mode from an earlier opening.
        if (!it.value().isEmpty())
            window->eventExplorer()->setDisplayMode(it.key(), tq::NodeHelper::mapDisplayMode(it.value()));
        else
            window->eventExplorer()->setImageProcSettings(it.key(), nullptr);
    }
    window->show();
}

void LiveViewEvents::openMailbox()
{
    openExplorer(true, false);
}

void LiveViewEvents::selectMailbox()
{
    openExplorer(true, true);
}

// Runs while the window is being destroyed, so the pointer is good for comparing addresses and for
// nothing else: no method of the window may be called through it. A null object matches neither
// the explorer nor a mailbox.
void LiveViewEvents::explorerDone(QObject* object)
{
    if (object && object == m_explorer) {
        m_explorer = nullptr;
        return;
    }
    for (auto it = m_mailboxes.begin(); it != m_mailboxes.end(); ++it) {
        if (object && it.value() == object) {
            // The erase makes the iterator invalid, so the method returns at once instead of going
            // on with the loop.
            m_mailboxes.erase(it);
            return;
        }
    }
}

tq::NodeInquiryWindow* LiveViewEvents::explorer() const
{
    return m_explorer;
}

tq::NodeInquiryWindow* LiveViewEvents::mailbox(const tq::NodeID& id) const
{
    return m_mailboxes.value(id);
}

// ---- The alarm planner -----------------------------------------------------------------

void LiveViewEvents::openAlarmPlanner()
{
    TQ_LOG(1) << L"OrvaneWindow::openAlarmPlanner () -> opening alarm planner";
    QWidget* window = m_shell.windowWidget();
    // The connections are made together with the planner, so asking again while it is open does
    // not double them. It only receives the current cameras and is pointed at the main camera.
    if (!m_planner) {
        m_planner = new TqAlarmPlanner(m_facts.nodeConfigSessions(),
                                       m_shared.state().views[LiveViewShared::eDefaultView].nodes, window, window,
                                       tq::dialogFlags(true));
        // The commit is the operation-mode family's work.
        QObject::connect(m_planner, &TqAlarmPlanner::commitForNodes, this, &LiveViewEvents::alarmPlanCommitWanted);
        QObject::connect(m_planner, &TqAlarmPlanner::finished, this, &LiveViewEvents::closeAlarmPlanner);
        QObject::connect(m_planner, &TqAlarmPlanner::updateEmailActions, this,
                         &LiveViewEvents::emailTargetsChanged);
        QObject::connect(m_planner, &TqAlarmPlanner::updatePhoneActions, this,
                         &LiveViewEvents::phoneTargetsChanged);
        QObject::connect(m_planner, &TqAlarmPlanner::openNodeOptions, this, &LiveViewEvents::voipProfilesWanted);
        // Cancelled, its unapplied plan dropped, when a user logs on whom
        // the row of Event Settings does not admit.
        m_actions.menuHandler().tieToRow(tq::kActionEventSettings, m_planner, [this] {
            // Rejecting the dialog lets the planner end in its own way. Without a dialog there is
            // nothing to reject, and the planner is dropped directly.
            if (m_planner && m_planner->dialog())
                m_planner->dialog()->reject();
            else
                closeAlarmPlanner();
        });
    } else {
        // Cameras came and went since the planner was made.
        m_planner->setCameras(m_facts.nodeConfigSessions(),
                              m_shared.state().views[LiveViewShared::eDefaultView].nodes);
    }
    m_planner->openForNode(m_shared.state().mainNode);
}

void LiveViewEvents::closeAlarmPlanner()
{
    // Called from the planner's own finished(): it goes once that returns.
    if (m_planner)
        m_planner->deleteLater();
    // Cleared at once although the deletion waits for the event loop: an openAlarmPlanner that
    // comes in between makes a new planner instead of reusing one about to be deleted.
    m_planner = nullptr;
}

TqAlarmPlanner* LiveViewEvents::planner() const
{
    return m_planner.data();
}

// Only writes the outcome to the log; no state changes here on failure or success.
void LiveViewEvents::addresseesCommitted(bool ok)
{
    if (ok)
        TQ_LOG(1) << L"OrvaneWindow::addresseesCommitted() -> concierge config committed!";
    else
        TQ_LOG(3) << L"OrvaneWindow::addresseesCommitted() -> concierge config not committed!";
}

// ---- Stream and event times -------------------------------------------------------------

bool LiveViewEvents::forMainCamera(const tq::NodeID& id) const
{
    const LiveViewShared::State& state = m_shared.state();
    // The test for an empty id matters before a main camera is chosen: an empty id would otherwise
    // equal the empty main camera and pass.
    return state.currentView == LiveViewShared::eDefaultView && !id.isEmpty() && id == state.mainNode;
}

void LiveViewEvents::streamTime(const tq::NodeID& id, const tq::TqPEGTime& time)
{
    if (!forMainCamera(id))
        return;
    // Kept before the frame is judged, so the last stream time also takes values that reset the
    // rate below.
    m_lastStreamTime = time;
    // The monotonic clock keeps a change of the computer's time from appearing as a long or
    // negative frame interval.
    const qint64 now = tq::Clock::instance()->monotonicMs();
    if ((time.flags() & tq::TqPEGTime::getSetFlag(0)) && time != tq::TqPEGTime::getMaxTime()) {
        const qint64 since = m_lastFrameMs < 0 ? 0 : now - m_lastFrameMs;
        // A running mean over about eight frames in whole numbers: an eighth of the sum leaves and
        // the new interval enters. At 40 ms between frames the sum goes 0, 40, 75 and settles at
        // 320, whose eighth is 40, which gives 25 frames per second. The mean of the first frames
        // is low, so the rate starts high (200 at a sum of 40) and falls to its value.
        m_frameAccumulator = m_frameAccumulator - (m_frameAccumulator >> 3) + since;
        const qint64 mean = m_frameAccumulator >> 3;
        // A mean of 0 occurs on the first frame, which has no predecessor, and whenever the sum is
        // below 8; the rate is then set to 1000 instead of dividing by zero.
        m_frameRate = mean == 0 ? 1000.0 : 1000.0 / double(mean);
        m_lastFrameMs = now;
    } else {
        // A time that does not count as a frame forgets the measurement. With -1 as the last
        // frame, the next one starts with an interval of 0, so the pause does not enter the mean.
        m_frameAccumulator = 0;
        m_frameRate = 0.0;
        m_lastFrameMs = -1;
    }
}

void LiveViewEvents::eventTime(const tq::NodeID& id, const tq::TqPEGTime& time, const QObject* sender)
{
    if (!forMainCamera(id))
        return;
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::Displays& d = state.displays;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (state.playerShown) {
        tq::VideoElement* main = state.views[LiveViewShared::eDefaultView].elements.value(0);
        // While the player is shown, only times sent by the main image move the time editor, the
        // player and the kept event time. A time from another element, or one without a sender,
        // still brings the editor to the front but changes no time.
        if (sender && sender == main) {
            if (d.frameTimeEditor)
                d.frameTimeEditor->setTqFrameTime(time);
            m_eventTime = time;
            m_shell.playerAggregate().setCurrentTime(time);
        }
        if (viewer && d.footerCentre && d.frameTimeEditor) {
            // The centre text and the time editor take turns in the footer: the player shows the
            // editor, the live view shows the text. Both branches hide one before showing the
            // other.
            viewer->hideElement(d.footerCentre);
            viewer->showElement(d.frameTimeEditor);
            d.frameTimeEditor->raise();
            d.frameTimeEditor->setToolTip(d.frameTimeEditor->toolTip());
            d.footerCentre->stackUnder(d.frameTimeEditor);
        }
        return;
    }
    if (d.footerCentre)
        d.footerCentre->setText(shownTime(time));
    if (viewer && d.footerCentre) {
        if (d.frameTimeEditor)
            viewer->hideElement(d.frameTimeEditor);
        viewer->showElement(d.footerCentre);
    }
    m_eventTime = time;
}

void LiveViewEvents::eventTime(const tq::NodeID& id, const tq::TqPEGTime& time)
{
    // sender() is set only while a signal is being delivered to this slot. A plain call from code
    // gives null or an unrelated sender; such callers use the overload that takes the sender.
    eventTime(id, time, sender());
}

void LiveViewEvents::eventRange(const tq::NodeID& id, const tq::TqPEGTime& first, const tq::TqPEGTime& last)
{
    if (!forMainCamera(id))
        return;
    LiveViewShared::State& state = m_shared.state();
    // The first range that arrives for the main camera shows that there are recordings, and opens
    // the Recordings action and the player's actions. The flag in the shared state keeps later
    // ranges from doing this again. It happens in live view too, whereas the two footer ends are
    // filled only while the player is shown.
    if (!state.playerActionsEnabled) {
        m_actions.setActionEnabled(tq::kActionRecordings, true);
        m_shell.playerAggregate().enableActions();
        state.playerActionsEnabled = true;
    }
    if (!state.playerShown)
        return;
    const auto show = [](tq::TextElement* label, const tq::TqPEGTime& time) {
        // A raw time of 0 stands for no time and empties the label, rather than showing a date
        // made from zero.
        if (label)
            label->setText(time.raw() == 0 ? QString() : shownTime(time));
    };
    show(state.displays.footerLeft, first);
    show(state.displays.footerRight, last);
}

void LiveViewEvents::showNextAlarmEvent(const tq::NodeID& id)
{
    const tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    if (!store)
        return;
    tq::EventDB::Alarm found;
    const QDateTime now = tq::Clock::instance()->wallTime();
    if (!store->findNextAlarm(id, now, false, QStringList(), &found))
        return;
    TQ_LOG(1) << L"NodeWidget::setVideoService - event found at: "
              << tq::formatDateTime(found.time, true, QLocale::ShortFormat, QLocale::ShortFormat);
    // The null sender makes this a time for display. In live view it becomes the footer text and
    // the kept event time; with the player open it leaves the player's position alone. For a
    // camera other than the main one the call ends without effect.
    eventTime(id, tq::TqPEGTime(found.time, 0), nullptr);
}

double LiveViewEvents::frameRate() const
{
    return m_frameRate;
}

tq::TqPEGTime LiveViewEvents::lastStreamTime() const
{
    return m_lastStreamTime;
}

tq::TqPEGTime LiveViewEvents::currentEventTime() const
{
    return m_eventTime;
}
