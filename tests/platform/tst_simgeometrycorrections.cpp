/*
 * Drives SimGeometryCorrections with property maps built from a camera's defaults, so no session
 * or running camera is involved. A test changes the map through step or turnNorth, then either
 * reads the stored number back or has fromProperties turn the map into corrections that paint
 * draws into an image. The image checks compare a painted checkerboard with an untouched copy, one
 * lens half at a time. Each test builds its own camera and map, so nothing carries over between
 * them.
 */
#include "support/TestEnvironment.h"

#include "deviceproperties/Properties.h"
#include "sim/SimCamera.h"
#include "sim/SimGeometryCorrections.h"
#include "sim/SimPropertySets.h"
#include "sim/SimStreamFormat.h"

#include <QPainter>

using tq::sim::SimCamera;
using tq::sim::SimGeometryCorrections;

namespace {

const QSize kLens(160, 120);

// Two lens images side by side (lens 1 on the left), each with a pattern
// that any turn, shift or bend changes.
QImage twoLensFrame()
{
    QImage frame(2 * kLens.width(), kLens.height(), QImage::Format_RGB32);
    QPainter painter(&frame);
    // The squares have to cover the frame completely, because a new QImage holds uninitialised
    // pixels. They do, as 320 and 120 are both multiples of 10; a lens size that is not would
    // still be covered, with the last squares clipped.
    for (int x = 0; x < frame.width(); x += 10) {
        for (int y = 0; y < frame.height(); y += 10)
            painter.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? QColor(230, 230, 230) : QColor(30, 30, 90));
    }
    return frame;
}

// The argument left is the x offset where the half starts, 0 or 160. The comparison is exact, so a
// single differing pixel makes the halves unequal.
bool sameHalf(const QImage& a, const QImage& b, int left)
{
    return a.copy(left, 0, kLens.width(), kLens.height()) == b.copy(left, 0, kLens.width(), kLens.height());
}

long value(const tq::PropertyMap& properties, quint32 id, int lens)
{
    // A missing property and one of another type both give a null cast. The -999 then fails the
    // comparisons below, where a 0 could pass for an uncorrected lens.
    const auto* property = dynamic_cast<const tq::LongProperty*>(properties.property(tq::PropertyID(id), lens));
    return property ? property->value() : -999;
}

} // namespace

// What a simulated hemispheric camera does with the corrections the video
// widget sends: it keeps them per lens within their ranges, and bends or
// turns only that lens's image of its frames.
class TestSimGeometryCorrections : public QObject
{
    Q_OBJECT

private slots:
    void correctionChangesOnlyItsLens_data();
    void correctionChangesOnlyItsLens();
    void valuesKeptWithinTheirRanges();
    void camerasWithoutCorrections();
};

void TestSimGeometryCorrections::correctionChangesOnlyItsLens_data()
{
    QTest::addColumn<quint32>("id");
    // Counted in steps for trapezoid and horizon, but in degrees for north.
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("lens");
    QTest::addColumn<QString>("displayMode");

    QTest::newRow("trapezoid, lens 0") << quint32(SimGeometryCorrections::kTrapezoidId) << 3 << 0 << "simple";
    QTest::newRow("trapezoid down, lens 1") << quint32(SimGeometryCorrections::kTrapezoidId) << -2 << 1 << "simple";
    QTest::newRow("horizon, lens 0") << quint32(SimGeometryCorrections::kHorizonId) << 2 << 0 << "simple";
    QTest::newRow("north turned, lens 1") << quint32(SimGeometryCorrections::kNorthId) << 30 << 1 << "lenscorr_b27";
    QTest::newRow("north shifted, panorama") << quint32(SimGeometryCorrections::kNorthId) << 36 << 0 << "panorama";
}

void TestSimGeometryCorrections::correctionChangesOnlyItsLens()
{
    QFETCH(quint32, id);
    QFETCH(int, amount);
    QFETCH(int, lens);
    QFETCH(QString, displayMode);

    const SimCamera camera(QStringLiteral("cam-x"), QStringLiteral("X"), SimCamera::eDualLensHemispheric);
    tq::PropertyMap properties = tq::sim::SimPropertySets::defaults(camera);
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(properties.property(tq::PropertyID(0x7000004), lens));
    QVERIFY(mode);
    mode->value().setSelectedValue(displayMode);
    // A camera as it leaves the factory corrects nothing.
    QVERIFY(SimGeometryCorrections::fromProperties(camera, properties).isEmpty());

    // North needs its own call, since step refuses its id.
    if (id == SimGeometryCorrections::kNorthId)
        QVERIFY(SimGeometryCorrections::turnNorth(properties, lens, amount));
    else
        QVERIFY(SimGeometryCorrections::step(properties, id, lens, amount));
    const SimGeometryCorrections corrections = SimGeometryCorrections::fromProperties(camera, properties);
    QVERIFY(!corrections.isEmpty());
    QVERIFY(!corrections.key().isEmpty());
    QVERIFY(!corrections.sameCorrections(SimGeometryCorrections()));

    const QImage original = twoLensFrame();
    QImage frame = original;
    corrections.paint(frame, kLens, tq::sim::SimStreamFormat::eBothLenses);
    // Lens 1 is on the left, so the offsets run against the lens numbers: for lens 0 the corrected
    // half starts at 160 and the untouched one at 0.
    const int corrected = lens == 0 ? kLens.width() : 0;
    const int untouched = lens == 0 ? 0 : kLens.width();
    QVERIFY(!sameHalf(frame, original, corrected));
    QVERIFY(sameHalf(frame, original, untouched));

    // A frame of the corrected lens alone shows it too.
    QImage single = original.copy(corrected, 0, kLens.width(), kLens.height());
    // QImage shares its pixels until one copy is written to, so plain keeps the uncorrected
    // picture while single is painted.
    const QImage plain = single;
    corrections.paint(single, kLens, lens == 0 ? tq::sim::SimStreamFormat::eLens0 : tq::sim::SimStreamFormat::eLens1);
    QVERIFY(single != plain);
}

void TestSimGeometryCorrections::valuesKeptWithinTheirRanges()
{
    const SimCamera camera(QStringLiteral("cam-x"), QStringLiteral("X"), SimCamera::eDualLensPanorama);
    tq::PropertyMap properties = tq::sim::SimPropertySets::defaults(camera);
    // Fifteen single steps from 0 reach the limit only while kMaxStep is at most 15; a larger
    // limit needs more rounds. Steps past the limit must still return true, and the value stays
    // put.
    for (int i = 0; i < 15; ++i)
        QVERIFY(SimGeometryCorrections::step(properties, SimGeometryCorrections::kTrapezoidId, 1, 1));
    QCOMPARE(value(properties, SimGeometryCorrections::kTrapezoidId, 1), long(SimGeometryCorrections::kMaxStep));
    QCOMPARE(value(properties, SimGeometryCorrections::kTrapezoidId, 0), 0L);
    for (int i = 0; i < 15; ++i)
        QVERIFY(SimGeometryCorrections::step(properties, SimGeometryCorrections::kHorizonId, 0, -1));
    QCOMPARE(value(properties, SimGeometryCorrections::kHorizonId, 0), long(-SimGeometryCorrections::kMaxStep));
    // Turns add up and wrap at 360: 350 + 20 = 370 is stored as 10, and 10 - 30 = -20 as 340.
    QVERIFY(SimGeometryCorrections::turnNorth(properties, 0, 350));
    QVERIFY(SimGeometryCorrections::turnNorth(properties, 0, 20));
    QCOMPARE(value(properties, SimGeometryCorrections::kNorthId, 0), 10L);
    QVERIFY(SimGeometryCorrections::turnNorth(properties, 0, -30));
    QCOMPARE(value(properties, SimGeometryCorrections::kNorthId, 0), 340L);
    // Only the trapezoid and horizon corrections are stepped.
    QVERIFY(!SimGeometryCorrections::step(properties, SimGeometryCorrections::kNorthId, 0, 1));
}

void TestSimGeometryCorrections::camerasWithoutCorrections()
{
    // These kinds must refuse a change by returning false, and their default properties must yield
    // empty corrections.
    for (const SimCamera::EKind kind : { SimCamera::eSingleLens, SimCamera::eDoorStation }) {
        const SimCamera camera(QStringLiteral("cam-x"), QStringLiteral("X"), kind);
        tq::PropertyMap properties = tq::sim::SimPropertySets::defaults(camera);
        QVERIFY(!SimGeometryCorrections::turnNorth(properties, 0, 10));
        QVERIFY(!SimGeometryCorrections::step(properties, SimGeometryCorrections::kHorizonId, 0, 1));
        QVERIFY(SimGeometryCorrections::fromProperties(camera, properties).isEmpty());
    }
}

ORVANE_TEST_MAIN(TestSimGeometryCorrections)
#include "tst_simgeometrycorrections.moc"
