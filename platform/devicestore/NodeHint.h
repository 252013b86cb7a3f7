#pragma once

#include "NodeTypes.h"
#include "devicestore/PropertySet.h"

#include <QString>

#include <boost/shared_ptr.hpp>

#include <ostream>

namespace tq {

class NodeHint;
typedef boost::shared_ptr<NodeHint> NodeHintPtr;

// What the store needs to know to create an entry that no scanner finds:
// a clip folder (type 0, property "Path") or a clip file (type 1, property
// "Filename"). Made by tq::NodeDB::createNodeHint, registered with
// newNodeHint, its entry found again with lookupHint.
class NodeHint
{
public:
    explicit NodeHint(ENodeType type);

    ENodeType nodeType() const;
    QString name() const;
    void setName(const QString& name);
    const tqgen::PropertySet& properties() const;
    tqgen::PropertySet& properties();
    // Adds a property (tqgen::StringProperty) to the hint.
    NodeHint& operator<<(const class tqgen::StringProperty& property);

    // The key of the property that locates the entry: "Path" for a folder,
    // "Filename" for a file, empty for other types.
    static QString locationKey(ENodeType type);

    // The hint's own text: its type number.
    QString toString() const;

private:
    ENodeType m_type;
    QString m_name;
    tqgen::PropertySet m_properties;
};

std::wostream& operator<<(std::wostream& stream, const NodeHint& hint);

} // namespace tq
