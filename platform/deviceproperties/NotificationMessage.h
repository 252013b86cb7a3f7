#pragma once

#include "TqTypes.h"

#include <QByteArray>
#include <QtGlobal>

namespace tq {

// A camera notification as it travels over TCP from a camera to the
// notification listener of the session window: one line of ASCII text
//
//     NOTIFY 1 <event> <camera id> <token> <time>[ <trigger>[ <mailbox>]]\n
//
// event: "alarm", "ring" (door bell) or "ringcancel" (the ring was
// withdrawn); camera id: 1 to 64 letters, digits, ".", "_", "-"; token: the
// 32 lower-case hex digits the session window handed the camera when it
// started observing it; time: the camera's event time, milliseconds since
// 1970 UTC, decimal. What raised the event may follow: the trigger
// ("motion", "pir", "input", "noise", "temperature", "illumination",
// "manual" for an alarm; "bell" for a ring or
// its withdrawal) and, after "bell", the mailbox that took the caller's
// message (1 to 999999999) and, after the mailbox, the bell that was pressed
// when it is not the station's own (1 to kMaxBell: the additional bell
// modules). Fields are separated by one blank. A connection
// may carry several lines; a line (with its line feed) is at most
// kMaxLineBytes long.
class NotificationMessage
{
public:
    enum EEvent { eInvalid = -1, eAlarm = 0, eRing = 1, eRingCancel = 2 };
    // What raised the event; eTriggerNone when the line does not say.
    enum ETrigger {
        eTriggerNone = 0,
        eTriggerMotion,
        eTriggerPIR,
        eTriggerInput,
        eTriggerManual,
        eTriggerBell,
        eTriggerNoise,
        eTriggerTemperature,
        eTriggerIllumination
    };

    static constexpr int kMaxLineBytes = 4096;
    static constexpr int kTokenLength = 32;
    static constexpr int kMaxMailbox = 999999999;
    static constexpr int kMaxBell = 4;

    NotificationMessage();
    NotificationMessage(EEvent event, const NodeID& camera, const QByteArray& token, quint64 time,
                        ETrigger trigger = eTriggerNone, int mailbox = 0, int bell = 0);

    EEvent event() const;
    NodeID camera() const;
    QByteArray token() const;
    quint64 time() const;
    ETrigger trigger() const;
    // The mailbox of a ring's message; 0 for none.
    int mailbox() const;
    // The bell of a ring: 0 the station's own, 1 to kMaxBell its additional
    // modules.
    int bell() const;
    bool isValid() const;

    // The trigger's name on the line ("motion" ...); empty for eTriggerNone.
    static QByteArray triggerName(ETrigger trigger);

    // The line with its line feed.
    QByteArray toLine() const;
    // Reads one line (with or without its line feed, "\r\n" accepted);
    // false for anything that does not follow the format exactly.
    static bool parse(const QByteArray& line, NotificationMessage* message);

    // A new random token (32 lower-case hex digits).
    static QByteArray newToken();
    // Compares two tokens in time independent of where they differ.
    static bool tokensEqual(const QByteArray& a, const QByteArray& b);

private:
    EEvent m_event;
    NodeID m_camera;
    QByteArray m_token;
    quint64 m_time;
    ETrigger m_trigger;
    int m_mailbox;
    int m_bell;
};

} // namespace tq
