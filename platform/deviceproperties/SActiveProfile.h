#pragma once

#include <QMetaType>

namespace tq {

// The data of a bell-profile menu entry: which addressee of a concierge
// door station and which of its profiles (registered as the Qt meta type
// "tq::SActiveProfile", so that a QAction's data carries it).
struct SActiveProfile
{
    long addressee;
    int profile;

    SActiveProfile() : addressee(0), profile(-1) {}
    SActiveProfile(long addressee, int profile) : addressee(addressee), profile(profile) {}

    bool operator==(const SActiveProfile& other) const
    {
        return addressee == other.addressee && profile == other.profile;
    }
};

} // namespace tq

Q_DECLARE_METATYPE(tq::SActiveProfile)
