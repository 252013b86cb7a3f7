#pragma once

#include "TStatusInfo.h"
#include "sessionwindow/NodeHelper.h"
#include "TqTypes.h"
#include "EPropertySet.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QDialog;

namespace tq {

class NodeWidget;
class TqAlarmPlannerView;
class TqCalendarDialog;
class TqCalendarModel;
class TqCalendarView;

// The alarm planner of the live view: a window, not modal, in which the
// user edits the weekly plan of one camera at a time (the week sheet above,
// the camera's live picture below). It reads the camera's planner tables
// and sets from its configuration session, writes the plan back into the
// sessions on Apply or OK (of the camera shown, or of every camera with
// "Apply to all cameras") and reports the cameras to commit with
// commitForNodes; it never commits itself. Ending it (OK, Cancel, Escape,
// the close box) emits finished(); the owner then deletes it.
class TqAlarmPlanner : public QObject
{
    Q_OBJECT
public:
    // sessions: the cameras' configuration sessions; cameras: those "Next
    // Camera" walks through; dialogParent and flags: of its window. Nothing
    // is made yet.
    TqAlarmPlanner(const NodeHelper::ConfigSessionMap& sessions, const NodeIDList& cameras, QObject* parent,
                   QWidget* dialogParent, Qt::WindowFlags flags);
    ~TqAlarmPlanner() override;

    // The owner's sessions and cameras as they are now (cameras come and go
    // while the planner is open).
    void setCameras(const NodeHelper::ConfigSessionMap& sessions, const NodeIDList& cameras);

    // Shows the window for the camera and loads its plan afresh.
    void openForNode(const NodeID& camera);

    bool isConfigServiceEnabled(const NodeID& id) const;
    NodeIDList allNodeIds() const;

    // The camera shown (empty before the first openForNode) and the parts
    // (null before it).
    NodeID node() const;
    TqCalendarDialog* dialog() const;
    TqAlarmPlannerView* calendarView() const;
    TqCalendarModel* calendarModel() const;
    NodeWidget* liveWidget() const;
    bool isDirty() const;

signals:
    void updatePhoneActions();
    void updateEmailActions();
    // The cameras whose sessions hold the written plan, for the owner to
    // commit.
    void commitForNodes(const tq::NodeIDList& cameras);
    void finished();
    void openNodeOptions();

public slots:
    void setupDialogForNode();
    void initializeDialog();
    void disableEditing();
    void enableEditing();
    void nextCamera();

protected slots:
    void commitCurrentConfig();
    void setDirtiness(bool dirty);
    void setWindowTitle(bool all);
    void retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void dialogAction(QAbstractButton* button);
    void dialogAction(int result);

private:
    // setupDialogForNode with the model's stored lists held.
    void setupDialogForNodeHeld();
    void followRetrieves(const NodeID& camera, bool follow);
    bool applyToAll() const;

    NodeHelper::ConfigSessionMap m_sessions;
    QPointer<QWidget> m_dialogParent;
    Qt::WindowFlags m_flags;
    QPointer<TqCalendarDialog> m_dialog;
    TqCalendarModel* m_model;
    TqAlarmPlannerView* m_view;
    NodeWidget* m_liveWidget;
    NodeID m_currentNode;
    NodeIDList m_nodeIds;
    // The camera whose session reports are followed while its plan waits
    // for its time tables and configuration sets.
    NodeID m_followed;
    bool m_initialized;
    bool m_timeTablesLoaded;
    bool m_configSetsLoaded;
    bool m_dirty;
};

} // namespace tq
