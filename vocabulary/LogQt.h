#pragma once

#include "LogStream.h"

#include <QString>

#include <functional>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>

namespace tq {

// The process-wide log. Levels: 1 progress and debug, 2 warnings, 3 errors,
// 4 library exceptions caught by the event guard. A line of level L is
// written only when the log's level is at most L.
class LogQt
{
public:
    enum Level { Debug = 1, Warning = 2, Error = 3, Exception = 4 };

    // Receives every line that passes the level check; used by tests.
    using Sink = std::function<void(int level, const QString& line)>;
    // Sees the message of every warning and error, whatever the log's
    // level, before the level check and outside the log's mutex (it may
    // write to the log itself); used by the test support to fail a test on
    // a broken connection.
    using Watcher = std::function<void(int level, const QString& message)>;

    static LogQt& instance();

    bool accepts(int level) const;
    // True when a line of that level is to be made: the log accepts it or
    // a watcher sees it.
    bool builds(int level) const;
    int level() const;
    void setLevel(int level);
    void setDebugLogLevel();
    void setErrorLogLevel();

    // Writes one line: level prefix, message, line end, under the mutex.
    void write(int level, const std::wstring& message);
    void write(int level, const QString& message);

    // The log file that new log instances and this one use; false when the
    // file cannot be opened (the log then keeps its previous target).
    static bool setDefaultLogFile(const QString& path, bool append);
    bool setLogFile(const QString& path, bool append);
    QString logFile() const;

    // A program that runs for months must not fill the disk with its log:
    // a line that would take the file beyond maxBytes first moves it aside
    // as "<file>.1" (the older ones to ".2" ... up to keptFiles, the oldest
    // removed) and starts the file anew, so that the marker file stays.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kKeptFiles = 3;
    void setFileLimit(qint64 maxBytes, int keptFiles);

    // Point the process's standard streams at a file.
    static bool redirectStdOut(const QString& path, bool append, bool unbuffered);
    static bool redirectStdErr(const QString& path, bool append, bool unbuffered);

    // Qt's own messages go into the log from now on.
    static void installQtHandler();
    // Status messages of the low-level object library (kind as given).
    static void installTqmHandler(int messageKind);
    static int tqmMessageKind();

    // Tests capture lines here; an empty sink removes the capture.
    void setSink(Sink sink);
    // An empty watcher removes it.
    void setWatcher(Watcher watcher);

    static QString levelPrefix(int level);

private:
    LogQt();
    ~LogQt();
    LogQt(const LogQt&) = delete;
    LogQt& operator=(const LogQt&) = delete;

    bool openFile(const QString& path, bool append);
    // Called under the mutex before a line of `bytes` is written.
    void rotateFor(qint64 bytes);

    mutable std::mutex m_mutex;
    int m_level;
    QString m_fileName;
    std::FILE* m_file;
    qint64 m_fileBytes;
    qint64 m_maxFileBytes;
    int m_keptFiles;
    Sink m_sink;
    Watcher m_watcher;
};

// Collects one log line and writes it when it goes out of scope.
class LogLine
{
public:
    explicit LogLine(int level) : m_level(level) {}
    ~LogLine() { LogQt::instance().write(m_level, m_stream.str()); }
    std::wostream& stream() { return m_stream; }

private:
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;

    int m_level;
    std::wostringstream m_stream;
};

} // namespace tq

// Usage: TQ_LOG(1) << L"TqApplication::saveNodes, saving nodeDB...";
// The stream is built only when the log accepts the level.
#define TQ_LOG(level)                                                                  \
    for (bool tqLogOnce = tq::LogQt::instance().builds(level); tqLogOnce; tqLogOnce = false) \
    tq::LogLine(level).stream()
