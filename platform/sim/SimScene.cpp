/*
 * Draws a made-up street scene and its motion as a plain function of node id, camera kind, display
 * mode, lens selection and loop phase. The constructor fixes the whole look from a random
 * generator seeded with the id; after that only the display mode can change. views() turns a lens
 * selection into frame rectangles, each paired with the part of the strip it shows, and painting
 * and motion testing both walk that list. background() paints the still pass and animate() lays
 * motion, light and border over it, so both calls need the same lens size, lens selection and
 * display mode.
 */
#include "sim/SimScene.h"

#include "sim/SimStreamFormat.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace tq {
namespace sim {

namespace {

const double kTwoPi = 6.283185307179586;

// The same id gives the same scene in every run (qHash is seeded per
// process).
quint32 seedOf(const NodeID& id)
{
    // 32-bit FNV-1a: xor the byte in first, then multiply, with unsigned overflow wrapping as
    // intended. Changing the constants or the order gives every camera a different scene. An empty
    // id yields the start value, which is a valid seed too.
    quint32 hash = 2166136261u;
    for (const char c : id.toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

double fraction(double value)
{
    // Rounding down, not towards zero, brings negative values into the 0 to 1 range as well: 1.3
    // gives 0.3 and -0.25 gives 0.75.
    return value - std::floor(value);
}

} // namespace

SimScene::SimScene()
    : SimScene(NodeID(), SimCamera::eSingleLens)
{
}

SimScene::SimScene(const NodeID& id, SimCamera::EKind kind)
    : m_kind(kind)
{
    // All draws below come from this one generator, so each value depends on how many draws came
    // before it. Adding, removing or moving a draw changes everything after it for existing ids;
    // new features are best drawn at the end.
    std::mt19937 random(seedOf(id));
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto hue = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    m_start = uniform(0, 1);
    m_horizon = uniform(0.42, 0.58);
    // Clear, hazy, overcast or evening skies.
    switch (hue(0, 3)) {
    case 0:
        m_skyTop = QColor::fromHsv(hue(195, 225), hue(140, 210), hue(170, 230));
        m_skyLow = QColor::fromHsv(hue(185, 205), hue(40, 90), hue(225, 250));
        break;
    case 1:
        m_skyTop = QColor::fromHsv(hue(170, 200), hue(60, 110), hue(190, 230));
        m_skyLow = QColor::fromHsv(hue(40, 60), hue(30, 70), hue(225, 250));
        break;
    case 2:
        m_skyTop = QColor::fromHsv(hue(200, 230), hue(5, 35), hue(140, 190));
        m_skyLow = QColor::fromHsv(hue(200, 230), hue(5, 25), hue(200, 230));
        break;
    default:
        m_skyTop = QColor::fromHsv(hue(230, 280), hue(90, 170), hue(110, 170));
        m_skyLow = QColor::fromHsv(hue(10, 35), hue(110, 190), hue(210, 250));
        break;
    }
    m_hills = QColor::fromHsv(hue(80, 160), hue(60, 140), hue(70, 130));
    // Grass, sand, soil or paving.
    const int ground = QVector<int>{ hue(70, 130), hue(35, 55), hue(15, 30), hue(200, 230) }.at(hue(0, 3));
    // Far and near ground share one hue, so the gradient reads as a single surface that darkens
    // towards the viewer: brightness 110 to 170 at the horizon, 50 to 100 at the lower edge.
    m_groundFar = QColor::fromHsv(ground, hue(40, 120), hue(110, 170));
    m_groundNear = QColor::fromHsv(ground, hue(60, 140), hue(50, 100));
    m_road = QColor::fromHsv(hue(0, 359), hue(0, 30), hue(70, 120));
    m_car = QColor::fromHsv(hue(0, 359), hue(170, 255), hue(170, 250));
    m_secondCar = QColor::fromHsv(hue(0, 359), hue(40, 200), hue(60, 230));
    m_lamp = QColor::fromHsv(hue(35, 60), hue(120, 220), 255);
    m_carLeftToRight = hue(0, 1) == 1;
    m_hillSeed = uniform(0, 1);

    const int buildings = hue(5, 9);
    for (int i = 0; i < buildings; ++i) {
        Building building;
        // Wrapped to 0 to 1 because the strip is a ring: m_start 0.8 plus a draw of 0.5 lands at
        // 0.3.
        building.x = fraction(m_start + uniform(0, 1));
        building.width = uniform(0.03, 0.07);
        building.height = uniform(0.12, 0.34);
        building.colour = QColor::fromHsv(hue(0, 359), hue(20, 120), hue(90, 200));
        // One draw supplies 32 independent window bits, which keeps the lit pattern the same in
        // every frame.
        building.windows = quint32(random());
        m_buildings.append(building);
    }
    const int trees = hue(4, 8);
    for (int i = 0; i < trees; ++i)
        m_trees.append(Tree{ fraction(m_start + uniform(0, 1)), uniform(0.08, 0.18),
                             QColor::fromHsv(hue(75, 150), hue(120, 230), hue(60, 150)) });
}

void SimScene::setDisplayMode(const QString& mode)
{
    // The text is stored unchecked. laidOut() gives a mode it doesn't know the plain single view,
    // and fisheye() gives it no border.
    m_displayMode = mode;
}

// Start positions may pass 1, for example 0.8 + 0.5 = 1.3 for lens 1. That is harmless, since
// stripX() wraps the distance and the hill curve repeats with period 1.
QVector<SimScene::View> SimScene::views(const QSize& lensSize, int lenses) const
{
    const int w = lensSize.width();
    const int h = lensSize.height();
    QVector<View> lensViews;
    if (lenses == SimStreamFormat::eBothLenses) {
        if (m_kind == SimCamera::eDualLensPanorama)
            lensViews = { View{ QRect(0, 0, 2 * w, h), m_start, 1.0, 0 } };
        else
            lensViews = { View{ QRect(0, 0, w, h), m_start + 0.5, 0.5, 1 },
                          View{ QRect(w, 0, w, h), m_start, 0.5, 0 } };
    } else {
        // Any selection other than lens 1 or both counts as lens 0. A single-lens camera ignores
        // the number altogether and shows its quarter of the strip.
        const int lens = lenses == SimStreamFormat::eLens1 ? 1 : 0;
        if (m_kind == SimCamera::eSingleLens)
            lensViews = { View{ QRect(0, 0, w, h), m_start, 0.25, 0 } };
        else
            lensViews = { View{ QRect(0, 0, w, h), m_start + 0.5 * lens, 0.5, lens } };
    }
    QVector<View> all;
    for (const View& lens : lensViews)
        all += laidOut(lens);
    return all;
}

// Splits one lens rectangle into sub-views that keep its lens number, so all parts of one lens run
// at the same motion phase. The sub-views must cover the rectangle without a gap, because
// background() does not clear the image first.
QVector<SimScene::View> SimScene::laidOut(const View& lens) const
{
    const QRect r = lens.rect;
    const QString& mode = m_displayMode;
    if (mode == QLatin1String("panorama") || mode == QLatin1String("panorama_focus"))
        return { View{ r, lens.start, 1.0, lens.lens } };
    if (mode == QLatin1String("panorama_double")) {
        // The lower row takes what integer division leaves over: a height of 481 splits into 240
        // and 241. The two-row and two-column layouts below do the same.
        const int half = r.height() / 2;
        return { View{ QRect(r.left(), r.top(), r.width(), half), lens.start, 0.5, lens.lens },
                 View{ QRect(r.left(), r.top() + half, r.width(), r.height() - half), lens.start + 0.5, 0.5,
                       lens.lens } };
    }
    if (mode == QLatin1String("normal_double")) {
        // The lens's part above, an enlarged detail of its middle below.
        const int half = r.height() / 2;
        // The detail starts at 3/8 of the span and is a quarter wide, so it covers 3/8 to 5/8,
        // centred on the middle. With a span of 0.5 it shows 0.125 of the strip, four times as
        // wide as in the upper picture.
        return { View{ QRect(r.left(), r.top(), r.width(), half), lens.start, lens.span, lens.lens },
                 View{ QRect(r.left(), r.top() + half, r.width(), r.height() - half),
                       lens.start + lens.span * 3 / 8, lens.span / 4, lens.lens } };
    }
    if (mode == QLatin1String("quad")) {
        const int w = r.width() / 2;
        const int h = r.height() / 2;
        // The quarters run on in reading order, top left to bottom right, so each view begins
        // where the previous one ends.
        const double quarter = lens.span / 4;
        return { View{ QRect(r.left(), r.top(), w, h), lens.start, quarter, lens.lens },
                 View{ QRect(r.left() + w, r.top(), r.width() - w, h), lens.start + quarter, quarter, lens.lens },
                 View{ QRect(r.left(), r.top() + h, w, r.height() - h), lens.start + 2 * quarter, quarter, lens.lens },
                 View{ QRect(r.left() + w, r.top() + h, r.width() - w, r.height() - h), lens.start + 3 * quarter,
                       quarter, lens.lens } };
    }
    if (mode == QLatin1String("pip") || mode == QLatin1String("piz") || mode == QLatin1String("eip")) {
        // The inset spans 5/8 to 15/16 of the width, leaving 1/16 free at the right and at the
        // top. In a 640x480 lens image it lies at (400, 30) and measures 200x150.
        const QRect inset(r.left() + r.width() * 5 / 8, r.top() + r.height() / 16, r.width() * 5 / 16,
                          r.height() * 5 / 16);
        // The full view has to come first: views are painted in list order, and the inset must end
        // up on top.
        return { lens, View{ inset, lens.start + lens.span * 3 / 8, lens.span / 4, lens.lens } };
    }
    if (mode == QLatin1String("surround")) {
        const int w = r.width() / 2;
        return { View{ QRect(r.left(), r.top(), w, r.height()), lens.start, lens.span / 2, lens.lens },
                 View{ QRect(r.left() + w, r.top(), r.width() - w, r.height()), lens.start + lens.span / 2,
                       lens.span / 2, lens.lens } };
    }
    // Reached for an empty mode, "simple", "lenscorr_b27" and any unknown text.
    return { lens };
}

bool SimScene::fisheye() const
{
    // An unset mode counts as "simple". Every other mode drops the round border, even on a camera
    // kind that has one.
    const bool plain = m_displayMode.isEmpty() || m_displayMode == QLatin1String("simple");
    return plain
        && (m_kind == SimCamera::eDualLensHemispheric || m_kind == SimCamera::eDoorStation
            || m_kind == SimCamera::eConciergeDoorStation);
}

double SimScene::stripX(const View& view, double x, double width) const
{
    // Distance from the view's left edge to the object's left edge, going round the ring to the
    // right.
    double offset = fraction(x - view.start);
    // An object starting just left of the view has a distance near 1 and would land far off to the
    // right. Taking a turn off lets its visible part show at the left edge. With start 0.25, span
    // 0.5, x 0.24 and width 0.05 the distance 0.99 exceeds 0.95 and becomes -0.01, which is -12.8
    // pixels in a view 640 wide; the remaining 51.2 of its 64 pixels are seen.
    if (offset > 1.0 - width)
        offset -= 1.0;
    return view.rect.left() + offset / view.span * view.rect.width();
}

QImage SimScene::background(const QSize& lensSize, int lenses) const
{
    const QVector<View> all = views(lensSize, lenses);
    QSize size;
    // The frame size follows from the views. QRect::right() and bottom() name the last pixel
    // inside, hence the + 1.
    for (const View& view : all)
        size = size.expandedTo(QSize(view.rect.right() + 1, view.rect.bottom() + 1));
    QImage image(size, QImage::Format_RGB32);
    // An empty lens size gives a null image, which is passed on; animate() returns at once for it,
    // so render() returns it unchanged.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const View& view : all)
        paintStill(painter, view);
    return image;
}

void SimScene::animate(QImage& frame, const QSize& lensSize, int lenses, double phase, bool lit) const
{
    if (frame.isNull())
        return;
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    // Worked out again rather than taken from background(), so a different lens size or selection
    // here would put the cars off the road.
    const QVector<View> all = views(lensSize, lenses);
    for (const View& view : all)
        paintMotion(painter, view, phase);
    // The light of the scene dims and brightens once per loop.
    const int dim = int(std::lround(90 * (0.5 - 0.5 * std::cos(kTwoPi * phase))));
    // The cosine makes the light join smoothly where the loop restarts: the black overlay has
    // alpha 0 at phase 0, 45 at 0.25, 90 at 0.5 and 0 again at 1.
    painter.fillRect(frame.rect(), QColor(0, 0, 0, dim));
    if (lit)
        painter.fillRect(frame.rect(), QColor(255, 246, 220, 110));
    // The border comes last so that neither the dimming nor the warm light tints its black.
    if (fisheye()) {
        for (const View& view : all)
            paintFisheyeBorder(painter, view);
    }
}

QImage SimScene::render(const QSize& lensSize, int lenses, double phase, bool lit) const
{
    QImage frame = background(lensSize, lenses);
    animate(frame, lensSize, lenses, phase, lit);
    return frame;
}

void SimScene::paintStill(QPainter& painter, const View& view) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    painter.save();
    // Buildings and trees may stick out over the edge of their view; without the clip they would
    // show in the neighbouring one.
    painter.setClipRect(view.rect);
    QLinearGradient sky(0, r.top(), 0, horizon);
    sky.setColorAt(0, m_skyTop);
    sky.setColorAt(1, m_skyLow);
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), sky);
    // The hills go between sky and ground, so the ground covers the parts of their outline that
    // dip below the horizon.
    paintHills(painter, view);
    QLinearGradient ground(0, horizon, 0, r.bottom());
    ground.setColorAt(0, m_groundFar);
    ground.setColorAt(1, m_groundNear);
    painter.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon + 1), ground);
    const double groundHeight = r.bottom() - horizon;
    // The road takes 45% to 67% of the ground's depth. Its centre line at 55.5% lies just below
    // the far car's wheels (55%) and above the near car's (64%), so these shares belong together
    // with those in carBody().
    painter.fillRect(QRectF(r.left(), horizon + 0.45 * groundHeight, r.width(), 0.22 * groundHeight), m_road);
    // At least one pixel thick, so the line survives in images under 100 pixels high.
    painter.fillRect(QRectF(r.left(), horizon + 0.555 * groundHeight, r.width(), qMax(1.0, 0.01 * r.height())),
                     m_road.lighter(160));
    for (const Building& building : m_buildings)
        paintBuilding(painter, view, building);
    for (const Tree& tree : m_trees)
        paintTree(painter, view, tree);
    painter.restore();
}

void SimScene::paintHills(QPainter& painter, const View& view) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    const int steps = 48;
    QPolygonF outline;
    outline << QPointF(r.left(), horizon);
    for (int i = 0; i <= steps; ++i) {
        const double x = view.start + view.span * i / steps;
        // The whole-number frequencies 3 and 7 make the curve repeat exactly once round the strip,
        // so adjoining views meet at the same height and there is no seam. The rise lies between
        // -0.03 and 0.13 of the image height.
        const double rise = 0.05 + 0.05 * std::sin(kTwoPi * (3 * x + m_hillSeed)) + 0.03 * std::sin(kTwoPi * (7 * x + 2 * m_hillSeed));
        outline << QPointF(r.left() + r.width() * i / steps, horizon - rise * r.height());
    }
    outline << QPointF(r.right() + 1, horizon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_hills);
    painter.drawPolygon(outline);
}

void SimScene::paintBuilding(QPainter& painter, const View& view, const Building& building) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    // Only the width follows the zoom: a building of 0.05 is 32 pixels wide in a 640 pixel view of
    // the whole strip and 128 in a view of a quarter, at the same height.
    const double width = building.width / view.span * r.width();
    const double height = building.height * r.height();
    // The wall reaches 2% of the image height below the horizon, so the house stands on the ground
    // and not on its edge.
    const QRectF wall(stripX(view, building.x, building.width), horizon - height, width, height + 0.02 * r.height());
    if (!wall.intersects(r))
        return;
    painter.fillRect(wall, building.colour);
    const int columns = 3;
    // Heights of 0.12 to 0.34 give 2 to 6 rows. The loop leaves out the lowest one, so the ground
    // floor stays blank.
    const int rows = qMax(2, int(building.height * 20));
    const double cellW = wall.width() / columns;
    const double cellH = height / rows;
    for (int row = 0; row < rows - 1; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The highest index at present is 4 * 3 + 2 = 14. The remainder keeps the shift below
            // 32 should buildings get more rows.
            const bool lit = (building.windows >> ((row * columns + column) % 32)) & 1u;
            const QRectF pane(wall.left() + (column + 0.25) * cellW, wall.top() + (row + 0.3) * cellH, cellW * 0.5,
                              cellH * 0.45);
            painter.fillRect(pane, lit ? QColor(250, 225, 140) : building.colour.darker(170));
        }
    }
}

void SimScene::paintTree(QPainter& painter, const View& view, const Tree& tree) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    const double size = tree.size * r.height();
    // stripX() wants the width as a share of the strip, so the pixel size is converted back: 48
    // pixels in a 640 pixel view with span 0.5 are 0.0375. The result is the left edge; half a
    // size more is the trunk's middle.
    const double x = stripX(view, tree.x, size / r.width() * view.span) + size / 2;
    const double foot = horizon + 0.12 * (r.bottom() - horizon);
    painter.fillRect(QRectF(x - size * 0.06, foot - size * 0.7, size * 0.12, size * 0.7), QColor(90, 60, 35));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tree.colour);
    // The crown reaches from 0.4 to 1.3 sizes above the foot, hiding the top of the 0.7 high
    // trunk. A tree is thus taller than its size value.
    painter.drawEllipse(QPointF(x, foot - size * 0.85), size * 0.4, size * 0.45);
}

QRectF SimScene::carBody(const View& view, double phase, int lane) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    const double groundHeight = r.bottom() - horizon;
    // Lens 1 runs 0.37 of a loop ahead, so the two lenses don't show the same traffic.
    // paintMotion() uses the same offset for cloud and lamp.
    const double lensPhase = fraction(phase + 0.37 * view.lens);
    const double scale = lane == 0 ? 1.0 : 0.8;
    // The width is tied to a 4:3 picture, so cars don't grow in wide views: at 1280x480 the
    // smaller value is 640, giving a near car of 140.8 pixels.
    const double carWidth = 0.22 * scale * qMin(r.width(), r.height() * 4.0 / 3.0);
    const double carHeight = carWidth * 0.42;
    // The path is two car lengths longer than the view, so a car starts and ends fully outside and
    // its jump back is unseen. Lane 1 is half a loop ahead: at phase 0 of lens 0 the near car is
    // just outside while the far one is halfway.
    const double travel = fraction(lensPhase + 0.5 * lane) * (r.width() + 2 * carWidth) - carWidth;
    // The comparison flips the direction for lane 1, so the two cars drive opposite ways.
    const bool leftToRight = m_carLeftToRight != (lane == 1);
    const double carX = leftToRight ? r.left() + travel : r.right() - travel - carWidth;
    const double carBottom = horizon + (lane == 0 ? 0.64 : 0.55) * groundHeight;
    return QRectF(carX, carBottom - carHeight, carWidth, carHeight);
}

// Asks carBody() for the same rectangles paintMotion() draws. Cloud, lamp and light changes do not
// count as motion here.
bool SimScene::movesInside(const QRectF& window, const QSize& lensSize, int lenses, double phase) const
{
    const QVector<View> shown = views(lensSize, lenses);
    QRect frame;
    for (const View& view : shown)
        frame |= view.rect;
    if (frame.isEmpty())
        return false;
    const QRectF inFrame(frame.left() + window.left() * frame.width(), frame.top() + window.top() * frame.height(),
                         window.width() * frame.width(), window.height() * frame.height());
    for (const View& view : shown) {
        for (int lane = 0; lane < 2; ++lane) {
            // Only the part of the car inside its view is drawn.
            const QRectF body = carBody(view, phase, lane) & QRectF(view.rect);
            // A car outside its view leaves an empty intersection and is skipped. Both lanes and
            // all views are tried until one hits.
            if (!body.isEmpty() && body.intersects(inFrame))
                return true;
        }
    }
    return false;
}

QRectF SimScene::motionBand() const
{
    // The cars of paintMotion in a 4:3 lens image: the near car's height is
    // 0.22 * 4/3 * 0.42 of the image's height, the far one's 0.8 of that.
    const double ground = 1.0 - m_horizon;
    // Repeats the shares of carBody(); change both together. With the horizon at 0.5 the band runs
    // from about 0.676 to 0.82. The far car's roof is the upper limit for every horizon the
    // constructor draws (0.42 to 0.58), since the near car's roof lies lower.
    const double carHeight = 0.22 * 4.0 / 3.0 * 0.42;
    const double top = m_horizon + 0.55 * ground - 0.8 * carHeight;
    const double bottom = m_horizon + 0.64 * ground;
    return QRectF(0.0, top, 1.0, bottom - top);
}

QVector<SimScene::Lane> SimScene::lanes() const
{
    // As paintMotion places the cars in a 4:3 lens image.
    const double ground = 1.0 - m_horizon;
    // Entry 0 is the near lane, entry 1 the far one, in the numbering of carBody(). With the
    // horizon at 0.5 their middles are at about 0.758 and 0.726.
    QVector<Lane> result;
    for (int lane = 0; lane < 2; ++lane) {
        const double carHeight = 0.22 * (lane == 0 ? 1.0 : 0.8) * 4.0 / 3.0 * 0.42;
        const double bottom = m_horizon + (lane == 0 ? 0.64 : 0.55) * ground;
        result.append(Lane{ bottom - carHeight / 2, m_carLeftToRight != (lane == 1) });
    }
    return result;
}

void SimScene::paintMotion(QPainter& painter, const View& view, double phase) const
{
    const QRectF r = view.rect;
    const double horizon = r.top() + m_horizon * r.height();
    const double groundHeight = r.bottom() - horizon;
    const double lensPhase = fraction(phase + 0.37 * view.lens);
    painter.save();
    painter.setClipRect(view.rect);
    painter.setPen(Qt::NoPen);

    // A cloud drifting once across the image.
    painter.setBrush(QColor(255, 255, 255, 170));
    // The cloud's centre runs from -0.15 to 1.15 of the width. Both puffs lie outside at either
    // end (right edge at -0.01, left edge at 1.04), so the wrap is not visible.
    const double cloudX = r.left() + fraction(lensPhase + m_hillSeed) * (r.width() * 1.3) - r.width() * 0.15;
    painter.drawEllipse(QPointF(cloudX, r.top() + 0.12 * r.height()), r.width() * 0.11, r.height() * 0.045);
    painter.drawEllipse(QPointF(cloudX + r.width() * 0.06, r.top() + 0.10 * r.height()), r.width() * 0.08,
                        r.height() * 0.04);

    // A lamp by the road, lit for half of the loop.
    const double poleX = r.left() + 0.82 * r.width();
    const double poleTop = horizon - 0.16 * r.height();
    painter.fillRect(QRectF(poleX - 0.004 * r.height(), poleTop, 0.008 * r.height(), horizon + 0.45 * groundHeight - poleTop),
                     QColor(60, 60, 60));
    // Lens 1's phase offset shifts the lamp too: its lamp burns from loop phase 0.83 through the
    // restart to 0.33.
    const bool lit = lensPhase >= 0.2 && lensPhase < 0.7;
    const double glow = 0.06 * r.height();
    if (lit) {
        QRadialGradient halo(QPointF(poleX, poleTop), glow);
        halo.setColorAt(0, m_lamp);
        // Fades to the lamp's own colour at alpha 0, so the halo has no visible rim.
        halo.setColorAt(1, QColor(m_lamp.red(), m_lamp.green(), m_lamp.blue(), 0));
        painter.setBrush(halo);
        painter.drawEllipse(QPointF(poleX, poleTop), glow, glow);
    }
    painter.setBrush(lit ? m_lamp : QColor(80, 80, 80));
    painter.drawEllipse(QPointF(poleX, poleTop), glow * 0.3, glow * 0.3);

    // Two cars crossing the image once per loop, half a loop apart, one on
    // each lane: one of them is always in the picture.
    for (int lane = 0; lane < 2; ++lane)
        paintCar(painter, carBody(view, phase, lane), lane == 0 ? m_car : m_secondCar);
    // Also lifts the clip, which the next view and animate()'s overlays across the whole frame
    // depend on.
    painter.restore();
}

// Expects the caller to have switched the pen off. All parts are shares of the body rectangle, so
// the car scales with its lane, and the shape is not mirrored for the driving direction.
void SimScene::paintCar(QPainter& painter, const QRectF& body, const QColor& colour) const
{
    const double w = body.width();
    const double h = body.height();
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(body.left(), body.top() + h * 0.4, w, h * 0.45), h * 0.12, h * 0.12);
    painter.drawRoundedRect(QRectF(body.left() + w * 0.22, body.top(), w * 0.5, h * 0.5), h * 0.15, h * 0.15);
    painter.setBrush(QColor(170, 210, 235));
    painter.drawRect(QRectF(body.left() + w * 0.27, body.top() + h * 0.08, w * 0.18, h * 0.32));
    painter.drawRect(QRectF(body.left() + w * 0.49, body.top() + h * 0.08, w * 0.18, h * 0.32));
    painter.setBrush(QColor(25, 25, 25));
    painter.drawEllipse(QPointF(body.left() + w * 0.22, body.top() + h * 0.86), h * 0.16, h * 0.16);
    painter.drawEllipse(QPointF(body.left() + w * 0.78, body.top() + h * 0.86), h * 0.16, h * 0.16);
}

void SimScene::paintFisheyeBorder(QPainter& painter, const View& view) const
{
    // The round image of a fisheye lens, a little larger than the image is
    // high: black corners and sides.
    const QRectF r = view.rect;
    // At 640x480 the radius is 278.4: more than half the height, so the circle is cut at top and
    // bottom, with 41.6 black pixels at each side. The limit of half the width also keeps the
    // circle out of a neighbouring lens, where the odd-even fill would paint the overlap black.
    const double radius = qMin(r.width() / 2, r.height() * 0.58);
    QPainterPath border;
    // Points inside both rectangle and circle count as outside under this rule, which leaves the
    // round opening unpainted.
    border.setFillRule(Qt::OddEvenFill);
    border.addRect(r);
    border.addEllipse(r.center(), radius, radius);
    painter.fillPath(border, Qt::black);
}

} // namespace sim
} // namespace tq
