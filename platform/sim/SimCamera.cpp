/*
 * Fills, checks and names the record of a simulated camera. The kind drives the longer
 * constructor, which takes model, capabilities and lens count from the default functions; the
 * caller then adds address, firmware and password and runs validate(), which stops at the first
 * problem. Names are turned into values and back by searching small tables, and a failed search
 * leaves the caller's output untouched. The login checks read nothing but the record's own fields.
 */
#include "sim/SimCamera.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace tq {
namespace sim {

namespace {

struct CapabilityName
{
    SimCamera::ECapability capability;
    const char* name;
};

// One table serves both directions of the name lookup and gives allCapabilities() its order. A
// flag added to ECapability needs a row here, otherwise it has no name and cannot be read from
// one.
const CapabilityName kCapabilityNames[] = {
    { SimCamera::eCapDoorStation, "doorstation" },
    { SimCamera::eCapConcierge, "concierge" },
    { SimCamera::eCapHemispheric, "hemispheric" },
    { SimCamera::eCapCanBeDoorStation, "canbedoorstation" },
    { SimCamera::eCapVantry, "vantry" },
    { SimCamera::eCapKeypad, "keypad" },
    { SimCamera::eCapChimlet, "chimlet" },
    { SimCamera::eCapDoorOpener, "dooropener" },
    { SimCamera::eCapInfoModule, "infomodule" },
    { SimCamera::eCapMiniIO, "miniio" },
    { SimCamera::eCapGPSBox, "gpsbox" },
    { SimCamera::eCapChipType1, "chiptype1" },
    { SimCamera::eCapDualLensPanorama, "duallenspanorama" },
    { SimCamera::eCapPanoramaShown, "panoramashown" },
    { SimCamera::eCapAutoConfigServer, "autoconfigserver" },
    { SimCamera::eCapMultiDisplay, "multidisplay" },
};

// The position is the EKind value: kindName() indexes with it and kindFromName() casts the index
// back. Reordering the names without the enum would swap kinds.
const char* const kKindNames[] = { "single", "hemispheric", "panorama", "doorstation", "concierge" };

// The protocol test turns down IPv6 text, and the three dots demand that all four numbers are
// written out.
bool isIPv4(const QString& text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol
        && text.count(QLatin1Char('.')) == 3;
}

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        // Line and paragraph separators have Unicode categories of their own, so the two category
        // tests do not catch them. The format category covers invisible characters such as
        // direction marks.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

// Sets the plain values; the texts stay empty, so validate() refuses the record until they are
// filled. The one mounting entry matches the lens count of 1, a pairing validate() insists on.
SimCamera::SimCamera()
    : kind(eSingleLens)
    , capabilities(0)
    , port(80)
    , ssl(false)
    , secondPort(0)
    , nodeState(eNodeStateReachable)
    , controlMode(eNodeControlFull)
    , bandwidth(-1)
    , frameSize(2048, 1536)
    , lensCount(1)
    , mounting(1, eMountingWall)
    , online(true)
    , answerDelay(kDefaultAnswerDelay)
    , moduleSearch(kDefaultModuleSearch)
    , networkConfigurationFails(false)
    , recordMinutes(kDefaultRecordMinutes)
    , recording(true)
    , cardFails(false)
    , clockOffset(0)
    , noiseLevel(kDefaultNoiseLevel)
{
}

// Delegates to the default constructor first and then overwrites what depends on the kind. A
// dual-lens hemispheric camera, for example, ends with two lenses, both mounted on the ceiling,
// and frames of 2048 x 1536.
SimCamera::SimCamera(const NodeID& id, const QString& name, EKind kind)
    : SimCamera()
{
    this->id = id;
    this->name = name;
    this->kind = kind;
    model = defaultModel(kind);
    capabilities = defaultCapabilities(kind);
    lensCount = defaultLensCount(kind);
    const int lensMounting = kind == eDualLensHemispheric ? eMountingCeiling : eMountingWall;
    // The list is sized by lensCount, so the count has to be set before this.
    mounting = QVector<int>(lensCount, lensMounting);
    frameSize = kind == eDualLensPanorama ? QSize(3072, 1024) : QSize(2048, 1536);
    user = QStringLiteral("admin");
}

bool SimCamera::has(ECapability capability) const
{
    return (capabilities & capability) != 0;
}

void SimCamera::setCapability(ECapability capability, bool on)
{
    // Only the flag changes. Kind, lens count and mounting stay as they are, so a caller that
    // needs them to agree adjusts them itself.
    if (on)
        capabilities |= capability;
    else
        capabilities &= ~quint32(capability);
}

bool SimCamera::checkLogin(const QString& user, const QString& password) const
{
    // A camera without a login set accepts nobody; one locked in privacy
    // mode refuses its login until the privacy data unlock it.
    if (nodeState == eNodeStatePrivacy)
        return false;
    return holdsLogin(user, password);
}

bool SimCamera::holdsLogin(const QString& user, const QString& password) const
{
    if (this->user.isEmpty())
        return false;
    // Compare everything, whatever differs first.
    bool same = user == this->user;
    // The password comparison stands first in the expression, so it runs even when the user name
    // already differs.
    same = (password == this->password) && same;
    return same;
}

QString SimCamera::factoryAddressProperty() const
{
    // replace() works in place, so it is given a copy and the record keeps its dotted form.
    QString text = factoryAddress;
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

bool SimCamera::validate(QString* problem) const
{
    // Writes the problem only when the caller asked for it, and returns false so that each check
    // can return it directly.
    const auto fail = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    if (!isValidId(id))
        return fail(QStringLiteral("id \"%1\": use 1 to 64 letters, digits, \".\", \"_\" or \"-\"").arg(id));
    if (!isValidName(name))
        return fail(QStringLiteral("name: 1 to 64 characters without control characters"));
    if (model.isEmpty() || !isValidName(model))
        return fail(QStringLiteral("model: 1 to 64 characters without control characters"));
    // The field is public and may hold a number cast to the enum, hence the comparison as int.
    if (int(kind) < eSingleLens || int(kind) > eConciergeDoorStation)
        return fail(QStringLiteral("kind: unknown kind %1").arg(int(kind)));
    if (!firmware.isValid())
        return fail(QStringLiteral("firmware: not a version of up to four numbers"));
    QHostAddress host;
    if (!host.setAddress(address) || host.isNull())
        return fail(QStringLiteral("address \"%1\": not an IP address").arg(address));
    if (port == 0)
        return fail(QStringLiteral("port: must be 1 to 65535"));
    // The second port matters only together with a second address; without one, a port of 0 is
    // accepted.
    if (!secondAddress.isEmpty()) {
        QHostAddress second;
        if (!second.setAddress(secondAddress))
            return fail(QStringLiteral("secondAddress \"%1\": not an IP address").arg(secondAddress));
        if (secondPort == 0)
            return fail(QStringLiteral("secondPort: must be 1 to 65535 with a second address"));
    }
    if (!factoryAddress.isEmpty() && !isIPv4(factoryAddress))
        return fail(QStringLiteral("factoryAddress \"%1\": not an IPv4 address").arg(factoryAddress));
    // State 6 lies inside the range but is refused, so the bounds alone would not do.
    if (nodeState < eNodeStateUnknown || nodeState > eNodeStatePrivacy || nodeState == 6)
        return fail(QStringLiteral("state: must be 0 to 5 or 7"));
    if (controlMode < eNodeControlFull || controlMode > eNodeControlViewer)
        return fail(QStringLiteral("control: must be 0 to 2"));
    if (bandwidth < -1 || bandwidth > eBandwidthFastLocal)
        return fail(QStringLiteral("bandwidth: must be -1 to 3"));
    if (owner.size() > 64 || hasControlCharacters(owner))
        return fail(QStringLiteral("owner: up to 64 characters without control characters"));
    if (user.isEmpty() || user.size() > 64 || hasControlCharacters(user))
        return fail(QStringLiteral("user: 1 to 64 characters without control characters"));
    if (password.isEmpty() || password.size() > 128 || hasControlCharacters(password))
        return fail(QStringLiteral("password: 1 to 128 characters without control characters"));
    if (frameSize.width() < 16 || frameSize.height() < 16 || frameSize.width() > 16384
        || frameSize.height() > 16384)
        return fail(QStringLiteral("frameSize: width and height must be 16 to 16384"));
    if (lensCount < 1 || lensCount > 2)
        return fail(QStringLiteral("lenses: must be 1 or 2"));
    // The lens count is known to be 1 or 2 here, and the loop below then checks one entry for each
    // lens.
    if (mounting.size() != lensCount)
        return fail(QStringLiteral("mounting: give one mounting per lens (%1)").arg(lensCount));
    for (const int value : mounting) {
        if (value < eMountingNone || value > eMountingWall)
            return fail(QStringLiteral("mounting: unknown mounting %1").arg(value));
    }
    if (answerDelay < 0 || answerDelay > kMaxAnswerDelay)
        return fail(QStringLiteral("delay: must be 0 to %1 ms").arg(kMaxAnswerDelay));
    if (moduleSearch < 0 || moduleSearch > kMaxModuleSearch)
        return fail(QStringLiteral("moduleSearch: must be 0 to %1 ms").arg(kMaxModuleSearch));
    if (recordMinutes < 1 || recordMinutes > kMaxRecordMinutes)
        return fail(QStringLiteral("recordMinutes: must be 1 to %1").arg(kMaxRecordMinutes));
    // Both places of %1 take the same number, so the text reads "-86400 to 86400 seconds".
    if (clockOffset < -kMaxClockOffsetSeconds || clockOffset > kMaxClockOffsetSeconds)
        return fail(QStringLiteral("clockOffset: must be -%1 to %1 seconds").arg(kMaxClockOffsetSeconds));
    if (has(eCapConcierge) && !has(eCapDoorStation))
        return fail(QStringLiteral("capabilities: a concierge is part of a door station"));
    return true;
}

// Gives the flags a kind starts with. A concierge door station gets 1 + 2 + 4 + 128 = 135; the
// final return gives no flags to a value outside the enum.
quint32 SimCamera::defaultCapabilities(EKind kind)
{
    switch (kind) {
    case eSingleLens:
        return 0;
    case eDualLensHemispheric:
        return eCapHemispheric;
    case eDualLensPanorama:
        return eCapHemispheric | eCapDualLensPanorama;
    case eDoorStation:
        // Door stations have two hemispheric lenses as well; the set-up of
        // mounting and display modes visits them for that reason.
        return eCapDoorStation | eCapHemispheric | eCapDoorOpener;
    case eConciergeDoorStation:
        return eCapDoorStation | eCapConcierge | eCapHemispheric | eCapDoorOpener;
    }
    return 0;
}

int SimCamera::defaultLensCount(EKind kind)
{
    return kind == eSingleLens ? 1 : 2;
}

QString SimCamera::defaultModel(EKind kind)
{
    switch (kind) {
    case eSingleLens:
        return QStringLiteral("TQ-S16");
    case eDualLensHemispheric:
        return QStringLiteral("TQ-Q26");
    case eDualLensPanorama:
        return QStringLiteral("TQ-P26");
    case eDoorStation:
        return QStringLiteral("TQ-T26");
    case eConciergeDoorStation:
        return QStringLiteral("TQ-T26C");
    }
    return QString();
}

// A value outside the table gives a null string instead of reading past its end.
QString SimCamera::kindName(EKind kind)
{
    const int index = int(kind);
    return index >= 0 && index < int(sizeof(kKindNames) / sizeof(kKindNames[0]))
        ? QString::fromLatin1(kKindNames[index])
        : QString();
}

// Letter case does not matter, and *kind is written only on success. Passing null just asks
// whether the name is known.
bool SimCamera::kindFromName(const QString& name, EKind* kind)
{
    for (int i = 0; i < int(sizeof(kKindNames) / sizeof(kKindNames[0])); ++i) {
        if (name.compare(QLatin1String(kKindNames[i]), Qt::CaseInsensitive) == 0) {
            if (kind)
                *kind = EKind(i);
            return true;
        }
    }
    return false;
}

QString SimCamera::capabilityName(ECapability capability)
{
    for (const CapabilityName& entry : kCapabilityNames) {
        if (entry.capability == capability)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

// Takes a single name, not a list; the caller combines several flags itself. *capability stays as
// it was for an unknown name.
bool SimCamera::capabilityFromName(const QString& name, ECapability* capability)
{
    for (const CapabilityName& entry : kCapabilityNames) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            if (capability)
                *capability = entry.capability;
            return true;
        }
    }
    return false;
}

QList<SimCamera::ECapability> SimCamera::allCapabilities()
{
    QList<ECapability> all;
    for (const CapabilityName& entry : kCapabilityNames)
        all.append(entry.capability);
    return all;
}

bool SimCamera::mountingFromName(const QString& name, int* mounting)
{
    // The index is the EMounting value, so "floor" gives 2. The order has to follow that enum, and
    // the loop's bound has to follow the number of names.
    static const char* const names[] = { "none", "ceiling", "floor", "wall" };
    for (int i = 0; i < 4; ++i) {
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            if (mounting)
                *mounting = i;
            return true;
        }
    }
    return false;
}

bool SimCamera::isValidId(const QString& id)
{
    // One leading letter or digit plus up to 63 further characters gives the limit of 64. The
    // anchored pattern has to cover the whole text, so "cam 1" fails at the space.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9][A-Za-z0-9._-]{0,63}")));
    return pattern.match(id).hasMatch();
}

bool SimCamera::isValidName(const QString& name)
{
    // Trimming serves only to refuse a name made of blanks. The length is that of the untrimmed
    // text in UTF-16 units, so a character outside the basic plane takes two of the 64.
    return !name.trimmed().isEmpty() && name.size() <= 64 && !hasControlCharacters(name);
}

} // namespace sim
} // namespace tq
