#pragma once

#include "os/HardLinks.h"

namespace tq {

// A file system without hard links (FAT, exFAT): every link is refused as
// such a file system refuses it: EPERM, or EEXIST when something stands at
// the new name (the system looks the name up before it asks the file
// system). Counts the links asked for.
class FakeHardLinks : public HardLinks
{
public:
    FakeHardLinks();
    ~FakeHardLinks() override;

    int link(const QByteArray& existing, const QByteArray& newName) override;

    int asked() const;

private:
    int m_asked = 0;
};

} // namespace tq
