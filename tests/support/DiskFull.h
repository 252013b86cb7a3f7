#pragma once

namespace orvanetest {

// While one lives, every write of this process past the first few bytes of
// a file (or past the room given) fails as on a full disk (EFBIG for the write, a failed save for
// the writer): the process's limit of a file's size, which binds root as
// well, where a folder made read-only would not. Files already on disk stay
// as they are; reading is untouched. The old limit comes back with its end.
class DiskFull
{
public:
    // No file the program keeps fits into the room a file has here.
    static constexpr unsigned long long kNoRoomBytes = 16;
    // roomBytes: how much of a file fits (a nearly full disk cuts a file
    // that needs more short).
    explicit DiskFull(unsigned long long roomBytes = kNoRoomBytes);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // Room again before the end of this object (the disk freed).
    void freeRoom();

private:
    bool m_full = false;
    unsigned long long m_oldLimit = 0;
};

} // namespace orvanetest
