/*
 * Tells the live view which view mode and frame rate a camera gets, and lets the user edit the
 * environment, bandwidth, proxy and cache size. Profiles hang on a bandwidth number: viewSettings
 * lays the stored profile of that number over the defaults, while minimized windows and previews
 * get fixed values. On the page, load() and apply() carry bandwidth, proxy and cache size, but a
 * choice in the environment list acts at once through NodeDB.
 */
#include "core/TqConnectionsPage.h"

#include "ui_TqConnectionsPage.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "devicestore/NodeDB.h"
#include "NodeTypes.h"
#include "devicestoreui/EnvironmentDialog.h"
#include "nethttp/HTTPConnectionQt.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <limits>

namespace {

struct ViewProfile
{
    int largeMode;
    float largeRate;
    int smallMode;
    float smallRate;
};

TqPrefsTable profileTable(int bandwidth, int largeMode, float largeRate, int smallMode, float smallRate)
{
    // The bandwidth number is part of the group path, so each bandwidth keeps its own four values.
    return TqPrefsTable({ tq::kGroupBandwidth, QString::number(bandwidth) },
                        {
                            { tq::kLargeViewMode, largeMode },
                            { tq::kLargeFrameRate, largeRate },
                            { tq::kSmallViewMode, smallMode },
                            { tq::kSmallFrameRate, smallRate },
                        });
}

// Fixed low rates of a minimized window.
ViewProfile minimizedProfile(int bandwidth)
{
    if (bandwidth == tq::eBandwidthSlowRemote || bandwidth == tq::eBandwidthFastRemote)
        return { 1, 1.0f, 1, 0.5f };
    return { 0, 1.0f, 1, 1.0f };
}

// The shared manager of the program; the same call everywhere.
QNetworkAccessManager* sharedNetwork()
{
    return tq::HTTPConnectionQt::getNet(false, QString(), 64000000);
}

QNetworkDiskCache* sharedDiskCache()
{
    QNetworkAccessManager* manager = sharedNetwork();
    // Null without a manager, without a cache or with a cache of another class; load() and apply()
    // then leave the size alone.
    return manager ? qobject_cast<QNetworkDiskCache*>(manager->cache()) : nullptr;
}

const qint64 kBytesPerMegabyte = 1000000;
// Sizes from this many megabytes on are stored as the largest int.
const int kLargestMegabytes = 2147;

} // namespace

TqConnectionsPage::TqConnectionsPage(QWidget* parent)
    : TqPrefsPage(parent)
    , ui(new Ui::TqConnectionsPage)
    , m_bandwidth(tq::eBandwidthSlowLocal)
{
    ui->setupUi(this);
    setEnvironmentMenu();

    // The environment list is not connected to setDirty, since environmentChanged acts at once and
    // leaves nothing for apply().
    connect(ui->environmentComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(environmentChanged(int)));
    tq::NodeDB* db = tq::NodeDB::getDB();
    connect(db, SIGNAL(activeEnvironmentChanged()), this, SLOT(setEnvironmentMenu()));
    connect(db, SIGNAL(environmentsChanged()), this, SLOT(setEnvironmentMenu()));

    connect(ui->bandwidthComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(setDirty()));
    connect(ui->cacheSizeSpinBox, SIGNAL(valueChanged(int)), this, SLOT(setDirty()));
    connect(ui->proxyWidget, SIGNAL(setDirty()), this, SLOT(setDirty()));
    connect(ui->clearPushButton, SIGNAL(released()), this, SLOT(clearNetworkCache()));
}

TqConnectionsPage::~TqConnectionsPage()
{
    delete ui;
}

TqPrefsTable TqConnectionsPage::profileDefaults(int bandwidth)
{
    switch (bandwidth) {
    case tq::eBandwidthSlowRemote: return profileTable(bandwidth, 1, 1.0f, 1, 0.5f);
    case tq::eBandwidthFastRemote: return profileTable(bandwidth, 0, 4.0f, 1, 4.0f);
    case tq::eBandwidthFastLocal: return profileTable(bandwidth, 0, 0.0f, 0, 16.0f);
    // eBandwidthSlowLocal and any unlisted number come here, yet the group still carries the
    // number passed in.
    default: return profileTable(bandwidth, 0, 16.0f, 0, 4.0f);
    }
}

void TqConnectionsPage::viewSettings(bool large, int bandwidth, int& viewMode, float& frameRate)
{
    const TqPrefsTable table = profileDefaults(bandwidth);
    const char* modeKey = large ? tq::kLargeViewMode : tq::kSmallViewMode;
    const char* rateKey = large ? tq::kLargeFrameRate : tq::kSmallFrameRate;

    tq::ApplSettings settings;
    settings.beginGroup(table.group());

    viewMode = table.value(settings, modeKey).toInt();
    // An absent rate gives the default, but an unreadable one gives 0: with 4,5 stored, toFloat
    // fails on the comma.
    if (settings.contains(rateKey)) {
        const QString text = settings.value(rateKey).toString();
        bool ok = false;
        frameRate = text.trimmed().toFloat(&ok);
        if (!ok) {
            TQ_LOG(2) << L"TqConnectionsPage::viewSettings - frame rate is not a number, read as 0: " << text;
            frameRate = 0.0f;
        }
    } else {
        frameRate = table.fallback(rateKey).toFloat();
    }

    // The effective profile stays stored; written only when the file does
    // not hold it already, since every write rewrites and syncs the whole
    // file, and the live view reads the profile for each camera it starts.
    const QString rateText = QString::number(double(frameRate), 'g', 6);
    // On the first call the keys are absent and read as empty text, so the defaults are written, a
    // rate of 4.0 as 4. The next call finds the same text and writes nothing. A stored 4.0 differs
    // from 4 as text and is rewritten once.
    if (settings.value(modeKey).toString() != QString::number(viewMode))
        settings.setValue(modeKey, viewMode);
    if (settings.value(rateKey).toString() != rateText)
        settings.setValue(rateKey, rateText);
    settings.endGroup();
}

void TqConnectionsPage::largeViewSettings(int bandwidth, int& viewMode, float& frameRate)
{
    viewSettings(true, bandwidth, viewMode, frameRate);
}

void TqConnectionsPage::smallViewSettings(int bandwidth, int& viewMode, float& frameRate)
{
    viewSettings(false, bandwidth, viewMode, frameRate);
}

void TqConnectionsPage::largeViewSettingsForNode(const tq::NodeID& id, bool minimized, int& viewMode,
                                                 float& frameRate)
{
    const int bandwidth = tq::NodeDB::getDB()->nodeBandwidth(id);
    // A minimized window is answered before viewSettings is reached, so its fixed rates do not
    // overwrite the stored profile.
    if (minimized) {
        const ViewProfile profile = minimizedProfile(bandwidth);
        viewMode = profile.largeMode;
        frameRate = profile.largeRate;
        return;
    }
    largeViewSettings(bandwidth, viewMode, frameRate);
}

void TqConnectionsPage::smallViewSettingsForNode(const tq::NodeID& id, bool minimized, int& viewMode,
                                                 float& frameRate)
{
    const int bandwidth = tq::NodeDB::getDB()->nodeBandwidth(id);
    if (minimized) {
        const ViewProfile profile = minimizedProfile(bandwidth);
        viewMode = profile.smallMode;
        frameRate = profile.smallRate;
        return;
    }
    smallViewSettings(bandwidth, viewMode, frameRate);
}

bool TqConnectionsPage::previewSettings(const tq::NodeID& id, tq::SPreviewSettings& settings)
{
    switch (tq::NodeDB::getDB()->nodeBandwidth(id)) {
    case tq::eBandwidthSlowRemote:
        settings.viewMode = 0;
        settings.frameRate = 1.0f;
        settings.quality = 40;
        settings.width = 320;
        settings.height = 240;
        settings.flag = false;
        return true;
    case tq::eBandwidthFastRemote:
        settings.viewMode = 0;
        settings.frameRate = 4.0f;
        settings.quality = 60;
        settings.width = 640;
        settings.height = 480;
        settings.flag = true;
        return true;
    default:
        // Nothing has been filled in here and the caller's structure keeps its old contents, so
        // the result must be checked before the settings are used.
        return false;
    }
}

void TqConnectionsPage::setEnvironmentMenu()
{
    tq::ExtendedComboBox* combo = ui->environmentComboBox;
    // Clearing and refilling changes the current index; unblocked, that would reach
    // environmentChanged and could switch the active environment.
    tq::StBlockSignals block(combo);
    combo->clear();
    const tq::NodeDB* db = tq::NodeDB::getDB();
    const QList<QPair<QString, QString>> environments = db->environments().getList();
    for (const QPair<QString, QString>& environment : environments)
        combo->addItem(environment.second, environment.first);
    if (!environments.isEmpty())
        combo->addSeparator();
    // This entry carries no data; environmentChanged tells it from an environment by its empty
    // key.
    combo->addItem(tr("Edit Environments..."));
    combo->setCurrentData(db->activeEnvironment());
}

void TqConnectionsPage::environmentChanged(int index)
{
    if (index < 0)
        return;
    tq::NodeDB* db = tq::NodeDB::getDB();
    const QString key = ui->environmentComboBox->itemData(index).toString();
    if (!key.isEmpty()) {
        if (!db->setActiveEnvironment(key)) {
            TQ_LOG(2) << L"TqConnectionsPage::environmentChanged - unknown environment " << key;
            // Rebuilding the menu puts the selection back on the environment that is still active.
            setEnvironmentMenu();
            return;
        }
        TQ_LOG(1) << L"TqConnectionsPage::environmentChanged - active environment " << key;
        // The bandwidth comes from NodeDB, so it is read again after the switch; a bandwidth
        // chosen but not yet applied is overwritten.
        load();
        return;
    }

    {
        // The edit entry is not an environment, so the list returns to the active one before the
        // dialog opens. Unblocked, the change of index would call this method again.
        tq::StBlockSignals block(ui->environmentComboBox);
        ui->environmentComboBox->setCurrentData(db->activeEnvironment());
    }
    tq::EnvironmentDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && dialog.changed)
        setEnvironmentMenu();
}

void TqConnectionsPage::load()
{
    tq::StBlockSignals blockProxy(ui->proxyWidget);
    tq::StBlockSignals blockBandwidth(ui->bandwidthComboBox);
    tq::StBlockSignals blockCache(ui->cacheSizeSpinBox);

    ui->proxyWidget->setup();

    m_bandwidth = tq::NodeDB::getDB()->bandwidth();
    // The row is the bandwidth number, here and in apply(), so the entries must stay in the order
    // of the constants.
    ui->bandwidthComboBox->setCurrentIndex(m_bandwidth);

    if (QNetworkDiskCache* cache = sharedDiskCache())
        ui->cacheSizeSpinBox->setValue(int(cache->maximumCacheSize() / kBytesPerMegabyte));
}

bool TqConnectionsPage::apply()
{
    // The proxy goes first because it can be refused; returning here leaves bandwidth and cache
    // size untouched.
    if (!ui->proxyWidget->apply()) {
        TQ_LOG(2) << L"TqConnectionsPage::apply - proxy refused, nothing stored";
        return refuse(tr("The proxy server is switched on without a valid address. Please enter the name or the IP "
                         "address of the proxy server, or switch the proxy off."));
    }

    const int bandwidth = ui->bandwidthComboBox->currentIndex();
    tq::NodeDB::getDB()->setBandwidth(bandwidth);

    if (QNetworkDiskCache* cache = sharedDiskCache()) {
        const int megabytes = ui->cacheSizeSpinBox->value();
        // 2146 gives 2,146,000,000 bytes, while 2147 gives 2,147,483,647, which load() divides
        // back to 2147.
        const qint64 bytes = megabytes >= kLargestMegabytes ? qint64(std::numeric_limits<int>::max())
                                                            : qint64(megabytes) * kBytesPerMegabyte;
        cache->setMaximumCacheSize(bytes);
    }

    // m_bandwidth holds what load() or the last apply() left. It is updated before the signal, so
    // applying the same choice again emits nothing.
    if (bandwidth != m_bandwidth) {
        m_bandwidth = bandwidth;
        emit bandwidthDirty();
    }
    return applied();
}

void TqConnectionsPage::retranslateUi()
{
    ui->retranslateUi(this);
    ui->proxyWidget->retranslateUi();
    // The edit entry is added in code, out of reach of the generated retranslateUi, so the menu is
    // rebuilt to translate it.
    setEnvironmentMenu();
}

void TqConnectionsPage::clearNetworkCache()
{
    QNetworkAccessManager* manager = sharedNetwork();
    // Clearing works through the general cache interface, so unlike the size it does not need a
    // QNetworkDiskCache.
    if (manager && manager->cache()) {
        manager->cache()->clear();
        TQ_LOG(1) << L"TqConnectionsPage::clearNetworkCache - network cache cleared";
    }
}
