/*
 * Lists the cameras in use and keeps the user's selection while that list changes. Each row
 * carries its camera's id, and the selection is read and set through these ids. Both signals of
 * the node view lead to refresh(), which rebuilds all rows; the constructor calls it once to fill
 * the list.
 */
#include "setuphub/TqConfigDialog.h"

#include "devicestore/NodeDB.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TqConfigDialog::TqConfigDialog(const tq::NodeViewPtr& usedNodes, QWidget* parent)
    : QDialog(parent)
    , m_usedNodes(usedNodes)
    , m_list(new QListWidget)
{
    setObjectName(QStringLiteral("TqConfigDialog"));
    setWindowTitle(tr("Camera Configuration"));
    m_list->setObjectName(QStringLiteral("nodeList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* intro = new QLabel(tr("Cameras in use:"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    if (m_usedNodes) {
        // String-based connections are checked at run time, so the signatures written here must
        // match the signal declarations, including the tq:: prefix.
        connect(m_usedNodes.get(), SIGNAL(nodeAdded(tq::NodeID, int)), this, SLOT(refresh()));
        connect(m_usedNodes.get(), SIGNAL(nodeRemoved(tq::NodeID, int)), this, SLOT(refresh()));
    }
    refresh();
    resize(360, 320);
}

TqConfigDialog::~TqConfigDialog() = default;

void TqConfigDialog::refresh()
{
    // Taken before clear(), which deletes the items and their selection with them. Ids are kept
    // instead of rows, since a camera's row can shift when another is added or removed.
    const tq::NodeIDList selected = selectedNodes();
    m_list->clear();
    if (!m_usedNodes)
        return;
    for (const tq::NodeID& id : m_usedNodes->nodeIdList()) {
        const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
        auto* item = new QListWidgetItem(node ? node->name() : id, m_list);
        item->setData(Qt::UserRole, id);
        item->setSelected(selected.contains(id));
    }
}

void TqConfigDialog::selectNodes(const tq::NodeIDList& ids, bool add)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool wanted = ids.contains(item->data(Qt::UserRole).toString());
        // With camera A selected, asking for C gives A and C when add is true, and C alone when it
        // is false. Ids that have no row are ignored.
        if (wanted || !add)
            item->setSelected(wanted);
    }
}

tq::NodeIDList TqConfigDialog::selectedNodes() const
{
    tq::NodeIDList ids;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            ids.append(m_list->item(row)->data(Qt::UserRole).toString());
    }
    return ids;
}
