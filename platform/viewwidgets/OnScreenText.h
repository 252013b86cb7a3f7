#pragma once

#include "viewwidgets/Fader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QString>

namespace tq {

// A text over the video: font, colour, an optional background, placed by
// alignment and offset inside its anchor, its own rectangle or the whole
// display.
class OnScreenText : public Fader
{
    Q_OBJECT
public:
    // Text flags, passed as numbers (0 titles, 3 hints).
    enum TextFlag { eTextShadow = 0x1, eTextWordWrap = 0x2 };

    // The library's text colours; the first is the one for titles and hints.
    static const QList<QColor> sDefaultColors;

    OnScreenText(QObject* parent, QWidget* widget, const QString& text, const QFont& font, const QColor& color,
                 const QColor& background, Qt::Alignment alignment, const QPoint& offset, OnScreenControl* anchor,
                 int controlFlags, int textFlags);
    ~OnScreenText() override;

    EControlType type() const override;

    QString text() const;
    void setText(const QString& text);
    QFont font() const;
    QColor color() const;
    QColor background() const;
    void setBackground(const QColor& background);
    int textFlags() const;
    // The rectangle the text is placed in (null: the anchor or the display).
    QRect textRect() const;
    void setTextRect(const QRect& rect);

    QRect geometry(const QRect& area) const override;
    void paint(QPainter& painter, const QRect& area) override;

private:
    // The text's size measured for a paint device (null: the screen); a
    // painter's device can resolve the font differently from the screen.
    QSize textSize(const QRect& area, QPaintDevice* device = nullptr) const;

    QString m_text;
    QFont m_font;
    QColor m_color;
    QColor m_background;
    int m_textFlags;
    QRect m_textRect;
};

} // namespace tq
