#include "planner/TqAlarmPlanner.h"

#include "appblocks/CoreManager.h"
#include "basis/LogQt.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/TimeTable.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarView.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TqAlarmPlanner::TqAlarmPlanner(const tq::NodeHelper::ConfigSessionMap& sessions, const tq::NodeIDList& cameras,
                               QObject* parent, QWidget* dialogParent, Qt::WindowFlags flags)
    : QObject(parent)
    , m_sessions(sessions)
    , m_cameras(cameras)
    , m_dialogParent(dialogParent)
    , m_flags(flags)
    , m_title(nullptr)
    , m_model(new tq::TqCalendarModel(&m_sessions, this))
    , m_view(nullptr)
{
    setObjectName(QStringLiteral("alarmPlanner"));
}

TqAlarmPlanner::~TqAlarmPlanner()
{
    // The owner may delete the planner from its finished() signal, which
    // the dialog's own closing sends: the dialog goes on a later turn.
    if (m_dialog) {
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}

void TqAlarmPlanner::makeDialog()
{
    m_dialog = new QDialog(m_dialogParent, m_flags);
    m_dialog->setObjectName(QStringLiteral("alarmPlannerDialog"));
    m_dialog->setWindowTitle(tr("Alarm Planner"));
    m_dialog->setModal(false);
    m_title = new QLabel(m_dialog);
    m_title->setObjectName(QStringLiteral("plannerCameraLabel"));
    m_title->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_dialog);
    connect(buttons, &QDialogButtonBox::rejected, m_dialog, &QDialog::reject);
    m_view = new tq::TqCalendarView(m_model, m_dialog);
    m_view->setObjectName(QStringLiteral("plannerCalendarView"));
    connect(m_view, &tq::TqCalendarView::createItem, m_model, &tq::TqCalendarModel::addItem);
    connect(m_view, &tq::TqCalendarView::removeItem, m_model, &tq::TqCalendarModel::removeItem);
    auto* layout = new QVBoxLayout(m_dialog);
    layout->addWidget(m_title);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    m_dialog->resize(760, 620);
    // Closed by the button, Escape or the window's close box alike.
    connect(m_dialog, &QDialog::finished, this, &TqAlarmPlanner::finished);
}

void TqAlarmPlanner::openForNode(const tq::NodeID& camera)
{
    if (!m_cameras.contains(camera))
        TQ_LOG(2) << L"TqAlarmPlanner::openForNode - " << camera << L" is not among the planner's cameras";
    if (!m_dialog)
        makeDialog();
    m_node = camera;
    m_title->setText(tr("Alarm plan of %1").arg(tq::CoreManager::nodeName(camera)));
    readPlan(camera);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void TqAlarmPlanner::readPlan(const tq::NodeID& camera)
{
    m_model->resetRows();
    m_model->switchNode(camera);
    const auto session = m_sessions.value(camera);
    if (session) {
        if (const auto* sets = session->property<tq::ConfigSetsProperty>(0x13005000)) {
            for (const tq::ConfigSet& set : sets->value())
                m_model->addConfigSet(set);
        }
        if (const auto* tables = session->property<tq::TimeTableProperty>(0x11004000)) {
            for (const tq::TimeTable& table : tables->value())
                m_model->addTimeTable(table);
        }
    }
    m_view->setCurrentNode(camera);
}

tq::TqCalendarView* TqAlarmPlanner::calendarView() const
{
    return m_view;
}

tq::TqCalendarModel* TqAlarmPlanner::calendarModel() const
{
    return m_model;
}

tq::NodeID TqAlarmPlanner::node() const
{
    return m_node;
}

QDialog* TqAlarmPlanner::dialog() const
{
    return m_dialog;
}
