/*
 * Builds a host name in one pass over the given name, collapsing runs of foreign characters, then
 * trims hyphens, cuts to length and trims again.
 */
#include "cameramanagers/HostName.h"

namespace tq {

namespace {

bool isHostCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
}

QString trimmedHyphens(const QString& text)
{
    int first = 0;
    int last = text.size();
    while (first < last && text.at(first) == QLatin1Char('-'))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char('-'))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString makeValidHostName(const QString& name)
{
    QString host;
    host.reserve(name.size());
    bool inRun = false;
    for (const QChar c : name) {
        if (isHostCharacter(c)) {
            host.append(c);
            // A hyphen of the name itself is kept and ends the run, so "a -b" becomes "a--b".
            inRun = false;
        } else if (!inRun) {
            host.append(QLatin1Char('-'));
            inRun = true;
        }
    }
    // The first trim comes before the cut so that leading hyphens use up none of the length.
    return trimmedHyphens(trimmedHyphens(host).left(kMaxHostNameLength));
}

} // namespace tq
