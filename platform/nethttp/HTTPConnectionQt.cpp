#include "nethttp/HTTPConnectionQt.h"

#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "LogStream.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

namespace tq {

namespace {

QPointer<QNetworkAccessManager> s_manager;
const qint64 kDefaultCacheSize = 64000000;

} // namespace

QString HTTPConnectionQt::cacheDirectory()
{
    return FileUtils::programFolder(FileUtils::userCacheDir()) + QStringLiteral("/NetworkCache");
}

QNetworkAccessManager* HTTPConnectionQt::getNet(bool noCache, const QString& cacheName, qint64 cacheSize)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    if (!s_manager)
        s_manager = new QNetworkAccessManager(application);
    if (!noCache && !s_manager->cache()) {
        QString folder = cacheDirectory();
        static const QRegularExpression plainName(
            QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,64}")));
        if (!cacheName.isEmpty()) {
            if (plainName.match(cacheName).hasMatch())
                folder += QLatin1Char('/') + cacheName;
            else
                TQ_LOG(2) << L"HTTPConnectionQt::getNet - cache name ignored, not a plain name";
        }
        // Made as the program's other folders are, the user's alone whatever
        // the umask, before the cache makes its own below it: another user
        // who could write there could put answers of theirs in place of the
        // pages the program asked for.
        if (!FileUtils::makeFolder(folder))
            TQ_LOG(2) << L"HTTPConnectionQt::getNet - the cache's folder cannot be made: " << folder;
        QNetworkDiskCache* cache = new QNetworkDiskCache(s_manager);
        cache->setCacheDirectory(folder);
        cache->setMaximumCacheSize(cacheSize > 0 ? cacheSize : kDefaultCacheSize);
        s_manager->setCache(cache);
        TQ_LOG(1) << L"HTTPConnectionQt::getNet - network cache in " << folder;
    }
    return s_manager;
}

} // namespace tq
