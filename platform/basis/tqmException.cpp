/*
 * Keeps its own copy of the text; the pointer returned dies with it.
 */
#include "basis/tqmException.h"

tqmException::tqmException(const std::string& description)
    : m_description(description)
{
}

tqmException::~tqmException() = default;

const char* tqmException::description() const
{
    return m_description.c_str();
}
