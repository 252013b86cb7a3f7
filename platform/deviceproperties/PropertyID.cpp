/*
 * Formats property ids as unpadded lowercase hexadecimal, so set 2, index 5 of type 0 gives
 * "0x2005".
 */
#include "deviceproperties/PropertyID.h"

#include "LogStream.h"

namespace tq {

QString PropertyID::toString() const
{
    return QStringLiteral("0x") + QString::number(m_value, 16);
}

std::wostream& operator<<(std::wostream& stream, PropertyID id)
{
    stream << id.toString();
    return stream;
}

} // namespace tq
