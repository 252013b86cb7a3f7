/*
 * Checks the text by hand in a single pass, number by number, without converting it to an address.
 */
#include "basis/IPAddress.h"

namespace tq {

bool IPAddress::isIPv4Address(const std::string& address)
{
    int parts = 0;
    std::size_t position = 0;
    while (parts < 4) {
        std::size_t digits = 0;
        int value = 0;
        // Stops after a fourth digit: enough to refuse the number below, and value stays at 9999
        // or less, so it cannot overflow.
        while (position + digits < address.size() && address[position + digits] >= '0'
               && address[position + digits] <= '9' && digits < 4) {
            value = value * 10 + (address[position + digits] - '0');
            ++digits;
        }
        // A single "0" passes; "01" does not.
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && address[position] == '0'))
            return false;
        position += digits;
        ++parts;
        if (parts < 4) {
            if (position >= address.size() || address[position] != '.')
                return false;
            ++position;
        }
    }
    // Refuses anything after the fourth number, such as "1.2.3.4.5".
    return position == address.size();
}

bool IPAddress::isIPv4Address(const QString& address)
{
    return isIPv4Address(address.toStdString());
}

} // namespace tq
