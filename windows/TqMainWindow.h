#pragma once

#include "appsettings/ClipManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/SessionWindow.h"
#include "devicestore/NodeView.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class QAction;
class QDomDocument;
class QDomElement;
class QToolBar;
class TqCustomizeToolBar;
class TqScrollArea;

namespace Ui {
class TqMainWindow;
}

namespace tq {
class LayoutEditor;
class LayoutViewer;
class UserManager;
} // namespace tq

// The base of every window in which cameras are watched: a session window
// (camera callbacks) that is also a menu handler (actions, menus, tool
// bars), holding a layout editor of the cameras in use.
//
// A window is in edit mode (the layouts can be changed; a new window starts
// so) or in view mode (windows read from the layouts file and the live
// view). Above user level 0 the editor sits in a scroll area and is fitted
// to it; at level 0 it is the central widget itself.
//
// The layout of a window is kept in the layouts file (TqLayoutsFile) under
// the window's name: save() writes the window's entry, open() and the
// element constructor read one. A changed layout ("dirty") is offered for
// saving when the window closes.
//
// The application creates the windows, then calls rebuildMenus() and shows
// them. Every window is listed in sMainWindows from its construction until
// it is closed or destroyed.
class TqMainWindow : public tq::SessionWindow, public tq::MenuHandler
{
    Q_OBJECT
public:
    // The open main windows, oldest first.
    static QList<TqMainWindow*> sMainWindows;

    // A new, empty window in edit mode, named after the application and a
    // running number ("Orvane 1", "Orvane 2", ...).
    TqMainWindow(const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    // A window in view mode holding the first entry of a layouts file; its
    // name is the file's base name.
    TqMainWindow(const QString& path, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                 QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // A window in view mode holding a "layouts" element of the layouts file;
    // its name is the element's "name" (the application name without one).
    TqMainWindow(const QDomElement& layouts, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                 QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // The live-view window's variant, in view mode, named "Orvane": the user
    // manager goes to the menu handler; the view of the active network
    // environment and the environments' views are kept for the live view.
    TqMainWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                 const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                 QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqMainWindow() override;

    // The path of the layouts file (TqLayoutsFile::path).
    static QString layoutsFilePath();

    // Sets the texts of the window's form again (language switch).
    virtual void retranslate();
    // Builds menus and tool bars for the user level and connects the
    // actions; the application calls it right after creating the window.
    virtual bool rebuildMenus();
    // Asks whether a changed layout is to be saved: true when the window
    // may close (saved, discarded or unchanged), false to keep it open.
    // When the save chosen there fails, a second question names why and
    // lets the user close the window unsaved (Yes) or keep it (No, the
    // default).
    virtual bool maybeSave();

    // Remembers the path and names the window after its base name.
    void setFileName(const QString& path);
    QString fileName() const;
    QString windowName() const;

    bool isDirty() const;
    bool isEditMode() const;
    // The editor while the window is in edit mode, else null.
    tq::LayoutEditor* layoutEditor() const;
    // The editor widget, in either mode.
    tq::LayoutViewer* layoutViewer() const;
    // Null at user level 0.
    TqScrollArea* scrollArea() const;
    // The open customising dialog, null when none is open.
    TqCustomizeToolBar* customizeDialog() const;

    // Reads the entry's layouts into the window (removing the window's
    // layouts first when clearFirst and the window is in edit mode).
    void reloadLayouts(const QDomElement& layouts, bool clearFirst);
    // Reads the first entry of a layouts file: position, size and layouts.
    // False (logged) when the file cannot be read or parsed.
    bool open(const QString& path);
    // Appends the "window" element (position and size) to an entry.
    void writeGeometry(QDomDocument& document, QDomElement& layouts) const;
    // Moves and resizes the window as the entry's "window" element says.
    void readGeometry(const QDomElement& layouts);
    // True once a stored size was read into the window.
    bool hasStoredSize() const;
    // The window size at which the current layout shows whole, without
    // scroll bars (the window's bars and menus included); empty at user
    // level 0 and for an empty layout.
    QSize layoutWindowSize();
    // Applies the grid settings of the settings to the editor (edit mode).
    void readGridSettings();

    // Menu handler
    void addMenuBar(EUserLevel level) override;
    void connectActions() override;
    void enableActions() override;
    void setupMenus(EUserLevel level) override;
    void setupToolBars(EUserLevel level) override;

public slots:
    // Writes the window's entry into the layouts file; false (logged, the
    // window stays dirty) when the file cannot be read, parsed or written.
    // A file that cannot be read or written is reported to tq::FailedSaves
    // (the application tells the user of the file once); a damaged one the
    // window tells itself, once a damage. Either failure is named in the
    // window's status bar until a save succeeds.
    bool save();
    // Asks for a name (a file name whose base name becomes the window's
    // name), then save().
    bool saveAs();
    virtual void fullScreen();
    // Fits the window to its layout, as far as the screen allows.
    virtual void autoAdjustLayout();
    void maximize();
    void minimize();
    void easyLevel();
    void beginnerLevel();
    void advancedLevel();
    void expertLevel();
    void customizeToolBar();
    // 0 icons only, 1 text under icon, 2 text only; other values change
    // nothing.
    void toolBarStyle(int index);
    void smallIcons(bool small);
    // Drops on the window's tool bars. The texts come from drag data: an
    // action number that is not a tool-bar action, or a level outside 0 to
    // 3, is ignored (level-2 log line).
    void actionDropped(QToolBar* toolBar, QString action, QAction* before);
    void actionRemoved(QToolBar* toolBar, QAction* action);
    void toolBarDropped(QString level);
    void notYetImplemented();

protected slots:
    void updateEditMenu() override;
    void setDirty();
    void clearDirty();
    void gridDirty();
    // Sets the title: the window name, and " - " and the layout name when
    // there is one.
    virtual void setLayoutName(const QString& name);
    void toggleMode();
    void customizeDone();
    void resizeLayout();

public:
    // The node views the window was made with: all cameras, the cameras in
    // use, and the application's views by network environment.
    tq::NodeViewPtr nodesView() const;
    tq::NodeViewPtr usedNodesView() const;
    QMap<QString, tq::NodeViewPtr>* environmentViews() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    tq::NodeViewPtr environmentNodesView() const;
    tq::ClipManager& clipManager();
    QAction* menuBarEntry() const;

    // Connects unless the connection exists already (connectActions runs
    // again after every change of the user level).
    static bool connectOnce(const QObject* sender, const char* signal, const QObject* receiver, const char* method);

private:
    void createScrollArea();
    // Leaves the edit mode that every window is built in (constructors of
    // the windows in view mode).
    void enterViewMode();
    void removeFromWindowList();
    void replaceMenuBarEntry(QMenu* menu);
    // Keeps and shows why the last save failed; false, as save() returns.
    bool saveFailed(const QString& cause);
    // Asked after the save of the close question failed: true when the
    // user closes the window unsaved.
    bool closeUnsaved();
    void giveUpFailedSave();

    static int sWindowCounter;
    // The name of a new window: the application's name and the counter's
    // next value that neither an open window nor a window of the layouts
    // file has (saving a window replaces the entry of its name there).
    static QString unusedWindowName();

    // What every constructor starts from; each sets only what its
    // arguments decide (views, name, mode).
    Ui::TqMainWindow* ui = nullptr;
    tq::ClipManager m_clipManager{ this, this, nullptr };
    QString m_fileName;
    QString m_windowName;
    bool m_dirty = false;
    // Why the last save failed, and the status-bar text that says so;
    // empty after a save that succeeded.
    QString m_saveFailure;
    QString m_saveFailureText;
    bool m_storedSize = false;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_usedNodes;
    tq::NodeViewPtr m_environmentNodes;
    QMap<QString, tq::NodeViewPtr>* m_environmentViews = nullptr;
    bool m_editMode = true;
    tq::LayoutEditor* m_editor = nullptr;
    tq::LayoutViewer* m_viewer = nullptr;
    TqScrollArea* m_scrollArea = nullptr;
    QPointer<TqCustomizeToolBar> m_customizeDialog;
    QAction* m_menuBarEntry = nullptr;
};
