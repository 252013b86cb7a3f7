/*
 * Converts the wiring of a bell module to and from JSON, accepting only module and bell numbers
 * from 0 to 4.
 */
#include "deviceproperties/SBellWiring.h"

#include "deviceproperties/RecordJson.h"

namespace tq {

QJsonObject SBellWiring::toJson() const
{
    return QJsonObject{ { "module", int(module) }, { "bell", bell } };
}

bool SBellWiring::fromJson(const QJsonObject& object, SBellWiring* wiring, QString* problem)
{
    // Both start at -1, outside the valid range, so a number that was never stored cannot pass for
    // module 0 or bell 0. The int also keeps a negative module visible until the cast to quint16.
    int module = -1;
    int bell = -1;
    RecordJson in(object);
    in.number("module", &module, true);
    in.number("bell", &bell, true);
    if (in.ok() && (module < 0 || module > 4 || bell < 0 || bell > 4))
        in.fail(QStringLiteral("module or bell out of range"));
    if (!in.result(problem))
        return false;
    *wiring = SBellWiring(quint16(module), bell);
    return true;
}

} // namespace tq
