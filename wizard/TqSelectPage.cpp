#include "wizard/TqSelectPage.h"

#include "appblocks/ApplDefaults.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "wizard/TqWizardData.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TqSelectPage::TqSelectPage(TqWizardData* data, const tq::NodeViewPtr& nodes, int maxNodes,
                           const QStringList& currentNodes, const QStringList& newNodes, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_nodes(nodes)
    , m_maxNodes(qMax(0, maxNodes))
    , m_currentNodes(currentNodes)
    , m_newNodes(newNodes)
    , m_list(new QListWidget)
    , m_hint(new QLabel)
{
    setObjectName(QStringLiteral("TqSelectPage"));
    setTitle(tr("Camera Selection"));
    const QString subTitle = m_maxNodes == 16
                                 ? tr("Please select up to %1 cameras to monitor and configure with %2.")
                                 : tr("Please select up to %1 additional cameras to monitor and configure with %2.");
    setSubTitle(subTitle.arg(m_maxNodes).arg(coloredName()));
    m_list->setObjectName(QStringLiteral("nodeList"));
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_hint);

    if (m_nodes) {
        for (const tq::NodeID& id : m_nodes->nodeIdList())
            addRow(id, m_newNodes.contains(id));
        connect(m_nodes.get(), SIGNAL(nodeAdded(tq::NodeID, int)), this, SLOT(addNode(tq::NodeID)));
        connect(m_nodes.get(), SIGNAL(nodeRemoved(tq::NodeID, int)), this, SLOT(removeNode(tq::NodeID)));
    }
    connect(m_list, &QListWidget::itemChanged, this, &TqSelectPage::updateState);
    updateState();
}

TqSelectPage::~TqSelectPage() = default;

tq::NodeIDList TqSelectPage::checkedNodes() const
{
    tq::NodeIDList ids;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->checkState() == Qt::Checked)
            ids.append(item->data(Qt::UserRole).toString());
    }
    return ids;
}

bool TqSelectPage::isComplete() const
{
    return checkedNodes().size() <= m_maxNodes;
}

bool TqSelectPage::validatePage()
{
    const tq::NodeIDList chosen = checkedNodes();
    if (chosen.size() > m_maxNodes)
        return false;
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const tq::NodeID& id : chosen) {
        // A camera fresh from the factory answers to the factory login.
        const tq::NodePtr node = db->beginUpdateNode(id, -1);
        if (!node)
            continue;
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(node);
        if (device && device->userName().isEmpty() && device->password().isEmpty())
            device->setLogin(tq::ApplDefaults::factoryUserName(), tq::ApplDefaults::factoryPassword());
        db->endUpdateNode(node);
    }
    wizardData()->selectedNodes = chosen;
    return true;
}

void TqSelectPage::addRow(const tq::NodeID& id, bool checked)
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

void TqSelectPage::addNode(const tq::NodeID& id)
{
    addRow(id, m_newNodes.contains(id));
    updateState();
}

void TqSelectPage::removeNode(const tq::NodeID& id)
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == id) {
            delete m_list->takeItem(row);
            break;
        }
    }
    updateState();
}

void TqSelectPage::updateState()
{
    const int chosen = checkedNodes().size();
    if (m_list->count() == 0)
        m_hint->setText(tr("Searching for cameras..."));
    else if (chosen > m_maxNodes)
        m_hint->setText(tr("No more than %1 cameras can be added.").arg(m_maxNodes));
    else
        m_hint->setText(tr("Cameras chosen: %1").arg(chosen));
    emit completeChanged();
}
