/*
 * Holds one request as a plain value: the fields are set at construction, by default a GET with an
 * empty path.
 */
#include "devicedriverkit/NodeUrl.h"

namespace tq {

NodeUrl::NodeUrl()
    : m_type(eGet)
{
}

NodeUrl::NodeUrl(const QString& path, int type, const QByteArray& data)
    : m_path(path)
    , m_type(type)
    , m_data(data)
{
}

QString NodeUrl::path() const
{
    return m_path;
}

int NodeUrl::type() const
{
    return m_type;
}

QByteArray NodeUrl::data() const
{
    return m_data;
}

} // namespace tq
