/*
 * Takes camera texts apart in independent functions that share no state: splitServer matches one
 * prepared pattern, the others cut, filter and compare the text directly.
 */
#include "options/CameraValueText.h"

#include <QRegularExpression>

void CameraValueText::splitServer(const QString& value, QString* host, int* port)
{
    static const QRegularExpression server(QStringLiteral("^([^:]*):(\\d{1,5})$"));
    const QRegularExpressionMatch match = server.match(value);
    // Without a match captured(2) is empty and toInt() gives 0. Five digits can exceed a port, so
    // "host:70000" matches but fails the range check and stays whole as the host.
    const int number = match.captured(2).toInt();
    if (match.hasMatch() && number >= 1 && number <= 65535) {
        *host = match.captured(1);
        *port = number;
    } else if (value.startsWith(QLatin1Char(':'))) {
        host->clear(); // names no host
    } else {
        *host = value;
    }
}

QString CameraValueText::sipUser(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return QString();
    QString user = parts.at(0);
    if (user.startsWith(QLatin1String("sip:")))
        user.remove(0, 4);
    return user;
}

QStringList CameraValueText::list(const QString& value, const QString& allowed)
{
    QString text = value.section(QLatin1Char('#'), 0, 0);
    // The text of allowed goes unescaped into a negated character class, so the caller escapes a
    // literal '-'. "1, 3#x" with "0-9," becomes "1,3" and splits into "1" and "3"; an empty text
    // gives a list of one empty string.
    text.remove(QRegularExpression(QStringLiteral("[^%1]").arg(allowed)));
    return text.split(QLatin1Char(','));
}

int CameraValueText::exportPeriod(const QString& type, const QString& range)
{
    const bool week = type.compare(QLatin1String("week"), Qt::CaseInsensitive) == 0;
    const bool month = type.compare(QLatin1String("month"), Qt::CaseInsensitive) == 0;
    const bool current = range.compare(QLatin1String("current"), Qt::CaseInsensitive) == 0;
    const bool last = range.compare(QLatin1String("last"), Qt::CaseInsensitive) == 0;
    if (!(week || month) || !(current || last))
        return -1;
    return (month ? 2 : 0) + (last ? 1 : 0);
}
