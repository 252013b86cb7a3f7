#pragma once

#include "interfaces/IContextSwitch.h"
#include "interfaces/INodeSession.h"
#include "interfaces/INodeDevice.h"
#include "EPropertySet.h"
#include "deviceproperties/HasProperties.h"

#include <boost/shared_ptr.hpp>

namespace tq {

// The configuration session of a camera: its property sets and the typed
// properties in them.
//
// Retrieve: the session reports every property set read with its retrieve
// signal (bool ok, tq::EPropertySet, tq::ArcStatusInfo) and then property
// set 36 (ePsRetrieveComplete), which means "all read"; the status record
// carries the camera id. A set's status moves eArcNotRetrieved ->
// eArcRetrieving -> eArcReady (or eArcError). Commit: the same, through the
// commit signal, one report per set and then set 36. Every retrieve and
// commit is answered on its own (two retrieves give two set-36 reports).
class INodeConfigSession : public INodeSession, public HasProperties, public IContextSwitch
{
public:
    enum CharsetTypes
    {
        eCharsetDefault = 0,
        eCharsetLatin1,
        eCharsetUtf8
    };

    // Timeout value that waits without limit.
    static constexpr unsigned int NoTimeout = 0xFFFFFFFF;

    INodeConfigSession() {}
    INodeConfigSession(const INodeConfigSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other), HasProperties(other), IContextSwitch(other)
    {
    }
    INodeConfigSession& operator=(const INodeConfigSession&) { return *this; }
    ~INodeConfigSession() override {}

    // The character set of the camera's texts; the default unless overridden.
    virtual CharsetTypes charset() { return eCharsetDefault; }

    // The device behind the session; may be empty.
    virtual boost::shared_ptr<INodeDevice> device() const = 0;
    // "<name> (<id>)": the camera as log lines name it.
    virtual QString identification() const = 0;

    // Whether the camera has the property set at all.
    virtual bool hasPropertySet(EPropertySet set) const = 0;
    // The sets the camera has, ascending.
    virtual PropertySetList propertySets() const = 0;
    // The set's status; set 36 follows the last retrieve as a whole.
    virtual EArcStatus propertySetStatus(EPropertySet set) const = 0;

    // Reads every set of the camera. The flag is passed through (0 or true).
    virtual void retrieve(bool flag) = 0;
    // Reads the listed sets, in that order.
    virtual void retrievePropertySets(const PropertySetList& sets, bool flag) = 0;
    virtual QtSignal retrieveSignal() const = 0;

    // Writes the listed sets (as they are in the session at the call) to
    // the camera; the flags are passed through.
    virtual void commitPropertySets(const PropertySetList& sets, bool flag, bool notify) = 0;
    virtual QtSignal commitSignal() const = 0;

    static const char* ID() { return "tq::INodeConfigSession"; }
};

} // namespace tq
