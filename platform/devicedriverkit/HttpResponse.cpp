/*
 * Holds a camera's answer as a value and judges from its status code whether it is an error.
 */
#include "devicedriverkit/HttpResponse.h"

namespace tq {

HttpResponse::HttpResponse()
    : m_statusCode(0)
    , m_error(true)
{
}

HttpResponse::HttpResponse(const QString& request, int statusCode, const QByteArray& body)
    : m_request(request)
    , m_statusCode(statusCode)
    , m_body(body)
    , m_error(statusCode < 200 || statusCode > 299)
{
    // Only 200 to 299 succeed: 204 leaves the text empty, 302 gives "HTTP 302".
    if (m_error)
        m_errorText = QStringLiteral("HTTP %1").arg(statusCode);
}

HttpResponse HttpResponse::failure(const QString& request, int statusCode, const QString& errorText)
{
    HttpResponse response(request, statusCode);
    // Forces the error even for a status such as 200, and the given text replaces the
    // constructor's.
    response.m_error = true;
    response.m_errorText = errorText;
    return response;
}

bool HttpResponse::isError() const
{
    return m_error;
}

QString HttpResponse::errorText() const
{
    return m_errorText;
}

int HttpResponse::statusCode() const
{
    return m_statusCode;
}

QString HttpResponse::request() const
{
    return m_request;
}

QByteArray HttpResponse::body() const
{
    return m_body;
}

} // namespace tq
