#pragma once

namespace tq {

// An object that holds camera properties (a configuration session is one).
// For now only the base part that sessions derive from; the typed property
// access is added later.
class HasProperties
{
public:
    HasProperties() {}
    HasProperties(const HasProperties&) {}
    HasProperties& operator=(const HasProperties&) { return *this; }
    virtual ~HasProperties() {}
};

} // namespace tq
