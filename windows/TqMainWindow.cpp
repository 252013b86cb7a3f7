/*
 * Shows a set of layouts in a window that switches between viewing and editing, and keeps them in
 * a layouts file shared with the other windows. m_viewer and m_editor point to the same widget:
 * the viewer pointer stays, while the editor pointer is null in view mode, which the methods here
 * test before editing. Changes signalled by the viewer set the dirty flag, save() swaps this
 * window's entry in the shared file by its name, and closing asks before unsaved changes are lost.
 * The constructors do not connect those signals; rebuildMenus() does, through connectActions().
 */
#include "windows/TqMainWindow.h"

#include "ui_TqMainWindow.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/StBlockActions.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "basis/PlainDecimal.h"
#include "coreapplication/EndRequests.h"
#include "core/TqMessageBox.h"
#include "core/TqWindowPlacement.h"
#include "guitools/WindowFlags.h"
#include "windows/TqCustomizeToolBar.h"
#include "windows/TqLayoutsFile.h"
#include "byteio/FailedSaves.h"
#include "windows/TqScrollArea.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

// The open windows, entered by createScrollArea() and taken out on closing or destruction. The
// list does not own them; it serves to find names in use and other windows whose save failed.
QList<TqMainWindow*> TqMainWindow::sMainWindows;
int TqMainWindow::sWindowCounter = 1;

namespace {

// Positions and sizes beyond this are not taken from the layouts file.
const int kMaxGeometry = 100000;

// Integer attribute of the layouts file; absent, unreadable or out of range
// counts 0.
int geometryValue(const QDomElement& element, const char* name)
{
    // Only plain decimal text counts: "0x10", "12px" and "100001" all give 0, which readGeometry()
    // takes as not stored.
    bool ok = false;
    const int value = element.attribute(QString::fromLatin1(name)).trimmed().toInt(&ok, 10);
    return ok && value >= -kMaxGeometry && value <= kMaxGeometry ? value : 0;
}

// True the first time a damage of the layouts file is to be told: every
// window saving into the same damaged file would otherwise tell the same.
// The file's size and time tell one damage from a later one.
bool firstTellingOfDamage(const QString& path)
{
    // Only the damage told last is remembered. Two windows saving into the same unchanged file
    // show one box; once the file's size or time differs, the next failed save tells again.
    static QString told;
    const QFileInfo info(path);
    const QString damage = QStringLiteral("%1|%2|%3")
                               .arg(info.absoluteFilePath())
                               .arg(info.size())
                               .arg(info.lastModified().toMSecsSinceEpoch());
    if (damage == told)
        return false;
    told = damage;
    return true;
}

int clampedIconSize(int size)
{
    // A size outside 0 to 2 falls back to 0, so 3 gives 0 and not the nearest size.
    return size >= 0 && size <= 2 ? size : 0;
}

int clampedButtonStyle(int style)
{
    // The styles run from 0 (icon only) to 4 (follow style); a value such as 7 becomes text under
    // icon.
    return style >= Qt::ToolButtonIconOnly && style <= Qt::ToolButtonFollowStyle ? style
                                                                                  : int(Qt::ToolButtonTextUnderIcon);
}

} // namespace

// ---- Construction -----------------------------------------------------------

TqMainWindow::TqMainWindow(const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, QWidget* parent,
                           Qt::WindowFlags flags)
    : tq::SessionWindow(parent, flags)
    , tq::MenuHandler(this, this, menuBar(), nullptr)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
{
    // Has to come first, as it creates the widget behind m_editor and m_viewer. This is the one
    // constructor that leaves the window editable; the others end in enterViewMode().
    createScrollArea();
    m_windowName = unusedWindowName();
    setLayoutName(QString());
    m_editor->setEditable(true);
}

TqMainWindow::TqMainWindow(const QString& path, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           QWidget* parent, Qt::WindowFlags flags)
    : tq::SessionWindow(parent, flags)
    , tq::MenuHandler(this, this, menuBar(), nullptr)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
{
    createScrollArea();
    // The result is not used: when the file cannot be read the window still opens, without layouts
    // from it, and takes its name from the path.
    open(path);
    // Comes after open(), because the title it sets includes the name of the layout just read.
    setFileName(path);
    enterViewMode();
}

TqMainWindow::TqMainWindow(const QDomElement& layouts, const tq::NodeViewPtr& nodes,
                           const tq::NodeViewPtr& usedNodes, QWidget* parent, Qt::WindowFlags flags)
    : tq::SessionWindow(parent, flags)
    , tq::MenuHandler(this, this, menuBar(), nullptr)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
{
    createScrollArea();
    readGeometry(layouts);
    m_viewer->readLayouts(layouts);
    // The name is the key under which save() finds this entry again. An entry without one takes
    // the application's name.
    m_windowName = layouts.attribute(QStringLiteral("name"), QCoreApplication::applicationName());
    setLayoutName(m_viewer->layoutName());
    enterViewMode();
}

TqMainWindow::TqMainWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                           QWidget* parent, Qt::WindowFlags flags)
    : tq::SessionWindow(parent, flags)
    , tq::MenuHandler(this, this, menuBar(), users)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
    , m_environmentNodes(environmentNodes)
    , m_environmentViews(environmentViews)
{
    createScrollArea();
    // A fixed name instead of a numbered one; nothing is read from the layouts file here.
    m_windowName = QStringLiteral("Orvane");
    setLayoutName(QString());
    enterViewMode();
}

TqMainWindow::~TqMainWindow()
{
    // A window destroyed without being closed must not stay listed.
    sMainWindows.removeAll(this);
    // Frees only the structure of pointers that setupUi() filled; the widgets themselves belong to
    // the window and go with it as its children.
    delete ui;
}

// Finds a name that neither an open window nor an entry of the layouts file has, hidden entries
// included. save() replaces the entry of the same name, so a name used twice would make one window
// overwrite another. When the file cannot be read, only the open windows count.
QString TqMainWindow::unusedWindowName()
{
    QStringList taken;
    for (const TqMainWindow* window : qAsConst(sMainWindows))
        taken.append(window->m_windowName);
    QDomDocument document = TqLayoutsFile::newDocument();
    if (TqLayoutsFile::read(TqLayoutsFile::path(), document, false, nullptr, nullptr, nullptr)
        == TqLayoutsFile::eRead)
        taken += TqLayoutsFile::windowNames(document);
    QString name;
    // The counter is shared by all windows and only grows: when it stands at 1 and the name ending
    // in 1 is taken, the name ending in 2 is returned and the next search begins at 3.
    do {
        name = QCoreApplication::applicationName() + QLatin1Char(' ') + QString::number(sWindowCounter++);
    } while (taken.contains(name));
    return name;
}

void TqMainWindow::createScrollArea()
{
    // The window deletes itself once closed, so it has to be created with new, and pointers to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    sMainWindows.append(this);
    ui = new Ui::TqMainWindow;
    ui->setupUi(this);

    // At level 0 the editor fills the window directly, without a scroll area. resizeLayout() and
    // layoutWindowSize() then have nothing to work on and return early, and the grid settings are
    // not read.
    if (sUserLevel == 0) {
        m_editor = new tq::LayoutEditor(m_usedNodes, this);
        m_viewer = m_editor;
        setCentralWidget(m_editor);
        return;
    }

    m_scrollArea = new TqScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The layout's size depends on the room in the scroll area, so it is worked out again whenever
    // that area changes.
    tq::connect(m_scrollArea, SIGNAL(resized()), this, SLOT(resizeLayout()));
    m_editor = new tq::LayoutEditor(m_usedNodes, m_scrollArea);
    m_viewer = m_editor;
    m_editor->setShowDragHint(true);
    m_scrollArea->setWidget(m_editor);
    setCentralWidget(m_scrollArea);
    // Needs m_editor, so it runs after the editor is created and before a constructor can drop the
    // pointer in enterViewMode().
    readGridSettings();
}

void TqMainWindow::enterViewMode()
{
    // The viewer stays; the window keeps no editor.
    m_editMode = false;
    // The widget has to be switched before the pointer is cleared. No null test is made, since the
    // constructors call this while m_editor is still set; toggleMode() gets the pointer back from
    // m_viewer.
    m_editor->setEditable(false);
    m_editor = nullptr;
}

QString TqMainWindow::layoutsFilePath()
{
    return TqLayoutsFile::path();
}

// ---- Virtual operations -----------------------------------------------------

void TqMainWindow::retranslate()
{
    ui->retranslateUi(this);
}

// Builds bars, states and connections anew for the current level. The menus and tool bars come
// first because the two later steps work on their actions. It may run repeatedly: the viewer's
// signals go through connectOnce(), which keeps them from piling up.
bool TqMainWindow::rebuildMenus()
{
    addMenuBar(EUserLevel(sUserLevel));
    addToolBars(this, EUserLevel(sUserLevel));
    enableActions();
    connectActions();
    return true;
}

// True means that the window may close: nothing was changed, the save succeeded, or the user gave
// the changes up. Cancel, or No after a failed save, gives false, and closeEvent() then keeps the
// window.
bool TqMainWindow::maybeSave()
{
    if (!m_dirty)
        return true;
    activateWindow();
    TqMessageBox box(QMessageBox::Warning, tr("The layout has been modified.<br>Do you want to save your changes?"),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    switch (box.ask()) {
    case QMessageBox::Save:
        // A successful save returns at once, as save() has already cleared the failure that
        // giveUpFailedSave() would deal with.
        if (save())
            return true;
        if (!closeUnsaved())
            return false;
        break;
    case QMessageBox::Discard:
        break;
    default:
        return false;
    }
    // Reached by Discard and by closing after a failed save; in both cases an earlier failure of
    // this window must no longer count.
    giveUpFailedSave();
    return true;
}

void TqMainWindow::giveUpFailedSave()
{
    // The changes a failed save left are given up with the window: the
    // file is no longer due, unless another window still holds changes
    // whose save failed.
    if (m_saveFailure.isEmpty())
        return;
    // Cleared before the loop, because this window is still in the list and would otherwise find
    // its own failure and return.
    m_saveFailure.clear();
    for (const TqMainWindow* window : qAsConst(sMainWindows)) {
        if (!window->m_saveFailure.isEmpty())
            return;
    }
    tq::FailedSaves::dropped(TqLayoutsFile::path());
}

// Relies on m_saveFailure, which save() fills on each path that returns false; maybeSave()
// therefore calls this right after a failed save.
bool TqMainWindow::closeUnsaved()
{
    // No keeps the window, and with it the changes, until the file can be
    // written again; the user closes it unsaved only by choosing so.
    TqMessageBox box(QMessageBox::Warning,
                     tr("The layout of the window \"%1\" could not be saved into %2: %3\n\nClose the window "
                        "without saving? Its changes are lost. Choose No to keep it open and save it again once "
                        "the file can be written.")
                         .arg(m_windowName, QDir::toNativeSeparators(TqLayoutsFile::path()), m_saveFailure),
                     QMessageBox::Yes | QMessageBox::No, this);
    // The cause comes from the file system and may hold anything.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Escape counts as No, like the default button, so that a key pressed in haste does not lose
    // the changes.
    box.setEscapeButton(QMessageBox::No);
    return box.ask() == QMessageBox::Yes;
}

// Records why this window is unsaved and returns false, so that save() can hand the result
// straight on. The dirty flag is left alone, and closing therefore asks again.
bool TqMainWindow::saveFailed(const QString& cause)
{
    // The file itself is told of once by the application (tq::FailedSaves);
    // the window says at every failed save why it is still unsaved.
    m_saveFailure = cause;
    m_saveFailureText = tr("The window \"%1\" was not saved into %2: %3")
                            .arg(m_windowName, QDir::toNativeSeparators(TqLayoutsFile::path()), cause);
    // Shown without a time limit, so it stays until another message replaces it or a later save()
    // clears it. The exact text is kept in m_saveFailureText so that save() can recognise it.
    statusBar()->showMessage(m_saveFailureText);
    return false;
}

// Also the slot for the viewer's layoutSwitched signal. A window "Site 2" showing the layout
// "Gate" is titled "Site 2 - Gate"; an empty layout name leaves the window name alone.
void TqMainWindow::setLayoutName(const QString& name)
{
    setWindowTitle(name.isEmpty() ? m_windowName : m_windowName + QStringLiteral(" - ") + name);
}

void TqMainWindow::fullScreen()
{
    if (windowState() & Qt::WindowFullScreen) {
        // Only the full-screen bit is changed, so a window that was maximized before is maximized
        // again afterwards.
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setActionChecked(tq::kActionFullScreen, false, true);
    } else {
        setWindowState(windowState() | Qt::WindowFullScreen);
        setActionChecked(tq::kActionFullScreen, true, true);
    }
}

// ---- Accessors --------------------------------------------------------------

void TqMainWindow::setFileName(const QString& path)
{
    m_fileName = path;
    // baseName() stops at the first dot, so "site.north.tlc" names the window "site". As save()
    // looks its entry up by this name, later saves go to the entry of the new name.
    m_windowName = QFileInfo(path).baseName();
    setLayoutName(m_viewer ? m_viewer->layoutName() : QString());
    setWindowModified(false);
}

QString TqMainWindow::fileName() const
{
    return m_fileName;
}

QString TqMainWindow::windowName() const
{
    return m_windowName;
}

bool TqMainWindow::isDirty() const
{
    return m_dirty;
}

bool TqMainWindow::isEditMode() const
{
    return m_editMode;
}

tq::LayoutEditor* TqMainWindow::layoutEditor() const
{
    // Null in view mode, so callers have to test it; layoutViewer() gives the same widget in both
    // modes.
    return m_editor;
}

tq::LayoutViewer* TqMainWindow::layoutViewer() const
{
    return m_viewer;
}

TqScrollArea* TqMainWindow::scrollArea() const
{
    // Created only when the window was built at a level other than 0.
    return m_scrollArea;
}

TqCustomizeToolBar* TqMainWindow::customizeDialog() const
{
    return m_customizeDialog;
}

tq::NodeViewPtr TqMainWindow::nodesView() const
{
    return m_nodes;
}

tq::NodeViewPtr TqMainWindow::usedNodesView() const
{
    return m_usedNodes;
}

tq::NodeViewPtr TqMainWindow::environmentNodesView() const
{
    return m_environmentNodes;
}

QMap<QString, tq::NodeViewPtr>* TqMainWindow::environmentViews() const
{
    // The map was handed in by the creator; the window does not delete it.
    return m_environmentViews;
}

tq::ClipManager& TqMainWindow::clipManager()
{
    return m_clipManager;
}

QAction* TqMainWindow::menuBarEntry() const
{
    return m_menuBarEntry;
}

bool TqMainWindow::connectOnce(const QObject* sender, const char* signal, const QObject* receiver,
                               const char* method)
{
    // connectActions() runs at every rebuild of the menus while the viewer stays the same object.
    // Without this step each rebuild would add a connection, and one change would run its slot
    // several times. Disconnecting what is not connected does no harm.
    QObject::disconnect(sender, signal, receiver, method);
    return tq::connect(sender, signal, receiver, method);
}

void TqMainWindow::removeFromWindowList()
{
    // From here on the window's name no longer counts as taken, and its failed save no longer
    // holds back the others in giveUpFailedSave().
    sMainWindows.removeOne(this);
}

// ---- Layouts file -----------------------------------------------------------

bool TqMainWindow::save()
{
    // The file is read afresh at each save and only this window's entry is exchanged, so entries
    // that other windows have saved meanwhile are kept.
    const QString path = TqLayoutsFile::path();
    QDomDocument document = TqLayoutsFile::newDocument();
    QString message;
    int line = 0;
    int column = 0;
    QDomElement root;
    switch (TqLayoutsFile::read(path, document, false, &message, &line, &column)) {
    case TqLayoutsFile::eNotOpened:
        TQ_LOG(3) << L"TqMainWindow::save cant' open ini file " << path << L": " << message;
        // Reported through TqLayoutsFile because write() is never reached here; a failure inside
        // write() reports itself.
        return saveFailed(TqLayoutsFile::saveFailed(path, message));
    case TqLayoutsFile::eParseError:
        TQ_LOG(3) << L"TqMainWindow::save " << message << L" line " << line << L" column " << column;
        // When another window has told of this damage already, the box is left out, but the cause
        // still reaches the status bar below.
        if (firstTellingOfDamage(path)) {
            TqMessageBox box(QMessageBox::Critical,
                             tr("The window \"%1\" cannot be saved: the layouts file %2 is damaged at line %3, "
                                "column %4. The file was left as it is.")
                                 .arg(m_windowName, QDir::toNativeSeparators(path))
                                 .arg(line)
                                 .arg(column),
                             QMessageBox::Ok, this);
            // The window name and path may hold characters that would otherwise be read as markup.
            box.setTextFormat(Qt::PlainText);
            box.ask();
        }
        return saveFailed(tr("the file is damaged at line %1, column %2").arg(line).arg(column));
    case TqLayoutsFile::eRead:
        root = document.documentElement();
        break;
    case TqLayoutsFile::eMissing:
    case TqLayoutsFile::eEmpty:
        break;
    }
    // No root was read, because the file is missing or empty: the new document gets one, and the
    // write creates the file's content from nothing.
    if (root.isNull()) {
        root = document.createElement(QString::fromLatin1(TqLayoutsFile::kRootTag));
        document.appendChild(root);
    }

    // The window's old entry (the first one of its name) goes; the new one
    // becomes the last.
    const QString layoutsTag = QString::fromLatin1(TqLayoutsFile::kLayoutsTag);
    for (QDomElement entry = root.firstChildElement(layoutsTag); !entry.isNull();
         entry = entry.nextSiblingElement(layoutsTag)) {
        if (entry.attribute(QStringLiteral("name")) == m_windowName) {
            root.removeChild(entry);
            // The loop has to end here, since the removed entry no longer has a sibling to go on
            // from.
            break;
        }
    }

    QDomElement entry = document.createElement(layoutsTag);
    entry.setAttribute(QStringLiteral("name"), m_windowName);
    const Qt::WindowStates state = windowState();
    const char* visibility = tq::kNormal;
    // Several state bits can be set together, so the order decides: a window both full screen and
    // maximized is stored as full screen.
    if (state & Qt::WindowFullScreen)
        visibility = tq::kFullScreen;
    else if (state & Qt::WindowMaximized)
        visibility = tq::kMaximized;
    else if (state & Qt::WindowMinimized)
        visibility = tq::kMinimized;
    entry.setAttribute(QString::fromLatin1(tq::kVisibility), QString::fromLatin1(visibility));
    root.appendChild(entry);

    writeGeometry(document, entry);
    // Written from the viewer in either mode: an entry saved in view mode
    // keeps its layouts.
    if (m_viewer)
        m_viewer->writeLayouts(document, entry);

    QString error;
    if (!TqLayoutsFile::write(path, document, &error)) {
        TQ_LOG(3) << L"TqMainWindow::save can't write " << path << L": " << error;
        return saveFailed(error);
    }
    // The status bar is cleared only while it still shows this window's failure, so that a newer
    // message from elsewhere is not wiped out.
    if (!m_saveFailure.isEmpty() && statusBar()->currentMessage() == m_saveFailureText)
        statusBar()->clearMessage();
    m_saveFailure.clear();
    m_saveFailureText.clear();
    // Done only after the write succeeded; each failure returns earlier and leaves the window
    // dirty.
    clearDirty();
    return true;
}

bool TqMainWindow::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Layout As..."), QString(),
                                                      tr("TqHub Files (*.tlc)"));
    if (path.isEmpty())
        return false;
    // A name such as ".tlc" has nothing before its first dot and would leave the window, and its
    // entry, without a name.
    if (QFileInfo(path).baseName().isEmpty()) {
        TQ_LOG(2) << L"TqMainWindow::saveAs - a file name without a base name is no window name";
        return false;
    }
    // The chosen path renames the window; save() then writes into the common layouts file under
    // the new name. The entry under the old name stays there.
    setFileName(path);
    return save();
}

// Reads geometry and layouts from the first window entry of the file. On failure the window is
// left as it was; a file without an entry gives true and changes nothing. The window's name is not
// touched, which is left to setFileName().
bool TqMainWindow::open(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDomDocument document = TqLayoutsFile::newDocument();
    QString message;
    int line = 0;
    int column = 0;
    // An empty file is passed to the parser as well, so that it comes back as a parse error with a
    // message to log.
    switch (TqLayoutsFile::read(path, document, true, &message, &line, &column)) {
    case TqLayoutsFile::eMissing:
    case TqLayoutsFile::eNotOpened:
        TQ_LOG(3) << L"TqMainWindow::open can't open file";
        return false;
    case TqLayoutsFile::eParseError:
    case TqLayoutsFile::eEmpty:
        TQ_LOG(3) << L"TqMainWindow::Open " << message << L" line " << line << L" column " << column;
        return false;
    case TqLayoutsFile::eRead:
        break;
    }
    const QDomElement layouts =
        document.documentElement().firstChildElement(QString::fromLatin1(TqLayoutsFile::kLayoutsTag));
    if (!layouts.isNull()) {
        readGeometry(layouts);
        m_viewer->readLayouts(layouts);
    }
    return true;
}

// Stores what readGeometry() can apply unchanged: pos() and move() both count the window frame,
// while width(), height() and resize() both leave it out.
void TqMainWindow::writeGeometry(QDomDocument& document, QDomElement& layouts) const
{
    QDomElement window = document.createElement(QStringLiteral("window"));
    layouts.appendChild(window);
    QDomElement position = document.createElement(QStringLiteral("pos"));
    position.setAttribute(QStringLiteral("x"), QString::number(pos().x()));
    position.setAttribute(QStringLiteral("y"), QString::number(pos().y()));
    window.appendChild(position);
    QDomElement size = document.createElement(QStringLiteral("size"));
    size.setAttribute(QStringLiteral("w"), QString::number(width()));
    size.setAttribute(QStringLiteral("h"), QString::number(height()));
    window.appendChild(size);
}

void TqMainWindow::readGeometry(const QDomElement& layouts)
{
    const QDomElement window = layouts.firstChildElement(QStringLiteral("window"));
    if (window.isNull())
        return;
    const QDomElement position = window.firstChildElement(QStringLiteral("pos"));
    const int x = geometryValue(position, "x");
    const int y = geometryValue(position, "y");
    // Missing values read as 0, so the pair 0,0 means nothing stored and the window is not moved.
    // One value is enough: 0,50 moves it.
    if (x != 0 || y != 0)
        move(x, y);
    const QDomElement size = window.firstChildElement(QStringLiteral("size"));
    // Positions may be negative, as on a screen to the left of the main one, but sizes may not: a
    // width of -5 becomes 0.
    const int w = qMax(0, geometryValue(size, "w"));
    const int h = qMax(0, geometryValue(size, "h"));
    if (w != 0 || h != 0) {
        resize(w, h);
        // Tells callers of hasStoredSize() that the size came from the file, which stays false
        // when both values were 0 or missing.
        m_storedSize = true;
    }
}

bool TqMainWindow::hasStoredSize() const
{
    return m_storedSize;
}

// Gives the window size at which the scroll area just holds the whole layout; an empty size means
// there is none to give. With a layout of 800x600, a frame 1 wide, a window of 640x520 and a
// scroll area of 640x460 in it, the result is 802x662.
QSize TqMainWindow::layoutWindowSize()
{
    if (!m_scrollArea || !m_viewer)
        return QSize();
    const QSize wanted = m_viewer->sizeHint(QString(), false);
    if (wanted.isEmpty())
        return QSize();
    // Pending changes of the bars are laid out first, as the difference between window and scroll
    // area would otherwise be taken from old sizes.
    if (layout())
        layout()->activate();
    const int frame = 2 * m_scrollArea->frameWidth();
    return wanted + QSize(frame, frame) + (size() - m_scrollArea->size());
}

void TqMainWindow::reloadLayouts(const QDomElement& layouts, bool clearFirst)
{
    // In view mode m_editor is null, so clearFirst has no effect and the layouts are read without
    // removing any first.
    if (m_editor && clearFirst)
        m_editor->removeLayouts();
    m_viewer->readLayouts(layouts);
}

// ---- Grid -------------------------------------------------------------------

void TqMainWindow::readGridSettings()
{
    if (!m_editor)
        return;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupLayout);
    m_editor->setShowGrid(settings.value(tq::kShowGrid, true).toBool());
    m_editor->setAdjustToGrid(settings.value(tq::kAdjustToGrid, false).toBool());
    const QSize defaultSize(64, 48);
    QSize size = settings.value(tq::kGridSize, defaultSize).toSize();
    // One bad side discards both: 0x48 or 20000x48 becomes 64x48, so the editor does not receive a
    // grid step below 1.
    if (size.width() < 1 || size.height() < 1 || size.width() > 10000 || size.height() > 10000)
        size = defaultSize;
    m_editor->setGridSize(size);
    const QColor defaultColor(223, 223, 223, 255);
    QColor color(settings.value(tq::kGridColor, defaultColor.name(QColor::HexArgb)).toString());
    // A stored text that names no colour gives an invalid QColor, which is replaced here.
    if (!color.isValid())
        color = defaultColor;
    m_editor->setGridColor(color);
    settings.endGroup();
}

// Slot for the viewer's gridChanged signal. It writes the same four keys that readGridSettings()
// reads, so the grid chosen in one window is what a window created later starts with. In view mode
// nothing is stored.
void TqMainWindow::gridDirty()
{
    if (!m_editor)
        return;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupLayout);
    settings.setValue(tq::kShowGrid, m_editor->showGrid());
    settings.setValue(tq::kAdjustToGrid, m_editor->adjustToGrid());
    settings.setValue(tq::kGridSize, m_editor->gridSize());
    settings.setValue(tq::kGridColor, m_editor->gridColor());
    settings.endGroup();
}

// ---- Menu handler -----------------------------------------------------------

void TqMainWindow::addMenuBar(EUserLevel level)
{
    // The base has to run first: it replaces the bar into which the layout menu is then inserted.
    // The old entry's pointer is dropped without being removed from the new bar.
    tq::MenuHandler::addMenuBar(level);
    // The base has built the menu bar anew.
    m_menuBarEntry = nullptr;
    if (level == eEasy)
        return;
    if (m_editMode) {
        if (m_editor)
            replaceMenuBarEntry(m_editor->editorMenu());
    } else if (m_viewer) {
        replaceMenuBarEntry(m_viewer->layoutsMenu());
    }
}

void TqMainWindow::connectActions()
{
    tq::MenuHandler::connectActions();
    connectAction(tq::kActionSave, this, SLOT(save()));
    // Both mode actions lead to the same slot, which flips the mode whichever of them was chosen.
    connectAction(tq::kActionViewMode, this, SLOT(toggleMode()));
    connectAction(tq::kActionEditMode, this, SLOT(toggleMode()));
    // A switch to another layout changes title and size but leaves the window clean; a change of a
    // layout marks it dirty as well.
    connectOnce(m_viewer, SIGNAL(layoutSwitched(const QString&)), this, SLOT(setLayoutName(const QString&)));
    connectOnce(m_viewer, SIGNAL(layoutSwitched(const QString&)), this, SLOT(resizeLayout()));
    connectOnce(m_viewer, SIGNAL(layoutChanged()), this, SLOT(setDirty()));
    connectOnce(m_viewer, SIGNAL(layoutChanged()), this, SLOT(resizeLayout()));
    connectOnce(m_viewer, SIGNAL(gridChanged()), this, SLOT(gridDirty()));
}

void TqMainWindow::enableActions()
{
    tq::MenuHandler::enableActions();
    // Save is offered only while there are changes; setDirty() and clearDirty() keep this in step
    // between calls.
    setActionEnabled(tq::kActionSave, m_dirty);
    setActionEnabled(tq::kActionViewMode, true);
    setActionEnabled(tq::kActionEditMode, true);
    setActionEnabled(tq::kActionFullScreen, true);
    setActionEnabled(tq::kActionFitWindow, true);
    setActionEnabled(tq::kActionCustomizeToolBar, m_editMode);
    // Held to the end of the method, over the check marks set below. A mark that fired its action
    // would run toggleMode() and flip the mode, or start a change of level.
    tq::StBlockActions block(this, { tq::kActionViewMode, tq::kActionEditMode, tq::kActionFullScreen,
                                      tq::userLevelAction(0), tq::userLevelAction(1), tq::userLevelAction(2),
                                      tq::userLevelAction(3) });
    setActionChecked(tq::kActionViewMode, !m_editMode, true);
    setActionChecked(tq::kActionEditMode, m_editMode, true);
    // A level outside 0 to 3 has no action of its own to mark.
    if (sUserLevel >= 0 && sUserLevel <= 3)
        setActionChecked(tq::userLevelAction(sUserLevel), true, true);
}

void TqMainWindow::setupMenus(EUserLevel level)
{
    // The base sets up its menus first; the ones below are added to them.
    tq::MenuHandler::setupMenus(level);
    appendMenu(SApplMenu(3, 0, 6, 36, 37, 1, 88, 1, 38));
    appendMenu(SApplMenu(2, 0, 1, 39));
    appendMenu(SApplMenu(7, 0, 5, 45, 46, 1, 47, 68));
    appendMenu(SApplMenu(10, 68, 4, 69, 70, 71, 72));
}

void TqMainWindow::setupToolBars(EUserLevel level)
{
    tq::MenuHandler::setupToolBars(level);
    if (level == eEasy)
        return;
    QMap<QString, SApplToolBar>& bars = toolBarDefinitions();
    for (auto bar = bars.begin(); bar != bars.end(); ++bar) {
        // Only level 5 takes its bars from the settings, so only there can places and orientation
        // hold unexpected values.
        if (int(level) == 5) {
            // Bars kept in the settings: values that are not valid places
            // or looks are taken back to the defaults.
            switch (bar->area) {
            case Qt::LeftToolBarArea:
            case Qt::RightToolBarArea:
            case Qt::TopToolBarArea:
            case Qt::BottomToolBarArea:
                break;
            default:
                bar->area = Qt::TopToolBarArea;
                break;
            }
            // Unknown bits are cut off first; when no valid area is left, all four are allowed, so
            // that the bar can still be moved.
            bar->allowedAreas &= Qt::AllToolBarAreas;
            if (bar->allowedAreas == 0)
                bar->allowedAreas = Qt::AllToolBarAreas;
            if (bar->orientation != Qt::Horizontal && bar->orientation != Qt::Vertical)
                bar->orientation = Qt::Horizontal;
        }
        // Size and style are common to all bars: whatever a bar's definition held is overwritten
        // with the shared values.
        bar->iconSize = clampedIconSize(sIconSize);
        bar->toolButtonStyle = clampedButtonStyle(sToolButtonStyle);
    }
}

void TqMainWindow::updateEditMenu()
{
    tq::MenuHandler::updateEditMenu();
}

// ---- Slots ------------------------------------------------------------------

void TqMainWindow::autoAdjustLayout()
{
    // A full-screen or maximized window has its size dictated by the screen, so it returns to
    // normal before it is fitted to the layout.
    if (isFullScreen() || isMaximized())
        showNormal();
    TqWindowPlacement::sizeToContent(this, layoutWindowSize());
}

void TqMainWindow::maximize()
{
    // Flips only this bit: a second call restores the window, and the other state bits stay.
    setWindowState(windowState() ^ Qt::WindowMaximized);
}

void TqMainWindow::minimize()
{
    setWindowState(windowState() ^ Qt::WindowMinimized);
}

void TqMainWindow::easyLevel()
{
    if (sUserLevel == 0) {
        setUserLevel(0);
        return;
    }
    // Easy has a window of its own, the live view, which only a start opens:
    // a layout window keeps its menus and tool bars, and the level is stored
    // for the next start.
    storeUserLevel(0);
    // Sets the check marks from the running level again, since choosing Easy may have moved the
    // mark to it.
    enableActions();
    // The ampersand marks the menu shortcut and would show up in the message.
    const QString easy = tq::applActionText(tq::userLevelAction(0)).remove(QLatin1Char('&'));
    TqMessageBox::information(
        this, tr("The user level %1 applies at the next start of Orvane. Until then this window stays as it is.")
                  .arg(easy));
}

void TqMainWindow::beginnerLevel()
{
    setUserLevel(1);
}

void TqMainWindow::advancedLevel()
{
    setUserLevel(2);
}

void TqMainWindow::expertLevel()
{
    setUserLevel(3);
}

// Keeps at most one dialog for the window: an open one is brought to the front, even from its
// minimized state, instead of a second being created. The dialog is not modal, so the window
// remains usable beside it.
void TqMainWindow::customizeToolBar()
{
    if (m_customizeDialog) {
        if (m_customizeDialog->isMinimized())
            m_customizeDialog->showNormal();
        m_customizeDialog->show();
        m_customizeDialog->raise();
        m_customizeDialog->activateWindow();
        return;
    }
    m_customizeDialog = new TqCustomizeToolBar(this, tq::dialogFlags(false));
    // Closed with Escape or the close button it is rejected: it ends as
    // after Done, so that it can be opened again.
    tq::connect(m_customizeDialog, SIGNAL(accepted()), this, SLOT(customizeDone()));
    tq::connect(m_customizeDialog, SIGNAL(rejected()), this, SLOT(customizeDone()));
    // Closed, as by its close button, when a user logs on whom the row of
    // Customize Toolbar... does not admit.
    TqCustomizeToolBar* dialog = m_customizeDialog;
    // The local copy is captured because customizeDone() clears the member. reject() sends
    // rejected(), so closing this way passes through customizeDone() as well.
    tieToRow(tq::kActionCustomizeToolBar, dialog, [dialog] { dialog->reject(); });
    m_customizeDialog->show();
}

void TqMainWindow::customizeDone()
{
    TqCustomizeToolBar* dialog = m_customizeDialog;
    // Cleared before the deferred deletion, so that customizeToolBar() creates a new dialog at
    // once instead of raising one about to go. A second call finds null and does nothing.
    m_customizeDialog = nullptr;
    // Deleted once its own signal has been delivered.
    if (dialog)
        dialog->deleteLater();
}

void TqMainWindow::toolBarStyle(int index)
{
    // The index is a position in the choice and not Qt's style value: 1 stands for text under
    // icon, which is 3 in Qt. Other indexes change nothing.
    switch (index) {
    case 0:
        setToolButtonStyles(Qt::ToolButtonIconOnly);
        break;
    case 1:
        setToolButtonStyles(Qt::ToolButtonTextUnderIcon);
        break;
    case 2:
        setToolButtonStyles(Qt::ToolButtonTextOnly);
        break;
    default:
        break;
    }
}

void TqMainWindow::smallIcons(bool smallSize)
{
    setIconSizes(smallSize ? 0 : 1);
}

void TqMainWindow::actionDropped(QToolBar* toolBar, QString action, QAction* before)
{
    const int number = tq::plainDecimal(action);
    // The dropped text can be anything, so it is checked before use. The range comes first, so
    // that the two lookups see only numbers inside the action table.
    if (number < 0 || number >= tq::kApplActionCount || !tq::applAction(number)
        || !tq::applActionOnToolBar(number)) {
        TQ_LOG(2) << L"TqMainWindow::actionDropped - ignored a drop that is no tool-bar action";
        return;
    }
    toolBarActionDropped(toolBar, number, before);
}

void TqMainWindow::actionRemoved(QToolBar* toolBar, QAction* action)
{
    toolBarActionRemoved(toolBar, action);
}

void TqMainWindow::toolBarDropped(QString level)
{
    const int number = tq::plainDecimal(level);
    // Only the levels 0 to 3 are accepted; a text such as "7" is logged and dropped.
    if (number < 0 || number > 3) {
        TQ_LOG(2) << L"TqMainWindow::toolBarDropped - ignored a drop that is no user level";
        return;
    }
    toolBarToolBarDropped(number);
}

void TqMainWindow::notYetImplemented()
{
    TqMessageBox box(QMessageBox::Information, tr("Sorry! Not yet implemented!"), QMessageBox::Ok, this);
    box.setIconPixmap(QPixmap(QStringLiteral(":/core/watchdog_32.png")));
    box.ask();
}

void TqMainWindow::setDirty()
{
    // The flag and the Save action are changed together here and in clearDirty(), so that the
    // action shows whether there is something to save.
    m_dirty = true;
    setActionEnabled(tq::kActionSave, true);
}

void TqMainWindow::clearDirty()
{
    m_dirty = false;
    setActionEnabled(tq::kActionSave, false);
}

// Exchanges the one menu this window adds to the bar, the editor's or the viewer's. Only its entry
// is taken out; the menu itself is not deleted and can be put back at the next change of mode. A
// null menu leaves the bar without one.
void TqMainWindow::replaceMenuBarEntry(QMenu* menu)
{
    if (m_menuBarEntry) {
        menuBar()->removeAction(m_menuBarEntry);
        m_menuBarEntry = nullptr;
    }
    if (!menu)
        return;
    // The layout menu goes before Help, which closes the bar.
    QMenu* help = getMenu(8);
    // Help may be absent from the bar, and then the menu is added at the end. Either way the
    // returned action is kept, as it is needed to remove the entry later.
    if (help && menuBar()->actions().contains(help->menuAction()))
        m_menuBarEntry = menuBar()->insertMenu(help->menuAction(), menu);
    else
        m_menuBarEntry = menuBar()->addMenu(menu);
}

void TqMainWindow::toggleMode()
{
    m_editMode = !m_editMode;
    {
        // The block ends with these braces. Without it, setting the marks could fire the mode
        // actions and call this slot again.
        tq::StBlockActions block(this, { tq::kActionViewMode, tq::kActionEditMode });
        setActionChecked(tq::kActionViewMode, !m_editMode, true);
        setActionChecked(tq::kActionEditMode, m_editMode, true);
    }
    if (m_editMode) {
        // View mode dropped only the pointer, so the editor is found again behind m_viewer. If the
        // viewer were no editor, the mode would still change, but without an editor menu.
        m_editor = qobject_cast<tq::LayoutEditor*>(m_viewer);
        QMenu* menu = nullptr;
        if (m_editor) {
            m_editor->setEditable(true);
            menu = m_editor->editorMenu();
        }
        replaceMenuBarEntry(menu);
    } else {
        // Editing is switched off through the pointer before it is cleared.
        if (m_editor)
            m_editor->setEditable(false);
        m_editor = nullptr;
        replaceMenuBarEntry(m_viewer ? m_viewer->layoutsMenu() : nullptr);
    }
    setActionEnabled(tq::kActionCustomizeToolBar, m_editMode);
    update();
}

void TqMainWindow::resizeLayout()
{
    if (!m_scrollArea || !m_viewer)
        return;
    // Sizes the layout to fill the scroll area where it fits and to leave room for a scroll bar
    // where it does not. With 800x600 inside the frame and bars 16 wide, a wanted 640x480 becomes
    // 800x600, 640x900 becomes 784x900, and 1000x400 becomes 1000x584.
    const QSize wanted = m_viewer->sizeHint(QString(), false);
    const int frame = 2 * m_scrollArea->frameWidth();
    const int w = m_scrollArea->width() - frame;
    const int h = m_scrollArea->height() - frame;
    // The size hint is used because a bar that is hidden at the moment has no meaningful current
    // size.
    const int scrollBarHeight = m_scrollArea->horizontalScrollBar()->sizeHint().height();
    const int scrollBarWidth = m_scrollArea->verticalScrollBar()->sizeHint().width();

    QSize result = wanted;
    if (wanted.width() <= w) {
        if (wanted.height() > h) {
            // The width grows only as far as the vertical bar allows. A wanted 790x900 in 800x600
            // stays as it is, since 790 and 16 exceed 800.
            if (wanted.width() + scrollBarWidth < w)
                result.setWidth(w - scrollBarWidth);
        } else {
            result = QSize(w, h);
        }
    } else if (wanted.height() <= h && wanted.height() + scrollBarHeight < h) {
        result.setHeight(h - scrollBarHeight);
    }
    // A layout larger than the area in both directions arrives here with its wanted size and is
    // scrolled both ways.
    m_viewer->resize(result);
}

// ---- Events -----------------------------------------------------------------

void TqMainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape only ends full screen, with the same steps as fullScreen() so that the action's mark
    // follows. In a normal window the key is passed on.
    if (event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setActionChecked(tq::kActionFullScreen, false, true);
        if (m_editor)
            m_editor->setAcceptDrops(m_editMode);
        event->accept();
        return;
    }
    event->ignore();
    QWidget::keyPressEvent(event);
}

void TqMainWindow::closeEvent(QCloseEvent* event)
{
    // An end the system asked for (a shutdown, a logout) asks nothing: the
    // layout stays as it was saved last, as after Discard.
    if (tq::EndRequests::asked()) {
        if (m_dirty)
            TQ_LOG(2) << L"TqMainWindow::closeEvent - the program ends as the system asked, the changes of the "
                         L"window "
                      << m_windowName << L" are not saved";
    } else if (!maybeSave()) {
        // Refusing the event keeps the window open and listed, with its changes.
        event->ignore();
        return;
    }
    // Taken out at once, because the deletion set by WA_DeleteOnClose may come later and the
    // closed window must not count until then.
    removeFromWindowList();
    event->accept();
}
