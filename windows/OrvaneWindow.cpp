#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplActions.h"
#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "appblocks/CoreManager.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/StBlockActions.h"
#include "appblocks/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "appscreens/ExportContainer.h"
#include "basis/LogQt.h"
#include "basis/StBlockSignals.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeDB.h"
#include "guitools/WindowFlags.h"
#include "guiwidgets/StatusBar.h"
#include "printkit/SimplePrintContext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>

namespace {

// The look of the user button for the users 0 to 3.
constexpr EApplAction kUserLooks[] = { tq::kActionUser, tq::kLookUserUser, tq::kLookUserOwner,
                                       tq::kLookUserAdministrator };
// The layout size of the native image size, stored as the free size.
constexpr int kNativeLayoutSize = 12;
constexpr int kFreeLayoutSize = 10;

// The audio settings of the stream engine.
const char kAudioGroup[] = "SEAudio";
const char kAudioProcessor[] = "Processor";
const char kAudioOutput[] = "Output";
const char kAudioVolume[] = "Volume";
constexpr int kDefaultVolume = 100;

} // namespace

const char* const OrvaneWindow::sViewNames[OrvaneWindow::sViewCount] = { "Default View", "Mini Viewer",
                                                                          "Camera Overview" };

OrvaneWindow::OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                           tq::UpdateAgent* updateAgent, QWidget* parent, Qt::WindowFlags flags)
    : TqLayoutWindow(users, nodes, usedNodes, environmentNodes, environmentViews, parent, flags)
    , m_updateAgent(updateAgent)
    , m_currentView(eDefaultView)
    , m_storedView(eDefaultView)
    , m_previousView(eDefaultView)
    , m_orgaMode(false)
    , m_storedToolBars(true)
    , m_storedPictureBar(true)
    , m_toolBarsShown(true)
    , m_miniBarShown(false)
    , m_pictureBarShown(true)
    , m_layoutSize(0)
    , m_panoramaLayout(false)
    , m_one2One(false)
    , m_nodesUpToDate(true)
{
    setFocus(Qt::OtherFocusReason);
    setObjectName(QStringLiteral("Orvane"));

    tq::ConnectionsDialog::getDefault();

    tq::StatusBar* bar = new tq::StatusBar(this);
    setStatusBar(bar);
    if (hasSlot("setWindowSize()"))
        connect(bar, SIGNAL(resized()), this, SLOT(setWindowSize()), Qt::QueuedConnection);

    setContextMenuPolicy(Qt::NoContextMenu);
    openNodeObserver();
}

OrvaneWindow::~OrvaneWindow()
{
    observeNodes(m_views[eCameraOverview].nodes, false);
    closeNodeObserver();

    onScreenDisplay()->clear();
    tq::LayoutViewer* viewer = layoutViewer();
    for (ViewRecord& view : m_views) {
        for (tq::VideoElement* element : view.elements) {
            if (!element)
                continue;
            element->setOnScreenDisplay(nullptr);
            if (!viewer || !viewer->hasElement(element))
                delete element;
        }
        view.elements.clear();
    }

    writeAudioSettings();
    writeSettings();
}

// ---- Construction, second stage ------------------------------------------------

bool OrvaneWindow::initWindow(bool firstTime)
{
    Q_UNUSED(firstTime)

    readAudioSettings();
    readSettings();
    restoreWindowGeometry();
    restoreNodeLists();

    rebuildMenus();

    // The bars as they were left; the bars' slots show or hide them.
    m_toolBarsShown = m_storedToolBars;
    m_pictureBarShown = m_storedPictureBar;
    if (hasSlot("showToolBars(bool)"))
        QMetaObject::invokeMethod(this, "showToolBars", Q_ARG(bool, m_storedToolBars));
    if (hasSlot("showPictureBar(bool)"))
        QMetaObject::invokeMethod(this, "showPictureBar", Q_ARG(bool, m_storedPictureBar));

    applyStyleSheet(tq::MenuHandler::sStyleSheetName);
    fillStyleSheetMenu();

    updateEnvironmentMenu();

    const int user = qBound(0, int(authenticatedUser()), 3);
    setToolBarActionButton(tq::kActionUser, kUserLooks[user]);

    // Recent clips open in the application.
    clipManager().setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), qApp,
                                    "1openClip (tq::ENodeType, const QString&)");

    struct Shortcut
    {
        const char* keys;
        const char* slot;
    };
    const Shortcut shortcuts[] = { { "Ctrl+Shift+L", "openBrowserLink()" },
                                   { "Ctrl+Shift+A", "openBrowserAdmin()" },
                                   { "Ctrl+Shift+Y", "openBrowserControl()" },
                                   { "Ctrl+Shift+C", "openBrowserConfig()" },
                                   { "Ctrl+Shift+D", "openHTTPDebug()" } };
    for (const Shortcut& shortcut : shortcuts) {
        if (!hasSlot(shortcut.slot))
            continue;
        QShortcut* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, SIGNAL(activated()), this, (QByteArray("1") + shortcut.slot).constData());
    }

    restoreWindowSettings();
    return true;
}

// ---- Main window -----------------------------------------------------------------

void OrvaneWindow::retranslate()
{
    TqLayoutWindow::retranslate();
    setMenuTitles();
}

bool OrvaneWindow::maybeSave()
{
    const int exports = tq::ExportContainer::get()->count();
    if (exports <= 0)
        return true;

    QMessageBox box(QMessageBox::Warning, tr("Confirm Abort"),
                    exports == 1 ? tr("Do you really want to abort the export?")
                                 : tr("Do you really want to abort the exports?"),
                    QMessageBox::Ok | QMessageBox::Abort, this, tq::sheetDialogFlags(this));
    box.setWindowModality(Qt::WindowModal);
    box.button(QMessageBox::Ok)->setText(tr("Abort export"));
    box.button(QMessageBox::Abort)->setText(tr("Continue programm"));
    box.setEscapeButton(QMessageBox::Abort);
    box.setDefaultButton(QMessageBox::Abort);
    box.exec();
    // Closing the box counts as "Continue programm".
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

void OrvaneWindow::setLayoutName(const QString&)
{
}

// ---- Menu handler ----------------------------------------------------------------

void OrvaneWindow::setupMenus(EUserLevel level)
{
    TqLayoutWindow::setupMenus(level);
    appendMenu(SApplMenu(7, 0, 2, tq::kApplActionSeparator, tq::kSubMenuStyleSheets));
}

void OrvaneWindow::connectActions()
{
    TqLayoutWindow::connectActions();
    if (QMenu* menu = getSubMenu(tq::kSubMenuStyleSheets))
        connectOnce(menu, SIGNAL(triggered(QAction*)), this, SLOT(setStyleSheet(QAction*)));
}

void OrvaneWindow::print(tq::PrintDialog kind)
{
    tq::SimplePrintContext context(QString(), this, this);
    const ViewRecord& view = m_views[m_currentView];
    tq::LayoutViewer* viewer = layoutViewer();
    for (int i = 0; i < view.elementCount && i < view.elements.size(); ++i) {
        tq::VideoElement* element = view.elements.at(i);
        if (element && viewer && viewer->elementShown(element))
            context.addQImage(element->getCurrentImage(), QString(), QString());
    }
    tq::MenuHandler::print(context, kind);
}

// ---- Style sheets ----------------------------------------------------------------

QString OrvaneWindow::styleSheetsFolder()
{
    return QDir(tq::FileUtils::applicationDir() + QStringLiteral("/StyleSheets")).absolutePath();
}

void OrvaneWindow::applyStyleSheet(const QString& name)
{
    tq::MenuHandler::getStyleSheets(styleSheetsFolder());
    if (sStyleSheets.isEmpty())
        return;
    const QString chosen = sStyleSheets.contains(name, Qt::CaseSensitive) ? name : sStyleSheets.first();
    tq::MenuHandler::setStyleSheetFile(sStyleSheetsDir.absolutePath() + QLatin1Char('/') + chosen +
                                       QStringLiteral(".css"));
}

void OrvaneWindow::setStyleSheetFile(const QString& path)
{
    tq::MenuHandler::setStyleSheetFile(path);
}

void OrvaneWindow::setStyleSheetString(const QString& text)
{
    statusBar()->setStyleSheet(text);
    if (tq::LayoutViewer* viewer = layoutViewer())
        viewer->setStyleSheet(text);
    for (const ViewRecord& view : m_views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                element->setStyleSheet(sStyleSheetString);
        }
    }
}

void OrvaneWindow::setStyleSheet(QAction* action)
{
    if (!action)
        return;
    // The entry carries the name; only names found in the folder are loaded.
    const QString name = action->data().toString();
    if (!sStyleSheets.contains(name, Qt::CaseSensitive)) {
        TQ_LOG(2) << L"OrvaneWindow::setStyleSheet - no style sheet " << name;
        checkStyleSheetEntries();
        return;
    }
    setStyleSheetFile(styleSheetsFolder() + QLatin1Char('/') + name + QStringLiteral(".css"));
    checkStyleSheetEntries();
    invokeWhenPresent("setWindowSize()");
}

void OrvaneWindow::fillStyleSheetMenu()
{
    QMenu* menu = getSubMenu(tq::kSubMenuStyleSheets);
    if (!menu)
        return;
    for (const QString& name : qAsConst(sStyleSheets)) {
        QAction* entry = new QAction(name, this);
        entry->setData(name);
        entry->setCheckable(true);
        entry->setChecked(name == sStyleSheetName);
        menu->addAction(entry);
    }
}

void OrvaneWindow::checkStyleSheetEntries()
{
    QMenu* menu = getSubMenu(tq::kSubMenuStyleSheets);
    if (!menu)
        return;
    for (QAction* entry : menu->actions())
        entry->setChecked(entry->data().toString() == sStyleSheetName);
}

// ---- Settings ----------------------------------------------------------------------

void OrvaneWindow::readSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    sStyleSheetName = settings.value(tq::kStyleSheet, QStringLiteral("Orvane")).toString();
    m_storedView = settings.value(tq::kLayoutView, 0).toInt();
    m_storedToolBars = settings.value(tq::kShowToolBars, true).toBool();
    m_storedPictureBar = settings.value(tq::kShowPictureBar, true).toBool();
    m_layoutSize = settings.value(tq::kLayoutSize, 0).toInt();
    m_panoramaLayout = settings.value(tq::kPanoramaLayout, false).toBool();
    m_one2One = settings.value(tq::kOne2One, false).toBool();
    settings.endGroup();
}

void OrvaneWindow::writeSettings()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        settings.setValue(tq::kStyleSheet, sStyleSheetName);

        const Qt::WindowStates state = windowState();
        if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            if (m_currentView == eMiniViewer) {
                settings.setValue(tq::kMiniGeometry, saveGeometry());
                settings.setValue(tq::kGeometry, m_otherGeometry);
            } else {
                settings.setValue(tq::kGeometry, saveGeometry());
                settings.setValue(tq::kMiniGeometry, m_otherGeometry);
            }
        }
        const QAction* sequencer = getAction(tq::kActionSequencer);
        settings.setValue(tq::kSequencer, sequencer && sequencer->isChecked());
        settings.setValue(tq::kPlayer, m_currentView == eDefaultView && m_views[eDefaultView].context == 1);

        const char* visibility = tq::kNormal;
        if (state & Qt::WindowFullScreen)
            visibility = tq::kFullScreen;
        else if (state & Qt::WindowMaximized)
            visibility = tq::kMaximized;
        else if (state & Qt::WindowMinimized)
            visibility = tq::kMinimized;
        settings.setValue(tq::kVisibility, QString::fromLatin1(visibility));

        settings.setValue(tq::kLayoutView, m_currentView);
        // In the mini viewer the view hides the tool bars, not the user.
        if (m_currentView != eMiniViewer)
            settings.setValue(tq::kShowToolBars, m_toolBarsShown);
        settings.setValue(tq::kShowPictureBar, m_pictureBarShown);
        settings.setValue(tq::kLayoutSize, m_layoutSize == kNativeLayoutSize ? kFreeLayoutSize : m_layoutSize);
        settings.setValue(tq::kPanoramaLayout, m_panoramaLayout);
        settings.setValue(tq::kOne2One, m_one2One);
        settings.endGroup();
    }
    writeNodeArray(tq::kArrayUsedNodes, m_views[eCameraOverview].nodes);
    writeNodeArray(tq::kArrayMainNodes, m_views[eDefaultView].nodes);
}

void OrvaneWindow::restoreWindowGeometry()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    if (m_storedView == eMiniViewer && settings.contains(tq::kMiniGeometry)) {
        restoreGeometry(settings.value(tq::kMiniGeometry).toByteArray());
        m_otherGeometry = settings.value(tq::kGeometry).toByteArray();
    } else if (settings.contains(tq::kGeometry)) {
        restoreGeometry(settings.value(tq::kGeometry).toByteArray());
        if (settings.contains(tq::kMiniGeometry))
            m_otherGeometry = settings.value(tq::kMiniGeometry).toByteArray();
    }
    settings.endGroup();
}

tq::NodeIDList OrvaneWindow::readNodeArray(const char* arrayKey, int maximum) const
{
    tq::NodeIDList nodes;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(arrayKey);
    for (int i = 0; i < count && i < maximum; ++i) {
        settings.setArrayIndex(i);
        const QString id = settings.value(tq::kNodeID).toString();
        if (!id.isEmpty() && tq::NodeDB::getDB()->node(id))
            nodes.append(id);
    }
    settings.endArray();
    settings.endGroup();
    return nodes;
}

void OrvaneWindow::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) const
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    settings.beginWriteArray(arrayKey, nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(tq::kNodeID, nodes.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

void OrvaneWindow::restoreNodeLists()
{
    tq::NodeIDList used = readNodeArray(tq::kArrayUsedNodes, sMaxNodes);
    tq::NodeIDList main = readNodeArray(tq::kArrayMainNodes, sMaxNodes);
    if (used.isEmpty()) {
        // The views hold any number of cameras; the window takes 16.
        if (usedNodesView())
            used = usedNodesView()->nodeIdList().mid(0, sMaxNodes);
        if (environmentNodesView())
            main = environmentNodesView()->nodeIdList().mid(0, sMaxNodes);
    }
    if (!used.isEmpty()) {
        m_views[eDefaultView].nodes = main;
        m_views[eMiniViewer].nodes = main;
        m_views[eCameraOverview].nodes = used;
    }
    if (environmentNodesView()) {
        tq::StBlockSignals blocker(environmentNodesView().get());
        environmentNodesView()->setNodeIdList(main);
    }
    const tq::NodeIDList& cameras = m_views[eDefaultView].nodes;
    m_mainNode = cameras.isEmpty() ? tq::NodeID() : cameras.first();
    m_nodesUpToDate = tq::CoreManager::nodesUpToDate(cameras, tq::CoreManager::sMinVersion,
                                                     tq::CoreManager::sMaxVersion);
    observeNodes(cameras, true);
}

void OrvaneWindow::restoreWindowSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    {
        tq::StBlockActions blocker(this, { tq::kActionOne2One, tq::kActionToolTips });
        setActionChecked(tq::kActionToolTips, settings.value(tq::kToolTips, true).toBool(), true);
        setActionChecked(tq::kActionOne2One, m_one2One, true);
    }
    if (settings.value(tq::kSequencer, false).toBool())
        setActionChecked(tq::kActionSequencer, true, false);

    if (m_storedView == eMiniViewer) {
        if (hasSlot("miniViewer(bool)"))
            QMetaObject::invokeMethod(this, "miniViewer", Q_ARG(bool, true));
    } else if (m_storedView != eDefaultView) {
        const QString layout =
            QString::fromLatin1(sViewNames[m_storedView == eCameraOverview ? eCameraOverview : eDefaultView]);
        if (hasSlot("switchLayout(QString,bool)"))
            QMetaObject::invokeMethod(this, "switchLayout", Q_ARG(QString, layout), Q_ARG(bool, false));
    }

    const QString visibility = settings.value(tq::kVisibility, QString::fromLatin1(tq::kNormal)).toString();
    const Qt::WindowStates state = windowState();
    if (visibility == QLatin1String(tq::kFullScreen) || settings.value(tq::kForceFullScreen, false).toBool())
        setFullScreen(state | Qt::WindowFullScreen, state);
    else if (visibility == QLatin1String(tq::kMaximized))
        setFullScreen(state | Qt::WindowMaximized, state);
    else if (visibility == QLatin1String(tq::kMinimized))
        setFullScreen(state | Qt::WindowMinimized, state);
    settings.endGroup();
}

void OrvaneWindow::readAudioSettings()
{
    tq::ApplSettings settings;
    settings.beginGroup(kAudioGroup);
    settings.beginGroup(kAudioProcessor);
    settings.beginGroup(kAudioOutput);
    if (!settings.contains(kAudioVolume))
        settings.setValue(kAudioVolume, kDefaultVolume);
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
}

void OrvaneWindow::writeAudioSettings()
{
    // The stream engine keeps the rest of "SEAudio" itself; the window
    // only makes sure the output volume is there.
    readAudioSettings();
}

void OrvaneWindow::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    if (newState != oldState || newState != windowState())
        setWindowState(newState);
}

// ---- Events ------------------------------------------------------------------------

bool OrvaneWindow::event(QEvent* event)
{
    // The tool-bar button of the title bar toggles the tool bars. Checked
    // before the base, which takes every event as handled.
    if (event->type() == QEvent::ToolBarChange) {
        TQ_LOG(1) << L"OrvaneWindow::event -> ToolBarChange";
        if (hasSlot("showToolBars(bool)"))
            QMetaObject::invokeMethod(this, "showToolBars", Q_ARG(bool, !m_toolBarsShown));
        return false;
    }
    return tq::SessionWindow::event(event);
}

void OrvaneWindow::resizeEvent(QResizeEvent*)
{
    invokeWhenPresent("autoAdjustLayout()");
}

// ---- Focus -------------------------------------------------------------------------

void OrvaneWindow::focusGained(tq::LayoutElement*)
{
}

void OrvaneWindow::focusLost(tq::LayoutElement*)
{
}

void OrvaneWindow::focusChanged()
{
}

// ---- Accessors and helpers --------------------------------------------------------

int OrvaneWindow::currentView() const
{
    return m_currentView;
}

const OrvaneWindow::ViewRecord& OrvaneWindow::viewRecord(int view) const
{
    return m_views[qBound(0, view, sViewCount - 1)];
}

tq::NodeID OrvaneWindow::mainNode() const
{
    return m_mainNode;
}

bool OrvaneWindow::nodesUpToDate() const
{
    return m_nodesUpToDate;
}

tq::UpdateAgent* OrvaneWindow::updateAgent() const
{
    return m_updateAgent;
}

bool OrvaneWindow::hasSlot(const char* signature) const
{
    return metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

bool OrvaneWindow::invokeWhenPresent(const char* slot)
{
    if (!hasSlot(slot))
        return false;
    QByteArray name(slot);
    name.truncate(name.indexOf('('));
    return QMetaObject::invokeMethod(this, name.constData());
}
