#pragma once

#include <QObject>
#include <QString>

class LiveViewShell;
class LiveViewActions;
class QAction;

// The style sheets of the live-view window: the ".css" files of the folder
// "StyleSheets" beside the program. The one in use is the menu handler's
// sStyleSheetName (the settings keep it under kStyleSheet, default
// "Orvane"); it is chosen from the style-sheet sub-menu, whose entries carry
// the name as their data (the shown text may be changed or translated).
// Names are compared case-sensitively. The folder is read once, when the
// window starts; a file added later shows up at the next start.
//
// Loading goes through the menu handler (setStyleSheetFile), which reads the
// file and hands the text to the window's parts.
class LiveViewStyleSheets : public QObject
{
    Q_OBJECT

public:
    LiveViewStyleSheets(LiveViewShell& shell, LiveViewActions& actions);

    // The folder of the style sheets: "StyleSheets" beside the program.
    static QString folder();

    // Loads the named style sheet of the folder, or its first one when the
    // name is not among them; nothing without style sheets.
    void apply(const QString& name);
    // Fills the style-sheet sub-menu with one checkable entry per name
    // found, the one in use checked.
    void fillMenu();
    // Loads the style sheet of a chosen entry; an entry naming no style
    // sheet of the folder loads nothing (logged). The entry of the name in
    // use stays the only one checked, and the window fits its size again.
    void choose(QAction* entry);

public slots:
    // A chosen entry of the style-sheet sub-menu (its triggered signal).
    void setStyleSheet(QAction* action);

signals:
    // A style sheet was loaded: the window fits its size to it.
    void windowSizeWanted();

private:
    void checkEntries();

    LiveViewShell& m_shell;
    LiveViewActions& m_actions;
};
