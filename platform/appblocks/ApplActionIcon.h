#pragma once

#include <QIconEngine>
#include <QString>

namespace tq {

// Draws the icon of an action: a rounded tile in the colour of its family
// with the action's four-character code on it. Painted at whatever size is
// asked, so no image files are needed.
class ApplActionIcon : public QIconEngine
{
public:
    enum EFamily { eGeneral, eFile, eView, eCamera, eAudio, eEvent, eImage, ePTZ, ePlayer, eUser };

    // variant 0 normal, 1 highlighted (animations), 2 for dark backgrounds.
    ApplActionIcon(const QString& code, int family, int variant);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QString m_code;
    int m_family;
    int m_variant;
};

} // namespace tq
