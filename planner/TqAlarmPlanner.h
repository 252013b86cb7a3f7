#pragma once

#include "appblocks/NodeHelper.h"
#include "basis/TqTypes.h"

#include <QObject>
#include <QPointer>

class QDialog;
class QLabel;

namespace tq {
class TqCalendarModel;
class TqCalendarView;
}

// The alarm planner of the live view: a dialog, not modal, for one camera
// at a time, opened with openForNode and switched to another camera by a
// further call. This is its first form: it names the camera and shows the
// plan read from the camera's session on the week sheet, where ranges can
// be drawn and changed; nothing is written back yet, so it never asks for a
// commit. Closing the dialog emits
// finished(); the owner then deletes the planner.
class TqAlarmPlanner : public QObject
{
    Q_OBJECT
public:
    // sessions: the cameras' configuration sessions the planner may work
    // on (those of the owner at this time); cameras: the cameras it may be
    // opened for; dialogParent and flags: of its dialog. Nothing is shown
    // yet.
    TqAlarmPlanner(const tq::NodeHelper::ConfigSessionMap& sessions, const tq::NodeIDList& cameras,
                   QObject* parent, QWidget* dialogParent, Qt::WindowFlags flags);
    ~TqAlarmPlanner() override;

    // Shows the dialog for the camera, or switches the open one to it.
    void openForNode(const tq::NodeID& camera);

    // The camera shown (empty before the first openForNode) and the dialog
    // (null before it).
    tq::NodeID node() const;
    QDialog* dialog() const;
    // The week sheet and the plan shown (null before the first openForNode).
    tq::TqCalendarView* calendarView() const;
    tq::TqCalendarModel* calendarModel() const;

signals:
    // The cameras whose plans changed and must be committed by the owner.
    void commitForNodes(const tq::NodeIDList& cameras);
    // The dialog was closed.
    void finished();
    void updateEmailActions();
    void updatePhoneActions();
    // The user asked for the call settings.
    void openNodeOptions();

private:
    void makeDialog();
    // The camera's planner time tables and their configuration sets, as
    // the session last read them, become the model's rows.
    void readPlan(const tq::NodeID& camera);

    tq::NodeHelper::ConfigSessionMap m_sessions;
    tq::NodeIDList m_cameras;
    QPointer<QWidget> m_dialogParent;
    Qt::WindowFlags m_flags;
    tq::NodeID m_node;
    QPointer<QDialog> m_dialog;
    QLabel* m_title;
    tq::TqCalendarModel* m_model;
    tq::TqCalendarView* m_view;
};
