#pragma once

#include <QByteArray>
#include <QString>

namespace tq {

// A request to a camera: the path with its query ("/admin/rcontrol?..."),
// the request type (0 = GET, 1 = POST) and the data sent with it.
class NodeUrl
{
public:
    enum ERequestType { eGet = 0, ePost = 1 };

    NodeUrl();
    NodeUrl(const QString& path, int type = eGet, const QByteArray& data = QByteArray());

    QString path() const;
    int type() const;
    QByteArray data() const;

private:
    QString m_path;
    int m_type;
    QByteArray m_data;
};

} // namespace tq
