#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace tq {

// The reply of a camera to a request: whether it failed (and why), the
// HTTP status, the request's path and the body.
class HttpResponse
{
public:
    HttpResponse();
    HttpResponse(const QString& request, int statusCode, const QByteArray& body = QByteArray());
    // A failed request: status 0 when the camera did not answer at all.
    static HttpResponse failure(const QString& request, int statusCode, const QString& errorText);

    bool isError() const;
    QString errorText() const;
    int statusCode() const;
    QString request() const;
    QByteArray body() const;

private:
    QString m_request;
    int m_statusCode;
    QString m_errorText;
    QByteArray m_body;
    bool m_error;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::HttpResponse)
