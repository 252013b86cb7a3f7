#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Gives access to the QObject behind an interface.
class IQtObject : public virtual IInterface
{
public:
    IQtObject() {}
    IQtObject(const IQtObject& other) : IInterface(other) {}
    IQtObject& operator=(const IQtObject&) { return *this; }
    ~IQtObject() override {}

    static const char* ID() { return "tq::IQtObject"; }
};

} // namespace tq
