#pragma once

#include "interfaces/IErrorState.h"

#include <QtGlobal>

namespace tq {

// Receives the index information of a stream.
class IIndexInfoReceiver : public virtual IErrorState
{
public:
    IIndexInfoReceiver() {}
    IIndexInfoReceiver(const IIndexInfoReceiver& other) : IInterface(other), IErrorState(other) {}
    IIndexInfoReceiver& operator=(const IIndexInfoReceiver&) { return *this; }
    ~IIndexInfoReceiver() override {}

    // The position that stands for "no header"; one value for the program.
    static const qint64& no_header()
    {
        static const qint64 noHeader = -1;
        return noHeader;
    }

    static const char* ID() { return "tq::IIndexInfoReceiver"; }
};

} // namespace tq
