/*
 * Prepares and drives a benchmark process through state the whole process shares: environment
 * variables, the Qt message handler, the simulated network's single instance and the stored
 * settings. setHome has to run before the QApplication is constructed, because Qt picks its
 * platform there, and before settings are opened. The ids from addSimulatedCameras go on to
 * storeEntryOf, which looks up the login in the same network, and to writeOverviewOf, which stores
 * them.
 */
#include "BenchmarkRun.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sim/SimNetwork.h"

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace orvanebench {

namespace {

QtMessageHandler s_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()"))
        || message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

void setHome(const QString& root)
{
    for (const char* variable : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        // Each variable gets its own folder: HOME becomes root/home, XDG_CONFIG_HOME becomes
        // root/xdg_config_home.
        const QString path = root + QLatin1Char('/') + QString::fromLatin1(variable).toLower();
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
    QDir().mkpath(root + QStringLiteral("/runtime"));
    // Qt warns about a runtime folder that others than its owner can access.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(root));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void quietOffscreenMessages()
{
    // Install once only: a second call would get quietHandler back as the previous handler, and
    // forwarding would recurse without end.
    s_previousHandler = qInstallMessageHandler(quietHandler);
}

bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // Checked only between passes, so a slow event handler can overrun the limit; a condition
        // that already holds returns true without processing events.
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

tq::NodeIDList addSimulatedCameras(int count, const QString& prefix, const QString& subnet)
{
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    network->reset();
    tq::NodeIDList ids;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(prefix).arg(i + 1);
        tq::sim::SimCamera camera(name, QStringLiteral("Camera %1").arg(i + 1), tq::sim::SimCamera::eSingleLens);
        camera.firmware = tq::VersionNumber(4, 1, 4, 20);
        camera.password = name;
        camera.address = QStringLiteral("%1.%2").arg(subnet).arg(i + 1);
        QString error;
        if (!network->addCamera(camera, &error))
            std::fprintf(stderr, "camera %d: %s\n", i + 1, qPrintable(error));
        // Appended even when addCamera refused the camera, so positions in the list keep matching
        // the camera numbers.
        ids.append(camera.id);
    }
    return ids;
}

boost::shared_ptr<tq::IPDeviceNode> storeEntryOf(const tq::NodeID& id)
{
    auto entry = boost::make_shared<tq::IPDeviceNode>(id);
    // An id the network does not know yields an entry without a login.
    if (const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(id))
        entry->setLogin(camera->user, camera->password);
    return entry;
}

void writeOverviewOf(const tq::NodeIDList& ids)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupPreferences);
    settings.beginGroup(tq::kGroupNotifications);
    settings.setValue(tq::kNotificationPort, 0);
    settings.endGroup();
    settings.endGroup();
    settings.beginGroup(tq::kGroupOrvane);
    settings.setValue(tq::kLayoutView, 2);
    settings.setValue(tq::kLayoutSize, 10);
    for (const char* key : { tq::kArrayUsedNodes, tq::kArrayMainNodes }) {
        settings.beginWriteArray(key, ids.size());
        for (int i = 0; i < ids.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kNodeID, ids.at(i));
        }
        settings.endArray();
    }
    settings.endGroup();
}

double residentMegabytes()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long pages = 0;
    long resident = 0;
    // The second field counts resident pages, not bytes: 25600 pages of 4096 bytes give 100
    // megabytes.
    const int read = std::fscanf(file, "%ld %ld", &pages, &resident);
    std::fclose(file);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

} // namespace orvanebench
