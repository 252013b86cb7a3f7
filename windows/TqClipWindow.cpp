/*
 * Shows one recorded clip, a file or a folder, in a window of its own with menus, a player tool
 * bar and a footer of dates. playClip is the way in: it turns the path into a node of the node
 * database, starts the video widget on that node and then builds the bars, menus and connections.
 * From then on the video widget reports frame sizes, times and properties by signals, and the
 * slots here drop those two-way reports that carry another node's id. The window's size follows
 * m_layoutSize, which holds a fixed size's index or a special value such as free, native or full
 * screen; applyLayoutSize turns it into a real size.
 */
#include "windows/TqClipWindow.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplResources.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutSizes.h"
#include "nodewidgets/NodeWidget.h"
#include "layoutengine/PictureElement.h"
#include "menuhandler/StBlockActions.h"
#include "basis/DateTimeFormat.h"
#include "basis/DisplayNames.h"
#include "basis/ExceptionQt.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "core/TqGeneralPage.h"
#include "core/TqMessageBox.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "deviceproperties/Properties.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeHint.h"
#include "devicestore/StringProperty.h"
#include "eventstore/EventDispatcher.h"
#include "LogStream.h"
#include "os/PrimaryScreen.h"
#include "printkit/SimplePrintContext.h"
#include "windows/TqFrameTimeEdit.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

namespace tq {

namespace {

const int kMinimumWidth = 480;
// 0xFFFFFF is the largest extent Qt allows a widget, so a maximum of this size means no limit.
const int kMaximumExtent = 0xFFFFFF;
const int kFooterHeight = 24;

// Serves both as a test for "maximised or full screen" and, inverted, as the mask that brings the
// window back to its normal state without touching other flags such as minimised.
const Qt::WindowStates kBigStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

// Sets up the widgets and the state that does not depend on a clip. The bars, the menus and the
// central layout wait for createLayout, because the tool bar's entries and the player's setup need
// the clip type, which is still -1 here.
TqClipWindow::TqClipWindow(UserManager* users, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , MenuHandler(this, this, menuBar(), users)
    , m_clipManager(this, this, nullptr)
    , m_video(new NodeWidget(this, Qt::WindowFlags(), NodeWidget::eViewLive, QColor(120, 120, 120)))
    , m_layoutSize(0)
    , m_previousLayoutSize(0)
    , m_firstFrameSeen(false)
    , m_audioOn(false)
    , m_aspectRatio(0.75)
    , m_clipType(-1)
    , m_player(this, this)
    , m_playerActionsEnabled(false)
    , m_frameTimeEdit(new TqFrameTimeEdit(this))
    , m_firstLabel(new QLabel(this))
    , m_lastLabel(new QLabel(this))
    , m_busy(new PictureElement(this))
    , m_logo(new PictureElement(this))
    , m_central(new QWidget(this))
    , m_mainLayout(new QVBoxLayout)
    , m_footerLayout(new QHBoxLayout)
{
    m_video->hwDisplay = TqGeneralPage::hwAcceleration() && TqGeneralPage::openGLAvailable();
    // Qt deletes the window when it is closed, so it must be created with new, and a pointer kept
    // elsewhere ends with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Gives 480 x 360 until the first frame arrives; setMinMaxSize then works out the height from
    // the real proportions.
    setMinimumSize(kMinimumWidth, int(0.75 * kMinimumWidth));
    setMaximumSize(kMaximumExtent, kMaximumExtent);

    applyLayoutSize();
    m_busy->setAnimation(QLatin1String(kBusyIcon));
    // The animation can be null, so its uses are guarded. It is stopped here so that it runs only
    // between showBusyState and hideBusyState.
    if (m_busy->animation())
        m_busy->animation()->stop();
    m_busy->hide();
    m_logo->show();
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupOrvane));
    // Without a stored value the audio stays off, as set in the initialiser list. The destructor
    // writes the same key, which carries the choice over to the next clip window.
    if (settings.contains(QLatin1String(kClipAudioEnabled)))
        m_audioOn = settings.value(QLatin1String(kClipAudioEnabled)).toBool();
    settings.endGroup();

    setContextMenuPolicy(Qt::NoContextMenu);
    m_frameTimeEdit->setToolTip(
        tr("Date and time of the current frame.<br>Set a date and time and press Enter to search for an event nearby."));
    m_firstLabel->setToolTip(tr("Date and time of the first recorded image."));
    m_lastLabel->setToolTip(tr("Date and time of the last recorded image."));

    // These connections are matched by their text at run time. A renamed slot or a changed
    // parameter type still compiles and then fails with no more than a warning, so keep the
    // signatures here and in the header in step.
    connect(&m_player, SIGNAL(showBusyState(const tq::NodeID&)), this, SLOT(showBusyState()));
    connect(&m_player, SIGNAL(hideBusyState(const tq::NodeID&)), this, SLOT(hideBusyState()));
    connect(m_video, SIGNAL(exportPlaylist(const tq::Playlist&)), &m_player, SLOT(receivePlaylist(const tq::Playlist&)));
    // A refused clip is told once the window is up, never inside playClip.
    connect(m_video, SIGNAL(nodeWidgetError(QString, bool)), this, SLOT(clipRefused(QString, bool)),
            Qt::QueuedConnection);
}

TqClipWindow::~TqClipWindow()
{
    // The session goes first, while the members it relies on are still alive.
    setClipEventSession(false);
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupOrvane));
    settings.setValue(QLatin1String(kClipAudioEnabled), m_audioOn);
    settings.endGroup();
}

NodeID TqClipWindow::clipNode() const
{
    return m_clipNode;
}

int TqClipWindow::layoutSize() const
{
    return m_layoutSize;
}

NodeWidget* TqClipWindow::videoElement() const
{
    return m_video;
}

QString TqClipWindow::getClipPath() const
{
    return m_clipPath;
}

// ---- Playing ----------------------------------------------------------------

void TqClipWindow::playClip(ENodeType type, const QString& path)
{
    // Type and path must be set before anything else: openClip reads both, and the tool bars built
    // by createLayout depend on the type.
    m_clipType = type;
    m_clipPath = path;
    // An empty id, openClip's sign of failure, does not end the method: the window is still built
    // and shown.
    m_clipNode = openClip();
    m_video->setVideoService(m_clipNode, NodeWidget::eViewPlayer);
    m_video->softPTZAllowed = true;
    m_video->showSignalState = true;
    const bool folder = type == eNodeTypeClipFolder;
    // Clips of other types get no on-screen player control. Folder and file share the display
    // modes and differ in the last two arguments.
    if (folder || type == eNodeTypeClipFile) {
        m_video->showPlayerControl(
            true, OnScreenSlider::EDisplayMode(1),
            { OnScreenSlider::EDisplayMode(1), OnScreenSlider::EDisplayMode(2), OnScreenSlider::EDisplayMode(0) },
            folder ? 29 : 31, folder ? 0 : 1);
    }
    m_video->startPlaying(PlaybackChannelParams(TqPEGTime(), SourcePos(), ePlayerRecent, eStoryAll, false), true);
    if (NodeDB::getDB()->node(m_clipNode))
        setWindowTitle(m_clipPath);
    // Runs after the clip type is known, and before the action states below are set, as it puts
    // the menus and tool bars in place.
    createLayout();
    activateWindow();
    // The video widget is told the stored choice in both cases, on or off, so that its sound and
    // the tick of the listen action agree from the start.
    if (m_audioOn)
        m_video->audioOn(true);
    else
        m_video->audioOff(true);
    setActionChecked(kActionListen, m_audioOn, true);
    // The clip starts playing by itself: its play button shows it.
    setActionChecked(kActionPlay, m_video->isPlayingRecording(), true);
    setToolBarActionValue(kActionVolume, NodeWidget::volume(), true);
    // Needs m_clipNode, since the session comes from that node's device.
    setClipEventSession(true);
}

// Describes the clip in a node hint made of type, name and location, hands the hint to the node
// database and asks for the id that belongs to it. Returns an empty id when there is no hint for
// the type, no location key for it, or no id for the finished hint.
NodeID TqClipWindow::openClip()
{
    NodeDB* store = NodeDB::getDB();
    const NodeHintPtr hint = store->createNodeHint(m_clipType);
    if (!hint) {
        TQ_LOG(1) << L"TqClipWindow::openClip () -> Node driver could not deliver node hint!";
        return NodeID();
    }
    // The property that holds the path is named differently by node type; an empty key means that
    // the path could not be stored in the hint.
    const QString key = NodeHint::locationKey(hint->nodeType());
    if (key.isEmpty()) {
        TQ_LOG(3) << L"TqClipWindow::openClip() -> unknown nodeType -> could not open clip";
        return NodeID();
    }
    // Empty parts are kept: a path ending in "/" gives an empty name.
    QString slashed = m_clipPath;
    // Only the name is taken from the converted copy: "C:\clips\a.avi" becomes "C:/clips/a.avi"
    // and gives "a.avi". The location property keeps the path as it was passed in. An empty path
    // still splits into one empty part, so last() always has an element.
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    hint->setName(slashed.split(QLatin1Char('/')).last());
    *hint << tqgen::StringProperty(key, m_clipPath);
    TQ_LOG(1) << L"TqClipWindow::openClip() -> creating node hint for " << m_clipPath << L" nodeType "
              << hint->toString();
    // The hint has to be in the database before lookupHint can find an id for it.
    store->newNodeHint(hint);
    const NodeID id = store->lookupHint(hint);
    if (id.isEmpty()) {
        TQ_LOG(3) << L"TqClipWindow::openClip () -> Could not retrieve NodeID from NodeDB!";
        return NodeID();
    }
    // The flag is changed between beginUpdateNode and endUpdateNode; the end call is made even
    // when no node came back.
    if (const NodePtr node = store->beginUpdateNode(id, -1))
        node->setPersistent(false);
    store->endUpdateNode(id);
    return id;
}

void TqClipWindow::clipRefused(QString reason, bool critical)
{
    Q_UNUSED(critical);
    // The sentence ends with the text's own full stop.
    QString why = reason.trimmed();
    // Turns "File not found." into "File not found", as the message adds its own stop. The loop
    // also removes several stops, such as an ellipsis typed as three dots.
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    // Both texts go into one arg call, which replaces the markers in a single pass. With two
    // chained calls a path such as "a%2Fb" would have its own "%2" replaced by the reason.
    // Escaping makes characters such as < and & appear as text instead of markup.
    TqMessageBox::critical(this, tr("The clip %1 cannot be played: %2.")
                                     .arg(QDir::toNativeSeparators(m_clipPath).toHtmlEscaped(), why.toHtmlEscaped()));
}

// Registers the clip device's event session with the dispatcher, or takes it out again.
// m_eventSession keeps the very pointer that was registered, because unregistering needs the same
// one; it is null while nothing is attached.
void TqClipWindow::setClipEventSession(bool attach)
{
    if (!attach) {
        // At the end of the program the dispatcher may be gone already.
        if (m_eventSession && EventDispatcher::hasInstance())
            EventDispatcher::instance()->unregisterEventSession(m_eventSession);
        m_eventSession.reset();
        return;
    }
    EventDispatcher* dispatcher = EventDispatcher::instance();
    const boost::shared_ptr<INodeDevice> device = NodeDevice::nodeDevice(m_clipNode);
    // A clip without a device, or a device without a session, is no error: the window then simply
    // has no event session.
    if (!device)
        return;
    m_eventSession = device->eventSession();
    if (m_eventSession)
        dispatcher->registerEventSession(m_eventSession);
}

// ---- Building ---------------------------------------------------------------

void TqClipWindow::createLayout()
{
    // Builds the window in a fixed order: video and footer, then tool bars and menus, then the
    // player's connections, and last the action states, which would be lost if a later step set
    // them anew.
    m_central->setObjectName(QStringLiteral("layout"));
    setCentralWidget(m_central);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_central->setLayout(m_mainLayout);
    // Stretch 1 gives the video all spare height; the footer below has stretch 0 and keeps its
    // own.
    m_mainLayout->addWidget(m_video, 1);
    m_footerLayout->setSpacing(0);
    m_footerLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(m_footerLayout);

    // The five footer widgets share one object name, so a single style sheet rule for #footer can
    // reach them. Looking one of them up by this name would be ambiguous.
    for (QWidget* footer : QList<QWidget*>{ m_frameTimeEdit, m_firstLabel, m_lastLabel, m_busy, m_logo })
        footer->setObjectName(QStringLiteral("footer"));
    m_footerLayout->addWidget(m_firstLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_footerLayout->addWidget(m_frameTimeEdit, 0, Qt::AlignCenter);
    m_footerLayout->addWidget(m_lastLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_footerLayout->addWidget(m_busy, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_footerLayout->addWidget(m_logo, 0, Qt::AlignRight | Qt::AlignVCenter);

    // No footer widget may grow higher than kFooterHeight: chromeSize adds that constant without
    // measuring, and a higher footer would take its extra height from the video.
    m_busy->setMaximumSize(kFooterHeight, kFooterHeight);
    m_logo->setMaximumSize(kFooterHeight, kFooterHeight);
    m_logo->setScaledContents(true);
    m_frameTimeEdit->setFixedHeight(kFooterHeight);
    m_frameTimeEdit->setMaximumWidth(220);
    for (QLabel* label : { m_firstLabel, m_lastLabel }) {
        label->setFixedHeight(kFooterHeight);
        label->setMargin(3);
    }
    m_firstLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lastLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The time field appears when eventTime brings a time that can be shown, and accepts input
    // once eventRange has told the recorded range.
    m_frameTimeEdit->hide();
    m_frameTimeEdit->setEnabled(false);
    statusBar()->setSizeGripEnabled(true);
    m_logo->setPixmap(QLatin1String(kIconLogo));

    addToolBars(this, EUserLevel(0));
    addMenuBar(EUserLevel(0));
    connectPlayer();
    // The player's actions stay off until the first time range arrives. The flag must match this
    // state, as eventRange relies on it to enable them exactly once.
    m_player.disableActions();
    m_playerActionsEnabled = false;
    setActionEnabled(kActionRecordings, false);
    setActionEnabled(kActionImageMode, false);
    setActionChecked(kActionToolBars, true, false);

    setObjectName(QStringLiteral("Orvane"));
    // The leading 1 is what Qt's SLOT macro puts before a signature, so this text names a slot.
    // The receiver is the application object, which means a recent clip is opened by it and not by
    // this window.
    m_clipManager.setRecentClipMenu(getSubMenu(kSubMenuRecentClips), qApp,
                                    "1openClip( tq::ENodeType, const QString& )");

    if (!sStyleSheetName.isEmpty())
        setStyleSheetFile(sStyleSheetsDir.absoluteFilePath(sStyleSheetName + QStringLiteral(".css")));
    enableActions();
    connectActions();
    for (EApplAction action : { kActionFullScreen, kActionMaxScreen, kActionListen, kActionPageSetup })
        setActionEnabled(action, true);
    // Set after enableActions so that these states stand at the end. Printing stays off until
    // eventRange reports recorded images.
    for (EApplAction action : { kActionPrint, kActionPrintPreview, kActionPrintToPdf })
        setActionEnabled(action, false);
}

void TqClipWindow::connectPlayer()
{
    // The player is given its video widget before its actions are connected and its settings
    // loaded.
    m_player.setNodeWidget(m_video, m_video->onScreenDisplay());
    m_player.connectActions();
    m_player.loadSettings();
    m_player.setFilterEvents(0);
    connectAction(kActionListen, this, SLOT(audioOnOff(bool)));
    connectAction(kActionVolumeUp, m_video, SLOT(volumeUp()));
    connectAction(kActionVolumeDown, m_video, SLOT(volumeDown()));
    connectAction(kActionVolume, m_video, SLOT(setVolume(int)));
    connect(m_video, SIGNAL(continuousPTZActivated(const tq::NodeID, bool)), this,
            SLOT(setPTZCapability(const tq::NodeID, bool)));
    connect(m_video, SIGNAL(zoomChanged(const tq::NodeID, int, int, int)), this,
            SLOT(zoomChanged(const tq::NodeID, int, int, int)));
    connect(m_video, SIGNAL(frameSizeChanged(const tq::NodeID, const QSize)), this,
            SLOT(frameSizeChanged(const tq::NodeID, const QSize)));
    connect(m_video, SIGNAL(eventTime(const tq::NodeID, tq::TqPEGTime)), this,
            SLOT(eventTime(const tq::NodeID, tq::TqPEGTime)));
    connect(m_video, SIGNAL(eventRange(const tq::NodeID, tq::TqPEGTime, tq::TqPEGTime)), this,
            SLOT(eventRange(const tq::NodeID, tq::TqPEGTime, tq::TqPEGTime)));
    // The way from the footer back to the video: an edited time makes the video seek, and the
    // eventTime signal then brings the new position to the field.
    connect(m_frameTimeEdit, SIGNAL(dateTimeEdited(tq::TqPEGTime)), m_video, SLOT(setTimePos(const tq::TqPEGTime&)));
    // Queued, so the image mode menu is rebuilt from the event loop and not inside the video
    // widget's signal. Queued arguments need types registered with Qt's meta-type system.
    connect(m_video, SIGNAL(propertyChanged(const tq::NodeID, tq::Property*)), this,
            SLOT(propertyChanged(const tq::NodeID, tq::Property*)), Qt::QueuedConnection);
}

void TqClipWindow::addToolBars(QMainWindow* window, EUserLevel level)
{
    MenuHandler::addToolBars(window, level);
    // The base call above must come first, since it creates the widgets. The cast gives null when
    // the volume action has no widget or one that is not a slider, and the setup is then skipped.
    if (auto* slider = qobject_cast<QSlider*>(widgetForAction(kActionVolume))) {
        slider->setRange(0, 200);
        slider->setSingleStep(20);
        slider->setPageStep(20);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setTickInterval(20);
    }
    createToolButtonMenu(this, kActionImageMode);
    // Passes on the type that playClip stored, one reason why the tool bars cannot be built in the
    // constructor.
    m_player.initialize(m_clipType);
}

void TqClipWindow::setupMenus(EUserLevel level)
{
    Q_UNUSED(level);
    // The window builds its File, Edit and Help menus itself.
    applMenus().clear();
    // The third number is the count of the entries after it and must be changed with them: this
    // row says 11 and lists 11, the next says 3 and lists 18, 19 and 20.
    appendMenu(SApplMenu(0, 0, 11, 17, 1, 27, 28, 29, 30, 1, 120, 24, 1, 13));
    appendMenu(SApplMenu(10, 17, 3, 18, 19, 20));
    appendMenu(SApplMenu(1, 0, 6, 31, 32, 33, 34, 1, 35));
    appendMenu(SApplMenu(3, 0, 4, 52, 1, 88, 64));
    appendMenu(SApplMenu(4, 0, 1, 39));
    appendMenu(SApplMenu(10, 52, 9, 53, 54, 55, 56, 1, 60, 58, 1, 63));
    appendMenu(SApplMenu(2, 0, 0));
    appendMenu(SApplMenu(8, 0, 3, 9, 7, 8));
}

void TqClipWindow::setupToolBars(EUserLevel level)
{
    Q_UNUSED(level);
    const bool folder = m_clipType == eNodeTypeClipFolder;
    // Any type other than a folder gets the shorter list meant for files.
    const QList<EApplAction> entries = folder
        ? QList<EApplAction>{ 3, 137, 138, 1, 146, 148, 140, 157, 158, 1, 151, 141, 153, 1, 135, 107, 127, 3 }
        : QList<EApplAction>{ 3, 138, 1, 145, 159, 1, 151, 141, 153, 1, 135, 107, 127, 3 };
    // QT_TRANSLATE_NOOP only marks the title for translation; the text stored here is the
    // untranslated one, to be looked up in the MenuHandler context.
    SApplToolBar bar(kToolbarRecorder, QT_TRANSLATE_NOOP("MenuHandler", "Clip Player"), true, false, false, 2, 0, 8,
                     8, 1, 0);
    bar.actions = entries;
    toolBarDefinitions().insert(QLatin1String(kToolbarRecorder), bar);
}

void TqClipWindow::setStyleSheetString(const QString& text)
{
    statusBar()->setStyleSheet(text);
    m_central->setStyleSheet(text);
}

// ---- Layout sizes -----------------------------------------------------------

void TqClipWindow::setLayoutSize()
{
    // Maximised or full screen is left first, because a layout size can be applied only to a
    // normal window.
    setWindowState(windowState() & ~kBigStates);
    // The choice is read from the action that sent the signal. Without such a sender m_layoutSize
    // stays as it is and is just applied again.
    const auto* action = qobject_cast<QAction*>(sender());
    if (action) {
        const int data = action->data().toInt();
        if (data >= kActionLayoutWidth640 && data <= kActionLayoutWidth1280) {
            // Indexes 0 to 3 are the plain widths and 4 onwards their panorama forms. With
            // panorama ticked, the width at offset 2 gives 2 + 4 = 6.
            m_layoutSize = data - kActionLayoutWidth640 + (actionChecked(kActionLayoutPanorama) ? 4 : 0);
        } else if (data == kActionLayoutPanorama) {
            // Panorama switches between the two forms of the same width: 2 becomes 6, and 6
            // becomes 2 again.
            if (m_layoutSize >= 0 && m_layoutSize < 4) {
                m_layoutSize += 4;
            } else if (m_layoutSize >= 4 && m_layoutSize < LayoutSizes::kFixedSizes) {
                m_layoutSize -= 4;
            } else {
                // From a size that is not fixed there is no partner to switch to. Sizes 7, 6 and 5
                // are tried in turn and the first that fits into the present video area wins; 4 is
                // taken unchecked when none does.
                m_layoutSize = 4;
                for (int size : { 7, 6, 5 }) {
                    const QSize video = LayoutSizes::videoSize(size);
                    if (video.width() <= m_video->width() && video.height() <= m_video->height()) {
                        m_layoutSize = size;
                        break;
                    }
                }
            }
        } else if (data == kActionLayoutNative) {
            const QSize frame = m_video->frameSize();
            const int size = LayoutSizes::getLayoutSize(frame.width(), frame.height());
            // A frame that matches a fixed size takes that size's index, so its own menu entry
            // gets the tick; otherwise the native value is kept.
            m_layoutSize = size == LayoutSizes::kFree ? LayoutSizes::kNative : size;
        } else {
            return;
        }
    }
    applyLayoutSize();
}

// Gives the window the size that m_layoutSize stands for and updates the menu ticks. Full screen
// returns at once, and the free size leaves the window as it is and only refreshes the ticks.
void TqClipWindow::applyLayoutSize()
{
    if (m_layoutSize == LayoutSizes::kFullScreen)
        return;
    if (m_layoutSize != LayoutSizes::kFree) {
        const QSize frame = m_video->frameSize();
        QSize video = m_layoutSize == LayoutSizes::kNative ? frame : LayoutSizes::videoSize(m_layoutSize);
        // No usable size (no frame yet, maximised): the smallest fixed size.
        if (video.width() <= 0 || video.height() <= 0)
            video = LayoutSizes::videoSize(0);
        // The size chosen is that of the picture, so bars and footer come on top: an 800 x 600
        // video with 100 of chrome height asks for 800 x 700.
        const QSize wanted = video + chromeSize();
        // The part of the screen a window may take, without the task bar.
        const QSize screen = PrimaryScreen::instance()->availableSize();
        // A window that would not fit is maximised: 1280 x 960 plus 100 makes 1060, too high for
        // 1024 available lines. If the screen size is unknown, the window is resized as asked.
        if (!screen.isEmpty() && (wanted.width() > screen.width() || wanted.height() > screen.height()))
            setWindowState(windowState() | Qt::WindowMaximized);
        else
            resize(wanted);
        m_video->softZoomOff(false);
    }
    updateLayoutActions();
}

void TqClipWindow::updateLayoutActions()
{
    const StBlockActions block(this, { kActionLayoutWidth640, kActionLayoutWidth800, kActionLayoutWidth1024,
                                      kActionLayoutWidth1280, kActionLayoutPanorama, kActionFullScreen,
                                      kActionMaxScreen });
    // The ticks are cleared first and then set from m_layoutSize alone, so no earlier choice can
    // remain ticked.
    for (EApplAction action = kActionLayoutWidth640; action <= kActionLayoutPanorama; ++action) {
        setActionChecked(action, false, true);
        setActionEnabled(action, true);
    }
    if (m_layoutSize >= 4 && m_layoutSize < LayoutSizes::kFixedSizes)
        setActionChecked(kActionLayoutPanorama, true, true);
    // Reverses the sum made in setLayoutSize: size 6 ticks panorama above and, as 6 % 4 is 2, the
    // width at offset 2.
    if (m_layoutSize >= 0 && m_layoutSize < LayoutSizes::kFixedSizes)
        setActionChecked(kActionLayoutWidth640 + m_layoutSize % 4, true, true);
    if (m_layoutSize == LayoutSizes::kFree)
        setActionChecked(kActionLayoutFree, true, true);
}

// Works out how much larger the window must be than its video. Horizontal tool bars, status bar,
// menu bar and footer add height; vertical tool bars add width.
QSize TqClipWindow::chromeSize() const
{
    int width = 0;
    int height = 0;
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        // isHidden, unlike !isVisible, is not true merely because the window itself has not been
        // shown yet. findChildren also searches deeper levels, so bars with another parent are
        // left out.
        if (bar->isHidden() || bar->parentWidget() != this)
            continue;
        if (bar->orientation() == Qt::Horizontal)
            height += bar->sizeHint().height();
        else
            width += bar->sizeHint().width();
    }
    if (!statusBar()->isHidden())
        height += statusBar()->sizeHint().height();
    if (menuBar() && !menuBar()->isHidden())
        height += menuBar()->sizeHint().height();
    height += kFooterHeight;
    return QSize(width, height);
}

// Lets resizeEvent tell a size set by applyLayoutSize from one dragged by the user. It holds only
// while the bars are the same as when the size was applied, since the chrome is measured anew.
bool TqClipWindow::isFixedWindowSize(const QSize& size) const
{
    const QSize chrome = chromeSize();
    for (int layout = 0; layout < LayoutSizes::kFixedSizes; ++layout) {
        if (LayoutSizes::videoSize(layout) + chrome == size)
            return true;
    }
    return false;
}

void TqClipWindow::resizeEvent(QResizeEvent* event)
{
    // Full screen and maximised keep their size; the user's own size is
    // the free one.
    const bool sized = m_layoutSize == LayoutSizes::kFree || m_layoutSize == LayoutSizes::kNative
        || m_layoutSize == LayoutSizes::kFullScreen || m_layoutSize == LayoutSizes::kMaximized
        || (windowState() & kBigStates);
    if (!sized && !isFixedWindowSize(event->size())) {
        m_layoutSize = LayoutSizes::kFree;
        updateLayoutActions();
    }
    m_video->softZoomOff(false);
    QMainWindow::resizeEvent(event);
}

void TqClipWindow::frameSizeChanged(const NodeID id, const QSize size)
{
    // A size that is not positive would divide by zero below.
    if (id != m_clipNode || size.width() <= 0 || size.height() <= 0)
        return;
    const QSize chrome = chromeSize();
    // The proportions are those of the whole window, not of the picture: 640 x 480 with 80 of
    // chrome height gives 560 / 640 = 0.875, and so a minimum of 480 x 420.
    m_aspectRatio = double(size.height() + chrome.height()) / double(size.width() + chrome.width());
    setMinMaxSize();
    m_video->softZoomOff(false);
    // Only the first usable frame sets the window size. Later changes adjust the minimum but leave
    // the size the user has since chosen.
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    m_layoutSize = LayoutSizes::kNative;
    applyLayoutSize();
}

void TqClipWindow::setMinMaxSize()
{
    // The bound keeps the height within Qt's limit, and within int, even for an extremely tall
    // frame.
    setMinimumSize(kMinimumWidth, int(qBound(0.0, m_aspectRatio * kMinimumWidth, double(kMaximumExtent))));
    setMaximumSize(kMaximumExtent, kMaximumExtent);
}

void TqClipWindow::showToolBars(bool show)
{
    const QList<QToolBar*> bars = toolBars();
    for (QToolBar* bar : bars)
        bar->setVisible(show);
    // Shown or hidden bars change the chrome, so the window is sized again to keep the picture's
    // size. A free size is left alone.
    if (!bars.isEmpty())
        applyLayoutSize();
}

void TqClipWindow::showToolBars()
{
    showToolBars(true);
}

// ---- Window states ----------------------------------------------------------

void TqClipWindow::fullScreen()
{
    // Toggles full screen: from normal or maximised it goes to full screen, and from full screen
    // back to normal, not to an earlier maximised state.
    const Qt::WindowStates state = windowState();
    Qt::WindowStates next = state | Qt::WindowFullScreen;
    if (state & Qt::WindowMaximized)
        next = (state & ~Qt::WindowMaximized) | Qt::WindowFullScreen;
    else if (state & Qt::WindowFullScreen)
        next = state & ~kBigStates;
    setFullScreen(next, state);
}

void TqClipWindow::maxScreen()
{
    // The mirror of fullScreen: from full screen it goes to maximised, from maximised to normal.
    const Qt::WindowStates state = windowState();
    Qt::WindowStates next = state | Qt::WindowMaximized;
    if (state & Qt::WindowFullScreen)
        next = (state & ~Qt::WindowFullScreen) | Qt::WindowMaximized;
    else if (state & Qt::WindowMaximized)
        next = state & ~kBigStates;
    setFullScreen(next, state);
}

// Brings bars, m_layoutSize and window state into line for a change of state. With size 2,
// maximising stores 2, going on to full screen leaves the stored 2 alone, and Escape brings it
// back.
void TqClipWindow::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    // To or from minimised neither bars nor layout size change; the new state is still set below.
    if ((newState | oldState) & Qt::WindowMinimized) {
        TQ_LOG(1) << L"OrvaneWindow::setFullScreen, minimize, slow down/speed up live streams!";
    } else if (newState & kBigStates) {
        // Between maximised and full screen the size to return to stays the
        // one from before the first of them (a big size is none to return to).
        if (!(oldState & kBigStates))
            m_previousLayoutSize = m_layoutSize;
        if (newState & Qt::WindowMaximized) {
            TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set max screen mode!";
            menuBar()->show();
            statusBar()->show();
            m_layoutSize = LayoutSizes::kMaximized;
        } else {
            TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set full screen mode!";
            menuBar()->hide();
            statusBar()->hide();
            m_layoutSize = LayoutSizes::kFullScreen;
        }
    } else {
        menuBar()->show();
        statusBar()->show();
        m_layoutSize = m_previousLayoutSize;
    }
    // m_layoutSize is set before this call, because the resize it causes runs resizeEvent, which
    // would otherwise take the big size for one dragged by the user.
    setWindowState(newState);
    statusBar()->setSizeGripEnabled(true);
    // The restored size can be applied only now that the window is normal again. In the big states
    // just the ticks need updating.
    if (!(newState & kBigStates))
        applyLayoutSize();
    else
        updateLayoutActions();
}

// Makes the two ticks follow the actual window state, so they are right even when the window
// manager changed it. The event ends here: QMainWindow does not get it, and changeEvent is not
// called for it.
bool TqClipWindow::event(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return QMainWindow::event(event);
    if (dynamic_cast<QWindowStateChangeEvent*>(event)) {
        const StBlockActions block(this, kActionFullScreen);
        setActionChecked(kActionMaxScreen, windowState() & Qt::WindowMaximized, true);
        setActionChecked(kActionFullScreen, windowState() & Qt::WindowFullScreen, true);
    }
    return true;
}

void TqClipWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::WindowStates state = windowState();
    // Escape leaves the big states only on a real key press; repeats from a held key, and Escape
    // in a normal window, go to the base class.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && (state & kBigStates)) {
        setFullScreen(state & ~kBigStates, state);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TqClipWindow::wheelEvent(QWheelEvent* event)
{
    // The video widget has the first say. An ignored event is passed on by Qt to the parent
    // widget.
    if (m_video->mouseWheeled(event))
        event->accept();
    else
        event->ignore();
}

// ---- Player feedback --------------------------------------------------------

void TqClipWindow::eventTime(const NodeID id, TqPEGTime time)
{
    if (id != m_clipNode)
        return;
    // An unset or maximum time is no position that could be shown, so the field is hidden instead
    // of showing a wrong date.
    const bool shown = time.isSet() && !time.isMaximum();
    if (shown)
        m_frameTimeEdit->setTqFrameTime(time);
    m_frameTimeEdit->setVisible(shown);
}

void TqClipWindow::eventRange(const NodeID id, TqPEGTime first, TqPEGTime last)
{
    if (id != m_clipNode)
        return;
    TQ_LOG(1) << L"tq::TqClipWindow::eventRange" << L" tail " << first.raw() << L" head " << last.raw();
    m_firstLabel->setText(formatDateTime(first.toDateTime(), QLocale::ShortFormat, QLocale::ShortFormat));
    m_lastLabel->setText(formatDateTime(last.toDateTime(), QLocale::ShortFormat, QLocale::ShortFormat));
    m_frameTimeEdit->setEnabled(true);
    // Range reports can come repeatedly while the labels are kept up to date, but the player's
    // actions are switched on just for the first.
    if (!m_playerActionsEnabled) {
        m_playerActionsEnabled = true;
        setActionEnabled(kActionRecordings, true);
        m_player.enableActions();
    }
    for (EApplAction action : { kActionPrint, kActionPrintPreview, kActionPrintToPdf, kActionSnapshot })
        setActionEnabled(action, true);
}

void TqClipWindow::propertyChanged(const NodeID id, Property* property)
{
    if (id != m_clipNode || !property)
        return;
    TQ_LOG(1) << L"TqClipWindow::propertyChanged () -> for " << id << L" : " << property->id().toString();
    const auto* options = dynamic_cast<const StringOptionsProperty*>(property);
    // Other properties are of no interest here. Both tests are needed: the cast ensures a list of
    // options, the id that they are display modes.
    if (!options || property->id() != PropertyID(CameraPropertyIds::kDisplayModeOptions))
        return;
    // With a single mode there is nothing to choose. The slot's text again starts with the 1 of
    // the SLOT macro, and setImageMode reads the mode from the chosen action.
    setActionEnabled(kActionImageMode, options->value().count() > 1);
    setToolButtonMenu(kActionImageMode, options, this, "1setImageMode ()", tq::displayModeName, true, true, 0,
                      QStringList(), -1, nullptr);
}

void TqClipWindow::setImageMode()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool number = false;
    const int mode = action->data().toString().toInt(&number);
    // Text that is not a number is ignored, so it cannot pass as mode 0.
    if (number)
        m_video->setImageMode(mode, false);
}

void TqClipWindow::audioOnOff(bool on)
{
    // Remembered for the destructor, which stores it, and for setAudioCapability, which restores
    // the tick.
    m_audioOn = on;
    if (on)
        m_video->audioOn(true);
    else
        m_video->audioOff(true);
}

void TqClipWindow::setAudioCapability(const NodeID id, bool enabled)
{
    Q_UNUSED(id);
    if (getAction(kActionListen)) {
        setActionEnabled(kActionListen, enabled);
        // The tick shows the user's choice even while the action is disabled, so a clip without
        // sound does not change it.
        setActionChecked(kActionListen, m_audioOn, false);
    }
    for (EApplAction action : { kActionVolume, kActionVolumeUp, kActionVolumeDown }) {
        if (getAction(action))
            setActionEnabled(action, enabled);
    }
}

void TqClipWindow::setPTZCapability(const NodeID id, bool active)
{
    // Both values are ignored, but the slot must remain as long as connectPlayer connects to it by
    // name.
    Q_UNUSED(id);
    Q_UNUSED(active);
}

void TqClipWindow::zoomChanged(const NodeID id, int zoom, int x, int y)
{
    Q_UNUSED(id);
    Q_UNUSED(zoom);
    Q_UNUSED(x);
    Q_UNUSED(y);
    m_video->softZoomOff(false);
}

void TqClipWindow::setFormatContext(bool on)
{
    Q_UNUSED(on);
}

void TqClipWindow::showBusyState()
{
    // Busy picture and logo share the end of the footer and replace each other; hideBusyState
    // makes the opposite change.
    m_logo->hide();
    m_busy->show();
    if (m_busy->animation())
        m_busy->animation()->start();
}

void TqClipWindow::hideBusyState()
{
    if (m_busy->animation())
        m_busy->animation()->stop();
    m_busy->hide();
    m_logo->show();
}

// ---- Snapshot and printing --------------------------------------------------

void TqClipWindow::saveSnapshot()
{
    const NodePtr node = NodeDB::getDB()->node(m_clipNode);
    try {
        // A node that is no longer in the database gives an empty name, and the image is still
        // saved. An ExceptionQt thrown on the way ends as a message, not outside this slot.
        MenuHandler::saveSnapshot(m_video->getCurrentImage(), node ? node->name() : QString());
    } catch (const ExceptionQt& exception) {
        TqMessageBox::critical(this, exception.text());
    }
}

void TqClipWindow::print(PrintDialog kind)
{
    SimplePrintContext context(QString(), this, this);
    context.addQImage(m_video->getCurrentImage(), QString(), QString());
    MenuHandler::print(context, kind);
}

void TqClipWindow::print()
{
    // The class name in the call is needed: a plain print() would call this method again without
    // end. The same holds for the two methods below.
    MenuHandler::print();
}

void TqClipWindow::printPreview()
{
    MenuHandler::printPreview();
}

void TqClipWindow::printToPdf()
{
    MenuHandler::printToPdf();
}

// ---- Tool-bar customising ---------------------------------------------------

void TqClipWindow::actionDropped(QToolBar* toolBar, QString code, QAction* before)
{
    Q_UNUSED(toolBar);
    Q_UNUSED(code);
    Q_UNUSED(before);
    TQ_LOG(3) << L"TqClipWindow::actionDropped () -> not implemented";
}

void TqClipWindow::actionRemoved(QToolBar* toolBar, QAction* action)
{
    Q_UNUSED(toolBar);
    Q_UNUSED(action);
    TQ_LOG(3) << L"TqClipWindow::actionRemoved () -> not implemented";
}

void TqClipWindow::toolBarDropped(QString code)
{
    Q_UNUSED(code);
    TQ_LOG(3) << L"TqClipWindow::toolBarDropped () -> not implemented";
}

} // namespace tq
