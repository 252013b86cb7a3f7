/*
 * Sets up the live-view window's menus, tool bars and tool-button menus from fixed tables,
 * connects signals to the window's slots, and brings actions, texts, tool tips and status displays
 * into the state that fits the current view and main camera. Slots are looked up by their text at
 * run time, so a signal whose slot no object offers is logged and left unconnected. The current
 * view, its cameras and its tool-bar context come from the shared state; the results go out
 * through the menu handler and the actions object. Button menus can only be attached to tool
 * buttons that exist, so addToolBars has to run after those are built. A change of context first
 * ends the old context's editors and then shows the new bar.
 */
#include "windows/LiveViewMenus.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/ControlDataWidget.h"
#include "controlmodes/ControlModes.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeWidget.h"
#include "layoutengine/PictureElement.h"
#include "clipplayer/PlayerAggregate.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/TextElement.h"
#include "actiontable/ToolBarDefaults.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/WindowSlotOwner.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "guidialogs/StringListChooser.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "windows/TqFrameTimeEdit.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace {

// The window's menus in order: menu number, sub-menu action (0 for a menu
// of the bar), entries (1 a separator).
const SApplMenu kMenus[] = {
    SApplMenu(0, 0, { 17, 1, 89, 99, 21, 1, 27, 28, 29, 30, 1, 134, 24, 1, 26 }),
    SApplMenu(1, 0, { 31, 32, 33, 34, 1, 35 }),
    SApplMenu(3, 0, { 84, 76, 85, 87, 75, 1, 52, 1, 88, 64, 65, 1, 63 }),
    SApplMenu(4, 0, { 39, 40, 213, 95, 96, 113, 114, 122, 1, 86, 78, 77, 1, 80, 81, 82, 83, 1, 90, 91, 92, 100, 1, 101, 102, 1, 97, 98, 1 }),
    SApplMenu(5, 0, { 106, 107, 1, 108, 109, 1, 110, 111, 1, 112 }),
    SApplMenu(6, 0, { 209, 117, 118, 1, 115, 116, 1, 120 }),
    SApplMenu(7, 0, { 1, 47, 73, 1, 121, 79 }),
    SApplMenu(2, 0, QList<EApplAction>()),
    SApplMenu(8, 0, { 7, 8, 1, 74, 9 }),
    SApplMenu(10, 21, QList<EApplAction>{ 23 }),
    SApplMenu(10, 52, { 53, 54, 55, 56, 1, 58, 1, 60, 61, 59, 1, 62 }),
    SApplMenu(10, 17, { 18, 19, 20 }),
    // Filled with the style sheets at start.
    SApplMenu(10, 73, QList<EApplAction>()),
};

// A tool button with a menu, by its action: the range of control modes of
// its menu (none when first > last) and whether one entry at a time is
// checked.
struct ToolButtonMenu
{
    EApplAction action;
    EControlMode first;
    EControlMode last;
    // Reaches the handler only for rows with a range of modes; the overview, call and e-mail
    // branches of addToolBars do not pass it on.
    bool exclusive;
};

// Both ends of a range belong to it: { 97, 2, 4, true } offers the modes 2, 3 and 4. A row with 1,
// 0 has no modes of its own; its button still becomes a split button, and addToolBars then fills
// the menus of the overview, call and e-mail actions from other sources.
const ToolButtonMenu kToolButtonMenus[] = {
    { 87, 1, 0, true },     { 97, 2, 4, true },     { 98, 5, 8, true },     { 112, 1, 0, true },
    { 115, 1, 0, true },    { 116, 1, 0, true },    { 117, 1, 0, true },    { 118, 1, 0, true },
    { 137, 169, 174, true },   { 139, 59, 62, true },  { 144, 64, 66, true },  { 162, 69, 79, true },
    { 163, 84, 95, true },  { 165, 100, 103, true }, { 166, 106, 109, true }, { 167, 112, 117, true },
    { 168, 120, 123, true }, { 169, 126, 128, true }, { 172, 1, 0, false },  { 173, 1, 0, true },
    { 174, 1, 0, true },    { 175, 1, 0, true },    { 184, 1, 0, true },    { 186, 1, 0, true },
    { 188, 50, 52, true },  { 190, 53, 58, true },  { 191, 39, 41, true },  { 197, 1, 0, true },
};

// Appended to the event filter's own range in addToolBars, both ends included, which makes five
// more entries (184 to 188) after the sensors.
constexpr EControlMode kFirstBellFilter = 184;
constexpr EControlMode kLastBellFilter = 188;
constexpr EControlMode kModeVoip = 156;
constexpr EControlMode kModeEmail = 161;
// The manual-alarm state the window starts in, and the modes checked with
// it at start.
constexpr EControlMode kModeManualAlarmStart = 5;
// Mode 59 opens the range of action 139 in the table above, just as the start mode 5 opens that of
// action 98. Mode 183 belongs to none of the ranges.
constexpr EControlMode kModesCheckedAtStart[] = { 183, 59 };

// The action each tool-bar context is named after in the title.
constexpr EApplAction kContextActions[tq::kToolBarContexts] = { 0, tq::kActionPlayer, tq::kActionEventSettings,
                                                                 tq::kActionImage, tq::kActionFormat, tq::kActionPresets,
                                                                 tq::kActionAnalytics };

// The tool-bar contexts whose editors have a leave step.
constexpr int kEventContext = 2;
// The context numbers are indexes into both kContextActions and sEasyToolBars, so the two tables
// and these constants have to change together. leaveToolBarContext also uses 2, 4 and 5 as plain
// numbers.
constexpr int kImageContext = 3;
constexpr int kFormatContext = 4;
constexpr int kAnalyticsContext = 6;

// The updateTime() slot is called at this interval, twice a second, while the time display runs.
constexpr int kTimeDisplayMs = 500;

// Lists the modes with both ends included: 2 and 4 give 2, 3, 4. When first is greater than last,
// as in the 1, 0 rows, the loop does not start and the list is empty.
QList<EControlMode> modeRange(EControlMode first, EControlMode last)
{
    QList<EControlMode> modes;
    for (EControlMode mode = first; mode <= last; ++mode)
        modes.append(mode);
    return modes;
}

// A rich-text table of pictures and labels under a heading.
QString iconTable(const QString& heading, const QList<QPair<QString, QString>>& rows)
{
    QString text = heading + QStringLiteral("<table>");
    // Path and label go into one arg call, which replaces both markers in a single pass; with two
    // chained calls a "%2" inside the path would be taken for the label's place.
    for (const QPair<QString, QString>& row : rows)
        text += QStringLiteral("<tr><td><img src=\"%1\"></td><td>%2</td></tr>").arg(row.first, row.second);
    // The labels are put in as they are, without escaping, because some of them carry markup of
    // their own such as the bold mode names. A label with a plain "<" would therefore be read as a
    // tag.
    return text + QStringLiteral("</table>");
}

} // namespace

LiveViewMenus::LiveViewMenus(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                             LiveViewCameraFacts& facts, LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_views(views), m_facts(facts), m_actions(actions), m_onScreen(onScreen)
{
    // Only the interval is set here. connectActions ties the timeout to its slot,
    // resetStatusDisplays starts the timer, and enableActions stops it when another view than the
    // Default View is current.
    m_timeDisplay.setInterval(kTimeDisplayMs);
}

// Null when the shell's window widget is not a QMainWindow, so a caller has to check the result.
QMainWindow* LiveViewMenus::window() const
{
    return qobject_cast<QMainWindow*>(m_shell.windowWidget());
}

// Finds the object that has the slot and puts it into receiver. Returns the signature itself when
// there is one, so that the result serves both as a test and as the slot's text; otherwise both
// the result and receiver are null.
const char* LiveViewMenus::presentSlot(const char* signature, QObject** receiver)
{
    *receiver = windowSlotOwner(m_shell.windowWidget(), m_actions.menuHandler(), signature);
    if (*receiver)
        return signature;
    // The normalized form has one spelling whatever the spaces in the text, so a slot written in
    // two ways counts as one. Each missing slot is logged once, although connectActions may ask
    // for it again on every run.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    if (!m_missingSlots.contains(normalized)) {
        m_missingSlots.insert(normalized);
        TQ_LOG(2) << L"OrvaneWindow::connectActions - no slot " << QString::fromLatin1(normalized);
    }
    return nullptr;
}

// ---- Menus and tool bars -------------------------------------------------------------

void LiveViewMenus::setupMenus()
{
    for (const SApplMenu& menu : kMenus)
        m_actions.menuHandler().appendMenu(menu);
}

// The definitions are taken by reference, so the inserts fill the handler's own map. A definition
// already there under the same id is replaced, which lets the method run again without doubling a
// bar.
void LiveViewMenus::setupToolBars()
{
    QMap<QString, SApplToolBar>& bars = m_actions.menuHandler().toolBarDefinitions();
    for (const SApplToolBar& bar : tq::sEasyToolBars)
        bars.insert(bar.id, bar);
}

// Attaches the drop-down menus to the tool buttons, row by row, then checks the modes valid at
// start. A row whose action has no tool button is passed over, so the buttons have to be built
// before this runs.
void LiveViewMenus::addToolBars()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    QObject* receiver = nullptr;
    for (const ToolButtonMenu& record : kToolButtonMenus) {
        QToolButton* button = handler.toolButtonForAction(record.action);
        if (!button)
            continue;
        // Splits the button: its arrow opens the menu while the rest of it still triggers the
        // action. This is done for every row whose button exists, including rows that get no menu
        // in the branches below.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // The overview button is given the layout-size sub-menu itself and not a list of modes, so
        // the button and the sub-menu show the same entries and the same check marks.
        if (record.action == tq::kActionOverview) {
            if (QMenu* sizes = handler.getSubMenu(tq::kSubMenuLayoutSize))
                handler.setToolButtonMenu(button, sizes);
        } else if (record.first <= record.last) {
            const char* slot = presentSlot("setControlMode()", &receiver);
            QList<EControlMode> modes = modeRange(record.first, record.last);
            // The event filter offers the rings of each bell after the
            // sensors (the player shows those of the camera's bells).
            if (record.action == tq::kActionEventFilter)
                modes += modeRange(kFirstBellFilter, kLastBellFilter);
            handler.setToolButtonMenu(record.action, modes, receiver, slot, true, record.exclusive,
                                      false);
        } else if (record.action == tq::kActionCall) {
            const tq::NodeID& main = m_shared.state().mainNode;
            // The session is only asked for when a main camera is set; without one it stays null.
            // The call menu is made from the session's entries, so with a null session the call
            // button gets no entries here.
            const boost::shared_ptr<tq::INodeConfigSession> session =
                main.isEmpty() ? boost::shared_ptr<tq::INodeConfigSession>() : m_facts.getConfigSession(main);
            if (session) {
                const char* slot = presentSlot("setCallActionMode()", &receiver);
                handler.setToolButtonMenu(tq::kActionCall, kModeVoip, tq::SessionConfigurator::getVoipMenuEntries(session),
                                          receiver, slot, QString());
            }
        } else if (record.action == tq::kActionEmail) {
            // The entries are the addresses the settings hold at this moment. Unlike the call menu
            // this one needs no camera.
            tq::ApplSettings settings;
            const char* slot = presentSlot("setEmailActionMode()", &receiver);
            handler.setToolButtonMenu(tq::kActionEmail, kModeEmail,
                                      tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true),
                                      receiver, slot, QString());
        }
    }
    // Comes after the loop, because the entries to be checked belong to menus that the loop sets
    // up.
    handler.setMenuActionChecked(kModeManualAlarmStart, true, false);
    for (const EControlMode mode : kModesCheckedAtStart)
        handler.setMenuActionChecked(mode, true, false);
    // Set apart from the table because its slot takes a bool, while the rows with a range share
    // the one slot without an argument.
    const char* motionSlot = presentSlot("setShowVideoMotionWindow(bool)", &receiver);
    handler.setToolButtonMenu(tq::kActionVideoMotion, QList<EControlMode>{ 96, 97 }, receiver,
                              motionSlot, false, false, true);
    m_shell.playerAggregate().initialize(2);
}

// Shows and hides the bars to match the shared state and changes nothing in that state. The north,
// west and east bars go with the Default View and the Camera Overview, the mini bar with the Mini
// Viewer, and with toolBarsShown false none of them is visible.
void LiveViewMenus::showToolBarsOfState()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    const LiveViewShared::State& state = m_shared.state();
    const bool mini = state.currentView == LiveViewShared::eMiniViewer;
    const bool shown = state.toolBarsShown;
    const char* const mainBars[] = { tq::kToolbarNorth, tq::kToolbarWest, tq::kToolbarEast };
    for (const char* id : mainBars) {
        if (QToolBar* bar = handler.toolBar(QString::fromLatin1(id)))
            bar->setVisible(shown && !mini);
    }
    if (QToolBar* bar = handler.toolBar(QString::fromLatin1(tq::kToolbarMini)))
        bar->setVisible(shown && mini);
    // Every view keeps its own context, so coming back to a view shows the context bar it had
    // before. Exactly one index can match, and in the Mini Viewer no context bar is shown at all.
    const int context = state.views[state.currentView].context;
    for (int i = 0; i < tq::kToolBarContexts; ++i) {
        if (QToolBar* bar = handler.toolBar(tq::sEasyToolBars[i].id))
            bar->setVisible(shown && !mini && i == context);
    }
}

// ---- Wiring ---------------------------------------------------------------------------

void LiveViewMenus::connectSignal(QObject* sender, const char* signal, const char* slot, bool direct)
{
    // A null sender or a slot that nobody offers ends the call without a connection. Callers rely
    // on this and pass elements a view may not have, without testing them first.
    QObject* receiver = nullptr;
    if (!sender || !presentSlot(slot, &receiver))
        return;
    // The digits are the codes that the SIGNAL and SLOT macros put before a signature. They have
    // to be added by hand because the signatures arrive as plain text, and a string-based connect
    // rejects text without them.
    const QByteArray signalText = QByteArray("2") + QMetaObject::normalizedSignature(signal);
    const QByteArray slotText = QByteArray("1") + QMetaObject::normalizedSignature(slot);
    // Direct runs the slot inside the emit. Queued runs it later from the receiver's event loop,
    // with copies of the arguments, so their types have to be known to Qt's meta-type system.
    const Qt::ConnectionType type = direct ? Qt::DirectConnection : Qt::QueuedConnection;
    // The unique flag refuses a second identical connection, so this can be called again for the
    // same sender and slot without the slot running twice per signal.
    QObject::connect(sender, signalText.constData(), receiver, slotText.constData(),
                     Qt::ConnectionType(type | Qt::UniqueConnection));
}

// May run more than once, for instance when the views have new elements: the string-based
// connections are unique, and the memory buttons are guarded by a flag of their own.
void LiveViewMenus::connectActions()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    QObject* receiver = nullptr;
    if (QMenu* menu = handler.getSubMenu(tq::kSubMenuStyleSheets)) {
        if (const char* slot = presentSlot("setStyleSheet(QAction*)", &receiver))
            QObject::connect(menu, SIGNAL(triggered(QAction*)), receiver, (QByteArray("1") + slot).constData(),
                             Qt::UniqueConnection);
    }
    for (const EApplAction action : { tq::kActionMoreSaturation, tq::kActionLessSaturation }) {
        if (const char* slot = presentSlot("showSaturation()", &receiver))
            handler.hoverAction(action, receiver, slot);
    }

    connectNodeStore();
    if (const tq::NodeViewPtr used = m_views.usedNodesView()) {
        // The signal carries an int that the slot does not take; Qt drops surplus trailing
        // arguments, so the two still fit together.
        connectSignal(used.get(), "nodeUpdated(tq::NodeID,int)", "nodeUpdated(tq::NodeID)", false);
        connectSignal(used.get(), "connectionDataChanged(tq::NodeID)", "connectionDataChanged(tq::NodeID)", false);
    }
    if (const char* slot = presentSlot("connectEventDb()", &receiver))
        tq::EventDB::instanceCall(receiver, slot, Qt::QueuedConnection);
    connectVideoElements();

    // The handler keeps these for buttons built later: asked once.
    QObject* pressedReceiver = nullptr;
    QObject* releasedReceiver = nullptr;
    const char* pressed = presentSlot("memoryButtonPressed()", &pressedReceiver);
    const char* released = presentSlot("memoryButtonReleased()", &releasedReceiver);
    // The flag stands in the loop's condition, so once the buttons are wired the loop body does
    // not run at all.
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast && !m_memoryButtonsWired;
         ++action) {
        if (pressed)
            handler.connectPressedAction(action, pressedReceiver, pressed);
        if (released)
            handler.connectReleasedAction(action, releasedReceiver, released);
    }
    // Set only when both slots were found, and never cleared again here. As long as one is
    // missing, the next call goes through the buttons again.
    m_memoryButtonsWired = m_memoryButtonsWired || (pressed && released);
    // The cast gives null when the volume action has no widget or one that is not a slider, and
    // the settings are then skipped. With a range of 0 to 200 and steps of 20, ten key or page
    // steps cover the whole range.
    if (QSlider* slider = qobject_cast<QSlider*>(handler.widgetForAction(tq::kActionVolume))) {
        slider->setRange(0, 200);
        slider->setSingleStep(20);
        slider->setPageStep(20);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setTickInterval(20);
    }
    // The connection alone does nothing visible: the slot is only called while the timer runs,
    // which is the case in the Default View after enableActions.
    if (const char* slot = presentSlot("updateTime()", &receiver))
        QObject::connect(&m_timeDisplay, SIGNAL(timeout()), receiver, (QByteArray("1") + slot).constData(),
                         Qt::UniqueConnection);
    // The Mini Viewer's second view opens with the player and PTZ contexts
    // and its camera switching; its two buttons are only checked and
    // unchecked with it and have nothing of their own to do: not offered.
    handler.disableSilentActions({ tq::kActionSecondView, tq::kActionSecondPlayer });
}

// Kept apart from the other wiring so that disconnectNodeStore can undo it and this method can
// restore it. All three slots run queued, after the store has finished its emit.
void LiveViewMenus::connectNodeStore()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    connectSignal(db, "nodeInserted(tq::NodeID)", "nodeInserted(tq::NodeID)", false);
    connectSignal(db, "nodeRemoved(tq::NodeID)", "nodeRemoved(tq::NodeID)", false);
    connectSignal(db, "scannerStarted(QString)", "scannerStarted()", false);
}

// Looks the receivers up with windowSlotOwner and not with presentSlot, so that a missing slot is
// not logged when connections are only being taken down.
void LiveViewMenus::disconnectNodeStore()
{
    const QObject* db = tq::NodeDB::getDB();
    for (const char* slot : { "nodeInserted(tq::NodeID)", "nodeRemoved(tq::NodeID)", "scannerStarted()" }) {
        // The null signal and null slot cut every connection from the store to this receiver, not
        // just the one named. If one object owns all three slots, the first pass already removes
        // everything and the others find nothing left. Any further connection between the store
        // and that object would go as well.
        if (const QObject* receiver = windowSlotOwner(m_shell.windowWidget(), m_actions.menuHandler(), slot))
            QObject::disconnect(db, nullptr, receiver, nullptr);
    }
}

// The signals of the views' video elements, as far as the views have them.
void LiveViewMenus::connectVideoElements()
{
    // The elements are read with value(), which gives null for an index the list does not have,
    // and connectSignal ignores a null sender. The method therefore works on views that are not
    // fully built, and a later call adds what was absent.
    const LiveViewShared::State& state = m_shared.state();
    const QList<tq::VideoElement*>& defaultView = state.views[LiveViewShared::eDefaultView].elements;
    tq::VideoElement* main = defaultView.value(0);
    tq::VideoElement* mini = state.views[LiveViewShared::eMiniViewer].elements.value(0);
    for (tq::VideoElement* element : { main, mini }) {
        connectSignal(element, "audioEnabled(tq::NodeID,bool)", "enableAudio(tq::NodeID,bool)", false);
        connectSignal(element, "microEnabled(tq::NodeID,bool)", "enableMicro(tq::NodeID,bool)", false);
        connectSignal(element, "audioMuted(tq::NodeID,bool)", "audioMuted(tq::NodeID,bool)", false);
        // The buzzer and light slots run inside the emit, the audio ones above only after control
        // is back in the event loop. A direct slot can so run before a queued one whose signal
        // came earlier.
        connectSignal(element, "buzzerReleased(tq::NodeID,bool)", "buzzerReleased(tq::NodeID,bool)", true);
        connectSignal(element, "lightOn(tq::NodeID,bool)", "lightOn(tq::NodeID,bool)", true);
    }
    connectSignal(main, "stepPTZActivated(tq::NodeID,bool)", "enablePTZActions(tq::NodeID,bool)", false);
    // The same slot serves both images, but it runs inside the emit for the main image and queued
    // for the Mini Viewer's.
    connectSignal(main, "nodeIOEnabled(tq::NodeID,bool)", "enableIOActions(tq::NodeID,bool)", true);
    connectSignal(mini, "nodeIOEnabled(tq::NodeID,bool)", "enableIOActions(tq::NodeID,bool)", false);
    connectSignal(mini, "eventCount(tq::NodeID,int)", "eventCount(tq::NodeID,int)", false);
    // The signals of the main image whose slot has the very same signature. A new entry also needs
    // a slot of that exact text in the window or its parts; without one it is only logged.
    const char* const sameName[] = {
        "zoomChanged(tq::NodeID,int,int,int)", "autoMoveChanged(tq::NodeID,uint)",
        "frameSizeChanged(tq::NodeID,QSize)", "frameRectChanged(tq::NodeID,QRect)",
        "cameraEyeChanged(tq::NodeID,int)", "recordingStateChanged(tq::NodeID,int)",
        "recordingErrorChanged(tq::NodeID,int)", "nodeWidgetError(QString,bool)",
        "streamTime(tq::NodeID,tq::TqPEGTime)", "eventCount(tq::NodeID,int)",
        "eventRange(tq::NodeID,tq::TqPEGTime,tq::TqPEGTime)", "activeWindowChanged(tq::NodeID)",
        "cameraOscActiveChanged(tq::NodeID,bool)", "activeWinIdIsPanoChanged(tq::NodeID,bool)",
        "propertyChanged(tq::NodeID,tq::PropertyID)", "numberOfSubWindowsTarnPanoChanged(int)",
        "showPanoViewConfigControls(int)", "eventTime(tq::NodeID,tq::TqPEGTime)",
    };
    for (const char* signature : sameName)
        connectSignal(main, signature, signature, false);
    // This overload carries a pointer and is therefore called directly, while the emitter still
    // has the property at hand. A queued call would keep only the pointer, and the property might
    // be gone by the time the slot ran.
    connectSignal(main, "propertyChanged(tq::NodeID,tq::Property*)", "propertyChanged(tq::NodeID,tq::Property*)",
                  true);
    connectSignal(main, "subViewCropChangedSignal(tq::SubViewFlags)", "subViewCropChanged(tq::SubViewFlags)", false);
    // Index 4 is the fifth element of the Default View. With fewer elements value() gives null and
    // nothing is connected.
    connectSignal(defaultView.value(4), "eventTime(tq::NodeID,tq::TqPEGTime)", "eventTime(tq::NodeID,tq::TqPEGTime)",
                  false);
    // The player's busy state, and the frame time the user typed, which
    // the main image seeks to.
    QObject* player = &m_shell.playerAggregate();
    connectSignal(player, "showBusyState(tq::NodeID)", "showBusyState(tq::NodeID)", false);
    connectSignal(player, "hideBusyState(tq::NodeID)", "hideBusyState(tq::NodeID)", false);
    if (main && state.displays.frameTimeEditor) {
        // The receiver is the main image itself and not a slot of the window, so the slot lookup
        // is not used and both ends have to be tested beforehand.
        QObject::connect(state.displays.frameTimeEditor, SIGNAL(dateTimeEdited(tq::TqPEGTime)), main,
                         SLOT(setTimePos(tq::TqPEGTime)), Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    }
    // The double clicks are roads to actions: each runs only while its
    // action's row admits the logged-on user.
    tq::MenuHandler& handler = m_actions.menuHandler();
    handler.connectRoad(tq::kActionCameraOptions, state.displays.captions[LiveViewShared::eDefaultView],
                        &tq::TextElement::doubleClicked, this, &LiveViewMenus::nodeRenameWanted);
    for (tq::PictureElement* indicator : { state.displays.bandwidth, state.displays.controlMode })
        handler.connectRoad(tq::kActionCameraInspector, indicator, &tq::PictureElement::doubleClicked, this,
                            &LiveViewMenus::nodeInspectorWanted);
    // Starts behind the main image at index 0 and takes at most four small ones: a list of three
    // elements gives the indexes 1 and 2, a list of six gives 1 to 4.
    for (int i = 1; i < defaultView.size() && i <= 4; ++i) {
        connectSignal(defaultView.at(i), "eventCount(tq::NodeID,int)", "eventCount(tq::NodeID,int)", false);
        connectSignal(defaultView.at(i), "nodeDoubleClicked(tq::NodeID)", "switchMainNode(tq::NodeID)", false);
    }
    // A double click in the overview switches the main camera inside the emit, whereas the same
    // signal of the Default View's small images is queued.
    for (tq::VideoElement* element : state.views[LiveViewShared::eCameraOverview].elements) {
        connectSignal(element, "nodeDoubleClicked(tq::NodeID)", "switchMainNode(tq::NodeID)", true);
        connectSignal(element, "microEnabled(tq::NodeID,bool)", "enableMicro(tq::NodeID,bool)", false);
        connectSignal(element, "nodeIOEnabled(tq::NodeID,bool)", "enableIOActions(tq::NodeID,bool)", false);
    }
}

// ---- The baseline of the actions -------------------------------------------------------

namespace {

// What the baseline depends on, for the current view and main camera.
struct Terms
{
    int view = 0;
    bool d = false;   // the Default View is shown and has cameras
    bool m = false;   // the Mini Viewer is shown and has cameras
    bool o = false;   // the Camera Overview is shown and has used cameras
    bool n = false;   // the current view has more than one camera
    bool s7 = false;  // the main camera is in privacy mode
    // Tells of the Default View's cameras whichever view is current, unlike d, which also needs
    // that view to be the one shown.
    bool defaultCameras = false;
    bool accessControl = false;  // accessControlOffered
    // The Default View has cameras and they support the privacy mode; false when it has none.
    bool privacy = false;
    bool eventStore = false;
    // The Camera Overview holds fewer cameras than sMaxNodes.
    bool roomForCameras = false;
    bool player = false;
    // Not read by any row; enableActions uses it after the rows for the panorama installation.
    bool tarnPano = false;
};

// The actions of a row share one condition. The condition is a plain function pointer, and a
// lambda converts to that only when it captures nothing, so whatever a condition needs has to be a
// field of Terms.
struct BaselineRow
{
    QList<EApplAction> actions;
    bool (*enabled)(const Terms&);
};

// Both ends are included: 100 and 106 give seven actions.
QList<EApplAction> actionRange(EApplAction first, EApplAction last)
{
    QList<EApplAction> actions;
    for (EApplAction action = first; action <= last; ++action)
        actions.append(action);
    return actions;
}

// The table behind enableActions. No action stands in two rows, so the order of the rows does not
// matter; an action added to a second row would take the result of the later one. An action in no
// row, such as 26, is not touched by the loop over them. The last row switches its actions off
// whatever the terms are.
const QList<BaselineRow>& baselineRows()
{
    static const QList<BaselineRow> rows = {
        { { 21, 23, 27, 39, 47, 63, 73, 89, 108, 109, 127, 65, 66, 67 }, [](const Terms&) { return true; } },
        { { 28, 29, 30, 80, 213 }, [](const Terms& t) { return t.d || t.m || t.o; } },
        { { 134 }, [](const Terms& t) { return (t.d || t.m || t.o) && t.eventStore; } },
        { { 40 }, [](const Terms& t) { return t.d || t.m; } },
        { { 75 }, [](const Terms& t) { return t.d || t.o; } },
        { { 53, 54, 55, 56, 58, 59, 64, 87, 88 },
          [](const Terms& t) { return t.view != LiveViewShared::eMiniViewer; } },
        { { 62 }, [](const Terms& t) { return t.view == LiveViewShared::eDefaultView; } },
        { { 60, 81, 82, 83, 90 }, [](const Terms& t) { return t.d && !t.s7; } },
        { { 61 }, [](const Terms& t) { return t.m && !t.s7; } },
        { { 78, 117 }, [](const Terms& t) { return (t.d || t.m) && !t.s7; } },
        { { 79 }, [](const Terms& t) { return !t.m; } },
        { { 76, 84, 130 }, [](const Terms& t) { return t.n; } },
        { { 85 }, [](const Terms& t) { return (t.d || t.m) && t.n; } },
        { { 86 }, [](const Terms& t) { return !t.s7 && t.roomForCameras; } },
        { { 98 }, [](const Terms& t) { return t.defaultCameras && !t.s7; } },
        { { 99 }, [](const Terms& t) { return !t.m && t.defaultCameras && t.privacy; } },
        { { 121 }, [](const Terms& t) { return t.accessControl; } },
        { { 107, 124 }, [](const Terms& t) { return t.player; } },
        { QList<EApplAction>{ 24, 77, 91, 92, 97 } + actionRange(100, 106) + actionRange(110, 116)
              + QList<EApplAction>{ 118, 119, 120, 122, 123, 125, 126, 128, 129, 133, 162, 163 }
              + actionRange(165, 169) + actionRange(172, 190) + actionRange(195, 212),
          [](const Terms&) { return false; } },
    };
    return rows;
}

} // namespace

// Gathers the terms from the shared state and the camera facts, applies the rows, then resets the
// buttons' extras and the status displays. It starts from scratch on each call, so a state given
// to one of the listed actions in between is lost.
void LiveViewMenus::enableActions()
{
    LiveViewShared::State& state = m_shared.state();
    Terms terms;
    terms.view = state.currentView;
    // Counts the cameras of the current view only, so at most one of d, m and o is true, and with
    // an empty view all three are false.
    const bool hasCameras = !state.views[state.currentView].nodes.isEmpty();
    terms.d = terms.view == LiveViewShared::eDefaultView && hasCameras;
    terms.m = terms.view == LiveViewShared::eMiniViewer && hasCameras;
    terms.o = terms.view == LiveViewShared::eCameraOverview && hasCameras;
    terms.n = state.views[state.currentView].nodes.size() > 1;
    terms.s7 = mainInPrivacyMode(m_shared, m_facts);
    const tq::NodeIDList& defaultCameras = state.views[LiveViewShared::eDefaultView].nodes;
    terms.defaultCameras = !defaultCameras.isEmpty();
    terms.accessControl = accessControlOffered(m_shared, m_facts);
    // The test in front keeps the facts from being asked about an empty list.
    terms.privacy = terms.defaultCameras && m_facts.supportsPrivacyMode(defaultCameras);
    terms.eventStore = tq::EventDB::instance(0, QString()) != nullptr;
    terms.roomForCameras = state.views[LiveViewShared::eCameraOverview].nodes.size() < LiveViewShared::sMaxNodes;
    terms.player = state.playerShown;
    terms.tarnPano = mainIsTarnPano();

    for (const BaselineRow& row : baselineRows()) {
        const bool enabled = row.enabled(terms);
        for (const EApplAction action : row.actions)
            m_actions.setActionEnabled(action, enabled, 0);
    }
    // The north installation stands for the panorama installation on a
    // dual-lens panorama camera.
    m_actions.setActionEnabled(tq::kActionNorthInstallation, false, 0);
    if (terms.tarnPano)
        m_actions.setActionEnabled(tq::kActionPanoramaInstallation, false, 0);
    // Follows the rows, so that the states it sets, such as that of the recordings action, have
    // the last word.
    setBaseline();
    if (state.currentView == LiveViewShared::eDefaultView) {
        // The player's hand-over time from a small image starts afresh.
        state.secondTime = tq::TqPEGTime();
        // Also starts the time display, which is why the other branch has to stop it: its timer
        // would otherwise go on in views that do not show these displays.
        resetStatusDisplays();
    } else
        m_timeDisplay.stop();
}

bool LiveViewMenus::mainInPrivacyMode(LiveViewShared& shared, LiveViewCameraFacts& facts)
{
    const tq::NodeID& main = shared.state().mainNode;
    // Without a main camera the answer is false and the facts are not asked.
    return !main.isEmpty() && facts.nodeState(main) == tq::eNodeStatePrivacy;
}

// Needs cameras in the Default View that are up to date and a main camera outside privacy mode.
// The Mini Viewer rules it out only while it has cameras itself: with an empty Mini Viewer in
// front, the Default View's cameras still decide.
bool LiveViewMenus::accessControlOffered(LiveViewShared& shared, LiveViewCameraFacts& facts)
{
    const LiveViewShared::State& state = shared.state();
    const bool miniViewer = state.currentView == LiveViewShared::eMiniViewer
        && !state.views[LiveViewShared::eMiniViewer].nodes.isEmpty();
    return !mainInPrivacyMode(shared, facts) && !miniViewer
        && !state.views[LiveViewShared::eDefaultView].nodes.isEmpty() && state.nodesUpToDate;
}

// The main camera is a dual-lens panorama model.
bool LiveViewMenus::mainIsTarnPano()
{
    const tq::NodeID& main = m_shared.state().mainNode;
    // The test for an empty id comes first, so that no configuration session is asked for when
    // there is no main camera.
    return !main.isEmpty() && tq::NodeWidget::isTarnPano(main, m_facts.getConfigSession(main));
}

// Takes back what the previous camera or view left on the buttons: menus, badges, overlays, status
// tips and the player's actions. The player's actions survive when the main camera is the same as
// at the last call.
void LiveViewMenus::setBaseline()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    LiveViewShared::State& state = m_shared.state();
    for (const EApplAction action :
         { tq::kActionMailbox, tq::kActionMailboxMini, tq::kActionAlarmSound, tq::kActionCameraPTZ })
        handler.showToolButtonMenu(action, false);
    for (const EApplAction action : { tq::kActionMailbox, tq::kActionMailboxMini })
        handler.setActionBadge(action, QString(), QSize(20, 20));
    // The range of a camera's recording is told when its image starts and
    // when it moves; a refresh of the same camera keeps what it told, or a
    // recording that no longer grows could never be played again.
    if (state.mainNode == m_baselineCamera && state.playerActionsEnabled) {
        m_actions.setActionEnabled(tq::kActionRecordings, true, 0);
    } else {
        // With camera A shown and its range told, a refresh of A takes the branch above. A change
        // to B comes here, switches the player's actions off and clears the flag, so that a
        // refresh of B before its range is told comes here again.
        m_shell.playerAggregate().disableActions();
        state.playerActionsEnabled = false;
    }
    // Stored only after the comparison above; set any earlier, the camera would always match and
    // the old camera's player actions would stay on.
    m_baselineCamera = state.mainNode;
    handler.removeToolBarAction(QString::fromLatin1(tq::kToolbarRecorder), tq::kActionTimeRange);
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        handler.setActionOverlay(action, QString(), Qt::AlignCenter, QPoint(0, 0));
    // On a dual-lens panorama camera the north button stands for the panorama installation, so it
    // gets that action's status tip. The choice is made anew on each call because the main camera
    // may have changed.
    const EApplAction northTip = mainIsTarnPano() ? tq::kActionPanoramaInstallation : tq::kActionNorthInstallation;
    handler.setActionStatusTip(tq::kActionImageSize, tq::applActionStatusTip(tq::kActionImageSize));
    handler.setActionStatusTip(tq::kActionNorthInstallation, tq::applActionStatusTip(northTip));
    handler.setActionStatusTip(tq::kActionFullRecordingResolution,
                               tq::applActionStatusTip(tq::kActionFullRecordingResolution));
}

// The Default View's status displays start afresh with the view and the
// main camera.
void LiveViewMenus::resetStatusDisplays()
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    // The recording state display stands for the whole group: the others are used without tests of
    // their own, so they have to be created together with it.
    if (d.recordingState) {
        d.recordingState->setPixmap(QStringLiteral(":/view/icns/ico_liveBlue.png"));
        d.recordingTarget->setPixmap(QString());
        for (tq::TextElement* element : { d.footerLeft, d.footerCentre, d.footerRight, d.cameraTime, d.frameRate })
            element->clear();
        // The footer's centre text and the frame time editor trade places: the text is shown again
        // and the editor hidden.
        if (tq::LayoutViewer* viewer = m_shell.layoutViewer()) {
            viewer->showElement(d.footerCentre);
            viewer->hideElement(d.frameTimeEditor);
        }
    }
    // Starting a timer that already runs begins its interval anew, so the next update comes a full
    // 500 ms after this reset.
    m_timeDisplay.start();
    // Called after the displays are cleared, so nothing that it brings about is wiped by this
    // method.
    if (tq::VideoElement* main = m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0))
        main->emitFeatures();
}

void LiveViewMenus::setActionToolTips(bool toggle)
{
    // sender() is null unless a signal is calling this slot, so the first test keeps a plain call
    // from matching when the tool-tip action is absent as well. The answer picks which of the two
    // sources of the setting the other overload uses.
    const QObject* from = sender();
    setActionToolTips(toggle, from && from == m_actions.getAction(tq::kActionToolTips));
}

bool LiveViewMenus::timeDisplayRunning() const
{
    return m_timeDisplay.isActive();
}

// ---- Texts ------------------------------------------------------------------------------

void LiveViewMenus::setActionTexts()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    for (EApplAction i = 0; i < tq::kApplActionCount; ++i) {
        // The panorama installation has no button of its own here, so its text goes to the north
        // action. That action is written twice in the loop, and the text of the higher action
        // number stays.
        const EApplAction action = i == tq::kActionPanoramaInstallation ? tq::kActionNorthInstallation : i;
        handler.setActionText(action, tq::applActionText(i));
    }
}

// Changes the setting only when asked to, but writes the tips in every case; with both arguments
// false it is a plain refresh of the texts.
void LiveViewMenus::setActionToolTips(bool toggle, bool fromAction)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    if (toggle || fromAction) {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        // A click on the action has already changed its check mark, so that mark is the new value
        // and must not be inverted again. A toggle from elsewhere inverts the stored value; with
        // nothing stored the default is true, and the first toggle stores false.
        const bool shown = fromAction ? m_actions.actionChecked(tq::kActionToolTips)
                                      : !settings.value(tq::kToolTips, true).toBool();
        settings.setValue(tq::kToolTips, shown);
        settings.endGroup();
        m_actions.setActionChecked(tq::kActionToolTips, shown, true);
    }
    for (EApplAction i = 0; i < tq::kApplActionCount; ++i) {
        // The same mapping as in setActionTexts. The north action's status tip is set again by
        // setBaseline to suit the main camera.
        const EApplAction action = i == tq::kActionPanoramaInstallation ? tq::kActionNorthInstallation : i;
        handler.setActionToolTip(action, tq::applActionToolTip(i));
        handler.setActionStatusTip(action, tq::applActionStatusTip(i));
    }
}

void LiveViewMenus::setControlTexts()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    for (EControlMode mode = 0; mode < tq::kControlModeCount; ++mode) {
        // Not every mode has a menu entry, since that depends on which buttons and menus were
        // built; modes without one are skipped.
        if (QAction* entry = handler.menuAction(mode))
            entry->setText(tq::controlModeText(mode));
    }
}

void LiveViewMenus::setMainToolTips()
{
    const LiveViewShared::State& state = m_shared.state();
    // Outside the Default View nothing changes, and mainToolTips() goes on returning the texts of
    // the last call made there.
    if (state.currentView != LiveViewShared::eDefaultView)
        return;
    m_mainToolTips = mainToolTips(state.playerShown);
    const LiveViewShared::Displays& d = state.displays;
    const QList<QPair<QWidget*, QString>> tips{
        { d.recordingState, m_mainToolTips.recordingState }, { d.cameraTime, m_mainToolTips.cameraTime },
        { d.frameRate, m_mainToolTips.frameRate },           { d.footerLeft, m_mainToolTips.footerLeft },
        { d.footerCentre, m_mainToolTips.footerCentre },     { d.footerRight, m_mainToolTips.footerRight },
        { d.frameTimeEditor, m_mainToolTips.frameTimeEditor }, { d.recordingTarget, m_mainToolTips.recordingTarget },
        { d.bandwidth, m_mainToolTips.bandwidth },           { d.controlMode, m_mainToolTips.controlMode },
    };
    // Every display is written, including those whose text was left unset. With the player shown,
    // the recording state and frame rate have no tip, and writing that removes the one from the
    // live image.
    for (const auto& tip : tips) {
        if (tip.first)
            tip.first->setToolTip(tip.second);
    }
}

LiveViewMenus::MainToolTips LiveViewMenus::mainToolTips() const
{
    return m_mainToolTips;
}

namespace {

// The tool tips keep the window's translation context.
const char kContext[] = "OrvaneWindow";

// Translates at the moment of the call. The tables below hold source texts that are only marked
// for translation, so tips built after a change of language come out in the new one. The context
// has to equal the one in the markers, or no translation is found.
QString text(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// A picture and the source text of its label.
struct IconRow
{
    const char* icon;
    // Source text, translated when a table is built and not when this row is created, as the rows
    // are created before the program starts its work.
    const char* label;
};

QString iconTable(const char* heading, const QList<IconRow>& rows)
{
    QList<QPair<QString, QString>> table;
    for (const IconRow& row : rows)
        table.append(qMakePair(QString::fromLatin1(row.icon), text(row.label)));
    // text() returns a QString, so this calls the overload for finished strings and not this one
    // again.
    return iconTable(text(heading), table);
}

const char* const kRecordingStateHeading = QT_TRANSLATE_NOOP("OrvaneWindow", "Recording state of the camera:");
// The rows appear in this order. The first picture is also the one that resetStatusDisplays shows
// before the camera's state is known.
const QList<IconRow> kRecordingStates{
    { ":/view/icns/ico_liveBlue.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Recording off") },
    { ":/view/icns/ico_liveGreen.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Off by camera time table") },
    { ":/view/icns/ico_liveYellow.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Waiting for events") },
    { ":/view/icns/ico_liveRed.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Recording on") },
};
const char* const kRecordingTargetHeading = QT_TRANSLATE_NOOP("OrvaneWindow", "Recording target of the camera:");
const QList<IconRow> kRecordingTargets{
    { ":/view/icns/ico_eventBlue.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Internal memory only") },
    { ":/view/icns/ico_eventGreen.png", QT_TRANSLATE_NOOP("OrvaneWindow", "File server") },
    { ":/view/icns/ico_eventYellow.png",
      QT_TRANSLATE_NOOP("OrvaneWindow", "Flash device (SD/CF card, USB device)") },
    { ":/view/icns/ico_eventRed.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Error using recording target") },
};
const char* const kBandwidthHeading =
    QT_TRANSLATE_NOOP("OrvaneWindow", "By selecting a <b>Bandwidth</b>, you can adjust image retrieval to the "
                                      "bandwidth of the connection used for accessing the cameras.");
// The position is the bandwidth's number: pictureTable puts label i beside bandwidthIcon(i,
// false), so the order must follow that function, and a new entry also needs a higher count in
// mainToolTips.
const char* const kBandwidths[] = {
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Slow Remote:</b> Modem, ISDN, GPRS, EDGE"),
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Fast Remote:</b> DSL, UMTS/3G"),
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Slow Local:</b> WLAN/WiFi, Ethernet"),
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Fast Local:</b> Fast Ethernet, Gigabit Ethernet"),
};
const char* const kControlModeHeading =
    QT_TRANSLATE_NOOP("OrvaneWindow", "By selecting a <b>Control Mode</b>, you can protect your camera from "
                                      "unwanted configuration changes.");
// Ordered by the number that controlModeIcon takes, in the same way as the bandwidths; the count
// given in mainToolTips is 3.
const char* const kControlModes[] = {
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Full Control</b>: Configuration is not restricted."),
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Image Mode</b>: Configuration is restricted to image settings and PTZ."),
    QT_TRANSLATE_NOOP("OrvaneWindow", "<b>Viewer Mode</b>: Configuration is not allowed."),
};

// The labels arrive as a bare pointer, which does not know its length, so count must not exceed
// the number of labels. The picture comes from the function passed in, called with the row's
// index.
QString pictureTable(const char* heading, const char* const* labels, int count, QString (*icon)(int, bool))
{
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < count; ++i)
        rows.append(qMakePair(icon(i, false), text(labels[i])));
    return iconTable(text(heading), rows);
}

} // namespace

// The same footer displays mean different things in the two modes: the left one is the first
// recorded image with the player and the time since the last event without it. Fields that a mode
// does not use stay unset, and the tips of recording target, bandwidth and control mode are common
// to both.
LiveViewMenus::MainToolTips LiveViewMenus::mainToolTips(bool player)
{
    MainToolTips tips;
    if (player) {
        tips.cameraTime = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Local computer's date and time."));
        tips.footerLeft = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Date and time of the first recorded image."));
        tips.footerCentre = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Date and time of the current frame."));
        tips.footerRight = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Date and time of the last recorded image."));
        tips.frameTimeEditor = text(QT_TRANSLATE_NOOP("OrvaneWindow",
                                                      "Date and time of the current frame.<br>Edit the time and "
                                                      "press Enter to search for an event nearby."));
    } else {
        tips.recordingState = iconTable(kRecordingStateHeading, kRecordingStates);
        tips.cameraTime = text(QT_TRANSLATE_NOOP("OrvaneWindow", "System time of your camera."));
        tips.frameRate =
            text(QT_TRANSLATE_NOOP("OrvaneWindow", "Displays the current frame rate in frames per second."));
        tips.footerLeft = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Time passed since last event."));
        tips.footerCentre = text(QT_TRANSLATE_NOOP("OrvaneWindow", "Date and time of the last event."));
    }
    tips.recordingTarget = iconTable(kRecordingTargetHeading, kRecordingTargets);
    tips.bandwidth = pictureTable(kBandwidthHeading, kBandwidths, 4, &tq::ControlDataWidget::bandwidthIcon);
    tips.controlMode = pictureTable(kControlModeHeading, kControlModes, 3, &tq::ControlDataWidget::controlModeIcon);
    return tips;
}

// ---- Title and tool-bar contexts -------------------------------------------------------

QString LiveViewMenus::windowTitle(int context)
{
    // Context 0 and numbers outside the table give the plain name. Context 3 adds a dash and the
    // tool tip of the image action, so the title follows the language of the action texts.
    QString title = QStringLiteral("Orvane");
    if (context >= 1 && context < tq::kToolBarContexts)
        title += QStringLiteral(" - ") + tq::applActionToolTip(kContextActions[context]);
    return title;
}

void LiveViewMenus::updateWindowTitle(int context)
{
    m_shell.windowWidget()->setWindowTitle(windowTitle(context));
}

void LiveViewMenus::leaveToolBarContext(int context)
{
    // Whichever way a context is left (its button, another context, another
    // view, the tool bars hidden), its editors end first: an editor left
    // armed would take the next press on the picture, and the custom size
    // reads what was drawn before the picture is cleared.
    // The leave step of each context's editors (none for the player and the
    // presets).
    switch (context) {
    case kEventContext:
        emit eventContextLeft();
        break;
    case kImageContext:
        emit imageContextLeft();
        break;
    case kFormatContext:
        emit formatContextLeft();
        break;
    case kAnalyticsContext:
        emit analyticsContextLeft();
        break;
    default:
        break;
    }
    m_onScreen.clearOnScreenDisplay(true, true);
    m_shared.state().areaEditMode = 0;
    // Context 0 has no action to uncheck, so it stops here, as does a number outside the table.
    // The on-screen display and the area editing above are ended even then.
    if (context < 1 || context >= tq::kToolBarContexts)
        return;
    tq::MenuHandler& handler = m_actions.menuHandler();
    if (QToolBar* bar = handler.toolBar(tq::sEasyToolBars[context].id))
        bar->hide();
    // Quietly: the context's own slot would switch the context again.
    if (context == 4) {
        // The format button's own menu comes back unless the main camera's panorama configuration
        // is active. Its checked entries are cleared along with the button, which is why this
        // context does not take the common way below.
        handler.showToolButtonMenu(tq::kActionFormat, !m_views.mainNodePanoConfigActive());
        m_actions.setActionChecked(tq::kActionFormat, false, true);
        handler.setMenuActionsUnchecked(tq::kActionFormat, true);
        return;
    }
    m_actions.setActionChecked(kContextActions[context], false, true);
    // Leaving the event context ends the presets (118) as well.
    if (context == 2)
        m_actions.setActionChecked(kContextActions[5], false, true);
}

// Leaves the current view's context and enters another one, also when both are the same: the
// editors then end and the bar is hidden and shown again.
void LiveViewMenus::setToolBarContext(int context)
{
    LiveViewShared::State& state = m_shared.state();
    // Keeps the number usable as an index of the tool bars: -1 becomes 0, and a number that is too
    // high becomes the last context.
    const int next = qBound(0, context, tq::kToolBarContexts - 1);
    // Has to come before the next line, which overwrites the number of the context being left.
    leaveToolBarContext(state.views[state.currentView].context);
    state.views[state.currentView].context = next;
    updateWindowTitle(next);
    tq::MenuHandler& handler = m_actions.menuHandler();
    for (int i = 0; i < tq::kToolBarContexts; ++i) {
        // With the tool bars hidden the context still changes, but no bar appears;
        // showToolBarsOfState shows the right one from the stored context later.
        if (QToolBar* bar = handler.toolBar(tq::sEasyToolBars[i].id))
            bar->setVisible(state.toolBarsShown && i == next);
    }
    // A context replaces the sequence of cameras.
    if (next != 0)
        m_actions.setActionChecked(tq::kActionSequencer, false, false);
}
