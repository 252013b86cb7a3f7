/*
 * Presents one object as camera session, Qt widget and source of HTTP errors, each reachable
 * through its own base.
 */
#pragma once

#include "interfaces/IHttpError.h"
#include "interfaces/INodeSession.h"
#include "interfaces/IQtWidget.h"

namespace tq {

// A simple viewer widget of a camera's still images.
class INodeSimpleImageViewer
    : public virtual INodeSession,
      public virtual IQtWidget,
      public virtual IHttpError
{
public:
    INodeSimpleImageViewer() {}
    // Follows the order in which the bases are built: INodeSession and its bases, then IQtObject
    // before IQtWidget, then IHttpError.
    INodeSimpleImageViewer(const INodeSimpleImageViewer& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other), IQtObject(other), IQtWidget(other), IHttpError(other)
    {
    }
    INodeSimpleImageViewer& operator=(const INodeSimpleImageViewer&) { return *this; }
    ~INodeSimpleImageViewer() override {}

    static const char* ID() { return "tq::INodeSimpleImageViewer"; }
};

} // namespace tq
