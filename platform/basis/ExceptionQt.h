#pragma once

#include "basis/Exception.h"

namespace tq {

// Exception of the Qt glue library; the event guard logs it as an error.
class ExceptionQt : public Exception
{
public:
    explicit ExceptionQt(const QString& text = QString());
    ~ExceptionQt() override;
};

} // namespace tq
