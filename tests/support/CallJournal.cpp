/*
 * Keeps calls as flat strings in the order of recording, and finds them again by the text before
 * the first bracket.
 */
#include "support/CallJournal.h"

namespace orvanetest {

void CallJournal::record(const char* name, const QStringList& arguments)
{
    m_calls.append(QString::fromLatin1(name) + QLatin1Char('(') + arguments.join(QLatin1Char(',')) +
                   QLatin1Char(')'));
}

QStringList CallJournal::calls() const
{
    return m_calls;
}

void CallJournal::clear()
{
    m_calls.clear();
}

QString CallJournal::flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList callsNamed(const QStringList& calls, const QStringList& names)
{
    QStringList found;
    for (const QString& call : calls) {
        // The whole name must match: "commit" does not find "commitNode(cam-01)". Brackets inside
        // the arguments do no harm, as the name ends at the first one.
        if (names.contains(call.section(QLatin1Char('('), 0, 0)))
            found.append(call);
    }
    return found;
}

} // namespace orvanetest
