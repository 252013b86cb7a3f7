/*
 * Forwards two argument orders to the one OnScreenText constructor and adds no state or behaviour
 * of its own.
 */
#include "viewwidgets/OnScreenTextControl.h"

namespace tq {

OnScreenTextControl::OnScreenTextControl(QObject* parent, QWidget* widget, const QString& text, const QFont& font,
                                         const QColor& color, const QColor& background, Qt::Alignment alignment,
                                         const QPoint& offset, OnScreenControl* anchor, int controlFlags,
                                         int textFlags)
    : OnScreenText(parent, widget, text, font, color, background, alignment, offset, anchor, controlFlags,
                   textFlags)
{
}

// The argument after the text, an alignment here and a font in the other form, tells the overloads
// apart. The default QColor() passed as background is invalid, so paint draws no box behind the
// text.
OnScreenTextControl::OnScreenTextControl(QObject* parent, QWidget* widget, const QString& text,
                                         Qt::Alignment alignment, const QPoint& offset, const QFont& font,
                                         const QColor& color, OnScreenControl* anchor, int controlFlags,
                                         int textFlags)
    : OnScreenText(parent, widget, text, font, color, QColor(), alignment, offset, anchor, controlFlags, textFlags)
{
}

OnScreenTextControl::~OnScreenTextControl() = default;

} // namespace tq
