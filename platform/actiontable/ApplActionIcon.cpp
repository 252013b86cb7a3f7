/*
 * Draws the picture of an action, either from the icon theme or, when the theme has none, as a
 * coloured tile with the action's code on it. pixmap() is the cached way in: it looks the picture
 * up by a key and calls paint() only on a miss. The engine keeps no state besides its four
 * constructor values, so equal values under the same theme and font give the same picture.
 */
#include "actiontable/ApplActionIcon.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QStringList>

namespace tq {

namespace {

// The family is the index into the table, so the order of the entries matters. Numbers outside the
// table, negative ones included, get the first colour.
QColor familyColour(int family)
{
    static const QColor colours[] = {
        QColor(96, 110, 128),  // general
        QColor(70, 120, 170),  // file
        QColor(60, 140, 120),  // view
        QColor(40, 100, 160),  // camera
        QColor(150, 100, 40),  // audio
        QColor(170, 60, 60),   // event
        QColor(120, 80, 160),  // image
        QColor(40, 130, 90),   // PTZ
        QColor(60, 90, 140),   // player
        QColor(110, 110, 60)   // user
    };
    const int count = int(sizeof(colours) / sizeof(colours[0]));
    return colours[family >= 0 && family < count ? family : 0];
}

} // namespace

ApplActionIcon::ApplActionIcon(const QString& code, int family, int variant, const QString& themeName)
    : m_code(code)
    , m_family(family)
    , m_variant(variant)
    , m_themeName(themeName)
{
}

// Does its work once per process; later calls return at once. paint() does not call it, so it has
// to run before icons are painted for the added folders to count.
void ApplActionIcon::ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList system =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& folder : system) {
        if (!paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    // hicolor is merely the common fallback theme, so it counts as no choice. A theme set by the
    // desktop is kept.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

void ApplActionIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // An empty theme name, or one the current theme cannot resolve, falls through to the drawn
    // tile.
    if (!m_themeName.isEmpty()) {
        const QIcon themed = QIcon::fromTheme(m_themeName);
        if (!themed.isNull()) {
            painter->save();
            // Variant 1 keeps its light tile behind a themed icon too; a disabled icon goes
            // without it, so that it looks inactive.
            if (m_variant == 1 && mode != QIcon::Disabled) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                const QRectF tile = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
                QPainterPath path;
                path.addRoundedRect(tile, tile.width() / 5.0, tile.width() / 5.0);
                painter->fillPath(path, familyColour(m_family).lighter(160));
            }
            themed.paint(painter, rect, Qt::AlignCenter, mode, state);
            painter->restore();
            return;
        }
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QColor fill = familyColour(m_family);
    if (m_variant == 1)
        fill = fill.lighter(160);
    else if (m_variant == 2)
        fill = fill.darker(140);
    // Comes after the variants so that disabled wins over them, and before the outline, whose
    // colour is derived from the fill.
    if (mode == QIcon::Disabled)
        fill = QColor(160, 160, 160);
    // The half pixel inset keeps the antialiased edge inside the rectangle. A 24 pixel icon gets a
    // 23 pixel tile, corners of radius 4.6 and an outline about 1.9 wide.
    const QRectF tile = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = tile.width() / 5.0;
    QPainterPath path;
    path.addRoundedRect(tile, radius, radius);
    painter->fillPath(path, fill);
    if (state == QIcon::On || mode == QIcon::Selected) {
        QPen pen(fill.darker(180));
        pen.setWidthF(qMax(1.0, tile.width() / 12.0));
        painter->setPen(pen);
        painter->drawPath(path);
    }
    // The code in two rows of two characters.
    QFont font = painter->font();
    // A height of 24 gives 9 pixels. The lower limit matters for tiny icons, since a pixel size of
    // 0 is not valid.
    font.setPixelSize(qMax(4, rect.height() * 2 / 5));
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(mode == QIcon::Disabled ? QColor(235, 235, 235) : QColor(Qt::white));
    const QRectF upper(tile.left(), tile.top(), tile.width(), tile.height() / 2);
    const QRectF lower(tile.left(), tile.top() + tile.height() / 2, tile.width(), tile.height() / 2);
    // "ABCD" is written as "AB" above "CD". Further characters are dropped, and a code of one or
    // two leaves the lower row empty.
    painter->drawText(upper, Qt::AlignCenter, m_code.left(2));
    painter->drawText(lower, Qt::AlignCenter, m_code.mid(2, 2));
    painter->restore();
}

QPixmap ApplActionIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // A tool button asks for its picture at every paint, and the windows
    // repaint their bars whenever actions are enabled: the picture is drawn
    // once and then taken from the cache. The icon theme and the font are
    // part of the key, since the picture follows them.
    const QString key = QStringLiteral("tq::ApplActionIcon/%1/%2/%3/%4/%5/%6x%7/%8/%9")
                            .arg(m_code, m_themeName, QIcon::themeName())
                            .arg(m_family)
                            .arg(m_variant)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode) * 2 + int(state))
                            .arg(QFont().key());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size);
    // A new pixmap has undefined content, and the corners around the tile are never painted.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the cache.
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

// QIcon calls this when a shared icon has to be detached, and the caller owns the result. A new
// field must be passed on here as well.
QIconEngine* ApplActionIcon::clone() const
{
    return new ApplActionIcon(m_code, m_family, m_variant, m_themeName);
}

// Names the kind of engine and is the same for every action, unlike the cache key in pixmap().
QString ApplActionIcon::key() const
{
    return QStringLiteral("ApplActionIcon");
}

} // namespace tq
