/*
 * Carries a node's type, name and properties, and maps a type to the key of its locating property.
 */
#include "devicestore/NodeHint.h"

#include "devicestore/StringProperty.h"

namespace tq {

NodeHint::NodeHint(ENodeType type)
    : m_type(type)
{
}

ENodeType NodeHint::nodeType() const
{
    return m_type;
}

QString NodeHint::name() const
{
    return m_name;
}

void NodeHint::setName(const QString& name)
{
    m_name = name;
}

const tqgen::PropertySet& NodeHint::properties() const
{
    return m_properties;
}

tqgen::PropertySet& NodeHint::properties()
{
    return m_properties;
}

// Returns the hint itself, so several properties can be added in one chained expression.
NodeHint& NodeHint::operator<<(const tqgen::StringProperty& property)
{
    m_properties.add(property);
    return *this;
}

QString NodeHint::locationKey(ENodeType type)
{
    switch (type) {
    case eNodeTypeClipFolder:
        return QStringLiteral("Path");
    case eNodeTypeClipFile:
        return QStringLiteral("Filename");
    default:
        // A null string, so check the result with isEmpty() before using it as a property key.
        return QString();
    }
}

QString NodeHint::toString() const
{
    return QString::number(int(m_type));
}

std::wostream& operator<<(std::wostream& stream, const NodeHint& hint)
{
    stream << hint.toString().toStdWString();
    return stream;
}

} // namespace tq
