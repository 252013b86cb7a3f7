#include "devicestore/NodeView.h"

#include "LogQt.h"
#include "LogStream.h"
#include "commontools/BoundedCount.h"
#include "commontools/StoredArray.h"
#include "interfaces/IPersistDestination.h"
#include "devicestore/NodeDB.h"

#include <QSet>
#include <QUrl>

namespace tq {

namespace {

const char kGroupNodeViews[] = "NodeViews";
const char kArrayNodes[] = "Nodes";
const char kKeyNodeID[] = "NodeID";

} // namespace

NodeView::NodeView(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
    NodeDB* db = NodeDB::getDB();
    connect(db, &NodeDB::nodeUpdated, this, &NodeView::storeNodeUpdated);
    connect(db, &NodeDB::connectionDataChanged, this, &NodeView::storeConnectionDataChanged);
}

NodeView::~NodeView() = default;

QString NodeView::name() const
{
    return m_name;
}

QString NodeView::groupName(const QString& name)
{
    // Letters, digits and "-._~" stay, everything else is %-encoded, so a
    // name with "/" or "\" cannot reach into another group; the prefix keeps
    // an empty name from naming the parent group.
    return QStringLiteral("View-") + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

bool NodeView::holdsList(IPersistDestination* destination, const QString& name)
{
    if (!destination)
        return false;
    destination->beginGroup(QLatin1String(kGroupNodeViews));
    destination->beginGroup(groupName(name));
    const bool whole =
        storedArrayIsWhole(destination, QLatin1String(kArrayNodes), QLatin1String(kKeyNodeID), NodeDB::kMaxNodes);
    destination->endGroup();
    destination->endGroup();
    return whole;
}

bool NodeView::load(IPersistDestination* destination)
{
    if (!destination)
        return false;
    const bool whole = holdsList(destination, m_name);
    NodeIDList ids;
    int unknown = 0;
    destination->beginGroup(QLatin1String(kGroupNodeViews));
    destination->beginGroup(groupName(m_name));
    const int declared = destination->beginReadArray(QLatin1String(kArrayNodes));
    const int count = boundedCount(declared, NodeDB::kMaxNodes, L"NodeView::load", QLatin1String(kArrayNodes));
    if (whole) {
        for (int i = 0; i < count; ++i) {
            destination->setArrayIndex(i);
            ids.append(destination->value(QLatin1String(kKeyNodeID)).toString());
        }
    } else {
        // The file holds the entries sorted by their number as text (1, 10,
        // 11, 2 ...): a file that lost its end lost the last of them in that
        // order, so that what is left has gaps, and nothing is left when the
        // first is gone. Without the size (written last) every number up to
        // the bound may be there.
        const NodeDB* db = NodeDB::getDB();
        const int last = count > 0 ? count : NodeDB::kMaxNodes;
        for (int i = 0; i < last; ++i) {
            destination->setArrayIndex(i);
            if (!destination->contains(QLatin1String(kKeyNodeID))) {
                if (i == 0 && count == 0)
                    break;
                continue;
            }
            const NodeID id = destination->value(QLatin1String(kKeyNodeID)).toString();
            if (db->node(id))
                ids.append(id);
            else
                ++unknown;
        }
    }
    destination->endArray();
    destination->endGroup();
    destination->endGroup();
    if (!whole && (declared > 0 || !ids.isEmpty() || unknown > 0))
        TQ_LOG(2) << L"NodeView::load - the list " << m_name << L" is not whole; " << ids.size()
                  << L" cameras of the store read of it, " << unknown << L" unknown ids left out";
    setNodeIdList(ids);
    return whole;
}

void NodeView::save(IPersistDestination* destination) const
{
    if (!destination)
        return;
    destination->beginGroup(QLatin1String(kGroupNodeViews));
    destination->remove(groupName(m_name));
    destination->beginGroup(groupName(m_name));
    destination->beginWriteArray(QLatin1String(kArrayNodes), m_ids.size());
    for (int i = 0; i < m_ids.size(); ++i) {
        destination->setArrayIndex(i);
        destination->setValue(QLatin1String(kKeyNodeID), m_ids.at(i));
    }
    destination->endArray();
    destination->endGroup();
    destination->endGroup();
}

bool NodeView::containsNode(const NodeID& id, bool caseSensitive) const
{
    return m_ids.contains(id, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

NodeIDList NodeView::nodeIdList() const
{
    return m_ids;
}

void NodeView::setNodeIdList(const NodeIDList& ids)
{
    // Sets, not list look-ups: a view read from a file may hold thousands.
    NodeIDList wanted;
    QSet<NodeID> wantedSet;
    for (const NodeID& id : ids) {
        if (!id.isEmpty() && !wantedSet.contains(id)) {
            wanted.append(id);
            wantedSet.insert(id);
        }
    }
    for (int i = m_ids.size() - 1; i >= 0; --i) {
        if (!wantedSet.contains(m_ids.at(i))) {
            const NodeID id = m_ids.takeAt(i);
            emit nodeRemoved(id, i);
        }
    }
    // What stays keeps its relative order; the list then takes the wanted
    // order, and every new id is announced at its final position.
    const QSet<NodeID> before(m_ids.cbegin(), m_ids.cend());
    m_ids = wanted;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (!before.contains(m_ids.at(i)))
            emit nodeAdded(m_ids.at(i), i);
    }
}

int NodeView::nodeCount() const
{
    return m_ids.size();
}

NodePtr NodeView::node(int index) const
{
    if (index < 0 || index >= m_ids.size())
        return NodePtr();
    return NodeDB::getDB()->node(m_ids.at(index));
}

NodeID NodeView::nodeId(int index) const
{
    return index >= 0 && index < m_ids.size() ? m_ids.at(index) : NodeID();
}

int NodeView::indexOf(const NodeID& id) const
{
    return m_ids.indexOf(id);
}

bool NodeView::addNode(const QString& id)
{
    if (id.isEmpty() || m_ids.contains(id))
        return false;
    m_ids.append(id);
    emit nodeAdded(id, m_ids.size() - 1);
    return true;
}

bool NodeView::removeNode(const QString& id, bool removeFromStore)
{
    const int index = m_ids.indexOf(id);
    if (index < 0)
        return false;
    m_ids.removeAt(index);
    emit nodeRemoved(id, index);
    if (removeFromStore)
        NodeDB::getDB()->removeNode(id);
    return true;
}

void NodeView::storeNodeUpdated(const NodeID& id)
{
    const int index = m_ids.indexOf(id);
    if (index >= 0)
        emit nodeUpdated(id, index);
}

void NodeView::storeConnectionDataChanged(const NodeID& id)
{
    if (m_ids.contains(id))
        emit connectionDataChanged(id);
}

} // namespace tq
