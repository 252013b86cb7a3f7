#pragma once

#include "devicedriverkit/HttpResponse.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicedriverkit/NodeUrl.h"
#include "RequestID.h"

namespace tq {

// A camera device that takes custom HTTP requests. The camera notes the
// request (tq::CameraLink::noteRequest) and answers later through
// requestFinished: its status (tq::CameraLink::requestStatus, default 200),
// or an error when it does not answer or cannot carry the request out
// (tq::CameraLink::takeRequest).
class HttpNodeDevice : public NodeDevice
{
    Q_OBJECT
public:
    explicit HttpNodeDevice(const NodeID& camera);
    ~HttpNodeDevice() override;

    // Returns the request's id at once (never 0).
    RequestID sendCustomRequest(const NodeUrl& url);
    // requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)
    QtSignal requestSignal() const;

signals:
    void requestFinished(const tq::NodeID& camera, tq::RequestID request, const tq::HttpResponse& response);
};

} // namespace tq
