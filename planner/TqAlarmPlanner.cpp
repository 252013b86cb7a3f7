#include "planner/TqAlarmPlanner.h"

#include "appblocks/CoreManager.h"
#include "basis/LogQt.h"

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
    auto* layout = new QVBoxLayout(m_dialog);
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(buttons);
    m_dialog->resize(480, 320);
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
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

tq::NodeID TqAlarmPlanner::node() const
{
    return m_node;
}

QDialog* TqAlarmPlanner::dialog() const
{
    return m_dialog;
}
