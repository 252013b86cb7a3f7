/*
 * Works out what a video stream of a simulated camera looks like from the camera's properties and
 * a viewer's request. resolve() is the entry point: it settles the lens image size in two steps,
 * first what the properties ask for, then what bandwidth and view mode allow, and adds lenses,
 * quality, frame interval, look, masks and corrections. The setters can adjust a resolved format
 * afterwards. sameFrames() and framesKey() compare formats by what affects the picture, leaving
 * out the frame interval and the lens setting.
 */
#include "sim/SimStreamFormat.h"

#include "deviceproperties/Properties.h"
#include "NodeTypes.h"

#include <cmath>

namespace tq {
namespace sim {

namespace {

const quint32 kResolutionId = 0x7000001;
// Read only when the resolution property says "customize".
const quint32 kCustomSizeId = 0x3000000;
const quint32 kQualityId = 0x7000003;
// The selected value is in hundredths of a frame per second; see interval().
const quint32 kFrameRateLimitId = 0x6000003;
const quint32 kLensSettingId = 0x7000000;

// Lens-image sizes per kind; a camera offers those within its full size.
const QList<QSize> kSingleLensSizes = { { 320, 240 },   { 640, 480 },   { 800, 600 },  { 1024, 768 },
                                        { 1280, 960 }, { 1600, 1200 }, { 2048, 1536 } };
// Each table must stay sorted from small to large: largestWithin() keeps the last match and falls
// back on the first entry, and limitedSize() stops at the first size that is too big.
const QList<QSize> kHemisphericSizes = { { 320, 240 }, { 640, 480 }, { 1024, 768 }, { 1280, 960 }, { 2048, 1536 } };
const QList<QSize> kDoorStationSizes = { { 320, 240 }, { 640, 480 }, { 1280, 960 }, { 2048, 1536 } };
const QList<QSize> kPanoramaLensSizes = { { 384, 256 }, { 768, 512 }, { 1152, 768 }, { 1536, 1024 } };

// The largest lens image a bandwidth class carries (by area); none for a
// fast local connection.
qint64 bandwidthArea(int bandwidth)
{
    // 0 means no limit. The limits are areas, so they apply to the 3:2 panorama sizes too: 640 *
    // 480 = 307200 rules out 768x512 (393216) and leaves 384x256.
    switch (bandwidth) {
    case eBandwidthSlowRemote: return 320 * 240;
    case eBandwidthFastRemote: return 640 * 480;
    case eBandwidthSlowLocal: return 1280 * 960;
    default: return 0;
    }
}

qint64 area(const QSize& size)
{
    // Widened before multiplying, because parseSize() accepts up to 99999x99999, whose area does
    // not fit into 32 bits.
    return qint64(size.width()) * size.height();
}

QString selectedText(const PropertyMap& properties, quint32 id)
{
    // A missing property, one of another type and one without a valid selection all give an empty
    // text, which callers treat like an unknown value.
    const auto* options = dynamic_cast<const StringOptionsProperty*>(properties.property(PropertyID(id)));
    return options && options->value().hasValidSelection() ? options->value().getSelectedValue() : QString();
}

// Skips spaces from i on.
int skipSpaces(const QString& text, int i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// A number of 1 to 5 digits from i on; -1 when there is none.
int readNumber(const QString& text, int* i)
{
    int value = 0;
    int digits = 0;
    while (*i < text.size() && text.at(*i) >= QLatin1Char('0') && text.at(*i) <= QLatin1Char('9')) {
        // Stopping at the sixth digit keeps the value at 99999 or less, so the int cannot
        // overflow. On success the position is left behind the last digit for the caller to go on
        // from.
        if (++digits > 5)
            return -1;
        value = value * 10 + (text.at(*i).unicode() - '0');
        ++*i;
    }
    return digits > 0 ? value : -1;
}

// "640x480" (also "640X480", "640*480", spaces around the parts); invalid
// for anything else. Read by hand: the format is resolved for every frame.
QSize parseSize(const QString& text)
{
    int i = skipSpaces(text, 0);
    const int width = readNumber(text, &i);
    i = skipSpaces(text, i);
    // The end of the text has to be tested before the separator is read, or "640" alone would read
    // past it.
    if (width < 0 || i >= text.size()
        || (text.at(i) != QLatin1Char('x') && text.at(i) != QLatin1Char('X') && text.at(i) != QLatin1Char('*')))
        return QSize();
    i = skipSpaces(text, i + 1);
    const int height = readNumber(text, &i);
    // Nothing but spaces may follow the height, so "640x480p" is refused. "0x0" does parse, but as
    // an empty size, which askedSize() replaces by the default.
    if (height < 0 || skipSpaces(text, i) != text.size())
        return QSize();
    return QSize(width, height);
}

// The largest size of the list whose area is at most the limit; the
// smallest when none is.
QSize largestWithin(const QList<QSize>& sizes, qint64 limit)
{
    // Needs a list with at least one entry; lensSizes() provides that. Since the smallest size is
    // returned when nothing fits, the result can exceed the limit.
    QSize found = sizes.first();
    for (const QSize& size : sizes) {
        if (area(size) <= limit)
            found = size;
    }
    return found;
}

} // namespace

// The lens size stays unset here, so isValid() is false until resolve() has filled it in.
SimStreamFormat::SimStreamFormat()
    : m_lenses(eBothLenses)
    , m_lensSetting(0)
    , m_quality(eQualityFull)
    , m_intervalMs(1000 / kFullFrameRate)
    , m_lit(false)
{
}

QSize SimStreamFormat::lensSize() const
{
    return m_lensSize;
}

int SimStreamFormat::lenses() const
{
    return m_lenses;
}

int SimStreamFormat::lensSetting() const
{
    return m_lensSetting;
}

QSize SimStreamFormat::frameSize() const
{
    // Both lenses stand side by side: lens images of 640x480 make a frame of 1280x480.
    if (m_lenses == eBothLenses)
        return QSize(m_lensSize.width() * 2, m_lensSize.height());
    return m_lensSize;
}

SimStreamFormat::EQuality SimStreamFormat::quality() const
{
    return m_quality;
}

int SimStreamFormat::codingQuality() const
{
    switch (m_quality) {
    case eQualityLow: return 40;
    case eQualityReduced: return 65;
    default: return 85;
    }
}

int SimStreamFormat::intervalMs() const
{
    return m_intervalMs;
}

bool SimStreamFormat::isValid() const
{
    return !m_lensSize.isEmpty();
}

bool SimStreamFormat::lit() const
{
    return m_lit;
}

void SimStreamFormat::setLit(bool lit)
{
    // resolve() leaves the light off, so it has to be set on the resolved format. It counts in
    // sameFrames() and framesKey().
    m_lit = lit;
}

const SimPrivacyMasks& SimStreamFormat::masks() const
{
    return m_masks;
}

const SimGeometryCorrections& SimStreamFormat::corrections() const
{
    return m_corrections;
}

const SimImageLook& SimStreamFormat::look() const
{
    return m_look;
}

void SimStreamFormat::setView(double pan, double tilt, double zoom)
{
    m_look.setView(pan, tilt, zoom);
}

void SimStreamFormat::setLensView(int lens, const SimImageLook::LensView& view)
{
    // Any other lens number is ignored, which keeps the index within the two lens views.
    if (lens == 0 || lens == 1)
        m_look.lensViews[lens] = view;
}

void SimStreamFormat::setDisplayMode(const QString& mode)
{
    m_look.displayMode = mode;
}

bool SimStreamFormat::sameFrames(const SimStreamFormat& other) const
{
    // Two streams that differ only in frame interval or lens setting are equal here. A new member
    // that changes the picture belongs both here and in framesKey().
    return m_lensSize == other.m_lensSize && m_lenses == other.m_lenses && m_quality == other.m_quality
           && m_lit == other.m_lit && m_look.sameKey(other.m_look) && m_masks.sameAreas(other.m_masks)
           && m_corrections.sameCorrections(other.m_corrections);
}

QString SimStreamFormat::framesKey() const
{
    // The parts after size, lenses and quality are added only when they differ from the default,
    // so a plain stream has a short key of just these three.
    QString key = QStringLiteral("%1/%2/%3").arg(sizeName(m_lensSize)).arg(m_lenses).arg(int(m_quality));
    if (m_lit)
        key += QStringLiteral("/lit");
    static const QString kPlain = SimImageLook().key();
    // A copy used only for the comparison: "simple" names the default layout, so it must not make
    // an otherwise plain look count as changed.
    SimImageLook plain = m_look;
    if (plain.displayMode == QLatin1String("simple"))
        plain.displayMode.clear();
    if (plain.key() != kPlain)
        key += QLatin1Char('/') + m_look.key();
    if (!m_masks.isEmpty())
        key += QLatin1Char('/') + m_masks.key();
    if (!m_corrections.isEmpty())
        key += QLatin1Char('/') + m_corrections.key();
    return key;
}

QString SimStreamFormat::sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QSize SimStreamFormat::fullLensSize(const SimCamera& camera)
{
    // A camera without a valid frame size is treated as 640x480. The panorama camera's frame size
    // covers both lenses, so 3072x1024 means lens images of 1536x1024.
    const QSize frame = camera.frameSize.isValid() ? camera.frameSize : QSize(640, 480);
    if (camera.kind == SimCamera::eDualLensPanorama)
        return QSize(qMax(1, frame.width() / 2), frame.height());
    return frame;
}

QList<QSize> SimStreamFormat::lensSizes(const SimCamera& camera)
{
    const QList<QSize>* table = &kSingleLensSizes;
    switch (camera.kind) {
    case SimCamera::eDualLensHemispheric: table = &kHemisphericSizes; break;
    case SimCamera::eDualLensPanorama: table = &kPanoramaLensSizes; break;
    case SimCamera::eDoorStation:
    case SimCamera::eConciergeDoorStation: table = &kDoorStationSizes; break;
    default: break;
    }
    const QSize full = fullLensSize(camera);
    QList<QSize> sizes;
    for (const QSize& size : *table) {
        if (size.width() <= full.width() && size.height() <= full.height())
            sizes.append(size);
    }
    // The camera's full size is offered even if the table lacks it. The list is therefore never
    // empty, and it stays sorted because all sizes kept so far fit inside the full one.
    if (!sizes.contains(full))
        sizes.append(full);
    return sizes;
}

QSize SimStreamFormat::defaultLensSize(const SimCamera& camera)
{
    const QSize wanted = camera.kind == SimCamera::eDualLensPanorama ? QSize(768, 512) : QSize(640, 480);
    // A camera smaller than the wanted size gets the largest size it offers: one with a full size
    // of 320x240 defaults to 320x240.
    return largestWithin(lensSizes(camera), area(wanted));
}

QSize SimStreamFormat::askedSize(const QList<QSize>& sizes, const SimCamera& camera, const PropertyMap& properties)
{
    const QString resolution = selectedText(properties, kResolutionId);
    QSize size = parseSize(resolution);
    if (resolution == QLatin1String("customize")) {
        const auto* custom = dynamic_cast<const StringProperty*>(properties.property(PropertyID(kCustomSizeId)));
        // A missing custom size gives an invalid one, which fails the range check below.
        size = custom ? parseSize(custom->value()) : QSize();
        const QSize full = fullLensSize(camera);
        // A custom size is taken as it is, within the full lens image.
        if (size.width() >= 16 && size.height() >= 16 && size.width() <= full.width()
            && size.height() <= full.height())
            return size;
        // Clearing an unusable custom size leads to the default size further down.
        size = QSize();
    }
    if (sizes.contains(size))
        return size;
    if (size.isEmpty())
        return defaultLensSize(camera);
    // A size that isn't offered is matched by area: 800x600 (480000) on a hemispheric camera
    // becomes 640x480, since 1024x768 is larger.
    return largestWithin(sizes, area(size));
}

QSize SimStreamFormat::limitedSize(const QList<QSize>& sizes, QSize size, const Request& request)
{
    // The bandwidth limit comes first, so the view modes below start from a size already reduced
    // and can only lower it further.
    const qint64 limit = bandwidthArea(request.bandwidth);
    if (limit > 0 && area(size) > limit)
        size = largestWithin(sizes, limit);
    if (request.viewMode == 1) {
        // The reduced live view: the next smaller offered size.
        const QSize smaller = largestWithin(sizes, area(size) - 1);
        // largestWithin() falls back on the smallest offered size, which can be larger than a
        // small custom size. The check keeps the reduced view from growing: a custom 100x100 stays
        // as it is.
        if (area(smaller) < area(size))
            size = smaller;
    } else if (request.viewMode == 3 && request.previewSize.isValid()) {
        // Finds the smallest offered size that covers the preview both ways without exceeding the
        // current area: a 500x300 preview of a 1280x960 stream gets 640x480. If none covers it,
        // the size stays.
        for (const QSize& candidate : sizes) {
            if (area(candidate) > area(size))
                break;
            if (candidate.width() >= request.previewSize.width() && candidate.height() >= request.previewSize.height())
                return candidate;
        }
    }
    return size;
}

SimStreamFormat::EQuality SimStreamFormat::askedQuality(const PropertyMap& properties, int bandwidth)
{
    const QString text = selectedText(properties, kQualityId);
    // Missing or unknown text means full quality.
    EQuality quality = eQualityFull;
    if (text == QLatin1String("reduced"))
        quality = eQualityReduced;
    else if (text == QLatin1String("low"))
        quality = eQualityLow;
    if (bandwidth == eBandwidthSlowRemote)
        return eQualityLow;
    // A cap, not a fixed value: a camera already set lower keeps its setting. qMin compares the
    // enumerators, so their order in the enum decides the outcome.
    if (bandwidth == eBandwidthFastRemote)
        return qMin(quality, eQualityReduced);
    return quality;
}

int SimStreamFormat::interval(const PropertyMap& properties, float frameRate)
{
    // Zero, negative, infinite and NaN rates, and those at or above the full rate, all mean the
    // full rate. This also keeps zero out of the division below.
    double rate = (std::isfinite(frameRate) && frameRate > 0 && frameRate < kFullFrameRate) ? frameRate
                                                                                            : double(kFullFrameRate);
    const auto* limit = dynamic_cast<const LongOptionsProperty*>(properties.property(PropertyID(kFrameRateLimitId)));
    // The limit can only slow the stream down. A value of 250 means 2.5 frames per second, an
    // interval of 400 ms; a value of 5 would give 20000 ms and is held at 10000.
    if (limit && limit->value().hasValidSelection() && limit->value().getSelectedValue() > 0)
        rate = qMin(rate, limit->value().getSelectedValue() / 100.0);
    // At least one frame every ten seconds.
    return int(qBound(1000.0 / kFullFrameRate, std::round(1000.0 / rate), 10000.0));
}

int SimStreamFormat::settingLenses(const SimCamera& camera, const PropertyMap& properties)
{
    // With one lens there is nothing to choose, so the property isn't read.
    if (camera.lensCount < 2)
        return eLens0;
    const QString setting = selectedText(properties, kLensSettingId);
    if (setting == QLatin1String("right"))
        return eLens0;
    if (setting == QLatin1String("left"))
        return eLens1;
    if (setting == QLatin1String("both"))
        return eBothLenses;
    // Missing, automatic or unknown settings end here, and resolve() then follows the viewer's
    // choice.
    return 0;
}

SimStreamFormat SimStreamFormat::resolve(const SimCamera& camera, const PropertyMap& properties,
                                         const Request& request)
{
    // Worked out once and handed to both size steps, so they choose from the same list.
    const QList<QSize> sizes = lensSizes(camera);
    SimStreamFormat format;
    format.m_lensSize = limitedSize(sizes, askedSize(sizes, camera, properties), request);
    // A camera set to one lens streams that lens whatever the viewer asks;
    // set to both lenses (or automatic) it streams what the viewer shows.
    const int setting = settingLenses(camera, properties);
    format.m_lensSetting = setting;
    const int asked = (setting == eLens0 || setting == eLens1) ? setting : request.lenses;
    // A one-lens camera streams lens 0 whatever was asked. For others, a request that names
    // neither single lens gives both.
    format.m_lenses =
        camera.lensCount < 2 ? int(eLens0) : (asked == eLens0 || asked == eLens1 ? asked : int(eBothLenses));
    format.m_quality = askedQuality(properties, request.bandwidth);
    format.m_intervalMs = interval(properties, request.frameRate);
    // Comes after the lenses are settled, because the look is read for one lens: lens 1 if it is
    // streamed alone, otherwise lens 0, also when both are shown.
    format.m_look = SimImageLook::fromProperties(properties, format.m_lenses == eLens1 ? 1 : 0);
    format.m_masks = SimPrivacyMasks::fromProperties(camera, properties);
    format.m_corrections = SimGeometryCorrections::fromProperties(camera, properties);
    return format;
}

} // namespace sim
} // namespace tq
