#include "wizard/TqWizardWidget.h"

#include "appblocks/ApplDefaults.h"
#include "appblocks/ApplSettings.h"
#include "basis/LogQt.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWizardPage>

int TqWizardWidget::sWizardInstances = 0;

TqWizardWidget::TqWizardWidget(bool initialSetup, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                               int maxNodes, const QStringList& currentNodes, const QStringList& preselected,
                               const QString& layoutName, QWidget* parent)
    : QWizard(parent)
    , m_initialSetup(initialSetup)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
    , m_maxNodes(qMax(0, maxNodes))
    , m_currentNodes(currentNodes)
    , m_preselected(preselected)
    , m_layoutName(layoutName)
    , m_list(new QListWidget)
    , m_hint(new QLabel)
{
    ++sWizardInstances;
    setObjectName(QStringLiteral("TqWizardWidget"));
    setWindowTitle(tr("Camera Setup"));
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setOption(QWizard::NoCancelButton, false);

    auto* page = new QWizardPage;
    page->setTitle(initialSetup ? tr("Welcome to %1").arg(QCoreApplication::applicationName())
                                : tr("Add Cameras"));
    page->setSubTitle(tr("Choose the cameras to use. Cameras found on the network appear here as they answer."));
    m_list->setObjectName(QStringLiteral("nodeList"));
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_list);
    layout->addWidget(m_hint);
    addPage(page);

    if (m_nodes) {
        for (const tq::NodeID& id : m_nodes->nodeIdList())
            addRow(id, m_preselected.contains(id));
        connect(m_nodes.get(), SIGNAL(nodeAdded(tq::NodeID, int)), this, SLOT(addNode(tq::NodeID)));
        connect(m_nodes.get(), SIGNAL(nodeRemoved(tq::NodeID, int)), this, SLOT(removeNode(tq::NodeID)));
    }
    connect(m_list, &QListWidget::itemChanged, this, &TqWizardWidget::updateState);
    updateState();
    resize(520, 420);
}

TqWizardWidget::~TqWizardWidget()
{
    --sWizardInstances;
}

tq::NodeIDList TqWizardWidget::selectedNodes() const
{
    tq::NodeIDList ids;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->checkState() == Qt::Checked)
            ids.append(item->data(Qt::UserRole).toString());
    }
    return ids;
}

void TqWizardWidget::addRow(const tq::NodeID& id, bool checked)
{
    if (m_currentNodes.contains(id))
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == id)
            return;
    }
    const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
    QString text = node ? node->name() : id;
    if (node && !node->model().isEmpty())
        text += QStringLiteral(" (%1)").arg(node->model());
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, id);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_list->addItem(item);
}

void TqWizardWidget::addNode(const tq::NodeID& id)
{
    addRow(id, m_preselected.contains(id));
    updateState();
}

void TqWizardWidget::removeNode(const tq::NodeID& id)
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == id) {
            delete m_list->takeItem(row);
            break;
        }
    }
    updateState();
}

void TqWizardWidget::updateState()
{
    const int chosen = selectedNodes().size();
    if (m_list->count() == 0)
        m_hint->setText(tr("Searching for cameras..."));
    else if (chosen > m_maxNodes)
        m_hint->setText(tr("No more than %1 cameras can be added.").arg(m_maxNodes));
    else
        m_hint->setText(tr("Cameras chosen: %1").arg(chosen));
    if (QAbstractButton* finish = button(QWizard::FinishButton))
        finish->setEnabled(chosen <= m_maxNodes);
}

void TqWizardWidget::accept()
{
    const tq::NodeIDList chosen = selectedNodes();
    if (chosen.size() > m_maxNodes)
        return;
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const tq::NodeID& id : chosen) {
        // A camera fresh from the factory answers to the factory login.
        const tq::NodePtr node = db->beginUpdateNode(id, -1);
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(node);
        if (device && device->userName().isEmpty() && device->password().isEmpty())
            device->setLogin(tq::ApplDefaults::factoryUserName(), tq::ApplDefaults::factoryPassword());
        if (node)
            db->endUpdateNode(node);
        if (m_usedNodes)
            m_usedNodes->addNode(id);
    }
    if (m_initialSetup) {
        // The live view of the Easy level suits a first set-up.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        settings.setValue(tq::kUserLevel, int(eEasy));
        settings.endGroup();
    }
    TQ_LOG(1) << L"TqWizardWidget::accept - cameras chosen: " << chosen.join(QStringLiteral(", "));
    QWizard::accept();
}
