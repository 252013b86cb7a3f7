#pragma once

#include "interfaces/IQtObject.h"

namespace tq {

// Gives access to the QWidget behind an interface.
class IQtWidget : public virtual IQtObject
{
public:
    IQtWidget() {}
    IQtWidget(const IQtWidget& other) : IInterface(other), IQtObject(other) {}
    IQtWidget& operator=(const IQtWidget&) { return *this; }
    ~IQtWidget() override {}

    static const char* ID() { return "tq::IQtWidget"; }
};

} // namespace tq
