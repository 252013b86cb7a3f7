#pragma once

#include <QString>

#include <ostream>

namespace tq {

// How the door-station records write their texts into a log line (their
// writeAt): quoted, with control characters shown as "?" so that no text
// can start a line of its own, and addresses and accounts with any password
// part masked (tq::SipAccount::masked).
class RecordLog
{
public:
    static std::wostream& text(std::wostream& stream, const QString& text);
    static std::wostream& masked(std::wostream& stream, const QString& text);

private:
    RecordLog() = delete;
};

} // namespace tq
