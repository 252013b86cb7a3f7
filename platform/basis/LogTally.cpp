/*
 * Turns a stream of repeated events into a few immediate log lines plus one summary per interval.
 * count() either spends one of the kind's immediate lines or adds to its repeats, and makes sure
 * the timer shared by all kinds is running. intervalEnded() then settles every kind and restarts
 * the timer only while one of them still repeats, so a quiet tally runs no timer. flush() does the
 * same early, also on destruction.
 */
#include "basis/LogTally.h"

#include "LogQt.h"

#include <QLocale>
#include <QTimer>

namespace tq {

LogTally::LogTally(int intervalMs, int atOnce, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_atOnce(qMax(1, atOnce))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(qMax(1, intervalMs));
    connect(m_timer, &QTimer::timeout, this, &LogTally::intervalEnded);
}

LogTally::~LogTally()
{
    flush();
}

int LogTally::addKind(int level, const QString& first, const QString& repeated)
{
    m_kinds.append(Kind{ level, first, repeated, 0, m_atOnce, false });
    return m_kinds.size() - 1;
}

void LogTally::count(int kind)
{
    Kind& entry = m_kinds[kind];
    // A running timer is not restarted, so a steady stream cannot keep pushing the end of the
    // interval away.
    if (!m_timer->isActive())
        m_timer->start();
    // With atOnce 3, five events in a fresh interval write three lines and leave repeats at 2.
    if (entry.counting || entry.atOnce == 0) {
        ++entry.repeats;
        return;
    }
    --entry.atOnce;
    TQ_LOG(entry.level) << entry.first;
}

void LogTally::flush()
{
    m_timer->stop();
    for (Kind& kind : m_kinds) {
        writeRepeats(kind);
        kind.atOnce = m_atOnce;
        kind.counting = false;
    }
}

void LogTally::intervalEnded()
{
    bool repeating = false;
    for (Kind& kind : m_kinds) {
        // A kind that repeated keeps counting: the flood goes on. One that
        // did not is quiet again.
        kind.counting = kind.repeats > 0;
        if (!kind.counting)
            kind.atOnce = m_atOnce;
        repeating = repeating || kind.counting;
        // Must follow the tests above, as it sets repeats back to 0.
        writeRepeats(kind);
    }
    if (repeating)
        m_timer->start();
}

void LogTally::writeRepeats(Kind& kind)
{
    if (kind.repeats == 1) {
        TQ_LOG(kind.level) << kind.first;
    } else if (kind.repeats > 1) {
        // English digit groups, as in the rest of the log.
        TQ_LOG(kind.level) << kind.repeated.arg(QLocale(QLocale::English).toString(kind.repeats))
                                  .arg(m_timer->interval() / 1000.0);
    }
    kind.repeats = 0;
}

} // namespace tq
