/*
 * Diverts the log into two parallel lists, lines and their levels, by installing a sink for the
 * lifetime of the object, and answers queries from them.
 */
#include "support/LogCapture.h"

#include "LogQt.h"

namespace orvanetest {

LogCapture::LogCapture(int level)
    : m_previousLevel(tq::LogQt::instance().level())
{
    tq::LogQt::instance().setLevel(level);
    tq::LogQt::instance().setSink([this](int lineLevel, const QString& line) {
        m_lines.append(line);
        m_levels.append(lineLevel);
    });
}

LogCapture::~LogCapture()
{
    // The sink points to this object, so it has to go first. Only the level is remembered, not an
    // earlier sink, so captures must not overlap.
    tq::LogQt::instance().setSink(tq::LogQt::Sink());
    tq::LogQt::instance().setLevel(m_previousLevel);
}

QStringList LogCapture::lines() const
{
    return m_lines;
}

QStringList LogCapture::messages(int level) const
{
    QStringList result;
    const QString prefix = tq::LogQt::levelPrefix(level);
    for (int i = 0; i < m_lines.size(); ++i) {
        // The same index in both lists is the same line.
        if (m_levels.at(i) == level)
            result.append(m_lines.at(i).mid(prefix.size()));
    }
    return result;
}

bool LogCapture::contains(const QString& text) const
{
    for (const QString& line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void LogCapture::clear()
{
    m_lines.clear();
    m_levels.clear();
}

} // namespace orvanetest
