#pragma once

#include <QIconEngine>
#include <QString>

namespace tq {

// Draws the icon of an action: the desktop icon theme's icon of the given
// name when the theme has it (behind it a tile in the family's colour for
// the highlighted look), otherwise a rounded tile in the colour of its family
// with the action's four-character code on it. Painted at whatever size is
// asked.
class ApplActionIcon : public QIconEngine
{
public:
    enum EFamily { eGeneral, eFile, eView, eCamera, eAudio, eEvent, eImage, ePTZ, ePlayer, eUser };

    // variant 0 normal, 1 highlighted (animations), 2 for dark backgrounds.
    ApplActionIcon(const QString& code, int family, int variant, const QString& themeName = QString());

    // Makes the desktop's icon theme reachable: without a theme of the
    // desktop (or with the bare "hicolor"), the installed "Adwaita" theme is
    // used, and the system icon folders are searched. Runs once.
    static void ensureIconTheme();

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    // A transparent pixmap painted with paint() (the base leaves the pixels
    // that paint() does not cover undefined), kept in the pixmap cache for
    // the next request of the same size, mode, state, icon theme and font.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QString m_code;
    int m_family;
    int m_variant;
    QString m_themeName;
};

} // namespace tq
