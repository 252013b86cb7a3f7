/*
 * Compares the pictures ApplActionIcon hands out through pixmap() with ones painted afresh by the
 * same engine, and checks that they follow the icon theme. initTestCase writes a red and a blue
 * theme below the test environment's root and points QIcon to them. drawn() supplies the reference
 * by calling paint() directly, without pixmap(). Theme name and search path hold for the whole
 * application, so the test functions share them.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIcon.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

// An action's picture is drawn once and then taken from the pixmap cache:
// what the cache gives must be what drawing it afresh gives, for every
// size, mode and state, and after the icon theme changed.
class TestApplActionIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cachedPictureIsTheDrawnOne_data();
    void cachedPictureIsTheDrawnOne();
    void pictureFollowsTheIconTheme();

private:
    QString m_themes;
};

namespace {

// Both themes have an icon of this name, so the current theme alone decides its colour.
const char kProbeIcon[] = "orvane-test-probe";

// An icon theme of one 16-pixel icon, the probe, in one colour.
void writeTheme(const QString& folder, const QString& name, const QColor& colour)
{
    QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + name + QStringLiteral("/16x16")));
    // Qt recognises a theme folder by its index.theme. The folder listed under Directories needs a
    // section of the same name that gives its icon size.
    const QByteArray index = "[Icon Theme]\nName=" + name.toUtf8()
        + "\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n";
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral("/index.theme"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(index);
    file.close();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(colour);
    QVERIFY(picture.save(folder + QLatin1Char('/') + name + QStringLiteral("/16x16/") + QLatin1String(kProbeIcon)
                         + QStringLiteral(".png")));
}

QImage drawn(QIconEngine& engine, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap picture(size);
    // A new QPixmap has undefined content; without the fill, pixels the engine leaves unpainted
    // would differ by chance.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is read.
        QPainter painter(&picture);
        engine.paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    return picture.toImage();
}

} // namespace

void TestApplActionIcon::initTestCase()
{
    m_themes = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/icons");
    writeTheme(m_themes, QStringLiteral("orvane-red"), Qt::red);
    writeTheme(m_themes, QStringLiteral("orvane-blue"), Qt::blue);
    // Replaces the search paths instead of adding to them, so the probe is looked for in these two
    // themes.
    QIcon::setThemeSearchPaths(QStringList{ m_themes });
    QIcon::setThemeName(QStringLiteral("orvane-red"));
}

void TestApplActionIcon::cachedPictureIsTheDrawnOne_data()
{
    // An empty theme leaves the engine without a theme icon, which is the case in the "tile" rows.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("pixels");

    QTest::newRow("tile, normal") << QString() << 0 << 24;
    QTest::newRow("tile, highlighted") << QString() << 1 << 24;
    QTest::newRow("tile, dark background") << QString() << 2 << 32;
    QTest::newRow("themed, normal") << QString::fromLatin1(kProbeIcon) << 0 << 16;
    QTest::newRow("themed, highlighted") << QString::fromLatin1(kProbeIcon) << 1 << 16;
}

void TestApplActionIcon::cachedPictureIsTheDrawnOne()
{
    QFETCH(QString, theme);
    QFETCH(int, variant);
    QFETCH(int, pixels);

    tq::ApplActionIcon engine(QStringLiteral("LIVE"), tq::ApplActionIcon::eCamera, variant, theme);
    const QIcon::Mode modes[] = { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected };
    const QIcon::State states[] = { QIcon::Off, QIcon::On };
    const QList<QSize> sizes{ QSize(pixels, pixels), QSize(pixels * 2, pixels * 2) };
    // Every picture asked for once, so that each of the checks below comes
    // from the cache, next to all the others.
    for (const QSize& size : sizes)
        for (const QIcon::Mode mode : modes)
            for (const QIcon::State state : states)
                engine.pixmap(size, mode, state);
    for (const QSize& size : sizes) {
        for (const QIcon::Mode mode : modes) {
            for (const QIcon::State state : states) {
                const QImage cached = engine.pixmap(size, mode, state).toImage();
                // Also asks for 32 pixels from a theme that has 16 only: the pixmap must still
                // have the size requested.
                QCOMPARE(cached.size(), size);
                QVERIFY2(cached == drawn(engine, size, mode, state),
                         qPrintable(QStringLiteral("%1 px, mode %2, state %3")
                                        .arg(size.width())
                                        .arg(int(mode))
                                        .arg(int(state))));
            }
        }
    }
}

void TestApplActionIcon::pictureFollowsTheIconTheme()
{
    // One engine is kept through all the changes, so it has to take the theme into account at each
    // request and not just when it is made.
    tq::ApplActionIcon engine(QStringLiteral("LIVE"), tq::ApplActionIcon::eCamera, 0, QLatin1String(kProbeIcon));
    const QSize size(16, 16);
    QIcon::setThemeName(QStringLiteral("orvane-red"));
    // The probe is filled with one colour, so its middle pixel is enough to tell the theme.
    QCOMPARE(engine.pixmap(size, QIcon::Normal, QIcon::Off).toImage().pixelColor(8, 8), QColor(Qt::red));
    QIcon::setThemeName(QStringLiteral("orvane-blue"));
    QCOMPARE(engine.pixmap(size, QIcon::Normal, QIcon::Off).toImage().pixelColor(8, 8), QColor(Qt::blue));
    // Back to the first theme: the red picture may come from the cache again, the blue one may
    // not.
    QIcon::setThemeName(QStringLiteral("orvane-red"));
    QCOMPARE(engine.pixmap(size, QIcon::Normal, QIcon::Off).toImage().pixelColor(8, 8), QColor(Qt::red));
}

ORVANE_TEST_MAIN(TestApplActionIcon)
#include "tst_applactionicon.moc"
