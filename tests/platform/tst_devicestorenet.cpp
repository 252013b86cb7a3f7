/*
 * Checks three network helpers of the device store: one network manager with a disk cache that
 * callers share, a proxy factory that decides for each query, and a responder whose start results
 * are set in advance. The data-driven tests get their rows from the matching _data slot, which Qt
 * Test runs first. The cache test expects its own first getNet() call to set the cache size, so
 * the slot must stay ahead of code that would create the cache with another size.
 */
#include "support/TestEnvironment.h"

#include "byteio/FileUtils.h"
#include "nethttp/HTTPConnectionQt.h"
#include "nethttp/NetworkProxyFactoryQt.h"
#include "netzeroconf/BonjourResponder.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QThread>

// The network side of the device store: the shared HTTP connection with its
// cache, the proxy choice and the (simulated) zero-configuration responder.
class TestDeviceStoreNet : public QObject
{
    Q_OBJECT

private slots:
    void sharedManagerWithDiskCache();
    void noManagerOffTheGuiThread();
    void proxyChoice_data();
    void proxyChoice();
    void responderOutcome_data();
    void responderOutcome();
};

void TestDeviceStoreNet::sharedManagerWithDiskCache()
{
    QNetworkAccessManager* manager = tq::HTTPConnectionQt::getNet(false, QString(), 64000000);
    QVERIFY(manager);
    // The manager is shared, so a second call with another size returns the same pointer and a
    // caller must not delete it.
    QCOMPARE(tq::HTTPConnectionQt::getNet(false, QString(), 1000), manager);
    auto* cache = qobject_cast<QNetworkDiskCache*>(manager->cache());
    QVERIFY(cache);
    QCOMPARE(cache->cacheDirectory(), tq::FileUtils::userCacheDir() + "/Velmora/Orvane/NetworkCache/");
    // Keeps a test run inside its own directory tree, away from the real cache of the user running
    // it.
    QVERIFY(cache->cacheDirectory().startsWith(orvanetest::TestEnvironment::current()->root()));
    // The first size stays: later calls leave an existing cache alone.
    QCOMPARE(cache->maximumCacheSize(), qint64(64000000));
    // Neither the other flag nor a path that climbs upwards replaces the cache object once it
    // exists.
    QCOMPARE(tq::HTTPConnectionQt::getNet(true, "../../elsewhere", 5)->cache(), cache);
}

void TestDeviceStoreNet::noManagerOffTheGuiThread()
{
    // A non-null marker that is never dereferenced: only a real null stored by the thread can
    // satisfy the comparison at the end.
    QNetworkAccessManager* fromThread = reinterpret_cast<QNetworkAccessManager*>(1);
    QThread* thread = QThread::create([&fromThread] { fromThread = tq::HTTPConnectionQt::getNet(false, QString(), 0); });
    thread->start();
    // The lambda writes to a local variable by reference, so the thread has to be finished before
    // that variable is read.
    QVERIFY(thread->wait(5000));
    delete thread;
    QCOMPARE(fromThread, static_cast<QNetworkAccessManager*>(nullptr));
}

void TestDeviceStoreNet::proxyChoice_data()
{
    QTest::addColumn<QStringList>("exceptions");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("viaProxy");
    const QStringList exceptions{ "camera.local", " *.example.com ", ".lan", "192.168.0.0/16", "fe80::/10", "" };
    QTest::newRow("other host") << exceptions << "http://update.velmora.example/check" << true;
    QTest::newRow("named host") << exceptions << "http://CAMERA.local/" << false;
    QTest::newRow("not a suffix match") << exceptions << "http://mycamera.local/" << true;
    QTest::newRow("subdomain") << exceptions << "http://a.b.example.com/" << false;
    QTest::newRow("the domain itself") << exceptions << "http://example.com/" << false;
    // Ends in "example.com" as text but lacks the dot before it, so a plain suffix comparison
    // would wrongly take it for an exception.
    QTest::newRow("look-alike domain") << exceptions << "http://badexample.com/" << true;
    QTest::newRow("dot domain") << exceptions << "http://door.lan:8080/" << false;
    QTest::newRow("in the network") << exceptions << "http://192.168.17.4/" << false;
    QTest::newRow("outside the network") << exceptions << "http://192.169.0.1/" << true;
    QTest::newRow("IPv6 network") << exceptions << "http://[fe80::1]/" << false;
    // The exception list is empty here, so loopback addresses and localhost must be direct by a
    // rule of their own.
    QTest::newRow("this machine") << QStringList() << "http://127.0.0.1:8000/" << false;
    QTest::newRow("localhost") << QStringList() << "http://localhost/" << false;
}

void TestDeviceStoreNet::proxyChoice()
{
    QFETCH(QStringList, exceptions);
    QFETCH(QString, url);
    QFETCH(bool, viaProxy);
    tq::NetworkProxyFactoryQt factory;
    const QNetworkProxyQuery query{ QUrl(url) };
    // Without proxies everything is direct.
    QCOMPARE(factory.queryProxy(query).first().type(), QNetworkProxy::NoProxy);
    factory.addProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example.net", 3128));
    factory.setExceptions(exceptions);
    const QList<QNetworkProxy> proxies = factory.queryProxy(query);
    // Exactly one entry: a query gets either the proxy or a direct connection, not a list with a
    // fallback.
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies.first().type(), viaProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy);
    // A listening socket never goes through the proxy.
    QCOMPARE(factory.queryProxy(QNetworkProxyQuery(8000, QString(), QNetworkProxyQuery::TcpServer)).first().type(),
             QNetworkProxy::NoProxy);
}

void TestDeviceStoreNet::responderOutcome_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("thread");
    QTest::newRow("service") << true << false;
    QTest::newRow("thread only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestDeviceStoreNet::responderOutcome()
{
    QFETCH(bool, service);
    QFETCH(bool, thread);
    tq::BonjourResponder::setOutcome(service, thread);
    QCOMPARE(tq::BonjourResponder::startResponderService(), service);
    QCOMPARE(tq::BonjourResponder::startResponderThread(), thread);
    QCOMPARE(tq::BonjourResponder::isRunning(), service || thread);
    // Stopping the thread must also clear the running state in the "service" row, where no thread
    // was started.
    tq::BonjourResponder::stopResponderThread();
    QVERIFY(!tq::BonjourResponder::isRunning());
}

ORVANE_TEST_MAIN(TestDeviceStoreNet)
#include "tst_devicestorenet.moc"
