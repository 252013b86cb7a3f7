#include "sim/SimCameraState.h"

#include "LogStream.h"
#include "LogQt.h"
#include "basis/JsonText.h"
#include "basis/SecretStore.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDoorStation.h"
#include "sim/SimNetwork.h"
#include "sim/SimPropertyJson.h"
#include "sim/SimPropertySets.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace tq {
namespace sim {

namespace {

// Format 3 writes the permanent memory and each backup as changes to the
// camera's properties or to an earlier backup ("base": its index), whichever
// holds fewer, and a range of a time table as one text; format 2 wrote them
// as changes to the camera's properties, format 1 as changes to the factory
// values. Each is read.
const int kFormat = 3;
const int kCameraBasedFormat = 2;
const int kFactoryBasedFormat = 1;
// A state file is a few hundred kilobytes for a large network; anything far
// beyond is not one of ours. Its values are bounded as well: Qt's reader
// spends microseconds and a hundred bytes and more on each, so that a file
// of small values within the size would take seconds and a gigabyte.
// Within both bounds a file is read in well under a second.
const qint64 kMaxFileBytes = 16 * 1024 * 1024;
const qint64 kMaxValues = 200000;
// What a camera holds at most, beyond its properties (tq::sim::
// SimPropertyJson bounds those).
const int kMaxConfigurationKeys = 4096;
const int kMaxStorages = 16;
const int kMaxMediaFiles = 1000;

bool s_keeping = false;
// A change not yet on disk (also one whose save failed), and whether a
// save of it waits for the next event-loop turn.
bool s_pending = false;
bool s_queued = false;
bool s_applying = false;
// The program's files whose sealed values judge the user's key.
QStringList s_keyFiles;
// Passwords of configuration texts read in the clear (an older version's
// file), counted as tq::sim::SimPropertyJson counts those of properties.
int s_configurationSecretsInClear = 0;

// What the file holds for one camera, read and checked before anything is
// put in place.
struct Kept
{
    SimCameraPtr camera;
    QString name;
    QString user;
    QString password;
    QString owner;
    QString hostName;
    bool ssl = false;
    QMap<QString, QString> configuration;
    QJsonObject properties;
    // The permanent memory and the backups are changes to the factory
    // values (format 1), not to the camera's properties.
    bool snapshotsOfFactory = false;
    bool hasStored = false;
    QJsonObject stored;
    QJsonArray backups;
    QList<QPair<QString, QString>> storages;
    QString activeStorage;
    QList<SimCameraConfig::MediaFile> mediaFiles;
    bool hasConcierge = false;
    QJsonObject concierge;
};

// Set when a password could not be sealed while a state was made: such a
// state is never written (an empty seal would read as an empty password).
bool s_sealFailed = false;

QString sealed(const QString& password)
{
    QString stored;
    if (SecretStore::protect(password, &stored))
        return stored;
    s_sealFailed = true;
    return QString();
}

bool readSealed(const QJsonValue& json, QString* password)
{
    return json.isString() && SecretStore::unprotect(json.toString(), password);
}

// A password of the configuration text is written sealed, as
// {"sealed": "..."}, the rest as it is.
QJsonObject configurationJson(const QMap<QString, QString>& configuration)
{
    QJsonObject json;
    for (auto it = configuration.begin(); it != configuration.end(); ++it) {
        if (SimCameraConfig::isSecretEntry(it.key(), it.value()))
            json.insert(it.key(), QJsonObject{ { QStringLiteral("sealed"), sealed(it.value()) } });
        else
            json.insert(it.key(), it.value());
    }
    return json;
}

bool readConfiguration(const QJsonValue& json, QMap<QString, QString>* configuration)
{
    if (!json.isObject() || json.toObject().size() > kMaxConfigurationKeys)
        return false;
    configuration->clear();
    const QJsonObject object = json.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A password in the clear is a file of an older version: read, and
        // sealed as the file is written again at the start.
        QString value = it.value().toString();
        const QJsonValue seal = it.value().toObject().value(QLatin1String("sealed"));
        if (!it.value().isString() && (!seal.isString() || !SecretStore::unprotect(seal.toString(), &value)))
            return false;
        if (it.value().isString() && SimCameraConfig::isSecretEntry(it.key(), value))
            ++s_configurationSecretsInClear;
        configuration->insert(it.key(), value);
    }
    return true;
}

// The properties as changes to base, the camera's properties or an earlier
// backup (baseIndex, -1 for the camera's): a backup of the camera as it is
// (one is taken at every start) holds next to nothing, where one against the
// factory values held its whole plans again.
QJsonObject snapshotJson(const SimCameraConfig::Snapshot& snapshot, const PropertyMap& base, int baseIndex = -1)
{
    QJsonObject json{ { QStringLiteral("properties"), SimPropertyJson::writeChanges(snapshot.properties, base) },
                        { QStringLiteral("configuration"), configurationJson(snapshot.configuration) },
                        { QStringLiteral("owner"), snapshot.owner },
                        { QStringLiteral("user"), snapshot.user },
                        { QStringLiteral("password"), sealed(snapshot.password) },
                        { QStringLiteral("point"), snapshot.point },
                        { QStringLiteral("name"), snapshot.name } };
    if (baseIndex >= 0)
        json.insert(QStringLiteral("base"), baseIndex);
    return json;
}

// Of the camera's properties (-1) and the first `earlier` backups, the one
// the properties differ least from: the backups the live view takes at each
// start are alike, and a change of large plans would otherwise be written
// again into each of them (sixteen times over the file's bound). Tried from
// the nearest backup back, until one holds all of them.
int closestBase(const PropertyMap& properties, const PropertyMap& camera,
                const QList<SimCameraConfig::Snapshot>& backups, int earlier)
{
    int best = -1;
    int least = SimPropertyJson::changeWeight(properties, camera, std::numeric_limits<int>::max());
    for (int i = earlier - 1; i >= 0 && least > 0; --i) {
        const int weight = SimPropertyJson::changeWeight(properties, backups.at(i).properties, least);
        if (weight < least) {
            least = weight;
            best = i;
        }
    }
    return best;
}

// The index of the backup an entry names as its base, below `below`; -1
// for none (the camera's properties). False for anything else.
bool baseOf(const QJsonValue& json, int below, int* index)
{
    const QJsonValue base = json.toObject().value(QLatin1String("base"));
    *index = -1;
    if (base.isUndefined())
        return true;
    const double number = base.toDouble(-1);
    if (!base.isDouble() || !(number >= 0 && number < below) || number != std::floor(number))
        return false;
    *index = int(number);
    return true;
}

bool readSnapshot(const QJsonValue& json, const PropertyMap& base, SimCameraConfig::Snapshot* snapshot,
                  QString* problem)
{
    const QJsonObject object = json.toObject();
    if (!json.isObject() || !readConfiguration(object.value(QLatin1String("configuration")), &snapshot->configuration)
        || !readSealed(object.value(QLatin1String("password")), &snapshot->password)) {
        *problem = QStringLiteral("a stored configuration or backup is damaged");
        return false;
    }
    snapshot->owner = object.value(QLatin1String("owner")).toString();
    snapshot->user = object.value(QLatin1String("user")).toString();
    snapshot->point = object.value(QLatin1String("point")).toInt();
    snapshot->name = object.value(QLatin1String("name")).toString();
    return SimPropertyJson::readChanges(object.value(QLatin1String("properties")).toObject(), base,
                                        &snapshot->properties, problem);
}

QJsonObject cameraJson(const SimCamera& camera, const SimCameraConfig& config)
{
    const PropertyMap& factory = config.factoryDefaults();
    const PropertyMap& properties = config.properties();
    QJsonObject json{ { QStringLiteral("name"), camera.name },
                      { QStringLiteral("user"), camera.user },
                      { QStringLiteral("password"), sealed(camera.password) },
                      { QStringLiteral("owner"), camera.owner },
                      { QStringLiteral("hostName"), camera.hostName },
                      { QStringLiteral("ssl"), camera.ssl },
                      { QStringLiteral("configuration"), configurationJson(config.configuration()) },
                      { QStringLiteral("properties"), SimPropertyJson::writeChanges(properties, factory) },
                      { QStringLiteral("activeStorage"), config.activeStorage } };
    const QList<SimCameraConfig::Snapshot> kept = config.backups();
    QJsonArray backups;
    for (int i = 0; i < kept.size(); ++i) {
        const int base = closestBase(kept.at(i).properties, properties, kept, i);
        backups.append(snapshotJson(kept.at(i), base < 0 ? properties : kept.at(base).properties, base));
    }
    json.insert(QStringLiteral("backups"), backups);
    if (config.hasStored()) {
        const SimCameraConfig::Snapshot stored = config.stored();
        const int base = closestBase(stored.properties, properties, kept, kept.size());
        json.insert(QStringLiteral("stored"),
                    snapshotJson(stored, base < 0 ? properties : kept.at(base).properties, base));
    }
    QJsonArray storages;
    for (const auto& storage : config.storages)
        storages.append(QJsonArray{ storage.first, storage.second });
    json.insert(QStringLiteral("storages"), storages);
    QJsonArray media;
    for (const SimCameraConfig::MediaFile& file : config.mediaFiles) {
        media.append(QJsonObject{ { QStringLiteral("name"), file.name },
                                  { QStringLiteral("bytes"), QString::fromLatin1(file.bytes.toBase64()) },
                                  { QStringLiteral("system"), file.system } });
    }
    json.insert(QStringLiteral("mediaFiles"), media);
    if (const SimDoorStationPtr station = SimDoorStation::of(camera.id))
        json.insert(QStringLiteral("concierge"), station->conciergeData());
    return json;
}

// The permanent memory and the backups of the entry: each against the
// camera's properties, or the earlier backup it names (format 3), or the
// factory values (format 1). Nothing when one cannot be read.
bool readMemory(const Kept& kept, const PropertyMap& properties, const PropertyMap& factory,
                SimCameraConfig::Snapshot* stored, bool* hasStored, QList<SimCameraConfig::Snapshot>* backups,
                QString* problem)
{
    const PropertyMap& camera = kept.snapshotsOfFactory ? factory : properties;
    QList<SimCameraConfig::Snapshot> read;
    for (int i = 0; i < kept.backups.size(); ++i) {
        int base = -1;
        SimCameraConfig::Snapshot backup;
        if (!baseOf(kept.backups.at(i), i, &base)) {
            *problem = QStringLiteral("a backup names no earlier backup as its base");
            return false;
        }
        if (!readSnapshot(kept.backups.at(i), base < 0 ? camera : read.at(base).properties, &backup, problem))
            return false;
        read.append(backup);
    }
    *hasStored = false;
    if (kept.hasStored) {
        int base = -1;
        if (!baseOf(kept.stored, read.size(), &base)) {
            *problem = QStringLiteral("the permanent memory names no backup as its base");
            return false;
        }
        if (!readSnapshot(kept.stored, base < 0 ? camera : read.at(base).properties, stored, problem))
            return false;
        *hasStored = true;
    }
    *backups = read;
    return true;
}

bool readCamera(const QJsonObject& json, const SimCameraPtr& camera, int format, Kept* kept, QString* problem)
{
    kept->camera = camera;
    kept->snapshotsOfFactory = format == kFactoryBasedFormat;
    kept->name = json.value(QLatin1String("name")).toString();
    kept->user = json.value(QLatin1String("user")).toString();
    kept->owner = json.value(QLatin1String("owner")).toString();
    kept->hostName = json.value(QLatin1String("hostName")).toString();
    // HTTPS switched on or off takes effect at a reboot and stays.
    kept->ssl = json.value(QLatin1String("ssl")).toBool(camera->ssl);
    if (!SimCamera::isValidName(kept->name) || kept->user.isEmpty()) {
        *problem = QStringLiteral("the name or the login is missing");
        return false;
    }
    if (!readSealed(json.value(QLatin1String("password")), &kept->password)) {
        *problem = QStringLiteral("the password cannot be opened");
        return false;
    }
    if (!readConfiguration(json.value(QLatin1String("configuration")), &kept->configuration)) {
        *problem = QStringLiteral("the configuration is damaged");
        return false;
    }
    // The properties are checked against the factory values here and read
    // again against those of the camera's role when they are put in place.
    const PropertyMap factory = SimPropertySets::defaults(*camera);
    PropertyMap check;
    kept->properties = json.value(QLatin1String("properties")).toObject();
    if (!SimPropertyJson::readChanges(kept->properties, factory, &check, problem))
        return false;
    kept->hasStored = json.contains(QLatin1String("stored"));
    kept->stored = json.value(QLatin1String("stored")).toObject();
    kept->backups = json.value(QLatin1String("backups")).toArray();
    const QJsonArray storages = json.value(QLatin1String("storages")).toArray();
    const QJsonArray mediaFiles = json.value(QLatin1String("mediaFiles")).toArray();
    if (kept->backups.size() > SimCameraConfig::kMaxBackups || storages.size() > kMaxStorages
        || mediaFiles.size() > kMaxMediaFiles) {
        *problem = QStringLiteral("more backups, storages or audio messages than a camera holds");
        return false;
    }
    if (kept->hasStored && !json.value(QLatin1String("stored")).isObject()) {
        *problem = QStringLiteral("a stored configuration or backup is damaged");
        return false;
    }
    SimCameraConfig::Snapshot stored;
    bool hasStored = false;
    QList<SimCameraConfig::Snapshot> backups;
    if (!readMemory(*kept, check, factory, &stored, &hasStored, &backups, problem))
        return false;
    for (const QJsonValue& storage : storages) {
        const QJsonArray pair = storage.toArray();
        kept->storages.append(qMakePair(pair.at(0).toString(), pair.at(1).toString()));
    }
    kept->activeStorage = json.value(QLatin1String("activeStorage")).toString();
    for (const QJsonValue& value : mediaFiles) {
        const QJsonObject file = value.toObject();
        const auto bytes = QByteArray::fromBase64Encoding(file.value(QLatin1String("bytes")).toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) {
            *problem = QStringLiteral("an audio message is damaged");
            return false;
        }
        kept->mediaFiles.append({ file.value(QLatin1String("name")).toString(), *bytes,
                                  file.value(QLatin1String("system")).toBool() });
    }
    kept->hasConcierge = json.value(QLatin1String("concierge")).isObject();
    kept->concierge = json.value(QLatin1String("concierge")).toObject();
    return true;
}

void putInPlace(const Kept& kept)
{
    SimCamera& camera = *kept.camera;
    camera.name = kept.name;
    camera.user = kept.user;
    camera.password = kept.password;
    camera.owner = kept.owner;
    camera.hostName = kept.hostName;
    camera.ssl = kept.ssl;
    const SimCameraConfigPtr config = SimCameraConfig::of(camera.id);
    if (!config)
        return;
    config->takeKeptConfiguration(kept.configuration);
    QString ignored;
    PropertyMap properties;
    if (SimPropertyJson::readChanges(kept.properties, config->factoryDefaults(), &properties, &ignored))
        config->takeKeptProperties(properties);
    SimCameraConfig::Snapshot stored;
    bool hasStored = false;
    QList<SimCameraConfig::Snapshot> backups;
    if (readMemory(kept, config->properties(), config->factoryDefaults(), &stored, &hasStored, &backups, &ignored))
        config->takeKeptMemory(hasStored ? &stored : nullptr, backups);
    config->storages = kept.storages;
    config->activeStorage = kept.activeStorage;
    config->mediaFiles = kept.mediaFiles;
    if (kept.hasConcierge) {
        if (const SimDoorStationPtr station = SimDoorStation::of(camera.id)) {
            for (auto it = kept.concierge.begin(); it != kept.concierge.end(); ++it)
                station->setConciergePart(it.key(), it.value());
        }
    }
}

bool tooLarge(qint64 bytes, QString* problem)
{
    if (bytes <= kMaxFileBytes)
        return false;
    *problem = QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes);
    return true;
}

QString notAStateFile(const QString& error)
{
    return QStringLiteral("not a state file (%1)").arg(error.isEmpty() ? QStringLiteral("not an object") : error);
}

// The cameras of a state, read and checked whole before anything is put in
// place: what start() reads and what save() writes. Cameras the network no
// longer has are named in *gone.
bool readCameras(const QJsonObject& json, QList<Kept>* kept, QStringList* gone, QString* problem)
{
    const int format = json.value(QLatin1String("format")).toInt();
    if ((format != kFormat && format != kCameraBasedFormat && format != kFactoryBasedFormat)
        || !json.value(QLatin1String("cameras")).isObject()) {
        *problem = QStringLiteral("not a state file of this version");
        return false;
    }
    SimNetwork* network = SimNetwork::instance();
    const QJsonObject cameras = json.value(QLatin1String("cameras")).toObject();
    for (auto it = cameras.begin(); it != cameras.end(); ++it) {
        const SimCameraPtr camera = network->camera(it.key());
        if (!camera) {
            gone->append(it.key());
            continue;
        }
        Kept one;
        QString why;
        if (!it.value().isObject() || !readCamera(it.value().toObject(), camera, format, &one, &why)) {
            if (why.isEmpty())
                why = QStringLiteral("damaged");
            *problem = QStringLiteral("camera \"%1\": %2").arg(it.key(), why);
            return false;
        }
        kept->append(one);
    }
    return true;
}

// The state of the text as the start reads it: its size and count of values
// first, then Qt's reader, then the cameras.
bool readState(const QByteArray& text, QList<Kept>* kept, QStringList* gone, QString* problem)
{
    if (tooLarge(text.size(), problem))
        return false;
    QJsonDocument document;
    QString error;
    if (!JsonText::read(text, &document, &error, kMaxValues) || !document.isObject()) {
        *problem = notAStateFile(error);
        return false;
    }
    return readCameras(document.object(), kept, gone, problem);
}

// A refused file is kept beside it as it is ("<file>.damaged", then
// "-2", ...; the oldest of many make room), the user's alone, rather than
// overwritten by the next change: its own bytes, never sealed again, so
// that the key that sealed its passwords opens them.
QString setAside(const QString& path)
{
    QStringList removed;
    const QString aside = FileUtils::setAside(path, &removed);
    if (aside.isEmpty())
        return QStringLiteral("the file cannot be set aside");
    QFile::setPermissions(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString kept = QStringLiteral("kept as %1").arg(aside);
    if (!removed.isEmpty())
        kept += QStringLiteral(", older copies removed: ") + removed.join(QStringLiteral(", "));
    return kept;
}

// The cameras of a file left for its key keep, as real cameras do, the
// logins they were given, which no one here knows in this run: each
// refuses every login, the factory login among them, so that the program
// takes no other login in place of the one the key opens again.
void keepUnknownLogins(const QString& path)
{
    QFile file(path);
    QJsonDocument document;
    QString error;
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)
        || !JsonText::read(file.readAll(), &document, &error, kMaxValues))
        return;
    const QJsonObject cameras = document.object().value(QLatin1String("cameras")).toObject();
    for (auto it = cameras.begin(); it != cameras.end(); ++it) {
        const SimCameraPtr camera = SimNetwork::instance()->camera(it.key());
        if (!camera)
            continue;
        const QString user = it.value().toObject().value(QLatin1String("user")).toString();
        if (!user.isEmpty())
            camera->user = user;
        QByteArray unknown(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(unknown.data()), 4);
        camera->password = QString::fromLatin1(unknown.toHex());
    }
}

QString stateFolder()
{
    return FileUtils::programFolder(FileUtils::userDataDir()) + QStringLiteral("/SimulatedCameras");
}

} // namespace

QStringList SimCameraState::keptFiles()
{
    // Also a file whose first save was cut short: only its temporary file
    // (tq::FileUtils::writePrivately) is there.
    QStringList files;
    const QDir folder(stateFolder());
    for (const QString& name : folder.entryList({ QStringLiteral("*.json"), QStringLiteral("*.json.*") }, QDir::Files)) {
        const QString file = folder.filePath(name.left(name.lastIndexOf(QLatin1String(".json")) + 5));
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

QString SimCameraState::filePath(const QString& source)
{
    if (source.isEmpty())
        return QString();
    const QString folder = stateFolder() + QLatin1Char('/');
    if (source == QLatin1String("demo"))
        return folder + QStringLiteral("demo.json");
    // Two simulation files of one name in different folders are two networks.
    const QString path = QFileInfo(source).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return folder + QFileInfo(source).completeBaseName() + QLatin1Char('-') + QString::fromLatin1(hash)
        + QStringLiteral(".json");
}

bool SimCameraState::start(QString* problem)
{
    s_pending = false;
    const QString path = filePath(SimNetwork::instance()->source());
    QString why;
    const bool exists = !path.isEmpty() && QFile::exists(path);
    bool inClear = false;
    const bool read = !exists || load(path, &why, &inClear);
    s_keeping = true;
    if (read) {
        // A password an older version wrote in the clear is sealed now, not
        // at the next change. A file in this version's form is left as it
        // is: writing it costs as much as reading it, before the window shows.
        if (inClear)
            changed();
        return true;
    }
    QString message = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
    if (SimCameraState::keyIsAtFault(path)) {
        // Neither set aside nor written over in this run: the key that
        // sealed its passwords, put back, opens the whole state again.
        s_keeping = false;
        keepUnknownLogins(path);
        message += QStringLiteral(" (its passwords do not open with the user's key; the file is kept as it is and "
                                  "read again at a start with the key that sealed it)");
        TQ_LOG(3) << L"SimCameraState::start - state of the simulated cameras not read, factory state used, "
                     L"nothing kept in this run: " << message;
    } else {
        const QString aside = setAside(path);
        TQ_LOG(3) << L"SimCameraState::start - state of the simulated cameras refused, factory state used: "
                  << message << L"; " << aside;
    }
    if (problem)
        *problem = message;
    return false;
}

void SimCameraState::finish()
{
    flush();
    s_keeping = false;
}

void SimCameraState::discard()
{
    s_keeping = false;
    s_pending = false;
    const QString path = filePath(SimNetwork::instance()->source());
    if (!path.isEmpty())
        QFile::remove(path);
}

bool SimCameraState::isKeeping()
{
    return s_keeping;
}

void SimCameraState::changed()
{
    if (!s_keeping || s_applying)
        return;
    s_pending = true;
    if (s_queued)
        return;
    s_queued = true;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { flush(); }, Qt::QueuedConnection);
    else
        flush();
}

bool SimCameraState::flush()
{
    s_queued = false;
    if (!s_pending)
        return true;
    QString problem;
    if (save(&problem)) {
        s_pending = false;
        return true;
    }
    // Still due: the next change and the end write it again.
    TQ_LOG(3) << L"SimCameraState::flush - state of the simulated cameras not written: " << problem;
    return false;
}

bool SimCameraState::save(QString* problem)
{
    SimNetwork* network = SimNetwork::instance();
    const QString path = filePath(network->source());
    if (path.isEmpty())
        return true;
    // A password that cannot be sealed is never written, not even as an
    // empty one: the file keeps what it holds.
    QString probe;
    s_sealFailed = !SecretStore::protect(QString(), &probe);
    QJsonObject cameras;
    for (const NodeID& id : network->cameraIds()) {
        const SimCameraPtr camera = network->camera(id);
        if (const SimCameraConfigPtr config = SimCameraConfig::of(id))
            cameras.insert(id, cameraJson(*camera, *config));
    }
    const QJsonObject json{ { QStringLiteral("format"), kFormat },
                            { QStringLiteral("network"), network->source() },
                            { QStringLiteral("cameras"), cameras } };
    // Compact, and checked as the next start reads it (the text's size and
    // count of values, then the cameras, with the start's bounds and reader;
    // Qt's reader would only give back the document the text was written
    // from): a state it would refuse is not written over the last good file.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    QList<Kept> kept;
    QStringList gone;
    QString why;
    QString error;
    QString cause;
    if (s_sealFailed) {
        cause = QStringLiteral("not written, its passwords cannot be sealed: the key file %1 is damaged or cannot be "
                               "read or made")
                    .arg(QDir::toNativeSeparators(SecretStore::keyFilePath()));
    } else if (tooLarge(text.size(), &why) || !JsonText::withinValues(text, kMaxValues, &error)
               || !readCameras(json, &kept, &gone, &why)) {
        if (!error.isEmpty())
            why = notAStateFile(error);
        cause = QStringLiteral("not written, the next start would refuse it: %1").arg(why);
    } else if (!FileUtils::writePrivately(path, text, &error, true)) {
        cause = error;
    }
    if (!cause.isEmpty()) {
        *problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), cause);
        FailedSaves::failed(path, cause);
        return false;
    }
    FailedSaves::saved(path);
    TQ_LOG(1) << L"SimCameraState::save - " << cameras.size() << L" cameras written to " << path;
    return true;
}

bool SimCameraState::load(const QString& path, QString* problem, bool* inClear)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    // The size before the text is read.
    if (tooLarge(file.size(), problem))
        return false;
    QList<Kept> kept;
    QStringList gone;
    const int clearBefore = s_configurationSecretsInClear + SimPropertyJson::secretsReadInClear();
    if (!readState(file.readAll(), &kept, &gone, problem))
        return false;
    *inClear = s_configurationSecretsInClear + SimPropertyJson::secretsReadInClear() != clearBefore;
    // One line for all, however many the file names.
    if (!gone.isEmpty())
        TQ_LOG(2) << L"SimCameraState::load - " << gone.size() << L" cameras no longer in the network, their state"
                  << L" is left out: " << QStringList(gone.mid(0, 5)).join(QStringLiteral(", "))
                  << (gone.size() > 5 ? L", ..." : L"");
    s_applying = true;
    for (const Kept& one : kept)
        putInPlace(one);
    s_applying = false;
    TQ_LOG(1) << L"SimCameraState::load - state of " << kept.size() << L" cameras read from " << path;
    return true;
}

bool SimCameraState::keyIsAtFault(const QString& path)
{
    // Judged as the start judges the key, by the same files.
    QStringList states = keptFiles();
    if (!states.contains(path))
        states.append(path);
    const SecretStore::EKeyState key = SecretStore::keyStateOf(s_keyFiles, states);
    return key == SecretStore::eKeyMissing || key == SecretStore::eKeyDamaged || key == SecretStore::eKeyForeign;
}

void SimCameraState::judgeKeyBy(const QStringList& files)
{
    s_keyFiles = files;
}

} // namespace sim
} // namespace tq
