/*
 * Reads the name servers and time servers of this computer out of its configuration files. Paths
 * pass through path(), which puts the configured root in front, and fileLines() turns a file into
 * lines that keywordLines() or timesyncdServers() pick apart. localDNSServer() and
 * localNTPServer() gather candidates first and filter them afterwards, so the parsers hand on raw
 * words. A file that cannot be opened counts as one without entries.
 */
#include "cameramanagers/LocalServers.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

namespace tq {

namespace {

const char kResolverStub[] = "127.0.0.53";
// Configuration files are small; a larger one is no configuration file.
const qint64 kMaxFileSize = 256 * 1024;

QString& root()
{
    static QString folder;
    return folder;
}

QString path(const QString& systemPath)
{
    return root().isEmpty() ? systemPath : root() + systemPath;
}

QStringList fileLines(const QString& systemPath)
{
    QFile file(path(systemPath));
    // A missing file has size 0 and passes the first test; open() then fails and gives the same
    // empty list.
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The words of the lines that start with one of the keywords, comments
// ('#' or ';') removed: "server time.example iburst" gives
// ("server", "time.example", "iburst").
QList<QStringList> keywordLines(const QString& systemPath, const QStringList& keywords)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression commentStart(QStringLiteral("[#;]"));
    QList<QStringList> found;
    for (QString text : fileLines(systemPath)) {
        const int comment = text.indexOf(commentStart);
        if (comment >= 0)
            text.truncate(comment);
        const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
        // Callers take words.at(1), so a keyword without a value is dropped here.
        if (words.size() >= 2 && keywords.contains(words.first()))
            found.append(words);
    }
    return found;
}

QStringList nameServers(const QString& systemPath)
{
    QStringList servers;
    for (const QStringList& words : keywordLines(systemPath, { QStringLiteral("nameserver") }))
        servers.append(words.at(1));
    return servers;
}

bool isIPv4(const QString& text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// Host names and addresses only: a value that is to become a setting of a
// camera holds no blanks, separators or control characters.
bool isHostName(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.-]{1,253}$|^[0-9A-Fa-f:.]{2,45}$"));
    return pattern.match(text).hasMatch();
}

QStringList timesyncdServers()
{
    QStringList files{ QStringLiteral("/etc/systemd/timesyncd.conf") };
    const QString dropIns = QStringLiteral("/etc/systemd/timesyncd.conf.d");
    // The folder is listed below the root, but the names are collected without it, since
    // fileLines() adds the root itself. Sorting by name decides which drop-in is read last and so
    // wins.
    for (const QString& name : QDir(path(dropIns)).entryList({ QStringLiteral("*.conf") }, QDir::Files, QDir::Name))
        files.append(dropIns + QLatin1Char('/') + name);
    // A later NTP= replaces an earlier one, as timesyncd reads them.
    QStringList servers;
    for (const QString& file : files) {
        for (QString text : fileLines(file)) {
            text = text.trimmed();
            // Each assignment overwrites the whole list, so a bare "NTP=" empties it. A commented
            // line starts with '#' and does not match the prefix.
            if (text.startsWith(QLatin1String("NTP=")))
                servers = text.mid(4).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
    }
    return servers;
}

QStringList serverLines(const QString& systemPath)
{
    QStringList servers;
    for (const QStringList& words : keywordLines(systemPath, { QStringLiteral("server"), QStringLiteral("pool") }))
        servers.append(words.at(1));
    return servers;
}

} // namespace

QString localDNSServer()
{
    QStringList servers;
    for (const QString& server : nameServers(QStringLiteral("/etc/resolv.conf"))) {
        // The forwarders take the stub's place in the order, so they are tried before a name
        // server listed after it.
        if (server == QLatin1String(kResolverStub))
            servers.append(nameServers(QStringLiteral("/run/systemd/resolve/resolv.conf")));
        else
            servers.append(server);
    }
    for (const QString& server : servers) {
        // The forwarder list was added unchecked, so the stub is ruled out again here; IPv6
        // servers are passed over.
        if (isIPv4(server) && server != QLatin1String(kResolverStub))
            return server;
    }
    return QString();
}

QStringList localNTPServer()
{
    QStringList candidates = timesyncdServers();
    for (const char* file : { "/etc/chrony/chrony.conf", "/etc/chrony.conf", "/etc/ntp.conf", "/etc/ntpsec/ntp.conf" })
        candidates.append(serverLines(QLatin1String(file)));
    QStringList servers;
    for (const QString& server : candidates) {
        // The first occurrence keeps its place, so a server named by both timesyncd and chrony
        // stands where timesyncd put it.
        if (isHostName(server) && !server.startsWith(QLatin1String("127.127.")) && !servers.contains(server))
            servers.append(server);
    }
    return servers;
}

void setLocalServersRoot(const QString& root_)
{
    root() = root_;
}

} // namespace tq
