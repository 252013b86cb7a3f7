#pragma once

#include "interfaces/IInterface.h"

#include <QString>
#include <QVariant>

namespace tq {

// A target that library objects load their state from and save it to
// (the device store, node views, video elements).
class IPersistDestination : public IInterface
{
public:
    IPersistDestination() {}
    IPersistDestination(const IPersistDestination& other) : IInterface(other) {}
    IPersistDestination& operator=(const IPersistDestination&) { return *this; }
    ~IPersistDestination() override {}

    virtual void beginGroup(const QString& prefix) = 0;
    virtual void endGroup() = 0;
    virtual void beginWriteArray(const QString& prefix, int size) = 0;
    virtual int beginReadArray(const QString& prefix) = 0;
    virtual void endArray() = 0;
    virtual void setArrayIndex(int index) = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
    virtual void sync() = 0;

    static const char* ID() { return "tq::IPersistDestination"; }
};

} // namespace tq
