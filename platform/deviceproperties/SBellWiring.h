#pragma once

#include <QJsonObject>
#include <QString>

namespace tq {

// How a bell module of a concierge door station is wired: the hardware bell
// (bell input) that the buttons of the module ring. A module without a
// wiring rings the bell of its own number.
struct SBellWiring
{
    quint16 module; // 0 to 4
    int bell;       // 0 to 4

    SBellWiring() : module(0), bell(0) {}
    SBellWiring(quint16 module, int bell) : module(module), bell(bell) {}

    bool operator==(const SBellWiring& other) const { return module == other.module && bell == other.bell; }

    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellWiring* wiring, QString* problem);
};

} // namespace tq
