#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QTimer;

namespace tq {

// Keeps the log short when outside input causes the same line again and
// again (a local program flooding a listener with connections): the first
// few lines of a kind are written at once, further ones are only counted
// and written as one line per interval with their number, and a kind that
// did not repeat within an interval is written at once again next time. So
// a flood gives a line per kind and interval, however many connections it
// opens, and a fault that happens once or twice still has its own lines.
// One user thread.
class LogTally : public QObject
{
    Q_OBJECT
public:
    // atOnce: the lines of a kind written at once before counting starts.
    LogTally(int intervalMs, int atOnce, QObject* parent = nullptr);
    // Writes what is counted and not yet written.
    ~LogTally() override;

    // A kind of line of the level: `first` as it is written at once,
    // `repeated` the line of the count, "%1" standing for the number
    // (digits grouped by thousands) and "%2" for the interval in seconds
    // ("10"); a single repeat is written as `first`.
    // Returns the kind's number for count().
    int addKind(int level, const QString& first, const QString& repeated);
    void count(int kind);
    // Writes the counts held now and starts every kind afresh.
    void flush();

private slots:
    void intervalEnded();

private:
    struct Kind
    {
        int level;
        QString first;
        QString repeated;
        int repeats;  // counted, not yet written
        int atOnce;   // lines still to be written at once
        bool counting; // its repeats are counted until an interval passes without one
    };

    void writeRepeats(Kind& kind);

    QVector<Kind> m_kinds;
    QTimer* m_timer;
    int m_atOnce;
};

} // namespace tq
