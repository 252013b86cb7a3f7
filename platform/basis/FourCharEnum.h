#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace tq {

// A four-character code packed into one 32-bit number, first character in
// the highest byte. The action table names its rows by such codes; tool bars
// stored in the settings and the object names of tool buttons carry them as
// text. Only four printable ASCII characters make a valid code; anything else
// gives the invalid code 0.
class FourCharEnum
{
public:
    FourCharEnum() : m_value(0) {}
    explicit FourCharEnum(quint32 value) : m_value(isPrintable(value) ? value : 0) {}
    explicit FourCharEnum(const char* text) : m_value(0)
    {
        if (!text)
            return;
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            if (text[i] == '\0')
                return;
            value = (value << 8) | static_cast<unsigned char>(text[i]);
        }
        if (text[4] == '\0' && isPrintable(value))
            m_value = value;
    }
    explicit FourCharEnum(const QString& text) : m_value(0)
    {
        if (text.size() != 4)
            return;
        quint32 value = 0;
        for (const QChar c : text) {
            if (c.unicode() > 0x7e)
                return;
            value = (value << 8) | c.unicode();
        }
        if (isPrintable(value))
            m_value = value;
    }

    quint32 value() const { return m_value; }
    bool isValid() const { return m_value != 0; }

    // The four characters; empty for the invalid code.
    QString toString() const
    {
        if (!m_value)
            return QString();
        QString text;
        for (int shift = 24; shift >= 0; shift -= 8)
            text.append(QChar(static_cast<ushort>((m_value >> shift) & 0xff)));
        return text;
    }

    bool operator==(const FourCharEnum& other) const { return m_value == other.m_value; }
    bool operator!=(const FourCharEnum& other) const { return m_value != other.m_value; }
    bool operator<(const FourCharEnum& other) const { return m_value < other.m_value; }

private:
    static bool isPrintable(quint32 value)
    {
        for (int shift = 24; shift >= 0; shift -= 8) {
            const quint32 c = (value >> shift) & 0xff;
            if (c < 0x21 || c > 0x7e)
                return false;
        }
        return true;
    }

    quint32 m_value;
};

inline uint qHash(const FourCharEnum& code, uint seed = 0)
{
    return ::qHash(code.value(), seed);
}

} // namespace tq
