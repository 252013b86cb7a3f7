#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace tq {

// A version of four numbers, printed "a.b.c.d" and ordered part by part.
class VersionNumber
{
public:
    VersionNumber();
    VersionNumber(quint32 major, quint32 minor, quint32 patch, quint32 build);

    // Reads "a", "a.b", "a.b.c" or "a.b.c.d" (missing parts are 0); an
    // unreadable text gives an invalid version (all parts 0, isValid false).
    static VersionNumber fromString(const QString& text);

    quint32 part(int index) const;
    bool isValid() const;
    QString toString() const;

    bool operator==(const VersionNumber& other) const;
    bool operator!=(const VersionNumber& other) const;
    bool operator<(const VersionNumber& other) const;
    bool operator<=(const VersionNumber& other) const;
    bool operator>(const VersionNumber& other) const;
    bool operator>=(const VersionNumber& other) const;

private:
    std::array<quint32, 4> m_parts;
    bool m_valid;
};

// Cameras newer than this version send the lens transformation in their
// stream header, and the area editors convert with it (the lens-transform
// road); older ones take the deskew road of the picture's coordinate system.
extern const VersionNumber sTOEVersion;

} // namespace tq
