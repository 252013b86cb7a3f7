#pragma once

#include "TqTypes.h"
#include "devicestore/Node.h"

#include <QObject>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {

class IPersistDestination;

// A named, ordered list of camera ids over the device store ("Nodes",
// "UsedNodes", one per network environment), held by boost::shared_ptr.
// Its change signals are emitted inside the call that changed the view
// (so a caller can silence them with tq::StBlockSignals); receivers that
// must not run nested connect them queued. It relays the store's entry
// updates for the cameras it holds.
class NodeView : public QObject
{
    Q_OBJECT
public:
    explicit NodeView(const QString& name, QObject* parent = nullptr);
    ~NodeView() override;

    QString name() const;

    // The list in the store file, under a group derived from the view's
    // name (the name itself never becomes a group: it may be user text).
    // load replaces the list (emitting the changes like setNodeIdList). A
    // list that is not whole (holdsList) gives what is whole of it: the
    // entries there that name a camera of the store (one of them may have
    // lost the end of its id), in their order; false then, with one level-2
    // line when anything of it was there.
    bool load(IPersistDestination* destination);
    void save(IPersistDestination* destination) const;
    // Whether the destination holds the list of the view of that name as
    // every save writes it: its size with an id for every entry up to it.
    // A store file cut short or overwritten at its end loses the size
    // (written after the entries) or entries, or the whole list.
    static bool holdsList(IPersistDestination* destination, const QString& name);

    bool containsNode(const NodeID& id, bool caseSensitive = true) const;
    NodeIDList nodeIdList() const;
    // Replaces the list: nodeRemoved for every id that goes, then nodeAdded
    // for every new id, at its new position. Duplicates and empty ids are
    // dropped.
    void setNodeIdList(const NodeIDList& ids);
    int nodeCount() const;
    // The store's entry at that position (empty when the store does not
    // know the id or the index is outside the list).
    NodePtr node(int index) const;
    NodeID nodeId(int index) const;
    int indexOf(const NodeID& id) const;

    // Appends a camera; false (and no signal) when it is already in or the
    // id is empty.
    bool addNode(const QString& id);
    // Removes a camera from the view; with removeFromStore the store forgets
    // it as well (tq::NodeDB::removeNode). False when it is not in the view.
    bool removeNode(const QString& id, bool removeFromStore);

signals:
    void nodeAdded(const tq::NodeID& id, int index);
    void nodeRemoved(const tq::NodeID& id, int index);
    // The store's entry of a camera of this view changed.
    void nodeUpdated(const tq::NodeID& id, int index);
    // Its address, port, SSL flag or login changed.
    void connectionDataChanged(const tq::NodeID& id);

private slots:
    void storeNodeUpdated(const tq::NodeID& id);
    void storeConnectionDataChanged(const tq::NodeID& id);

private:
    static QString groupName(const QString& name);

    QString m_name;
    NodeIDList m_ids;
};

typedef boost::shared_ptr<NodeView> NodeViewPtr;

} // namespace tq
