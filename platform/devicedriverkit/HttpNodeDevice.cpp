/*
 * Sends a custom request to a camera and turns the outcome into one HttpResponse, matched to its
 * request by the returned id. The handler reports the first problem that applies: no answer gives
 * status 0, a refused login 401, a failed send 503 and a request not carried out 500.
 */
#include "devicedriverkit/HttpNodeDevice.h"

#include "devicedriverkit/CameraRequestLog.h"
#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"

#include <QPointer>

namespace tq {

HttpNodeDevice::HttpNodeDevice(const NodeID& camera)
    : NodeDevice(camera)
{
}

HttpNodeDevice::~HttpNodeDevice() = default;

RequestID HttpNodeDevice::sendCustomRequest(const NodeUrl& url)
{
    const RequestID request = nextRequestId();
    const NodeID camera = nodeID();
    const QString path = url.path();
    DeviceRequests::note(QStringLiteral("request"), camera, path);
    // The device may be gone when the answer comes; the handler then neither logs nor signals.
    QPointer<HttpNodeDevice> self(this);
    const DeviceLogin login = StoreLogin::of(camera);
    // Judged with the login as it is at the call, so a later change does not affect this request.
    const bool admitted = DeviceRequests::admits(camera, login);
    DeviceRequests::send(camera, DeviceRequests::eRequest, login, [self, camera, request, path, admitted](bool ok) {
        if (!self)
            return;
        const CameraLinkPtr link = CameraLink::to(camera);
        HttpResponse response;
        if (!link || !link->isOnline()) {
            response = HttpResponse::failure(path, 0, QStringLiteral("the camera does not answer"));
        } else if (!admitted) {
            // Refused at the door: the camera never saw the request.
            response = HttpResponse::failure(path, 401, QStringLiteral("the camera refuses the login"));
        } else {
            link->noteRequest(path);
            response = ok ? HttpResponse(path, link->requestStatus())
                          : HttpResponse::failure(path, 503, QStringLiteral("the camera could not serve the request"));
            // Only an exact 200 has the camera carry the request out; another success status, such
            // as 204, is passed on without takeRequest.
            if (!response.isError() && response.statusCode() == 200 && !link->takeRequest(path))
                response = HttpResponse::failure(path, 500, QStringLiteral("the camera could not carry out the request"));
        }
        CameraRequestLog::instance()->addRequest(camera, path, response.statusCode());
        emit self->requestFinished(camera, request, response);
    });
    return request;
}

QtSignal HttpNodeDevice::requestSignal() const
{
    return QtSignal(const_cast<HttpNodeDevice*>(this),
                    SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)));
}

} // namespace tq
