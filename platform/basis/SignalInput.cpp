/*
 * Checks and names signal inputs through one shared pattern, so an entry that the filter keeps
 * also splits into kind and number: "mo,18" gives "mo" and "18", shown as "Module contact 18".
 */
#include "basis/SignalInput.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tq {

namespace {

QRegularExpressionMatch parse(const QString& input)
{
    static const QRegularExpression form(QStringLiteral("^([a-z]{2}),([0-9]{1,3})$"));
    return form.match(input);
}

} // namespace

bool SignalInput::filterSignalInput(const QString& input)
{
    return !parse(input).hasMatch();
}

QString SignalInput::signalInputName(const QString& input)
{
    const QRegularExpressionMatch match = parse(input);
    if (!match.hasMatch())
        return input;
    const QString kind = match.captured(1);
    // Stays text, so leading zeros survive: "in,01" becomes "Signal input 01".
    const QString number = match.captured(2);
    if (kind == QLatin1String("in"))
        return QCoreApplication::translate("tq::SignalInput", "Signal input %1").arg(number);
    if (kind == QLatin1String("mo"))
        return QCoreApplication::translate("tq::SignalInput", "Module contact %1").arg(number);
    return input;
}

} // namespace tq
