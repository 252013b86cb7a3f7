/*
 * Converts the two module texts to and from JSON; they are not interpreted, and a failed read
 * leaves the caller's record untouched.
 */
#include "deviceproperties/SConciergeData.h"

#include "deviceproperties/RecordJson.h"

namespace tq {

QJsonObject SConciergeData::toJson() const
{
    return QJsonObject{ { "keypad", keypad }, { "chimlet", chimlet } };
}

bool SConciergeData::fromJson(const QJsonObject& object, SConciergeData* data, QString* problem)
{
    SConciergeData read;
    RecordJson in(object);
    in.text("keypad", &read.keypad);
    in.text("chimlet", &read.chimlet);
    if (!in.result(problem))
        return false;
    *data = read;
    return true;
}

} // namespace tq
