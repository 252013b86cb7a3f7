#pragma once

#include <string>

// Exception of the low-level object library. Its second virtual operation
// gives the description text.
class tqmException
{
public:
    explicit tqmException(const std::string& description = std::string());
    virtual ~tqmException();
    virtual const char* description() const;

private:
    std::string m_description;
};
