#pragma once

namespace tq {

class HTTPConnection;
class HTTPStatus;
class HTTPError;

// Told about the traffic of HTTP connections. The notifications do nothing
// unless overridden; the network state must be overridden, and an override
// may call the empty body here.
class HTTPListener
{
public:
    enum ENetworkState
    {
        eNetworkUnknown = 0,
        eNetworkUp,
        eNetworkDown
    };

    HTTPListener() {}
    HTTPListener(const HTTPListener&) {}
    HTTPListener& operator=(const HTTPListener&) { return *this; }
    virtual ~HTTPListener() {}

    virtual void bytesAvailable(unsigned int /*count*/, HTTPConnection* /*connection*/) {}
    virtual void bytesSend(unsigned int /*count*/, HTTPConnection* /*connection*/) {}
    virtual void send(const HTTPStatus& /*status*/, HTTPConnection* /*connection*/) {}
    virtual void send(const HTTPError& /*error*/, HTTPConnection* /*connection*/) {}
    virtual void networkState(ENetworkState state) = 0;
};

inline void HTTPListener::networkState(ENetworkState)
{
}

} // namespace tq
