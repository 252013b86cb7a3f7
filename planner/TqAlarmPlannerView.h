#pragma once

#include "TqTypes.h"
#include "planner/TqCalendarView.h"

#include <QList>
#include <QMap>
#include <QPointer>

class QAction;
class QMenu;
class QMouseEvent;

namespace tq {

class NodeHelper;
class NodeWidget;
class OnScreenControl;
class OnScreenTextControl;
class TqVoipProfileDialog;

// The week sheet of the alarm planner: a calendar view that also knows the
// camera's live picture and offers, on every range and on the rest of the
// week, the menu "Time Range Settings" with one sub-menu per camera
// feature. The menu is built afresh at each right click from what the
// camera supports, ticks what is in force for the range, and writes a
// chosen entry into the range through the calendar model.
class TqAlarmPlannerView : public TqCalendarView
{
    Q_OBJECT
public:
    // One family of the menu: its sub-menu mode, the first and last of its
    // entries (the first keeps the family as in the rest of the week), and
    // whether the entries come from the camera's data (1) rather than from
    // the range first..last (0). Parent 1 is a separator.
    struct MenuRow
    {
        EControlMode parent;
        EControlMode first;
        EControlMode last;
        int flag;
    };
    static const QList<MenuRow>& controlModeMenuTable();
    // The rest of the week cannot inherit from itself: these entries are
    // left out of its menu.
    static const QList<EControlMode>& complementExclusions();
    // The family of a mode (1 for the separator); 0 with an error line when
    // no family holds it.
    static EControlMode retrieveParentMode(EControlMode mode);

    TqAlarmPlannerView(TqCalendarModel* model, NodeWidget* liveWidget, QWidget* parent);
    ~TqAlarmPlannerView() override;

    void showContextMenu(QGraphicsItem* item, const QPoint& screenPos) override;
    void applyConfigurationToMenu(const QModelIndex& index);
    void contextMenuAction(QAction* action);

    // The live picture's frame signals, which redraw the range's video
    // motion windows, are followed only while this camera is shown.
    void disconnectFrameSignals();
    void connectPtzInfoSignal();

    // Shows the range's video-motion windows on the live picture (those of
    // the active lens editable), or the hint to draw some.
    void showVMWindows(const QModelIndex& index);

    QMenu* contextMenu() const;
    // The sub-menu of a family mode in the current menu; null when none.
    QMenu* subMenu(EControlMode mode) const;

signals:
    void updatePhoneActions();
    void updateEmailActions();
    void openNodeOptions();

public slots:
    void setVideoMotion();
    void setVMDisplayMode();
    void customVideoMotionWindow();
    void setRecording();
    void setPassiveInfrared();
    void setMicrophone();
    void setSignalInput();
    void setTemperature();
    void setIlumination();
    void updateControlGroup();
    void setPlaySound();
    void setPhoneCall();
    void setMail();
    void setDoorbellAction();

protected slots:
    void itemActivated(const QModelIndex& index) override;
    void setupVMWindowsSlot();
    void setupVMWindows();
    void newVideoMotionWindow(QMouseEvent* event);
    void initializeContextMenu(const QModelIndex& index);

private:
    void applyModeOfSender();
    void fillContextMenu(const QModelIndex& index, bool complement);
    void addMenuItem(QMenu* menu, EControlMode mode);
    void addMenuRange(const MenuRow& row, const QList<EControlMode>& exclusions, QMenu* menu);
    void addTextEntries(QMenu* menu, const QStringList& texts, EControlMode mode);
    QModelIndex targetIndex() const;
    QString chooseCallEntry(bool* listChanged);
    QString chooseEmailAddress(bool* listChanged);
    void hintEventRecording(const QModelIndex& index, EControlMode mode);
    void showEditorHint();
    // Why the windows cannot be edited on the picture as it is shown (a
    // multi-view, a cropped sub-view, a panorama not shown whole); empty
    // when they can.
    QString editingRefusal(const NodeHelper& displays, int active, bool dual, bool panorama) const;
    // A text on the picture in place of the last hint.
    void showRefusal(const QString& text, const QRect& rect);
    void clearEditorHint();
    void connectWindowControl(OnScreenControl* control, bool created);
    // The drawn windows of the lens, in camera coordinates (clipped to its
    // image).
    QList<QPolygon> drawnWindows(int lens) const;
    // Older firmware (not newer than the lens transformation): the windows
    // of the picture's one image through the deskew road, which the live
    // view's editors take for the same cameras. Nothing is zoomed out and
    // nothing waits: a picture that is not at its full view is refused.
    void showDeskewedWindows(const QModelIndex& index);
    QString deskewRefusal() const;
    void commitDeskewedWindows(const QModelIndex& index);

    NodeWidget* m_liveWidget;
    QVariantList m_vmWindowLists;
    QPointer<OnScreenTextControl> m_editorHint;
    QMap<int, QMenu*> m_subMenus;
    QPointer<TqVoipProfileDialog> m_voipDialog;
};

} // namespace tq
