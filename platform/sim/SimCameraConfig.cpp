/*
 * Keeps what a simulated camera remembers beyond its record: properties, configuration text,
 * permanent memory, backups, media files, privacy lock and notification target. of() hands out one
 * configuration per camera object and makes a new one when the camera behind an id is replaced.
 * Commits arrive through takePropertySet() and text patches through applyPatch(), which passes
 * each written line on to the matching property. Changes to the properties go through touch(),
 * which moves the revision and tells SimEvents. Some patched values, such as HTTPS and the network
 * name, wait for noteReboot() before the camera answers with them.
 */
#include "sim/SimCameraConfig.h"

#include "LogQt.h"
#include "LogStream.h"
#include "TOptions.h"
#include "deviceproperties/Properties.h"
#include "NodeTypes.h"
#include "os/Clock.h"
#include "sim/SimAnalytics.h"
#include "sim/SimCameraState.h"
#include "sim/SimDispatcher.h"
#include "sim/SimDoorStation.h"
#include "sim/SimEvents.h"
#include "sim/SimPropertySets.h"
#include "sim/SimTimePlan.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>

namespace tq {
namespace sim {

namespace {

// Keyed by camera id. of() compares the stored camera with the network's present one, so an entry
// is never used for a different camera that took over the id.
typedef QHash<NodeID, SimCameraConfigPtr> Registry;

Registry& registry()
{
    static Registry configs;
    return configs;
}

// Configuration keys that the camera also shows as properties.
struct KeyProperty
{
    const char* key;
    quint32 id;
};

// applyToProperties() looks a key up by its exact, case-sensitive text and stops at the first
// match. How the value is read depends on the type of the property found, not on this table.
const KeyProperty kKeyProperties[] = {
    { "ethernet/HOSTNAME", 0x3020000 },
    { "ethernet/DNS", 0x3020001 },
    { "time/TZ", 0x3003000 },
    { "time/TIMESERVER", 0x3003002 },
    { "time/TSAUTOADJUST", 0x3000 },
    { "mail/smtp", 0x3009000 },
    { "mail/auth", 0x3009001 },
    { "mail/pop3", 0x3009002 },
    { "mail/user", 0x3009003 },
    { "mail/pass", 0x3009004 },
    // The microphone is 0x600C001 (its input), the speaker 0x600C000.
    { "audio/MICRO", 0x600C001 },
    { "audio/PREAMPLIFIER", 0x600C003 },
    { "audio/SPEAKER", 0x600C000 },
    { "audio/SPEAKERLEVEL", 0x600C002 },
    { "audio/ECHOCANCELLER", 0xC000 },
    { "signals/LEDMAIN", 0x600E000 },
    { "signals/CASING7_ILLU", 0x200E002 },
    { "signals/CASING7_BTILLU", 0x200E003 },
    { "audionotify/VOIPVOIP", 0xA000 },
    // The analytics options (set 20); the shadow methods are a list
    // separated by ";".
    { "videomotionanalysis/vma_active", 0x7014000 },
    { "videomotionanalysis/vma_low_light", 0x7014002 },
    { "videomotionanalysis/vma_height", 0x2014000 },
    { "videomotionanalysis/vma_sensitivity", 0x2014002 },
    { "videomotionanalysis/vma_mode", 0x7014003 },
    { "videomotionanalysis/vma_method", 0x7014004 },
    { "videomotionanalysis/vma_shadow", 0x8014000 },
    { "videomotionanalysis/vma_shadow_level", 0x7014005 },
    { "videomotionanalysis/vma_line_vis", 0x7014007 },
    { "videomotionanalysis/vma_line_color", 0x7014008 },
    { "videomotionanalysis/vma_text_color", 0x7014009 },
    { "videomotionanalysis/vma_show_ids", 0x14000 },
    { "videomotionanalysis/vma_show_counter", 0x14001 },
    { "videomotionanalysis/vma_halo_color", 0x701400A },
    { "videomotionanalysis/vma_halo_transparency", 0x2014005 },
    { "videomotionanalysis/vma_bounds_color", 0x701400B },
    { "videomotionanalysis/vma_track_color", 0x701400C },
    { "videomotionanalysis/vma_plot_statistics", 0x14003 },
    { "videomotionanalysis/vma_statistic_min", 0x2014006 },
    { "videomotionanalysis/vma_statistic_max", 0x2014007 },
    { "videomotionanalysis/vma_legend_check", 0x14004 },
    // The recording target and its quotas (set 7); -1 (no limit) leaves a
    // quota as it is.
    { "fileserver/FS_TYPE", 0x7007000 },
    { "fileserver/REC_SERVER", 0x3007000 },
    { "fileserver/REC_PATH", 0x3007001 },
    { "fileserver/WIN_USERNAME", 0x3007002 },
    { "fileserver/WIN_PASSWORD", 0x3007003 },
    { "fileserver/PLEX_FS", 0x3007004 },
    { "fileserver/REC_SIZE", 0x2007000 },
    { "fileserver/REC_SIZE_BURST", 0x2007004 },
    { "fileserver/REC_COUNT", 0x2007001 },
    { "fileserver/REC_AGE", 0x1007000 },
};

// HTTPS on or off takes effect at the next reboot, as the camera's web
// server starts again.
const char kSslKey[] = "httpd/ENABLE_SSL";

// The network name: a patch changes the configuration text at once, the
// name the camera answers with (its property and its record) at the next
// reboot, as a real camera's network settings do.
const char kHostNameKey[] = "ethernet/HOSTNAME";
// The same id stands in kKeyProperties and in the constructor; all three have to agree, or the
// name in the text and the name in the property drift apart.
const quint32 kHostNameProperty = 0x3020000;

// Sections whose changes take effect after a reboot (network settings).
const char* const kRebootSections[] = { "ethernet", "httpd", "route" };
// A new base configuration of the product and a new role (door station or
// not) take effect after a reboot as well.
const char* const kRebootKeys[] = { "userdata/PATCH", "userdata/use_as_ds" };

// Blanks around the word and letter case do not matter, so " On " is true. Everything not listed,
// an empty value included, counts as false.
bool isTrue(const QString& value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("on") || v == QLatin1String("true")
        || v == QLatin1String("enable") || v == QLatin1String("yes");
}

// Every simulated camera has room for its audio messages; door stations
// bring their own ring sound (A-law silence, never downloaded by the program).
const quint32 kSoundCapacity = 1024 * 1024;
const int kRingSoundBytes = 4096;

QString sectionOf(const QString& key)
{
    // "ethernet/DNS" gives "ethernet". The whole section name is compared later, so a section that
    // merely begins with the same letters does not match.
    return key.section(QLatin1Char('/'), 0, 0);
}

} // namespace

// ------------------------------------------------------------------ registry

SimCameraConfigPtr SimCameraConfig::of(const NodeID& id)
{
    const SimCameraPtr camera = SimNetwork::instance()->camera(id);
    Registry& configs = registry();
    // A camera gone from the network loses its configuration here, on the next question about it,
    // not at the moment it is removed.
    if (!camera) {
        configs.remove(id);
        return SimCameraConfigPtr();
    }
    SimCameraConfigPtr& config = configs[id];
    // The comparison is by camera object: a new camera under an old id starts with factory
    // settings instead of inheriting those of its predecessor.
    if (!config || config->m_camera != camera)
        config.reset(new SimCameraConfig(camera));
    return config;
}

void SimCameraConfig::resetAll()
{
    registry().clear();
    // The analytics totals are keyed by id outside this class. Left alone, they would turn up
    // again in a fresh configuration with the same id.
    SimAnalytics::resetAll();
}

SimCameraConfig::SimCameraConfig(const SimCameraPtr& camera)
    : m_camera(camera)
    , m_bornDoorStation(camera && camera->has(SimCamera::eCapDoorStation))
    , m_hasStored(false)
    , m_rebootCount(0)
    , m_privacyLocked(false)
    , m_stateBeforePrivacy(eNodeStateReachable)
    , m_notificationPort(0)
    , m_revision(0)
{
    // touch() reads m_camera, which the initializer list has set by now. It gives the new
    // configuration a revision other than the initial 0.
    touch();
    if (m_camera) {
        m_factory = SimPropertySets::defaults(*m_camera);
        // Current and factory properties start equal. Later commits change only m_properties; a
        // change of role changes both.
        m_properties = m_factory;
        storages = { { QStringLiteral("sd"), QStringLiteral("SD card") } };
        activeStorage = QStringLiteral("sd");
        // Puts the default network name into the text as well, so that a reader of the text and a
        // reader of the property see the same name before the first patch.
        if (const auto* host = dynamic_cast<const StringProperty*>(m_factory.property(0x3020000)))
            m_configuration.insert(QStringLiteral("ethernet/HOSTNAME"), host->value());
        if (!m_camera->owner.isEmpty())
            m_configuration.insert(QStringLiteral("userdata/OWNER"), m_camera->owner);
        soundCapacity = kSoundCapacity;
        // The last member marks the file as the camera's own: storeMediaFile() will not overwrite
        // it and removeMediaFiles() passes over it.
        if (m_camera->has(SimCamera::eCapDoorStation))
            mediaFiles.append({ QStringLiteral("ring.al.gz"), QByteArray(kRingSoundBytes, char(0xD5)), true });
    }
}

NodeID SimCameraConfig::id() const
{
    return m_camera ? m_camera->id : NodeID();
}

SimCameraPtr SimCameraConfig::camera() const
{
    return m_camera;
}

bool SimCameraConfig::isOnline() const
{
    return m_camera && m_camera->online;
}

bool SimCameraConfig::lensPTZOwn() const
{
    // Two lenses are not enough: a panorama camera has two as well and is excluded by its kind.
    return m_camera && m_camera->lensCount == 2 && m_camera->kind != SimCamera::eDualLensPanorama;
}

// ---------------------------------------------------------------- properties

PropertyMap& SimCameraConfig::properties()
{
    // Whoever may write the properties changes them as far as the
    // revision is concerned.
    touch();
    // The revision has moved before the caller writes anything. A caller that keeps the reference
    // and writes later does so unnoticed, so ask for it anew for each change.
    return m_properties;
}

// Compare revisions for being different, not by how far they are apart: the counter is shared, so
// changes to other cameras leave gaps between two values of this one.
quint64 SimCameraConfig::settingsRevision() const
{
    return m_revision;
}

void SimCameraConfig::touch()
{
    // One counter for every camera: a configuration made anew (at the
    // address of a gone one, say) never repeats a revision seen before.
    static quint64 revisions = 0;
    m_revision = ++revisions;
    // Arming a sensor wakes the scripted events that wait for it.
    if (m_camera)
        SimEvents::instance()->propertiesChanging(m_camera->id);
}

namespace {

constexpr quint32 kRecordingTarget = 0x7007000;
constexpr quint32 kRecordingStorage = 0x3007004;
const char kTargetOff[] = "OFF";
const char kTargetStorage[] = "PLEX";

} // namespace

// The answer comes from the properties where they can tell: switched off gives "OFF", a storage
// target gives the id in the storage property, and another target gives "OTHER". Only when a
// property is missing or nothing is selected does activeStorage answer.
QString SimCameraConfig::recordingStorage() const
{
    const auto* target = dynamic_cast<const StringOptionsProperty*>(m_properties.property(kRecordingTarget));
    const auto* storage = dynamic_cast<const StringProperty*>(m_properties.property(kRecordingStorage));
    if (!target || !storage || !target->value().hasValidSelection())
        return activeStorage;
    const QString type = target->value().getSelectedValue();
    if (type == QLatin1String(kTargetOff))
        return QString::fromLatin1(kTargetOff);
    if (type == QLatin1String(kTargetStorage))
        return storage->value();
    return QStringLiteral("OTHER");
}

void SimCameraConfig::setRecordingStorage(const QString& id)
{
    activeStorage = id;
    auto* target = dynamic_cast<StringOptionsProperty*>(m_properties.property(kRecordingTarget));
    auto* storage = dynamic_cast<StringProperty*>(m_properties.property(kRecordingStorage));
    // Without these properties activeStorage alone carries the choice, and recordingStorage()
    // falls back to it. No property changed, so there is no touch().
    if (!target || !storage)
        return;
    bool known = false;
    for (const auto& entry : storages)
        known = known || entry.first == id;
    // An id that is neither "OFF" nor in the storage list leaves the properties alone, so
    // recordingStorage() may go on naming the previous target although activeStorage has changed.
    if (id == QLatin1String(kTargetOff)) {
        target->value().setSelectedValue(QString::fromLatin1(kTargetOff));
    } else if (known) {
        target->value().setSelectedValue(QString::fromLatin1(kTargetStorage));
        storage->setValue(id);
    }
    // The properties were written through m_properties directly, past the accessor that would have
    // moved the revision.
    touch();
}

const Property* SimCameraConfig::propertyInForce(PropertyID id, int contextIndex) const
{
    // The time plan gets the present wall time along with the stored properties, so the answer can
    // depend on the clock and should not be cached by revision alone.
    return SimTimePlan::property(m_properties, id, contextIndex, Clock::instance()->wallMs());
}

const PropertyMap& SimCameraConfig::properties() const
{
    return m_properties;
}

const PropertyMap& SimCameraConfig::factoryDefaults() const
{
    return m_factory;
}

bool SimCameraConfig::hasPropertySet(EPropertySet set) const
{
    return m_properties.propertySets().contains(set);
}

PropertySetList SimCameraConfig::propertySets() const
{
    PropertySetList sets;
    for (EPropertySet set : m_properties.propertySets())
        sets.append(set);
    return sets;
}

// Takes over a set sent by a client. It returns false and changes nothing when commits are
// refused, when this set is marked as failing, or when the camera does not have the set. With
// replace the whole set is assigned from the source; otherwise only the ids present in the source
// are put in, and the other ids of the set stay.
bool SimCameraConfig::takePropertySet(EPropertySet set, const PropertyMap& source, bool replace)
{
    if (refusesCommits || failingSets.contains(int(set)) || !hasPropertySet(set))
        return false;
    touch();
    if (replace) {
        m_properties.assignPropertySet(set, source);
    } else {
        // The exchange goes by id, not by context: each id that was sent brings its container with
        // all contexts. The clone leaves the source with containers of its own.
        const PropertyMap sent = source.propertySet(set);
        for (PropertyID id : sent.ids())
            m_properties.insert(id, sent.container(id)->clone());
    }
    // The set is used only to list the ids. The containers are fetched from m_properties, so the
    // changed marks go from the values the camera holds; a committed value is its normal state,
    // not a pending edit.
    for (PropertyID id : m_properties.propertySet(set).ids()) {
        if (PropertyContainer* container = m_properties.container(id)) {
            for (int context : container->contexts())
                container->property(context)->clearChanged();
        }
    }
    // The analytics totals are the camera's, not what a client sends back.
    if (set == EPropertySet(20))
        SimAnalytics::report(*this);
    SimCameraState::changed();
    return true;
}

// ----------------------------------------------------------- permanent memory

SimCameraConfig::Snapshot SimCameraConfig::snapshot() const
{
    // Copies properties, text and access data. The role is not stored separately, as restore()
    // reads it from the text. Point and name are left for captureBackup() to fill, and media files
    // and the privacy lock are not part of a snapshot.
    Snapshot copy;
    copy.properties = m_properties;
    copy.configuration = m_configuration;
    if (m_camera) {
        copy.owner = m_camera->owner;
        copy.user = m_camera->user;
        copy.password = m_camera->password;
    }
    return copy;
}

// Puts back what snapshot() took. It does not tell SimCameraState; restorePermanent() and
// restoreOldestBackup() do that after the call, and a new caller has to do the same.
void SimCameraConfig::restore(const Snapshot& snapshot)
{
    touch();
    m_properties = snapshot.properties;
    m_configuration = snapshot.configuration;
    // The properties are those of the role the snapshot's text names.
    setRole(chosenDoorStation());
    if (m_camera) {
        m_camera->owner = snapshot.owner;
        m_camera->user = snapshot.user;
        m_camera->password = snapshot.password;
    }
}

// Keeps one permanent state, and a second call overwrites the first. Later patches and commits do
// not reach it until this is called again.
void SimCameraConfig::storePermanently()
{
    m_stored = snapshot();
    m_hasStored = true;
    SimCameraState::changed();
}

// Without a stored state it returns false and leaves the running settings alone. The stored copy
// stays, so it can be restored again.
bool SimCameraConfig::restorePermanent()
{
    if (!m_hasStored)
        return false;
    restore(m_stored);
    SimCameraState::changed();
    return true;
}

// -------------------------------------------------------- configuration text

QMap<QString, QString> SimCameraConfig::configuration() const
{
    return m_configuration;
}

QString SimCameraConfig::configurationValue(const QString& key) const
{
    // A key that is not there gives an empty string, just like a key with an empty value; use
    // configuration() to tell them apart.
    return m_configuration.value(key);
}

bool SimCameraConfig::isSecretEntry(const QString& key, const QString& value)
{
    // The last part of the key names a password ("mail/pass",
    // "audionotify/VOIPREGPWD", "fileserver/WIN_PASSWORD"), or the line is a
    // SIP account or holds a password field in any other form.
    static const QRegularExpression secretKey(QStringLiteral("(pass|pwd)[^/]*$|/VOIPSIPACCOUNT$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression secretField(QStringLiteral("(pass|pwd)[a-z]*\\s*="),
                                                QRegularExpression::CaseInsensitiveOption);
    // Either match is enough. A key such as "x/line" is caught by a value like
    // "user=a;password=b", while "passage/x" with a plain value is not, because a "/" follows the
    // matched word.
    return secretKey.match(key).hasMatch() || secretField.match(value).hasMatch();
}

QStringList SimCameraConfig::receivedPatches() const
{
    return m_patches;
}

// Works in two passes: the first reads and checks each line into a list, the second carries the
// list out in order. A malformed line therefore ends the call before any setting has changed, with
// *needsReboot false. Lines are written as key=value until "delete params" switches to removal;
// "write params" switches back.
bool SimCameraConfig::applyPatch(const QString& patch, bool* needsReboot, QString* problem)
{
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+$"));

    if (needsReboot)
        *needsReboot = false;
    // The patch is noted before it is checked, so receivedPatches() shows refused patches too.
    m_patches.append(patch);

    struct Change
    {
        bool remove;
        QString key;
        QString value;
    };
    QList<Change> changes;
    bool deleting = false;
    QStringList lines = patch.split(QLatin1Char('\n'));
    // A patch ending in a line break splits into one empty piece too many.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("delete params")) {
            deleting = true;
            continue;
        }
        if (line == QLatin1String("write params")) {
            deleting = false;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // The key ends at the first "=", so a value may contain further ones: "a/b=c=d" sets a/b
        // to "c=d".
        const QString key = equals < 0 ? line : line.left(equals);
        // A removal may come without "="; a written line needs one and must also pass the door
        // station's own check.
        if (!keyPattern.match(key).hasMatch() || (!deleting && equals < 0)
            || (!deleting && !SimDoorStation::checkPatchLine(key, line.mid(equals + 1), nullptr))) {
            // The number counts from 1 and includes empty lines and mode lines, so it matches the
            // patch as it was sent.
            if (problem)
                *problem = QStringLiteral("line %1 is malformed").arg(i + 1);
            return false;
        }
        if (deleting) {
            // section/index/key names the entry section/index.
            const QString entry = key.count(QLatin1Char('/')) >= 2 ? key.section(QLatin1Char('/'), 0, 1) : key;
            changes.append(Change{ true, entry, QString() });
        } else {
            changes.append(Change{ false, key, line.mid(equals + 1) });
        }
    }

    // The patchNeedsReboot member can ask for a reboot whatever the patch contains; otherwise the
    // changes below decide.
    bool reboot = patchNeedsReboot;
    for (const Change& change : changes) {
        if (change.remove) {
            // The slash keeps the removal inside the entry: taking out "a/1" also takes "a/1/name"
            // but not "a/10/name".
            const QString prefix = change.key + QLatin1Char('/');
            for (auto it = m_configuration.begin(); it != m_configuration.end();) {
                if (it.key() == change.key || it.key().startsWith(prefix))
                    it = m_configuration.erase(it);
                else
                    ++it;
            }
            SimDoorStation::takePatchRemoval(*this, change.key);
            continue;
        }
        // A missing key reads as empty, so without the second test a new key with an empty value
        // would pass for unchanged.
        const bool changed = m_configuration.value(change.key) != change.value
            || !m_configuration.contains(change.key);
        m_configuration.insert(change.key, change.value);
        // Writing the value that is already there asks for no reboot, even in a network section.
        if (changed) {
            for (const char* section : kRebootSections) {
                if (sectionOf(change.key) == QLatin1String(section))
                    reboot = true;
            }
            for (const char* key : kRebootKeys) {
                if (change.key == QLatin1String(key))
                    reboot = true;
            }
        }
        // This runs for unchanged text too. A commit may have given the property another value
        // meanwhile, and sending the same line again brings it back to the text.
        applyToProperties(change.key, change.value);
    }

    // Access data: the camera's login changes.
    if (m_camera) {
        // User and password stand on separate lines in either order, so the whole patch is
        // gathered before the login changes. If a key comes twice, the last one counts.
        bool factory = false;
        QString user;
        QString password;
        bool hasUser = false;
        bool hasPassword = false;
        for (const Change& change : changes) {
            if (change.remove)
                continue;
            if (change.key == QLatin1String("access/FACTORY"))
                factory = isTrue(change.value);
            else if (change.key == QLatin1String("access/USER")) {
                user = change.value;
                hasUser = true;
            } else if (change.key == QLatin1String("access/PASSWORD")) {
                password = change.value;
                hasPassword = true;
            }
        }
        // The factory login wins over a user and password in the same patch. Otherwise both have
        // to be present: a user line alone changes the text but not the login.
        if (factory) {
            m_camera->user = SimNetwork::factoryUser();
            m_camera->password = SimNetwork::factoryPassword();
        } else if (hasUser && hasPassword && !user.isEmpty()) {
            m_camera->user = user;
            m_camera->password = password;
        }
        // The passwords are the camera's; its configuration text keeps no copy.
        m_configuration.remove(QStringLiteral("access/PASSWORD"));
    }

    if (needsReboot)
        *needsReboot = reboot;
    SimCameraState::changed();
    return true;
}

// Carries one written line over to what the camera acts on. The owner, the role and the door
// station's lines are handled first, each ending the call; what remains is looked up in
// kKeyProperties. A key found nowhere stays in the configuration text only.
void SimCameraConfig::applyToProperties(const QString& key, const QString& value)
{
    touch();
    if (key == QLatin1String("userdata/OWNER")) {
        if (m_camera)
            m_camera->owner = value;
        return;
    }
    if (key == QLatin1String("userdata/use_as_ds")) {
        takeRole();
        return;
    }
    if (SimDoorStation::takePatchLine(*this, key, value))
        return;
    // The table lists this key too, so the return has to come first. Otherwise the property would
    // show the new name before noteReboot() puts it into force.
    if (key == QLatin1String(kHostNameKey))
        return;
    for (const KeyProperty& entry : kKeyProperties) {
        if (key != QLatin1String(entry.key))
            continue;
        // If the camera lacks the property, each cast below gives null and the line has no effect
        // beyond the text.
        Property* property = m_properties.property(entry.id);
        if (BoolProperty* flag = dynamic_cast<BoolProperty*>(property)) {
            flag->setValue(isTrue(value));
        } else if (LongProperty* number = dynamic_cast<LongProperty*>(property)) {
            bool ok = false;
            const long parsed = value.toLong(&ok);
            // Text that is no number, or a number outside the property's limits, leaves the
            // property as it was, while the configuration text keeps what was sent.
            if (ok && parsed >= number->minimum() && parsed <= number->maximum())
                number->setValue(parsed);
        } else if (DoubleProperty* real = dynamic_cast<DoubleProperty*>(property)) {
            bool ok = false;
            const double parsed = value.toDouble(&ok);
            if (ok && parsed >= 0)
                real->setValue(parsed);
        } else if (LongOptionsProperty* options = dynamic_cast<LongOptionsProperty*>(property)) {
            bool ok = false;
            const int parsed = value.toInt(&ok);
            if (ok)
                options->value().setSelectedValue(parsed);
        } else if (StringOptionsProperty* options = dynamic_cast<StringOptionsProperty*>(property)) {
            options->value().setSelectedValue(value);
        } else if (StringMultiOptionsProperty* choices = dynamic_cast<StringMultiOptionsProperty*>(property)) {
            // The list states the complete choice, so the old selection goes first: "a;b" leaves
            // exactly those two asked for. An empty value clears them all.
            choices->value().clearSelection();
            for (const QString& choice : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                choices->value().select(choice);
        } else if (StringProperty* text = dynamic_cast<StringProperty*>(property)) {
            text->setValue(value);
        }
        // A patched value is in force already and must not look like an edit waiting to be
        // committed.
        if (property)
            property->clearChanged();
        return;
    }
}

// Once the key is in the text its value decides, even when it is false on a camera that began as a
// door station. Without the key the role at creation applies.
bool SimCameraConfig::chosenDoorStation() const
{
    const auto chosen = m_configuration.constFind(QStringLiteral("userdata/use_as_ds"));
    return chosen == m_configuration.constEnd() ? m_bornDoorStation : isTrue(chosen.value());
}

// Sets the flags only and leaves cameras with a fixed role alone. takeRole() and restore() see to
// the properties.
void SimCameraConfig::setRole(bool doorStation)
{
    if (!m_camera || !m_camera->has(SimCamera::eCapCanBeDoorStation))
        return;
    // The door opener comes with the role, but goes with it only if the kind has none by default.
    // A single-lens camera loses it again; a camera of the door station kind keeps it.
    m_camera->setCapability(SimCamera::eCapDoorStation, doorStation);
    m_camera->setCapability(SimCamera::eCapDoorOpener,
                            doorStation || (SimCamera::defaultCapabilities(m_camera->kind) & SimCamera::eCapDoorOpener));
}

// Brings properties and flags in line with the role the text names. The text has to be updated
// before the call, which is why applyPatch() inserts the value before passing the line on.
void SimCameraConfig::takeRole()
{
    touch();
    if (!m_camera || !m_camera->has(SimCamera::eCapCanBeDoorStation))
        return;
    const bool doorStation = chosenDoorStation();
    // Already in that role: going on would have no purpose, and properties a client has set stay
    // untouched.
    if (m_camera->has(SimCamera::eCapDoorStation) == doorStation)
        return;
    // The door station's own sets and properties are what the camera has
    // as a door station beyond what it has without.
    SimCamera plain = *m_camera;
    plain.setCapability(SimCamera::eCapDoorStation, false);
    SimCamera station = *m_camera;
    station.setCapability(SimCamera::eCapDoorStation, true);
    station.setCapability(SimCamera::eCapDoorOpener, true);
    const PropertyMap without = SimPropertySets::defaults(plain);
    const PropertyMap with = SimPropertySets::defaults(station);
    for (PropertyID id : with.ids()) {
        // An id that both roles have is left alone in either direction, so its current value
        // survives the change of role.
        if (without.contains(id))
            continue;
        // The factory map changes along with the current one, so that factoryDefaults() fits the
        // new role. When the role is gained, an id already present keeps its value; when it is
        // lost, the id goes together with its value.
        for (PropertyMap* map : { &m_properties, &m_factory }) {
            if (!doorStation)
                map->remove(id);
            else if (!map->contains(id))
                map->insert(id, with.container(id)->clone());
        }
    }
    // The flags move last. The comparison at the top relies on them still showing the old role
    // while the properties are being changed.
    setRole(doorStation);
}

// -------------------------------------------------------------------- reboots

int SimCameraConfig::rebootCount() const
{
    return m_rebootCount;
}

// Puts the delayed settings into force: HTTPS goes into the record, the network name into both
// property and record. Each is left alone when the text does not name it.
void SimCameraConfig::noteReboot()
{
    ++m_rebootCount;
    SimCameraState::changed();
    if (m_camera && m_configuration.contains(QLatin1String(kSslKey)))
        m_camera->ssl = isTrue(m_configuration.value(QLatin1String(kSslKey)));
    // A missing key and an empty value read the same here; neither wipes the name the camera has.
    const QString host = m_configuration.value(QLatin1String(kHostNameKey));
    if (host.isEmpty())
        return;
    if (StringProperty* text = dynamic_cast<StringProperty*>(m_properties.property(kHostNameProperty))) {
        text->setValue(host);
        text->clearChanged();
    }
    if (m_camera)
        m_camera->hostName = host;
}

// --------------------------------------------------------------------- privacy

QByteArray SimCameraConfig::credentialHash(const QByteArray& salt, const QString& user, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(user.toUtf8());
    // The line break marks where the user ends, so "ab" with "c" and "a" with "bc" do not feed the
    // same bytes into the hash.
    hash.addData("\n", 1);
    hash.addData(password.toUtf8());
    return hash.result();
}

bool SimCameraConfig::isPrivacyLocked() const
{
    return m_privacyLocked;
}

// Locks with a user and password of the caller's choice, of which only a salted hash is kept. On a
// camera already locked it changes nothing and tells whether the data are those of the lock. Empty
// data and an offline camera are refused.
bool SimCameraConfig::lockPrivacy(const QString& user, const QString& password)
{
    if (!isOnline() || user.isEmpty() || password.isEmpty())
        return false;
    if (m_privacyLocked)
        return credentialHash(m_privacySalt, user, password) == m_privacyHash;
    // Four 32-bit numbers make 16 bytes, drawn anew for each lock, so the same data give a
    // different hash next time.
    quint32 salt[4];
    QRandomGenerator::system()->fillRange(salt);
    m_privacySalt = QByteArray(reinterpret_cast<const char*>(salt), sizeof(salt));
    m_privacyHash = credentialHash(m_privacySalt, user, password);
    m_privacyLocked = true;
    // A record may carry the privacy state before any lock was set here. Remembering it would
    // leave the camera in that state after unlocking, so reachable is kept instead.
    m_stateBeforePrivacy = m_camera->nodeState == eNodeStatePrivacy ? int(eNodeStateReachable) : m_camera->nodeState;
    m_camera->nodeState = eNodeStatePrivacy;
    return true;
}

// A camera that is not locked here answers true whatever the data. Wrong data leave lock, salt and
// hash in place, so another try is possible.
bool SimCameraConfig::unlockPrivacy(const QString& user, const QString& password)
{
    if (!isOnline())
        return false;
    if (!m_privacyLocked)
        return true;
    if (credentialHash(m_privacySalt, user, password) != m_privacyHash)
        return false;
    m_privacyLocked = false;
    m_privacySalt.clear();
    m_privacyHash.clear();
    // Gives back the state lockPrivacy() remembered; changes made to nodeState during the lock are
    // lost.
    m_camera->nodeState = m_stateBeforePrivacy;
    return true;
}

// --------------------------------------------------------------- notifications

void SimCameraConfig::setNotificationTarget(quint16 port, const QByteArray& token)
{
    // There is one target per camera, so a new one takes the place of the last.
    m_notificationPort = port;
    m_notificationToken = token;
}

void SimCameraConfig::clearNotificationTarget()
{
    m_notificationPort = 0;
    m_notificationToken.clear();
}

bool SimCameraConfig::hasNotificationTarget() const
{
    // A port without a token does not count as a target, nor does a token without a port.
    return m_notificationPort != 0 && !m_notificationToken.isEmpty();
}

quint16 SimCameraConfig::notificationPort() const
{
    return m_notificationPort;
}

QByteArray SimCameraConfig::notificationToken() const
{
    return m_notificationToken;
}

// Builds the line now and sends it later through the dispatcher. True means that sending was
// scheduled, not that anyone received it; a failed connection is not reported back.
bool SimCameraConfig::sendNotification(ENotification event, quint64 time, const QByteArray& trigger, int mailbox,
                                       int bell)
{
    if (!hasNotificationTarget() || !isOnline())
        return false;
    // The camera writes its line itself, as a camera on the network would:
    // NOTIFY 1 <event> <camera id> <token> <time>[ <trigger>[ <mailbox>[ <bell>]]]
    // (docs/sessions-and-notifications.md).
    const char* const name = event == eRingNotification ? "ring"
        : event == eRingCancelNotification             ? "ringcancel"
                                                       : "alarm";
    // A time of 0 stands for now, in milliseconds of the wall clock.
    const quint64 when = time ? time : quint64(Clock::instance()->wallMs());
    QByteArray line = QByteArray("NOTIFY 1 ") + name + ' ' + id().toLatin1() + ' ' + m_notificationToken + ' '
        + QByteArray::number(when);
    if (!trigger.isEmpty())
        line += ' ' + trigger;
    if (mailbox > 0)
        line += ' ' + QByteArray::number(mailbox);
    // The fields are told apart by position, so a bell without a mailbox is left out: mailbox 0
    // with bell 2 adds neither, mailbox 3 with bell 2 adds " 3 2".
    if (mailbox > 0 && bell > 0)
        line += ' ' + QByteArray::number(bell);
    line += '\n';

    // Port and source are copied for the lambda, which does not touch this object. A target
    // cleared or replaced during the delay does not affect a line already on its way.
    const quint16 port = m_notificationPort;
    const QHostAddress source = SimNetwork::instance()->loopbackAddress(id());
    // It arrives after the camera's answer delay, as its answers do.
    SimDispatcher::instance()->sendLater(id(), [line, port, source] {
        // The socket has no parent and belongs to itself: the handlers below delete it after the
        // connection closes or fails.
        QTcpSocket* socket = new QTcpSocket;
        // From the camera's own address, as a camera on the network sends
        // from its own; where the system does not have that address, from
        // the one it chooses.
        if (!source.isNull() && !socket->bind(source))
            TQ_LOG(1) << L"SimCameraConfig::sendNotification - sending from the system's address, not "
                      << source.toString();
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, line] {
            socket->write(line);
            // Closing waits until the written bytes have gone out, so the line is not cut off.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A connection that never comes about gives no disconnected signal, so without this
        // handler the socket would stay forever.
        QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [socket](QAbstractSocket::SocketError) {
            socket->deleteLater();
        });
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    });
    return true;
}

void SimCameraConfig::receiveAcknowledgement(int status)
{
    m_acknowledgements.append(status);
}

QList<int> SimCameraConfig::acknowledgements() const
{
    return m_acknowledgements;
}

// --------------------------------------------------------------------- backups

void SimCameraConfig::captureBackup(int point, const QString& name)
{
    Snapshot backup = snapshot();
    backup.point = point;
    backup.name = name;
    // The entry at index 1 goes, not the first, as restoreOldestBackup() is meant to reach the
    // very first backup. With A, B, C at a limit of three, adding D leaves A, C, D.
    if (m_backups.size() >= kMaxBackups)
        m_backups.removeAt(1);
    m_backups.append(backup);
    SimCameraState::changed();
}

int SimCameraConfig::backupCount() const
{
    return m_backups.size();
}

// Goes back to the first backup taken, which captureBackup() never drops. It stays in the list, so
// restoring twice gives the same state.
bool SimCameraConfig::restoreOldestBackup()
{
    if (m_backups.isEmpty())
        return false;
    restore(m_backups.first());
    SimCameraState::changed();
    return true;
}

// Tells which login the camera will accept after restoreOldestBackup(), without restoring
// anything. Either pointer may be null; without a backup neither is written.
bool SimCameraConfig::oldestBackupLogin(QString* user, QString* password) const
{
    if (m_backups.isEmpty())
        return false;
    if (user)
        *user = m_backups.first().user;
    if (password)
        *password = m_backups.first().password;
    return true;
}

// -------------------------------------------------------------------- requests

// ------------------------------------------------------------ media files

QByteArray SimCameraConfig::mediaListAnswer() const
{
    QJsonArray files;
    for (const MediaFile& file : mediaFiles) {
        files.append(QJsonObject{ { QStringLiteral("name"), file.name },
                                  { QStringLiteral("size"), double(file.bytes.size()) },
                                  { QStringLiteral("system"), file.system } });
    }
    const QJsonObject answer{ { QStringLiteral("capacity"), double(soundCapacity) },
                              { QStringLiteral("files"), files } };
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// The pointer must not be null, as it is written without a test once the name is found. An unknown
// name leaves it untouched.
bool SimCameraConfig::mediaFile(const QString& name, QByteArray* bytes) const
{
    for (const MediaFile& file : mediaFiles) {
        if (file.name == name) {
            *bytes = file.bytes;
            return true;
        }
    }
    return false;
}

// Answers with HTTP status codes: 409 for the name of a system file, 507 when the sounds would not
// fit, 200 when stored. A refusal changes nothing.
int SimCameraConfig::storeMediaFile(const QString& name, const QByteArray& bytes)
{
    // Adds up what would be in use afterwards, so the file being replaced is left out of the sum.
    // With 1048576 bytes of room and a ring sound of 4096, a first new file may have up to 1044480
    // bytes.
    qint64 used = bytes.size();
    int replaced = -1;
    for (int i = 0; i < mediaFiles.size(); ++i) {
        const MediaFile& file = mediaFiles.at(i);
        if (file.name == name && file.system)
            return 409;
        if (file.name == name)
            replaced = i;
        else
            used += file.bytes.size();
    }
    if (used > qint64(soundCapacity))
        return 507;
    if (replaced >= 0)
        mediaFiles[replaced].bytes = bytes;
    else
        mediaFiles.append({ name, bytes, false });
    SimCameraState::changed();
    return 200;
}

void SimCameraConfig::removeMediaFiles(const QStringList& names)
{
    // Going backwards keeps the positions still to be visited in place when an entry is removed.
    // System files and unknown names are passed over silently.
    for (int i = mediaFiles.size() - 1; i >= 0; --i) {
        if (!mediaFiles.at(i).system && names.contains(mediaFiles.at(i).name))
            mediaFiles.removeAt(i);
    }
    SimCameraState::changed();
}

void SimCameraConfig::noteRequest(const QString& path)
{
    m_requests.append(path);
}

QStringList SimCameraConfig::requests() const
{
    return m_requests;
}

// ------------------------------------------------------------- kept state

bool SimCameraConfig::hasStored() const
{
    return m_hasStored;
}

SimCameraConfig::Snapshot SimCameraConfig::stored() const
{
    return m_stored;
}

QList<SimCameraConfig::Snapshot> SimCameraConfig::backups() const
{
    return m_backups;
}

// Takes over saved text as a whole without passing its lines to the properties; only the role is
// drawn from it. Saved properties are to be handed over after this, as takeRole() adds and removes
// entries in the current map.
void SimCameraConfig::takeKeptConfiguration(const QMap<QString, QString>& configuration)
{
    m_configuration = configuration;
    takeRole();
}

void SimCameraConfig::takeKeptProperties(const PropertyMap& properties)
{
    touch();
    // Replaces the whole map without clearing marks or reporting totals, unlike a commit. The
    // factory defaults stay as they are.
    m_properties = properties;
}

void SimCameraConfig::takeKeptMemory(const Snapshot* stored, const QList<Snapshot>& backups)
{
    // A null pointer means that nothing was stored permanently, so restorePermanent() will refuse.
    // The empty snapshot clears whatever was held before.
    m_hasStored = stored != nullptr;
    m_stored = stored ? *stored : Snapshot();
    m_backups = backups;
}

} // namespace sim
} // namespace tq
