/*
 * Passes its text to the base class and adds no state.
 */
#include "basis/ExceptionQt.h"

namespace tq {

ExceptionQt::ExceptionQt(const QString& text)
    : Exception(text)
{
}

ExceptionQt::~ExceptionQt() = default;

} // namespace tq
