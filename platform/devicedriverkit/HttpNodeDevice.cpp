#include "devicedriverkit/HttpNodeDevice.h"

#include "devicedriverkit/CameraRequestLog.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCustomRequests.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"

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
    sim::SimJournal::instance().record(QStringLiteral("request"), camera, path);
    QPointer<HttpNodeDevice> self(this);
    sim::SimDispatcher::instance()->post(camera, sim::SimDispatcher::eRequest, [self, camera, request, path](bool ok) {
        if (!self)
            return;
        const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(camera);
        HttpResponse response;
        if (!config || !config->isOnline()) {
            response = HttpResponse::failure(path, 0, QStringLiteral("the camera does not answer"));
        } else {
            config->noteRequest(path);
            response = ok ? HttpResponse(path, config->requestStatus)
                          : HttpResponse::failure(path, 503, QStringLiteral("the camera could not serve the request"));
            if (!response.isError() && response.statusCode() == 200 && !sim::SimCustomRequests::take(camera, path))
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
