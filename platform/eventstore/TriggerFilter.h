#pragma once

#include <QString>

namespace tq {

// One kind of trigger an event query asks for (tq::TriggerEvent): the
// trigger's name as the camera sends it and, for a message, the mailbox
// it went to (0: any mailbox or none).
struct TriggerFilter
{
    QString trigger;
    int mailboxID = 0;

    bool operator==(const TriggerFilter& other) const
    {
        return trigger == other.trigger && mailboxID == other.mailboxID;
    }
};

} // namespace tq
