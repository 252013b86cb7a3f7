#pragma once

#include <QString>

namespace tq {

// The signal inputs a door station offers for its door and lock position
// sensors, in the camera's own form "<kind>,<number>": "in,1" an input of
// the camera, "mo,18" a contact of an attached module.
class SignalInput
{
public:
    // True for an entry that is not to be offered: empty or not of the
    // form above.
    static bool filterSignalInput(const QString& input);
    // The input as the user reads it ("Signal input 1", "Module contact
    // 18"); the camera's text itself for a kind without a name.
    static QString signalInputName(const QString& input);

private:
    SignalInput() = delete;
};

} // namespace tq
