// Fuzz target: one line of a camera notification (tq::NotificationMessage).
// What must hold for any input: reading it neither crashes nor trips a
// sanitizer; a line that is read gives a valid message, whose written line
// is at most the line limit long and reads back as the same message
// (written again it is the same line).

#include "FuzzSupport.h"

#include "deviceproperties/NotificationMessage.h"

using tq::NotificationMessage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line = orvanefuzz::bytes(data, size);
    NotificationMessage message;
    if (!NotificationMessage::parse(line, &message))
        return 0;
    if (!message.isValid())
        orvanefuzz::fail("notificationline", QStringLiteral("a line was read as an invalid message"));
    const QByteArray written = message.toLine();
    NotificationMessage again;
    if (written.size() > NotificationMessage::kMaxLineBytes || !NotificationMessage::parse(written, &again))
        orvanefuzz::fail("notificationline", QStringLiteral("the written line is not read: ") + QString::fromLatin1(written));
    if (again.event() != message.event() || again.camera() != message.camera() || again.token() != message.token()
        || again.time() != message.time() || again.toLine() != written)
        orvanefuzz::fail("notificationline", QStringLiteral("the written line reads as another message"));
    return 0;
}
