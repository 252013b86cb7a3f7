/*
 * Filters log lines by level and sends each to one target: the sink if set, else the log file,
 * else stderr. Qt messages and stream-built lines both end in write(), which first shows warnings
 * and errors to the watcher. One mutex guards the level, targets and file size; the file defaults
 * sit outside it and are read when the first instance() call builds the log, so they must be set
 * before that.
 */
#include "LogQt.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <cstdio>

namespace tq {

namespace {

int s_tqmMessageKind = 0;
QString s_defaultLogFile;
bool s_defaultAppend = true;

void qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    int level = LogQt::Error;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        level = LogQt::Debug;
        break;
    case QtWarningMsg:
        level = LogQt::Warning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = LogQt::Error;
        break;
    }
    LogQt& log = LogQt::instance();
    // Asks builds() rather than accepts(), so that a watcher still gets Qt warnings while the
    // log's level is Error.
    if (log.builds(level))
        log.write(level, QStringLiteral("Qt: ") + message);
    // Comes after the write, which flushes, so that an accepted message is out before the process
    // ends.
    if (type == QtFatalMsg)
        std::abort();
}

bool reopen(std::FILE* stream, const QString& path, bool append, bool unbuffered)
{
    const QByteArray name = QFile::encodeName(path);
    // freopen closes the stream's old file even when the new one cannot be opened, so after false
    // the former target is gone.
    if (!std::freopen(name.constData(), append ? "a" : "w", stream))
        return false;
    // setvbuf has to come before any other operation on the newly opened stream.
    if (unbuffered)
        std::setvbuf(stream, nullptr, _IONBF, 0);
    return true;
}

} // namespace

LogQt::LogQt()
    : m_level(Error)
    , m_file(nullptr)
    , m_fileBytes(0)
    , m_maxFileBytes(kMaxFileBytes)
    , m_keptFiles(kKeptFiles)
{
    if (!s_defaultLogFile.isEmpty())
        openFile(s_defaultLogFile, s_defaultAppend);
}

LogQt::~LogQt()
{
    if (m_file)
        std::fclose(m_file);
}

LogQt& LogQt::instance()
{
    static LogQt log;
    return log;
}

bool LogQt::accepts(int level) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_level <= level;
}

bool LogQt::builds(int level) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With level Error and a watcher set, a warning is built for the watcher alone, while a debug
    // line is not built.
    return m_level <= level || (m_watcher && level >= Warning);
}

int LogQt::level() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_level;
}

void LogQt::setLevel(int level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clamps to 1..4, so 0 becomes Debug and 9 becomes Exception; lines of level Exception
    // therefore pass at every setting.
    m_level = qBound(int(Debug), level, int(Exception));
}

void LogQt::setDebugLogLevel()
{
    setLevel(Debug);
}

void LogQt::setErrorLogLevel()
{
    setLevel(Error);
}

QString LogQt::levelPrefix(int level)
{
    switch (level) {
    case Debug:
        return QStringLiteral("[D] ");
    case Warning:
        return QStringLiteral("[W] ");
    case Error:
        return QStringLiteral("[E] ");
    default:
        return QStringLiteral("[X] ");
    }
}

void LogQt::write(int level, const std::wstring& message)
{
    write(level, QString::fromStdWString(message));
}

void LogQt::write(int level, const QString& message)
{
    if (level >= Warning) {
        // Copied under the mutex but called after its release: the mutex is not recursive, so a
        // watcher that logs would otherwise lock itself out.
        Watcher watcher;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            watcher = m_watcher;
        }
        if (watcher)
            watcher(level, message);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked again here because a line may have been built only for the watcher.
    if (m_level > level)
        return;
    const QString line = levelPrefix(level) + message;
    // The sink runs with the mutex held, so it must not call back into the log.
    if (m_sink) {
        m_sink(level, line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    // The extra byte is the line end. Rotation can leave m_file null, so the target is chosen only
    // afterwards.
    if (m_file)
        rotateFor(bytes.size() + 1);
    std::FILE* target = m_file ? m_file : stderr;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), target);
    std::fputc('\n', target);
    std::fflush(target);
    if (m_file)
        m_fileBytes += bytes.size() + 1;
}

void LogQt::setFileLimit(qint64 maxBytes, int keptFiles)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxFileBytes = qMax<qint64>(1, maxBytes);
    m_keptFiles = qMax(1, keptFiles);
}

// With a limit of 100 and 90 bytes in the file, a line of 10 bytes still fits, while one of 11
// rotates first. With three kept files, ".3" is removed, then ".2" becomes ".3", ".1" becomes ".2"
// and the file ".1". The order matters because QFile::rename does not overwrite an existing file.
void LogQt::rotateFor(qint64 bytes)
{
    // A file never holds part of a line: a line longer than the limit
    // gets a file of its own.
    if (m_fileBytes == 0 || m_fileBytes + bytes <= m_maxFileBytes)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    // Read before the move, since the file created below would otherwise get default permissions.
    const QFileDevice::Permissions permissions = QFile::permissions(m_fileName);
    const QString older = m_fileName + QLatin1Char('.');
    QFile::remove(older + QString::number(m_keptFiles));
    for (int i = m_keptFiles - 1; i >= 1; --i)
        QFile::rename(older + QString::number(i), older + QString::number(i + 1));
    // Where the file cannot be moved aside it is started anew all the
    // same: the log stays bounded.
    QFile::rename(m_fileName, older + QLatin1Char('1'));
    m_file = std::fopen(QFile::encodeName(m_fileName).constData(), "w");
    m_fileBytes = 0;
    if (m_file && permissions)
        QFile::setPermissions(m_fileName, permissions);
}

bool LogQt::setDefaultLogFile(const QString& path, bool append)
{
    // Taken by log instances created from now on.
    s_defaultLogFile = path;
    s_defaultAppend = append;
    return true;
}

bool LogQt::setLogFile(const QString& path, bool append)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return openFile(path, append);
}

bool LogQt::openFile(const QString& path, bool append)
{
    const QByteArray name = QFile::encodeName(path);
    // The new file is opened before the old one is closed, so a failure leaves the current target
    // in use.
    std::FILE* file = std::fopen(name.constData(), append ? "a" : "w");
    if (!file)
        return false;
    if (m_file)
        std::fclose(m_file);
    m_file = file;
    m_fileName = path;
    // In append mode the bytes already there count towards the limit, so the size is taken from
    // the end of the file.
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    m_fileBytes = size > 0 ? qint64(size) : 0;
    return true;
}

QString LogQt::logFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileName;
}

bool LogQt::redirectStdOut(const QString& path, bool append, bool unbuffered)
{
    return reopen(stdout, path, append, unbuffered);
}

bool LogQt::redirectStdErr(const QString& path, bool append, bool unbuffered)
{
    return reopen(stderr, path, append, unbuffered);
}

void LogQt::installQtHandler()
{
    qInstallMessageHandler(qtMessageHandler);
}

void LogQt::installTqmHandler(int messageKind)
{
    // The low-level object library of this build reports nothing on its
    // own; the kind is kept for whoever asks.
    s_tqmMessageKind = messageKind;
}

int LogQt::tqmMessageKind()
{
    return s_tqmMessageKind;
}

void LogQt::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = std::move(sink);
}

void LogQt::setWatcher(Watcher watcher)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watcher = std::move(watcher);
}

} // namespace tq
