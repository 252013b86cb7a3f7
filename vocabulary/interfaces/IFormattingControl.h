/*
 * Lets a caller choose a storage target, start or cancel formatting and follow the job by polling,
 * as no signal or callback is declared here. It does not derive from IInterface, so a pointer of
 * this type offers no getInterface to reach the object's other interfaces.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tq {

// Formatting of a camera's storage media. Objects are never deleted
// through this interface, hence the protected, non-virtual destructor.
class IFormattingControl
{
public:
    IFormattingControl() {}
    IFormattingControl(const IFormattingControl&) {}
    IFormattingControl& operator=(const IFormattingControl&) { return *this; }

    virtual bool supportsFormatting() const = 0;
    virtual QStringList formattableTargets() const = 0;
    virtual void setFormattingTarget(const QString& target) = 0;
    virtual QString formattingTarget() const = 0;
    virtual qint64 targetCapacity() const = 0;
    virtual qint64 targetFreeSpace() const = 0;
    // Takes no target, so the choice has to be made through setFormattingTarget beforehand.
    virtual bool startFormatting() = 0;
    virtual bool cancelFormatting() = 0;
    virtual bool isFormatting() const = 0;
    virtual int formattingProgress() const = 0;
    virtual bool formattingFinished() const = 0;
    virtual bool formattingSucceeded() const = 0;
    virtual QString formattingError() const = 0;
    virtual void resetFormattingState() = 0;

    static const char* ID() { return "tq::IFormattingControl"; }

protected:
    ~IFormattingControl() {}
};

} // namespace tq
