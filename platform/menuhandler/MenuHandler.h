#pragma once

#include "TqTypes.h"
#include "SApplMenu.h"
#include "SApplToolBar.h"
#include "TOptions.h"
#include "deviceproperties/PropertyTypes.h"
#include "printkit/PrintDialog.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <type_traits>

class QAbstractButton;
class QAction;
class QActionGroup;
class QByteArray;
class QEvent;
class QImage;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace tq {

class AbstractPrintContext;
class MenuHandlerAgent;
class UserManager;

// The menus, tool bars and actions of a window or of the application.
//
// A menu handler is a mix-in: the window (or the application) that derives
// from it hands itself in as owner. The handler creates one QAction for every
// action of the action table (sApplActions, looked up by EApplAction number),
// builds the menu bar from the menu records (SApplMenu) that setupMenus puts
// into its menu list, builds the tool bars from the SApplToolBar records that
// setupToolBars puts into its tool-bar map, and connects each action to the
// owner's slot named in the table.
//
// Building order, as a window runs it: addMenuBar(level) (which asks
// setupMenus for the records), addToolBars(window, level) (which asks
// setupToolBars), enableActions(), connectActions().
//
// Checking quietly: the last flag of setActionChecked and of
// setMenuActionChecked ("silent") changes the check mark without emitting
// anything, so that no connected slot runs; with false the action emits
// toggled() as if the user had changed it.
//
// All of it runs on the GUI thread.
class MenuHandler
{
public:
    // A function that turns an option value into the text of its menu entry.
    typedef QString (*NameFunction)(const QString&);
    // Where the environment menu gets the network environments from: (key,
    // name) pairs, and the key of the active one.
    typedef std::function<QList<QPair<QString, QString>>()> EnvironmentList;
    typedef std::function<QString()> ActiveEnvironment;

    // owner: the object whose slots the actions run (the window or the
    // application); widget: parent of the menus and dialogs; menuBar: where
    // the menus go (may be null); userManager: who is logged on (may be null,
    // then the first user manager that any handler was given is asked, and
    // without any the user counts as Guest).
    MenuHandler(QObject* owner, QWidget* widget, QMenuBar* menuBar, UserManager* userManager);
    virtual ~MenuHandler();

    // The user level (0 Easy .. 3 Expert; 5 = tool bars customised and kept in
    // the settings), the icon size of the tool bars (0 small, 1 normal, 2
    // large), their Qt::ToolButtonStyle and the style sheet in use.
    static int sUserLevel;
    static int sIconSize;
    static int sToolButtonStyle;
    static QString sStyleSheetName;
    static QStringList sStyleSheets;
    static QDir sStyleSheetsDir;
    static QString sStyleSheetString;

    // ---- Building ---------------------------------------------------------

    // Empties the menu list, asks setupMenus(level) for the records and
    // builds the menus from them, in record order, onto the menu bar; the
    // Help menu is always the last one.
    virtual void addMenuBar(EUserLevel level);
    // Asks setupToolBars(level) for the tool-bar records and builds them on
    // the window (replacing the bars built before).
    virtual void addToolBars(QMainWindow* window, EUserLevel level);
    // Connects every action whose table row names a slot to that slot of the
    // owner, when the owner has it (QMetaObject::indexOfSlot), else of the
    // handler itself (printing the window, the about boxes), else of the
    // application object when that has it; actions whose slot neither has stay
    // unconnected and disabled (setActionEnabled keeps them so, unless they
    // have a tool-button menu), and for one that the handler shows
    // (shownActions) the missing slot is logged at level 2, once per handler
    // and slot. A slot
    // with a bool argument follows toggled(bool) of a checkable action and
    // gets true from a plain one; the value action passes its int value;
    // every other slot runs on triggered(). Calling it again connects
    // nothing twice.
    virtual void connectActions();
    // The kind of window (its meta-object) that answers actions this
    // handler shows without having their slots, as the layout windows
    // answer File > Save and Customize Toolbar for the application's menus:
    // those actions stay unconnected and disabled here, and connectActions
    // logs no missing slot for them.
    void setAnsweredBy(const QMetaObject* windows);
    // An object that answers some of the owner's actions in its place (a
    // window composed of slot families hands each family here): the rows'
    // slots are looked up on it right after the owner, in the order added.
    void addSlotFamily(QObject* family);
    // Who has the slot of a row (a normalised signature): the owner, else
    // its slot families, else the agent, else the application; null when
    // none has it.
    const QObject* slotReceiver(const QByteArray& signature) const;
    // The base: the edit actions follow the focus widget and the user-level
    // entries show sUserLevel.
    virtual void enableActions();
    // The owner appends its menu records here (applMenus()) after the
    // base's: File (New Window, Open Layout and Save above the Easy level;
    // the Open sub-menu with the clips and recent clips; printing; Close;
    // Exit), Edit and Help (manual, software update, about).
    virtual void setupMenus(EUserLevel level);
    // The base fills the tool-bar map with the default records of levels 0 to
    // 3 (sApplToolBars) or, at level 5, with the bars stored in the settings.
    virtual void setupToolBars(EUserLevel level);
    // Reads a style sheet file: its base name becomes sStyleSheetName, its
    // text sStyleSheetString, and the text goes to setStyleSheetString. A file
    // that cannot be read changes nothing (logged).
    virtual void setStyleSheetFile(const QString& path);
    // Applies a style sheet text; the base does nothing with it.
    virtual void setStyleSheetString(const QString& text);
    // Prints a picture of the widget (a SimplePrintContext over it).
    virtual void print(PrintDialog kind);
    // Enables the edit actions 31 to 35 as the focus widget allows.
    virtual void updateEditMenu();
    // Told of every focus change before it is delivered; refreshes the edit
    // actions. The calls are recorded (activeEditEvents()).
    virtual void checkActiveEdit(QObject* object, QEvent* event);
    // Refills the environment sub-menu (21): one checkable entry per network
    // environment (data its key, the active one checked) that runs the
    // owner's (or the application's) setEnvironment(). The environments come
    // from the device store unless setEnvironmentSource gave another source.
    virtual void updateEnvironmentMenu();
    // updateEnvironmentMenu of every menu handler.
    static void updateEnvironmentMenus();
    static void setEnvironmentSource(const EnvironmentList& environments, const ActiveEnvironment& active);

    // The menu records that addMenuBar builds from.
    QList<SApplMenu>& applMenus();
    void appendMenu(const SApplMenu& menu);
    // The tool-bar records that addToolBars builds from, by id.
    QMap<QString, SApplToolBar>& toolBarDefinitions();

    // ---- Actions ----------------------------------------------------------

    // The action of a number; null for numbers without an action (no row,
    // looks and rights).
    QAction* getAction(EApplAction action) const;
    // Every action by number.
    QMap<int, QAction*> actionMap() const;
    // The numbers of the actions that the built menus (those on the menu
    // bar, with their sub-menus) and the built tool bars, hidden ones
    // included, hold; ascending, each once. Sub-menu entries, which run
    // nothing, are left out.
    QList<EApplAction> shownActions() const;

    // Enabling an action that nothing answers (offersNothing) leaves it
    // disabled.
    void setActionEnabled(EApplAction action, bool enabled, int scope = 0);
    // The action's row names a slot that nobody has, or disableSilentActions
    // found nothing connected to it, and it has no tool-button menu; until
    // something is connected to it.
    bool offersNothing(EApplAction action) const;
    // Disables every shown action that nothing was connected to (through
    // connectActions or connectAction) and that opens no menu: for an owner
    // that wires no action of its own besides those.
    void disableSilentActions();
    // The same for the listed actions only: for an owner that shows actions
    // it only checks and unchecks, beside others it wires itself.
    void disableSilentActions(const QList<EApplAction>& actions);
    bool actionEnabled(EApplAction action) const;
    void setActionChecked(EApplAction action, bool checked, bool silent);
    bool actionChecked(EApplAction action) const;
    void setActionText(EApplAction action, const QString& text);
    void setActionToolTip(EApplAction action, const QString& text);
    void setActionStatusTip(EApplAction action, const QString& text);
    void setMenuActionData(EApplAction action, const QVariant& data);

    // The logged-on user may use the action: its id is at least the least
    // user of the action's row. Numbers without a row are never allowed.
    bool actionAllowed(EApplAction action) const;
    // 0 when allowed, 1 when the logged-on user is below the action's least
    // user, -1 for a number without a row.
    int actionAdmission(EApplAction action) const;
    EUserID authenticatedUser() const;
    // Admits the actions for the logged-on user: an action that the user
    // may not use (actionAllowed) is refused. A refused action is disabled,
    // setActionEnabled does not enable it, and it runs nothing, also when
    // triggered in code: neither it nor the entries of its tool-button menu
    // emit signals, and its menu is disabled and not shown; only the
    // program's own setActionChecked(false) of a checked one still runs its
    // slot, so that what it started ends. Once a user who
    // may use it logs on, it gets the enabled state its owner last asked
    // for. A handler admits its actions when it is made and whenever one of
    // them is enabled or disabled; whoever logs a user on calls
    // admitActionsOfEveryHandler().
    void admitActions();
    static void admitActionsOfEveryHandler();
    bool actionRefused(EApplAction action) const;

    // ---- What an action opened: it lasts while its row admits the user ----

    // Ties what an action opened or switched on (a window, a dialog, an
    // editor, a mode, a call) to the action's row. At every logon
    // (admitActionsOfEveryHandler), once every handler has admitted its
    // actions for the new user, each tie whose row no longer admits that
    // user runs its end: the object ends as if its user had closed or
    // switched it off, without applying what was not applied (a dialog or
    // window rejected, its unapplied edits dropped; a mode switched off
    // through its slot after its unfinished drawing was dropped), so that
    // what the new user does afterwards reaches nothing through it. The
    // ties end in the order they were made. A tie goes with its object, or
    // with untieFromRow; tying the same object to the same action again
    // replaces its end. A tie kept by a dialog that is run modally can
    // still end it, but the logon cannot be reached while such a dialog
    // blocks the other windows.
    void tieToRow(EApplAction action, QObject* opened, const std::function<void()>& end);
    void untieFromRow(QObject* opened);
    // Ties a checkable action's own mode: while it is checked, a logon of a
    // user whom its row does not admit first runs drop (when given: it
    // drops what the mode holds unapplied), then switches the action off
    // with its signals, so that its slot leaves the mode as the user's
    // click would (a silent uncheck would skip that step).
    void tieModeToRow(EApplAction action, const std::function<void()>& drop = std::function<void()>());
    // What follows the logged-on user itself (a part of a window that only
    // some users may change, by a rule of its own): run at every logon,
    // after the ties have ended what they end, while the object lives.
    void followLogons(QObject* opened, const std::function<void()>& follow);

    // ---- Roads: the other ways to an action -------------------------------

    // A road is any way a user has to an action's work besides the
    // action's own entries and buttons: a double click on a display, a key
    // sequence, an entry of a menu that is not the action's own, a camera
    // dropped onto an image, a question that the program asks. Every road
    // asks here whether the action's row admits the logged-on user
    // (actionAllowed); a refused road runs nothing (logged at level 1).
    bool admitsRoad(EApplAction action) const;
    // Connects a sender's signal to work through the admission of the
    // action's row: the work (a member function of the receiver without
    // arguments, or a function object) runs only while admitsRoad(action).
    // A menu entry (QAction) connected so is also enabled only while the
    // row admits the user. Connecting the same signal to the same receiver
    // again replaces the connection made before, so that it runs once.
    template <typename Sender, typename Signal, typename Receiver, typename Work>
    QMetaObject::Connection connectRoad(EApplAction action, Sender* sender, Signal signal, Receiver* receiver,
                                        Work work);

    // Further connections of an action (same rules as connectActions).
    bool connectAction(EApplAction action, const QObject* receiver, const char* slot);
    // The action's tool buttons run the slot when pressed / released; the
    // sender is the button, whose object name is the action's code. Kept for
    // buttons built later.
    bool connectPressedAction(EApplAction action, const QObject* receiver, const char* slot);
    bool connectReleasedAction(EApplAction action, const QObject* receiver, const char* slot);
    // The pressed and released connections kept for the tool buttons: one
    // for each action, receiver, slot and signal, however often connected.
    int buttonConnectionCount() const;
    // Removes the connections of the action (and of its buttons) to the
    // receiver's slot, or to all of the receiver's slots when slot is null.
    bool disconnectAction(EApplAction action, const QObject* receiver, const char* slot = nullptr);
    // Hovering the action (menu entry or tool button) runs the owner's slot.
    bool hoverAction(EApplAction action, const char* slot);
    bool hoverAction(EApplAction action, const QObject* receiver, const char* slot);

    // The widgets of an action on the tool bars (the first one found).
    QWidget* widgetForAction(EApplAction action) const;
    QToolButton* toolButtonForAction(EApplAction action) const;
    QAbstractButton* abstractButtonForAction(EApplAction action) const;
    // The button that the user pressed to make sender (an action, or the
    // button itself) fire: sender when it is a button, else the tool button
    // of this handler whose press is firing that action right now (a tool
    // button fires its action between its pressed() and released()). Null
    // for a menu entry, a shortcut or a call in code.
    QAbstractButton* pressedButton(const QObject* sender) const;

    // The value action (127).
    void setToolBarActionValue(EApplAction action, int value, bool silent);
    int toolBarActionValue(EApplAction action) const;

    // Gives the action's buttons the icon and tip of another action ("look");
    // the look of the action itself restores them.
    void setToolBarActionButton(EApplAction action, EApplAction look);
    EApplAction toolBarActionButton(EApplAction action) const;

    // Animations: a blinking icon until stopped, one blink, and the pressed
    // look of the buttons for ms milliseconds (0 ends it).
    void startAnimatingAction(EApplAction action);
    void stopAnimatingAction(EApplAction action);
    bool actionAnimating(EApplAction action) const;
    void animateActionOnce(EApplAction action);
    void animateActionClicked(EApplAction action, int ms);
    bool actionClicked(EApplAction action) const;

    // A badge (short text in a circle at the top right of the icon); an
    // empty text removes it.
    void setActionBadge(EApplAction action, const QString& text, const QSize& size);
    QString actionBadge(EApplAction action) const;
    // A picture over the icon (resource path; empty removes it).
    void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment, const QPoint& offset);
    QString actionOverlay(EApplAction action) const;

    // ---- Tool-button menus and control-mode entries ------------------------

    // The menu of an action's tool button, created on first use (null for a
    // number without an action).
    QMenu* createToolButtonMenu(QWidget* parent, EApplAction action);
    QMenu* toolButtonMenu(EApplAction action) const;
    // Attaches a menu to a button.
    void setToolButtonMenu(QToolButton* button, QMenu* menu);
    // Option form: one checkable entry per option value (text from the naming
    // function, or the value), data the value, the selected one checked;
    // with subViews > 0 the sub-view entries follow (data their names, the
    // entry at index subViewFlags checked), connected to subViewSlot.
    void setToolButtonMenu(EApplAction action, const TOptions<QString>& options, const QObject* receiver,
                           const char* slot, NameFunction naming, bool replace, bool exclusive, int subViews,
                           const QStringList& subViewNames, int subViewFlags, const char* subViewSlot);
    // The same from a camera's string-options property (nothing when null).
    void setToolButtonMenu(EApplAction action, const StringOptionsProperty* property, const QObject* receiver,
                           const char* slot, NameFunction naming, bool replace, bool exclusive, int subViews,
                           const QStringList& subViewNames, int subViewFlags, const char* subViewSlot);
    // Mode-list form: one entry per control mode (text controlModeText, data
    // the mode; mode 1 a separator). replace: the menu's entries are
    // replaced; exclusive: one checked entry at a time; separator: a
    // separator goes before the new entries when the menu has entries.
    void setToolButtonMenu(EApplAction action, const QList<EControlMode>& modes, const QObject* receiver,
                           const char* slot, bool replace, bool exclusive, bool separator);
    // Nested form: one sub-menu per lens (titled by the lens header mode of
    // the action) when there is more than one list.
    void setToolButtonMenu(EApplAction action, const QVector<QList<EControlMode>>& modesPerLens,
                           const QObject* receiver, const char* slot, bool replace, bool exclusive, bool separator);
    // String-list form: the entries of a family (call targets, addresses),
    // exclusive, data the entry text, the entry checkedEntry checked.
    void setToolButtonMenu(EApplAction action, EControlMode family, const QStringList& entries,
                           const QObject* receiver, const char* slot, const QString& checkedEntry);
    // Multi-option form: like the option form from a list of values.
    void setToolButtonMenu(EApplAction action, const QStringList& values, const QObject* receiver, const char* slot,
                           NameFunction naming, bool replace, bool exclusive, const QString& checkedEntry);
    // The same from a camera's multi-options property (nothing when null).
    void setToolButtonMenu(EApplAction action, const StringMultiOptionsProperty* property, const QObject* receiver,
                           const char* slot, NameFunction naming, bool replace, bool exclusive,
                           const QString& checkedEntry);
    // Shows or hides the menu arrow of the action's buttons.
    void showToolButtonMenu(EApplAction action, bool show);
    bool toolButtonMenuShown(EApplAction action) const;
    // Opens the action's menu below its button (does not block).
    void showActionMenu(EApplAction action);
    void setMenuActionTitle(EApplAction action, const QString& title);
    QString menuActionTitle(EApplAction action) const;
    // The group of the entries of the action's menu (first list).
    QActionGroup* getActionGroup(EApplAction action) const;

    // Control-mode entries, by mode.
    QAction* menuAction(EControlMode mode) const;
    bool menuActionChecked(EControlMode mode) const;
    void setMenuActionChecked(EControlMode mode, bool checked, bool silent);
    // The entry of the action's menu whose data (or text) is the given text.
    void setMenuActionChecked(EApplAction action, const QString& entry, bool checked, bool silent);
    void setMenuActionEnabled(EControlMode mode, bool enabled);
    bool menuActionEnabled(EControlMode mode) const;
    void setMenuActionsUnchecked(EApplAction action, bool silent);
    // Text of the first checked entry of the action's menu; empty when none.
    QString checkedMenuAction(EApplAction action) const;
    // The texts of the entries of the action's menu (separators left out).
    QStringList menuEntries(EApplAction action) const;
    QStringList checkedMenuEntries(EApplAction action) const;

    // The lens-independent mode and the per-lens mode (see ControlModes.h).
    static EControlMode getNormalControlMode(EControlMode mode);
    static EControlMode getEyeControlMode(EControlMode mode, int lens);

    // ---- Menus ------------------------------------------------------------

    // A menu of the menu bar by menu number, a sub-menu by action number
    // (20 = recent clips). Null when there is none.
    QMenu* getMenu(int menu) const;
    QMenu* getSubMenu(EApplAction action) const;
    // Retranslates the menu titles.
    void setMenuTitles();
    // Lists a window in the window menu (menu 2) of every menu handler until
    // it is destroyed; choosing the entry brings it to the front.
    void addWindowToMenu(QWidget* window);
    // The texts of a menu's entries (separators as empty texts).
    static QStringList menuTexts(const QMenu* menu);

    // ---- Tool bars --------------------------------------------------------

    QToolBar* toolBar(const QString& id) const;
    QList<QToolBar*> toolBars() const;
    // The actions of a built tool bar in order (1 for separators, 3 for
    // spaces); empty for an unknown id.
    QList<EApplAction> toolBarActions(const QString& id) const;
    // Puts an action on a tool bar at an index, or before another action
    // (at the end when that is not on the bar). Nothing when the bar or the
    // action is unknown or the action is on the bar already.
    void addToolBarAction(const QString& toolBar, EApplAction action, int position);
    void addToolBarAction(const QString& toolBar, EApplAction action, const QAction* before);
    void removeToolBarAction(const QString& toolBar, EApplAction action);
    void enableToolBars(bool enabled);
    // Customising (from the tool bars' drops): the action goes before the
    // given one (moved when it is on the bar); an action is taken off; a
    // level's default set replaces the bars. Customised bars above level 0
    // are stored in the settings and the level becomes 5.
    // Each of the three runs only while Customize Toolbar's row admits the
    // logged-on user (admitsRoad), and the bars start no move of a button
    // for a user it does not admit.
    void toolBarActionDropped(QToolBar* toolBar, int action, QAction* before);
    void toolBarActionRemoved(QToolBar* toolBar, QAction* action);
    void toolBarToolBarDropped(int level);
    // Reads / writes the customised bars (settings kGroupApplication,
    // kArrayToolBars); reading replaces the map's entries of the ids read.
    void readToolBarsFromSettings();
    void saveToolBarsToSettings() const;

    // Switches the user level (stored as kUserLevel) and rebuilds the menus
    // and tool bars built before.
    void setUserLevel(int level);
    // Stores the user level for the next start only.
    static void storeUserLevel(int level);
    void setIconSizes(int size);
    void setToolButtonStyles(int style);
    // Fills sStyleSheets with the ".css" files of the folder (relative to
    // the program folder) and sStyleSheetsDir with the folder.
    static QStringList getStyleSheets(const QString& folder);

    // The camera's control mode (0 full control, 1 image and PTZ only,
    // 2 viewing only), as the window last told it.
    void setNodeControl(int mode);
    int nodeControl() const;

    // Stores a snapshot as a JPEG file in the snapshot folder (preferences,
    // else the desktop), named after the camera and the time; returns the
    // path. Throws tq::ExceptionQt when it cannot be written.
    QString saveSnapshot(const QImage& image, const QString& name);
    // Runs a print job of a context (this build prints into a PDF file
    // chosen in a file dialog); false when cancelled or not written.
    bool print(AbstractPrintContext& context, PrintDialog kind);
    // Prints a picture of the widget into a PDF file; false when it cannot.
    bool printToPdf(const QString& path);
    // The print slots of the windows call these.
    void print();
    void printPreview();
    void printToPdf();

    // The focus events that checkActiveEdit was told of, oldest first.
    QList<int> activeEditEvents() const;
    QList<QObject*> activeEditObjects() const;

protected:
    QObject* owner() const;
    QWidget* handlerWidget() const;
    QMenuBar* handlerMenuBar() const;
    UserManager* userManager() const;

private:
    MenuHandler(const MenuHandler&) = delete;
    MenuHandler& operator=(const MenuHandler&) = delete;

    friend class MenuHandlerAgent;
    struct Data;
    std::unique_ptr<Data> d;

    void createActions();
    QMenu* menuOfRecord(const SApplMenu& record, bool* isSubMenu);
    void refreshIcon(EApplAction action);
    bool connectButtonAction(EApplAction action, const QObject* receiver, const char* slot, bool pressed);
    // Connects the action's tool buttons to what is kept for them.
    void refreshButtons(EApplAction action);
    void prepareButton(QToolBar* bar, QAction* action);
    void setPressedButton(QAbstractButton* button);
    void refreshWindowMenu();
    void addModeEntries(EApplAction action, QMenu* menu, QActionGroup* group, const QList<EControlMode>& modes,
                        const QObject* receiver, const char* slot);
    QActionGroup* prepareMenu(EApplAction action, bool replace, bool exclusive, bool separator);
    void addValueEntries(EApplAction action, const QStringList& values, const QString& checked,
                         const QObject* receiver, const char* slot, NameFunction naming, bool replace,
                         bool exclusive);
    bool connectEntry(QAction* entry, const QObject* receiver, const char* slot);
    void logMissingSlot(EApplAction action, const QByteArray& signature);
    // An action that nothing answers is disabled (offersNothing) until
    // answered() restores the state its owner asked for meanwhile.
    void silence(EApplAction number, QAction* action);
    void answered(EApplAction number, QAction* action);
    void setEntryChecked(QAction* entry, bool checked, bool silent);
    // Refuses or admits one action as the logged-on user may use it; true
    // when it is admitted.
    bool admit(EApplAction number, QAction* action);
    // What the owner asked for the action, whatever holds it disabled now.
    bool ownerWantsEnabled(EApplAction number, const QAction* action) const;
    // Holds (or frees) the signals of the entries of an action's tool-button
    // menu and disables (or enables) the menu.
    void holdMenuEntries(EApplAction number, bool hold);
    // Notes a road's sender: an entry follows the admission of the row.
    void noteRoad(EApplAction action, QObject* sender);
    void enableRoadEntries(EApplAction action, bool enabled);
    // setActionChecked(false) of a refused, checked action: unchecked with
    // its signals, so that what it started ends. False when not that case.
    bool switchOffRefused(EApplAction number, QAction* action, bool checked);
    // The entry belongs to the tool-button menu of a refused action.
    bool entryRefused(const QObject* entry) const;
    // Ends what this handler's ties hold that the rows no longer admit.
    void endRefusedTies();
    void storeToolBar(QToolBar* bar);
    bool customisingAdmitted() const;
    void rebuildToolBars();
    void customised();
    void editAction(EApplAction action);
    void activateWindowEntry(QAction* entry);
    void animationStep();
};

template <typename Sender, typename Signal, typename Receiver, typename Work>
QMetaObject::Connection MenuHandler::connectRoad(EApplAction action, Sender* sender, Signal signal,
                                                 Receiver* receiver, Work work)
{
    if (!sender || !receiver)
        return QMetaObject::Connection();
    QObject::disconnect(sender, signal, receiver, nullptr);
    noteRoad(action, sender);
    return QObject::connect(sender, signal, receiver, [this, action, receiver, work] {
        if (!admitsRoad(action))
            return;
        if constexpr (std::is_member_function_pointer<Work>::value)
            (receiver->*work)();
        else
            work();
    });
}

} // namespace tq
