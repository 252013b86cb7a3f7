#pragma once

#include <QJsonObject>
#include <QString>

#include <ostream>

namespace tq {

// The mailbox of a bell profile: whether a message is played to the caller
// and whether the caller's message is recorded.
struct SBellMailBox
{
    bool play;       // play the message to the caller
    QString message; // which of the door station's message texts
    bool repeat;     // play the message again (the editors write false)
    bool record;     // record the caller's message
    long length;     // longest recording, seconds

    // Nothing played or recorded, 30 seconds.
    SBellMailBox();

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellMailBox& other) const;
    bool operator!=(const SBellMailBox& other) const { return !(*this == other); }

    // Camera form; a length of 0 to 3600 seconds.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellMailBox* mailBox, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellMailBox& mailBox);

} // namespace tq
