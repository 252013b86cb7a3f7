/*
 * Checks a camera user name or password by length first, then character by character; one
 * character outside the set refuses the whole text.
 */
#include "cameramanagers/AccessValidity.h"

namespace tq {

namespace {

bool isAccessCharacter(QChar c)
{
    // Compared by code value, so accented letters and digits of other scripts are refused.
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '-'
           || u == '_';
}

bool isAccessText(const QString& text, int shortest, int longest)
{
    if (text.size() < shortest || text.size() > longest)
        return false;
    for (const QChar c : text) {
        if (!isAccessCharacter(c))
            return false;
    }
    return true;
}

} // namespace

bool isValidUsername(const QString& name)
{
    return isAccessText(name, 3, 16);
}

bool isValidPassword(const QString& password)
{
    return isAccessText(password, 5, 8);
}

} // namespace tq
