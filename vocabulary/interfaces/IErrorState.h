#pragma once

#include "interfaces/IInterface.h"

#include <set>

namespace tq {

// Causes of a defect of a stream element.
enum ECauseOfDefect
{
    eDefectUnknown = 0,
    eDefectConnectionLost,
    eDefectAuthentication,
    eDefectStreamCorrupted,
    eDefectDecoding,
    eDefectOutOfResources
};

// Error state of a stream element: the causes of the defects it currently
// suffers from. Implementations override the set overload of
// setErrorState; the single-cause overload reaches it.
class IErrorState : public virtual IInterface
{
public:
    IErrorState() {}
    IErrorState(const IErrorState& other) : IInterface(other) {}
    IErrorState& operator=(const IErrorState&) { return *this; }
    ~IErrorState() override {}

    virtual std::set<ECauseOfDefect> errorState() const = 0;

    // Records one cause: hands a set of just that cause to the set overload.
    virtual void setErrorState(ECauseOfDefect cause)
    {
        std::set<ECauseOfDefect> causes;
        causes.insert(cause);
        setErrorState(causes);
    }

    virtual void setErrorState(std::set<ECauseOfDefect> causes) = 0;

    static const char* ID() { return "tq::IErrorState"; }
};

} // namespace tq
