#pragma once

#include "basis/TqTypes.h"
#include "core/EPreferencesPage.h"
#include "devicestore/NodeView.h"
#include "printkit/PrintDialog.h"
#include "windows/TqLayoutWindow.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class QAction;
class QEvent;
class QResizeEvent;

namespace tq {
class UpdateAgent;
class UserManager;
class VideoElement;
} // namespace tq

// The live-view window of user level 0: the one window in which the user
// watches the cameras in use, in one of three built-in layout views.
//
// It is built in two stages: the constructor sets the window up (name
// "Orvane", status bar, node observer, the environment's node view), then
// the creator calls initWindow(firstTime), which reads the settings, restores
// geometry and camera lists, builds the menus, applies the style sheet and
// restores the remaining window settings. The creator shows the window when
// initWindow returns true.
//
// The window is deleted when it is closed; while clip exports run, closing
// asks first ("Confirm Abort"). The destructor stops observing, releases the
// video elements the layout engine does not hold and writes the audio and
// window settings.
//
// Style sheets are the ".css" files of the folder "StyleSheets" beside the
// program; the one in use is kept under kStyleSheet (default "Orvane") and
// chosen from the style-sheet sub-menu, whose entries carry the name as
// their data.
class OrvaneWindow : public TqLayoutWindow
{
    Q_OBJECT
public:
    // The layout views, by number.
    enum EView { eDefaultView = 0, eMiniViewer = 1, eCameraOverview = 2 };
    static constexpr int sViewCount = 3;
    // The layout names of the views. Fixed texts, never translated: the
    // layout engine and the settings compare them.
    static const char* const sViewNames[sViewCount];
    // The most cameras a camera list holds.
    static constexpr int sMaxNodes = 16;

    // One record per layout view.
    struct ViewRecord
    {
        // Elements that the operations of the view loop over.
        int elementCount = 0;
        // The cameras of the view in element order.
        tq::NodeIDList nodes;
        // The video elements, the main image first.
        QList<tq::VideoElement*> elements;
        // Camera Overview: the activation check boxes, index-aligned with
        // the video elements; empty elsewhere.
        QList<QObject*> secondList;
        // Default View and Camera Overview: the tool-bar context (0..6);
        // Mini Viewer: the kind of its second view.
        int context = 0;
    };

    // users: the application's user manager; nodes: all cameras ("Nodes");
    // usedNodes: the cameras in use ("UsedNodes"); environmentNodes: the
    // view of the active network environment; environmentViews: the
    // application's views by environment; updateAgent: the application's
    // update client (may be null).
    OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                 const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                 tq::UpdateAgent* updateAgent, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OrvaneWindow() override;

    // The second stage of construction; firstTime is the application's
    // first-run flag. Returns true: the window is to be shown.
    bool initWindow(bool firstTime);

    // Main window
    void retranslate() override;
    // False keeps the window open: the user chose to let running exports
    // continue.
    bool maybeSave() override;

    // Menu handler
    void setupMenus(EUserLevel level) override;
    void connectActions() override;
    void setStyleSheetString(const QString& text) override;
    // Hands the path to the menu handler, which reads the file.
    void setStyleSheetFile(const QString& path) override;
    // Loads the named style sheet of the folder, or its first one when the
    // name is not among them; nothing without style sheets.
    virtual void applyStyleSheet(const QString& name);
    using tq::MenuHandler::print;
    using QWidget::setStyleSheet;

    // The folder of the style sheets: "StyleSheets" beside the program.
    static QString styleSheetsFolder();

    int currentView() const;
    const ViewRecord& viewRecord(int view) const;
    tq::NodeID mainNode() const;
    bool nodesUpToDate() const;
    tq::UpdateAgent* updateAgent() const;

public slots:
    // Prints the images the current view shows.
    void print(tq::PrintDialog kind) override;
    // Loads the style sheet of a chosen entry of the style-sheet sub-menu.
    void setStyleSheet(QAction* action);

    void focusGained(tq::LayoutElement* element) override;
    void focusLost(tq::LayoutElement* element) override;
    void focusChanged() override;

signals:
    void showPreferences(EPreferencesPage page);
    void nodeSwitched(tq::NodeID id);
    void saveNodes();

protected slots:
    // The live-view window has no layout name.
    void setLayoutName(const QString& name) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Settings of the window (group kGroupOrvane).
    void readSettings();
    void writeSettings();
    void restoreWindowGeometry();
    void restoreNodeLists();
    void restoreWindowSettings();
    void readAudioSettings();
    void writeAudioSettings();
    // One camera list of a settings array: at most maximum entries, ids
    // that are empty or unknown to the device store left out.
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) const;

    // Changes the window state (normal, maximised, full screen, minimised).
    virtual void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState);

private:
    // Fills the style-sheet sub-menu once with the names found.
    void fillStyleSheetMenu();
    void checkStyleSheetEntries();
    // Runs a slot without arguments when the window has it.
    bool invokeWhenPresent(const char* slot);
    bool hasSlot(const char* signature) const;

    tq::UpdateAgent* m_updateAgent;
    ViewRecord m_views[sViewCount];
    int m_currentView;
    int m_storedView;
    int m_previousView;
    QByteArray m_otherGeometry;
    bool m_orgaMode;
    bool m_storedToolBars;
    bool m_storedPictureBar;
    bool m_toolBarsShown;
    bool m_miniBarShown;
    bool m_pictureBarShown;
    int m_layoutSize;
    bool m_panoramaLayout;
    bool m_one2One;
    tq::NodeID m_mainNode;
    bool m_nodesUpToDate;
};
