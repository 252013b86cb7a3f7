#pragma once

#include <QString>
#include <QStringList>

namespace orvanetest {

// Captures the log's lines (with their level prefix) while it lives and
// sets the log level for that time; the previous level comes back after.
class LogCapture
{
public:
    explicit LogCapture(int level = 1);
    ~LogCapture();

    QStringList lines() const;
    // Lines of the given level, without their prefix.
    QStringList messages(int level) const;
    bool contains(const QString& text) const;
    void clear();

private:
    int m_previousLevel;
    QStringList m_lines;
    QList<int> m_levels;
};

} // namespace orvanetest
